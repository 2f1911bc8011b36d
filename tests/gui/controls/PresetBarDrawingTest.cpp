// The strip's text fitter, character widths and rounded outline.
#include "gui/controls/PresetBarDrawing.h"

#include "gui/engine/QelDrawContext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// One fitting case: the text, the pixel width to fit it into and the text expected afterwards.
struct FitCase {
    std::string text;
    double width;
    std::string expected;
};

// fitTextToWidth rewrites its buffer in place. At 14 pixels per W, 23 W's need 322 pixels, more
// than 208, so the middle becomes three dots between the first three and the last nine characters.
TEST(PresetBarDrawing, FitTextKeepsTheStartAndTheLastNineCharacters)
{
    const std::vector<FitCase> cases = {
        // The name field's 208 pixels: 23 W's lose their middle.
        {std::string(23, 'W'), 208, "WWW..." + std::string(9, 'W')},
        // 14 characters always fit 208 pixels (14 x 14 = 196).
        {std::string(14, 'W'), 208, std::string(14, 'W')},
        {"short", 208, "short"},
        {"", 208, ""},
        // Narrow texts that still fit by their real widths stay whole.
        {"iiiiiiiiiiiiiiiiiiiiiiii", 100, "iiiiiiiiiiiiiiiiiiiiiiii"},
    };
    for (const FitCase& c : cases) {
        // The zeroed 64-byte buffer and a copy of at most 63 characters leave a terminator for the
        // fitter to find.
        char text[64] = {};
        c.text.copy(text, 63);
        fitTextToWidth(text, c.width);
        EXPECT_EQ(std::string(text), c.expected) << c.text;
    }
}

// For widths from negative to huge, the result stays within the 63 characters it started with, and
// a null buffer is accepted.
TEST(PresetBarDrawing, FitTextStaysInsideItsBufferForAnyWidth)
{
    for (double width : {-50.0, 0.0, 3.0, 20.0, 60.0, 1e9}) {
        char text[64];
        std::string(63, 'M').copy(text, 63);
        text[63] = '\0';
        fitTextToWidth(text, width);
        EXPECT_LE(std::string(text).size(), 63u) << width;
    }
    fitTextToWidth(nullptr, 10);
}

// Widths come from a per-character table: the terminator is 0 wide, and char(200), outside ASCII,
// gets 7.
TEST(PresetBarDrawing, CharacterWidthsFollowTheTable)
{
    const std::vector<std::pair<char, int>> widths = {{'\0', 0}, {'i', 3},  {' ', 4},  {'r', 5},      {'*', 6},
                                                      {'~', 7},  {'0', 8},  {'a', 9},  {'A', 10},     {'w', 11},
                                                      {'M', 12}, {'W', 14}, {'@', 15}, {char(200), 7}};
    for (const auto& [c, width] : widths)
        EXPECT_EQ(getCharWidth(c), width) << int(c);
}

// A draw context that keeps only the points and style of the last polygon drawn; every other call
// does nothing, and string widths are 0.
class PolygonRecorder final : public QelDrawContext {
public:
    std::vector<QelPoint> points;
    int32_t style = -1;
    void drawPolygon(const QelPoint* p, int32_t count, int32_t s) override
    {
        points.assign(p, p + count);
        style = s;
    }
    void setLineWidth(double) override {}
    void moveTo(const QelPoint&) override {}
    void lineTo(const QelPoint&) override {}
    void drawRect(const QelRect&, int32_t) override {}
    void drawArc(const QelRect&, float, float, int32_t) override {}
    void drawEllipse(const QelRect&, int32_t) override {}
    void drawPoint(const QelPoint&, const QelColor&) override {}
    void drawBitmap(QelBitmap*, const QelRect&, const QelPoint&, float) override {}
    void drawStringAt(const char*, const QelPoint&, bool) override {}
    void drawString(const char*, const QelRect&, int32_t) override {}
    void setFont(QelFont*) override {}
    void clearRect(const QelRect&) override {}
    void setFillColor(const QelColor&) override {}
    void setFrameColor(const QelColor&) override {}
    void setFontColor(const QelColor&) override {}
    void setClipRect(const QelRect&) override {}
    QelRect* getClipRect(QelRect* rect) override { return rect; }
    void resetClipRect() override {}
    void beginDraw() override {}
    void endDraw() override {}
    void setDrawMode(int32_t) override {}
    void drawLine(const double&, const double&, const double&, const double&) override {}
    double getStringWidth(const char*) override { return 0.0; }
};

// A 100 by 40 frame with corner radius 4. The outline starts on the top edge one radius in, at
// (14, 20), and reaches the left edge one radius down at point 8. It ends at point 40 back on its
// start, so the polygon is closed, and no point leaves the rectangle.
TEST(PresetBarDrawing, RoundedFrameIsOneClosedPolygonOf41PointsInTheGivenStyle)
{
    PolygonRecorder context;
    drawRoundedFrame(QelRect(10, 20, 110, 60), kRoundedFilledAndStroked, &context, 4.0);
    ASSERT_EQ(context.points.size(), 41u);
    EXPECT_EQ(context.style, kRoundedFilledAndStroked);
    const auto near = [](const QelPoint& p, double x, double y) {
        return std::fabs(p.x - x) < 1e-9 && std::fabs(p.y - y) < 1e-9;
    };
    EXPECT_TRUE(near(context.points[0], 14, 20));
    EXPECT_TRUE(near(context.points[8], 10, 24));   // the top-left arc ends on the left edge
    EXPECT_TRUE(near(context.points[20], 106, 60)); // bottom edge, right end
    EXPECT_TRUE(near(context.points[40], 14, 20));
    for (const QelPoint& p : context.points) {
        EXPECT_GE(p.x, 10 - 1e-9);
        EXPECT_LE(p.x, 110 + 1e-9);
        EXPECT_GE(p.y, 20 - 1e-9);
        EXPECT_LE(p.y, 60 + 1e-9);
    }
}

} // namespace
