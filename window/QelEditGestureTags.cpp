// Control tags to the parameter their gestures edit.
#include "window/QelEditGestureTags.h"

#include <array>
#include <utility>

namespace Kelvorn {

namespace {

// Tags 0 to 41 are parameter ids themselves; these others send one parameter.
constexpr std::array<std::pair<int32_t, int32_t>, 25> kTagParameters = {{
    {71, 15},  {72, 15}, // delay time nudge buttons
    {73, 17},  {74, 17}, // delay note nudge buttons
    {75, 17},  {76, 17}, // the two delay-note menus
    {100, 17},           // the Delay Note knob over the read-out
    {88, 32},            // the LFO-note menu (and the encoder's value box)
    {98, 15},  {99, 35}, // typed delay in milliseconds, typed tempo
    {80, 4},   {81, 6},   {82, 5},   {83, 21}, {84, 26},  {85, 27},  {86, 29}, {87, 30}, {89, 33}, // value boxes
    {101, 11}, {102, 13}, {103, 12}, {104, 3}, {105, 10}, {106, 24},
}};

constexpr int32_t kLastParameterTag = 41;

} // namespace

int32_t editGestureParameter(int32_t tag)
{
    if (tag >= 0 && tag <= kLastParameterTag)
        return tag;
    for (const auto& [controlTag, parameter] : kTagParameters)
        if (controlTag == tag)
            return parameter;
    return -1;
}

} // namespace Kelvorn
