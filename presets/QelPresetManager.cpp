// Preset manager: construction, loading and applying programs, preset selection, A/B and the
// working program that follows parameter changes.
#include "presets/QelPresetManager.h"

#include "parameters/ParameterTable.h"
#include "parameters/QelMasterController.h"
#include "platform/os/TickClock.h"
#include "presets/FactoryBank.h"
#include "presets/GlobalSettings.h"
#include "presets/QelPresetTree.h"

#include <cmath>
#include <cstdio>
#include <cstring>

// Raised in the constructor and lowered in the destructor. It is atomic because managers can be
// made and released on any thread.
std::atomic<int32_t> gPresetManagerCount{0};

namespace {

bool isInPreset(int32_t id)
{
    return (getParameterFlags(id) & kParamInPreset) != 0;
}

} // namespace

// Fails when out is null, the entry is missing, or its values can't be read. keepGlobals only
// matters for the two factory trees, so a user preset always writes its global ids.
bool loadPresetEntry(int32_t tree, int32_t folder, int32_t entry, QelPresetProgram* out, bool keepGlobals)
{
    if (!out)
        return false;
    const QelPresetEntry* found = getPresetEntry(tree, folder, entry);
    double values[kPresetParameterCount] = {};
    if (!found || !getPresetEntryValues(found, values)) {
        setPresetProgramName(out, "error loading preset");
        return false;
    }
    const bool factory = tree == kApplicationTree || tree == kDesignerTree;
    for (int32_t id = 0; id < kPresetParameterCount; ++id) {
        const int32_t flags = getParameterFlags(id);
        if (!(flags & kParamInPreset))
            continue;
        if (keepGlobals && factory && (flags & kParamGlobal))
            continue;
        out->values[id] = float(values[id]);
    }
    if (found->factoryIndex >= 0) {
        // The buffer has room for 63 characters, but setPresetProgramName keeps only the first 23.
        char name[64] = {};
        getFactoryPreset(found->factoryIndex, nullptr, name, nullptr);
        setPresetProgramName(out, name);
    } else {
        setPresetProgramName(out, found->fileName.c_str());
    }
    return true;
}

// The trees are acquired before anything else because loadPresetEntry below reads them. A null
// clock falls back to the system tick clock.
QelPresetManager::QelPresetManager(QelMasterController* host_, const Kelvorn::TickClock* clock_)
    : zoomPercent(gZoomPercent), host(host_), clock(clock_ ? clock_ : &Kelvorn::SystemTickClock::instance()),
      hintsAtStart(gHintsEnabled)
{
    acquirePresetTrees();
    ++gPresetManagerCount;

    stateBuffer = new uint8_t[size_t(kStateBufferSize)]();

    // The values start at 0.5, so if loading the first Application entry fails, setup A still
    // holds a full program, named "error loading preset".
    for (float& v : setupA.program.values)
        v = 0.5f;
    loadPresetEntry(kApplicationTree, 0, 0, &setupA.program, false);
    setupA.loadedProgram = setupA.program;
    setupA.modified = false;
    // Both setups start identical and unmodified, with A active.
    setupB = setupA;
    pointAtSetup(setupA);

    // The bank must exist before loadFactoryPrograms, which copies into it only when it is
    // non-null. defaultProgram thus becomes factory program 0.
    bank = new QelPresetProgram[kBankProgramCount]();
    loadFactoryPrograms();
    defaultProgram = bank[0];
}

QelPresetManager::~QelPresetManager()
{
    // Only what this process changed: another instance or process may have stored newer values.
    // The zoom is written by setZoom when it changes.
    // A store that cannot be written (or a failed allocation) must not escape a destructor.
    if (gHintsEnabled != hintsAtStart) {
        try {
            writeGlobalSetting(kHintsSetting, double(gHintsEnabled));
        } catch (...) {
        }
    }

    // The trees are released last, after the counter drops, so no tree use outlives the manager.
    delete[] bank;
    delete[] stateBuffer;
    --gPresetManagerCount;
    releasePresetTreesUse();
}

