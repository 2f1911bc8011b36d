// Sheet engine: kit containers made on request and shown inside the engine's region of the frame.
#include "tools/controlsheet/SheetEngine.h"

#include "gui/toolkit/CQelViewContainer.h"
#include "gui/toolkit/CQelViewContainerWrapper.h"
#include "gui/toolkit/QelKitValues.h"

namespace Kelvorn::controlsheet {

namespace {

// Returns the kit view behind an engine container only when the container is a
// CQelViewContainerWrapper; any other container, and a null one, gives null, so the callers below
// then do nothing.
guikit::View* kitViewOf(QelViewContainer* container)
{
    auto* wrapper = dynamic_cast<CQelViewContainerWrapper*>(container);
    return wrapper != nullptr ? wrapper->getView() : nullptr;
}

} // namespace

// A null listener falls back to the member `quiet`, so every wrapper made later has a listener to
// report to.
SheetEngine::SheetEngine(guikit::ViewContainer* region, guikit::ControlListener* listener)
    : region(region), listener(listener != nullptr ? listener : &quiet)
{}

SheetEngine::~SheetEngine()
{
    // Containers made but not shown belong to nobody: give them back with their controls.
    std::vector<guikit::View*> loose;
    // A view with no parent view was either never added to a region or was removed from one; only
    // those views are passed to forget.
    for (auto& wrapper : wrappers)
        if (wrapper->getView()->getParentView() == nullptr)
            loose.push_back(wrapper->getView());
    for (guikit::View* view : loose)
        view->forget();
}

void SheetEngine::addViewContainer(QelViewContainer* container)
{
    if (guikit::View* view = kitViewOf(container))
        region->addView(view);
}

void SheetEngine::removeViewContainer(QelViewContainer* container)
{
    if (guikit::View* view = kitViewOf(container))
        region->removeView(view, false);
}

QelViewContainer* SheetEngine::createViewContainer(const QelRect& rect)
{
    // The rect sets both the view's size and its mouseable area, so the container takes input
    // across its whole rectangle.
    auto* view = new CQelViewContainer(toKitRect(rect));
    view->setMouseableArea(toKitRect(rect));
    // The engine owns each wrapper it makes. The returned pointer stays valid until the engine is
    // destroyed, because a unique_ptr's object does not move when the vector grows.
    wrappers.push_back(std::make_unique<CQelViewContainerWrapper>(this, view, listener));
    return wrappers.back().get();
}

bool SheetEngine::containsViewContainer(QelViewContainer* container)
{
    guikit::View* view = kitViewOf(container);
    // Contained means shown directly in this engine's region: a container added elsewhere, or
    // removed, counts as not contained.
    return view != nullptr && view->getParentView() == region;
}

} // namespace Kelvorn::controlsheet
