// Text view bridge: the engine text operations on the kit label, for the label and edit wrappers.
#include "gui/toolkit/CQelTextViewBridge.h"

#include "gui/controls/QelBaseControl.h"
#include "gui/toolkit/CQelFontDesc.h"
#include "gui/toolkit/CQelFontWrapper.h"
#include "gui/toolkit/CQelTextEdit2.h"
#include "gui/toolkit/CQelTextLabel.h"
#include "gui/toolkit/CQelViewAttributes.h"
#include "gui/toolkit/QelKitValues.h"

namespace Kelvorn {

// Called only from the constructor, after the kit view is fully built, so the control's back link
// points at a complete object.
template <class KitView> void CQelTextViewBridge<KitView>::host(QelBaseControl* hosted)
{
    CQelViewAttributes::hostControl(*this, hosted);
}

// The hosted control is unlinked and deleted in this body, before the QelEngineTextEdit and kit
// view bases are destroyed, so the control is gone while the view still exists.
template <class KitView> CQelTextViewBridge<KitView>::~CQelTextViewBridge()
{
    CQelViewAttributes::deleteHostedControl(*this);
}

// Only marks the kit view dirty instead of drawing now.
template <class KitView> void CQelTextViewBridge<KitView>::invalidate()
{
    this->setDirty(true);
}

template <class KitView> void CQelTextViewBridge<KitView>::setTooltip(const char* text)
{
    CQelViewAttributes::setTooltip(*this, text);
}

// The qualified calls here go straight to the kit label, so both instantiated views must derive
// from guikit::TextLabel.
template <class KitView> void CQelTextViewBridge<KitView>::setBackColor(const QelColor& color)
{
    guikit::TextLabel::setBackColor(toKitColor(color));
}

template <class KitView> void CQelTextViewBridge<KitView>::setValue(double value)
{
    // The engine's double is narrowed to the kit's float, so a value such as 0.1 is stored as the
    // nearest float.
    guikit::Control::setValue(static_cast<float>(value));
    this->setDirty(true);
}

template <class KitView> void CQelTextViewBridge<KitView>::setViewSize(const QelRect& rect)
{
    CQelViewAttributes::setViewSize(*this, rect);
}

template <class KitView> bool CQelTextViewBridge<KitView>::isAttached()
{
    // Both bases declare isAttached, so the kit view's answer is named explicitly.
    return guikit::View::isAttached();
}

template <class KitView> void CQelTextViewBridge<KitView>::setTag(int32_t tag)
{
    CQelViewAttributes::setTag(*this, tag);
}

template <class KitView> int32_t CQelTextViewBridge<KitView>::getTag()
{
    // Like isAttached, qualified to take the kit control's tag.
    return guikit::Control::getTag();
}

template <class KitView> void CQelTextViewBridge<KitView>::setText(const char* text)
{
    // A null text becomes the empty text, so the kit label never receives null.
    guikit::TextLabel::setText(text != nullptr ? text : "");
    this->setDirty(true);
}

template <class KitView> void CQelTextViewBridge<KitView>::setFont(QelFont* font)
{
    // A null font is ignored and the previous font stays in use.
    if (font != nullptr)
        guikit::TextLabel::setFont(CQelFontWrapper::fontDescOf(font));
}

template <class KitView> void CQelTextViewBridge<KitView>::setFontColor(const QelColor& color)
{
    guikit::TextLabel::setFontColor(toKitColor(color));
}

template <class KitView> void CQelTextViewBridge<KitView>::setStyle(int32_t style)
{
    guikit::TextLabel::setStyle(style);
    this->setDirty(true);
}

// The member definitions live only in this file, so these two explicit instantiations are the only
// kit views the bridge can be used with.
template class CQelTextViewBridge<CQelTextLabel>;
template class CQelTextViewBridge<CQelTextEdit2>;

} // namespace Kelvorn
