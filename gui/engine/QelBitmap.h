// A drawable image: size in unscaled editor pixels and pixel access.
#pragma once

#include "gui/engine/QelResource.h"

class QelBitmapPixelAcces;

class QelBitmap : public QelResource {
public:
    // Pixels divided by the scale factor; 0.0 for an empty bitmap.
    virtual double getWidth() = 0;
    virtual double getHeight() = 0;
    // New access with one reference, released with forget; null for an empty bitmap.
    virtual QelBitmapPixelAcces* createPixelAccess() = 0;
};
