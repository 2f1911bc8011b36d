// Presets for the renderer, through the preset trees and the bundle's own controller.
#include "tools/render/PresetRendering.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>

#include "parameters/ParameterTable.h"
#include "plugin/QelSettingsTrailer.h"
#include "presets/ChunkWriter.h"
#include "presets/FactoryBank.h"
#include "presets/PresetFileLoader.h"
#include "presets/QelPresetManager.h"
#include "presets/QelPresetTree.h"
#include "presets/QelUserPresetFolder.h"
#include "presets/QelUserPresetScan.h"
#include "tools/host/ControllerHost.h"
#include "tools/render/UserPresetReview.h"

namespace Kelvorn::Render {

namespace {

// This array is indexed directly by tree number in listPresets, so its order must follow the tree
// constants from kApplicationTree to kMyPresetsTree.
const char* const kTreeNames[] = {"Application", "Designer", "My presets"};

// The trees and the user presets as a fresh plug-in instance sees them; built again when the home
// folder changed since (no preset manager of this process holds them).
void buildTrees()
{
    // The loader hook is set on every call, before any tree is built or scanned.
    gPresetFileLoader = loadLegacyPresetFile;
    // Trees built for a different user folder are released, so the next step builds them again for
    // the current path.
    if (gPresetTreesBuilt && gUserPresetFolder != makeUserPresetFolderPath())
        releasePresetTrees();
    if (!gPresetTreesBuilt)
        initPresetTrees(false);
    // The user scan runs on every call, including when the trees were already built.
    scanUserPresets();
}

// Entries with a negative factoryIndex are user presets named by their file name; the others take
// their name from the factory bank.
std::string entryName(const QelPresetEntry& entry)
{
    if (entry.factoryIndex < 0)
        return entry.fileName;
    char name[kPresetNameSize + 40] = {};
    getFactoryPreset(entry.factoryIndex, nullptr, name, nullptr);
    return name;
}

// Lengths are compared first, then each character lowercased; the unsigned char cast keeps
// std::tolower defined for bytes above 127. "delay" matches "DELAY", but "Delay" does not match
// "Delays".
bool sameName(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Every stored id starts at its default, so ids that a preset does not set keep the defaults.
QelPresetProgram defaultProgram()
{
    QelPresetProgram program{};
    for (int32_t id = 0; id < kPresetParameterCount; ++id)
        program.values[id] = static_cast<float>(getParameterDefault(id));
    return program;
}

// unreadable is kept apart from notFound so that findPreset can say why a preset that exists
// failed to load.
enum class Lookup { notFound, loaded, unreadable };

// Looks through one tree's folders; the My presets "All" folder (slot 0) lists every user preset.
// The entry found is reported in *found.
Lookup findInTree(int32_t tree, const std::string& name, QelPresetProgram& program, const QelPresetEntry** found)
{
    const QelPresetTree* presetTree = getPresetTree(tree);
    if (presetTree == nullptr)
        return Lookup::notFound;
    // The search stops at the first entry whose name matches, in folder order and then entry
    // order, so a same-named entry later in the tree is never reached.
    for (int32_t folder = 0; folder < presetTree->count; ++folder)
        for (int32_t entry = 0; entry < getPresetFolderSize(tree, folder); ++entry) {
            const QelPresetEntry* candidate = getPresetEntry(tree, folder, entry);
            if (candidate != nullptr && sameName(entryName(*candidate), name)) {
                *found = candidate;
                // The program is reset to defaults immediately before the load, so values from an
                // earlier load never carry over.
                program = defaultProgram();
                // When that load fails, the result is unreadable, and later entries with the same
                // name are not tried.
                return loadPresetEntry(tree, folder, entry, &program, true) ? Lookup::loaded : Lookup::unreadable;
            }
        }
    return Lookup::notFound;
}

} // namespace

void listPresets(std::ostream& out, std::ostream& err)
{
    // The review marks repeated user folders; they are hidden both as folders and as entries in
    // other folders, such as "All", through found->folder.
    buildTrees();
    const UserFolderReview review = reviewUserFolders();
    for (int32_t tree = kApplicationTree; tree <= kMyPresetsTree; ++tree) {
        out << kTreeNames[tree] << "\n";
        const QelPresetTree* presetTree = getPresetTree(tree);
        for (int32_t folder = 0; presetTree != nullptr && folder < presetTree->count; ++folder) {
            if (tree == kMyPresetsTree && review.skipped(folder))
                continue;
            char folderName[64] = {};
            getPresetFolderName(tree, folder, folderName, sizeof folderName);
            out << "  " << folderName << "\n";
            for (int32_t entry = 0; entry < getPresetFolderSize(tree, folder); ++entry) {
                const QelPresetEntry* found = getPresetEntry(tree, folder, entry);
                if (found != nullptr && !(tree == kMyPresetsTree && review.skipped(found->folder)))
                    out << "    " << entryName(*found) << "\n";
            }
        }
    }
    // Notes go to err after the listing, so out holds only the trees.
    for (const std::string& note : review.notes)
        err << "vt-render: note: " << note << "\n";
}

bool findPreset(const std::string& name, QelPresetProgram& program, std::string& error)
{
    buildTrees();
    const QelPresetEntry* found = nullptr;
    // Only the Application tree and then My presets are searched; the Designer tree is never
    // searched by name.
    Lookup lookup = findInTree(kApplicationTree, name, program, &found);
    if (lookup == Lookup::notFound)
        lookup = findInTree(kMyPresetsTree, name, program, &found);
    if (lookup == Lookup::loaded)
        return true;
    // An unreadable entry is reported with the path built from it and the reason that
    // whyUnreadable finds on disk.
    if (lookup == Lookup::unreadable && found != nullptr) {
        const std::string path = userPresetPath(*found);
        error = "the user preset \"" + name + "\" (" + path + ") could not be read: " + whyUnreadable(path);
        return false;
    }
    error = "no factory or user preset is named \"" + name + "\" (see --list-presets)";
    return false;
}

bool readPresetFileProgram(const std::string& path, QelPresetProgram& program, std::string& error)
{
    // The error_code overload keeps a missing path from throwing; a missing path or a folder both
    // fail here.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) {
        error = "cannot read preset file " + path;
        return false;
    }
    // The loader sets only what the file holds; value 0 tells whether it held anything.
    program = defaultProgram();
    // The -1 marker is kept only if the loader writes no value 0, so any value of 0 or more
    // written there counts as success.
    program.values[0] = -1.0f;
    // The loader's return value is not used; only the marker decides.
    loadLegacyPresetFile(path.c_str(), 0, &program);
    if (program.values[0] < 0.0f) {
        error = path + " is not a preset file of this product or its predecessor";
        return false;
    }
    return true;
}

std::vector<uint8_t> makePresetState(const QelPresetProgram& program)
{
    // The same program is copied into each of the three initialised bank slots.
    const QelPresetProgram bank[kStateBankProgramCount] = {program, program, program};
    // The buffer is large enough for the prefix, the header, up to 8192 bytes of chunk and the
    // trailer. It is then cut to the chunk's real size plus the trailer, so the trailer follows
    // the chunk directly.
    std::vector<uint8_t> state(kStatePrefixSize + kChunkHeaderSize + 8192 + QelSettingsTrailer::kByteSize);
    const int32_t chunkSize = writeStateChunkInto(state.data(), state.size(), bank, QelChunkHostState{});
    state.resize(static_cast<std::size_t>(chunkSize) + QelSettingsTrailer::kByteSize);

    // The global values as a fresh instance has them: a preset never carries them.
    QelSettingsTrailer trailer;
    trailer.entries[QelSettingsTrailer::kMarkerEntry] = QelSettingsTrailer::kMarker;
    trailer.entries[QelSettingsTrailer::kManualTempoEntry] = getParameterDefault(kManualTempo);
    trailer.entries[QelSettingsTrailer::kEnforceManualTempoEntry] = getParameterDefault(kEnforceManualTempo);
    // Show-extensions is set to 1.0, not to a parameter default.
    trailer.entries[QelSettingsTrailer::kShowExtensionsEntry] = 1.0;
    trailer.entries[QelSettingsTrailer::kGlobalEntry] = getParameterDefault(kGlobal);
    trailer.entries[QelSettingsTrailer::kGlblInputEntry] = getParameterDefault(kGlobalInput);
    trailer.entries[QelSettingsTrailer::kGlblMixEntry] = getParameterDefault(kGlobalMix);
    trailer.entries[QelSettingsTrailer::kGlblOutputEntry] = getParameterDefault(kGlobalOutput);
    trailer.entries[QelSettingsTrailer::kGlblBypassEntry] = getParameterDefault(kGlobalBypass);
    trailer.entries[QelSettingsTrailer::kGlblReferenceLevelEntry] = getParameterDefault(kGlobalReferenceLevel);
    trailer.entries[QelSettingsTrailer::kGlblSensitivityEntry] = getParameterDefault(kGlobalSensitivity);
    // The trailer goes at offset chunkSize, the room the resize left; for example, a 3000-byte
    // chunk gives a state of 3000 + kByteSize bytes.
    trailer.writeTo(state.data() + chunkSize);
    return state;
}

bool applyPresetThroughController(Host::PluginModule& module, Steinberg::Vst::IComponent* processor,
                                  const std::vector<uint8_t>& processorState, const QelPresetProgram& program,
                                  Host::ParameterChanges& changes, std::string& error)
{
    // The order is fixed: initialise, connect, then the processor's state, then clear edits, then
    // the preset state. Clearing between the two states means the edits moved into changes come
    // from the preset state.
    auto controller = Host::ControllerHost::create(module, processor, error);
    if (!controller)
        return false;
    if (controller->initialize() != Steinberg::kResultOk) {
        error = "the controller did not initialise";
        return false;
    }
    // connect's result is not checked.
    controller->connect(processor);
    controller->setComponentState(processorState);
    controller->clearEdits();
    if (controller->setState(makePresetState(program)) != Steinberg::kResultOk) {
        error = "the controller refused the preset";
        return false;
    }
    // Moved edits are added to changes; runRenderer then adds the --set values after them.
    controller->moveEditsTo(changes);
    return true;
}

} // namespace Kelvorn::Render
