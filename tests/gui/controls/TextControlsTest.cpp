// Text controls as views show them: long texts cut at 255 characters in the control and the kit view alike,
// and a zoomed text edit keeps its base font alive when its creator has let go of it.
#include "tests/gui/controls/ControlsFixture.h"

#include "gui/controls/QelTextEdit.h"
#include "gui/controls/QelTextLabel.h"
#include "gui/engine/QelFont.h"
#include "platform/guikit/TextLabel.h"

#include <string>

namespace Kelvorn::test {
namespace {

TEST_F(ControlsFrame, LongLabelTextsAreCutAt255CharactersInControlAndView)
{
    auto* label = add(new QelTextLabel({0, 0, 100, 20}, 110));
    const std::string longText = std::string(254, 'a') + "bcd";
    label->setText(longText.c_str());
    EXPECT_EQ(std::string(label->getText()), longText.substr(0, 255));
    auto* view = dynamic_cast<guikit::TextLabel*>(label->getEngineView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getText(), longText.substr(0, 255));
    drawFrame(); // clipped to the label's rectangle, nothing drawn beside it
    EXPECT_EQ(h.pixel(150, 10), h.pixel(150, 60));
}

TEST_F(ControlsFrame, ZoomedTextEditOutlivesItsFontsCreator)
{
    auto* edit = add(new QelTextEdit({0, 30, 100, 50}, 98, 1));
    QelFont* own = qelCreateFont("Arial", 9, 2);
    edit->setFont(own);
    own->forget(); // the edit (and its view) hold it now
    for (double zoom : {2.0, 1.5, 1.0}) {
        edit->setScale(zoom);
        ASSERT_NE(edit->getFont(), nullptr);
        EXPECT_DOUBLE_EQ(edit->getFont()->getSize(), 9 * zoom);
    }
    drawFrame();
}

} // namespace
} // namespace Kelvorn::test
