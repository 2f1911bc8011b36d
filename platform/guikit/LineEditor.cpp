// One-line text editing rules of the kit's text field.
#include "platform/guikit/LineEditor.h"

#include <cstring>

namespace Kelvorn::guikit {

bool isLatin1Printable(unsigned char c)
{
    // This rejects control codes, 127 and 128..159.
    return (c >= 32 && c <= 126) || c >= 160;
}

std::string boundedText(const char* text, size_t maxLength)
{
    if (text == nullptr)
        return {};
    // strnlen never reads past maxLength, so the text need not end within that length.
    return std::string(text, strnlen(text, maxLength));
}

// The initial text is cut to kMaxLength, and Escape restores that cut text. The caret starts at
// the end.
LineEditor::LineEditor(const std::string& initial)
    : original_(initial.substr(0, kMaxLength)), text_(original_), caret_(text_.size())
{}

LineEditor::Outcome LineEditor::handleKey(const Key& key)
{
    switch (key.virt) {
    case VirtualKey::Enter:
    case VirtualKey::Tab: return Outcome::Commit;
    case VirtualKey::Escape:
        text_ = original_;
        caret_ = text_.size();
        return Outcome::Cancel;
    case VirtualKey::Backspace:
        // Backspace removes the character before the caret and moves the caret back; at position 0
        // it does nothing.
        if (caret_ > 0)
            text_.erase(--caret_, 1);
        return Outcome::Continue;
    case VirtualKey::Delete:
        if (caret_ < text_.size())
            text_.erase(caret_, 1);
        return Outcome::Continue;
    case VirtualKey::Left:
        if (caret_ > 0)
            --caret_;
        return Outcome::Continue;
    case VirtualKey::Right:
        if (caret_ < text_.size())
            ++caret_;
        return Outcome::Continue;
    case VirtualKey::Home: caret_ = 0; return Outcome::Continue;
    case VirtualKey::End: caret_ = text_.size(); return Outcome::Continue;
    case VirtualKey::None: break;
    }
    // This is reached only when no virtual key matched. Shift is allowed, but Control or Alt
    // blocks typing. At 255 characters further characters are dropped silently.
    if (isLatin1Printable(key.character) && text_.size() < kMaxLength && (key.modifiers & (kControl | kAlt)) == 0)
        text_.insert(caret_++, 1, static_cast<char>(key.character));
    return Outcome::Continue;
}

} // namespace Kelvorn::guikit
