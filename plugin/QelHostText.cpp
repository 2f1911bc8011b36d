// Byte-by-byte widening of 8-bit texts into host strings.
#include "plugin/QelHostText.h"

namespace Kelvorn {

void widenHostText(const char* text, Steinberg::Vst::TChar* out, int maxChars)
{
    if (out == nullptr)
        return;
    int count = 0;
    if (text != nullptr)
        for (; count < maxChars && text[count] != '\0'; ++count)
            out[count] = static_cast<Steinberg::Vst::TChar>(static_cast<unsigned char>(text[count]));
    out[count] = 0;
}

} // namespace Kelvorn
