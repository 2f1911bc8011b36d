// LEDs, meters and filmstrip frames: LED opacity, the LED column's split, movie frames, clicks and redraws.
#include "tests/gui/controls/ControlsFixture.h"

#include "gui/controls/QelFilmstrip.h"
#include "gui/controls/QelIndicatorLED.h"
#include "gui/controls/QelLEDsMeter.h"
#include "gui/controls/QelMovieMeter.h"

#include <cmath>

namespace Kelvorn::test {
namespace {

using Reports = std::vector<float>;

// 18 columns hold 299 frames in 17 rows, since 16 rows hold only 288; each frame is 720/18 = 40 by
// 850/17 = 50. Frames run down a column first, so frame 149 is column 149/17 = 8, row 149 - 136 =
// 13.
TEST(Filmstrip, FramesRunDownEachColumnThenIntoTheNext)
{
    // 299 frames in 18 columns: 17 rows; frame 149 (value 0.5) is column 8, row 13.
    CountingBitmap strip(18 * 40, 17 * 50);
    const QelFilmstrip film = QelFilmstrip::layout(&strip, 299, 18, 10, 10);
    EXPECT_EQ(film.rows, 17);
    EXPECT_EQ(film.frameWidth, 40);
    EXPECT_EQ(film.frameHeight, 50);
    // 0.5 of the 298 steps from the first frame to the last is frame 149.
    EXPECT_EQ(film.frameOf(0.5), 149);
    EXPECT_DOUBLE_EQ(film.offsetOf(149).x, 8 * 40);
    EXPECT_DOUBLE_EQ(film.offsetOf(149).y, 13 * 50);
    // A value outside 0..1 (a start value is not clamped) picks the first or last frame, never beyond.
    EXPECT_EQ(film.frameOf(1.7), 298);
    // Negative values and NaN give frame 0, and a negative frame number has a zero offset.
    EXPECT_EQ(film.frameOf(-0.2), 0);
    EXPECT_EQ(film.frameOf(std::nan("")), 0);
    EXPECT_DOUBLE_EQ(film.offsetOf(-1).x, 0.0);
}

// With 10 frames and no usable column, the frames run down one column in 10 rows of 100/10 = 10
// pixels. With no frames there is one row, and the frame height stays the passed 20. In every case
// frameOf(1.0) is non-negative and its offset can be taken.
TEST(Filmstrip, EmptyStripsDivideByNothing)
{
    CountingBitmap strip(100, 100);
    struct Case {
        int32_t frames;
        int32_t columns;
        int32_t rows;
        int32_t frameHeight;
    };
    for (const Case& c : {Case{10, 0, 10, 10}, Case{10, -2, 10, 10}, Case{0, 0, 1, 20}, Case{0, 5, 1, 20}}) {
        const QelFilmstrip film = QelFilmstrip::layout(&strip, c.frames, c.columns, 30, 20);
        EXPECT_EQ(film.rows, c.rows) << c.frames << " in " << c.columns;
        EXPECT_EQ(film.frameHeight, c.frameHeight) << c.frames << " in " << c.columns;
        EXPECT_GE(film.frameOf(1.0), 0);
        film.offsetOf(film.frameOf(1.0));
    }
    // Without a bitmap, the passed 30 by 20 is the frame size.
    const QelFilmstrip none = QelFilmstrip::layout(nullptr, 60, 3, 30, 20);
    EXPECT_EQ(none.frameWidth, 30);
    EXPECT_EQ(none.frameHeight, 20);
}

TEST_F(ControlsFrame, IndicatorLedShowsItsValueAsOpacityAndReportsNoClick)
{
    CountingBitmap& led = makeBitmap(20, 20);
    CountingBitmap& base = makeBitmap(20, 20);
    // The LED holds a reference to each bitmap until its view is closed.
    auto* lamp = add(new QelIndicatorLED({10, 10, 30, 30}, 60, &led, &base, QelPoint(0, 0)));
    EXPECT_EQ(led.references, 1);
    EXPECT_EQ(base.references, 1);
    // The base is drawn first at full opacity, then the LED with the value as its opacity.
    for (double v : {0.0, 0.25, 1.0}) {
        lamp->setValue(v);
        RecordingContext drawn;
        lamp->draw(&drawn);
        ASSERT_EQ(drawn.bitmaps.size(), 2u);
        EXPECT_EQ(drawn.bitmaps[0].bitmap, &base);
        EXPECT_FLOAT_EQ(drawn.bitmaps[0].alpha, 1.0f);
        EXPECT_EQ(drawn.bitmaps[1].bitmap, &led);
        EXPECT_FLOAT_EQ(drawn.bitmaps[1].alpha, static_cast<float>(v));
    }
    click(20, 20);
    EXPECT_TRUE(takeReports().empty());
    move(22, 22, 0);
    EXPECT_TRUE(lamp->isHovered());
    closeViews();
    EXPECT_EQ(led.references, 0);
    EXPECT_EQ(base.references, 0);
}

TEST_F(ControlsFrame, LedColumnLightsWholeLedsFromTheBottomAndTheNextPartly)
{
    // 5 LEDs of 10 pixels; the bitmap: off above, lit below.
    CountingBitmap& strip = makeBitmap(10, 100);
    auto* meter = add(new QelLEDsMeter({0, 0, 10, 50}, 61, &strip));
    struct Level {
        double value;
        bool fourthRoot;
        int32_t lit;
        double partial;
    };
    // A value of 0.5 lights 2.5 of the 5 LEDs: two whole and the third at 127/255. Values outside
    // 0..1 light all or none and leave no partial LED.
    for (const Level& l : {Level{0.5, false, 2, 127.0 / 255.0}, Level{0.5, true, 2, 0.840}, Level{1.0, false, 5, 0.0},
                           Level{0.0, false, 0, 0.0}, Level{1.5, false, 5, 0.0}, Level{-1.0, false, 0, 0.0}}) {
        // A fresh meter for each case keeps the attached meter's state out of these checks.
        auto* probe = new QelLEDsMeter({0, 0, 10, 50}, 61, &strip);
        if (l.fourthRoot)
            probe->setFourthRootScale();
        probe->setValue(l.value);
        EXPECT_EQ(probe->getLitCount(), l.lit) << l.value;
        EXPECT_NEAR(probe->getPartial(), l.partial, 5e-4) << l.value;
        delete probe;
    }

    meter->setValue(0.5);
    RecordingContext half;
    meter->draw(&half);
    // The off image covers the whole column. Then come the two lit LEDs at top 50 - 20 = 30, taken
    // from the lit half 50 pixels lower. Last is the third LED at top 20, with opacity near
    // 127/255.
    ASSERT_EQ(half.bitmaps.size(), 3u);
    EXPECT_DOUBLE_EQ(half.bitmaps[0].offset.y, 0.0);  // all off
    EXPECT_DOUBLE_EQ(half.bitmaps[1].dest.top, 30.0); // two lit from the bottom
    EXPECT_DOUBLE_EQ(half.bitmaps[1].offset.y, 50.0 + 30.0);
    EXPECT_DOUBLE_EQ(half.bitmaps[2].dest.top, 20.0); // the third, partly
    EXPECT_DOUBLE_EQ(half.bitmaps[2].offset.y, 50.0 + 20.0);
    EXPECT_NEAR(half.bitmaps[2].alpha, 0.498, 5e-4);

    meter->setValue(1.0);
    RecordingContext full;
    meter->draw(&full);
    EXPECT_EQ(full.bitmaps.size(), 2u); // no partial LED

    meter->setValue(0.0);
    RecordingContext empty;
    meter->draw(&empty);
    // At 0.0 the lowest LED is still drawn, fully transparent.
    ASSERT_EQ(empty.bitmaps.size(), 2u);
    EXPECT_FLOAT_EQ(empty.bitmaps[1].alpha, 0.0f); // the lowest LED, unlit

    // Fed while the user's edit flag is up: meters ignore it.
    meter->beginEdit();
    meter->setValue(0.7);
    EXPECT_DOUBLE_EQ(meter->getValue(), 0.7);
    meter->endEdit();

    click(5, 25);
    EXPECT_EQ(takeReports(), Reports{0.7f});
}

// The frame is value x (frames - 1), truncated and kept within the frames. So 0.99 of 2 frames is
// 0, 0.3 of 11 is 3, 7.0 stops at 10, and zero or one frames give 0.
TEST_F(ControlsFrame, MovieMeterTruncatesToItsFrameAndSkipsAnUnchangedValue)
{
    struct Frame {
        int32_t frames;
        double value;
        int32_t frame;
    };
    for (const Frame& f : {Frame{2, 0.99, 0}, Frame{2, 1.0, 1}, Frame{11, 0.3, 3}, Frame{11, 7.0, 10},
                           Frame{11, -1.0, 0}, Frame{0, 1.0, 0}, Frame{1, 1.0, 0}}) {
        QelMovieMeter meter({0, 0, 20, 10}, 8, nullptr, f.frames);
        meter.setValue(f.value);
        EXPECT_EQ(meter.getFrame(), f.frame) << f.frames << " frames at " << f.value;
    }

    CountingBitmap& digits = makeBitmap(20, 110);
    auto* digit = add(new QelMovieMeter({0, 0, 20, 10}, 54, &digits, 11));
    digit->setValue(0.3);
    RecordingContext drawn;
    digit->draw(&drawn);
    // Frame 3 of 10-pixel images (110/11) lies 30 pixels down the bitmap.
    EXPECT_DOUBLE_EQ(drawn.bitmaps.at(0).offset.y, 30.0);
    // After a drawn frame, setting the same value marks no redraw; a new value does.
    drawFrame();
    digit->setValue(0.3);
    EXPECT_FALSE(redrawn(digit));
    digit->setValue(0.4);
    EXPECT_TRUE(redrawn(digit));

    CountingBitmap& other = makeBitmap(20, 110);
    // Swapping bitmaps moves the single reference from the old bitmap to the new one.
    digit->setBitmap(&other);
    EXPECT_EQ(digits.references, 0);
    EXPECT_EQ(other.references, 1);

    // Only the left button reports the value.
    click(10, 5);
    EXPECT_EQ(takeReports(), Reports{0.4f});
    click(10, 5, guikit::kRightButton);
    EXPECT_TRUE(takeReports().empty());
}

} // namespace
} // namespace Kelvorn::test
