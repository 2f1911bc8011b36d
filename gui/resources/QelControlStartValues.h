// Start value and default value of a control, by its tag.
#pragma once

#include <cstdint>

// Tags 0 to 37 start at factory preset 0's value of that parameter; every other tag at its parameter default.
double qelControlStartValue(int32_t tag);
// The parameter default of the tag (0.0 for every tag above 41).
double qelControlDefaultValue(int32_t tag);
