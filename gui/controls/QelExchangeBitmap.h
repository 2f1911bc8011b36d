// Bitmap exchange of the controls that take a new image while shown: the old reference is given back.
#pragma once

class QelBitmap;
class QelEngineView;

// A null bitmap is ignored; otherwise `held` forgets its bitmap, takes and remembers the new one, and the
// view (when there is one) redraws.
void qelExchangeBitmap(QelBitmap*& held, QelBitmap* next, QelEngineView* view);
