// The product controller: values kept beside the presets, the controller state, shared GUI settings.
#pragma once

#include <cstdint>
#include <memory>

#include "parameters/ParameterId.h"
#include "parameters/QelBaseParametersController.h"

// Keeps the global-mode values (8..14), the manual tempo pair (34, 35), Inf Repeat (25) and the
// three GUI settings (39..41); builds and restores the state the host stores in its project (the
// preset manager's bank chunk behind an 8-byte prefix, then a QelSettingsTrailer); converts a
// predecessor's state; picks up shared settings changed by other instances on each editor tick.
// UI thread only.
class QelVantorTavine_v2Controller final : public QelBaseParametersController {
public:
    explicit QelVantorTavine_v2Controller(QelMasterController* masterController);
    ~QelVantorTavine_v2Controller() override;

    QelVantorTavine_v2Controller(const QelVantorTavine_v2Controller&) = delete;
    QelVantorTavine_v2Controller& operator=(const QelVantorTavine_v2Controller&) = delete;

    void setParamNormalized(int32_t id, double value) override;
    int32_t saveState(uint8_t** data) override;
    void loadState(const uint8_t* data, int32_t size) override;
    void onIdle() override;

    // The binding marks changes the host made (automation, state loads) so that they are not
    // echoed back to the host as edits of its own.
    void setHostChange(bool fromHost) { hostChange = fromHost; }

private:
    void collectLegacyValues(const float* slots, double* values) const;
    void resetGlobals();

    int32_t infRepeat = 0;
    double noteViewStyle = 0.0;
    double enforceManualTempo = 0.0;
    double manualTempo = 0.0;
    std::unique_ptr<uint8_t[]> stateBuffer;
    double showExtensions = 1.0;
    double defaultExtensionsPanel = 1.0;
    double global = 0.0;
    double glblInput = 0.5;
    double glblMix = 0.5;
    double glblOutput = 0.5;
    double glblBypass = 0.0;
    double glblReferenceLevel = 0.5;
    double glblSensitivity = 0.0;
    // Set between kBeginLoad and kEndLoad.
    bool loading = false;
    bool hostChange = false;
};
