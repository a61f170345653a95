// The cause a failed save is reported with: the real one, not the folder's
// permissions for everything.

#include "IoError.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace {

struct SaveCase {
    const char* name;
    SaveFacts facts;
    int code;             // 0: no cause found, the write's own words are used
    const char* wording;  // part of the message's form

    friend void PrintTo(const SaveCase& c, std::ostream* out) { *out << c.name; }
};

class SaveFailureTest : public testing::TestWithParam<SaveCase> {};

TEST_P(SaveFailureTest, NamesTheRealCause)
{
    const SaveCase& c = GetParam();
    const std::optional<IoError> cause = SaveFailure(c.facts);
    if (c.code == 0) {
        EXPECT_FALSE(cause.has_value());
        return;
    }
    ASSERT_TRUE(cause.has_value());
    EXPECT_EQ(cause->code(), c.code);
    EXPECT_NE(std::string(cause->form()).find(c.wording), std::string::npos) << cause->form();
    EXPECT_EQ(cause->arguments().at(0), "g.txt");
}

INSTANTIATE_TEST_SUITE_P(
    Causes, SaveFailureTest,
    testing::Values(
        SaveCase{"folder_gone", {"g.txt", false, false, 0, 0}, PathNotFound, "папка для файла"},
        SaveCase{"read_only_file", {"g.txt", true, true, EACCES, 0}, AccessDenied, "только для чтения"},
        SaveCase{"read_only_disk", {"g.txt", true, true, EROFS, EROFS}, AccessDenied, "диск"},
        SaveCase{"read_only_disk_new_file", {"g.txt", true, false, 0, EROFS}, AccessDenied, "диск"},
        SaveCase{"folder_not_writable", {"g.txt", true, false, 0, EACCES}, AccessDenied, "в этой папке"},
        SaveCase{"nothing_wrong_found", {"g.txt", true, true, 0, 0}, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
