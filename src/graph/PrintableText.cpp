/*
 * Walks a byte string once from left to right, decoding one UTF-8 sequence at a time and either
 * copying it unchanged or writing each of its bytes as \xNN. The loop relies on the decoder
 * returning 0 or a length that stays inside the string, so it always moves forward and never cuts
 * past the end.
 */
#include "PrintableText.h"

namespace {

// Length of the UTF-8 sequence that starts at bytes[i] and its code point,
// or 0 where the bytes there are not well-formed UTF-8.
int DecodeUtf8(std::string_view bytes, std::size_t i, char32_t& codePoint)
{
    const auto lead = static_cast<unsigned char>(bytes[i]);
    int length = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    // 0xC0 and 0xC1 could only begin overlong forms, and a continuation byte cannot lead, so they
    // end in the last branch.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
    } else {
        return 0;
    }
    // Refuses a sequence cut off by the end of the string before its absent bytes would be read.
    if (i + length > bytes.size())
        return 0;
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(bytes[i + k]);
        if ((next & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < smallest[length] || (codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF)
        return 0;
    return length;
}

// Characters that take no visible place of their own.
bool IsInvisible(char32_t c)
{
    // Line feed and tab fall under 0x20 and are escaped too; the ordinary space, 0x20, is not.
    return c < 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0xAD || (c >= 0x200B && c <= 0x200F)
        || (c >= 0x2028 && c <= 0x202F) || (c >= 0x205F && c <= 0x206F) || c == 0xFEFF
        || (c >= 0xFFF9 && c <= 0xFFFB);
}

void AppendEscaped(std::string& out, std::string_view bytes)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        out += "\\x";
        out += hex[byte >> 4];
        out += hex[byte & 0xF];
    }
}

} // namespace

std::string PrintableText(std::string_view bytes)
{
    std::string out;
    std::size_t i = 0;
    while (i < bytes.size()) {
        char32_t codePoint = 0;
        const int length = DecodeUtf8(bytes, i, codePoint);
        if (length == 0) {
            // Only one byte is given up, so FF 41 becomes \xFF followed by a readable A.
            AppendEscaped(out, bytes.substr(i, 1));
            ++i;
            continue;
        }
        if (IsInvisible(codePoint))
            AppendEscaped(out, bytes.substr(i, length));
        else
            out += bytes.substr(i, length);
        i += length;
    }
    return out;
}
