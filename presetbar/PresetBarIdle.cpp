// The preset strip's idle tick: click flashes, the browser's redraws and the zoom corner's drag.
#include "presetbar/QelPresetBarEditor.h"

#include "gui/controls/PresetBarDrawing.h"
#include "gui/engine/QelMasterGraphicalEngine.h"
#include "gui/engine/QelViewContainer.h"
#include "presetbar/ABCompPresetBarControl.h"
#include "presetbar/ABCopyPresetBarControl.h"
#include "presetbar/PresetBarConfigMenuButton.h"
#include "presetbar/PresetBarNameControl.h"
#include "presetbar/PresetBarPresetMenu.h"
#include "presetbar/PresetBarScaleCornerControl.h"
#include "presetbar/PresetBarTags.h"
#include "presetbar/PresetBarUndoRedoControl.h"
#include "presetbar/QelCategoryColumn.h"
#include "presetbar/QelPresetColumns.h"
#include "presetbar/QelPresetMenuGroupSwitch.h"
#include "presets/GlobalSettings.h"
#include "presets/QelPresetManager.h"

#include <cmath>
#include <initializer_list>

namespace {

// Enlarging follows the pointer slightly faster, shrinking slower.
constexpr double kGrowGain = 1.02;
// Example: a pointer ratio of 1.2 gives 1.204, and a ratio of 0.8 gives 0.82.
constexpr double kShrinkGain = 0.9;

// A countdown of 0 means no flash is running. With 3, the ticks go 3 to 2, 2 to 1, then 1 to 0,
// and pressed and hover are cleared on that last tick.
void countDownFlash(PresetBarBasicControl* control)
{
    if (control == nullptr || control->flashCountdown == 0)
        return;
    if (control->flashCountdown == 1) {
        control->pressed = false;
        control->hover = false;
        control->redraw();
    }
    --control->flashCountdown;
}

} // namespace

void QelPresetBarEditor::onIdle()
{
    if (engine == nullptr)
        return;
    // The mouse is sampled once per tick, and runCornerDrag uses these values.
    engine->getMousePosition(&mousePosition);
    engine->getMouseButtons(&mouseButtons);

    for (PresetBarBasicControl* control :
         {static_cast<PresetBarBasicControl*>(nameControl), static_cast<PresetBarBasicControl*>(abControl),
          static_cast<PresetBarBasicControl*>(abCopyControl), static_cast<PresetBarBasicControl*>(copyButton),
          static_cast<PresetBarBasicControl*>(pasteButton), static_cast<PresetBarBasicControl*>(saveButton),
          static_cast<PresetBarBasicControl*>(configButton), static_cast<PresetBarBasicControl*>(nudgeControl),
          static_cast<PresetBarBasicControl*>(undoRedoControl)})
        countDownFlash(control);

    // While the browser is open, its three parts are redrawn on every tick.
    if (presetMenuOpen && presetMenu != nullptr) {
        if (presetMenu->groupSwitch != nullptr)
            presetMenu->groupSwitch->redraw();
        if (presetMenu->folderColumn != nullptr)
            presetMenu->folderColumn->redraw();
        if (presetMenu->presetColumns != nullptr)
            presetMenu->presetColumns->redraw();
    }
    runCornerDrag();
}

// When not dragging, the corner container is attached only while the pointer is over the corner
// and no menu is open. A left press then starts a drag. During a drag, each tick rescales, and
// releasing the button ends it.
void QelPresetBarEditor::runCornerDrag()
{
    if (zoomCornerContainer == nullptr)
        return;
    const bool leftDown = (mouseButtons & kQelLeftButton) != 0;
    // Window pixels: the strip lies above the product area, and both scale with the window.
    const double windowX = scale * mousePosition.x;
    const double windowY = scale * (mousePosition.y + double(kPresetBarHeight));
    if (!dragging) {
        const bool over = rectContains(zoomCornerRect, mousePosition);
        if (!over || presetMenuOpen || configMenuOpen) {
            if (zoomCornerAttached) {
                engine->removeViewContainer(zoomCornerContainer);
                zoomCornerAttached = false;
            }
            return;
        }
        if (!zoomCornerAttached) {
            engine->addViewContainer(zoomCornerContainer);
            zoomCornerAttached = true;
        }
        // Both window coordinates must be positive, because they become divisors below.
        if (leftDown && windowX > 0.0 && windowY > 0.0) {
            dragStartScale = scale;
            dragStartX = windowX;
            dragStartY = windowY;
            dragging = true;
        }
        return;
    }
    if (!leftDown) {
        endCornerDrag();
        return;
    }
    if (zoomCorner == nullptr)
        return;
    // The axis that moved further, relative to the drag start, wins. Example: start (400, 300),
    // now (440, 303): rx is 1.1 and ry is 1.01, so r is 1.1, the gain makes it 1.102, and with a
    // start scale of 1.0, z is 1.102 before clamping.
    const double rx = windowX / dragStartX;
    const double ry = windowY / dragStartY;
    double r = std::fabs(rx - 1.0) > std::fabs(ry - 1.0) ? rx : ry;
    if (r > 1.0)
        r = 1.0 + (r - 1.0) * kGrowGain;
    else if (r < 1.0)
        r = 1.0 - (1.0 - r) * kShrinkGain;
    double z = r * dragStartScale;
    clampZoom(&z);
    // The corner is updated and notified on every tick, while the manager is written only when the
    // drag ends.
    zoomCorner->zoom = z;
    zoomCorner->notifyValueChanged();
    zoomCorner->redraw();
}

void QelPresetBarEditor::endCornerDrag()
{
    dragging = false;
    // The zoom setting is written once per drag.
    if (manager != nullptr && dragStartScale != zoom)
        manager->setZoom(zoom);
}
