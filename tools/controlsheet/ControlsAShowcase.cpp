// The controls of the buttons, switches and meters families laid out in rows, each in several states.
#include "tools/controlsheet/ControlsAShowcase.h"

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
#include "gui/controls/QelTextLabel.h"
#include "gui/controls/QelTextLabelKick.h"
#include "gui/engine/QelBitmap.h"
#include "gui/engine/QelEngineServices.h"
#include "gui/engine/QelFont.h"
#include "gui/engine/QelViewContainer.h"
#include "gui/resources/GuiStatics.h"

#include <cmath>
#include <initializer_list>

namespace Kelvorn::controlsheet {

namespace {

constexpr int32_t kSheetTag = 110; // a tag of no parameter: every control starts at 0

// Looks the image up by id; null when no holder is registered for it.
QelBitmap* image(int32_t id)
{
    QelBitmapAutoReleaseHandler* holder = findBitmapHolder(id);
    return holder != nullptr ? holder->getBitmap() : nullptr;
}

// Rectangle of an image frame placed at (x, y): the image's width, one frame's height, in editor pixels.
QelRect frameAt(double x, double y, int32_t id, int32_t frames)
{
    // The height is one frame: a 3-frame image of 36 x 108 gives a 36 x 36 rectangle; a missing
    // image falls back to 10 x 10 so the layout still goes on.
    QelBitmap* bitmap = image(id);
    const double w = bitmap != nullptr ? bitmap->getWidth() : 10.0;
    const double h = bitmap != nullptr ? bitmap->getHeight() / frames : 10.0;
    return {x, y, x + w, y + h};
}

// Captions are 12 pixels tall and left-aligned; no font is set here.
void caption(QelViewContainer* container, double x, double y, double width, const char* text)
{
    auto* label = new QelTextLabel({x, y, x + width, y + 12}, kSheetTag);
    label->setText(text);
    label->setAlignment(0);
    label->setFontColor({170, 170, 170, 255});
    container->addControl(label);
}

// Adds the control to the container, then sets its value, and returns it with its own type so
// callers can keep using its members.
template <class Control> Control* placed(QelViewContainer* container, Control* control, double value)
{
    container->addControl(control);
    control->setValue(value);
    return control;
}

// Hover and press both target one pixel inside the control's top-left corner, so the point lies in
// its rectangle.
void hover(QelBaseControl* control)
{
    QelPoint where(control->getRect().left + 1, control->getRect().top + 1);
    QelButtonState none = 0;
    control->onMouseEntered(where, none);
}

void pressLeft(QelBaseControl* control)
{
    QelPoint where(control->getRect().left + 1, control->getRect().top + 1);
    QelButtonState left = kQelLeftButton;
    control->onMouseDown(where, left);
}

} // namespace

QelPoint placeButtonsSwitchesAndMeters(QelViewContainer* container)
{
    // Row 1: two-state buttons off and on, the Global button off, on and hovered.
    caption(container, 10, 4, 300, "on/off buttons: off, on");
    // x runs on across both image ids at 37 pixels per button, so four buttons sit side by side
    // before the 12155 pair at a 28-pixel pitch.
    double x = 10;
    for (int32_t id : {12130, 12152}) {
        for (double v : {0.0, 1.0}) {
            placed(container, new QelOnOffButton(frameAt(x, 18, id, 2), kSheetTag, image(id)), v);
            x += 37;
        }
    }
    for (double v : {0.0, 1.0}) {
        placed(container, new QelOnOffButton(frameAt(x, 18, 12155, 2), kSheetTag, image(12155)), v);
        x += 28;
    }
    caption(container, 300, 4, 200, "with backlight: off, on, hover");
    x = 300;
    // State 0 is off, states 1 and 2 are on, and only state 2 is hovered.
    for (int state = 0; state < 3; ++state) {
        auto* global =
            placed(container, new QelOnOffButtonWithBacklight(frameAt(x, 18, 12400, 2), kSheetTag, image(12400)),
                   state == 0 ? 0.0 : 1.0);
        if (state == 2)
            hover(global);
        x += 26;
    }

    // Row 2: kick buttons normal, hovered, pressed; nudge buttons normal and pressed; the hot spot.
    caption(container, 10, 72, 230, "kick: normal, hover, pressed; nudge");
    x = 10;
    // A pressed button is hovered first, as a pointer reaches a button before pressing it.
    for (int state = 0; state < 3; ++state) {
        auto* kick = placed(container, new QelKickButton(frameAt(x, 86, 12139, 3), kSheetTag, image(12139)), 0.0);
        if (state >= 1)
            hover(kick);
        if (state == 2)
            pressLeft(kick);
        x += 42;
    }
    // Two v2 buttons: 12139 left normal, 12138 pressed.
    placed(container, new QelKickButton_v2(frameAt(x, 86, 12139, 3), kSheetTag, image(12139)), 0.0);
    x += 42;
    pressLeft(placed(container, new QelKickButton_v2(frameAt(x, 86, 12138, 3), kSheetTag, image(12138)), 0.0));
    x += 52;
    caption(container, x, 72, 200, "hot spot: away, under the mouse");
    // Hot spots have no image, only a 62 x 32.5 rectangle; only the second gets the hover
    // backlight and a hover.
    placed(container, new QelKickButtonWithBacklight({x, 86, x + 62, 118.5}, kSheetTag), 0.0);
    auto* spot = placed(container, new QelKickButtonWithBacklight({x + 70, 86, x + 132, 118.5}, kSheetTag), 0.0);
    spot->setHoverBacklight();
    hover(spot);

    // Row 3: the four-position switch at each position, the returning switch.
    caption(container, 10, 132, 500, "switch: positions 0 to 3 (min, 1/3, 2/3, max)");
    x = 10;
    // Values k / 3 for k = 0..3 select each of the four positions; the switches are 170 pixels
    // apart.
    for (double v : {0.0, 1.0 / 3.0, 2.0 / 3.0, 1.0}) {
        placed(container, new QelHorizontalSwitch(frameAt(x, 146, 12160, 4), kSheetTag, image(12160), 4), v);
        x += 170;
    }

    // Row 4: the side-chain slider at minimum, middle and maximum.
    caption(container, 10, 194, 300, "slider: min, mid, max");
    x = 10;
    for (double v : {0.0, 0.5, 1.0}) {
        // Both images are looked up for each slider; without a handle image the slider keeps its
        // handle settings as constructed.
        QelBitmap* background = image(99991);
        QelBitmap* handle = image(99990);
        auto* slider = new QelHorizontalSlider(frameAt(x, 208, 99991, 1), 36, background);
        if (handle != nullptr) {
            handle->remember();
            slider->handleBitmap = handle;
            slider->handleWidth = handle->getWidth();
            // Travel is the distance the handle can move: an 80-pixel background with a 16-pixel
            // handle gives 64.
            slider->travel = std::fabs(slider->getRect().getWidth() - slider->handleWidth);
        }
        placed(container, slider, v);
        x += 90;
    }

    // Row 4, right: LEDs off, half and fully lit; read-out lamp states; the bypass lamp.
    caption(container, 290, 194, 400, "LEDs 0, 0.5, 1; lamps; bypass off/on");
    x = 290;
    // x keeps advancing through the LEDs, lamps, four-frame read-out and bypass lamp, so the
    // groups follow one another in one row from 290.
    for (double v : {0.0, 0.5, 1.0}) {
        placed(container, new QelIndicatorLED(frameAt(x, 210, 12153, 1), 60, image(12154), image(12153), QelPoint()),
               v);
        x += 18;
    }
    for (double v : {0.0, 0.5, 1.0}) {
        placed(container, new QelIndicatorLED(frameAt(x, 210, 12147, 1), 60, image(12143), image(12147), QelPoint()),
               v);
        x += 20;
    }
    for (double v : {0.0, 1.0 / 3.0, 2.0 / 3.0, 1.0}) {
        // Values k / 3 show each of the read-out's four frames.
        placed(container, new QelMovieMeter(frameAt(x, 208, 12144, 4), 59, image(12144), 4), v);
        x += 20;
    }
    for (double v : {0.0, 1.0}) {
        placed(container, new QelMovieMeter(frameAt(x, 210, 12145, 2), 7, image(12145), 2), v);
        x += 17;
    }

    // Row 5: the headroom meter at several levels, the read-out digits 0 to 9, the Global indicators.
    caption(container, 10, 246, 125, "meter 0 .1 .3 .5 .8 1");
    x = 10;
    for (double v : {0.0, 0.1, 0.3, 0.5, 0.8, 1.0}) {
        auto* meter = new QelLEDsMeter(frameAt(x, 260, 12146, 2), 61, image(12146));
        // The fourth-root scale is set before the value, so each level is shown on that scale.
        meter->setFourthRootScale();
        placed(container, meter, v);
        x += 20;
    }
    caption(container, 140, 246, 200, "digits 0 to 9");
    x = 140;
    for (int digit = 0; digit <= 9; ++digit) {
        // Each digit's value is the middle of its tenth of the range: digit 3 gives 0.35.
        placed(container, new QelMovieMeter(frameAt(x, 262, 12140, 11), 54, image(12140), 11), (digit + 0.5) / 10.0);
        x += 22;
    }
    caption(container, 380, 246, 300, "Global indicators off, on");
    // The two Global indicators stack at y 262 and 278 instead of advancing x.
    placed(container, new QelMovieMeter(frameAt(380, 262, 12165, 2), 8, image(12165), 2), 0.0);
    placed(container, new QelMovieMeter(frameAt(380, 278, 12165, 2), 8, image(12165), 2), 1.0);

    // Row 6: clickable texts and the web link, plain and hovered.
    caption(container, 10, 336, 400, "clickable texts; web link, plain and hovered");
    auto* title = new QelTextLabelKick({10, 350, 200, 380}, kSheetTag, 1);
    // The font is given to the title, then forget drops this function's reference to it.
    QelFont* big = qelCreateFont("Arial", 26, 0);
    title->setFont(big);
    big->forget();
    title->setColor({215, 215, 215, 255});
    title->setText("Vantor Tavi");
    container->addControl(title);
    auto* version = new QelTextLabelKick({200, 356, 280, 370}, kSheetTag, 2);
    version->setBackColor({44, 89, 153, 255});
    version->setText("v.2.0.0");
    container->addControl(version);
    container->addControl(new QelSiteLinkButton({290, 350, 470, 370}, 111));
    // Two link buttons side by side, 180 pixels wide; only the second is hovered.
    auto* hoveredLink = new QelSiteLinkButton({470, 350, 650, 370}, 111);
    container->addControl(hoveredLink);
    hover(hoveredLink);
    // The returned size is fixed, not measured; the last row ends at 380, inside the 390-pixel
    // height.
    return {kControlsAWidth, kControlsAHeight};
}

} // namespace Kelvorn::controlsheet
