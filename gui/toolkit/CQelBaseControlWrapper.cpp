// Control view bridge: kit drawing and mouse calls to the control, the control's requests to the kit.
#include "gui/toolkit/CQelBaseControlWrapper.h"

#include "gui/controls/QelBaseControl.h"
#include "gui/toolkit/CQelOffscreenContextWrapper.h"
#include "gui/toolkit/CQelViewAttributes.h"
#include "gui/toolkit/QelKitValues.h"
#include "platform/guikit/DrawContext.h"
#include "platform/guikit/Frame.h"

namespace Kelvorn {

// hosted must not be null. The kit control takes its rectangle and tag from the control once,
// here; later changes go through setViewSize and setTag.
CQelBaseControlWrapper::CQelBaseControlWrapper(QelBaseControl* hosted, guikit::ControlListener* listener)
    : guikit::Control(toKitRect(hosted->getRect()), listener, hosted->getTag(), nullptr)
{
    CQelViewAttributes::hostControl(*this, hosted);
    setPenPosition(QelPoint(hosted->getRect().left, hosted->getRect().top));
}

CQelBaseControlWrapper::~CQelBaseControlWrapper()
{
    CQelViewAttributes::deleteHostedControl(*this);
}

void CQelBaseControlWrapper::draw(guikit::DrawContext& context)
{
    context.setDrawMode(guikit::kAntiAliasing);
    // The kit context is lent to the draw-context side only while the control draws, and cleared
    // before returning. setDirty(false) then marks the view as drawn.
    setSurface(&context);
    if (control != nullptr)
        control->draw(this);
    setSurface(nullptr);
    setDirty(false);
}

// A null control is not handled. The buttons are masked to the QelButtonState bits. Only
// kQelMouseHandled counts as handled; any other return value of the control maps to
// kMouseNotHandled.
guikit::MouseResult CQelBaseControlWrapper::forward(Handler handler, const guikit::Point& where, int32_t buttons)
{
    if (control == nullptr)
        return guikit::kMouseNotHandled;
    QelPoint point = toQelPoint(where);
    QelButtonState state = buttons & kQelButtonStateMask;
    return (control->*handler)(point, state) == kQelMouseHandled ? guikit::kMouseHandled : guikit::kMouseNotHandled;
}

// Every gesture is one edit for the host: a press opens it (a click's report then falls inside), the
// release closes it; a press the control does not keep closes it at once.
guikit::MouseResult CQelBaseControlWrapper::onMouseDown(guikit::Point& where, const int32_t& buttons)
{
    // An edit opens only when none is in progress, so a second press during a drag does not open a
    // second one. Example: a press the control answers with any value but kQelMouseHandled runs
    // beginEdit and then endEdit at once.
    const bool opens = !isEditing();
    if (opens)
        beginEdit();
    const guikit::MouseResult result = forward(&QelBaseControl::onMouseDown, where, buttons);
    if (opens && result != guikit::kMouseHandled)
        endEdit();
    return result;
}

guikit::MouseResult CQelBaseControlWrapper::onMouseUp(guikit::Point& where, const int32_t& buttons)
{
    const guikit::MouseResult result = forward(&QelBaseControl::onMouseUp, where, buttons);
    // The open edit is closed even when the control does not handle the release, so no edit stays
    // open after the gesture.
    if (isEditing())
        endEdit();
    return result;
}

guikit::MouseResult CQelBaseControlWrapper::onMouseMoved(guikit::Point& where, const int32_t& buttons)
{
    return forward(&QelBaseControl::onMouseMoved, where, buttons);
}

guikit::MouseResult CQelBaseControlWrapper::onMouseEntered(guikit::Point& where, const int32_t& buttons)
{
    return forward(&QelBaseControl::onMouseEntered, where, buttons);
}

guikit::MouseResult CQelBaseControlWrapper::onMouseExited(guikit::Point& where, const int32_t& buttons)
{
    return forward(&QelBaseControl::onMouseExited, where, buttons);
}

bool CQelBaseControlWrapper::onWheel(const guikit::Point& where, const float& distance, const int32_t& buttons)
{
    if (control == nullptr)
        return false;
    QelPoint point = toQelPoint(where);
    QelButtonState state = buttons & kQelButtonStateMask;
    // One wheel notch is one edit.
    beginEdit();
    // The edit closes whether or not the control used the wheel.
    const bool used = control->onWheel(point, distance, state);
    endEdit();
    return used;
}

void CQelBaseControlWrapper::invalidate()
{
    setDirty(true);
}

void CQelBaseControlWrapper::valueChanged()
{
    if (control == nullptr)
        return;
    // The control's double value is narrowed to float for the kit. The listener is told only when
    // the kit control has one.
    guikit::Control::setValue(static_cast<float>(control->getValue()));
    if (guikit::ControlListener* listener = getListener())
        listener->valueChanged(this);
}

void CQelBaseControlWrapper::setTooltip(const char* text)
{
    CQelViewAttributes::setTooltip(*this, text);
}

void CQelBaseControlWrapper::setBackColor(const QelColor&) {}

void CQelBaseControlWrapper::setValue(double value)
{
    // Unlike valueChanged, this only stores the value and marks the view for redraw; no listener
    // is called.
    guikit::Control::setValue(static_cast<float>(value));
    setDirty(true);
}

void CQelBaseControlWrapper::setViewSize(const QelRect& rect)
{
    CQelViewAttributes::setViewSize(*this, rect);
}

bool CQelBaseControlWrapper::isAttached()
{
    return guikit::View::isAttached();
}

QelOffscreenContext* CQelBaseControlWrapper::createOffscreenContext(double width, double height)
{
    guikit::Frame* frame = getFrame();
    // A real offscreen bitmap is made only while the view sits in a frame with a platform frame
    // and both sizes are at least 1. Otherwise, for example a width of 0.5 or a detached view, the
    // caller gets a wrapper without a surface, whose getBitmap returns null.
    if (frame != nullptr && frame->getPlatformFrame() != nullptr && width >= 1.0 && height >= 1.0)
        return CQelOffscreenContextWrapper::create(width, height);
    return new CQelOffscreenContextWrapper(nullptr);
}

void CQelBaseControlWrapper::setTag(int32_t tag)
{
    // Per the engine interface, a negative tag is ignored, so getTag keeps returning the kit's
    // previous tag.
    CQelViewAttributes::setTag(*this, tag);
}

int32_t CQelBaseControlWrapper::getTag()
{
    return guikit::Control::getTag();
}

} // namespace Kelvorn
