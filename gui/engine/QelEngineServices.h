// What the product side asks of the machine through the engine: new fonts and bitmaps, the tick count,
// opening a link. The engine's realisation on the kit (gui/toolkit) defines them; the product side never
// sees the kit or the operating system.
#pragma once

#include <cstdint>

class QelBitmap;
class QelFont;

// Millisecond tick count: 32 bits, wrapping; differences are taken as unsigned 32-bit numbers.
// Tests hand controls and the editor their own.
class QelTickClock {
public:
    virtual ~QelTickClock() = default;
    virtual uint32_t nowMs() const = 0;
};

// The system's monotonic tick count: what a control or the editor reads until given another clock.
const QelTickClock& qelSystemTickClock();

// A new font with one reference (the caller's, given back with forget). Style bits: 0 plain, 2 bold,
// 4 italic. Touches no font library.
QelFont* qelCreateFont(const char* name, double size, int32_t style);

// A new holder of the embedded image of that resource id, with one reference; decodes nothing yet.
QelBitmap* qelCreateBitmap(int32_t resourceId);

// Hands a web address to the desktop's opener, which starts the user's browser (never through a
// shell); returns whether the opener reported it started. The UI thread waits at most a quarter second.
bool qelOpenLink(const char* url);
