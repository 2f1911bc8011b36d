// The preset strip's pop-ups and display: browser and configuration menu, name, setups, zoom labels, echoes.
#include "presetbar/QelPresetBarEditor.h"

#include "gui/controls/PresetBarDrawing.h"
#include "gui/controls/QelConfigMenu2waySwitch.h"
#include "gui/engine/QelMasterGraphicalEngine.h"
#include "gui/engine/QelViewContainer.h"
#include "parameters/ParameterId.h"
#include "presetbar/ABCompPresetBarControl.h"
#include "presetbar/ABCopyPresetBarControl.h"
#include "presetbar/PresetBarConfigMenu.h"
#include "presetbar/PresetBarConfigMenuButton.h"
#include "presetbar/PresetBarNameControl.h"
#include "presetbar/PresetBarPresetMenu.h"
#include "presetbar/PresetBarScaleCornerControl.h"
#include "presets/GlobalSettings.h"
#include "presets/QelPresetManager.h"

#include <cstring>
#include <initializer_list>

// The opened event is sent before the container is attached, and the closed event after it is
// detached. The name field's value follows the open state, which picks its arrow direction.
void QelPresetBarEditor::togglePresetMenu()
{
    if (barContainer == nullptr || presetMenuContainer == nullptr || engine == nullptr)
        return;
    if (!presetMenuOpen)
        sendPageEvent(kPresetMenuOpened);
    if (presetMenuOpen) {
        engine->removeViewContainer(presetMenuContainer);
        presetMenuOpen = false;
        engine->setPopupOpen(false);
    } else {
        engine->addViewContainer(presetMenuContainer);
        presetMenuOpen = true;
        engine->setPopupOpen(true);
        // On opening, the browser reloads the manager's current location.
        refreshBrowser();
    }
    if (nameControl != nullptr) {
        nameControl->setValue(presetMenuOpen ? 1.0 : 0.0);
        nameControl->redraw();
    }
    if (!presetMenuOpen)
        sendPageEvent(kPresetMenuClosed);
}

// Same open and close pattern as the preset browser. On opening, the hints switch is set from
// gHintsEnabled, but only when a manager exists.
void QelPresetBarEditor::toggleConfigMenu()
{
    if (barContainer == nullptr || configMenuContainer == nullptr || engine == nullptr)
        return;
    if (!configMenuOpen)
        sendPageEvent(kConfigMenuOpened);
    if (configMenuOpen) {
        engine->removeViewContainer(configMenuContainer);
        configMenuOpen = false;
        engine->setPopupOpen(false);
    } else {
        engine->addViewContainer(configMenuContainer);
        configMenuOpen = true;
        engine->setPopupOpen(true);
        if (configMenu != nullptr && manager != nullptr && configMenu->hintsSwitch != nullptr) {
            configMenu->hintsSwitch->setValue(gHintsEnabled != 0 ? 1.0 : 0.0);
            configMenu->hintsSwitch->redraw();
        }
    }
    if (configButton != nullptr) {
        configButton->setValue(configMenuOpen ? 1.0 : 0.0);
        configButton->redraw();
    }
    if (!configMenuOpen) {
        // Closing sends kShowMainPage before kConfigMenuClosed.
        sendPageEvent(kShowMainPage);
        sendPageEvent(kConfigMenuClosed);
    }
}

void QelPresetBarEditor::updateNameDisplay()
{
    if (nameControl == nullptr)
        return;
    // Any shown failure message is dropped here and replaced by the name.
    lastFailure = nullptr;
    // Without a manager the field reads "Current". With a manager but no active program it reads
    // "current".
    char name[PresetBarNameControl::kTextSize] = "Current";
    bool modified = false;
    if (manager != nullptr) {
        if (manager->activeProgram != nullptr)
            copyBoundedText(name, kPresetNameSize, manager->activeProgram->name);
        else
            copyBoundedText(name, sizeof name, "current");
        modified = manager->activeModified != nullptr && *manager->activeModified;
        // The space is bounded: a 31 character name leaves 32 - 31 - 1 = 0 characters, so no " *"
        // is added.
        if (modified)
            std::strncat(name, " *", sizeof name - std::strlen(name) - 1);
    }
    nameControl->setText(name);
    nameControl->modified = modified;
    nameControl->redraw();
}

// The message is stored even when there is no name field. It is shown in the modified colour until
// the next updateNameDisplay.
void QelPresetBarEditor::showFailure(const char* message)
{
    lastFailure = message;
    if (nameControl == nullptr)
        return;
    nameControl->setText(message);
    nameControl->modified = true;
    nameControl->redraw();
}

void QelPresetBarEditor::updateSetupDisplay()
{
    if (manager == nullptr)
        return;
    // Setup A shows 0.0 on the A/B switch and makes the copy control copy from A to B.
    const bool setupA = !manager->isSetupBActive();
    if (abControl != nullptr) {
        abControl->setValue(setupA ? 0.0 : 1.0);
        abControl->redraw();
    }
    if (abCopyControl != nullptr) {
        abCopyControl->aToB = setupA;
        abCopyControl->redraw();
    }
}

void QelPresetBarEditor::updateZoom()
{
    if (manager == nullptr)
        return;
    const double z = manager->getZoom();
    // An unchanged zoom causes no resize and no label redraw.
    if (z == zoom)
        return;
    // The window writes the zoom back when it has taken it; a host that refuses the size leaves it as it was.
    setZoom(z);
    updateZoomLabels();
}

void QelPresetBarEditor::updateZoomLabels()
{
    if (manager == nullptr)
        return;
    // Both the zoom button and the zoom corner show the same zoom text.
    for (PresetBarScaleMenuButton* control :
         {static_cast<PresetBarScaleMenuButton*>(zoomButton), static_cast<PresetBarScaleMenuButton*>(zoomCorner)}) {
        if (control == nullptr)
            continue;
        control->setZoomText(zoom);
        control->redraw();
    }
}

void QelPresetBarEditor::parameterChanged(int id, double value)
{
    // While busy is set, every change is ignored, including any caused by the page handling below.
    if (busy)
        return;
    // Effect parameters only refresh the name, for its modified marker.
    if (id >= 0 && id < kEffectParameterCount) {
        updateNameDisplay();
        return;
    }
    switch (id) {
    case kHintsSetting:
        if (configMenu != nullptr)
            configMenu->refresh(id, value);
        break;
    case kZoomSetting: updateZoom(); break;
    case kShowAboutPage:
        busy = true;
        // The menu is detached directly, with no toggle and no events. toggleConfigMenu then finds
        // it closed and reopens it at the size refresh has set. So after kShowAboutPage the menu
        // is always open.
        if (configMenuOpen && engine != nullptr && configMenuContainer != nullptr) {
            engine->removeViewContainer(configMenuContainer);
            configMenuOpen = false;
        }
        if (configMenu != nullptr) {
            configMenu->refresh(id, value);
            configMenu->pageSwitchCaused = false;
        }
        // Opened again on top of whatever the product editor has just attached.
        toggleConfigMenu();
        busy = false;
        break;
    case kShowMainPage: {
        busy = true;
        bool causedElsewhere = true;
        if (configMenu != nullptr) {
            configMenu->refresh(id, value);
            causedElsewhere = !configMenu->pageSwitchCaused;
            configMenu->pageSwitchCaused = false;
        }
        // The menu closes only when the main page was not chosen with its own page switch.
        if (causedElsewhere && configMenuOpen)
            toggleConfigMenu();
        busy = false;
        break;
    }
    default: break;
    }
}
