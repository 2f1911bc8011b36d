// Bitmap holder release at unload.
#include "gui/resources/QelBitmapAutoReleaseHandler.h"

#include "gui/engine/QelBitmap.h"

QelBitmapAutoReleaseHandler::~QelBitmapAutoReleaseHandler()
{
    delete bitmap;
    bitmap = nullptr;
}