void QelPresetManager::loadFactoryPrograms()
{
    for (int32_t index = 0; index < kBankProgramCount; ++index) {
        // name[255] is zeroed after the call, so strlen always stops inside the buffer. Names over
        // 23 characters only trigger the warning, because setPresetProgramName truncates them to
        // 23.
        char name[256] = "Init";
        double values[kPresetParameterCount] = {};
        getFactoryPreset(index, values, name, nullptr);
        name[sizeof name - 1] = 0;
        if (std::strlen(name) > 23)
            std::fprintf(
                stderr,
                "\n*********************************************************\nWARNING: preset name is too long!\n%ld "
                "chars\n***  %s ***\n*********************************************************\n",
                long(std::strlen(name)), name);
        QelPresetProgram& program = factoryPrograms[index];
        setPresetProgramName(&program, name);
        for (int32_t id = 0; id < kPresetParameterCount; ++id)
            program.values[id] = float(values[id]);
    }
    // Copies all 134 factory programs over the bank, discarding any bank loaded earlier.
    if (bank)
        std::memcpy(bank, factoryPrograms, sizeof factoryPrograms);
    // The clipboard program starts out as factory program 0.
    clipboardProgram = factoryPrograms[0];
}

// The three pointers lead into setupA or setupB, which are members, so they stay valid for the
// manager's lifetime. copySetup copies contents, never these pointers.
void QelPresetManager::pointAtSetup(QelSetup& setup)
{
    activeProgram = &setup.program;
    activeLoadedProgram = &setup.loadedProgram;
    activeModified = &setup.modified;
}

// While applying is set, onParameterChange neither records history nor edits the active program.
// So values the host echoes back during the load are not stored twice.
void QelPresetManager::applyProgram(const QelPresetProgram* program)
{
    if (!host || !program)
        return;
    applying = true;
    host->editParameter(kBeginLoad, 1.0);
    for (int32_t id = 0; id < kPresetParameterCount; ++id)
        if (isInPreset(id))
            host->editParameter(id, double(program->values[id]));
    host->editParameter(kEndLoad, 1.0);
    applying = false;
}

// location.entry changes between the two undo calls, so the step is kept unless the same entry is
// reselected. If loading fails, the program keeps its old values under the error name.
void QelPresetManager::selectEntry(int32_t entry)
{
    beginUndoStep();
    location.entry = entry;
    loadPresetEntry(location.tree, location.folder, entry, activeProgram, true);
    *activeLoadedProgram = *activeProgram;
    *activeModified = false;
    applyProgram(activeProgram);
    endUndoStep();
}

void QelPresetManager::selectNextEntry()
{
    const int32_t size = getPresetFolderSize(location.tree, location.folder);
    if (size <= 0)
        return;
    // With size 5: entry 2 goes to 3, entry 4 stays at 4, entry -1 goes to 0, and entry 9 goes to
    // 4.
    selectEntry(location.entry + 1 < size ? std::max(location.entry + 1, 0) : size - 1);
}

void QelPresetManager::selectPreviousEntry()
{
    if (getPresetFolderSize(location.tree, location.folder) <= 0)
        return;
    // Entry 0 or -1 (nothing selected) goes to 0.
    selectEntry(location.entry >= 1 ? location.entry - 1 : 0);
}

// Copies the whole setup, including loaded program and modified flag. Nothing is sent to the host,
// even when the target setup is the active one.
void QelPresetManager::copySetup(bool aToB)
{
    if (aToB)
        setupB = setupA;
    else
        setupA = setupB;
}

void QelPresetManager::switchToSetup(bool useB)
{
    pointAtSetup(useB ? setupB : setupA);
    applyProgram(activeProgram);
}

// Only the values are compared, byte for byte; a changed name alone does not mark the program
// modified.
void QelPresetManager::updateModified()
{
    *activeModified =
        std::memcmp(activeProgram->values, activeLoadedProgram->values, sizeof activeProgram->values) != 0;
}

void QelPresetManager::onParameterChange(int32_t id, double value)
{
    // An id equal to parameterCount passes this check. It is later ignored by
    // recordParameterChange and by the store below.
    if (id < 0 || id > parameterCount)
        return;
    // A NaN has no place in a program and no integer form for the history.
    if (std::isnan(value))
        return;
    // Clamped to 0..1, e.g. 1.3 becomes 1.0 and -0.2 becomes 0.0.
    value = value < 0.0 ? 0.0 : (value > 1.0 ? 1.0 : value);

    // History is recorded before the store because recordParameterChange compares the new value
    // with the one still in the active program.
    if (!undoing && !applying)
        recordParameterChange(id, value);
    // During applyProgram the active program already holds the values being sent.
    if (applying)
        return;
    if (id < kPresetParameterCount)
        activeProgram->values[id] = float(value);
    updateModified();
}
