// Conversions from the predecessor product's parameter slots, note encoding and defaults.
#pragma once

#include <cstdint>

// The id a predecessor slot maps to, or kUnusedParameter (38) when it has no counterpart; rewrites
// *value where the two products scale it differently. A null value pointer is left alone.
int32_t mapLegacyParameter(int32_t slot, double* value);

// The delay-note position of the predecessor's two note selectors (numerator and denominator
// choices, each normalised), or the position of "1/4" when no row has that length.
double mapLegacyNote(double numeratorValue, double denominatorValue);

// The value an id takes when a predecessor's preset or state does not carry it.
double getLegacyDefault(int32_t id);
