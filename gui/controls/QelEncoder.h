// Endless rotary encoder: reports turns, which the editor applies; its frame turns and wraps.
#pragma once

#include "gui/controls/QelEditBoxAnimKnobWithStateBacklight.h"

class QelEncoder : public QelEditBoxAnimKnobWithStateBacklight {
public:
    // The product's encoder: tag 32, edit tag 88, 360 frames in 19 columns.
    QelEncoder(QelViewContainer* container, const QelRect& rect, const QelRect& backlightRect, int32_t tag,
               int32_t editTag, QelBitmap* bitmap, int32_t frameCount, int32_t columns, double boxOffset,
               double boxHeight);

    void draw(QelDrawContext* context) override;
    int32_t onMouseDown(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseMoved(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseUp(QelPoint& where, QelButtonState& buttons) override;
    bool onWheel(QelPoint& where, const float& distance, QelButtonState& buttons) override;

    int32_t getFramePosition() const { return framePosition; }
    double getDisplayTurn() const { return displayTurn; }

    // Read (and cleared) by the editor after each report.
    bool shiftHeld = false;
    double pendingTurn = 0.0; // turn not yet taken by the editor, in normalised units
    bool resetRequested = false;
    bool boxClicked = false;

protected:
    int32_t framePosition = 0;
    double displayTurn = 0.0; // turn not yet drawn
};
