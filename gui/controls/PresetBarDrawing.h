// Drawing helpers shared by the preset strip, its pop-ups and the About page: rounded outline and text fitting.
#pragma once

#include "gui/engine/QelPoint.h"
#include "gui/engine/QelRect.h"

#include <cstddef>
#include <cstdint>

class QelDrawContext;

// Style codes of drawRoundedFrame, as the context's polygon styles.
enum : int32_t {
    kRoundedStroked = 0,
    kRoundedFilled = 1,
    kRoundedFilledAndStroked = 2,
};

// A rounded rectangle as one 41-point polygon (quarter arcs of 8 points each) in the given style.
void drawRoundedFrame(const QelRect& rect, int32_t style, QelDrawContext* context, double radius);

// Width in pixels of one character of the strip's 14-point font, as a fixed table (fitting only).
int32_t getCharWidth(char c);

// Shortens text in place (at most its first 63 characters are considered) with "..." in the middle and
// the last 9 characters kept, until it fits width pixels of getCharWidth; text holds at least 64 bytes
// or is shorter than that. Null does nothing.
void fitTextToWidth(char* text, double width);

// The point lies inside the rectangle, edges included.
inline bool rectContains(const QelRect& rect, const QelPoint& point)
{
    return point.x >= rect.left && point.x <= rect.right && point.y >= rect.top && point.y <= rect.bottom;
}

// Copies at most size - 1 bytes of text and terminates; null gives an empty text.
void copyBoundedText(char* out, size_t size, const char* text);
