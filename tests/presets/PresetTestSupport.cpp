// Test support for the preset trees and manager.
#include "PresetTestSupport.h"

#include "presets/ChunkWriter.h"
#include "presets/QelPresetManager.h"
#include "presets/QelUserPresetFolder.h"

#include <cmath>
#include <cstdlib>
#include <fstream>

namespace vt_test {

void RecordingController::editParameter(int32_t id, double value)
{
    edits.emplace_back(id, value);
    // Every call is recorded, but only ids 0..38 are echoed, so other ids are kept in the record
    // without reaching the manager.
    if (echoTo && id >= 0 && id <= 38)
        echoTo->onParameterChange(id, value);
}

std::vector<int32_t> RecordingController::editIds() const
{
    std::vector<int32_t> ids;
    for (const auto& e : edits)
        ids.push_back(e.first);
    return ids;
}

double RecordingController::lastValue(int32_t id) const
{
    // Searching from the back makes the newest value for an id win; NaN compares unequal to
    // anything, so a missing id fails any equality check.
    for (auto it = edits.rbegin(); it != edits.rend(); ++it)
        if (it->first == id)
            return it->second;
    return std::nan("");
}

QelPresetProgram makeProgram(const char* name, float base)
{
    QelPresetProgram program{};
    setPresetProgramName(&program, name);
    for (int32_t id = 0; id < kPresetParameterCount; ++id)
        program.values[id] = std::fmod(base + 0.013f * float(id), 1.0f);
    return program;
}

void writePresetFileAt(const fs::path& path, const QelPresetProgram& program)
{
    fs::create_directories(path.parent_path());
    std::vector<uint8_t> chunk = makePresetChunk(program, {});
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(chunk.data()), std::streamsize(chunk.size()));
}

void touchFile(const fs::path& path)
{
    fs::create_directories(path.parent_path());
    // The single 'x' makes a file that exists but is not a valid preset.
    std::ofstream(path) << "x";
}

} // namespace vt_test
