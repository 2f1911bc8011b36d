// Kit control: value, tag, listener and nested edit brackets.
#include "platform/guikit/Control.h"

#include "platform/guikit/Bitmap.h"
#include "platform/guikit/LineEditor.h"

#include <algorithm>
#include <cmath>

namespace Kelvorn::guikit {

// setBackground goes through replaceReference and marks the control dirty, so even a null
// background starts the control dirty.
Control::Control(const Rect& size, ControlListener* listener, int32_t tag, Bitmap* background)
    : View(size), listener(listener), tag(tag)
{
    setBackground(background);
}

Control::~Control()
{
    // The destructor drops the reference that setBackground took through replaceReference.
    if (background != nullptr)
        background->forget();
}

void Control::setValue(float newValue)
{
    // A NaN value becomes min, because clamping NaN would keep it.
    if (std::isnan(newValue))
        newValue = min;
    // std::clamp needs its low bound at or below its high bound, so a max set below min collapses
    // the range to min. For example, with min 0 and max -1 every value becomes 0.
    value = std::clamp(newValue, min, std::max(min, max));
}

void Control::beginEdit()
{
    // Only the transition from depth 0 to 1 notifies. Two nested beginEdit calls send one
    // controlBeginEdit.
    if (editDepth++ == 0 && listener != nullptr)
        listener->controlBeginEdit(this);
}

void Control::endEdit()
{
    // An unmatched endEdit is ignored, so the depth never goes negative.
    if (editDepth == 0)
        return;
    if (--editDepth == 0 && listener != nullptr)
        listener->controlEndEdit(this);
}

void Control::notifyValueChanged()
{
    if (listener != nullptr)
        listener->valueChanged(this);
}

void Control::setBackground(Bitmap* bitmap)
{
    replaceReference(background, bitmap);
    setDirty(true);
}

void Control::setTooltipText(const char* text)
{
    if (text == nullptr)
        return;
    // Tooltips hold at most 511 characters.
    const std::string bounded = boundedText(text, 511);
    // size() + 1 passes the terminating NUL along with the text bytes.
    setAttribute(kTooltipAttribute, bounded.c_str(), bounded.size() + 1);
}

} // namespace Kelvorn::guikit
