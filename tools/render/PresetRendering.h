// Presets for the renderer: listing the preset trees, finding a preset, and loading it into the
// bundle's controller so that its edits reach the processor as a host passes them on.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "presets/QelPresetProgram.h"
#include "tools/host/ParameterChanges.h"
#include "tools/host/PluginModule.h"

namespace Steinberg::Vst {
class IComponent;
}

namespace Kelvorn::Render {

// The three preset trees (Application, Designer, My presets): tree, folder and preset names,
// indented by level. A user sub-folder that is the user folder itself or one listed before it
// (through a symbolic link) is left out with its presets. Notes on err say which folders the
// plug-in's cut-off (125 sub-folders, 512 presets a folder) shortens. Creates and writes nothing.
void listPresets(std::ostream& out, std::ostream& err);

// A factory preset (name in any letter case) or a user preset (file name without ".qel") as the
// preset manager loads it: the parameter defaults, then the preset's values of the ids stored in
// presets. Factory presets are looked up first. False and a reason when none has that name, or
// when the user preset of that name cannot be read (and why).
bool findPreset(const std::string& name, QelPresetProgram& program, std::string& error);
// A *.qel file (current or predecessor format) as the preset loader reads it. False and a reason
// when the file gives no values.
bool readPresetFileProgram(const std::string& path, QelPresetProgram& program, std::string& error);

// A controller state whose bank holds the program, with the global values at their defaults.
std::vector<uint8_t> makePresetState(const QelPresetProgram& program);

// Creates the controller that the processor names, hands it the processor's state and then the
// preset's state, and queues the edits it sends to the host as the processor's parameter changes.
bool applyPresetThroughController(Host::PluginModule& module, Steinberg::Vst::IComponent* processor,
                                  const std::vector<uint8_t>& processorState, const QelPresetProgram& program,
                                  Host::ParameterChanges& changes, std::string& error);

} // namespace Kelvorn::Render
