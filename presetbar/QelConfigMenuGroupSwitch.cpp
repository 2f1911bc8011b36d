// Page switch of the configuration menu.
#include "presetbar/QelConfigMenuGroupSwitch.h"

#include "gui/controls/PresetBarColors.h"

#include <cmath>

namespace {
// Static, because the switch keeps only the pointer to its labels.
const char* const kPageLabels[2] = {"Global settings", "Plugin information & settings"};
} // namespace

QelConfigMenuGroupSwitch::QelConfigMenuGroupSwitch(const QelRect& rect, int tag)
    : PresetBarTabSwitch(rect, tag, kPageLabels, 2)
{
    placeTabs();
}

void QelConfigMenuGroupSwitch::placeTabs()
{
    const double l = rect.left, t = rect.top;
    // Height is truncated and the half width floored to whole pixels. For example, width 300 gives
    // hw 146, so tab 0 spans l+4 to l+150 and tab 1 spans l+151 to l+297.
    const double h = double(int32_t(rect.getHeight() - 8.0));
    const double hw = std::floor((rect.getWidth() - 8.0) / 2.0);
    tabRects[0] = QelRect(l + 4, t + 4, l + 4 + hw, t + 4 + h);
    tabRects[1] = QelRect(l + 5 + hw, t + 4, l + 5 + 2 * hw, t + 4 + h);
}

QelColor QelConfigMenuGroupSwitch::barColour(int32_t) const
{
    // Both pages use the same bar colour.
    return presetbar_colors::kBlueBar;
}
