// The editor hands the side-chain panel its parameter values and its controls' reports.
#pragma once

#include <cstdint>

class QelSideChainBar;

// A null panel is skipped.
void forwardSideChainValue(QelSideChainBar* bar, int32_t id, double value);
void forwardSideChainControl(QelSideChainBar* bar, int32_t tag, double value);
