// What the program remembers between runs, and what it does with a
// settings file that is missing, damaged or of the wrong kinds.

#include "MainActions.h"
#include "ViewOptions.h"
#include "WindowSettings.h"
#include "PlatformSupport.h"
#include "WindowFixture.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QLockFile>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QSlider>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <random>

#include <sys/stat.h>

namespace {

// Reads and writes go to an INI file in the fixture's temporary folder, so each test has its own
// settings and read() looks where the tests put their bytes.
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
    // These values go in through the form's widgets and the window's actions, not into a
    // StoredSettings, so SettingsOf has to collect them from where the user leaves them.
    window->form().tbTime->setValue(2500);
    window->form().edtNumOfV->setText(QStringLiteral("7"));
    window->form().edtE->setText(QStringLiteral("35"));
    window->actions().showPanel->setChecked(false);
    window->actions().showHints->setChecked(true);
    window->actions().distinctColours->trigger();
    // A file has to be loaded for a file name and folder to be remembered; the Cyrillic name also
    // checks that the INI round trip keeps letters beyond ASCII.
    load("2 1 2", QStringLiteral("последний.txt"));
    {
        // The block matters: QSettings writes its pending changes when it is destroyed, so the
        // values are on disk before read() opens the same file.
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

    // The second window gets its own prompts, so the dialog it opens is recorded apart from
    // anything the first window asked.
    FakePrompts otherPrompts;
    TfrmMain next(otherPrompts);
    ApplySettings(next, stored);
    // This checks applying and collecting together: a value that ApplySettings dropped would come
    // back as the new window's own, and differ unless the two happened to be equal.
    EXPECT_EQ(SettingsOf(next), stored);
    EXPECT_EQ(next.form().lblms->text(), "2500 ms");
    EXPECT_FALSE(next.actions().predict->isChecked()) << "prediction mode always starts off";
    next.btnLoadFileClick();
    // The count is asserted, not just expected, because the next lines index the first dialog.
    ASSERT_EQ(otherPrompts.dialogs.size(), 1u);
    EXPECT_EQ(otherPrompts.dialogs[0].folder, stored.folder) << "the dialog opens where the last file was";
    EXPECT_EQ(otherPrompts.dialogs[0].startName, "последний.txt");
}

struct CorruptCase {
    const char* name;
    // A std::string keeps its length, so the random cases may hold zero bytes without being cut
    // short.
    std::string bytes;

    // Without this GoogleTest would describe a failing case by dumping its raw bytes.
    friend void PrintTo(const CorruptCase& c, std::ostream* out) { *out << c.name; }
};

std::string RandomBytes(unsigned seed)
{
    // The standard fixes the sequence of mt19937 for a given seed, so a failure repeats with the
    // same bytes on the next run; the cast below keeps the low eight bits of each number.
    std::mt19937 random(seed);
    std::string bytes(2000, '\0');
    for (char& c : bytes)
        c = char(random());
    return bytes;
}

// SettingsTest already brings in testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class CorruptSettingsTest : public SettingsTest, public testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptSettingsTest, GiveTheDefaults)
{
    WriteFile(QDir(folder.path()), QStringLiteral("bfs-tutor.ini"), GetParam().bytes);
    const StoredSettings stored = read();
    // The whole structure is compared, so a bad value must neither get through nor disturb another
    // field.
    EXPECT_EQ(stored, StoredSettings{});
    FakePrompts otherPrompts;
    TfrmMain next(otherPrompts);
    ApplySettings(next, stored);
    EXPECT_TRUE(otherPrompts.messages.empty()) << "never an error box";
}

// Some cases are not sound INI at all, others are sound INI with values the reader must turn down.
// Keys before a section header belong to the general group, so speed stands alone while zoom under
// [view] is read as view/zoom. The long vertices number is above 9.2e18, too large even for a
// signed 64-bit integer.
INSTANTIATE_TEST_SUITE_P(
    Files, CorruptSettingsTest,
    testing::Values(CorruptCase{"random_bytes", RandomBytes(1)}, CorruptCase{"more_random_bytes", RandomBytes(2)},
                    CorruptCase{"wrong_types",
                                "speed=fast\ngenerator/vertices=1, 2, 3\ngenerator/density=@Variant(\\0\\0\\0\\x7f)\n"
                                "view/panel=maybe\nview/hints=2\nview/language=de\nview/colours=@Variant(\\0\\0\\0\\x7f)\n"
                                "view/zoom=big\n"},
                    CorruptCase{"zoom_out_of_range", "[view]\nzoom=99\n"},
                    CorruptCase{"zoom_too_small", "[view]\nzoom=0.01\n"},
                    CorruptCase{"unknown_colours", "[view]\ncolours=purple\n"},
                    CorruptCase{"out_of_range", "speed=99999\n[generator]\nvertices=12345678901234567890\n"},
                    CorruptCase{"speed_off_the_grid", "speed=1234\n"},
                    CorruptCase{"empty", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, MissingOrUnreadableFileGivesTheDefaults)
{
    // This must come before the file is created below, as it relies on the folder holding no
    // settings yet.
    EXPECT_EQ(read(), StoredSettings{}) << "missing";
    WriteFile(QDir(folder.path()), QStringLiteral("bfs-tutor.ini"), "speed=2000\n");
    // An empty permission set takes away every right, the owner's too; a user such as root can
    // still read the file, hence the skip.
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
        // Far to the right and above the top, so fitScreen has to move the window as well as limit
        // its size.
        next.move(5000, -3000);
        next.fitScreen();
        const QRect screen = next.screen()->availableGeometry();
        // The window is never shown here, so its geometry is compared without a frame.
        EXPECT_TRUE(screen.contains(next.geometry())) << zoom << ": " << next.geometry().x() << ","
                                                      << next.geometry().y() << " " << next.width() << "×"
                                                      << next.height() << " on " << screen.width() << "×"
                                                      << screen.height();
        // Fitting may lower the zoom asked for, never raise it: a window opened at 0.5 must not
        // grow because there is room.
        EXPECT_LE(next.options().zoom(), zoom);
        EXPECT_GE(next.options().zoom(), ViewOptions::MinZoom);
    }
}

} // namespace

namespace {

// What may stand where the settings file should be. Each is read and
// written within a bounded time, and left as the case says.
struct FileKindCase {
    const char* name;
    // Puts the thing at `path`; false when this machine cannot.
    std::function<bool(const QString& path)> make;
    bool defaults;          // read as the defaults
    bool written;           // the new values are written over it
    // Left out of most cases, which then expect no copy.
    bool copyKept = false;  // a copy of the old bytes is left beside it

