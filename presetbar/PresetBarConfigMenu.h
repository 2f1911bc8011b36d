// The configuration menu over the product GUI: page switch, user manual, hints and the version text.
#pragma once

#include "gui/engine/QelRect.h"

#include <cstdint>
#include <string>

class QelConfigMenu2waySwitch;
class QelConfigMenuExitButton;
class QelConfigMenuGroupSwitch;
class QelConfigMenuKickButton;
class QelConfigPluginInfoText;
class QelPresetBarEditor;
class QelViewContainer;

// The version text shown in the menu.
inline constexpr const char* kPluginVersionText = "v.2.0.0 (sh.6.4.5 B1) build:04091124vst3.x64";

// Owned by the preset bar; its controls live in the bar's configuration container. UI thread only.
class PresetBarConfigMenu {
public:
    explicit PresetBarConfigMenu(QelPresetBarEditor* bar) : bar(bar) {}
    PresetBarConfigMenu(const PresetBarConfigMenu&) = delete;
    PresetBarConfigMenu& operator=(const PresetBarConfigMenu&) = delete;
    // Forgets the controls (they go with their views).
    virtual ~PresetBarConfigMenu() = default;

    void open(QelViewContainer* newContainer);
    void layout(const QelRect& newRect);
    void valueChanged(int tag, double value);
    void refresh(int id, double value);

    QelRect rect;
    // The top 29 pixels of rect: what stays over the About page.
    QelRect aboutRect;
    QelRect pageSwitchRect, exitAreaRect, manualRect, hintsRect, versionRect, spareRect;
    QelConfigMenuGroupSwitch* pageSwitch = nullptr;
    QelConfigMenuExitButton* exitArea = nullptr;
    QelConfigMenuKickButton* manualButton = nullptr;
    QelConfigMenu2waySwitch* hintsSwitch = nullptr;
    QelConfigPluginInfoText* versionText = nullptr;
    QelViewContainer* container = nullptr;
    QelPresetBarEditor* bar = nullptr;
    int32_t page = 0;
    bool pageSwitchCaused = false;

private:
    void openManual();
};

// The user manual named by "ManualPath" is opened only when it is an existing regular file; true then.
// Anything else (unset, missing, a folder, a device) shows "Could not open user manual".
bool openUserManual(const std::string& path);
