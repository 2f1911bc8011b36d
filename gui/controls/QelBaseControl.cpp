// Control base: value clamping, the edit bracket, tooltips and scaling, passed on to the control's view.
#include "gui/controls/QelBaseControl.h"

#include "gui/engine/QelBitmap.h"
#include "gui/engine/QelEngineView.h"
#include "gui/resources/QelControlStartValues.h"

#include <cstring>

// Both the start value and the default come from the tag, and initialRect keeps the first
// rectangle so that setScale works from it.
QelBaseControl::QelBaseControl(const QelRect& rect, int32_t tag, QelBitmap* bitmap, QelControlKind kind)
    : backColor(0, 0, 0, 0), bitmap(bitmap), rect(rect), value(qelControlStartValue(tag)), tag(tag), kind(kind),
      defaultValue(qelControlDefaultValue(tag)), initialRect(rect)
{
    // This remember is paired with the forget in the destructor.
    if (bitmap != nullptr)
        bitmap->remember();
}

QelBaseControl::~QelBaseControl()
{
    delete[] tooltip;
    if (bitmap != nullptr)
        bitmap->forget();
}

double qelLimitUnit(double value)
{
    // NaN is not a value a view can show: it counts as 0.
    if (!(value >= 0.0))
        return 0.0;
    // Example: 1.7 gives 1.0, and -0.2 gives 0.0 through the test above.
    return value > 1.0 ? 1.0 : value;
}

void QelBaseControl::setValue(double newValue)
{
    // While an edit is open, calls from outside are dropped, not queued; the control's own
    // handlers write value directly instead.
    if (editing)
        return;
    value = qelLimitUnit(newValue);
    if (engineView != nullptr)
        engineView->setValue(value);
}

void QelBaseControl::setTag(int32_t newTag)
{
    // A negative tag, or a control without a view, leaves even the stored tag unchanged.
    if (newTag < 0 || engineView == nullptr)
        return;
    tag = newTag;
    engineView->setTag(newTag);
}

void QelBaseControl::beginEdit()
{
    // The flag only gates setValue; it is not counted, so nested begins end at the first endEdit.
    editing = true;
}

void QelBaseControl::notifyValueChanged()
{
    if (engineView != nullptr)
        engineView->valueChanged();
}

void QelBaseControl::endEdit()
{
    editing = false;
}

bool QelBaseControl::isEditing()
{
    return editing;
}

void QelBaseControl::setDefaultValue(double newValue)
{
    defaultValue = newValue;
}

double QelBaseControl::getDefaultValue()
{
    return defaultValue;
}

void QelBaseControl::setViewSize(const QelRect& newRect)
{
    rect = newRect;
    if (engineView != nullptr)
        engineView->setViewSize(rect);
}

void QelBaseControl::setScale(double factor)
{
    // The size comes from initialRect, so repeated calls do not compound, and the current top-left
    // corner stays put. Example: 40 x 20 at factor 1.5 gives 60 x 30.
    const QelRect scaled(rect.left, rect.top, rect.left + initialRect.getWidth() * factor,
                         rect.top + initialRect.getHeight() * factor);
    setViewSize(scaled);
}

void QelBaseControl::draw(QelDrawContext*) {}

void QelBaseControl::setBitmap(QelBitmap* newBitmap)
{
    // A null bitmap keeps the current one.
    if (newBitmap == nullptr)
        return;
    bitmap = newBitmap;
    if (engineView != nullptr)
        engineView->invalidate();
}

// The base claims every mouse event, so a plain control keeps the moves and the release.
int32_t QelBaseControl::onMouseDown(QelPoint&, QelButtonState&)
{
    return kQelMouseHandled;
}
int32_t QelBaseControl::onMouseMoved(QelPoint&, QelButtonState&)
{
    return kQelMouseHandled;
}
int32_t QelBaseControl::onMouseUp(QelPoint&, QelButtonState&)
{
    return kQelMouseHandled;
}
int32_t QelBaseControl::onMouseEntered(QelPoint&, QelButtonState&)
{
    return kQelMouseHandled;
}
int32_t QelBaseControl::onMouseExited(QelPoint&, QelButtonState&)
{
    return kQelMouseHandled;
}
bool QelBaseControl::onWheel(QelPoint&, const float&, QelButtonState&)
{
    return true;
}

void QelBaseControl::setValueAndNotify(double newValue)
{
    setValue(newValue);
    notifyValueChanged();
}

void QelBaseControl::redraw()
{
    if (engineView != nullptr)
        engineView->invalidate();
}

void QelBaseControl::resetToDefault()
{
    beginEdit();
    // value is written directly, because setValue would drop the write once beginEdit has set
    // editing.
    value = qelLimitUnit(getDefaultValue());
    notifyValueChanged();
    endEdit();
    redraw();
}

void QelBaseControl::setBackColor(const QelColor& color)
{
    if (engineView != nullptr)
        engineView->setBackColor(color);
    backColor = color;
}

void QelBaseControl::setTooltip(const char* text)
{
    // The buffer is allocated on the first non-null text; a null text before any tooltip allocates
    // nothing and leaves the view untouched.
    if (tooltip == nullptr) {
        if (text == nullptr)
            return;
        tooltip = new char[kTooltipSize];
        tooltip[0] = '\0';
    }
    if (text == nullptr) {
        tooltip[0] = '\0';
    } else {
        // Example: a text of 600 characters keeps 511, with the zero at index 511.
        const size_t length = strnlen(text, kTooltipSize - 1);
        std::memcpy(tooltip, text, length);
        tooltip[length] = '\0';
    }
    if (engineView != nullptr)
        engineView->setTooltip(tooltip);
}
