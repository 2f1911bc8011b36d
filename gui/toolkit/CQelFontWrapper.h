// QelFont over a kit font description; reference-counted (the process-wide fonts never give theirs back).
#pragma once

#include "gui/engine/QelFont.h"

#include <cstdint>

namespace Kelvorn {

class CQelFontDesc;

class CQelFontWrapper : public QelFont {
public:
    // A null name gives an empty wrapper. Style bits: 0 plain, 2 bold, 4 italic. Touches no font library.
    CQelFontWrapper(const char* name, double size, int32_t style);

    void remember() override;
    void forget() override;
    const char* getName() override;
    double getSize() override;

    CQelFontDesc* getFontDesc() const { return font; }
    int32_t getReferenceCount() const { return referenceCount; }
    // The kit description behind any QelFont of this realisation; null otherwise.
    static CQelFontDesc* fontDescOf(QelFont* font);

protected:
    ~CQelFontWrapper() override;

private:
    CQelFontDesc* font = nullptr;
    int32_t referenceCount = 1;
};

} // namespace Kelvorn
