// Undo / redo arrows of the preset strip: the left half reports 0.0 (undo), the right half 1.0 (redo).
#pragma once

#include "presetbar/PresetBarNudgeControl.h"

class PresetBarUndoRedoControl : public PresetBarNudgeControl {
public:
    PresetBarUndoRedoControl(const QelRect& rect, int tag);

    void draw(QelDrawContext* context) override;

    QelRect undoBox, redoBox;

protected:
    void placeGeometry() override;
};
