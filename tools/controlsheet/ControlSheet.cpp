// Controls sheet: knobs, buttons, switches, slider, text controls, LEDs and meters, the side-chain strip with
// monitoring on and the owner-drawn menu open, each in a few states, drawn with the generated artwork.
#include "tools/controlsheet/ControlSheet.h"

#include "gui/controls/QelAnimKnob.h"
#include "gui/controls/QelCustomizableOptionMenu.h"
#include "gui/controls/QelCustomizableOptionMenuPackageHandler.h"
#include "gui/controls/QelEditBoxAnimKnobWithStateBacklight.h"
#include "gui/controls/QelEncoder.h"
#include "gui/controls/QelHorizontalSlider.h"
#include "gui/controls/QelHorizontalSwitch.h"
#include "gui/controls/QelHorizontalSwitch_ReturnToFirstPosition.h"
#include "gui/controls/QelIndicatorLED.h"
#include "gui/controls/QelInvisibleKnob.h"
#include "gui/controls/QelKickButton.h"
#include "gui/controls/QelKickButtonWithBacklight.h"
#include "gui/controls/QelKickButton_v2.h"
#include "gui/controls/QelLEDsMeter.h"
#include "gui/controls/QelMovieMeter.h"
#include "gui/controls/QelOnOffButton.h"
#include "gui/controls/QelOnOffButtonWithBacklight.h"
#include "gui/controls/QelSideChainBar.h"
#include "gui/controls/QelSiteLinkButton.h"
#include "gui/controls/QelTextEdit.h"
#include "gui/controls/QelTextLabel.h"
#include "gui/controls/QelTextLabelKick.h"
#include "gui/engine/QelBitmap.h"
#include "gui/resources/GuiStatics.h"
#include "gui/toolkit/CQelViewContainer.h"
#include "gui/toolkit/CQelViewContainerWrapper.h"
#include "gui/toolkit/QelKitValues.h"
#include "platform/guikit/Frame.h"
#include "platform/guikit/HeadlessPlatformFrame.h"

#include <initializer_list>

