// Engine-view operations shared by the kit views of controls.
#include "gui/toolkit/CQelViewAttributes.h"

#include "gui/controls/QelBaseControl.h"
#include "gui/toolkit/QelKitValues.h"

namespace Kelvorn::CQelViewAttributes {

void setTooltip(guikit::Control& view, const char* text)
{
    view.setTooltipText(text);
}

void setViewSize(guikit::Control& view, const QelRect& rect)
{
    // Both calls take the same converted rectangle, so the mouse-sensitive area stays equal to the
    // view's bounds.
    view.setMouseableArea(toKitRect(rect));
    view.setViewSize(toKitRect(rect), true);
}

void setTag(guikit::Control& view, int32_t tag)
{
    // A negative tag, such as the label wrapper's -1, leaves the current tag and the listener
    // untouched.
    if (tag < 0)
        return;
    guikit::ControlListener* listener = view.getListener();
    if (listener != nullptr)
        listener->controlTagWillChange(&view);
    view.setTag(tag);
    if (listener != nullptr)
        listener->controlTagDidChange(&view);
}

void hostControl(QelEngineView& view, QelBaseControl* control)
{
    // The control is dereferenced, so it must not be null.
    view.control = control;
    control->setEngineView(&view);
}

void deleteHostedControl(QelEngineView& view)
{
    // Resetting the pointer makes a second call do nothing, and a view that never hosted a control
    // is skipped.
    if (view.control != nullptr) {
        view.control->setEngineView(nullptr);
        delete view.control;
        view.control = nullptr;
    }
}

} // namespace Kelvorn::CQelViewAttributes
