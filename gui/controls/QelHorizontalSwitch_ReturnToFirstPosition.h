// Horizontal switch whose click on the position already selected returns it to the first position.
#pragma once

#include "gui/controls/QelHorizontalSwitch.h"

class QelHorizontalSwitch_ReturnToFirstPosition : public QelHorizontalSwitch {
public:
    QelHorizontalSwitch_ReturnToFirstPosition(const QelRect& rect, int32_t tag, QelBitmap* bitmap, int32_t positions);

    int32_t onMouseDown(QelPoint& where, QelButtonState& buttons) override;
};
