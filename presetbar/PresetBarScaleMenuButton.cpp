// The strip's zoom button.
#include "presetbar/PresetBarScaleMenuButton.h"

#include "gui/controls/PresetBarColors.h"
#include "gui/engine/QelDrawContext.h"
#include "gui/resources/GuiStatics.h"
#include "presetbar/PresetBarScaleOptionMenuHandler.h"
#include "presetbar/PresetBarTags.h"
#include "presets/GlobalSettings.h"

#include <cstdio>

using namespace presetbar_colors;

namespace {

// Zoom is a factor, so 0.05 adds or removes 5 percentage points per notch, and the Shift step adds
// or removes 1.
constexpr double kWheelStep = 0.05;
constexpr double kFineWheelStep = 0.01;

// The soft glow while the menu is open: the text 16 times around its place.
constexpr double kGlowOffsets[16][2] = {{2, 0}, {2, 2}, {0, 2}, {-2, 2}, {-2, 0}, {-2, -2}, {0, -2}, {2, -2},
                                        {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};

} // namespace

// Adds 0.5 before the integer cast, so positive zooms round half up. For example, 1.254 gives
// 125.9, which becomes "125%", and 0.995 gives 100.0, which becomes "100%".
void formatZoomPercent(double zoom, char* out, size_t outSize)
{
    std::snprintf(out, outSize, "%d%%", int32_t(zoom * 100.0 + 0.5));
}

PresetBarScaleMenuButton::PresetBarScaleMenuButton(const QelRect& rect) : PresetBarMenuButton(rect, kZoomTag)
{
    font = gFontPresetBar;
    setText("100%");
}

// Neither notifies nor redraws. Clearing changed makes the strip treat this zoom as set from
// outside rather than produced by the button.
void PresetBarScaleMenuButton::setZoomText(double z)
{
    zoom = z;
    formatZoomPercent(zoom, text, sizeof text);
    changed = false;
}

void PresetBarScaleMenuButton::draw(QelDrawContext* context)
{
    if (context == nullptr)
        return;
    drawPresetBarButtonBase(this, context);
    context->setFont(font);
    // A value above 0.5 marks the pop-up menu as open, because openMenu sets 1.0. The glow is 16
    // faint copies of the text offset by 1 and 2 px, covered by a bright copy.
    if (value > 0.5) {
        context->setFontColor(QelColor(208, 224, 238, 30));
        for (const auto& offset : kGlowOffsets) {
            QelRect glow = rect;
            context->drawString(text, glow.offset(offset[0], offset[1]), 1);
        }
        context->setFontColor(kGrey250);
        context->drawString(text, rect, 1);
    } else {
        context->setFontColor(kGrey184);
    }
    // Pressed and hover override the text colour, and the text is drawn again on top. With the
    // menu open, it is therefore drawn twice over the glow.
    if (pressed)
        context->setFontColor(kGrey250);
    else if (hover)
        context->setFontColor(kGrey219);
    context->drawString(text, rect, 1);
}

int32_t PresetBarScaleMenuButton::onMouseDown(QelPoint& where, QelButtonState& buttons)
{
    if (buttons & (kQelControl | kQelAlt | kQelDoubleClick)) {
        changed = true;
        value = 0.0;
        // The reset goes through clampZoom, so 100% obeys the same limits as any other zoom before
        // it is reported and any open menu is closed.
        double reset = 1.0;
        clampZoom(&reset);
        zoom = reset;
        notifyValueChanged();
        redraw();
        if (menuHandler != nullptr)
            menuHandler->closeMenu();
        return 4;
    }
    // A plain press clears changed so the strip does not reapply the zoom. A left press toggles
    // the open marker, and the menu handler then receives the same press.
    changed = false;
    if (buttons & kQelLeftButton) {
        setValue(value > 0.5 ? 0.0 : 1.0);
        flash();
    }
    if (menuHandler != nullptr)
        menuHandler->onMouseDown(where, buttons);
    return kQelMouseHandled;
}

bool PresetBarScaleMenuButton::onWheel(QelPoint&, const float& distance, QelButtonState& buttons)
{
    changed = true;
    // Folds the distance to one notch in either direction. Distances within ±0.1 pass through
    // unchanged, so a distance of 0 leaves the zoom as it is but still sets changed and notifies.
    // For example, 3.0 with Shift adds 0.01.
    const double steps = distance > 0.1f ? 1.0 : distance < -0.1f ? -1.0 : double(distance);
    zoom += steps * ((buttons & kQelShift) ? kFineWheelStep : kWheelStep);
    clampZoom(&zoom);
    notifyValueChanged();
    redraw();
    return true;
}
