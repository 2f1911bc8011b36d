// Kit text label with the product's look: only the text, no background, frame or shadow.
#pragma once

#include "platform/guikit/TextLabel.h"

namespace Kelvorn {

class CQelTextLabel : public guikit::TextLabel {
public:
    explicit CQelTextLabel(const guikit::Rect& size) : guikit::TextLabel(size) {}

    void draw(guikit::DrawContext& context) override;

protected:
    ~CQelTextLabel() override = default;
};

} // namespace Kelvorn
