// The 512 bytes of global values that the controller state carries behind its preset bank.
#pragma once

#include <cstddef>
#include <cstdint>

// 64 little-endian doubles. Entry 0 is a marker that tells a trailer written by this product
// from whatever else may follow a state's bank chunk; the other entries are normalised values.
struct QelSettingsTrailer {
    static constexpr int kEntryCount = 64;
    static constexpr std::size_t kByteSize = 512;
    // Bytes AD 70 A6 20 7A 14 6B 41 on disk.
    static constexpr double kMarker = 14197713.0203174;

    enum Entry {
        kMarkerEntry = 0,
        kManualTempoEntry = 1,        // id 35
        kEnforceManualTempoEntry = 2, // id 34
        kShowExtensionsEntry = 3,     // id 40
        kGlobalEntry = 4,             // id 8
        kGlblInputEntry = 5,          // id 11
        kGlblMixEntry = 6,            // id 13
        kGlblOutputEntry = 7,         // id 12
        kGlblBypassEntry = 8,         // id 14
        kGlblReferenceLevelEntry = 9, // id 10
        kGlblSensitivityEntry = 10,   // id 9
    };

    double entries[kEntryCount] = {};

    void writeTo(std::uint8_t* out) const;
    static QelSettingsTrailer readFrom(const std::uint8_t* in);

    bool hasMarker() const { return entries[kMarkerEntry] == kMarker; }
    // A NaN anywhere makes the whole trailer untrustworthy.
    bool hasNaN() const;
    // Entries 1 to 63 forced into 0..1 (infinities included).
    void clampValues();
};
