// Interface ids of the editor view that the SDK subset declares but never defines.
#include "pluginterfaces/base/funknown.h"
#include "pluginterfaces/gui/iplugview.h"

// The edit controller hands out IPlugView objects (the SDK's EditorView queries this id), so the
// controller library carries the definitions; nothing else in the product may define them again.
namespace Steinberg {
DEF_CLASS_IID(IPlugView)
DEF_CLASS_IID(IPlugFrame)
} // namespace Steinberg
