// The editor window's part the controls sheet needs: engine containers inside one region of a kit frame.
#pragma once

#include "gui/engine/QelNullGraphicalEngine.h"
#include "platform/guikit/Control.h"

#include <memory>
#include <vector>

namespace Kelvorn {

class CQelViewContainer;
class CQelViewContainerWrapper;

namespace controlsheet {

// Reports of the sheet's controls go nowhere: the sheet only shows states.
struct QuietListener : guikit::ControlListener {
    void valueChanged(guikit::Control*) override {}
};

// Containers it makes are shown inside `region` (a container of the frame), as a window's product area;
// their controls report to `listener`, or nowhere without one. Everything else is the null engine's.
class SheetEngine : public QelNullGraphicalEngine {
public:
    explicit SheetEngine(guikit::ViewContainer* region, guikit::ControlListener* listener = nullptr);
    ~SheetEngine() override;

    void addViewContainer(QelViewContainer* container) override;
    void removeViewContainer(QelViewContainer* container) override;
    QelViewContainer* createViewContainer(const QelRect& rect) override;
    bool containsViewContainer(QelViewContainer* container) override;

    guikit::ViewContainer* getRegion() const { return region; }

private:
    guikit::ViewContainer* region;
    QuietListener quiet;
    guikit::ControlListener* listener;
    std::vector<std::unique_ptr<CQelViewContainerWrapper>> wrappers;
};

} // namespace controlsheet
} // namespace Kelvorn
