// The integer conversion against a second, plainer reading of the same rules.

#include "IntegerText.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// Spaces go first, then at most one sign, then at most one hex prefix, and the rest must be digits
// of the chosen base. So " -$1F" becomes magnitude 31 and gives -31, while "--5" and "0x" give
// nothing.
std::optional<std::int32_t> Reference(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(start);
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        text.remove_prefix(1);
    int base = 10;
    for (const std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (text.starts_with(prefix)) {
            text.remove_prefix(prefix.size());
            base = 16;
            break;
        }
    }
    // from_chars takes no sign or prefix here, and must consume everything.
    if (text.empty() || text[0] == '-' || text[0] == '+')
        return std::nullopt;
    unsigned long long magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    // 2147483648 has to pass because it is the magnitude of the smallest int32. Without a minus it
    // reaches the range check below and is refused there. The bound also keeps the cast to long
    // long from overflowing.
    if (magnitude > 2147483648ull)
        return std::nullopt;
    const long long value = negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Two empty optionals compare equal, so a text accepted by one reading and refused by the
    // other aborts as surely as two different numbers.
    if (ParseInteger(text) != Reference(text))
        std::abort();
    return 0;
}
