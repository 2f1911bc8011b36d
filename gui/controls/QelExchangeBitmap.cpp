// Bitmap exchange with reference counting and a redraw.
#include "gui/controls/QelExchangeBitmap.h"

#include "gui/engine/QelBitmap.h"
#include "gui/engine/QelEngineView.h"

void qelExchangeBitmap(QelBitmap*& held, QelBitmap* next, QelEngineView* view)
{
    if (next == nullptr)
        return;
    // Remember first: exchanging a bitmap for itself must not drop its last reference.
    next->remember();
    if (held != nullptr)
        held->forget();
    held = next;
    if (view != nullptr)
        view->invalidate();
}
