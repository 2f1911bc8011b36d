// What the preset bar's Copy, Paste and Save ask of the preset manager, and its chunks and zoom.
#include "presets/QelPresetManager.h"

#include "presets/BankChunkReader.h"
#include "presets/ChunkWriter.h"
#include "presets/GlobalSettings.h"
#include "presets/PresetRecordParsers.h"
#include "presets/QelPresetTree.h"
#include "presets/QelUserPresetFolder.h"
#include "presets/QelUserPresetScan.h"

#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

// A malloc'ed copy that the caller frees with std::free, as the chunk operations promise.
int32_t handOut(const std::vector<uint8_t>& bytes, uint8_t** out)
{
    // A null out, an empty chunk or a failed malloc returns 0 and leaves *out as it was.
    if (!out || bytes.empty())
        return 0;
    *out = static_cast<uint8_t*>(std::malloc(bytes.size()));
    if (!*out)
        return 0;
    std::memcpy(*out, bytes.data(), bytes.size());
    return int32_t(bytes.size());
}

} // namespace

// The header carries the manager's current host bypass and zoom.
int32_t QelPresetManager::writePresetChunk(uint8_t** out, const QelPresetProgram* program)
{
    if (!program)
        return 0;
    return handOut(makePresetChunk(*program, {hostBypass, zoomPercent}), out);
}

int32_t QelPresetManager::writeBankChunk(uint8_t** out)
{
    if (!bank)
        return 0;
    // Slot 0 of the bank is overwritten with the active program, so the written bank always
    // carries the current sound.
    bank[0] = *activeProgram;
    return handOut(makeBankChunk({bank, size_t(kBankProgramCount)}, {hostBypass, zoomPercent}), out);
}

int32_t QelPresetManager::writeStateChunk(uint8_t** out)
{
    // Writes into the manager's own buffer. *out points into it and stays valid until the next
    // call or until the manager is destroyed. A size of 0 or less sets *out to null.
    if (!stateBuffer || !bank || !out)
        return 0;
    bank[0] = *activeProgram;
    const int32_t size = writeStateChunkInto(stateBuffer, size_t(stateBufferSize), {bank, size_t(kBankProgramCount)},
                                             {hostBypass, zoomPercent});
    *out = size > 0 ? stateBuffer : nullptr;
    return size;
}

void QelPresetManager::readBankChunk(const uint8_t* chunk, size_t chunkBytes)
{
    if (!chunk || !bank)
        return;
    const QelBankChunkResult result =
        readBankChunkInto(chunk, chunkBytes, {bank, size_t(kBankProgramCount)}, defaultProgram);
    if (!result.read)
        return;
    hostBypass = result.hostBypass;
    // A zoom of 0 or less in the chunk keeps the current zoom. Neither the shared zoom nor its
    // stored setting is touched here.
    if (result.zoomPercent > 0)
        zoomPercent = result.zoomPercent;
    // Both setups get the selected bank program as working and loaded program, with A active.
    // Nothing is sent to the host here.
    pointAtSetup(setupA);
    setupA.program = setupA.loadedProgram = bank[result.selectedProgram];
    setupB.program = setupB.loadedProgram = bank[result.selectedProgram];
    setupA.modified = setupB.modified = false;
    location.entry = -1;
}

double QelPresetManager::getZoom() const
{
    return zoomFactorFromPercent(zoomPercent);
}

void QelPresetManager::setZoom(double factor)
{
    // The shared gZoomPercent is updated too, so managers constructed later start from this zoom.
    zoomPercent = gZoomPercent = zoomPercentFromFactor(factor);
    writeZoomSetting(zoomPercent);
}

bool QelPresetManager::copyToClipboard()
{
    // The copy is renamed with the local time. For example, 14:05:09 gives "clipboard 14:05:09",
    // 18 characters, which fits the 23 allowed.
    clipboardProgram = *activeProgram;
    char name[kPresetNameSize] = {};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(name, sizeof name, "clipboard %H:%M:%S", &local);
    setPresetProgramName(&clipboardProgram, name);

    uint8_t* chunk = nullptr;
    const int32_t size = writePresetChunk(&chunk, &clipboardProgram);
    const bool stored = size > 0 && writeClipboardValue({chunk, size_t(size)});
    // The chunk is freed whether or not storing succeeded; free on null does nothing.
    std::free(chunk);
    return stored;
}

bool QelPresetManager::pasteFromClipboard()
{
    const auto value = readClipboardValue();
    if (!value)
        return false;
    // Byte 4 is the header's kind. Only a single-preset chunk must hold at least the 41 header
    // bytes before it is read.
    const bool singleChunk = value->size() >= 5 && (*value)[4] == kSinglePresetChunk;
    if (singleChunk && value->size() < kChunkHeaderSize)
        return false;
    // A single chunk needs its whole header and records inside the value; another kind leaves the
    // clipboard program as it was and is still pasted.
    if (!readClipboardChunk(value->data(), value->size(), &clipboardProgram))
        return false;
    *activeProgram = clipboardProgram;
    *activeLoadedProgram = *activeProgram;
    *activeModified = false;
    // Applied without an undo step. Entry -1 marks that no tree entry matches the program.
    applyProgram(activeProgram);
    location.entry = -1;
    return true;
}

bool QelPresetManager::savePresetFile(const std::string& path)
{
    std::string target = path;
    setPresetExtension(target);
    const std::vector<uint8_t> chunk = makePresetChunk(*activeProgram, {hostBypass, zoomPercent});
    const bool written = !chunk.empty() && writeFileAtomically(target, chunk);
    // The rescan runs even when the write failed, so the My Presets tree reflects the folder
    // either way.
    scanUserPresets();
    return written;
}

bool QelPresetManager::saveUserPreset(const char* name)
{
    if (gUserPresetFolder.empty() || !createPresetFolder(gUserPresetFolder))
        return false;
    // The buffer is one byte longer than the name field and zero-filled, so a 24-byte name without
    // a zero still ends in a terminator.
    char programName[kPresetNameSize + 1] = {};
    std::memcpy(programName, activeProgram->name, kPresetNameSize);
    return savePresetFile(gUserPresetFolder + '/' + makePresetFileName(name ? name : programName));
}
