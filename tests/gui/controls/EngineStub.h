// An editor window stand-in over a headless frame: a product area 52 pixels below the window's top, real kit
// containers, a stale mouse position, and every parameter edit recorded.
#pragma once

#include "gui/engine/QelMasterGraphicalEngine.h"
#include "gui/toolkit/CQelViewContainer.h"
#include "gui/toolkit/CQelViewContainerWrapper.h"
#include "gui/toolkit/QelKitValues.h"
#include "tests/gui/toolkit/ViewsFixture.h"

#include <memory>
#include <utility>
#include <vector>

namespace Kelvorn::test {

class EngineStub : public QelMasterGraphicalEngine {
public:
    static constexpr double kStripHeight = 52.0; // the product area starts this far down the window

    EngineStub(guikit::Frame* frame, guikit::ControlListener* listener, double width, double height)
        : listener(listener)
    {
        content = new CQelViewContainer({0, kStripHeight, width, kStripHeight + height});
        frame->addView(content);
        strip = makeContainer({0, 0, width, kStripHeight});
        frame->addView(strip->getView());
    }
    ~EngineStub() override
    {
        // Containers made but not shown belong to nobody: give them back (their controls go with them).
        std::vector<guikit::View*> loose;
        for (auto& w : wrappers)
            if (w->getView()->getParentView() == nullptr)
                loose.push_back(w->getView());
        for (guikit::View* v : loose)
            v->forget();
    }

    // A container in the 52-pixel strip above the product area, as the preset bar's.
    CQelViewContainerWrapper* stripContainer() const { return strip; }

    void setBackgroundBitmap(QelBitmap*) override {}
    void setBackgroundBitmapId(int32_t) override {}
    void addViewContainer(QelViewContainer* c) override
    {
        if (auto* w = dynamic_cast<CQelViewContainerWrapper*>(c))
            content->addView(w->getView());
    }
    void removeViewContainer(QelViewContainer* c) override
    {
        if (auto* w = dynamic_cast<CQelViewContainerWrapper*>(c))
            content->removeView(w->getView(), false);
    }
    QelViewContainer* createViewContainer(const QelRect& rect) override { return makeContainer(rect); }
    bool containsViewContainer(QelViewContainer* c) override
    {
        auto* w = dynamic_cast<CQelViewContainerWrapper*>(c);
        return w != nullptr && w->getView()->getParentView() == content;
    }
    QelBitmap* createBitmap(int32_t, int32_t) override { return nullptr; }
    QelPoint* getMousePosition(QelPoint* where) override
    {
        *where = staleMouse;
        return where;
    }
    int32_t* getMouseButtons(int32_t* buttons) override
    {
        *buttons = 0;
        return buttons;
    }
    void performParameterEdit(int32_t id, double value) override { edits.emplace_back(id, value); }
    void setEditorSize(int32_t, int32_t) override {}
    void setPopupOpen(bool) override {}
    void invalidateFrame() override {}
    void* getUserData() override { return nullptr; }
    QelBaseEditor* getEditor() override { return nullptr; }

    QelPoint staleMouse{-500.0, -500.0}; // what the last idle tick saw: nowhere near the control
    std::vector<std::pair<int32_t, double>> edits;

private:
    CQelViewContainerWrapper* makeContainer(const QelRect& rect)
    {
        auto* view = new CQelViewContainer(toKitRect(rect));
        view->setMouseableArea(toKitRect(rect));
        wrappers.push_back(std::make_unique<CQelViewContainerWrapper>(this, view, listener));
        return wrappers.back().get();
    }

    guikit::ControlListener* listener;
    CQelViewContainer* content;
    CQelViewContainerWrapper* strip;
    std::vector<std::unique_ptr<CQelViewContainerWrapper>> wrappers;
};

// A headless window of 600 x 452 pixels with the stub engine and a recording listener.
class EngineFrame : public ::testing::Test {
protected:
    static constexpr double kWidth = 600.0;
    static constexpr double kHeight = 400.0;

    RecordingListener listener;
    guikit::test::HeadlessHarness h{kWidth, kHeight + EngineStub::kStripHeight};
    EngineStub engine{h.frame, &listener, kWidth, kHeight};
};

} // namespace Kelvorn::test
