// Horizontal fader: a background bitmap and a handle dragged along it; Ctrl jumps, Alt or a double click resets.
#pragma once

#include "gui/controls/QelBaseControl.h"

// The creator sets the handle, its width, the travel, the wheel step and the fine factor after construction.
class QelHorizontalSlider : public QelBaseControl {
public:
    // bitmap: the background.
    QelHorizontalSlider(const QelRect& rect, int32_t tag, QelBitmap* bitmap);
    ~QelHorizontalSlider() override;

    void draw(QelDrawContext* context) override;
    int32_t onMouseDown(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseMoved(QelPoint& where, QelButtonState& buttons) override;
    int32_t onMouseUp(QelPoint& where, QelButtonState& buttons) override;
    bool onWheel(QelPoint& where, const float& distance, QelButtonState& buttons) override;

    // Remembered by the creator, forgotten by the slider's destructor.
    QelBitmap* handleBitmap = nullptr;
    double handleWidth = 0.0; // pixels
    double travel = 0.0;      // pixels of handle travel for the whole range: |width - handleWidth|
    QelButtonState startButtons = 0;
    double wheelStep = 0.0;  // value change of one wheel notch
    double fineFactor = 1.0; // factor on drag and wheel while Shift is held

    bool isDragging() const { return dragging; }

protected:
    bool dragging = false;
    float lastX = 0.0f; // the horizontal mouse position last used
};
