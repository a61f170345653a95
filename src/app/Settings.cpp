/*
 * Keeps the settings in an ini file and checks each value on the way in. A file is inspected, then
 * loaded, and the same SettingsFile goes on to SaveSettings, because it carries two findings: the
 * inspection clears usable, which stops both reading and writing, and the load sets damaged, which
 * makes the save keep a copy first. ReadSettings and WriteSettings share their key names and
 * spellings, so a change in one needs the same change in the other.
 */
#include "Settings.h"

#include "Language.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

constexpr int SpeedStep = 50;
// The edit fields are short; anything longer was not written by the program.
constexpr int MaxFieldLength = 8;

// Exact, lower-case words count; a missing key gives an empty text and so the fallback, as do "1"
// and "True".
bool ReadBool(QSettings& settings, const QString& key, bool fallback)
{
    const QVariant value = settings.value(key);
    const QString text = value.toString();
    if (text == QLatin1String("true"))
        return true;
    if (text == QLatin1String("false"))
        return false;
    return fallback;
}

QString ReadText(QSettings& settings, const QString& key, const QString& fallback, int maxLength)
{
    const QVariant value = settings.value(key);
    // An unquoted comma in an ini file makes Qt read the value as a list, so 20,5 arrives as no
    // string and gives the fallback.
    if (!value.isValid() || value.typeId() != QMetaType::QString)
        return fallback;
    const QString text = value.toString();
    return text.size() <= maxLength ? text : fallback;
}

} // namespace

StoredSettings ReadSettings(QSettings& settings)
{
    StoredSettings values;
    // After a read error no value is taken, so a half-read file cannot mix with the defaults.
    if (settings.status() != QSettings::NoError)
        return values;
    bool isNumber = false;
    const int speed = settings.value(QStringLiteral("speed")).toString().toInt(&isNumber);
    // The speed must lie on a step of 50 within both limits: 1050 is taken, while 1025 leaves a
    // remainder of 25 and keeps the default.
    if (isNumber && speed >= 100 && speed <= 5000 && speed % SpeedStep == 0)
        values.speed = speed;
    values.vertexCount = ReadText(settings, QStringLiteral("generator/vertices"), values.vertexCount, MaxFieldLength);
    values.density = ReadText(settings, QStringLiteral("generator/density"), values.density, MaxFieldLength);
    values.folder = ReadText(settings, QStringLiteral("files/folder"), {}, 4096);
    values.fileName = ReadText(settings, QStringLiteral("files/name"), {}, 255);
    values.panelShown = ReadBool(settings, QStringLiteral("view/panel"), values.panelShown);
    values.hintsShown = ReadBool(settings, QStringLiteral("view/hints"), values.hintsShown);
    bool isZoom = false;
    const double zoom = settings.value(QStringLiteral("view/zoom")).toString().toDouble(&isZoom);
    // A text such as "nan" does parse as a number, but it fails both comparisons and is dropped
    // here.
    if (isZoom && zoom >= 0.5 && zoom <= 4)
        values.zoom = zoom;
    // Any word but "distinct", a missing key included, means the original colours.
    values.distinctColours = ReadText(settings, QStringLiteral("view/colours"), {}, 16) == QLatin1String("distinct");
    const QString language = ReadText(settings, QStringLiteral("view/language"), values.language, 2);
    if (Language::isKnown(language))
        values.language = language;
    return values;
}

void WriteSettings(QSettings& settings, const StoredSettings& values)
{
    settings.setValue(QStringLiteral("speed"), QString::number(values.speed));
    settings.setValue(QStringLiteral("generator/vertices"), values.vertexCount);
    settings.setValue(QStringLiteral("generator/density"), values.density);
    settings.setValue(QStringLiteral("files/folder"), values.folder);
    settings.setValue(QStringLiteral("files/name"), values.fileName);
    settings.setValue(QStringLiteral("view/panel"), values.panelShown ? QStringLiteral("true") : QStringLiteral("false"));
    settings.setValue(QStringLiteral("view/hints"), values.hintsShown ? QStringLiteral("true") : QStringLiteral("false"));
    // Six significant digits are written: 1.23456789 comes back as 1.23457.
    settings.setValue(QStringLiteral("view/zoom"), QString::number(values.zoom));
    settings.setValue(QStringLiteral("view/colours"),
                      values.distinctColours ? QStringLiteral("distinct") : QStringLiteral("original"));
    settings.setValue(QStringLiteral("view/language"), values.language);
    // Writes the file now, so that the caller's status check covers the writing too.
    settings.sync();
}

QString SettingsFilePath()
{
    // The generic folder does not depend on the application's name, so the path holds even if that
    // was not set.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/bfs-tutor.ini");
}

SettingsFile InspectSettingsFile(const QString& path)
{
    SettingsFile file{path};
    const QFileInfo info(path);
    // Asked of the path itself, a link's target included; a link loop or a
    // dangling link reads as missing and is written over like one.
    if (info.isSymLink() && !info.exists())
        return file;
    // The limit itself still passes: 65536 bytes are usable, 65537 are not. A missing file stays
    // usable, so that the first save can create it.
    if (info.exists() && (!info.isFile() || info.size() > SettingsFile::MaxSettingsBytes))
        file.usable = false;
    return file;
}

StoredSettings LoadSettings(SettingsFile& file)
{
    if (!file.usable || !QFileInfo::exists(file.path))
        return {};
    QSettings settings(file.path, QSettings::IniFormat);
    const StoredSettings values = ReadSettings(settings);
    file.damaged = settings.status() == QSettings::FormatError;
    return values;
}

QString DamagedCopyPath(const SettingsFile& file)
{
    return file.path + QStringLiteral(".bad");
}

SaveOutcome SaveSettings(const SettingsFile& file, const StoredSettings& values)
{
    if (!file.usable)
        return SaveOutcome::NotUsable;
    QDir().mkpath(QFileInfo(file.path).absolutePath());
    // The lock other copies of the program take; Qt takes over a stale one.
    QLockFile lock(file.path + QStringLiteral(".lock"));
    if (!lock.tryLock(1000))
        return SaveOutcome::Locked;
    if (file.damaged) {
        // QFile::copy does not overwrite, so an older copy has to go first.
        QFile::remove(DamagedCopyPath(file));
        QFile::copy(file.path, DamagedCopyPath(file));
    }
    // Written to a file of its own first (so that Qt's own lock cannot wait
    // on ours), then put in place in one piece.
    const QTemporaryDir scratch(QFileInfo(file.path).absolutePath() + QStringLiteral("/bfs-tutor-XXXXXX"));
    if (!scratch.isValid())
        return SaveOutcome::Failed;
    const QString written = scratch.filePath(QStringLiteral("settings.ini"));
    {
        // Lives in a block of its own, so that it is finished with the file before the bytes are
        // read back.
        QSettings settings(written, QSettings::IniFormat);
        WriteSettings(settings, values);
        if (settings.status() != QSettings::NoError)
            return SaveOutcome::Failed;
    }
    QFile source(written);
    // The old file stays in place until commit() replaces it; leaving before that discards the new
    // bytes.
    QSaveFile target(file.path);
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly))
        return SaveOutcome::Failed;
    target.write(source.readAll());
    // A failed write above also makes commit() return false, so it needs no check of its own.
    return target.commit() ? SaveOutcome::Written : SaveOutcome::Failed;
}
