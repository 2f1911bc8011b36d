// View container wrapper: the engine's container operations on a kit container.
#include "gui/toolkit/CQelViewContainerWrapper.h"

#include "gui/controls/QelBaseControl.h"
#include "gui/toolkit/CQelBaseControlWrapper.h"
#include "gui/toolkit/CQelBitmap.h"
#include "gui/toolkit/CQelBitmapWrapper.h"
#include "gui/toolkit/CQelOptionMenuWrapper.h"
#include "gui/toolkit/CQelTextEditWrapper.h"
#include "gui/toolkit/CQelTextLabelWrapper.h"
#include "gui/toolkit/CQelViewContainer.h"
#include "gui/toolkit/QelKitValues.h"

namespace Kelvorn {

// Shared by every CQelViewContainer in the process; any wrapper's setContinuousRedraw switches it
// for all of them.
bool gContinuousRedraw = false;

void CQelViewContainer::drawFinished()
{
    // Re-marking itself dirty after each finished pass makes the container draw again in the next
    // pass for as long as the flag stays set.
    if (gContinuousRedraw)
        setDirty(true);
}

namespace {

// Kinds that have a kit view: 1 to 13.
bool hasKitView(QelControlKind kind)
{
    return kind >= 1 && kind <= 13;
}

} // namespace

CQelViewContainerWrapper::CQelViewContainerWrapper(QelMasterGraphicalEngine* engine, guikit::ViewContainer* view,
                                                   guikit::ControlListener* listener, bool frameLevel)
    : engine(engine), frameLevel(frameLevel), view(view), listener(listener)
{}

// Each kind is matched to its wrapper type with dynamic_cast, so an engine view of another type
// yields null rather than a mis-typed pointer.
guikit::View* CQelViewContainerWrapper::kitViewOf(QelBaseControl* control)
{
    if (control == nullptr || control->getEngineView() == nullptr)
        return nullptr;
    QelEngineView* engineView = control->getEngineView();
    switch (control->getKind()) {
    case kQelKindTextLabel: return dynamic_cast<CQelTextLabelWrapper*>(engineView);
    case kQelKindTextEdit: return dynamic_cast<CQelTextEditWrapper*>(engineView);
    case kQelKindOptionMenu: return dynamic_cast<CQelOptionMenuWrapper*>(engineView);
    // Kinds 1 to 13 other than the three text kinds use the base control wrapper. Kinds outside
    // that range have no kit view.
    default: return hasKitView(control->getKind()) ? dynamic_cast<CQelBaseControlWrapper*>(engineView) : nullptr;
    }
}

void CQelViewContainerWrapper::setViewSize(const QelRect& rect)
{
    if (view == nullptr)
        return;
    // Unlike the control's version, the size is set first, then the mouse area, and the container
    // is marked dirty explicitly.
    view->setViewSize(toKitRect(rect), true);
    view->setMouseableArea(toKitRect(rect));
    view->setDirty(true);
}

void CQelViewContainerWrapper::setBackgroundBitmap(QelBitmap* bitmap)
{
    if (view != nullptr)
        view->setBackground(CQelBitmapWrapper::kitBitmapOf(bitmap));
}

void CQelViewContainerWrapper::setBackgroundBitmapId(int32_t resourceId)
{
    if (view == nullptr)
        return;
    auto* bitmap = new CQelBitmap(resourceId);
    view->setBackground(bitmap);
    bitmap->forget(); // the container keeps its own reference
}

void CQelViewContainerWrapper::setBackgroundColor(const QelColor& color)
{
    if (view != nullptr)
        view->setBackgroundColor(toKitColor(color));
}

void CQelViewContainerWrapper::setAlphaValue(float alpha)
{
    if (view != nullptr)
        view->setAlphaValue(alpha);
}

void CQelViewContainerWrapper::setMouseEnabled(bool enabled)
{
    if (view != nullptr)
        view->setMouseEnabled(enabled);
}

void CQelViewContainerWrapper::setMouseableArea(const QelRect& rect)
{
    if (view != nullptr)
        view->setMouseableArea(toKitRect(rect));
}

bool CQelViewContainerWrapper::isAttached()
{
    return view != nullptr && view->isAttached();
}

void CQelViewContainerWrapper::setContinuousRedraw(bool on)
{
    // Does nothing without a kit container; otherwise the process-wide flag changes for all
    // containers, not only this one.
    if (view != nullptr)
        gContinuousRedraw = on;
}

bool CQelViewContainerWrapper::addViewContainer(QelViewContainer* child)
{
    // A child of another QelViewContainer implementation fails the cast and is refused with false.
    auto* wrapper = dynamic_cast<CQelViewContainerWrapper*>(child);
    if (view == nullptr || wrapper == nullptr || wrapper->view == nullptr)
        return false;
    return view->addView(wrapper->view);
}

bool CQelViewContainerWrapper::removeViewContainer(QelViewContainer* child)
{
    auto* wrapper = dynamic_cast<CQelViewContainerWrapper*>(child);
    if (view == nullptr || wrapper == nullptr || wrapper->view == nullptr)
        return false;
    return view->removeView(wrapper->view, false);
}

bool CQelViewContainerWrapper::addControl(QelBaseControl* control)
{
    if (view == nullptr || control == nullptr)
        return false;
    // A control without a view gets one from createControlView, which also adds it. A control that
    // already has one has its kit view added here.
    if (control->getEngineView() == nullptr)
        createControlView(control);
    else if (guikit::View* kitView = kitViewOf(control))
        view->addView(kitView); // a view shown elsewhere moves here
    // Recorded and reported as true even when the kind has no kit view to add.
    control->setContainer(this);
    view->setDirty(true);
    return true;
}

bool CQelViewContainerWrapper::removeControl(QelBaseControl* control)
{
    if (view == nullptr || control == nullptr)
        return false;
    guikit::View* kitView = kitViewOf(control);
    // True only if the kit view was actually a child of this container.
    const bool removed = kitView != nullptr && view->removeView(kitView, false);
    // The container link is also cleared when the view was not found here but the control still
    // names this container. The return value reports only the kit removal.
    if (removed || control->getContainer() == this)
        control->setContainer(nullptr);
    return removed;
}

QelPoint CQelViewContainerWrapper::localToWindow(const QelPoint& where)
{
    // Unattached, the point comes back unchanged.
    if (view == nullptr || !view->isAttached())
        return where;
    // The container's children lie in coordinates that start at its own top-left corner.
    const guikit::Rect& size = view->getViewSize();
    // A zero-size rectangle carries the point through parentToFrame. Example: a container whose
    // top-left is (100,50) maps local (10,5) to parent (110,55), then to frame coordinates.
    const guikit::Rect inFrame = view->parentToFrame(
        guikit::Rect{size.left + where.x, size.top + where.y, size.left + where.x, size.top + where.y});
    return QelPoint(inFrame.left, inFrame.top);
}

QelPoint CQelViewContainerWrapper::windowToLocal(const QelPoint& where)
{
    if (view == nullptr || !view->isAttached())
        return where;
    const guikit::Rect& size = view->getViewSize();
    const guikit::Point inParent = view->frameToParent(toKitPoint(where));
    // Inverse of localToWindow: frame point to parent point, then minus the top-left, so parent
    // (110,55) with top-left (100,50) gives (10,5).
    return QelPoint(inParent.x - size.left, inParent.y - size.top);
}

int32_t CQelViewContainerWrapper::getControlTagAt(const QelPoint& where, bool deep)
{
    // Returns -1 when there is no kit container, nothing is at the point, or the view found is not
    // a control.
    if (view == nullptr)
        return -1;
    guikit::View* found = view->getViewAt(toKitPoint(where), deep);
    guikit::Control* control = found != nullptr ? found->asControl() : nullptr;
    return control != nullptr ? control->getTag() : -1;
}

bool CQelViewContainerWrapper::containsViewContainer(QelViewContainer* child, bool deep)
{
    auto* wrapper = dynamic_cast<CQelViewContainerWrapper*>(child);
    if (view == nullptr || wrapper == nullptr || wrapper->view == nullptr)
        return false;
    // With deep set, nested descendants count as well as direct children.
    return view->isChild(wrapper->view, deep);
}

bool CQelViewContainerWrapper::containsControl(QelBaseControl* control, bool deep)
{
    if (view == nullptr || control == nullptr)
        return false;
    guikit::View* kitView = kitViewOf(control);
    // A control whose kind has no kit view is never reported as contained.
    return kitView != nullptr && view->isChild(kitView, deep);
}

} // namespace Kelvorn
