// The control factory gives every button, switch, slider, LED and meter a plain control view carrying its
// tag and tooltip, so that each is drawn and reached by the mouse where it lies.
#include "tests/gui/controls/ControlsFixture.h"

#include "gui/controls/QelHorizontalSlider.h"
#include "gui/controls/QelHorizontalSwitch.h"
#include "gui/controls/QelHorizontalSwitch_ReturnToFirstPosition.h"
#include "gui/controls/QelIndicatorLED.h"
#include "gui/controls/QelKickButton.h"
#include "gui/controls/QelKickButtonWithBacklight.h"
#include "gui/controls/QelKickButton_v2.h"
#include "gui/controls/QelLEDsMeter.h"
#include "gui/controls/QelMovieMeter.h"
#include "gui/controls/QelOnOffButton.h"
#include "gui/controls/QelOnOffButtonWithBacklight.h"
#include "gui/controls/QelSiteLinkButton.h"
#include "gui/controls/QelTextLabelKick.h"

#include <string>

namespace Kelvorn::test {
namespace {

TEST_F(ControlsFrame, EveryKindGetsAPlainViewWithItsTagAndTooltip)
{
    struct Made {
        QelBaseControl* control;
        QelControlKind kind;
    };
    // Six pixels a row: each control has its own spot in the container.
    auto row = [](int i) { return QelRect(0, i * 6.0, 100, i * 6.0 + 6); };
    const Made made[] = {
        {new QelOnOffButton(row(0), 60, nullptr), kQelKindOnOffButton},
        {new QelOnOffButtonWithBacklight(row(1), 61, nullptr), kQelKindOnOffButton},
        {new QelKickButton(row(2), 62, nullptr), kQelKindKickButton},
        {new QelKickButton_v2(row(3), 63, nullptr), kQelKindKickButton},
        {new QelKickButtonWithBacklight(row(4), 64), kQelKindKickButton},
        {new QelTextLabelKick(row(5), 65, 1), kQelKindCustom},
        {new QelSiteLinkButton(row(6), 66), kQelKindCustom},
        {new QelHorizontalSwitch(row(7), 67, nullptr, 4), kQelKindHorizontalSwitch},
        {new QelHorizontalSwitch_ReturnToFirstPosition(row(8), 68, nullptr, 4), kQelKindHorizontalSwitch},
        {new QelHorizontalSlider(row(9), 69, nullptr), kQelKindHorizontalSlider},
        {new QelIndicatorLED(row(10), 70, nullptr, nullptr, QelPoint()), kQelKindCustom},
        {new QelLEDsMeter(row(11), 71, nullptr), kQelKindCustom},
        {new QelMovieMeter(row(12), 72, nullptr, 2), kQelKindCustom},
    };
    int i = 0;
    for (const Made& m : made) {
        EXPECT_EQ(m.control->getKind(), m.kind) << i;
        const std::string tooltip = "tip " + std::to_string(i);
        m.control->setTooltip(tooltip.c_str());
        ASSERT_TRUE(container->addControl(m.control));
        auto* view = dynamic_cast<CQelBaseControlWrapper*>(m.control->getEngineView());
        ASSERT_NE(view, nullptr) << i;
        std::string carried;
        EXPECT_TRUE(view->getAttribute(guikit::kTooltipAttribute, carried));
        EXPECT_STREQ(carried.c_str(), tooltip.c_str());
        EXPECT_EQ(container->getControlTagAt(QelPoint(50, i * 6.0 + 3), false), m.control->getTag()) << i;
        ++i;
    }
    drawFrame(); // every control draws without its bitmaps
}

} // namespace
} // namespace Kelvorn::test
