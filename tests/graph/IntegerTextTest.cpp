#include "IntegerText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct ConversionCase {
    std::string name;
    std::string text;
    std::optional<std::int32_t> value;

    friend void PrintTo(const ConversionCase& c, std::ostream* out) { *out << c.name; }
};

class ParseIntegerTest : public testing::TestWithParam<ConversionCase> {};

TEST_P(ParseIntegerTest, ConvertsOrRefuses)
{
    EXPECT_EQ(ParseInteger(GetParam().text), GetParam().value);
}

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
                    ConversionCase{"above_int32", "2147483648", std::nullopt},
                    ConversionCase{"below_int32", "-2147483649", std::nullopt},
                    ConversionCase{"hex_above_int32", "$80000000", std::nullopt},
                    ConversionCase{"huge", "99999999999999999999999", std::nullopt},
                    ConversionCase{"empty", "", std::nullopt},
                    ConversionCase{"spaces_only", "   ", std::nullopt},
                    ConversionCase{"sign_only", "-", std::nullopt},
                    ConversionCase{"prefix_only", "$", std::nullopt},
                    ConversionCase{"zero_x_only", "0x", std::nullopt},
                    ConversionCase{"trailing_space", "20 ", std::nullopt},
                    ConversionCase{"trailing_letter", "1a", std::nullopt},
                    ConversionCase{"hex_digit_in_decimal", "1F", std::nullopt},
                    ConversionCase{"comma", "1,2", std::nullopt},
                    ConversionCase{"decimal_point", "1.0", std::nullopt},
                    ConversionCase{"two_signs", "--1", std::nullopt},
                    ConversionCase{"sign_after_prefix", "$-1", std::nullopt},
                    ConversionCase{"cyrillic", "два", std::nullopt},
                    ConversionCase{"tab_before", "\t5", std::nullopt}),
    [](const auto& info) { return info.param.name; });

} // namespace
