// Kit font description: face name, size in unscaled pixels and style bits; resolved to a face on first use.
#pragma once

#include "platform/guikit/ReferenceCounted.h"

#include <cstdint>
#include <string>

typedef struct _cairo_font_face cairo_font_face_t;

namespace Kelvorn::guikit {

enum FontStyle : int32_t {
    kFontPlain = 0,
    kFontBold = 2,
    kFontItalic = 4,
};

// Creating a description touches neither cairo nor fontconfig, so process-wide fonts can be made while
// the library loads; the face is looked up the first time text is measured or drawn with it.
class FontDesc : public ReferenceCounted {
public:
    FontDesc(const char* name, double size, int32_t style = kFontPlain);

    const std::string& getName() const { return name; }
    double getSize() const { return size; }
    int32_t getStyle() const { return style; }

    // The installed family that stands in for the name ("Arial" -> "Liberation Sans").
    const std::string& getResolvedFamily() const;
    // Borrowed cairo face for the family and style; owned by this description.
    cairo_font_face_t* getFontFace() const;

protected:
    ~FontDesc() override;

private:
    std::string name;
    double size;
    int32_t style;
    mutable std::string resolvedFamily;
    mutable cairo_font_face_t* face = nullptr;
};

} // namespace Kelvorn::guikit
