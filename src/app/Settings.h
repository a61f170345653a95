#pragma once

#include <QString>
#include <QtGlobal>

class QSettings;

// What the program remembers between runs. Reading never fails: a missing,
// unreadable or damaged file, or a value of the wrong kind or out of range,
// gives the default for that value. Prediction mode is never remembered:
// every run starts with it off.
struct StoredSettings {
    int speed = 1000;
    QString vertexCount = QStringLiteral("20");
    QString density = QStringLiteral("20");
    QString folder;
    QString fileName;
    bool panelShown = true;
    bool hintsShown = false;
    bool distinctColours = false;
    double zoom = 1;
    QString language = QStringLiteral("ru");

    bool operator==(const StoredSettings&) const = default;
};

StoredSettings ReadSettings(QSettings& settings);
void WriteSettings(QSettings& settings, const StoredSettings& values);

// The settings file as the program found it at start. Only a regular file
// of at most MaxSettingsBytes is read or written: anything else in its
// place (a FIFO, a device, a folder, a link to one, a huge file) gives the
// defaults and is left alone, so reading never blocks.
struct SettingsFile {
    static constexpr qint64 MaxSettingsBytes = 64 * 1024;
    QString path;
    bool usable = true;
    // It was there but could not be parsed: a copy is kept before it is
    // written over.
    bool damaged = false;
};
SettingsFile InspectSettingsFile(const QString& path);
StoredSettings LoadSettings(SettingsFile& file);

// Writes the settings in one piece. A lock another process holds for
// longer than a second means they are not written this time: closing the
// window never waits longer than that.
enum class SaveOutcome { Written, NotUsable, Locked, Failed };
SaveOutcome SaveSettings(const SettingsFile& file, const StoredSettings& values);
// Where a damaged file's bytes are kept (one copy, the latest).
QString DamagedCopyPath(const SettingsFile& file);

// The settings file of this user.
QString SettingsFilePath();
