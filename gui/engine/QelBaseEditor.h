// What the editor window asks of the product editor: open, close, parameter and control changes, idle.
#pragma once

#include "gui/engine/QelRect.h"

#include <cstdint>

class QelMasterGraphicalEngine;

// The window calls open and close in pairs, any number of times; parameterChanged, valueChanged and onIdle
// may arrive while closed, and then change only the editor's own state. UI thread only.
class QelBaseEditor {
public:
    explicit QelBaseEditor(QelMasterGraphicalEngine* engine) : engine(engine) {}
    QelBaseEditor(const QelBaseEditor&) = delete;
    QelBaseEditor& operator=(const QelBaseEditor&) = delete;
    virtual ~QelBaseEditor() = default;

    // After the window has created its frame and content container.
    virtual void open() = 0;
    // Before the frame removes and destroys its views.
    virtual void close() = 0;
    // Every parameter or pseudo-id the controller reports.
    virtual void parameterChanged(int32_t id, double value) = 0;
    // A control the user moved, after the preset bar has seen it.
    virtual void valueChanged(int32_t tag, double value) = 0;
    // Every editor timer tick.
    virtual void onIdle() = 0;

    // The product GUI's size in unscaled pixels, set by the constructor; the window sizes itself from its
    // right and bottom edges (the preset strip comes on top).
    QelRect editorRect;
    // The owning window; not owned.
    QelMasterGraphicalEngine* engine;
};
