// The product controller: parameter bookkeeping, controller state save and load, shared settings.
#include "plugin/QelVantorTavine_v2Controller.h"

#include <cstring>

#include "parameters/LegacyConversion.h"
#include "parameters/ParameterTable.h"
#include "platform/vst3/HostCallGuard.h"
#include "plugin/QelControllerStateCheck.h"
#include "plugin/QelSettingsTrailer.h"
#include "presets/GlobalSettings.h"
#include "presets/QelChunkHeader.h"
#include "presets/QelPresetManager.h"

namespace {

// Rounding of a normalised value to a state: integer part of v + 0.5.
int32_t roundedState(double value)
{
    return static_cast<int32_t>(value + 0.5);
}

// NaN counts as 0, like everywhere a normalised value is read.
double clampUnit(double value)
{
    return value > 1.0 ? 1.0 : (value > 0.0 ? value : 0.0);
}

// The predecessor kept its two note selectors in slots 16 and 17; slots 0..15 map to ids.
constexpr int kLegacyMappedSlots = 16;
constexpr int kLegacyNoteNumeratorSlot = 16;
constexpr int kLegacyNoteDenominatorSlot = 17;

} // namespace

QelVantorTavine_v2Controller::QelVantorTavine_v2Controller(QelMasterController* masterController)
    : QelBaseParametersController(masterController)
{
    manualTempo = getParameterDefault(kManualTempo);
    for (int32_t id = 0; id < kEffectParameterCount; ++id) {
        const double value = getParameterDefault(id);
        QelVantorTavine_v2Controller::setParamNormalized(id, value);
        host->editParameter(id, value);
    }
    host->readGlobalSetting(kNoteViewStyle, &noteViewStyle);
    host->editParameter(kNoteViewStyle, noteViewStyle);
    host->readGlobalSetting(kDefaultExtensionsPanel, &defaultExtensionsPanel);
    host->editParameter(kDefaultExtensionsPanel, defaultExtensionsPanel);
    // The extensions panel opens as the shared default says.
    host->editParameter(kShowHideExtensions, defaultExtensionsPanel);
}

QelVantorTavine_v2Controller::~QelVantorTavine_v2Controller()
{
    // A store that cannot be written (or a failed allocation) must not escape a destructor.
    Kelvorn::guardCleanup([this] {
        host->writeGlobalSetting(kNoteViewStyle, noteViewStyle);
        host->writeGlobalSetting(kDefaultExtensionsPanel, defaultExtensionsPanel);
    });
}

void QelVantorTavine_v2Controller::setParamNormalized(int32_t id, double value)
{
    switch (id) {
    case kGlobal: global = value; break;
    case kGlobalSensitivity: glblSensitivity = value; break;
    case kGlobalReferenceLevel: glblReferenceLevel = value; break;
    case kGlobalInput: glblInput = value; break;
    case kGlobalOutput: glblOutput = value; break;
    case kGlobalMix: glblMix = value; break;
    case kGlobalBypass: glblBypass = value; break;
    case kDelayClockMode:
        // Sent back as an edit of our own so that a change made in the editor is recorded with a
        // begin and an end; never for the host's own changes (automation playback, state loads),
        // which would record automation the user never made.
        if (infRepeat == 0 && !hostChange && !loading)
            host->editParameter(kDelayClockMode, value);
        break;
    case kInfRepeat: infRepeat = roundedState(value); break;
    case kEnforceManualTempo: enforceManualTempo = value; break;
    case kManualTempo: manualTempo = value; break;
    case kNoteViewStyle:
        noteViewStyle = roundedState(value);
        host->writeGlobalSetting(kNoteViewStyle, value);
        break;
    case kShowHideExtensions: showExtensions = roundedState(value); break;
    case kDefaultExtensionsPanel:
        defaultExtensionsPanel = roundedState(value);
        host->writeGlobalSetting(kDefaultExtensionsPanel, value);
        break;
    case kBeginLoad: loading = true; break;
    case kEndLoad: loading = false; break;
    default: break;
    }
}

int32_t QelVantorTavine_v2Controller::saveState(uint8_t** data)
{
    QelPresetManager* presetManager = host->getPresetManager();
    if (presetManager == nullptr || data == nullptr)
        return 0;
    uint8_t* chunk = nullptr;
    const int32_t chunkSize = presetManager->writeStateChunk(&chunk);
    if (chunkSize <= 0 || chunk == nullptr)
        return 0;

    QelSettingsTrailer trailer;
    trailer.entries[QelSettingsTrailer::kMarkerEntry] = QelSettingsTrailer::kMarker;
    trailer.entries[QelSettingsTrailer::kManualTempoEntry] = manualTempo;
    trailer.entries[QelSettingsTrailer::kEnforceManualTempoEntry] = enforceManualTempo;
    trailer.entries[QelSettingsTrailer::kShowExtensionsEntry] = showExtensions;
    trailer.entries[QelSettingsTrailer::kGlobalEntry] = global;
    trailer.entries[QelSettingsTrailer::kGlblInputEntry] = glblInput;
    trailer.entries[QelSettingsTrailer::kGlblMixEntry] = glblMix;
    trailer.entries[QelSettingsTrailer::kGlblOutputEntry] = glblOutput;
    trailer.entries[QelSettingsTrailer::kGlblBypassEntry] = glblBypass;
    trailer.entries[QelSettingsTrailer::kGlblReferenceLevelEntry] = glblReferenceLevel;
    trailer.entries[QelSettingsTrailer::kGlblSensitivityEntry] = glblSensitivity;

    const std::size_t total = static_cast<std::size_t>(chunkSize) + QelSettingsTrailer::kByteSize;
    stateBuffer = std::make_unique<uint8_t[]>(total); // value-initialised: zeroed
    std::memcpy(stateBuffer.get(), chunk, static_cast<std::size_t>(chunkSize));
    trailer.writeTo(stateBuffer.get() + chunkSize);
    *data = stateBuffer.get();
    return static_cast<int32_t>(total);
}

