// Middle base of the custom-drawn controls: a default value of its own, 0.5 until set.
#pragma once

#include "gui/controls/QelBaseControl.h"

class QelCustomControl : public QelBaseControl {
public:
    QelCustomControl(const QelRect& rect, int32_t tag, QelBitmap* bitmap, QelControlKind kind)
        : QelBaseControl(rect, tag, bitmap, kind)
    {}

    void setDefaultValue(double value) override { customDefault = value; }
    double getDefaultValue() override { return customDefault; }

protected:
    double customDefault = 0.5;
};
