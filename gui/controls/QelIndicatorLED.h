// LED image laid over a base image with the value as its opacity.
#pragma once

#include "gui/controls/QelCustomControl.h"

class QelIndicatorLED : public QelCustomControl {
public:
    // baseBitmap becomes the control's bitmap; offset is kept but not used in drawing.
    QelIndicatorLED(const QelRect& rect, int32_t tag, QelBitmap* ledBitmap, QelBitmap* baseBitmap,
                    const QelPoint& offset);
    ~QelIndicatorLED() override;

    void draw(QelDrawContext* context) override;
    // A click does nothing (3); moves and releases are not handled (2).
    int32_t onMouseDown(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseMoved(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseUp(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseEntered(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseExited(QelPoint& where, QelButtonState& buttons) override;

    QelBitmap* getLedBitmap() const { return ledBitmap; }
    const QelPoint& getOffset() const { return offset; }
    bool isHovered() const { return hover; }

protected:
    QelPoint offset;
    QelBitmap* ledBitmap;
    bool hover = false;
};
