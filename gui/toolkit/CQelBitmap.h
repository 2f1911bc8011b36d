// Kit bitmap of an embedded image that decodes its PNG bytes on first use.
#pragma once

#include "platform/guikit/Bitmap.h"

#include <cstdint>

namespace Kelvorn {

// Construction decodes nothing; the first draw or size query decodes once, and an id without an image
// (or bytes that do not decode) gives a blank 400 x 350 pixel image. Scale factor 2.0.
class CQelBitmap : public guikit::Bitmap {
public:
    explicit CQelBitmap(int32_t resourceId);

    void draw(guikit::DrawContext& context, const guikit::Rect& dest, const guikit::Point& offset = {},
              float alpha = 1.0f) override;
    double getWidth() override;
    double getHeight() override;

    int32_t getResourceId() const { return resourceId; }
    bool isLoaded() const { return loaded; }

    static constexpr double kScaleFactor = 2.0;
    static constexpr int32_t kBlankWidth = 400;
    static constexpr int32_t kBlankHeight = 350;

protected:
    ~CQelBitmap() override = default;

private:
    void load();

    bool loaded = false;
    int32_t resourceId;
};

} // namespace Kelvorn
