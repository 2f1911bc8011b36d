// Rotary knob drawn from a filmstrip, turned by a straight drag or the wheel.
#pragma once

#include "gui/controls/QelBaseControl.h"
#include "gui/controls/QelFilmstrip.h"

class QelAnimKnob : public QelBaseControl {
public:
    static constexpr double kDefaultDragRange = 300.0;  // pixels of travel for the whole range
    static constexpr double kDefaultFineRange = 1500.0; // the same with Shift held

    // bitmap: the filmstrip or null; frameCount frames in `columns` columns.
    QelAnimKnob(const QelRect& rect, int32_t tag, QelBitmap* bitmap, int32_t frameCount, int32_t columns);

    void draw(QelDrawContext* context) override;
    int32_t onMouseDown(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseMoved(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseUp(QelPoint& where, QelButtonState& buttons) override;
    bool onWheel(QelPoint& where, const float& distance, QelButtonState& buttons) override;

    void setDragRange(double pixels);
    // fineRange = dragRange / factor; a factor <= 0 gives 1500 pixels. Call after setDragRange.
    void setFineFactor(double factor);
    void setWheelStep(double step);
    void setWheelFineStep(double factor);

    int32_t getFrameCount() const { return strip.frameCount; }
    int32_t getRows() const { return strip.rows; }
    int32_t getFrameWidth() const { return strip.frameWidth; }
    int32_t getFrameHeight() const { return strip.frameHeight; }
    double getDragRange() const { return dragRange; }
    double getFineRange() const { return fineRange; }
    double getWheelStep() const { return wheelStep; }
    double getFineWheelFactor() const { return fineWheelFactor; }
    // Source offset in the filmstrip of the frame the current value shows.
    QelPoint currentFrameOffset() const;

protected:
    // Sets frame geometry again, e.g. for a strip other than the one the base was built with.
    void setFilmstrip(int32_t frameCount, int32_t columns);
    // wheelStep and fineWheelFactor from the tag's step count.
    void deriveWheelSteps();
    // Starts a drag at `where`: the rate follows Shift.
    void startDrag(const QelPoint& where, QelButtonState buttons);
    // Follows a drag move; the rate changes without a jump when the modifiers change. Returns the new value.
    double dragValue(const QelPoint& where, QelButtonState buttons);
    // The wheel turn of the knob: one notch steps once, a smaller distance steps by its fraction.
    void wheelTurn(float distance, QelButtonState buttons);
    // Redraws the knob (and what a derived knob shows with it).
    virtual void redrawKnob();

    QelFilmstrip strip;
    double startValue = 0.0;
    QelButtonState startButtons = 0;
    QelPoint startPoint;
    double activeRange = kDefaultDragRange;
    double valuePerPixel = 1.0 / kDefaultDragRange;
    double wheelStep = 0.001;
    double fineWheelFactor = 1.0;
    double dragRange = kDefaultDragRange;
    double fineRange = kDefaultFineRange;
};
