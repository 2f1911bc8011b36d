// A headless frame holding one engine container, a recording control listener and test controls.
#pragma once

#include "gui/controls/QelBaseControl.h"
#include "gui/engine/QelBitmap.h"
#include "gui/engine/QelDrawContext.h"
#include "gui/engine/QelOffscreenContext.h"
#include "gui/toolkit/CQelViewContainer.h"
#include "gui/toolkit/CQelViewContainerWrapper.h"
#include "tests/platform/guikit/KitTestViews.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Kelvorn::test {

// Logs every listener call by name in arrival order so tests can compare whole sequences;
// valueChanged also stores the control's value and tag at the time of the call, in parallel
// vectors.
struct RecordingListener : guikit::ControlListener {
    std::vector<std::string> calls;
    std::vector<float> values;
    std::vector<int32_t> tags;
    void valueChanged(guikit::Control* c) override
    {
        calls.push_back("value");
        values.push_back(c->getValue());
        tags.push_back(c->getTag());
    }
    void controlBeginEdit(guikit::Control*) override { calls.push_back("begin"); }
    void controlEndEdit(guikit::Control*) override { calls.push_back("end"); }
    void controlTagWillChange(guikit::Control*) override { calls.push_back("tag will change"); }
    void controlTagDidChange(guikit::Control*) override { calls.push_back("tag did change"); }
};

// A self-drawing control that fills its rectangle and logs its mouse calls.
class ProbeControl : public QelBaseControl {
public:
    // The kind defaults to custom; the factory test passes other kinds. When destroyedWithoutView
    // is given, the destructor sets it to whether the control had no engine view at that moment.
    ProbeControl(const QelRect& rect, int32_t tag, QelControlKind kind = kQelKindCustom,
                 bool* destroyedWithoutView = nullptr)
        : QelBaseControl(rect, tag, nullptr, kind), destroyedWithoutView(destroyedWithoutView)
    {}
    ~ProbeControl() override
    {
        if (destroyedWithoutView != nullptr)
            *destroyedWithoutView = getEngineView() == nullptr;
    }

    // The value onMouseDown returns, so a test can change how a press is answered; moved and up
    // always return 1.
    int32_t downResult = kQelMouseHandled;
    std::vector<std::string> calls;
    QelButtonState lastButtons = 0;
    QelPoint lastWhere;
    QelDrawContext* lastContext = nullptr;
    QelColor fill{0, 120, 220, 255};

    // Fills the control's own rectangle with fill and keeps the context, so tests can check pixels
    // and which context drew.
    void draw(QelDrawContext* context) override
    {
        lastContext = context;
        context->setFillColor(fill);
        context->drawRect(getRect(), 1);
    }
    int32_t onMouseDown(QelPoint& where, QelButtonState& buttons) override
    {
        return record("down", where, buttons, downResult);
    }
    int32_t onMouseMoved(QelPoint& where, QelButtonState& buttons) override
    {
        return record("moved", where, buttons, 1);
    }
    int32_t onMouseUp(QelPoint& where, QelButtonState& buttons) override { return record("up", where, buttons, 1); }
    // Logs the wheel like the other mouse calls and also keeps its distance; it always reports the
    // wheel as handled.
    bool onWheel(QelPoint& where, const float& distance, QelButtonState& buttons) override
    {
        record("wheel", where, buttons, 1);
        lastDistance = distance;
        return true;
    }
    float lastDistance = 0.0f;

private:
    // Keeps the call name, the point and the buttons of the latest mouse call, then returns the
    // result chosen by the caller.
    int32_t record(const char* what, QelPoint& where, QelButtonState& buttons, int32_t result)
    {
        calls.push_back(what);
        lastWhere = where;
        lastButtons = buttons;
        return result;
    }
    bool* destroyedWithoutView;
};

class EngineViews : public ::testing::Test {
protected:
    EngineViews()
    {
        // A 200 by 100 kit container added to the headless frame; the fixture keeps the raw
        // pointer only to inspect it.
        kitContainer = new CQelViewContainer({0, 0, 200, 100});
        h.frame->addView(kitContainer);
        container = std::make_unique<CQelViewContainerWrapper>(nullptr, kitContainer, &listener);
    }

    // Declared first, so it is destroyed last, after the wrapper that was given its address.
    RecordingListener listener;
    guikit::test::HeadlessHarness h;
    CQelViewContainer* kitContainer;
    std::unique_ptr<CQelViewContainerWrapper> container;
};

} // namespace Kelvorn::test
