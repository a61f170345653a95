/*
 * Checks that PrintableText passes readable characters through, Cyrillic and emoji included, and
 * writes the bytes of control characters, invisible characters and malformed UTF-8 as \xNN with
 * upper-case digits.
 */
#include "PrintableText.h"

#include <gtest/gtest.h>

namespace {

struct PrintableCase {
    std::string name;
    std::string bytes;
    std::string shown;

    friend void PrintTo(const PrintableCase& c, std::ostream* out) { *out << c.name; }
};

class PrintableTextTest : public testing::TestWithParam<PrintableCase> {};

TEST_P(PrintableTextTest, ShowsWhatPrintsAndEscapesWhatDoesNot)
{
    EXPECT_EQ(PrintableText(GetParam().bytes), GetParam().shown);
}

// Escaping goes byte by byte even for a well-formed character: the no-break space, C2 A0, gives
// two escapes. The byte order mark's literal is split before "4" because a hex escape takes every
// hex digit that follows, so \xBF4 would be read as one character.
INSTANTIATE_TEST_SUITE_P(
    Bytes, PrintableTextTest,
    testing::Values(PrintableCase{"plain", "1a", "1a"},
                    PrintableCase{"cyrillic", "граф №1", "граф №1"},
                    PrintableCase{"control_bytes", "a\x01\n\x7F", "a\\x01\\x0A\\x7F"},
                    PrintableCase{"byte_order_mark", "\xEF\xBB\xBF" "4", "\\xEF\\xBB\\xBF4"},
                    PrintableCase{"zero_width_space", "1\xE2\x80\x8B", "1\\xE2\\x80\\x8B"},
                    PrintableCase{"no_break_space", "1\xC2\xA0", "1\\xC2\\xA0"},
                    PrintableCase{"stray_continuation", "\x80x", "\\x80x"},
                    PrintableCase{"cut_sequence", "\xD0", "\\xD0"},
                    PrintableCase{"overlong_slash", "\xC0\xAF", "\\xC0\\xAF"},
                    PrintableCase{"surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
                    PrintableCase{"png_header", "\x89PNG", "\\x89PNG"},
                    PrintableCase{"emoji", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"}),
    [](const auto& info) { return info.param.name; });

} // namespace
