// QelFont realised on the kit font description.
#include "gui/toolkit/CQelFontWrapper.h"

#include "gui/toolkit/CQelFontDesc.h"

namespace Kelvorn {

CQelFontWrapper::CQelFontWrapper(const char* name, double size, int32_t style)
{
    if (name)
        font = new CQelFontDesc(name, size, style);
}

CQelFontWrapper::~CQelFontWrapper()
{
    if (font)
        font->forget();
}

void CQelFontWrapper::remember()
{
    if (font)
        font->remember();
    ++referenceCount;
}

void CQelFontWrapper::forget()
{
    // The description outlives this wrapper while the wrapper's own reference remains, so only give
    // back extra references here; the destructor gives back the last one.
    if (font && referenceCount > 1)
        font->forget();
    if (--referenceCount == 0)
        delete this;
}

const char* CQelFontWrapper::getName()
{
    return font ? font->getName().c_str() : nullptr;
}

double CQelFontWrapper::getSize()
{
    return font ? font->getSize() : 0.0;
}

CQelFontDesc* CQelFontWrapper::fontDescOf(QelFont* qelFont)
{
    auto* wrapper = dynamic_cast<CQelFontWrapper*>(qelFont);
    return wrapper ? wrapper->font : nullptr;
}

} // namespace Kelvorn
