// Kit text edit with the product's look: the back colour filled, then the text.
#pragma once

#include "platform/guikit/TextEdit.h"

namespace Kelvorn {

class CQelTextEdit2 : public guikit::TextEdit {
public:
    CQelTextEdit2(const guikit::Rect& size, guikit::ControlListener* listener, int32_t tag)
        : guikit::TextEdit(size, listener, tag)
    {}

    void draw(guikit::DrawContext& context) override;

protected:
    ~CQelTextEdit2() override = default;
};

} // namespace Kelvorn
