// The per-instance preset manager: A/B setups, factory programs, bank, clipboard, undo history and
// the current place in the preset trees.
#pragma once

#include "platform/os/SettingsStore.h"
#include "presets/QelPresetLocation.h"
#include "presets/QelPresetProgram.h"
#include "presets/QelUndoStep.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

class QelMasterController;
namespace Kelvorn {
class TickClock;
}

inline constexpr int32_t kStateBufferSize = 186721;

// Live preset managers in the process (made and released on any thread); the preset trees exist while it is above 0.
extern std::atomic<int32_t> gPresetManagerCount;

// One A/B setup: the working program follows every change; loadedProgram is the reference of the
// modified test.
struct QelSetup {
    QelPresetProgram program{};
    QelPresetProgram loadedProgram{};
    bool modified = false;
};

// Loads the entry's values into out (ids stored in presets only; with keepGlobals, a factory preset
// leaves the ids that are also global alone) and names out after the entry. An entry that cannot be
// found or read names out "error loading preset" and leaves its values; false then.
bool loadPresetEntry(int32_t tree, int32_t folder, int32_t entry, QelPresetProgram* out, bool keepGlobals);

// UI thread only. The first manager of the process builds the preset trees, the last one frees them.
// The controller binding reports every change of an id stored in presets to onParameterChange;
// the preset bar and browser read and set the public fields directly.
class QelPresetManager {
    // First, so that it goes last: the destructor writes a shared setting.
    Kelvorn::SettingsStoreUse settingsUse;

public:
    // clock: the millisecond tick source of the undo history's joining; the system clock when null.
    explicit QelPresetManager(QelMasterController* host, const Kelvorn::TickClock* clock = nullptr);
    ~QelPresetManager();
    QelPresetManager(const QelPresetManager&) = delete;
    QelPresetManager& operator=(const QelPresetManager&) = delete;

    void loadFactoryPrograms();
    // Sends the program's preset values to the host between kBeginLoad and kEndLoad; the global ids
    // and the manual tempo are never sent.
    void applyProgram(const QelPresetProgram* program);
    void selectEntry(int32_t entry);
    void selectNextEntry();
    void selectPreviousEntry();
    void copySetup(bool aToB);
    // Points the active pointers at setup B (or A) and applies its program; no history step.
    void switchToSetup(bool setupB);
    bool isSetupBActive() const { return activeProgram == &setupB.program; }
    void onParameterChange(int32_t id, double value);

    // Undo history.
    void beginUndoStep();
    void endUndoStep();
    void undo();
    void redo();
    bool canUndo() const { return currentStep != oldestStep; }
    bool canRedo() const { return currentStep != newestStep; }

    // Chunks (the caller frees writePresetChunk's and writeBankChunk's buffers with std::free;
    // writeStateChunk's buffer belongs to the manager).
    int32_t writePresetChunk(uint8_t** out, const QelPresetProgram* program);
    int32_t writeBankChunk(uint8_t** out);
    int32_t writeStateChunk(uint8_t** out);
    // Reads a bank chunk (header first, chunkBytes long, never read beyond) into the bank and both
    // setups: setup A active, nothing modified, no entry selected.
    void readBankChunk(const uint8_t* chunk, size_t chunkBytes);

    // Zoom factor 0.7..4.0 from zoomPercent; setZoom stores it and writes the zoom setting.
    double getZoom() const;
    void setZoom(double factor);

    // Preset bar commands. Copy stores the active program, named "clipboard HH:MM:SS", as the shared
    // clipboard chunk; Paste makes a complete clipboard chunk the active and loaded program and
    // applies it (entry -1, no history step); false when nothing usable is stored.
    bool copyToClipboard();
    bool pasteFromClipboard();
    // Writes the active program as a preset file (".qel" ensured) without ever leaving a partly
    // written file, then rescans the user presets; false when nothing was written.
    bool savePresetFile(const std::string& path);
    // Saves into the user preset folder under a file name made from name (or the active program's
    // name when null), which cannot point outside that folder.
    bool saveUserPreset(const char* name = nullptr);

    QelPresetLocation location{0, 0, 0};
    bool applying = false;
    bool undoing = false;
    QelUndoStep undoSteps[kUndoStepCount]{};
    int32_t oldestStep = 0;
    int32_t newestStep = 0;
    int32_t currentStep = 0;
    uint32_t lastChangeTick = 0;
    QelSetup setupA{};
    QelSetup setupB{};
    QelPresetProgram* activeProgram = nullptr;
    QelPresetProgram* activeLoadedProgram = nullptr;
    bool* activeModified = nullptr;
    uint8_t* stateBuffer = nullptr;
    int32_t stateBufferSize = kStateBufferSize;
    QelPresetProgram* bank = nullptr;
    QelPresetProgram defaultProgram{};
    QelPresetProgram factoryPrograms[kBankProgramCount]{};
    QelPresetProgram clipboardProgram{};
    int32_t parameterCount = kPresetParameterCount;
    int32_t zoomPercent = 100;
    int32_t hostBypass = 0;
    QelMasterController* host = nullptr;

private:
    void pointAtSetup(QelSetup& setup);
    void recordParameterChange(int32_t id, double value);
    void updateModified();
    // The active program becomes the program that undo or redo sent.
    void takeSentProgram(const QelPresetProgram& program);
    void goToLocation(const QelPresetLocation& where);

    const Kelvorn::TickClock* clock = nullptr;
    // The shared hints value when this manager was made: the destructor writes it only when it changed.
    int32_t hintsAtStart = 1;
};
