// Rounded outline, character-width table and middle-ellipsis fitter of the preset strip.
#include "gui/controls/PresetBarDrawing.h"

#include "gui/controls/QelCustomizableOptionMenu.h"

#include <cmath>
#include <cstring>

namespace {

// The text fitter looks at no more than this many characters.
constexpr size_t kFitMaxLength = 63;
// Characters kept at the end of a shortened text.
constexpr size_t kFitTail = 9;
// The widest character: a text of n characters always fits n x this many pixels.
constexpr int32_t kWidestChar = 14;

} // namespace

// The owner-drawn menu draws the same 41-point outline; the strip passes its style through.
void drawRoundedFrame(const QelRect& rect, int32_t style, QelDrawContext* context, double radius)
{
    drawRoundedRect(context, rect, style, radius);
}

int32_t getCharWidth(char c)
{
    switch (c) {
    case '\0': return 0;
    case 'i':
    case 'l': return 3;
    case ' ':
    case '.':
    case 'I':
    case 'f':
    case 'j': return 4;
    case '!':
    case '(':
    case ')':
    case '-':
    case '[':
    case ']':
    case 'r':
    case 't': return 5;
    case '*': return 6;
    case '0':
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7':
    case '8':
    case '9':
    case '<':
    case '>':
    case '?':
    case '_':
    case 'b':
    case 'g':
    case 'h':
    case 'o':
    case 'p':
    case 'u':
    case 'z': return 8;
    case 'B':
    case 'C':
    case 'E':
    case 'F':
    case 'N':
    case 'S':
    case 'T':
    case 'X':
    case 'Z':
    case 'a': return 9;
    case 'A':
    case 'D':
    case 'H':
    case 'K':
    case 'O':
    case 'P':
    case 'Q':
    case 'R':
    case 'U':
    case 'V':
    case 'Y': return 10;
    case 'G':
    case 'm':
    case 'w': return 11;
    case 'M': return 12;
    case 'W': return 14;
    case '@': return 15;
    default: return 7;
    }
}

void fitTextToWidth(char* text, double width)
{
    if (text == nullptr)
        return;
    int32_t limit = int32_t(std::lround(width));
    const size_t n = strnlen(text, kFitMaxLength);
    if (int64_t(kWidestChar) * int64_t(n) <= limit)
        return;
    const size_t tail = n > kFitTail ? kFitTail : n / 2;
    char tailText[kFitTail + 1] = {};
    std::memcpy(tailText, text + n - tail, tail);
    for (size_t k = n - tail; k < n; ++k)
        limit -= getCharWidth(text[k]);
    const int32_t budget = limit + getCharWidth('.');
    int32_t sum = 0;
    size_t cut = n;
    for (size_t i = 0; i < n - tail; ++i) {
        sum += getCharWidth(text[i]);
        if (sum >= budget) {
            cut = i;
            break;
        }
    }
    if (cut == n)
        return;
    if (cut > 3)
        std::memcpy(text + cut - 3, "...", 3);
    // cut + tail < n, so the shortened text stays inside the original one.
    std::memcpy(text + cut, tailText, tail);
    text[cut + tail] = '\0';
}

void copyBoundedText(char* out, size_t size, const char* text)
{
    if (out == nullptr || size == 0)
        return;
    const size_t length = text ? strnlen(text, size - 1) : 0;
    if (length > 0)
        std::memcpy(out, text, length);
    out[length] = '\0';
}
