/*
 * Converts text between the UTF-16 buffers of a caller and the UTF-8 strings used inside. Reading
 * turns units into code points and then bytes; writing decodes the bytes back, joins the names in
 * a string of its own and copies that into the buffer at the end. The functions share no state, so
 * their order of calls is free.
 */
#include "recorder/nerit/neritstrings.h"

namespace nerit {

namespace {

// The size of the code point picks one to four bytes, the first carrying the length mark and the
// others six bits each: U+20AC becomes E2 82 AC.
void appendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::u16string toUtf16(const std::string &text)
{
    std::u16string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // Stays for a byte that starts no sequence or whose sequence runs past the end; one byte
        // is then consumed, so the loop still advances.
        char32_t c = 0xFFFD;
        std::size_t len = 1;
        if (b < 0x80) {
            c = b;
        } else if ((b >> 5) == 0x6 && i + 1 < text.size()) {
            c = ((b & 0x1F) << 6) | (text[i + 1] & 0x3F);
            len = 2;
        } else if ((b >> 4) == 0xE && i + 2 < text.size()) {
            c = ((b & 0x0F) << 12) | ((text[i + 1] & 0x3F) << 6) | (text[i + 2] & 0x3F);
            len = 3;
        } else if ((b >> 3) == 0x1E && i + 3 < text.size()) {
            c = ((b & 0x07) << 18) | ((text[i + 1] & 0x3F) << 12) | ((text[i + 2] & 0x3F) << 6)
                | (text[i + 3] & 0x3F);
            len = 4;
        }
        i += len;
        if (c >= 0x10000) {
            // U+1F600 leaves 0xF600 here, which splits into D83D and DE00.
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

} // namespace

std::string fromUnits(const char16_t *text, std::size_t maxUnits)
{
    std::string out;
    if (!text)
        return out;
    // The limit is tested before the unit is read, so text without a NUL ends at `maxUnits`.
    for (std::size_t i = 0; i < maxUnits && text[i]; ++i) {
        char32_t c = text[i];
        // A high half counts as a pair only when its low half lies within the limit; a lone half
        // falls to the next branch.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < maxUnits && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c < 0xE000) {
            c = 0xFFFD;
        }
        appendUtf8(out, c);
    }
    return out;
}

void writeNameList(char16_t *buffer, std::size_t units, const std::vector<std::string> &names)
{
    if (!buffer || units == 0)
        return;
    std::u16string list;
    for (const std::string &name : names) {
        std::u16string unit = toUtf16(name);
        for (char16_t &c : unit) {
            if (c == u'#')
                c = u' ';
        }
        if (unit.empty())
            continue;
        const std::size_t needed = list.size() + (list.empty() ? 0 : 1) + unit.size();
        // The extra unit is for the NUL: with 8 units, "ab#cd" fits, but a third name of two
        // letters needs 8 + 1. The loop ends there, so shorter names further on are left out too.
        if (needed + 1 > units)
            break;
        if (!list.empty())
            list += u'#';
        list += unit;
    }
    list.copy(buffer, list.size());
    buffer[list.size()] = u'\0';
}

} // namespace nerit
