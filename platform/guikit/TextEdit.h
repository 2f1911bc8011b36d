// Kit text edit: a text label the user can type into through a one-line field drawn above every view.
#pragma once

#include "platform/guikit/LineEditor.h"
#include "platform/guikit/TextLabel.h"

#include <optional>

namespace Kelvorn::guikit {

class TextEdit : public TextLabel {
public:
    // The typing field's look, whatever the view's own colours: black text on light blue.
    static constexpr Color kFieldBackground{206, 223, 238, 255};
    static constexpr Color kFieldText{0, 0, 0, 255};

    TextEdit(const Rect& size, ControlListener* listener, int32_t tag, const char* text = nullptr);

    // Left button, not yet focused, and (without kDoubleClickStyle or on a double click): takes the focus.
    MouseResult onMouseDown(Point& where, const int32_t& buttons) override;
    bool onKeyDown(const Key& key) override;
    // Opens the typing field with the current text.
    void onFocusGained() override;
    // Commits the typed text when the field is open.
    void onFocusLost() override;

    bool isTyping() const { return field.has_value(); }
    const LineEditor* getField() const { return field ? &*field : nullptr; }
    // The typing field over the view, drawn by the frame after all views (frame coordinates).
    void drawField(DrawContext& context);

protected:
    ~TextEdit() override = default;

private:
    // Stores the text inside an edit bracket and reports it.
    void commit(const std::string& typed);

    std::optional<LineEditor> field;
};

} // namespace Kelvorn::guikit
