// Start and default values of controls from the parameter table and the factory bank.
#include "gui/resources/QelControlStartValues.h"

#include "parameters/ParameterTable.h"
#include "presets/FactoryBank.h"
#include "presets/QelPresetProgram.h"

double qelControlStartValue(int32_t tag)
{
    if (tag < 0 || tag >= kPresetParameterCount)
        return getParameterDefault(tag);
    // Factory preset 0 is fixed for the process: read it once.
    static const auto preset0 = [] {
        struct Values {
            double v[kPresetParameterCount] = {};
        } values;
        getFactoryPreset(0, values.v, nullptr, nullptr);
        return values;
    }();
    return preset0.v[tag];
}

double qelControlDefaultValue(int32_t tag)
{
    return getParameterDefault(tag);
}
