// Knobs through the headless frame: frame selection, drags, resets, wheel steps, the encoder and note steps.
#include "tests/gui/controls/EngineStub.h"

#include "gui/controls/QelAnimKnob.h"
#include "gui/controls/QelEditBoxAnimKnobWithStateBacklight.h"
#include "gui/controls/QelEncoder.h"
#include "gui/controls/QelInvisibleKnob.h"
#include "gui/controls/QelTextEdit.h"
#include "gui/resources/GuiStatics.h"

#include <cmath>
#include <string>

namespace Kelvorn::test {
namespace {

constexpr int32_t kInputTag = 4; // continuous, default 0.5
constexpr int32_t kMixTag = 36;
constexpr int32_t kEncoderTag = 32;
constexpr int32_t kEncoderEditTag = 88;
constexpr double kTop = EngineStub::kStripHeight; // window y of the product area's top

// A knob whose value can be put outside 0..1, as a factory value for the tag may be.
class RawKnob : public QelAnimKnob {
public:
    using QelAnimKnob::QelAnimKnob;
    void forceValue(double v) { value = v; }
};

class Knobs : public EngineFrame {
protected:
    Knobs()
    {
        area = engine.createViewContainer({0, 0, kWidth, kHeight});
        engine.addViewContainer(area);
    }
    // Window coordinates of a point of the product area.
    void press(double x, double y, int32_t buttons = guikit::kLeftButton)
    {
        h.platform->advanceTime(1000); // no double click unless asked for
        h.platform->mouseDown(x, y + kTop, buttons);
    }
    void move(double x, double y, int32_t buttons = guikit::kLeftButton)
    {
        h.platform->mouseMove(x, y + kTop, buttons);
    }
    void release(double x, double y) { h.platform->mouseUp(x, y + kTop, guikit::kLeftButton); }

