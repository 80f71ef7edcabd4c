#pragma once

#include <QByteArray>

// Ed25519 detached signatures (through OpenSSL): the check that downloaded code passes before the
// program runs any of it.
namespace EkSignatureCheck {

inline constexpr int kPublicKeySize = 32;
inline constexpr int kSignatureSize = 64;

// True only when `signature` is a valid Ed25519 signature of `data` under the raw 32-byte key.
bool verify(const QByteArray &data, const QByteArray &signature, const QByteArray &publicKey);

// The maker's key, built into the program: the search-view resource is signed with its private half.
QByteArray builtInPublicKey();

} // namespace EkSignatureCheck
