#pragma once

#include <QString>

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

// The settings file of this user.
QString SettingsFilePath();