void QelVantorTavine_v2Controller::collectLegacyValues(const float* slots, double* values) const
{
    for (int32_t id = 0; id < kEffectParameterCount; ++id)
        values[id] = getLegacyDefault(id);
    for (int32_t slot = 0; slot < kLegacyMappedSlots; ++slot) {
        double value = slots[slot];
        const int32_t id = mapLegacyParameter(slot, &value);
        if (id >= 0 && id < kEffectParameterCount)
            values[id] = value;
    }
    const double numerator = slots[kLegacyNoteNumeratorSlot];
    const double denominator = slots[kLegacyNoteDenominatorSlot];
    if (numerator >= 0.0 && denominator >= 0.0)
        values[kDelayNote] = mapLegacyNote(numerator, denominator);
}

void QelVantorTavine_v2Controller::resetGlobals()
{
    global = 0.0;
    glblInput = 0.5;
    glblMix = 0.5;
    glblOutput = 0.5;
    glblReferenceLevel = 0.5;
    glblBypass = 0.0;
    glblSensitivity = 0.0;
    showExtensions = defaultExtensionsPanel;
}

void QelVantorTavine_v2Controller::loadState(const uint8_t* data, int32_t size)
{
    QelPresetManager* presetManager = host->getPresetManager();
    if (presetManager == nullptr)
        return;
    // Nothing is read from the block unless the check says its bytes are there.
    const QelControllerStateCheck check = checkControllerState(data, size);

    if (presetManager->host != nullptr && check.bankReadable) {
        presetManager->readBankChunk(data + kStatePrefixSize, static_cast<std::size_t>(size) - kStatePrefixSize);
        // The header may carry any number: the host bypass is a two-state parameter and the zoom
        // is a factor of 0.7 to 4.0 (getZoom limits it).
        const double hostBypass = presetManager->hostBypass != 0 ? 1.0 : 0.0;
        double zoom = presetManager->getZoom();
        clampZoom(&zoom);
        presetManager->zoomPercent = zoomPercentFromFactor(zoom);
        presetManager->host->editParameter(kHostBypass, hostBypass);
        presetManager->host->editParameter(kZoomSetting, zoom);
    }

    double values[kEffectParameterCount];
    const float* program = presetManager->setupA.program.values;
    if (check.predecessor)
        collectLegacyValues(program, values);
    else
        for (int32_t id = 0; id < kEffectParameterCount; ++id)
            values[id] = program[id];

    uint8_t* chunk = nullptr;
    const int32_t written = presetManager->writeStateChunk(&chunk);
    const int64_t chunkLength = written > 0 ? written : 0;

    resetGlobals();

    // A trailer only when exactly 512 bytes follow the chunk. One with a wrong marker or a NaN is
    // ignored as a whole, and the load goes on with the program's own values.
    if (data != nullptr && chunkLength > 0 &&
        static_cast<int64_t>(size) - chunkLength == static_cast<int64_t>(QelSettingsTrailer::kByteSize)) {
        QelSettingsTrailer trailer = QelSettingsTrailer::readFrom(data + chunkLength);
        if (!trailer.hasNaN() && trailer.hasMarker()) {
            trailer.clampValues();
            values[kManualTempo] = trailer.entries[QelSettingsTrailer::kManualTempoEntry];
            values[kEnforceManualTempo] = trailer.entries[QelSettingsTrailer::kEnforceManualTempoEntry];
            values[kGlobal] = trailer.entries[QelSettingsTrailer::kGlobalEntry];
            values[kGlobalInput] = trailer.entries[QelSettingsTrailer::kGlblInputEntry];
            values[kGlobalMix] = trailer.entries[QelSettingsTrailer::kGlblMixEntry];
            values[kGlobalOutput] = trailer.entries[QelSettingsTrailer::kGlblOutputEntry];
            values[kGlobalBypass] = trailer.entries[QelSettingsTrailer::kGlblBypassEntry];
            values[kGlobalReferenceLevel] = trailer.entries[QelSettingsTrailer::kGlblReferenceLevelEntry];
            values[kGlobalSensitivity] = trailer.entries[QelSettingsTrailer::kGlblSensitivityEntry];
            showExtensions = trailer.entries[QelSettingsTrailer::kShowExtensionsEntry];
        }
    }

    for (int32_t id = 0; id < kEffectParameterCount; ++id)
        host->editParameter(id, clampUnit(values[id]));
    host->editParameter(kShowHideExtensions, showExtensions);
}

void QelVantorTavine_v2Controller::onIdle()
{
    double value = noteViewStyle;
    host->readGlobalSetting(kNoteViewStyle, &value);
    if (value != noteViewStyle)
        host->editParameter(kNoteViewStyle, value);
    value = defaultExtensionsPanel;
    host->readGlobalSetting(kDefaultExtensionsPanel, &value);
    if (value != defaultExtensionsPanel)
        host->editParameter(kDefaultExtensionsPanel, value);
}
