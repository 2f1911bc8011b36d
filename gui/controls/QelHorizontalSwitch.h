// Multi-position switch with positions side by side: click or drag selects, the wheel steps, Ctrl/Alt resets.
#pragma once

#include "gui/controls/QelBaseControl.h"

class QelHorizontalSwitch : public QelBaseControl {
public:
    // positions below 2 count as 2 (a position's value divides by positions - 1).
    QelHorizontalSwitch(const QelRect& rect, int32_t tag, QelBitmap* bitmap, int32_t positions);

    void draw(QelDrawContext* context) override;
    int32_t onMouseDown(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseMoved(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseUp(QelPoint& where, QelButtonState& buttons) override;
    bool onWheel(QelPoint& where, const float& distance, QelButtonState& buttons) override;

    int32_t getPositions() const { return positions; }
    double getSegmentWidth() const { return segmentWidth; }
    // The position a value shows: trunc((positions - 1) x value + 0.5).
    int32_t positionOf(double value) const;

protected:
    // The position under x (in the container's coordinates) with the current segment width.
    int32_t positionAt(double x) const;
    // The start of both presses: not handled (2) without the left button, a reset (3) with Ctrl or Alt;
    // otherwise measures the segments, opens the gesture and returns true (result untouched).
    bool openPress(QelButtonState buttons, int32_t& result);

    int32_t positions;
    double segmentWidth = 0.0;
};
