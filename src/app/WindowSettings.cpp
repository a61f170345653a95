/*
 * Carries the settings between their stored form and the window's controls, one function for each
 * direction. RunProgram applies them once the window is built and compares what SettingsOf returns
 * with the last written values to decide whether to save.
 */
#include "WindowSettings.h"

#include "DocumentCommands.h"
#include "FormView.h"
#include "Language.h"
#include "MainForm.h"
#include "ViewOptions.h"

#include <QLineEdit>
#include <QSlider>

void ApplySettings(TfrmMain& window, const StoredSettings& settings)
{
    window.form().tbTime->setValue(settings.speed);
    window.form().edtNumOfV->setText(settings.vertexCount);
    window.form().edtE->setText(settings.density);
    window.documents().lastFolder = settings.folder;
    window.documents().lastFileName = settings.fileName;
    window.options().setPanelShown(settings.panelShown);
    window.options().setHintsShown(settings.hintsShown);
    window.options().setDistinctColours(settings.distinctColours);
    window.options().setZoom(settings.zoom);
    // The language in use is shown, since the command line may have overruled the stored one.
    window.actions().showLanguage(Language::current());
}

StoredSettings SettingsOf(const TfrmMain& window)
{
    // Each field has to be filled below: one left out would keep its default, could look changed
    // and would replace the stored value.
    StoredSettings settings;
    settings.speed = window.form().tbTime->value();
    settings.vertexCount = window.form().edtNumOfV->text();
    settings.density = window.form().edtE->text();
    settings.folder = window.documents().lastFolder;
    settings.fileName = window.documents().lastFileName;
    settings.panelShown = window.options().panelShown();
    settings.hintsShown = window.options().hintsShown();
    settings.distinctColours = window.options().distinctColours();
    settings.zoom = window.options().zoom();
    settings.language = Language::current();
    return settings;
}
