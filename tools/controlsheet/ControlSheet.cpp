// Controls sheet: knobs, buttons, switches, slider, text controls, LEDs and meters, the side-chain strip with
// monitoring on and the owner-drawn menu open, each in a few states, drawn with the generated artwork.
#include "tools/controlsheet/ControlSheet.h"

#include "gui/controls/QelAnimKnob.h"
#include "gui/controls/QelCustomizableOptionMenu.h"
#include "gui/controls/QelCustomizableOptionMenuPackageHandler.h"
#include "gui/controls/QelEditBoxAnimKnobWithStateBacklight.h"
#include "gui/controls/QelEncoder.h"
#include "gui/controls/QelInvisibleKnob.h"
#include "gui/controls/QelSideChainBar.h"
#include "gui/controls/QelTextLabel.h"
#include "gui/resources/GuiStatics.h"
#include "gui/toolkit/CQelViewContainer.h"
#include "gui/toolkit/CQelViewContainerWrapper.h"
#include "gui/toolkit/QelKitValues.h"
#include "platform/guikit/Frame.h"
#include "platform/guikit/HeadlessPlatformFrame.h"

#include <initializer_list>

namespace Kelvorn::controlsheet {

namespace {

const QelColor kSheetColor{36, 38, 44, 255};
const QelColor kCaptionColor{170, 170, 170, 255};
constexpr int32_t kNoTag = 200; // a tag outside the parameters: the controls start at 0
constexpr int32_t kInputTag = 4;

// Calls the enter handler directly with an empty point and no buttons, so the control draws as
// hovered without pointer motion through the frame.
void hoverOn(QelBaseControl* control)
{
    QelPoint nowhere;
    QelButtonState none = 0;
    control->onMouseEntered(nowhere, none);
}

} // namespace

ControlSheet::ControlSheet(guikit::Frame* frame, guikit::HeadlessPlatformFrame* platform)
    : frame(frame), platform(platform)
{
    // Bands stack down the frame: knobs 0..96, buttons and meters from 104 for 390 pixels, then
    // from 502 the 600-wide side-chain strip beside the menu from 608, both down to kHeight = 662.
    main = makeRegion({0, 0, kWidth, kKnobsHeight}, kSheetColor);
    addKnobs(main.area);
    // Buttons, switches, slider, texts, LEDs and meters as their own showcase places them.
    buttons = makeRegion({0, kKnobsHeight + kGap, kWidth, kKnobsHeight + kGap + kControlsAHeight}, kSheetColor);
    placeButtonsSwitchesAndMeters(buttons.area);
    const double bottom = kKnobsHeight + kControlsAHeight + 2 * kGap;
    addSideChain({0, bottom, 600, kHeight});
    addMenu({600 + kGap, bottom, kWidth, kHeight});
    frame->idle();
}

// Members are destroyed in reverse order, so the side-chain bar goes before the engines and
// regions it was built on.
ControlSheet::~ControlSheet() = default;

// Each region is its own container view in the frame with a SheetEngine over it; controls go into
// area, whose coordinates start at the region's top-left.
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
    // Three knobs 48 pixels wide at a 60-pixel pitch, at x 10, 70 and 130, show the minimum,
    // middle and maximum.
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
    // Each value box takes an outer rectangle and an inner one inset by 4 pixels on each side,
    // here 290..333 and 294..329.
    auto* active = new QelEditBoxAnimKnobWithStateBacklight(area, {290, 20, 333, 63}, {294, 24, 329, 59}, kInputTag,
                                                            1004, gBitmap12121.getBitmap(), 299, 18, 43, 12);
    active->setValue(0.8);
    active->setEditText("+4.8 dB");
    auto* dimmed = new QelEditBoxAnimKnobWithStateBacklight(area, {350, 20, 393, 63}, {354, 24, 389, 59}, kInputTag,
                                                            1005, gBitmap12121.getBitmap(), 299, 18, 43, 12);
    dimmed->setValue(0.3);
    dimmed->setEditText("-6.0 dB");
    // Only this box gets state 0, the one the caption lists as dimmed.
    dimmed->setState(0);
    auto* encoder =
        new QelEncoder(area, {410, 18, 458, 66}, {414, 22, 454, 62}, 32, 88, gBitmap12135.getBitmap(), 360, 19, 47, 12);
    encoder->setEditText("1/8 D");
    // Turned a little: the frame moves on at the next drawing.
    QelPoint at(430, 40);
    QelButtonState none = 0;
    // The wheel event lands at (430, 40), inside the encoder's 410..458 by 18..66 rectangle.
    encoder->onWheel(at, 40.0f, none);

