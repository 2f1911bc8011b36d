// Control base: start values, clamping, the edit bracket, tags, tooltips, scaling, the custom default,
// the rounded highlight; and the text controls' own state.
#include "gui/controls/QelBaseControl.h"
#include "gui/controls/QelCustomControl.h"
#include "gui/controls/QelDrawBacklight.h"
#include "gui/controls/QelTextEdit.h"
#include "gui/controls/QelTextLabel.h"
#include "gui/engine/QelEngineView.h"
#include "gui/engine/QelFont.h"
#include "gui/toolkit/CQelOffscreenContextWrapper.h"
#include "parameters/ParameterTable.h"
#include "platform/guikit/OffscreenContext.h"
#include "presets/FactoryBank.h"

#include <cairo/cairo.h>
#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

namespace {

using ::testing::_;
using ::testing::StrictMock;

// A strict mock, so any call into the view that a test has not expected fails that test; the tests
// use this to prove that an operation did not reach the view.
class MockEngineView : public QelEngineView {
public:
    MOCK_METHOD(void, invalidate, (), (override));
    MOCK_METHOD(void, valueChanged, (), (override));
    MOCK_METHOD(void, setTooltip, (const char*), (override));
    MOCK_METHOD(void, setBackColor, (const QelColor&), (override));
    MOCK_METHOD(void, setValue, (double), (override));
    MOCK_METHOD(void, setViewSize, (const QelRect&), (override));
    MOCK_METHOD(bool, isAttached, (), (override));
    MOCK_METHOD(QelOffscreenContext*, createOffscreenContext, (double, double), (override));
    MOCK_METHOD(void, setTag, (int32_t), (override));
    MOCK_METHOD(int32_t, getTag, (), (override));
};

TEST(ControlBase, StartsAtFactoryPresetZeroOrTheParameterDefault)
{
    // Factory preset 0 is read into this buffer; entry 5 is compared with the control built with
    // tag 5.
    double preset0[38];
    getFactoryPreset(0, preset0, nullptr, nullptr);
    QelBaseControl five({0, 0, 10, 10}, 5, nullptr, 5);
    EXPECT_DOUBLE_EQ(five.getValue(), preset0[5]);
    EXPECT_DOUBLE_EQ(five.getDefaultValue(), getParameterDefault(5));
    // Tag 110 starts at 0 with a default of 0, unlike tag 5, which takes its preset value and its
    // parameter default.
    QelBaseControl gui({0, 0, 10, 10}, 110, nullptr, 8);
    EXPECT_DOUBLE_EQ(gui.getValue(), 0.0);
    EXPECT_DOUBLE_EQ(gui.getDefaultValue(), 0.0);
    QelCustomControl custom({0, 0, 10, 10}, 5, nullptr, 13);
    EXPECT_DOUBLE_EQ(custom.getDefaultValue(), 0.5);
    custom.setDefaultValue(0.25);
    EXPECT_DOUBLE_EQ(custom.getDefaultValue(), 0.25);
}

TEST(ControlBase, SetValueClampsAndIsBlockedWhileEditing)
{
    StrictMock<MockEngineView> view;
    QelBaseControl control({0, 0, 10, 10}, 110, nullptr, 8);
    control.setEngineView(&view);
    struct Case {
        double in, stored;
    };
    // Values above 1 are stored as 1, values below 0 and NaN as 0, and 0.4 is kept; each stored
    // value is passed to the view exactly once.
    for (const Case& c : {Case{1.7, 1.0}, Case{-0.2, 0.0}, Case{NAN, 0.0}, Case{0.4, 0.4}}) {
        EXPECT_CALL(view, setValue(c.stored));
        control.setValue(c.in);
        EXPECT_DOUBLE_EQ(control.getValue(), c.stored);
    }
    // While editing, setValue stores nothing, and the strict mock would fail if it reached the
    // view.
    control.beginEdit();
    control.setValue(0.3); // nothing stored, nothing passed on
    EXPECT_DOUBLE_EQ(control.getValue(), 0.4);
    EXPECT_CALL(view, valueChanged());
    control.setValueAndNotify(0.9); // the current value is still reported
    control.endEdit();
    EXPECT_FALSE(control.isEditing());
    control.setEngineView(nullptr);
}

TEST(ControlBase, TagsNeedAViewAndAreNeverNegative)
{
    StrictMock<MockEngineView> view;
    QelBaseControl control({0, 0, 10, 10}, 110, nullptr, 8);
    // Without a view the tag stays at the constructor's 110.
    control.setTag(12); // no view yet
    EXPECT_EQ(control.getTag(), 110);
    control.setEngineView(&view);
    // A negative tag is dropped: no setTag call is expected, so the strict mock fails if one is
    // made.
    control.setTag(-1);
    EXPECT_CALL(view, setTag(12));
    control.setTag(12);
    EXPECT_EQ(control.getTag(), 12);
    control.setEngineView(nullptr);
}

TEST(ControlBase, TooltipIsBoundedAndNullEmptiesOnlyAnExistingOne)
{
    QelBaseControl control({0, 0, 10, 10}, 110, nullptr, 8);
    // With no tooltip set, null leaves the tooltip null.
    control.setTooltip(nullptr);
    EXPECT_EQ(control.getTooltip(), nullptr);
    // A 600-character tooltip is cut to its first 511 characters.
    control.setTooltip(std::string(600, 'x').c_str());
    EXPECT_EQ(std::string(control.getTooltip()), std::string(511, 'x'));
    StrictMock<MockEngineView> view;
    control.setEngineView(&view);
    // Once a tooltip exists, null empties it to "" and tells the view once.
    EXPECT_CALL(view, setTooltip(_));
    control.setTooltip(nullptr);
    EXPECT_STREQ(control.getTooltip(), "");
    control.setEngineView(nullptr);
}

TEST(ControlBase, ScaleKeepsTheCornerAndScalesTheInitialSize)
{
    QelBaseControl control({10, 20, 40, 30}, 110, nullptr, 8);
    // The view rect moves the corner to (100, 200); a scale of 2 then doubles the initial 30 x 10
    // size to 60 x 20, giving right 160 and bottom 220.
    control.setViewSize({100, 200, 130, 210});
    control.setScale(2.0);
    const QelRect r = control.getRect();
    EXPECT_EQ((std::vector<double>{r.left, r.top, r.right, r.bottom}), (std::vector<double>{100, 200, 160, 220}));
}

TEST(TextControls, TextEditKeepsOnePreviousTextAndRestoresIt)
{
    QelTextEdit edit({0, 0, 10, 10}, 20, 1);
    edit.setText("12");
    edit.setText("15");
    EXPECT_STREQ(edit.getText(), "15");
    EXPECT_STREQ(edit.getPreviousText(), "12");
    // Restoring copies the previous text back but keeps the previous text, so a second restore
    // gives "12" again.
    edit.restoreText();
    EXPECT_STREQ(edit.getText(), "12");
    EXPECT_STREQ(edit.getPreviousText(), "12");
    // A 300-character text is cut to 255 characters, and null becomes an empty text.
    edit.setText(std::string(300, 'y').c_str());
    EXPECT_EQ(std::string(edit.getText()).size(), 255u);
    edit.setText(nullptr);
    EXPECT_STREQ(edit.getText(), "");
}

TEST(TextControls, TextEditTagGoesToTheViewOnlyAndScaleRescalesTheFont)
{
    StrictMock<MockEngineView> view;
    QelTextEdit edit({0, 0, 10, 10}, 20, 1);
    edit.setEngineView(&view);
    // The new tag is passed to the view, but the control's own tag stays 20.
    EXPECT_CALL(view, setTag(5));
    edit.setTag(5);
    EXPECT_EQ(edit.getTag(), 20);
    edit.setEngineView(nullptr);

    QelTextLabel label({0, 0, 10, 10}, 60);
    // The base font is 12-point Arial; scaling always starts from that base, so scale 2 gives 24
    // and a return to 1 gives 12.
    label.setScale(2.0);
    ASSERT_NE(label.getFont(), nullptr);
    EXPECT_STREQ(label.getFont()->getName(), "Arial");
    EXPECT_DOUBLE_EQ(label.getFont()->getSize(), 24.0);
    label.setScale(1.0); // from the base font, not from the last scaled one
    EXPECT_DOUBLE_EQ(label.getFont()->getSize(), 12.0);
}

TEST(Backlight, FillsARoundedRectangleAndRestoresTheClip)
{
    Kelvorn::CQelOffscreenContextWrapper* context = Kelvorn::CQelOffscreenContextWrapper::create(40, 20);
    // The clip is 30 pixels wide, while the backlight is asked to fill all 40.
    context->setClipRect({0, 0, 30, 20});
    context->setFillColor({255, 255, 255, 255});
    drawBacklight({0, 0, 40, 20}, context, 3.0);
    QelRect clip;
    context->getClipRect(&clip);
    // drawBacklight must put back the caller's clip, so its right edge is still 30.
    EXPECT_DOUBLE_EQ(clip.right, 30.0);

    cairo_surface_t* s = context->getOffscreen()->getSurface();
    // Pending drawing is flushed before the raw pixel memory is read.
    cairo_surface_flush(s);
    auto alphaAt = [&](int x, int y) {
        // Byte 3 of each 4-byte pixel is its alpha, as in cairo's ARGB32 layout on a little-endian
        // machine.
        const unsigned char* p = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s) + x * 4;
        return p[3];
    };
    EXPECT_EQ(alphaAt(15, 10), 255); // centre
    EXPECT_EQ(alphaAt(0, 10), 255);  // left edge between the corners
    EXPECT_LT(alphaAt(0, 0), 32);    // rounded corner
    EXPECT_EQ(alphaAt(35, 10), 0);   // beyond the caller's clip
    // Releases the context made by create.
    context->forget();
}

} // namespace
