// The control rectangles of the product editor, taken from the editor's layout table.
#include "tools/artgen/Layout.h"

#include "editor/EditorLayout.h"

namespace artgen {

namespace {

Box toBox(const EditorBox& b)
{
    return {b.left, b.top, b.right, b.bottom};
}

Box containerBox(EditorContainer container)
{
    return toBox(containerPlace(container).box);
}

// The panel artwork shows the delay-mode nudge cluster, the LFO rate panel and the read-out; the clock-mode
// cluster, the LFO note panel and the About page lie on the same spots or above the panel.
bool paintedOnPanel(EditorContainer container)
{
    return container == EditorContainer::Main || container == EditorContainer::Extensions ||
           container == EditorContainer::DelayNudge || container == EditorContainer::LfoRate ||
           container == EditorContainer::Readout;
}

} // namespace

const Box kReadout = containerBox(EditorContainer::Readout);
const Box kLfoPanel = containerBox(EditorContainer::LfoRate);
const Box kAboutSpot = toBox(productAreaBox(controlPlace(EditorControl::AboutButton)));
const Box kExtensionsToggle = toBox(productAreaBox(controlPlace(EditorControl::ShowExtensionsButton)));
const double kExtensionsTop = containerPlace(EditorContainer::Extensions).box.top;

const std::vector<Placed>& controlLayout()
{
    static const std::vector<Placed> layout = [] {
        std::vector<Placed> placed;
        for (const EditorControlPlace& place : editorControls())
            if (paintedOnPanel(place.container))
                placed.push_back(
                    {place.field, toBox(productAreaBox(place)), place.container == EditorContainer::Extensions});
        return placed;
    }();
    return layout;
}

const std::vector<Box>& valueBoxLayout(bool extensions)
{
    // One plate per knob place: the global twins share their preset knob's plate; the LFO panels draw
    // their own.
    static const auto boxes = [](EditorContainer container) {
        std::vector<Box> plates;
        const EditorBox origin = containerPlace(container).box;
        for (const EditorControlPlace& place : editorControls()) {
            if (place.container != container || !isEditBoxKnob(place))
                continue;
            const Box box = toBox(valueBoxOf(place).movedBy(origin.left, origin.top));
            bool shared = false;
            for (const Box& b : plates)
                shared = shared || (b.left == box.left && b.top == box.top);
            if (!shared)
                plates.push_back(box);
        }
        return plates;
    };
    static const std::vector<Box> main = boxes(EditorContainer::Main);
    static const std::vector<Box> lower = boxes(EditorContainer::Extensions);
    return extensions ? lower : main;
}

} // namespace artgen