    QelViewContainer* area;
};

TEST(KnobFrames, FrameSelectionPicksColumnAndRowOfTheStrip)
{
    struct Case {
        double value;
        double x, y; // source offset in unscaled pixels (frames of 48 x 48)
    };
    // 299 frames in 18 columns: 17 rows; frame 149 is column 8, row 13; values outside 0..1 are limited first.
    const Case cases[] = {{0.0, 0, 0},  {0.5, 8 * 48, 13 * 48}, {1.0, 17 * 48, 9 * 48}, {1.7, 17 * 48, 9 * 48},
                          {-0.2, 0, 0}, {1.0 / 298, 0, 48}};
    for (const Case& c : cases) {
        RawKnob knob({0, 0, 48, 48}, kInputTag, gBitmap12131.getBitmap(), 299, 18);
        EXPECT_EQ(knob.getRows(), 17);
        EXPECT_EQ(knob.getFrameWidth(), 48);
        EXPECT_EQ(knob.getFrameHeight(), 48);
        knob.forceValue(c.value);
        EXPECT_DOUBLE_EQ(knob.currentFrameOffset().x, c.x) << c.value;
        EXPECT_DOUBLE_EQ(knob.currentFrameOffset().y, c.y) << c.value;
    }
}

TEST(KnobFrames, EmptyStripsDivideByNothing)
{
    // No columns, no frames, or both: one column, one row, the control's size as the frame.
    for (auto [frames, columns] : {std::pair{299, 0}, std::pair{0, 18}, std::pair{0, 0}, std::pair{5, -3}}) {
        RawKnob knob({0, 0, 40, 30}, kInputTag, gBitmap12131.getBitmap(), frames, columns);
        EXPECT_GE(knob.getRows(), 1);
        knob.forceValue(0.7);
        const QelPoint offset = knob.currentFrameOffset();
        EXPECT_TRUE(std::isfinite(offset.x) && std::isfinite(offset.y));
    }
    RawKnob empty({0, 0, 40, 30}, kInputTag, nullptr, 0, 0);
    EXPECT_EQ(empty.getFrameWidth(), 40);
    EXPECT_EQ(empty.getFrameHeight(), 30);
}

TEST_F(Knobs, DragFollowsRightAndUpAndShiftChangesTheRateWithoutAJump)
{
    auto* knob = new QelAnimKnob({100, 300, 148, 348}, kInputTag, gBitmap12131.getBitmap(), 299, 18);
    area->addControl(knob);
    knob->setValue(0.5);
    press(120, 320);
    move(270, 470); // 150 right and 150 down cancel out
    EXPECT_DOUBLE_EQ(knob->getValue(), 0.5);
    release(270, 470);

    knob->setValue(0.0);
    press(120, 340);
    move(120, 40); // 300 up: the whole range
    EXPECT_DOUBLE_EQ(knob->getValue(), 1.0);
    release(120, 40);

    knob->setValue(0.0);
    press(120, 340);
    move(120, 190); // 150 up: half
    EXPECT_NEAR(knob->getValue(), 0.5, 1e-12);
    move(120, 190, guikit::kLeftButton | guikit::kShift); // Shift pressed: no jump
    EXPECT_NEAR(knob->getValue(), 0.5, 1e-12);
    move(120, 40, guikit::kLeftButton | guikit::kShift); // 150 more at 1/1500 per pixel
    EXPECT_NEAR(knob->getValue(), 0.6, 1e-12);
    // Shift released after 30 more pixels: those still count at the fine rate, the next at 1/300.
    move(120, 10, guikit::kLeftButton);
    EXPECT_NEAR(knob->getValue(), 0.62, 1e-12);
    move(120, -20, guikit::kLeftButton);
    EXPECT_NEAR(knob->getValue(), 0.72, 1e-12);
    release(120, -20);
    EXPECT_FALSE(knob->isEditing());
    EXPECT_FLOAT_EQ(listener.values.back(), 0.72f);
}

TEST_F(Knobs, ResetModifiersDifferBetweenPlainAndEditBoxKnobs)
{
    auto* plain = new QelAnimKnob({10, 10, 58, 58}, kInputTag, gBitmap12131.getBitmap(), 299, 18);
    area->addControl(plain);
    auto* boxed = new QelEditBoxAnimKnobWithStateBacklight(area, {100, 10, 148, 58}, {104, 14, 144, 54}, kInputTag,
                                                           1004, gBitmap12131.getBitmap(), 299, 18, 50.0, 12.0);
    struct Case {
        QelAnimKnob* knob;
        double x;
        int32_t modifiers;
        bool resets;
    };
    const Case cases[] = {{plain, 30, guikit::kControl, true}, {plain, 30, guikit::kAlt, true},
                          {plain, 30, guikit::kShift, false},  {boxed, 120, guikit::kControl, false},
                          {boxed, 120, guikit::kAlt, true},    {boxed, 120, 0, false}};
    for (const Case& c : cases) {
        c.knob->setValue(0.9);
        press(c.x, 30, guikit::kLeftButton | c.modifiers);
        release(c.x, 30);
        EXPECT_EQ(c.knob->getValue() == 0.5, c.resets) << "x " << c.x << " modifiers " << c.modifiers;
        EXPECT_FALSE(c.knob->isEditing());
    }
    // Two quick presses make a double click, which resets both kinds.
    for (QelAnimKnob* knob : {plain, static_cast<QelAnimKnob*>(boxed)}) {
        const double x = knob == plain ? 30 : 120;
        knob->setValue(0.9);
        press(x, 30);
        release(x, 30);
        h.platform->mouseDown(x, 30 + kTop, guikit::kLeftButton);
        h.platform->mouseUp(x, 30 + kTop, guikit::kLeftButton);
        EXPECT_DOUBLE_EQ(knob->getValue(), 0.5);
    }
}

TEST_F(Knobs, WheelStepsOncePerNotchAndByTheFractionBelowOne)
{
    auto* knob = new QelAnimKnob({10, 10, 58, 58}, kInputTag, gBitmap12131.getBitmap(), 299, 18);
    auto* mix = new QelAnimKnob({100, 10, 148, 58}, kMixTag, gBitmap12131.getBitmap(), 299, 18);
    area->addControl(knob);
    area->addControl(mix);
    EXPECT_DOUBLE_EQ(knob->getWheelStep(), 1.0 / 1000);
    EXPECT_DOUBLE_EQ(mix->getWheelStep(), 1.0 / 20);
    EXPECT_DOUBLE_EQ(mix->getFineWheelFactor(), 20.0 / 1000);
    struct Case {
        QelAnimKnob* knob;
        double x;
        float distance;
        int32_t modifiers;
        double change;
    };
    const Case cases[] = {{knob, 30, 0.05f, 0, 0.05 * 0.001},
                          {knob, 30, 3.0f, 0, 0.001},
                          {knob, 30, -3.0f, 0, -0.001},
                          {mix, 120, 1.0f, 0, 0.05},
                          {mix, 120, 1.0f, guikit::kShift, 0.001},
                          {mix, 120, -0.1f, 0, -0.1 * 0.05}};
    for (const Case& c : cases) {
        c.knob->setValue(0.5);
        h.platform->wheel(c.x, 30 + kTop, c.distance, c.modifiers);
        EXPECT_NEAR(c.knob->getValue(), 0.5 + c.change, 1e-7) << c.distance;
        EXPECT_FALSE(c.knob->isEditing());
    }
    knob->setValue(1.0);
    h.platform->wheel(30, 30 + kTop, 5.0f);
    EXPECT_DOUBLE_EQ(knob->getValue(), 1.0);
}

TEST(KnobRanges, FineFactorSetsTheFineRange)
{
    QelAnimKnob knob({0, 0, 10, 10}, kInputTag, nullptr, 0, 1);
    knob.setDragRange(200.0);
    for (auto [factor, range] :
         {std::pair{0.0, 1500.0}, std::pair{-2.0, 1500.0}, std::pair{1.0, 200.0}, std::pair{4.0, 50.0}}) {
        knob.setFineFactor(factor);
        EXPECT_DOUBLE_EQ(knob.getFineRange(), range) << factor;
    }
}

TEST_F(Knobs, EncoderCountsSubPixelMovesAsOnePixelAndItsFrameWraps)
{
    auto* encoder = new QelEncoder(area, {10, 10, 58, 58}, {14, 14, 54, 54}, kEncoderTag, kEncoderEditTag,
                                   gBitmap12135.getBitmap(), 360, 19, 50.0, 12.0);
    EXPECT_DOUBLE_EQ(encoder->getValue(), 0.0);
    EXPECT_EQ(encoder->getRows(), 19);
    h.frame->idle();
    press(30, 30);
    move(30.3, 30); // a third of a pixel still turns by one pixel
    EXPECT_DOUBLE_EQ(encoder->pendingTurn, 1.0 / 300);
    move(30.3, 29.95, guikit::kLeftButton | guikit::kShift); // up, below a pixel, fine
    EXPECT_DOUBLE_EQ(encoder->pendingTurn, 1.0 / 300 + 1.0 / 1500);
    h.frame->idle();
    EXPECT_GE(encoder->getFramePosition(), 1);
    EXPECT_DOUBLE_EQ(encoder->getDisplayTurn(), 0.0);
    release(30.3, 29.95);

    // A small turn back from frame 0 wraps to the last frame.
    auto* second = new QelEncoder(area, {100, 10, 148, 58}, {104, 14, 144, 54}, kEncoderTag, kEncoderEditTag,
                                  gBitmap12135.getBitmap(), 360, 19, 50.0, 12.0);
    h.frame->idle();
    h.platform->wheel(120, 30 + kTop, -1.0f);
    EXPECT_LT(second->pendingTurn, 0.0);
    h.frame->idle();
    EXPECT_EQ(second->getFramePosition(), 359);
    // Ctrl asks the editor for a reset; a click in the value box for its note menu.
    press(120, 30, guikit::kLeftButton | guikit::kControl);
    EXPECT_TRUE(second->resetRequested);
    press(120, 65);
    EXPECT_TRUE(second->boxClicked);
    EXPECT_FALSE(second->isEditing());
}

TEST_F(Knobs, NoteStepsReachOnlyEnabledRowsUnlessShiftIsHeld)
{
    // First enabled row followed by a disabled one, and the next enabled row above it.
    int32_t from = -1;
    int32_t next = -1;
    for (int32_t r = 0; r + 1 < kNoteRowCount && from < 0; ++r)
        if (kDelayNoteTable[r].enabled != 0 && kDelayNoteTable[r + 1].enabled == 0)
            from = r;
    ASSERT_GE(from, 0);
    for (int32_t r = from + 1; r < kNoteRowCount && next < 0; ++r)
        if (kDelayNoteTable[r].enabled != 0)
            next = r;
    ASSERT_GT(next, from + 1);

    auto* knob = new QelInvisibleKnob({10, 300, 110, 330}, 17);
    knob->noteStepMode = true;
    area->addControl(knob);
    struct Case {
        int32_t modifiers;
        double up; // pixels
        int32_t row;
    };
    // 0.08 rows per pixel: 13 pixels make one step; with Shift 0.4: 3 pixels.
    const Case cases[] = {{0, 13, next}, {guikit::kShift, 3, from + 1}, {0, 5, from}};
    for (const Case& c : cases) {
        knob->setValue(from / 59.0);
        press(50, 310, guikit::kLeftButton | c.modifiers);
        move(50, 310 - c.up, guikit::kLeftButton | c.modifiers);
        EXPECT_DOUBLE_EQ(knob->getValue(), c.row / 59.0) << c.modifiers << " " << c.up;
        release(50, 310 - c.up);
    }
    // Downwards from `next` skips the disabled rows back to `from`.
    knob->setValue(next / 59.0);
    press(50, 310);
    move(50, 323);
    EXPECT_DOUBLE_EQ(knob->getValue(), from / 59.0);
    EXPECT_DOUBLE_EQ(knob->direction, -1.0);
    release(50, 323);
}

TEST_F(Knobs, InvisibleKnobWheelHonoursIgnoredModifiersAndSquaresTheDistance)
{
    auto* knob = new QelInvisibleKnob({10, 10, 110, 40}, kInputTag);
    knob->wheelStep = 0.01;
    area->addControl(knob);
    knob->setValue(0.5);
    h.platform->wheel(50, 20 + kTop, 1.0f, guikit::kControl);
    EXPECT_DOUBLE_EQ(knob->getValue(), 0.5);
    EXPECT_TRUE(knob->wheelUsed);
    h.platform->wheel(50, 20 + kTop, 2.0f); // squared: four steps
    EXPECT_NEAR(knob->getValue(), 0.54, 1e-12);
    knob->linearWheel = true;
    h.platform->wheel(50, 20 + kTop, -2.0f);
    EXPECT_NEAR(knob->getValue(), 0.52, 1e-12);
    EXPECT_DOUBLE_EQ(knob->direction, -1.0);
    // Alt resets on a press; a double click only tells the editor.
    press(50, 20, guikit::kLeftButton | guikit::kAlt);
    EXPECT_TRUE(knob->resetDone);
    EXPECT_DOUBLE_EQ(knob->getValue(), 0.5);
}

TEST_F(Knobs, EditBoxTextsAreBoundedAndABoxClickTakesTheFocus)
{
    auto* knob = new QelEditBoxAnimKnobWithStateBacklight(area, {10, 10, 58, 58}, {14, 14, 54, 54}, kInputTag, 1004,
                                                          gBitmap12131.getBitmap(), 299, 18, 50.0, 12.0);
    EXPECT_DOUBLE_EQ(knob->getRect().bottom, 74.0); // extended over the value box (10 + 52 + 12)
    const std::string longText(40, 'x');
    knob->setEditText(longText.c_str());
    EXPECT_EQ(std::string(knob->getValueText()), std::string(25, 'x'));
    EXPECT_EQ(std::string(knob->getValueBox()->getText()), longText);
    knob->setValueAndUnitText(kInputTag, 0.25, longText.c_str());
    EXPECT_EQ(std::string(knob->getUnitText()).size(), 25u);
    EXPECT_DOUBLE_EQ(knob->getValueBox()->getValue(), 0.25);
    EXPECT_FALSE(h.platform->hasKeyboardFocus());
    press(30, 68); // inside the value box
    EXPECT_TRUE(h.platform->hasKeyboardFocus());
    EXPECT_DOUBLE_EQ(knob->getValue(), 0.25);
}

TEST(KnobWithoutContainer, KeepsAndFreesItsOwnValueBox)
{
    // Never shown: the knob is the only owner of its box (the sanitizer build catches a leak or a double free).
    QelEditBoxAnimKnobWithStateBacklight knob(nullptr, {0, 0, 43, 43}, {4, 4, 39, 39}, kInputTag, 1004,
                                              gBitmap12121.getBitmap(), 299, 18, 43.0, 12.0);
    knob.setValueAndText(kInputTag, 0.5);
    knob.showEditBox(false);
    knob.detach();
    EXPECT_NE(knob.getValueBox(), nullptr);
}

} // namespace
} // namespace Kelvorn::test
