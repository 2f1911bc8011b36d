// Kit font description used by the product's fonts; adds no behaviour to the kit's.
#pragma once

#include "platform/guikit/FontDesc.h"

namespace Kelvorn {

class CQelFontDesc : public guikit::FontDesc {
public:
    using guikit::FontDesc::FontDesc;

protected:
    ~CQelFontDesc() override = default;
};

} // namespace Kelvorn
