// Control factory: the kit view for a control by its kind, with the control's settings copied into it.
#include "gui/toolkit/CQelViewContainerWrapper.h"

#include "gui/controls/QelBaseControl.h"
#include "gui/controls/QelTextEdit.h"
#include "gui/controls/QelTextLabel.h"
#include "gui/toolkit/CQelBaseControlWrapper.h"
#include "gui/toolkit/CQelBitmapWrapper.h"
#include "gui/toolkit/CQelOptionMenuWrapper.h"
#include "gui/toolkit/CQelTextEditWrapper.h"
#include "gui/toolkit/CQelTextLabelWrapper.h"
#include "platform/guikit/ViewContainer.h"

namespace Kelvorn {

namespace {

// Control alignment 0 left, 1 centre, 2 right; anything else keeps the kit's default.
void applyAlignment(guikit::TextLabel& label, int32_t alignment)
{
    if (alignment == 0)
        label.setHoriAlign(guikit::kLeftText);
    else if (alignment == 1)
        label.setHoriAlign(guikit::kCenterText);
    else if (alignment == 2)
        label.setHoriAlign(guikit::kRightText);
}

// A text view starts with its control's back colour, tooltip, text, font colour, font and alignment.
template <class TextView, class TextControl> void copyTextLook(TextView& wrapper, const TextControl& control)
{
    wrapper.setBackColor(control.getBackColor());
    wrapper.setTooltip(control.getTooltip());
    wrapper.guikit::TextLabel::setText(control.getText());
    wrapper.setFontColor(control.getFontColor());
    wrapper.setFont(control.getFont());
    applyAlignment(wrapper, control.getAlignment());
}

// A pop-up column holds at most 32 entries.
constexpr int32_t kMenuItemsPerColumn = 32;
// The view draws neither text nor background of its own (8, 16); the pop-up checks the current entry (512).
constexpr int32_t kMenuStyle = 0x318;

} // namespace

void CQelViewContainerWrapper::createControlView(QelBaseControl* control)
{
    const char* tooltip = control->getTooltip();
    switch (control->getKind()) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case kQelKindCustom: {
        auto* wrapper = new CQelBaseControlWrapper(control, listener);
        view->addView(wrapper);
        if (tooltip != nullptr)
            wrapper->setTooltip(tooltip);
        return;
    }
    case kQelKindTextLabel: {
        auto* wrapper = new CQelTextLabelWrapper(control);
        if (tooltip != nullptr)
            wrapper->setTooltip(tooltip);
        copyTextLook(*wrapper, *static_cast<QelTextLabel*>(control));
        view->addView(wrapper);
        return;
    }
    case kQelKindTextEdit: {
        auto* edit = static_cast<QelTextEdit*>(control);
        auto* wrapper = new CQelTextEditWrapper(control, listener);
        if (tooltip != nullptr)
            wrapper->setTooltip(tooltip);
        copyTextLook(*wrapper, *edit);
        wrapper->setStyle(edit->getStyle());
        view->addView(wrapper);
        return;
    }
    case kQelKindOptionMenu: {
        auto* wrapper =
            new CQelOptionMenuWrapper(control, listener, CQelBitmapWrapper::kitBitmapOf(control->getBitmap()));
        if (tooltip != nullptr)
            wrapper->setTooltip(tooltip);
        wrapper->setNbItemsPerColumn(kMenuItemsPerColumn);
        wrapper->guikit::TextLabel::setStyle(kMenuStyle);
        view->addView(wrapper);
        return;
    }
    default: return; // kind 0 and unknown kinds get no view
    }
}

} // namespace Kelvorn
