// Text label wrapper: a kit label of the control's rectangle.
#include "gui/toolkit/CQelTextLabelWrapper.h"

#include "gui/controls/QelBaseControl.h"
#include "gui/toolkit/QelKitValues.h"

namespace Kelvorn {

CQelTextLabelWrapper::CQelTextLabelWrapper(QelBaseControl* hosted)
    : CQelTextViewBridge(hosted, toKitRect(hosted->getRect()))
{}

} // namespace Kelvorn
