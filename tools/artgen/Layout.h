// Where the editor's controls sit on the main panel (unscaled pixels, product area coordinates), read from
// the editor's layout table; the panel legends are placed from it and the artwork sheet outlines it.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace artgen {

struct Box {
    double left, top, right, bottom;
    double cx() const { return (left + right) * 0.5; }
    double cy() const { return (top + bottom) * 0.5; }
    double w() const { return right - left; }
    double h() const { return bottom - top; }
};

struct Placed {
    std::string name; // the editor's field name
    Box box;
    bool extensions; // lies on the extensions panel (shown only on its background)
};

// Knob face sizes by image: the drawn knob fills about this share of its frame.
constexpr double kKnobBodyShare = 0.78;

// The controls of the main panel and the extensions panel, with the rectangles the editor gives them.
const std::vector<Placed>& controlLayout();

// Value boxes under the knobs (the editor draws their text on these plates).
const std::vector<Box>& valueBoxLayout(bool extensions);

extern const Box kReadout;
extern const Box kLfoPanel;
extern const Box kAboutSpot;
extern const Box kExtensionsToggle;
extern const double kExtensionsTop;

} // namespace artgen
