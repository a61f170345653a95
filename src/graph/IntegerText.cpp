/*
 * Converts text to integers in two forms: signed 32-bit with an optional hexadecimal prefix, and
 * plain decimal digits. The signed parser gives a value or nothing; the fault function calls it
 * first and, if it fails, strips the text again to find out why. Both must strip spaces, sign and
 * prefix in the same order, or the reason would not fit the refusal.
 */
#include "IntegerText.h"

#include <algorithm>
#include <limits>

namespace {

int DigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // Above either base, so the caller's one test against the base rejects it.
    return 99;
}

// Strips a hexadecimal prefix, if there is one, and gives the base.
int TakeBase(std::string_view& text)
{
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) {
        text.remove_prefix(1);
        return 16;
    }
    if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
        return 16;
    }
    return 10;
}

} // namespace

std::optional<std::int32_t> ParseInteger(std::string_view text)
{
    while (text.starts_with(' '))
        text.remove_prefix(1);

    bool negative = false;
    if (text.starts_with('-') || text.starts_with('+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const int base = TakeBase(text);
    // A sign or prefix alone, such as "-" or "0x", leaves nothing to convert.
    if (text.empty())
        return std::nullopt;

    // One past the largest magnitude, so that -2147483648 fits.
    const std::int64_t limit = std::int64_t(std::numeric_limits<std::int32_t>::max()) + (negative ? 1 : 0);
    std::int64_t magnitude = 0;
    for (const char c : text) {
        const int digit = DigitValue(c);
        if (digit >= base)
            return std::nullopt;
        magnitude = magnitude * base + digit;
        // Tested after every digit, so the magnitude never exceeds 2147483648 before the next
        // multiplication and 64 bits are ample. "x1F" gives 1, then 1 * 16 + 15 = 31.
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

IntegerFault IntegerFaultOf(std::string_view text)
{
    if (ParseInteger(text))
        return IntegerFault::None;
    while (text.starts_with(' '))
        text.remove_prefix(1);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    const int base = TakeBase(text);
    const bool wellFormed =
        !text.empty() && std::all_of(text.begin(), text.end(), [base](char c) { return DigitValue(c) < base; });
    // A well-formed number that does not convert can only be out of range.
    if (!wellFormed)
        return IntegerFault::NotANumber;
    return negative ? IntegerFault::TooSmall : IntegerFault::TooLarge;
}

std::optional<long long> DecimalDigits(std::string_view text)
{
    // Ten digits reach at most 9999999999, which fits a long long but not 32 bits.
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    long long value = 0;
    for (const char digit : text)
        value = value * 10 + (digit - '0');
    return value;
}
