// Kit option menu with the product's look: only its background bitmap, no text.
#pragma once

#include "platform/guikit/OptionMenu.h"

namespace Kelvorn {

class CQelOptionMenu : public guikit::OptionMenu {
public:
    CQelOptionMenu(const guikit::Rect& size, guikit::ControlListener* listener, int32_t tag, guikit::Bitmap* background)
        : guikit::OptionMenu(size, listener, tag, background)
    {}

    void draw(guikit::DrawContext& context) override;

protected:
    ~CQelOptionMenu() override = default;
};

} // namespace Kelvorn