namespace Kelvorn::controlsheet {

namespace {

const QelColor kSheetColor{38, 38, 40, 255};
const QelColor kCaptionColor{170, 170, 170, 255};
constexpr int32_t kNoTag = 200; // a tag outside the parameters: the controls start at 0
constexpr int32_t kInputTag = 4;

QelButtonState left = kQelLeftButton;
QelPoint nowhere;

void hoverOn(QelBaseControl* control) { control->onMouseEntered(nowhere, left); }

} // namespace

ControlSheet::ControlSheet(guikit::Frame* frame, guikit::HeadlessPlatformFrame* platform)
    : frame(frame), platform(platform)
{
    main = makeRegion({0, 0, kWidth, 392}, kSheetColor);
    addKnobs(main.area);
    addButtons(main.area);
    addSwitchesAndMeters(main.area);
    addSideChain({0, 400, 600, kHeight});
    addMenu({610, 400, kWidth, kHeight});
    frame->idle();
}

ControlSheet::~ControlSheet() = default;

ControlSheet::Region ControlSheet::makeRegion(const QelRect& rect, const QelColor& color)
{
    auto* regionView = new CQelViewContainer(toKitRect(rect));
    regionView->setBackgroundColor(toKitColor(color));
    frame->addView(regionView);
    Region region;
    region.engine = std::make_unique<SheetEngine>(regionView);
    region.area = region.engine->createViewContainer({0, 0, rect.getWidth(), rect.getHeight()});
    region.engine->addViewContainer(region.area);
    return region;
}

void ControlSheet::caption(QelViewContainer* area, double x, double y, double width, const char* text)
{
    auto* label = new QelTextLabel({x, y, x + width, y + 12}, kNoTag);
    label->setText(text);
    label->setFontColor(kCaptionColor);
    label->setFont(gFontArial10);
    label->setAlignment(0);
    area->addControl(label);
}

void ControlSheet::addKnobs(QelViewContainer* area)
{
    caption(area, 10, 4, 280, "Knobs: min, mid, max; modulation; small");
    const double values[] = {0.0, 0.5, 1.0};
    for (int32_t i = 0; i < 3; ++i) {
        auto* knob = new QelAnimKnob({10.0 + 60 * i, 20, 58.0 + 60 * i, 68}, kNoTag, gBitmap12131.getBitmap(), 299, 18);
        knob->setValue(values[i]);
        area->addControl(knob);
    }
    auto* modulation = new QelAnimKnob({190, 20, 238, 68}, kNoTag, gBitmap12133.getBitmap(), 299, 18);
    modulation->setValue(0.3);
    area->addControl(modulation);
    auto* small = new QelAnimKnob({250, 32, 273, 55}, kNoTag, gBitmap12120.getBitmap(), 299, 18);
    small->setValue(0.75);
    area->addControl(small);

    caption(area, 290, 4, 190, "Value boxes: active, dimmed; encoder");
    auto* active = new QelEditBoxAnimKnobWithStateBacklight(area, {290, 20, 333, 63}, {294, 24, 329, 59}, kInputTag,
                                                            1004, gBitmap12121.getBitmap(), 299, 18, 43, 12);
    active->setValue(0.8);
    active->setEditText("+4.8 dB");
    auto* dimmed = new QelEditBoxAnimKnobWithStateBacklight(area, {350, 20, 393, 63}, {354, 24, 389, 59}, kInputTag,
                                                            1005, gBitmap12121.getBitmap(), 299, 18, 43, 12);
    dimmed->setValue(0.3);
    dimmed->setEditText("-6.0 dB");
    dimmed->setState(0);
    auto* encoder = new QelEncoder(area, {410, 18, 458, 66}, {414, 22, 454, 62}, 32, 88, gBitmap12135.getBitmap(),
                                   360, 19, 47, 12);
    encoder->setEditText("1/8 D");
    // Turned a little: the frame moves on at the next drawing.
    QelPoint at(430, 40);
    QelButtonState none = 0;
    encoder->onWheel(at, 40.0f, none);

    caption(area, 480, 4, 300, "Invisible knobs over a read-out: hovered, idle");
    for (int32_t i = 0; i < 2; ++i) {
        auto* knob = new QelInvisibleKnob({480.0 + 145 * i, 20, 612.0 + 145 * i, 70}, kNoTag);
        knob->setBitmap(gBitmap150.getBitmap());
        area->addControl(knob);
        if (i == 0)
            hoverOn(knob);
    }
}

void ControlSheet::addButtons(QelViewContainer* area)
{
    caption(area, 10, 92, 190, "On/off; backlit: hovered off, on");
    caption(area, 200, 92, 140, "Kick: normal, hovered, pressed");
    for (int32_t i = 0; i < 2; ++i) {
        auto* button = new QelOnOffButton({10.0 + 48 * i, 108, 51.0 + 48 * i, 148}, kNoTag, gBitmap130.getBitmap());
        button->setValue(i);
        area->addControl(button);
        auto* lit = new QelOnOffButtonWithBacklight({110.0 + 40 * i, 106, 141.0 + 40 * i, 153}, kNoTag,
                                                    gBitmap12130.getBitmap());
        lit->setValue(i);
        area->addControl(lit);
        if (i == 0)
            hoverOn(lit);
    }
    for (int32_t i = 0; i < 3; ++i) {
        auto* kick = new QelKickButton({200.0 + 44 * i, 108, 236.0 + 44 * i, 148}, kNoTag, gBitmap12138.getBitmap());
        area->addControl(kick);
        if (i >= 1)
            hoverOn(kick);
        if (i == 2)
            kick->onMouseDown(nowhere, left);
    }
    caption(area, 340, 92, 120, "Nudge pressed; hot spot");
    caption(area, 460, 92, 440, "Clickable text; link: normal, hovered");
    auto* nudge = new QelKickButton_v2({340, 108, 376, 148}, kNoTag, gBitmap12139.getBitmap());
    area->addControl(nudge);
    nudge->onMouseDown(nowhere, left);
    auto* spot = new QelKickButtonWithBacklight({390, 110, 450, 146}, kNoTag);
    area->addControl(spot);
    hoverOn(spot);
    auto* text = new QelTextLabelKick({460, 120, 560, 136}, kNoTag, 1);
    text->setText("CLICKABLE TEXT");
    area->addControl(text);
    for (int32_t i = 0; i < 2; ++i) {
        auto* link = new QelSiteLinkButton({570.0 + 170 * i, 112, 730.0 + 170 * i, 140}, kNoTag);
        area->addControl(link);
        if (i == 1)
            hoverOn(link);
    }
}

void ControlSheet::addSwitchesAndMeters(QelViewContainer* area)
{
    caption(area, 10, 168, 510, "Four-way switch: first, last; returning switch at the third");
    caption(area, 530, 168, 200, "Slider: min, mid, max");
    const double switchValues[] = {0.0, 1.0};
    for (int32_t i = 0; i < 2; ++i) {
        auto* sw = new QelHorizontalSwitch({10.0 + 172 * i, 186, 173.0 + 172 * i, 226}, kNoTag,
                                           gBitmap12160.getBitmap(), 4);
        sw->setValue(switchValues[i]);
        area->addControl(sw);
    }
    auto* returning = new QelHorizontalSwitch_ReturnToFirstPosition({354, 186, 517, 226}, kNoTag,
                                                                    gBitmap12160.getBitmap(), 4);
    returning->setValue(2.0 / 3.0);
    area->addControl(returning);
    for (int32_t i = 0; i < 3; ++i) {
        auto* slider = new QelHorizontalSlider({530, 184.0 + 20 * i, 606, 200.0 + 20 * i}, kNoTag,
                                               gBitmap99991.getBitmap());
        slider->handleBitmap = gBitmap99990.getBitmap();
        slider->handleBitmap->remember();
        slider->handleWidth = slider->handleBitmap->getWidth();
        slider->travel = 76.0 - slider->handleWidth;
        slider->setValue(i * 0.5);
        area->addControl(slider);
    }

    caption(area, 10, 250, 620, "LED at 0, 0.5, 1; LED meter at 0 to 1 in quarters; digits at 0.3, 0.7, 1; repeat lamp; text edit");
    for (int32_t i = 0; i < 3; ++i) {
        auto* led = new QelIndicatorLED({10.0 + 22 * i, 270, 24.0 + 22 * i, 286}, kNoTag, gBitmap12143.getBitmap(),
                                        gBitmap12147.getBitmap(), QelPoint());
        led->setValue(i * 0.5);
        area->addControl(led);
    }
    for (int32_t i = 0; i < 5; ++i) {
        auto* meter = new QelLEDsMeter({90.0 + 20 * i, 268, 101.0 + 20 * i, 330.5}, kNoTag, gBitmap12146.getBitmap());
        meter->setValue(i * 0.25);
        area->addControl(meter);
    }
    const double digitValues[] = {0.3, 0.7, 1.0};
    for (int32_t i = 0; i < 3; ++i) {
        auto* digit = new QelMovieMeter({200.0 + 24 * i, 270, 222.0 + 24 * i, 300}, kNoTag, gBitmap12140.getBitmap(), 11);
        digit->setValue(digitValues[i]);
        area->addControl(digit);
    }
    for (int32_t i = 0; i < 4; ++i) {
        auto* lamp = new QelMovieMeter({290.0 + 18 * i, 270, 304.0 + 18 * i, 298}, kNoTag, gBitmap12144.getBitmap(), 4);
        lamp->setValue(i / 3.0);
        area->addControl(lamp);
    }
    auto* edit = new QelTextEdit({380, 272, 480, 290}, kNoTag, 1);
    edit->setText("120.00 BPM");
    edit->setFontColor({36, 36, 36, 255});
    edit->setBackColor({215, 215, 215, 255});
    area->addControl(edit);
}

void ControlSheet::addSideChain(const QelRect& rect)
{
    sideChain = makeRegion(rect, kSheetColor);
    caption(sideChain.area, 10, 4, 500, "Side-chain strip: mix 25 %, monitoring on (layer over the area above it)");
    bar = std::make_unique<QelSideChainBar>(sideChain.engine.get());
    const auto height = static_cast<int32_t>(rect.getHeight());
    bar->build(static_cast<int32_t>(rect.getWidth()), height - QelSideChainBar::kBarHeight);
    bar->updateValue(QelSideChainBar::kMixTag, 0.25);
    bar->updateValue(QelSideChainBar::kMonitorTag, 1.0);
    bar->updateValue(QelSideChainBar::kMeterLeftTag, 0.3);
    bar->updateValue(QelSideChainBar::kMeterRightTag, 0.02);
}

void ControlSheet::addMenu(const QelRect& rect)
{
    menu = makeRegion(rect, kSheetColor);
    caption(menu.area, 10, 4, 310, "Owner-drawn menu, open: entry 1 current, entry 3 hovered");
    auto* handler = new QelCustomizableOptionMenuPackageHandler({20, 20, 21, 30});
    handler->placement = QelCustomizableOptionMenuPackageHandler::kPlaceBelow;
    menu.area->addControl(handler);
    QelCustomizableOptionMenu* list = handler->getMenu();
    for (const char* entry : {"70%", "100%", "150%", "200%", "Close"})
        list->addItem(entry, 0);
    handler->setValue(0.25);
    // Opened and hovered as a user would, through the frame (window pixels at the frame's zoom).
    const double zoom = frame->getZoom();
    platform->click((rect.left + 20.5) * zoom, (rect.top + 25) * zoom);
    const QelRect& p = handler->getPackageRect();
    platform->mouseMove((rect.left + p.left + 40) * zoom, (rect.top + p.top + 4 + 3 * 20 + 10) * zoom);
}

} // namespace Kelvorn::controlsheet
