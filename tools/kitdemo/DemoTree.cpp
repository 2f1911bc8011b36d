// The kit demo's view tree and its listener, which writes what happened into the status line.
#include "tools/kitdemo/DemoTree.h"

#include "gui/controls/QelOptionMenu.h"
#include "gui/controls/QelTextEdit.h"
#include "gui/controls/QelTextLabel.h"
#include "gui/toolkit/CQelBitmapWrapper.h"
#include "gui/toolkit/CQelViewContainer.h"
#include "platform/guikit/Frame.h"
#include "tools/kitdemo/DemoFilmstrip.h"

#include <cstdio>

namespace Kelvorn::kitdemo {

namespace {

// The digit filmstrip of the artwork: 11 frames of 22 x 30.
constexpr int32_t kDigitStripId = 12140;
constexpr int32_t kDigitFrames = 11;
constexpr int32_t kMenuBitmapId = 142;
constexpr int32_t kPanelBitmapId = 150;

} // namespace

DemoTree::DemoTree(guikit::Frame* frame) : frame(frame)
{
    frame->setBackgroundColor({30, 30, 30, 255});
    const auto makeContainer = [&](const QelRect& r) {
        auto* kit = new CQelViewContainer({r.left, r.top, r.right, r.bottom});
        containers.push_back(std::make_unique<CQelViewContainerWrapper>(nullptr, kit, this));
        return containers.back().get();
    };
    CQelViewContainerWrapper* root = makeContainer({0, 0, kWidth, kHeight});
    frame->addView(root->getView());
    root->setBackgroundColor({45, 48, 56, 255});

    CQelViewContainerWrapper* left = makeContainer({10, 10, 170, 170});
    left->setBackgroundColor({60, 66, 80, 255});
    root->addViewContainer(left);
    CQelViewContainerWrapper* right = makeContainer({180, 10, 350, 130});
    right->setBackgroundColor({70, 60, 60, 255});
    right->setBackgroundBitmapId(kPanelBitmapId);
    root->addViewContainer(right);

    auto* title = new QelTextLabel({10, 8, 150, 28}, 100);
    title->setText("Kit demo");
    title->setAlignment(0);
    left->addControl(title);

    edit = new QelTextEdit({10, 40, 150, 60}, kEditTag, 1);
    edit->setBackColor({20, 20, 24, 255});
    edit->setFontColor({230, 230, 230, 255});
    edit->setText("kLFORate");
    edit->setTooltip("Type a value, then Enter");
    left->addControl(edit);

    bitmaps.push_back(new CQelBitmapWrapper(kMenuBitmapId));
    menu = new QelOptionMenu({10, 80, 150, 100}, kMenuTag);
    menu->setBitmap(bitmaps.back()); // the menu's view shows only this bitmap
    menu->setTooltip("Pick an entry");
    left->addControl(menu);
    // The entries live in the view, so they come after the add.
    for (const char* title : {"One", "Two", "Three"})
        menu->addEntry(title, -1, 0);
    menu->addEntry("", -1, 2);
    menu->addEntry("Four", -1, 0);
    menu->setCurrent(0);

    bitmaps.push_back(new CQelBitmapWrapper(kDigitStripId));
    strip = new DemoFilmstrip({20, 75, 42, 105}, kStripTag, bitmaps.back(), kDigitFrames);
    strip->setTooltip("Drag or turn the wheel");
    right->addControl(strip);

    status = new QelTextLabel({190, 140, 350, 160}, 104);
    status->setAlignment(0);
    status->setText("ready");
    root->addControl(status);
}

DemoTree::~DemoTree()
{
    // The views (and with them the controls) go with the frame; the bitmaps outlive the controls.
    frame->close();
    for (QelBitmap* bitmap : bitmaps)
        delete bitmap;
}

void DemoTree::valueChanged(guikit::Control* control)
{
    char line[300]; // room for a prefix and a whole 255-character text
    switch (control->getTag()) {
    case kEditTag: std::snprintf(line, sizeof(line), "text: %s", edit->getText()); break;
    case kMenuTag: {
        const char* title = menu->getCurrentTitle();
        std::snprintf(line, sizeof(line), "menu: %s", title != nullptr ? title : "?");
        break;
    }
    case kStripTag: std::snprintf(line, sizeof(line), "digit: %d", static_cast<int>(strip->getFrameIndex())); break;
    default: return;
    }
    log.push_back(line);
    status->setText(line);
}

} // namespace Kelvorn::kitdemo
