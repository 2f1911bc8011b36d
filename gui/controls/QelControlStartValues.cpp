// Start and default values of controls from the parameter table and the factory bank.
#include "gui/controls/QelControlStartValues.h"

#include "parameters/ParameterTable.h"

double qelControlStartValue(int32_t tag) { return getParameterDefault(tag); }

double qelControlDefaultValue(int32_t tag) { return getParameterDefault(tag); }