    caption(area, 480, 4, 300, "Invisible knobs over a read-out: hovered, idle");
    // Two invisible knobs 132 pixels wide, 145 apart; only the first is hovered.
    for (int32_t i = 0; i < 2; ++i) {
        auto* knob = new QelInvisibleKnob({480.0 + 145 * i, 20, 612.0 + 145 * i, 70}, kNoTag);
        knob->setBitmap(gBitmap150.getBitmap());
        area->addControl(knob);
        if (i == 0)
            hoverOn(knob);
    }
}

void ControlSheet::addSideChain(const QelRect& rect)
{
    sideChain = makeRegion(rect, kSheetColor);
    caption(sideChain.area, 10, 4, 500, "Side-chain strip: mix 25 %, monitoring on (layer over the area above it)");
    // The bar is handed the region's engine and builds its controls in it; build gets the region's
    // width and its height less kBarHeight.
    bar = std::make_unique<QelSideChainBar>(sideChain.engine.get());
    const auto height = static_cast<int32_t>(rect.getHeight());
    bar->build(static_cast<int32_t>(rect.getWidth()), height - QelSideChainBar::kBarHeight);
    // Values arrive through the bar's tags: mix 0.25 is the caption's 25 %, monitor 1.0 is on, and
    // the meters get different levels.
    bar->updateValue(QelSideChainBar::kMixTag, 0.25);
    bar->updateValue(QelSideChainBar::kMonitorTag, 1.0);
    bar->updateValue(QelSideChainBar::kMeterLeftTag, 0.3);
    bar->updateValue(QelSideChainBar::kMeterRightTag, 0.02);
}

void ControlSheet::addMenu(const QelRect& rect)
{
    menu = makeRegion(rect, kSheetColor);
    caption(menu.area, 10, 4, 310, "Owner-drawn menu, open: entry 1 current, entry 3 hovered");
    // A handler one pixel wide, at 20..21 by 20..30, is enough to take the click that opens the
    // menu below it.
    auto* handler = new QelCustomizableOptionMenuPackageHandler({20, 20, 21, 30});
    handler->placement = QelCustomizableOptionMenuPackageHandler::kPlaceBelow;
    menu.area->addControl(handler);
    QelCustomizableOptionMenu* list = handler->getMenu();
    for (const char* entry : {"70%", "100%", "150%", "200%", "Close"})
        list->addItem(entry, 0);
    // 0.25 is the value the caption reads as entry 1 current among the five entries.
    handler->setValue(0.25);
    // Opened and hovered as a user would, through the frame (window pixels at the frame's zoom).
    const double zoom = frame->getZoom();
    // Region coordinates become window pixels by adding the region's origin and multiplying by
    // zoom: at zoom 2, with the menu region at (608, 502), the click goes to (1257, 1054).
    platform->click((rect.left + 20.5) * zoom, (rect.top + 25) * zoom);
    const QelRect& p = handler->getPackageRect();
    // 4 + 3 * 20 + 10 = 74 below the package top is the middle of entry 3 when entries are 20
    // pixels tall under a 4-pixel edge.
    platform->mouseMove((rect.left + p.left + 40) * zoom, (rect.top + p.top + 4 + 3 * 20 + 10) * zoom);
}

} // namespace Kelvorn::controlsheet
