#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace nerit {

// Reads a caller's NUL-terminated UTF-16 text, never past `maxUnits` units, as UTF-8.
std::string fromUnits(const char16_t *text, std::size_t maxUnits);
// Writes the names joined by "#" into a buffer of `units` units, always NUL-terminated; names
// that no longer fit are left out whole rather than cut, and "#" inside a name becomes a blank.
void writeNameList(char16_t *buffer, std::size_t units, const std::vector<std::string> &names);

} // namespace nerit
