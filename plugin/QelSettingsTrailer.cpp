// Little-endian encoding of the controller state's settings trailer.
#include "plugin/QelSettingsTrailer.h"

#include <bit>
#include <cmath>

// Entry i goes to bytes i*8 to i*8+7, least significant first, so out needs kByteSize bytes.
void QelSettingsTrailer::writeTo(std::uint8_t* out) const
{
    for (int i = 0; i < kEntryCount; ++i) {
        const auto bits = std::bit_cast<std::uint64_t>(entries[i]);
        for (int b = 0; b < 8; ++b)
            out[i * 8 + b] = static_cast<std::uint8_t>(bits >> (8 * b));
    }
}

QelSettingsTrailer QelSettingsTrailer::readFrom(const std::uint8_t* in)
{
    QelSettingsTrailer trailer;
    for (int i = 0; i < kEntryCount; ++i) {
        std::uint64_t bits = 0;
        // Byte b lands in bits 8b to 8b+7, undoing writeTo; in must hold kByteSize bytes.
        for (int b = 0; b < 8; ++b)
            bits |= static_cast<std::uint64_t>(in[i * 8 + b]) << (8 * b);
        trailer.entries[i] = std::bit_cast<double>(bits);
    }
    return trailer;
}

bool QelSettingsTrailer::hasNaN() const
{
    for (double entry : entries)
        if (std::isnan(entry))
            return true;
    return false;
}

void QelSettingsTrailer::clampValues()
{
    // Starts at 1 so the marker entry is never touched; a NaN fails both comparisons and is left
    // as it is.
    for (int i = 1; i < kEntryCount; ++i) {
        if (entries[i] > 1.0)
            entries[i] = 1.0;
        else if (entries[i] < 0.0)
            entries[i] = 0.0;
    }
}
