// Engine-view operations that every kit view of a control shares: tooltip, size, tag and the hosted control.
#pragma once

#include "gui/engine/QelEngineView.h"
#include "gui/engine/QelRect.h"
#include "platform/guikit/Control.h"

#include <cstdint>

namespace Kelvorn::CQelViewAttributes {

// Stores the text with its terminating zero as the tooltip attribute, replacing an earlier one; null: nothing.
void setTooltip(guikit::Control& view, const char* text);
// Mouse-sensitive area, then the view size with a redraw.
void setViewSize(guikit::Control& view, const QelRect& rect);
// Negative tags are ignored; the listener hears before and after the change.
void setTag(guikit::Control& view, int32_t tag);
// Links the view and the control both ways; the view owns the control from then on.
void hostControl(QelEngineView& view, QelBaseControl* control);
// For the view's destructor: clears the control's link back to the view and deletes the control.
void deleteHostedControl(QelEngineView& view);

} // namespace Kelvorn::CQelViewAttributes
