// Buttons through the headless frame: toggles, kicks, nudge repeats with a driven clock, wheel notches,
// the clickable text and the web link.
#include "tests/gui/controls/ControlsFixture.h"

#include "gui/controls/QelKickButton.h"
#include "gui/controls/QelKickButtonWithBacklight.h"
#include "gui/controls/QelKickButton_v2.h"
#include "gui/controls/QelOnOffButton.h"
#include "gui/controls/QelOnOffButtonWithBacklight.h"
#include "gui/controls/QelSiteLinkButton.h"
#include "gui/controls/QelTextLabel.h"
#include "gui/controls/QelTextLabelKick.h"
#include "gui/controls/QelWebLink.h"
#include "gui/engine/QelEngineServices.h"
#include "gui/engine/QelFont.h"
#include "gui/resources/GuiStatics.h"

#include <string>

namespace Kelvorn::test {
namespace {

using Reports = std::vector<float>;

TEST_F(ControlsFrame, OnOffButtonTogglesOnALeftPressAndByWheelDirection)
{
    CountingBitmap& bitmap = makeBitmap(30, 40);
    // Taking the bitmap raises its reference count by exactly one.
    auto* button = add(new QelOnOffButton({10, 10, 40, 30}, 110, &bitmap));
    EXPECT_EQ(bitmap.references, 1);

    QelPoint where(20, 20);
    QelButtonState right = kQelRightButton;
    // Called directly, a right press is not handled; clicked through the frame, it sends no
    // report.
    EXPECT_EQ(button->onMouseDown(where, right), kQelMouseNotHandled);
    click(20, 20, guikit::kRightButton);
    EXPECT_TRUE(takeReports().empty());

    click(20, 20); // result 3: the release does not come back to the button
    EXPECT_EQ(takeReports(), Reports{1.0f});
    EXPECT_TRUE(redrawn(button));
    click(20, 20);
    EXPECT_EQ(takeReports(), Reports{0.0f});

    struct Turn {
        double from;
        float distance;
        double to;
    };
    // A turn past a small distance sets the value by its sign, down to on and up to off; 0.05
    // either way leaves it alone, so 1.0 turned by 0.2 reports 0 and 0.0 turned by -0.2 reports 1.
    for (const Turn& t : {Turn{1.0, 0.05f, 1.0}, Turn{1.0, 0.2f, 0.0}, Turn{1.0, -2.0f, 1.0}, Turn{0.0, -0.05f, 0.0},
                          Turn{0.0, -0.2f, 1.0}, Turn{0.0, 3.0f, 0.0}}) {
        button->setValue(t.from);
        // Clears whatever setValue may have reported, so only the wheel's report is compared.
        takeReports();
        wheel(20, 20, t.distance);
        // Reported whether it changed or not.
        EXPECT_EQ(takeReports(), Reports{static_cast<float>(t.to)}) << t.from << " turned by " << t.distance;
    }

    RecordingContext on;
    button->setValue(1.0);
    button->draw(&on);
    ASSERT_EQ(on.bitmaps.size(), 1u);
    // The 30×40 bitmap holds two 20-high images for the 30×20 button, so the on image starts 20
    // down.
    EXPECT_DOUBLE_EQ(on.bitmaps[0].offset.y, 20.0); // the lower half: the on image
}

TEST_F(ControlsFrame, OnOffButtonWithBacklightLightsUnderTheMouseAndExchangesBitmaps)
{
    CountingBitmap& first = makeBitmap(30, 40);
    CountingBitmap& second = makeBitmap(30, 40);
    auto* button = add(new QelOnOffButtonWithBacklight({10, 10, 40, 30}, 110, &first));
    move(20, 20, 0);
    EXPECT_TRUE(button->isHovered());
    RecordingContext hovered;
    button->draw(&hovered);
    ASSERT_FALSE(hovered.fills.empty());
    // The hover light is a fill of black at alpha 45, drawn before anything else.
    EXPECT_EQ(hovered.fills[0], QelColor(0, 0, 0, 45));

    press(20, 20);
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(takeReports(), Reports{1.0f});
    // The press is not captured (result 3), so only a direct release clears it.
    QelPoint where(20, 20);
    QelButtonState none = 0;
    EXPECT_EQ(button->onMouseUp(where, none), kQelMouseHandled);
    EXPECT_FALSE(button->isPressed());

    move(150, 80, 0);
    EXPECT_FALSE(button->isHovered());
    RecordingContext plain;
    button->draw(&plain);
    EXPECT_TRUE(plain.fills.empty());

    // Passing null keeps the current bitmap and its reference; a new bitmap releases the old one,
    // and the same bitmap again takes no second reference.
    button->setBitmap(nullptr);
    EXPECT_EQ(first.references, 1);
    button->setBitmap(&second);
    EXPECT_EQ(first.references, 0);
    EXPECT_EQ(second.references, 1);
    button->setBitmap(&second); // the same bitmap again keeps its one reference
    EXPECT_EQ(second.references, 1);
    closeViews();
    // Closing the views releases the last reference.
    EXPECT_EQ(second.references, 0);
}

TEST_F(ControlsFrame, KickButtonReportsThePressOnlyAndShowsHoverAndPressedFrames)
{
    CountingBitmap& strip = makeBitmap(36, 120);
    auto* button = add(new QelKickButton({0, 0, 36, 40}, 110, &strip));
    EXPECT_EQ(button->getValue(), 0.0);
    EXPECT_EQ(button->getFrameHeight(), 40);

    auto frameShown = [&] {
        RecordingContext context;
        button->draw(&context);
        // The 120-high strip holds three 40-high frames, so offset.y / 40 is the frame number: 0
        // idle, 1 hovered, 2 pressed.
        return static_cast<int>(context.bitmaps.at(0).offset.y) / 40;
    };
    EXPECT_EQ(frameShown(), 0);
    move(10, 10, 0);
    EXPECT_EQ(frameShown(), 1);
    press(10, 10);
    EXPECT_EQ(frameShown(), 2);
    release(10, 10);
    EXPECT_EQ(takeReports(), Reports{1.0f}); // nothing on release
    EXPECT_EQ(button->getValue(), 0.0);
    // The release sends nothing and the value stays 0; the mouse is still over the button, so the
    // hovered frame returns.
    EXPECT_EQ(frameShown(), 1);

    press(10, 10, guikit::kRightButton);
    EXPECT_FALSE(button->isPressed());
    EXPECT_TRUE(takeReports().empty());
}

TEST_F(ControlsFrame, NudgeButtonKeepsItsPressTimeFromTheClockAndReportsPressAndRelease)
{
    // The clock is set before setTickClock and moved after it, so the press time comes from the
    // clock at press time.
    clock.now = 70000;
    CountingBitmap& strip = makeBitmap(36, 120);
    auto* button = new QelKickButton_v2({0, 0, 36, 40}, 72, &strip);
    button->setTickClock(&clock);
    add(button);

    clock.now = 0xFFFFFF00u; // close to the wrap of the 32-bit count
    press(10, 10, guikit::kLeftButton | guikit::kShift);
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(button->getPressTime(), 0xFFFFFF00u);
    EXPECT_EQ(button->getLastRepeatTime(), 0xFFFFFF00u);
    EXPECT_TRUE(button->isShiftHeld());
    EXPECT_EQ(button->getSpeedFactor(), 1.0);

    // What the editor's auto-repeat does 600 ms later, across the wrap.
    clock.now += 600;
    // 0xFFFFFF00 + 600 passes the wrap; unsigned subtraction still gives 600, and the new time is
    // 0x158 (600 - 256 = 344).
    EXPECT_EQ(clock.now - button->getPressTime(), 600u);
    button->setLastRepeatTime(clock.now);
    EXPECT_EQ(button->getLastRepeatTime(), 0x00000158u);

    RecordingContext held;
    button->draw(&held);
    EXPECT_DOUBLE_EQ(held.bitmaps.at(0).offset.y, 80.0); // frame 2 while pressed
    release(10, 10);
    // Unlike QelKickButton, this one reports both the press (1) and the release (0).
    EXPECT_EQ(takeReports(), (Reports{1.0f, 0.0f}));
    EXPECT_FALSE(button->isShiftHeld());

    // Under the mouse nothing changes: the hovered frame is not used.
    move(12, 12, 0);
    RecordingContext hovered;
    button->draw(&hovered);
    EXPECT_DOUBLE_EQ(hovered.bitmaps.at(0).offset.y, 0.0);
}

TEST_F(ControlsFrame, OneWheelNotchOverANudgeButtonIsOneFullStep)
{
    auto* button = add(new QelKickButton_v2({0, 0, 36, 40}, 71, nullptr));
    // The owner steps on a report above 0.5: one notch, whatever its size or direction, reports one.
    for (float distance : {1.0f, -1.0f, 0.3f, 3.0f}) {
        wheel(10, 10, distance);
        EXPECT_EQ(takeReports(), Reports{1.0f}) << distance;
        EXPECT_EQ(button->getValue(), 0.0);
        EXPECT_EQ(button->getSpeedFactor(), 1.0);
    }
    // Ctrl with the wheel gives a speed of 100, and Shift is kept as held.
    wheel(10, 10, 1.0f, guikit::kControl | guikit::kShift);
    EXPECT_EQ(takeReports(), Reports{1.0f});
    EXPECT_EQ(button->getSpeedFactor(), 100.0);
    EXPECT_TRUE(button->isShiftHeld());
    // A press brings the speed back to 1 even with Ctrl.
    press(10, 10, guikit::kLeftButton | guikit::kControl);
    release(10, 10);
    EXPECT_EQ(button->getSpeedFactor(), 1.0);
}

TEST_F(ControlsFrame, HotSpotButtonLightsOnlyUnderTheMouseAndTakesCtrlAsSpeed)
{
    auto* button = add(new QelKickButtonWithBacklight({20, 20, 80, 50}, 77));
    RecordingContext away;
    button->draw(&away);
    EXPECT_TRUE(away.bitmaps.empty());
    EXPECT_TRUE(away.fills.empty());

    move(50, 30, 0);
    RecordingContext under;
    button->draw(&under);
    // With no bitmap, the only drawing under the mouse is the alpha-45 fill.
    EXPECT_TRUE(under.bitmaps.empty()); // no bitmap: only the highlight
    ASSERT_FALSE(under.fills.empty());
    EXPECT_EQ(under.fills[0], QelColor(0, 0, 0, 45));

    press(50, 30, guikit::kLeftButton | guikit::kControl);
    EXPECT_EQ(button->getSpeedFactor(), 100.0);
    release(50, 30);
    EXPECT_EQ(takeReports(), (Reports{1.0f, 0.0f}));

    // Its wheel notch stays half a press: the owner's panels do not open from a wheel.
    wheel(50, 30, 1.0f);
    // Its wheel notch reports 0.5, not the 1.0 of the nudge button, and leaves the speed at 1.
    EXPECT_EQ(takeReports(), Reports{0.5f});
    EXPECT_EQ(button->getSpeedFactor(), 1.0);
}

TEST_F(ControlsFrame, ClickableTextReportsOnePressAndRedrawsOnlyForNewText)
{
    auto* label = add(new QelTextLabelKick({0, 0, 120, 20}, 110, 2));
    EXPECT_EQ(label->getFont(), gFontArial12);
    label->setText("v.2.0.0");
    // Drawing the frame clears what is waiting to redraw, so redrawn then shows only what the
    // later setText calls caused.
    drawFrame();
    label->setText("v.2.0.0");
    EXPECT_FALSE(redrawn(label));
    label->setText("v.2.0.1");
    EXPECT_TRUE(redrawn(label));

    click(50, 10);
    EXPECT_EQ(takeReports(), Reports{1.0f});
    EXPECT_EQ(label->getValue(), 0.0);
    click(50, 10, guikit::kRightButton);
    EXPECT_TRUE(takeReports().empty());

    const std::string longText(300, 'x');
    label->setText(longText.c_str());
    // Text is kept to 255 characters.
    EXPECT_EQ(std::string(label->getText()), longText.substr(0, 255));

    label->setBackColor(QelColor(1, 2, 3, 255));
    label->setColor(QelColor(9, 8, 7, 255));
    RecordingContext drawn;
    label->draw(&drawn);
    ASSERT_EQ(drawn.fills.size(), 1u);
    EXPECT_EQ(drawn.fills[0], QelColor(1, 2, 3, 255));
    EXPECT_EQ(drawn.fontColor, QelColor(9, 8, 7, 255));
    // One fill in the back color, text in the set color, and the alignment given to the
    // constructor, 2.
    EXPECT_EQ(drawn.alignments, std::vector<int32_t>{2});
}

TEST_F(ControlsFrame, TextFontsFollowTheZoomAndOutliveTheirCreators)
{
    // A font whose creator lets go at once: the control alone keeps it through every rescale.
    QelFont* own = qelCreateFont("Arial", 26, 0);
    auto* label = add(new QelTextLabelKick({0, 0, 120, 20}, 110, 1));
    label->setFont(own);
    // After forget the creator's reference is gone, so the label's reference alone keeps the font.
    own->forget();
    label->setScale(2.0);
    EXPECT_STREQ(label->getFont()->getName(), "Arial");
    EXPECT_DOUBLE_EQ(label->getFont()->getSize(), 52.0);
    label->setScale(1.5);
    // Each scale applies to the 26-point size, not to the last one: 1.5 gives 39, not 52 × 1.5,
    // and the 120 wide rect becomes 180.
    EXPECT_DOUBLE_EQ(label->getFont()->getSize(), 39.0);
    EXPECT_DOUBLE_EQ(label->getRect().getWidth(), 180.0);

    auto* link = add(new QelSiteLinkButton({0, 30, 200, 50}, 111));
    EXPECT_DOUBLE_EQ(link->getFont()->getSize(), 14.0);
    link->setScale(2.0);
    EXPECT_DOUBLE_EQ(link->getFont()->getSize(), 28.0);
}

// The addresses handed to the opener, in order; a global because the opener is a plain function
// pointer.
std::vector<std::string> gOpened;
void recordLink(const char* url)
{
    gOpened.emplace_back(url);
}

TEST_F(ControlsFrame, SiteLinkOpensTheMakersPageAndReportsNothing)
{
    // recordLink takes the place of the real opener until it is reset to null at the end; gOpened
    // is cleared because it outlives each test.
    setWebLinkOpener(&recordLink);
    gOpened.clear();
    auto* link = add(new QelSiteLinkButton({0, 0, 200, 20}, 111));
    EXPECT_STREQ(link->getText(), kMakerWebAddress);
    move(100, 10, 0);
    EXPECT_TRUE(link->isHovered());
    RecordingContext hovered;
    link->draw(&hovered);
    EXPECT_EQ(hovered.fontColor, QelColor(54, 151, 207, 255));
    // Hovered, the link draws in this blue with one line under the text.
    EXPECT_EQ(hovered.lines, 1); // the underline

    click(100, 10);
    // The click hands the address on once, sends no report and leaves the link unhovered.
    EXPECT_EQ(gOpened, std::vector<std::string>{kMakerWebAddress});
    EXPECT_TRUE(takeReports().empty());
    EXPECT_FALSE(link->isHovered());
    link->setColor(QelColor(1, 1, 1, 255));
    RecordingContext plain;
    link->draw(&plain);
    // Once not hovered, the link draws in the color set by setColor.
    EXPECT_EQ(plain.fontColor, QelColor(1, 1, 1, 255));

    // Addresses are handed on at most 511 characters long.
    const std::string longUrl = "https://kelvorn.example/" + std::string(600, 'a');
    // The 624-character address reaches the opener cut to its first 511 characters.
    openWebLink(longUrl.c_str());
    EXPECT_EQ(gOpened.back(), longUrl.substr(0, 511));
    setWebLinkOpener(nullptr);
}

} // namespace
} // namespace Kelvorn::test