    friend void PrintTo(const FileKindCase& c, std::ostream* out) { *out << c.name; }
};

class SettingsFileKindTest : public testing::TestWithParam<FileKindCase> {
protected:
    // GoogleTest builds a new fixture for each case, so what one case makes at the path, its lock
    // and its copy are not seen by the next.
    QTemporaryDir folder;
    QString path() const { return folder.filePath(QStringLiteral("bfs-tutor.ini")); }
};

// Gives an empty array both for an empty file and for one that cannot be opened, so callers must
// not take empty to mean that the file was read.
QByteArray ReadFileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening for writing alone truncates what was there; a short write counts as failure, so the case
// is skipped instead of running on half a file.
bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

TEST_P(SettingsFileKindTest, IsReadAndWrittenWithoutWaiting)
{
    const FileKindCase& c = GetParam();
    ASSERT_TRUE(folder.isValid());
    if (!c.make(path()))
        GTEST_SKIP() << "cannot make it here";
    QElapsedTimer clock;
    // Started after the thing is made, so writing ten megabytes is not counted; the limit covers
    // inspecting, loading and saving together.
    clock.start();
    // The same object goes through loading and saving, and its damaged flag is looked at in the
    // end.
    SettingsFile file = InspectSettingsFile(path());
    const StoredSettings read = LoadSettings(file);
    // Compares two booleans, so it also fails when a sound file is read as the defaults: its speed
    // of 2000 has to come through.
    EXPECT_EQ(read == StoredSettings{}, c.defaults);
    StoredSettings changed;
    changed.speed = 3000;
    const SaveOutcome outcome = SaveSettings(file, changed);
    EXPECT_LT(clock.elapsed(), 3000) << "never waits long";
    EXPECT_EQ(outcome == SaveOutcome::Written, c.written);
    // Inspected afresh, so the speed of 3000 must come from what was saved at the path, not from
    // the earlier object.
    SettingsFile again = InspectSettingsFile(path());
    if (c.written) {
        EXPECT_EQ(LoadSettings(again).speed, 3000);
    }
    EXPECT_EQ(QFileInfo::exists(DamagedCopyPath(file)), c.copyKept);
    if (c.copyKept) {
        EXPECT_TRUE(file.damaged);
    }
}

// The two flags after each maker are defaults and written. Opening a FIFO with no writer blocks,
// and /dev/zero never ends, so a plain read of either would hang. The ten-megabyte file begins
// with a valid speed, yet must be read as the defaults and left alone: its size decides.
const auto FileKinds = testing::Values(
        FileKindCase{"missing", [](const QString&) { return true; }, true, true},
        FileKindCase{"sound", [](const QString& p) { return WriteBytes(p, "speed=2000\n"); }, false, true},
        FileKindCase{"fifo", [](const QString& p) { return MakeFifo(QFile::encodeName(p).constData()); },
                     true, false},
        // (On Windows QFile::link makes a shortcut, not a link: those kinds cannot be made there.)
        FileKindCase{"link_to_a_device", [](const QString& p) { return !OnWindows && QFile::link("/dev/zero", p); }, true,
                     false},
        FileKindCase{"folder", [](const QString& p) { return QDir().mkdir(p); }, true, false},
        // Read as missing, and so written over.
        FileKindCase{"link_loop",
                     [](const QString& p) {
                         // Two links that point at each other; the first is made while its target
                         // does not exist yet, which a symbolic link allows.
                         return !OnWindows && QFile::link(p + ".loop", p) && QFile::link(p, p + ".loop");
                     },
                     true, true},
        FileKindCase{"ten_megabytes",
                     [](const QString& p) { return WriteBytes(p, "speed=2000\n" + QByteArray(10 << 20, ' ')); }, true,
                     false},
        FileKindCase{"lock_is_a_folder", [](const QString& p) { return QDir().mkdir(p + ".lock"); }, true, false},
        FileKindCase{"lock_held_by_a_live_process",
                     [](const QString& p) {
                         // Another copy of the program, here this very process.
                         static std::unique_ptr<QLockFile> held;
                         // Static, so the lock stays held after the maker returns; the next use
                         // replaces it and thereby releases the earlier lock.
                         held = std::make_unique<QLockFile>(p + ".lock");
                         // A wait of zero makes the attempt return at once.
                         return held->tryLock(0);
                     },
                     true, false},
        FileKindCase{"damaged", [](const QString& p) { return WriteBytes(p, "[view\nspeed=\"2000\n\\x\"\n"); }, true,
                     true, true});

INSTANTIATE_TEST_SUITE_P(Kinds, SettingsFileKindTest, FileKinds,
                         [](const auto& info) { return std::string(info.param.name); });

// The same things where a real start of the program looks for its settings:
// `--protocol` answers at once and leaves them exactly as they were.
class SettingsFileKindProcessTest : public SettingsFileKindTest {};

TEST_P(SettingsFileKindProcessTest, TheProgramStartsAtOnceAndLeavesItAlone)
{
    const FileKindCase& c = GetParam();
    ASSERT_TRUE(folder.isValid());
    if (!c.make(path()))
        GTEST_SKIP() << "cannot make it here";
    const QFileInfo before(path());
    // Only regular files under 1 MiB (1 << 20 bytes) are read, so the test itself never opens the
    // FIFO or the device; for those, and for the ten-megabyte file, only the kind is compared
    // afterwards.
    const QByteArray bytes = before.isFile() && before.size() < (1 << 20) ? ReadFileBytes(path()) : QByteArray();
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Changes the child's environment alone, pointing it at the temporary folder instead of the
    // user's own configuration.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.path());
    process.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    process.start(QStringLiteral(BFS_TUTOR_PATH), {QStringLiteral("--protocol"), QStringLiteral(EXAMPLES_DIR "/path.txt")});
    // Ten seconds is the point of giving up, three the limit for passing. A hung child is killed
    // before the assertion leaves the test, so it does not outlive it.
    const bool ended = process.waitForFinished(10000);
    if (!ended)
        process.kill();
    ASSERT_TRUE(ended) << "still running after 10 s";
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    // The last row with its line ending shows that the protocol was written to the end, not merely
    // begun.
    EXPECT_TRUE(process.readAllStandardOutput().endsWith(",finish,,,,,,,5,,\r\n"));
    const QFileInfo after(path());
    // isFile and isDir follow a link while isSymLink looks at the link itself, so a link replaced
    // by a plain file is noticed. For the missing case all three stay false, so no file may
    // appear.
    EXPECT_EQ(after.isFile(), before.isFile());
    EXPECT_EQ(after.isDir(), before.isDir());
    EXPECT_EQ(after.isSymLink(), before.isSymLink());
    if (!bytes.isEmpty()) {
        EXPECT_EQ(ReadFileBytes(path()), bytes);
    }
    EXPECT_FALSE(QFileInfo::exists(path() + QStringLiteral(".bad"))) << "nothing was written";
}

// The same kinds again, but here the cases' expectation flags are not used: whatever the kind, the
// program must leave it as it was.
INSTANTIATE_TEST_SUITE_P(Kinds, SettingsFileKindProcessTest, FileKinds,
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
