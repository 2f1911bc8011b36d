// Text edit wrapper: focus, commit order and the engine text operations on the kit text edit.
#include "gui/toolkit/CQelTextEditWrapper.h"

#include "gui/controls/QelTextEdit.h"
#include "gui/toolkit/CQelFontDesc.h"
#include "gui/toolkit/CQelFontWrapper.h"
#include "gui/toolkit/CQelViewAttributes.h"
#include "gui/toolkit/QelKitValues.h"
#include "platform/guikit/Frame.h"

namespace Kelvorn {

CQelTextEditWrapper::CQelTextEditWrapper(QelBaseControl* hosted, guikit::ControlListener* listener)
    : CQelTextEdit2(toKitRect(hosted->getRect()), listener, hosted->getTag())
{
    control = hosted;
    hosted->setEngineView(this);
}

CQelTextEditWrapper::~CQelTextEditWrapper()
{
    if (control != nullptr) {
        control->setEngineView(nullptr);
        delete control;
        control = nullptr;
    }
}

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

void CQelTextEditWrapper::invalidate() { setDirty(true); }

void CQelTextEditWrapper::valueChanged()
{
    if (guikit::ControlListener* listener = getListener())
        listener->valueChanged(this);
}

void CQelTextEditWrapper::setTooltip(const char* text) { CQelViewAttributes::setTooltip(*this, text); }

void CQelTextEditWrapper::setBackColor(const QelColor& color) { guikit::TextLabel::setBackColor(toKitColor(color)); }

void CQelTextEditWrapper::setValue(double value)
{
    guikit::Control::setValue(static_cast<float>(value));
    setDirty(true);
}

void CQelTextEditWrapper::setViewSize(const QelRect& rect) { CQelViewAttributes::setViewSize(*this, rect); }

bool CQelTextEditWrapper::isAttached() { return guikit::View::isAttached(); }

void CQelTextEditWrapper::setTag(int32_t tag) { CQelViewAttributes::setTag(*this, tag); }

int32_t CQelTextEditWrapper::getTag() { return guikit::Control::getTag(); }

void CQelTextEditWrapper::setText(const char* text)
{
    guikit::TextLabel::setText(text != nullptr ? text : "");
    setDirty(true);
}

void CQelTextEditWrapper::setFont(QelFont* font)
{
    if (font != nullptr)
        guikit::TextLabel::setFont(CQelFontWrapper::fontDescOf(font));
}

void CQelTextEditWrapper::setFontColor(const QelColor& color) { guikit::TextLabel::setFontColor(toKitColor(color)); }

void CQelTextEditWrapper::setStyle(int32_t style)
{
    guikit::TextLabel::setStyle(style);
    setDirty(true);
}

} // namespace Kelvorn
