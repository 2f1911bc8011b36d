// Hint texts of the product editor's controls, by tooltip index (mostly the control's tag).
#pragma once

#include <cstdint>

// The parameter's long name, ":\n" and the index's text; the text alone for indices without a parameter;
// "..." for indices without a text. Valid until the next call (one process-wide buffer, UI thread only).
const char* getControlTooltip(int32_t index);
