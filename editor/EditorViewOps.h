// View operations the editor's behaviour repeats: redraw, the attached test, showing and hiding a control.
#pragma once

#include "gui/controls/QelBaseControl.h"
#include "gui/engine/QelEngineView.h"
#include "gui/engine/QelViewContainer.h"

// Every helper accepts null controls and containers and then does nothing (answers false).

inline void redrawControl(QelBaseControl* control)
{
    if (control != nullptr && control->getEngineView() != nullptr)
        control->getEngineView()->invalidate();
}

inline void setControlValue(QelBaseControl* control, double value)
{
    if (control == nullptr)
        return;
    control->setValue(value);
    redrawControl(control);
}

// For what the idle sets on every tick: a control that already shows the value is not drawn again.
inline void updateControlValue(QelBaseControl* control, double value)
{
    if (control != nullptr && control->getValue() != value)
        setControlValue(control, value);
}

inline bool isControlAttached(QelBaseControl* control)
{
    return control != nullptr && control->getEngineView() != nullptr && control->getEngineView()->isAttached();
}

inline void showControlIn(QelViewContainer* container, QelBaseControl* control)
{
    if (container != nullptr && control != nullptr && !isControlAttached(control))
        container->addControl(control);
}

inline void hideControlIn(QelViewContainer* container, QelBaseControl* control)
{
    if (container != nullptr && isControlAttached(control))
        container->removeControl(control);
}

// Shows `shown` and hides `hidden` in the same place of container.
inline void swapControlsIn(QelViewContainer* container, QelBaseControl* hidden, QelBaseControl* shown)
{
    hideControlIn(container, hidden);
    showControlIn(container, shown);
}

inline void showContainerIn(QelViewContainer* parent, QelViewContainer* child)
{
    if (parent != nullptr && child != nullptr && !child->isAttached())
        parent->addViewContainer(child);
}

inline void hideContainerIn(QelViewContainer* parent, QelViewContainer* child)
{
    if (parent != nullptr && child != nullptr && child->isAttached())
        parent->removeViewContainer(child);
}
