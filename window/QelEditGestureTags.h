// Which parameter a gesture on a product control edits: the control's tag, or the parameter its tag
// stands for (a value box edits its knob's parameter, a note menu the note's).
#pragma once

#include <cstdint>

namespace Kelvorn {

// The parameter id a control of this tag sends, or -1 when the tag names no parameter. Whether the id
// is a host parameter is the caller's question.
int32_t editGestureParameter(int32_t tag);

} // namespace Kelvorn
