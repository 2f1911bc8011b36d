// Text edit wrapper: focus, the commit order and the host edit around typing, on the kit text edit.
#include "gui/toolkit/CQelTextEditWrapper.h"

#include "gui/controls/QelTextEdit.h"
#include "gui/toolkit/QelKitValues.h"
#include "platform/guikit/Frame.h"

namespace Kelvorn {

CQelTextEditWrapper::CQelTextEditWrapper(QelBaseControl* hosted, guikit::ControlListener* listener)
    : CQelTextViewBridge(hosted, toKitRect(hosted->getRect()), listener, hosted->getTag())
{}

void CQelTextEditWrapper::invalidateFrame()
{
    if (guikit::Frame* frame = getFrame())
        frame->invalidateAll();
}

guikit::MouseResult CQelTextEditWrapper::onMouseDown(guikit::Point& where, const int32_t& buttons)
{
    invalidateFrame();
    return CQelTextEdit2::onMouseDown(where, buttons);
}

void CQelTextEditWrapper::notifyValueChanged()
{
    if (control != nullptr && control->getKind() == kQelKindTextEdit)
        static_cast<QelTextEdit*>(control)->setText(getText().c_str());
    if (guikit::ControlListener* listener = getListener())
        listener->valueChanged(this);
    if (control != nullptr)
        control->endEdit();
    invalidateFrame();
}

void CQelTextEditWrapper::onFocusLost()
{
    CQelTextEdit2::onFocusLost();
    // The host hears the end of the typed edit when the field closes, whatever closed it.
    if (editOpen) {
        editOpen = false;
        endEdit();
    }
}

void CQelTextEditWrapper::takeFocus()
{
    guikit::Frame* frame = getFrame();
    if (frame == nullptr || frame->getFocusView() == this)
        return;
    if (!editOpen) {
        editOpen = true;
        beginEdit();
    }
    frame->setFocusView(this);
}

void CQelTextEditWrapper::valueChanged()
{
    if (guikit::ControlListener* listener = getListener())
        listener->valueChanged(this);
}

} // namespace Kelvorn
