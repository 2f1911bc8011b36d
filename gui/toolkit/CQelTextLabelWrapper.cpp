// Text label wrapper: engine text operations on the kit label.
#include "gui/toolkit/CQelTextLabelWrapper.h"

#include "gui/controls/QelBaseControl.h"
#include "gui/toolkit/CQelFontDesc.h"
#include "gui/toolkit/CQelFontWrapper.h"
#include "gui/toolkit/CQelViewAttributes.h"
#include "gui/toolkit/QelKitValues.h"

namespace Kelvorn {

CQelTextLabelWrapper::CQelTextLabelWrapper(QelBaseControl* hosted) : CQelTextLabel(toKitRect(hosted->getRect()))
{
    control = hosted;
    hosted->setEngineView(this);
}

CQelTextLabelWrapper::~CQelTextLabelWrapper()
{
    if (control != nullptr) {
        control->setEngineView(nullptr);
        delete control;
        control = nullptr;
    }
}

void CQelTextLabelWrapper::invalidate() { setDirty(true); }

void CQelTextLabelWrapper::setTooltip(const char* text) { CQelViewAttributes::setTooltip(*this, text); }

void CQelTextLabelWrapper::setBackColor(const QelColor& color) { guikit::TextLabel::setBackColor(toKitColor(color)); }

void CQelTextLabelWrapper::setValue(double value)
{
    guikit::Control::setValue(static_cast<float>(value));
    setDirty(true);
}

void CQelTextLabelWrapper::setViewSize(const QelRect& rect) { CQelViewAttributes::setViewSize(*this, rect); }

bool CQelTextLabelWrapper::isAttached() { return guikit::View::isAttached(); }

void CQelTextLabelWrapper::setTag(int32_t tag) { CQelViewAttributes::setTag(*this, tag); }

int32_t CQelTextLabelWrapper::getTag() { return guikit::Control::getTag(); }

void CQelTextLabelWrapper::setText(const char* text)
{
    guikit::TextLabel::setText(text != nullptr ? text : "");
    setDirty(true);
}

void CQelTextLabelWrapper::setFont(QelFont* font)
{
    if (font != nullptr)
        guikit::TextLabel::setFont(CQelFontWrapper::fontDescOf(font));
}

void CQelTextLabelWrapper::setFontColor(const QelColor& color) { guikit::TextLabel::setFontColor(toKitColor(color)); }

void CQelTextLabelWrapper::setStyle(int32_t style)
{
    guikit::TextLabel::setStyle(style);
    setDirty(true);
}

} // namespace Kelvorn
