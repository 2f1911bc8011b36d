// A draw context over a bitmap of its own; its origin shifts most drawing positions.
#pragma once

#include "gui/engine/QelDrawContext.h"

class QelOffscreenContext : public QelDrawContext {
public:
    virtual void remember() = 0;
    virtual void forget() = 0;
    virtual void setOrigin(const QelPoint& origin) = 0;
    // Draws the offscreen bitmap into destRect of dest (a control's context during its draw), opaque.
    virtual void copyTo(QelDrawContext* dest, const QelRect& destRect) = 0;
    // A new bitmap showing the offscreen surface; null without a surface.
    virtual QelBitmap* getBitmap() = 0;
};
