// What the product editor created during one opening, and how it hands it to the window's view tree.
#pragma once

#include <cstddef>
#include <vector>

class QelBaseControl;
class QelMasterGraphicalEngine;
class QelViewContainer;

// The kit's view tree destroys only what is in it when the frame goes. A container never attached, a
// control never added, or one taken out again would outlive the window, so the editor keeps a record
// of everything it made and, at close, puts every loose piece back into the tree (or deletes a control
// that never got a view) and deletes the container wrappers, which never own their views.
class EditorViewOwnership {
public:
    EditorViewOwnership() = default;
    EditorViewOwnership(const EditorViewOwnership&) = delete;
    EditorViewOwnership& operator=(const EditorViewOwnership&) = delete;
    ~EditorViewOwnership();

    // parent null: the container belongs on the engine's content; otherwise inside parent.
    void adoptContainer(QelViewContainer* container, QelViewContainer* parent);
    // The container the control belongs in. A part of another control (a knob's value box) is only put back
    // into its container: its owner deletes it when it never got a view.
    void adoptControl(QelBaseControl* control, QelViewContainer* container, bool partOfAnother = false);

    // Called while the frame still exists: afterwards the tree holds everything and the record is empty.
    void handOver(QelMasterGraphicalEngine* engine);

private:
    struct OwnedContainer {
        QelViewContainer* container;
        QelViewContainer* parent;
    };
    struct OwnedControl {
        QelBaseControl* control;
        QelViewContainer* container;
        bool partOfAnother;
    };
    std::vector<OwnedContainer> containers;
    std::vector<OwnedControl> controls;
};
