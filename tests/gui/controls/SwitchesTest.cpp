// Switches and the slider through the headless frame: segments, drags, resets, wheel steps, the returning
// switch, the slider's drag, Ctrl jump and wheel.
#include "tests/gui/controls/ControlsFixture.h"

#include "gui/controls/QelHorizontalSlider.h"
#include "gui/controls/QelHorizontalSwitch.h"
#include "gui/controls/QelHorizontalSwitch_ReturnToFirstPosition.h"

#include <cmath>

namespace Kelvorn::test {
namespace {

using Reports = std::vector<float>;

TEST_F(ControlsFrame, SwitchSelectsTheSegmentUnderTheMouseAndFollowsTheDrag)
{
    // 163 pixels in 4 positions: 40.75 each.
    auto* control = add(new QelHorizontalSwitch({10, 10, 173, 30}, 110, nullptr, 4));
    click(110, 20); // left + 100
    EXPECT_DOUBLE_EQ(control->getSegmentWidth(), 40.75);
    EXPECT_DOUBLE_EQ(control->getValue(), 2.0 / 3.0);
    EXPECT_EQ(takeReports(), Reports{static_cast<float>(2.0 / 3.0)});

    struct Step {
        double x;
        double value;
    };
    press(20, 20);
    EXPECT_TRUE(control->isEditing());
    for (const Step& s : {Step{60, 1.0 / 3.0}, Step{172, 1.0}, Step{400, 1.0}, Step{0, 0.0}, Step{95, 2.0 / 3.0}}) {
        move(s.x, 20);
        EXPECT_DOUBLE_EQ(control->getValue(), s.value) << "x " << s.x;
    }
    control->setValue(0.0); // the host's value waits until the gesture ends
    EXPECT_DOUBLE_EQ(control->getValue(), 2.0 / 3.0);
    release(95, 20);
    EXPECT_FALSE(control->isEditing());
    EXPECT_EQ(takeReports().size(), 6u); // the press and each move

    CountingBitmap& strip = makeBitmap(163, 80);
    control->setBitmap(&strip);
    RecordingContext drawn;
    control->draw(&drawn);
    EXPECT_DOUBLE_EQ(drawn.bitmaps.at(0).offset.y, 40.0); // position 2 of 20-pixel images
}

TEST_F(ControlsFrame, SwitchResetsWithCtrlOrAltAndIgnoresOtherButtons)
{
    auto* control = add(new QelHorizontalSwitch({10, 10, 173, 30}, 110, nullptr, 4));
    control->setDefaultValue(1.0 / 3.0);
    for (int32_t modifier : {guikit::kControl, guikit::kAlt}) {
        control->setValue(1.0);
        takeReports();
        press(160, 20, guikit::kLeftButton | modifier);
        EXPECT_DOUBLE_EQ(control->getValue(), 1.0 / 3.0);
        EXPECT_FALSE(control->isEditing());
        // The reset is a click: one edit for the host, bracketed by its view.
        EXPECT_EQ(listener.calls, (std::vector<std::string>{"begin", "value", "end"}));
        release(160, 20, guikit::kLeftButton | modifier);
        takeReports();
    }
    press(160, 20, guikit::kRightButton);
    EXPECT_TRUE(takeReports().empty());
}

TEST_F(ControlsFrame, SwitchWheelStepsAndSnapsToPositions)
{
    auto* control = add(new QelHorizontalSwitch({10, 10, 173, 30}, 110, nullptr, 4));
    struct Turn {
        double from;
        float distance;
        double to;
    };
    for (const Turn& t :
         {Turn{1.0 / 3.0, 0.05f, 1.0 / 3.0}, Turn{0.3, 0.05f, 1.0 / 3.0}, Turn{1.0 / 3.0, 0.2f, 2.0 / 3.0},
          Turn{1.0 / 3.0, -3.0f, 0.0}, Turn{0.0, -1.0f, 0.0}, Turn{1.0, 1.0f, 1.0}}) {
        control->setValue(t.from);
        takeReports();
        wheel(50, 20, t.distance);
        EXPECT_DOUBLE_EQ(control->getValue(), t.to) << t.from << " by " << t.distance;
        EXPECT_EQ(takeReports().size(), 1u); // snapped and reported even when unchanged
        EXPECT_FALSE(control->isEditing());
    }
}

TEST_F(ControlsFrame, SwitchWithFewerThanTwoPositionsActsAsTwo)
{
    double top = 35;
    for (int32_t positions : {1, 0, -3}) {
        auto* control = add(new QelHorizontalSwitch({0, top, 100, top + 15}, 110, nullptr, positions));
        EXPECT_EQ(control->getPositions(), 2);
        click(80, top + 5);
        EXPECT_EQ(control->getValue(), 1.0);
        wheel(80, top + 5, -1.0f);
        EXPECT_EQ(control->getValue(), 0.0);
        EXPECT_EQ(takeReports(), (Reports{1.0f, 0.0f}));
        top += 20;
    }
}

TEST_F(ControlsFrame, ReturningSwitchGoesBackToTheFirstPositionOnASecondClick)
{
    auto* control = add(new QelHorizontalSwitch_ReturnToFirstPosition({10, 10, 173, 30}, 110, nullptr, 4));
    control->setValue(2.0 / 3.0);
    press(110, 20); // position 2, already selected
    EXPECT_EQ(control->getValue(), 0.0);
    EXPECT_FALSE(control->isEditing());
    release(110, 20); // not captured (result 3): the release does not reach the switch
    EXPECT_EQ(takeReports(), Reports{0.0f});

    control->setValue(2.0 / 3.0);
    click(60, 20); // position 1
    EXPECT_DOUBLE_EQ(control->getValue(), 1.0 / 3.0);
    EXPECT_EQ(takeReports(), Reports{static_cast<float>(1.0 / 3.0)});
}

// The side-chain slider's geometry: 76 by 16 editor pixels, a 16-pixel handle, 60 pixels of travel.
class SliderFrame : public ControlsFrame {
protected:
    QelHorizontalSlider* makeSlider()
    {
        auto* slider = new QelHorizontalSlider({20, 20, 96, 36}, 36, &makeBitmap(76, 16));
        CountingBitmap& handle = makeBitmap(16, 16);
        handle.remember();
        slider->handleBitmap = &handle;
        slider->handleWidth = 16;
        slider->travel = std::fabs(76.0 - 16.0);
        slider->wheelStep = 0.05;
        slider->fineFactor = 0.02;
        slider->setDefaultValue(0.5);
        return add(slider);
    }
};

TEST_F(SliderFrame, CtrlClickJumpsTheHandleCentreToTheMouse)
{
    auto* slider = makeSlider();
    struct Jump {
        double x;
        double value;
    };
    for (const Jump& j : {Jump{20, 0.0}, Jump{28, 0.0}, Jump{58, 0.5}, Jump{73, 0.75}, Jump{88, 1.0}, Jump{95, 1.0}}) {
        click(j.x, 28, guikit::kLeftButton | guikit::kControl);
        EXPECT_DOUBLE_EQ(slider->getValue(), j.value) << "x " << j.x;
        EXPECT_FALSE(slider->isEditing());
    }
    EXPECT_EQ(takeReports().size(), 6u);
}

TEST_F(SliderFrame, AltOrDoubleClickResetsToTheDefault)
{
    auto* slider = makeSlider();
    slider->setValue(0.9);
    click(30, 28, guikit::kLeftButton | guikit::kAlt);
    EXPECT_DOUBLE_EQ(slider->getValue(), 0.5);
    slider->setValue(0.1);
    h.platform->advanceTime(1000);
    h.platform->mouseDown(30, 28, guikit::kLeftButton); // the handle at 0.1 lies at 26..42
    h.platform->mouseUp(30, 28, guikit::kLeftButton);
    h.platform->advanceTime(100);
    h.platform->mouseDown(30, 28, guikit::kLeftButton); // a double click
    h.platform->mouseUp(30, 28, guikit::kLeftButton);
    EXPECT_DOUBLE_EQ(slider->getValue(), 0.5);
}

TEST_F(SliderFrame, DragMovesTheHandleOnlyFromTheHandleAndWaitsAtTheEnds)
{
    auto* slider = makeSlider();
    slider->setValue(0.0); // handle at 20..36
    press(28, 28);
    EXPECT_TRUE(slider->isEditing());
    move(58, 28);
    EXPECT_DOUBLE_EQ(slider->getValue(), 0.5);
    slider->setValue(0.0); // the host waits for the end of the gesture
    EXPECT_DOUBLE_EQ(slider->getValue(), 0.5);

    // Far past the right end in one move: the handle holds at 1.0 until the mouse comes back to its grip.
    struct Step {
        double x;
        double value;
    };
    for (const Step& s : {Step{200, 1.0}, Step{150, 1.0}, Step{100, 1.0}, Step{88, 1.0}, Step{70, 0.7}, Step{-50, 0.0},
                          Step{0, 0.0}, Step{40, 0.2}, Step{46, 0.3}}) {
        move(s.x, 28);
        EXPECT_NEAR(slider->getValue(), s.value, 1e-12) << "x " << s.x;
    }
    release(46, 28);
    EXPECT_FALSE(slider->isEditing());
    EXPECT_DOUBLE_EQ(slider->getValue(), 0.3);
    takeReports();

    // A press beside the handle moves nothing, but each move still reports the unchanged value.
    slider->setValue(0.0);
    press(80, 28);
    move(90, 28);
    move(60, 28);
    release(60, 28);
    EXPECT_EQ(takeReports(), (Reports{0.0f, 0.0f}));
}

TEST_F(SliderFrame, ShiftDragsFinely)
{
    auto* slider = makeSlider();
    slider->setValue(0.5); // handle at 50..66
    press(58, 28, guikit::kLeftButton | guikit::kShift);
    move(88, 28, guikit::kLeftButton | guikit::kShift);
    EXPECT_NEAR(slider->getValue(), 0.5 + 30.0 / 60.0 * 0.02, 1e-12);
    // Off the handle now, but still dragging with Shift: fine steps continue.
    move(118, 28, guikit::kLeftButton | guikit::kShift);
    EXPECT_NEAR(slider->getValue(), 0.5 + 60.0 / 60.0 * 0.02, 1e-12);
    release(118, 28);
}

TEST_F(SliderFrame, WheelStepsByTheWheelStepAndFinelyWithShift)
{
    auto* slider = makeSlider();
    struct Turn {
        float distance;
        int32_t buttons;
        double change;
    };
    for (const Turn& t : {Turn{1.0f, 0, 0.05}, Turn{-4.0f, 0, -0.05}, Turn{0.05f, 0, 0.05f * 0.05},
                          Turn{1.0f, guikit::kShift, 0.05 * 0.02}}) {
        slider->setValue(0.5);
        wheel(50, 28, t.distance, t.buttons);
        EXPECT_NEAR(slider->getValue(), 0.5 + t.change, 1e-9) << t.distance;
        EXPECT_FALSE(slider->isEditing());
    }
    slider->setValue(0.99);
    wheel(50, 28, 1.0f);
    EXPECT_EQ(slider->getValue(), 1.0);
}

TEST_F(SliderFrame, DrawsTheBackgroundThenTheHandleAtItsTravel)
{
    auto* slider = makeSlider();
    slider->setValue(0.25);
    RecordingContext drawn;
    slider->draw(&drawn);
    ASSERT_EQ(drawn.bitmaps.size(), 2u);
    EXPECT_DOUBLE_EQ(drawn.bitmaps[0].dest.right, 96.0);
    EXPECT_DOUBLE_EQ(drawn.bitmaps[1].dest.left, 35.0);
    EXPECT_DOUBLE_EQ(drawn.bitmaps[1].dest.right, 51.0);
}

} // namespace
} // namespace Kelvorn::test
