// Handing the editor's containers and controls to the window's view tree at close.
#include "editor/EditorViewOwnership.h"

#include "gui/controls/QelBaseControl.h"
#include "gui/engine/QelEngineView.h"
#include "gui/engine/QelMasterGraphicalEngine.h"
#include "gui/engine/QelViewContainer.h"

EditorViewOwnership::~EditorViewOwnership()
{
    // Without a hand-over (no frame was ever there) only objects without views can exist. Latest first:
    // a part comes after its owner, which may delete it.
    for (auto owned = controls.rbegin(); owned != controls.rend(); ++owned)
        if (owned->control->getEngineView() == nullptr && !owned->partOfAnother)
            delete owned->control;
    for (OwnedContainer& owned : containers)
        delete owned.container;
}

void EditorViewOwnership::adoptContainer(QelViewContainer* container, QelViewContainer* parent)
{
    if (container != nullptr)
        containers.push_back({container, parent});
}

void EditorViewOwnership::adoptControl(QelBaseControl* control, QelViewContainer* container, bool partOfAnother)
{
    if (control != nullptr)
        controls.push_back({control, container, partOfAnother});
}

void EditorViewOwnership::handOver(QelMasterGraphicalEngine* engine)
{
    // Controls first, latest first (a part before its owner, which may delete it): a control without a
    // view was never shown and is ours to delete; one with a view goes back into its container, which
    // then owns the view and, through it, the control.
    for (auto owned = controls.rbegin(); owned != controls.rend(); ++owned) {
        if (owned->control->getEngineView() == nullptr) {
            if (!owned->partOfAnother)
                delete owned->control;
        } else if (owned->container != nullptr && !owned->container->containsControl(owned->control, false)) {
            owned->container->addControl(owned->control);
        }
    }
    controls.clear();
    // Then every container that is not in the tree joins its parent; the wrappers never own their views.
    for (OwnedContainer& owned : containers) {
        if (owned.parent != nullptr) {
            if (!owned.parent->containsViewContainer(owned.container, false))
                owned.parent->addViewContainer(owned.container);
        } else if (engine != nullptr && !engine->containsViewContainer(owned.container)) {
            engine->addViewContainer(owned.container);
        }
    }
    for (OwnedContainer& owned : containers)
        delete owned.container;
    containers.clear();
}
