/*
 * Runs one table of texts through both ParseInteger and IntegerFaultOf. The two functions see the
 * same text, so each row ties a converted value to IntegerFault::None and a refusal to its reason.
 * The rows go from plain decimals through signs, leading spaces and hex prefixes to both ends of
 * the 32-bit range, then to text that is refused. A new row needs a unique name, because the name
 * becomes part of the test's name.
 */
#include "IntegerText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct ConversionCase {
    std::string name;
    std::string text;
    // Empty when the text must be refused. Rows that convert leave `fault` out and get None from
    // its initializer.
    std::optional<std::int32_t> value;
    IntegerFault fault = IntegerFault::None;

    // gtest finds this by argument-dependent lookup and shows the row's name in a failure; without
    // it the struct would be printed as raw bytes.
    friend void PrintTo(const ConversionCase& c, std::ostream* out) { *out << c.name; }
};

class ParseIntegerTest : public testing::TestWithParam<ConversionCase> {};

TEST_P(ParseIntegerTest, ConvertsOrRefusesAndSaysWhy)
{
    // Optionals are compared, so a refused text has to give nullopt; returning 0 for it would
    // fail.
    EXPECT_EQ(ParseInteger(GetParam().text), GetParam().value);
    EXPECT_EQ(IntegerFaultOf(GetParam().text), GetParam().fault);
}

// The range is judged on the signed value: "$80000000" is 2147483648, one above the maximum, so
// TooLarge, while "-0x80000001" is -2147483649, so TooSmall. The sign goes before the prefix, as
// in "-$10", which is -16. The minimum is spelled -2147483647 - 1 because 2147483648 alone does
// not fit in a 32-bit int.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseIntegerTest,
    testing::Values(ConversionCase{"decimal", "20", 20},
                    ConversionCase{"leading_zeros", "007", 7},
                    ConversionCase{"plus", "+5", 5},
                    ConversionCase{"minus", "-1", -1},
                    ConversionCase{"leading_spaces", "  12", 12},
                    ConversionCase{"dollar_hex", "$1F", 31},
                    ConversionCase{"x_hex", "x1f", 31},
                    ConversionCase{"capital_x_hex", "X1F", 31},
                    ConversionCase{"zero_x_hex", "0x1F", 31},
                    ConversionCase{"zero_capital_x_hex", "0X1f", 31},
                    ConversionCase{"negative_hex", "-$10", -16},
                    ConversionCase{"int32_max", "2147483647", 2147483647},
                    ConversionCase{"int32_min", "-2147483648", -2147483647 - 1},
                    ConversionCase{"hex_int32_max", "$7FFFFFFF", 2147483647},
                    ConversionCase{"above_int32", "2147483648", std::nullopt, IntegerFault::TooLarge},
                    ConversionCase{"below_int32", "-2147483649", std::nullopt, IntegerFault::TooSmall},
                    ConversionCase{"hex_above_int32", "$80000000", std::nullopt, IntegerFault::TooLarge},
                    ConversionCase{"huge", "99999999999999999999999", std::nullopt, IntegerFault::TooLarge},
                    ConversionCase{"hex_below_int32", "-0x80000001", std::nullopt, IntegerFault::TooSmall},
                    ConversionCase{"huge_with_spaces_and_plus", "  +99999999999", std::nullopt, IntegerFault::TooLarge},
                    ConversionCase{"empty", "", std::nullopt, IntegerFault::NotANumber},
                    ConversionCase{"spaces_only", "   ", std::nullopt, IntegerFault::NotANumber},
                    ConversionCase{"sign_only", "-", std::nullopt, IntegerFault::NotANumber},
                    ConversionCase{"prefix_only", "$", std::nullopt, IntegerFault::NotANumber},
                    ConversionCase{"zero_x_only", "0x", std::nullopt, IntegerFault::NotANumber},
                    ConversionCase{"trailing_space", "20 ", std::nullopt, IntegerFault::NotANumber},
                    ConversionCase{"trailing_letter", "1a", std::nullopt, IntegerFault::NotANumber},
                    ConversionCase{"hex_digit_in_decimal", "1F", std::nullopt, IntegerFault::NotANumber},
                    ConversionCase{"comma", "1,2", std::nullopt, IntegerFault::NotANumber},
                    ConversionCase{"decimal_point", "1.0", std::nullopt, IntegerFault::NotANumber},
                    ConversionCase{"two_signs", "--1", std::nullopt, IntegerFault::NotANumber},
                    ConversionCase{"sign_after_prefix", "$-1", std::nullopt, IntegerFault::NotANumber},
                    ConversionCase{"cyrillic", "два", std::nullopt, IntegerFault::NotANumber},
                    ConversionCase{"tab_before", "\t5", std::nullopt, IntegerFault::NotANumber}),
    [](const auto& info) { return info.param.name; });

} // namespace
