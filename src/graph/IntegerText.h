#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The one integer conversion of the program, used for the numbers of a graph
// file and for the generator's two edit fields. It accepts leading spaces, an
// optional sign, then decimal digits or a hexadecimal number written as $1F,
// x1F or 0x1F (either case of x). Anything else, trailing spaces included,
// and any value outside the signed 32-bit range give no value.
std::optional<std::int32_t> ParseInteger(std::string_view text);

enum class IntegerFault { None, NotANumber, TooLarge, TooSmall };

// Why ParseInteger gave no value: a well-formed number outside the range is
// too large or too small; anything else is not a number at all. Text that
// converts has no fault.
IntegerFault IntegerFaultOf(std::string_view text);

// A number as the command line and the numbered graphs write it: decimal
// digits only (leading zeros allowed; no sign, blank or hexadecimal), at
// most ten of them.
std::optional<long long> DecimalDigits(std::string_view text);
