// What the program remembers between runs, and what it does with a
// settings file that is missing, damaged or of the wrong kinds.

#include "MainActions.h"
#include "ViewOptions.h"
#include "WindowSettings.h"
#include "WindowFixture.h"

#include <QAction>
#include <QLineEdit>
#include <QSettings>
#include <QScreen>
#include <QSlider>

#include <random>

namespace {

class SettingsTest : public WindowTest {
protected:
    QString file() const { return QDir(folder.path()).filePath(QStringLiteral("bfs-tutor.ini")); }

    StoredSettings read() const
    {
        QSettings settings(file(), QSettings::IniFormat);
        return ReadSettings(settings);
    }
};

TEST_F(SettingsTest, WhatTheWindowLeavesComesBack)
{
    window->form().tbTime->setValue(2500);
    window->form().edtNumOfV->setText(QStringLiteral("7"));
    window->form().edtE->setText(QStringLiteral("35"));
    window->actions().showPanel->setChecked(false);
    window->actions().showHints->setChecked(true);
    window->actions().distinctColours->trigger();
    load("2 1 2", QStringLiteral("последний.txt"));
    {
        QSettings settings(file(), QSettings::IniFormat);
        WriteSettings(settings, SettingsOf(*window));
    }
    const StoredSettings stored = read();
    EXPECT_EQ(stored.speed, 2500);
    EXPECT_EQ(stored.vertexCount, "7");
    EXPECT_EQ(stored.density, "35");
    EXPECT_EQ(stored.fileName, "последний.txt");
    EXPECT_EQ(stored.folder, QFileInfo(folder.path()).absoluteFilePath());
    EXPECT_FALSE(stored.panelShown);
    EXPECT_TRUE(stored.hintsShown);
    EXPECT_TRUE(stored.distinctColours);
    EXPECT_EQ(stored.language, "ru");

    FakePrompts otherPrompts;
    TfrmMain next(otherPrompts);
    ApplySettings(next, stored);
    EXPECT_EQ(SettingsOf(next), stored);
    EXPECT_EQ(next.form().lblms->text(), "2500 ms");
    EXPECT_FALSE(next.actions().predict->isChecked()) << "prediction mode always starts off";
    next.btnLoadFileClick();
    ASSERT_EQ(otherPrompts.dialogs.size(), 1u);
    EXPECT_EQ(otherPrompts.dialogs[0].folder, stored.folder) << "the dialog opens where the last file was";
    EXPECT_EQ(otherPrompts.dialogs[0].startName, "последний.txt");
}

struct CorruptCase {
    const char* name;
    std::string bytes;

    friend void PrintTo(const CorruptCase& c, std::ostream* out) { *out << c.name; }
};

std::string RandomBytes(unsigned seed)
{
    std::mt19937 random(seed);
    std::string bytes(2000, '\0');
    for (char& c : bytes)
        c = char(random());
    return bytes;
}

class CorruptSettingsTest : public SettingsTest, public testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptSettingsTest, GiveTheDefaults)
{
    WriteFile(QDir(folder.path()), QStringLiteral("bfs-tutor.ini"), GetParam().bytes);
    const StoredSettings stored = read();
    EXPECT_EQ(stored, StoredSettings{});
    FakePrompts otherPrompts;
    TfrmMain next(otherPrompts);
    ApplySettings(next, stored);
    EXPECT_TRUE(otherPrompts.messages.empty()) << "never an error box";
}

INSTANTIATE_TEST_SUITE_P(
    Files, CorruptSettingsTest,
    testing::Values(CorruptCase{"random_bytes", RandomBytes(1)}, CorruptCase{"more_random_bytes", RandomBytes(2)},
                    CorruptCase{"wrong_types",
                                "speed=fast\ngenerator/vertices=1, 2, 3\ngenerator/density=@Variant(\\0\\0\\0\\x7f)\n"
                                "view/panel=maybe\nview/hints=2\nview/language=de\nview/colours=@Variant(\\0\\0\\0\\x7f)\n"},
                    CorruptCase{"unknown_colours", "[view]\ncolours=purple\n"},
                    CorruptCase{"out_of_range", "speed=99999\n[generator]\nvertices=12345678901234567890\n"},
                    CorruptCase{"speed_off_the_grid", "speed=1234\n"},
                    CorruptCase{"empty", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, MissingOrUnreadableFileGivesTheDefaults)
{
    EXPECT_EQ(read(), StoredSettings{}) << "missing";
    WriteFile(QDir(folder.path()), QStringLiteral("bfs-tutor.ini"), "speed=2000\n");
    QFile::setPermissions(file(), QFileDevice::Permissions());
    if (QFileInfo(file()).isReadable())
        GTEST_SKIP() << "this user reads any file";
    EXPECT_EQ(read(), StoredSettings{});
}

} // namespace

namespace {

// However large the remembered zoom, and wherever the window was, it
// opens no larger than its screen and wholly on it (this screen is
// smaller than the form and the panel at 100 %).
TEST_F(SettingsTest, TheWindowOpensWhollyOnItsScreen)
{
    for (const double zoom : {4.0, 1.0, 0.5}) {
        FakePrompts otherPrompts;
        TfrmMain next(otherPrompts);
        StoredSettings stored;
        stored.zoom = zoom;
        ApplySettings(next, stored);
        next.move(5000, -3000);
        next.fitScreen();
        const QRect screen = next.screen()->availableGeometry();
        EXPECT_TRUE(screen.contains(next.geometry())) << zoom << ": " << next.geometry().x() << ","
                                                      << next.geometry().y() << " " << next.width() << "×"
                                                      << next.height() << " on " << screen.width() << "×"
                                                      << screen.height();
        EXPECT_LE(next.options().zoom(), zoom);
        EXPECT_GE(next.options().zoom(), ViewOptions::MinZoom);
    }
}

} // namespace
