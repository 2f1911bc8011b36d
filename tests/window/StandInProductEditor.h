// A small product editor for the window tests: a few drag controls, recorded calls, a fixed size.
#pragma once

#include "gui/controls/QelBaseControl.h"
#include "gui/controls/QelTextEdit.h"
#include "gui/engine/QelBaseEditor.h"
#include "gui/engine/QelDrawContext.h"
#include "gui/engine/QelMasterGraphicalEngine.h"
#include "gui/engine/QelViewContainer.h"

#include <utility>
#include <vector>

namespace vt_test {

// Dragged up or down (1/100 per pixel), wheeled (1/10 a notch), reported as it changes.
class DragControl : public QelBaseControl {
public:
    DragControl(const QelRect& rect, int32_t tag) : QelBaseControl(rect, tag, nullptr, kQelKindCustom) {}
    int32_t onMouseDown(QelPoint& where, QelButtonState&) override
    {
        startY = where.y;
        startValue = value;
        return kQelMouseHandled;
    }
    int32_t onMouseMoved(QelPoint& where, QelButtonState& buttons) override
    {
        if ((buttons & kQelLeftButton) == 0)
            return kQelMouseHandled;
        setValueAndNotify(startValue + (startY - where.y) / 100.0);
        return kQelMouseHandled;
    }
    bool onWheel(QelPoint&, const float& distance, QelButtonState&) override
    {
        setValueAndNotify(value + distance / 10.0);
        return true;
    }
    void draw(QelDrawContext* context) override
    {
        const auto level = static_cast<uint8_t>(60 + 190 * value);
        context->setFillColor(QelColor(level, 90, 40, 255));
        context->drawRect(rect, 1);
    }

private:
    double startY = 0.0;
    double startValue = 0.0;
};

// 600 x 420: with the strip, the 472-pixel window of the zoom examples.
class StandInProductEditor : public QelBaseEditor {
public:
    static constexpr int32_t kKnobTag = 4;      // Input Gain
    static constexpr int32_t kDisplayTag = 61;  // a read-out: no parameter
    static constexpr int32_t kQuietTag = 9;     // a control with an empty tooltip
    static constexpr int32_t kValueBoxTag = 80; // the Input knob's value box: typed values of id 4

    explicit StandInProductEditor(QelMasterGraphicalEngine* engine) : QelBaseEditor(engine)
    {
        editorRect = QelRect(0.0, 0.0, 600.0, 420.0);
        last = this;
    }
    ~StandInProductEditor() override
    {
        if (last == this)
            last = nullptr;
    }

    void open() override
    {
        ++opens;
        container = engine->createViewContainer(editorRect);
        if (container == nullptr)
            return;
        container->setBackgroundColor(QelColor(20, 40, 70, 255));
        knob = new DragControl(QelRect(20, 20, 80, 80), kKnobTag);
        knob->setTooltip("Input gain");
        display = new DragControl(QelRect(120, 20, 180, 80), kDisplayTag);
        display->setTooltip("Read-out");
        quiet = new DragControl(QelRect(220, 20, 280, 80), kQuietTag);
        container->addControl(knob);
        container->addControl(display);
        container->addControl(quiet);
        valueBox = new QelTextEdit(QelRect(20, 90, 80, 106), kValueBoxTag, 1);
        valueBox->setText("0.0");
        container->addControl(valueBox);
        engine->addViewContainer(container);
    }
    void close() override
    {
        delete container; // the wrapper only; the views belong to the frame
        container = nullptr;
        knob = display = quiet = nullptr;
        valueBox = nullptr;
    }
    void parameterChanged(int32_t id, double value) override { parameters.emplace_back(id, value); }
    void valueChanged(int32_t tag, double value) override
    {
        values.emplace_back(tag, value);
        if (tag >= 0 && tag <= 41)
            engine->performParameterEdit(tag, value);
        if (tag == kValueBoxTag)
            engine->performParameterEdit(kKnobTag, 0.5); // a typed value of the Input knob
    }
    void onIdle() override { ++idles; }

    std::vector<std::pair<int32_t, double>> parameters;
    std::vector<std::pair<int32_t, double>> values;
    int32_t idles = 0;
    int32_t opens = 0;
    QelViewContainer* container = nullptr;
    DragControl* knob = nullptr;
    DragControl* display = nullptr;
    DragControl* quiet = nullptr;
    QelTextEdit* valueBox = nullptr;

    // The one the window made last (the window owns it).
    static inline StandInProductEditor* last = nullptr;
};

inline QelBaseEditor* makeStandInProductEditor(QelMasterGraphicalEngine* engine)
{
    return new StandInProductEditor(engine);
}

} // namespace vt_test
