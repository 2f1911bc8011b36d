// The control rectangles of the product editor as the editor places them.
#include "tools/artgen/Layout.h"

namespace artgen {

const std::vector<Placed>& controlLayout()
{
    static const std::vector<Placed> layout = {
        {"about", {1096, 19, 1186, 57}, false},
        {"global indicator", {150, 6, 536, 17}, false},
        {"bypass lamp", {467.5, 82, 478.5, 94}, false},
        {"headroom", {55, 26.5, 66, 89}, false},
        {"process", {1114, 59.5, 1145, 106.5}, false},
        {"hi cut", {336.5, 59.5, 367.5, 106.5}, false},
        {"fb invert", {375.5, 59.5, 406.5, 106.5}, false},
        {"delay invert", {415, 59.5, 446, 106.5}, false},
        {"inf repeat", {539, 59.5, 570, 106.5}, false},
        {"x2", {102, 59.5, 133, 106.5}, false},
        {"clock mode", {616, 29, 638, 45}, false},
        {"global", {195, 22, 212, 37}, false},
        {"show extensions", {1123.5, 159, 1185, 191.5}, false},
        {"input", {148.5, 34, 196.5, 82}, false},
        {"output", {210, 34, 258, 82}, false},
        {"mix", {479.5, 34, 527.5, 82}, false},
        {"feedback", {272.5, 34, 320.5, 82}, false},
        {"manual vco", {840, 34, 888, 82}, false},
        {"depth", {902, 34, 950, 82}, false},
        {"waveform", {963.5, 34, 1011.5, 82}, false},
        {"delay up", {583, 45, 619, 85}, false},
        {"delay knob", {619, 45.5, 636, 80.5}, false},
        {"delay down", {636, 45, 672, 85}, false},
        {"lfo panel", {1021, 19, 1093, 96}, false},
        {"lfo knob", {1026, 34, 1074, 82}, false},
        {"lfo led", {1080, 82, 1091, 94}, false},
        {"readout", {679, 33, 811, 83}, false},
        {"digits", {684, 42.5, 794, 72.5}, false},
        {"blink led", {794, 36, 808, 52}, false},
        {"x2 inf lamp", {794, 52, 808, 80}, false},
        {"tempo source", {689, 35.5, 771, 42.5}, false},
        {"bpm", {775, 35.5, 794, 42.5}, false},
        {"dotted", {728, 72.5, 760, 79.5}, false},
        {"triplet", {760, 72.5, 793, 79.5}, false},
        {"hide extensions", {1123.5, 159, 1185, 191.5}, true},
        {"global indicator 2", {486, 144, 520, 157}, true},
        {"global indicator 3", {87, 128, 144, 139}, true},
        {"global indicator 4", {49, 183, 72, 192}, true},
        {"gr led 1", {45, 161, 56, 173}, true},
        {"gr led 2", {66, 161, 77, 173}, true},
        {"sensitivity", {49.5, 192, 71.5, 208}, true},
        {"reference level", {95, 155, 138, 198}, true},
        {"hi cut freq", {370, 155, 413, 198}, true},
        {"direction", {663, 164, 826, 204}, true},
        {"processing mode", {154, 164, 317, 204}, true},
        {"lfo phase", {1085, 164, 1108, 187}, true},
        {"lfo sync", {1030, 164, 1071, 204}, true},
        {"bypass", {483, 164, 524, 204}, true},
        {"env invert", {968, 164, 1009, 204}, true},
    };
    return layout;
}

const std::vector<Box>& valueBoxLayout(bool extensions)
{
    // Box top = knob top + value-box offset + 2; heights 14 (the encoder's is 10).
    static const std::vector<Box> main = {
        {148.5, 83, 196.5, 97}, {210, 83, 258, 97},   {479.5, 83, 527.5, 97}, {272.5, 83, 320.5, 97},
        {840, 83, 888, 97},     {902, 83, 950, 97},   {963.5, 83, 1011.5, 97},
    };
    static const std::vector<Box> lower = {
        {95, 201, 138, 215}, {370, 201, 413, 215}, {1085, 193, 1108, 207},
    };
    return extensions ? lower : main;
}

} // namespace artgen
