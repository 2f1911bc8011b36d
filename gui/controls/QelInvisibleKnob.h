// Knob without a filmstrip over a read-out: rounded highlight under the mouse, optional note-row stepping.
#pragma once

#include "gui/controls/QelAnimKnob.h"
#include "parameters/NoteTables.h"

class QelInvisibleKnob : public QelAnimKnob {
public:
    static constexpr double kInvisibleDragRange = 230.0; // pixels for the whole range

    QelInvisibleKnob(const QelRect& rect, int32_t tag);

    void setValue(double value) override;
    void draw(QelDrawContext* context) override;
    int32_t onMouseDown(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseMoved(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseUp(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseEntered(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseExited(QelPoint& where, QelButtonState& buttons) override;
    bool onWheel(QelPoint& where, const float& distance, QelButtonState& buttons) override;

    // Owner's settings (set directly after construction) and the gesture flags the editor reads and clears.
    bool dragging = false;
    bool wheelUsed = false;
    bool hover = false;
    bool backlightEnabled = true;
    bool linearWheel = false; // the wheel counts the distance linearly instead of squared
    bool shiftHeld = false;
    bool noteStepMode = false;      // a drag steps through the note table's rows
    bool altResets = true;          // an Alt press resets; the wheel is ignored with Alt
    bool ignoreControlWheel = true; // the wheel is ignored with the control key
    bool resetDone = false;
    bool doubleClicked = false;
    bool notifyOnPress = false; // a plain press reports the value at once
    double direction = 1.0;     // sign of the last drag or wheel movement
    const QelNoteTable* noteTable = &kDelayNoteTable;
    int32_t noteRowCount = kNoteRowCount;

    // Exposed so the owner can tune them like the fields above.
    using QelAnimKnob::dragRange;
    using QelAnimKnob::fineRange;
    using QelAnimKnob::fineWheelFactor;
    using QelAnimKnob::wheelStep;

private:
    // Steps the value through the note rows; Shift reaches every row, else only enabled rows.
    int32_t noteStepMove(const QelPoint& where, QelButtonState buttons, double delta);
};
