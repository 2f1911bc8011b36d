// Checks a controller state's bytes before any of them are read as a preset bank.
#pragma once

#include <cstdint>

// What the state loader may trust in a block the host hands back. A block counts as a bank only
// when its magic is there (in either byte order), its prefix and chunk header are whole, and
// every record the header announces lies inside the block with room for the fields a reader
// takes from it; anything else is treated as not matching, so no reader walks past its end.
struct QelControllerStateCheck {
    bool bankReadable = false;
    // A state of the predecessor product: the whole prefix and a parameter count of 1 to 18.
    bool predecessor = false;
};

QelControllerStateCheck checkControllerState(const std::uint8_t* data, std::int32_t size);
