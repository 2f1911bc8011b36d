// Text and caret of the kit's one-line text field while the user types: the editing rules only, no drawing.
#pragma once

#include "platform/guikit/InputEvents.h"

#include <cstddef>
#include <string>

namespace Kelvorn::guikit {

class LineEditor {
public:
    enum class Outcome { Continue, Commit, Cancel };

    // Texts longer than this are cut: the product's text fields hold 255 characters.
    static constexpr size_t kMaxLength = 255;

    explicit LineEditor(const std::string& initial);

    // Applies one key; Enter and Tab commit, Escape cancels, everything else keeps typing.
    Outcome handleKey(const Key& key);

    const std::string& text() const { return text_; }
    const std::string& originalText() const { return original_; }
    size_t caret() const { return caret_; }

private:
    std::string original_;
    std::string text_;
    size_t caret_ = 0;
};

// Latin-1 printables: 32..126 and 160..255.
bool isLatin1Printable(unsigned char c);

// Copies at most `maxLength` characters of a C string; null gives an empty text.
std::string boundedText(const char* text, size_t maxLength);

} // namespace Kelvorn::guikit
