/*
 * Checks a detached Ed25519 signature through OpenSSL's EVP calls and supplies the key to check it
 * against. A wrong length, a failed allocation and a bad signature all come out as the same false.
 */
#include "web/eksignaturecheck.h"

#include <openssl/evp.h>

#include <memory>

namespace EkSignatureCheck {

bool verify(const QByteArray &data, const QByteArray &signature, const QByteArray &publicKey)
{
    // Lengths are settled before OpenSSL reads through the raw pointers: a 63-byte signature stops
    // here.
    if (publicKey.size() != kPublicKeySize || signature.size() != kSignatureSize)
        return false;
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char *>(publicKey.constData()),
                                    size_t(publicKey.size())),
        &EVP_PKEY_free);
    if (!key)
        return false;
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // The digest stays null because Ed25519 does its own hashing.
    if (!context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    // Only 1 means verified; 0 and negative results are both failures.
    return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char *>(signature.constData()),
                            size_t(signature.size()), reinterpret_cast<const unsigned char *>(data.constData()),
                            size_t(data.size()))
        == 1;
}

QByteArray builtInPublicKey()
{
    // The public half only; the private key never leaves the machine that signs releases.
    return QByteArray::fromBase64(QByteArrayLiteral("5O3npy4K42MRxh5sLJVBvR172ylxDFGBI6XsJO6EXgs="));
}

} // namespace EkSignatureCheck
