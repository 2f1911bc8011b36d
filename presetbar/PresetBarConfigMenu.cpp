// The configuration menu: its controls, the page switch, hints and the user manual.
#include "presetbar/PresetBarConfigMenu.h"

#include "gui/controls/QelConfigMenu2waySwitch.h"
#include "gui/engine/QelMasterGraphicalEngine.h"
#include "gui/engine/QelViewContainer.h"
#include "parameters/ParameterId.h"
#include "platform/os/DesktopOpener.h"
#include "platform/os/UserMessage.h"
#include "presetbar/PresetBarTags.h"
#include "presetbar/QelConfigMenuGroupSwitch.h"
#include "presetbar/QelConfigMenuKickButton.h"
#include "presetbar/QelPresetBarEditor.h"
#include "presets/GlobalSettings.h"

#include <sys/stat.h>

namespace {

// Rows of 400 x 28 pixels centred in the menu, 20 pixels apart.
constexpr double kRowHalfWidth = 200.0;
// The page switch spans y 1 to 29, and aboutRect keeps this same top strip. Over the About page,
// only the switch stays visible.
constexpr double kPageSwitchBottom = 29.0;
// The exit area runs from y 176 to the menu's bottom, just under the version row (147 to 175).
// spareRect (195 to 223) lies inside it and gets no control here.
constexpr double kExitTop = 176.0;

// The null check lets layout run before open has created the controls. In that case only the
// stored rectangles change, and open then builds the controls with them.
template <typename Control> void resizeAndRedraw(Control* control, const QelRect& rect)
{
    if (control == nullptr)
        return;
    control->setViewSize(rect);
    control->redraw();
}

} // namespace

// An empty path returns before stat is called. A failed stat, a folder or a device fails S_ISREG.
// A desktop open that fails after the file check shows the same message and also returns false.
bool openUserManual(const std::string& path)
{
    struct stat info {};
    const bool isFile = !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
    if (isFile && Kelvorn::openWithDesktop(path))
        return true;
    Kelvorn::showUserMessage("", "Could not open user manual");
    return false;
}

// Each control is built with the rectangle from the last layout, so layout must run first or the
// controls get default rectangles. A null container is ignored and the previous one is kept. The
// exit area and the version text both carry kConfigMenuTag, which valueChanged here does not
// handle. The page switch starts at 0, the main page.
void PresetBarConfigMenu::open(QelViewContainer* newContainer)
{
    if (newContainer == nullptr)
        return;
    container = newContainer;
    pageSwitch = new QelConfigMenuGroupSwitch(pageSwitchRect, kConfigPageTag);
    pageSwitch->setValue(0.0);
    container->addControl(pageSwitch);
    exitArea = new QelConfigMenuExitButton(exitAreaRect, kConfigMenuTag);
    container->addControl(exitArea);
    manualButton = new QelConfigMenuKickButton(manualRect, kConfigManualTag);
    manualButton->setTexts("Manual:", "Open");
    container->addControl(manualButton);
    hintsSwitch = new QelConfigMenu2waySwitch(hintsRect, kConfigHintsTag);
    hintsSwitch->setCaption("Hints:");
    hintsSwitch->setItemTexts("Hide", "Show");
    container->addControl(hintsSwitch);
    versionText = new QelConfigPluginInfoText(versionRect, kConfigMenuTag);
    versionText->setTexts("Plugin's version:", kPluginVersionText);
    container->addControl(versionText);
}

void PresetBarConfigMenu::layout(const QelRect& newRect)
{
    rect = newRect;
    // aboutRect is in the container's own coordinates (rect.left and rect.top). The control
    // rectangles below are relative to the menu and start at 0.
    aboutRect = QelRect(rect.left, rect.top, rect.right, rect.top + kPageSwitchBottom);
    const double w = rect.getWidth(), h = rect.getHeight(), mid = w / 2.0;
    pageSwitchRect = QelRect(0, 1, w, kPageSwitchBottom);
    // Example: a 600 pixel wide menu gives mid 300, so every row spans x 100 to 500. The rows are
    // 51 to 79, 99 to 127 and 147 to 175: 28 pixels tall with 20 pixel gaps.
    manualRect = QelRect(mid - kRowHalfWidth, 51, mid + kRowHalfWidth, 79);
    hintsRect = QelRect(mid - kRowHalfWidth, 99, mid + kRowHalfWidth, 127);
    versionRect = QelRect(mid - kRowHalfWidth, 147, mid + kRowHalfWidth, 175);
    exitAreaRect = QelRect::fromCorners(0, kExitTop, w, h);
    spareRect = QelRect(mid - kRowHalfWidth, 195, mid + kRowHalfWidth, 223);
    resizeAndRedraw(pageSwitch, pageSwitchRect);
    resizeAndRedraw(exitArea, exitAreaRect);
    resizeAndRedraw(manualButton, manualRect);
    resizeAndRedraw(hintsSwitch, hintsRect);
    resizeAndRedraw(versionText, versionRect);
}

void PresetBarConfigMenu::openManual()
{
    // Without the bar or its manager, nothing opens and no message is shown.
    if (bar == nullptr || bar->manager == nullptr)
        return;
    // The system ships no manual: "ManualPath" is only set by the user's own tools.
    openUserManual(readManualPath());
}

void PresetBarConfigMenu::valueChanged(int tag, double value)
{
    switch (tag) {
    case kConfigManualTag: openManual(); break;
    case kConfigHintsTag:
        if (bar == nullptr)
            break;
        // The value is rounded: 0.4 gives 0 and 0.6 gives 1. The global is written only when a
        // manager exists, but the bar's hint state is set either way.
        if (bar->manager != nullptr)
            gHintsEnabled = int32_t(value + 0.5);
        bar->setHintsState(int32_t(value + 0.5) != 0);
        break;
    case kConfigPageTag:
        // The flag is set before the null checks. On kShowMainPage the bar reads and clears it,
        // and then leaves the menu open, because the change came from this switch.
        pageSwitchCaused = true;
        if (pageSwitch == nullptr || container == nullptr || bar == nullptr || bar->engine == nullptr)
            break;
        page = int32_t(pageSwitch->getValue() + 0.5);
        // The page is not switched here. A parameter edit is sent with value 1.0, and refresh
        // resizes the container when that parameter comes back.
        bar->engine->performParameterEdit(page == 0 ? kShowMainPage : kShowAboutPage, 1.0);
        break;
    default: break;
    }
}

// Only mirrors parameter values into the controls and the container; it sends no edits of its own.
void PresetBarConfigMenu::refresh(int id, double value)
{
    switch (id) {
    case kHintsSetting:
        if (hintsSwitch != nullptr) {
            hintsSwitch->setValue(value);
            hintsSwitch->redraw();
        }
        if (bar != nullptr)
            bar->setHintsState(value > 0.5);
        break;
    case kShowAboutPage:
    case kShowMainPage: {
        // On the About page the container shrinks to the top strip, so the page underneath shows
        // through. On the main page it takes the full rect again.
        const bool about = id == kShowAboutPage;
        page = about ? 1 : 0;
        if (pageSwitch != nullptr) {
            pageSwitch->setValue(about ? 1.0 : 0.0);
            pageSwitch->redraw();
        }
        if (container != nullptr)
            container->setViewSize(about ? aboutRect : rect);
        break;
    }
    default: break;
    }
}
