#pragma once

#include "Settings.h"

class TfrmMain;

// What the window shows of the remembered settings, and what it has to
// remember when it closes.
void ApplySettings(TfrmMain& window, const StoredSettings& settings);
StoredSettings SettingsOf(const TfrmMain& window);
