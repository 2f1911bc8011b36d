// Kit font description and its lazily created cairo face.
#include "platform/guikit/FontDesc.h"

#include "platform/guikit/FontResolver.h"

#include <cairo.h>

namespace Kelvorn::guikit {

// A null name is stored as an empty string. The resolver turns an empty name into sans-serif.
FontDesc::FontDesc(const char* fontName, double fontSize, int32_t fontStyle)
    : name(fontName ? fontName : ""), size(fontSize), style(fontStyle)
{}

FontDesc::~FontDesc()
{
    if (face)
        cairo_font_face_destroy(face);
}

const std::string& FontDesc::getResolvedFamily() const
{
    // The family is resolved once and kept in a mutable member, so const callers share the cached
    // answer.
    if (resolvedFamily.empty())
        resolvedFamily = resolveFontFamily(name);
    return resolvedFamily;
}

cairo_font_face_t* FontDesc::getFontFace() const
{
    // The face is created on first request from the resolved family, with the style bits choosing
    // slant and weight. It lives until the destructor.
    if (!face) {
        const auto slant = (style & kFontItalic) ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL;
        const auto weight = (style & kFontBold) ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL;
        face = cairo_toy_font_face_create(getResolvedFamily().c_str(), slant, weight);
    }
    return face;
}

} // namespace Kelvorn::guikit
