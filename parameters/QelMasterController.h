// What the product controller, the preset manager and the editor ask of the controller binding.
#pragma once

#include <cstdint>

class QelPresetManager;
class QelBaseParametersController;

// UI thread only.
class QelMasterController {
public:
    virtual ~QelMasterController() = default;
    // A change made by the system itself (preset load, global value, GUI setting): the value
    // changes and, for automatable ids and the bypass, the host records an edit. A change that
    // arrives while another is being made is dropped.
    virtual void editParameter(int32_t id, double value) = 0;
    virtual void writeGlobalSetting(int32_t index, double value) = 0;
    // Leaves *value unchanged when nothing valid is stored.
    virtual void readGlobalSetting(int32_t index, double* value) = 0;
    // Null until the binding has created it.
    virtual QelPresetManager* getPresetManager() = 0;
    // Null until the binding has created it.
    virtual QelBaseParametersController* getParametersController() = 0;
};
