// Intrusive reference count shared by the kit's drawing resources (bitmaps, fonts, offscreen contexts).
#pragma once

#include <cstdint>

namespace Kelvorn::guikit {

// Starts with one reference held by the creator; the object deletes itself when the last one goes.
// UI thread only, so the count is a plain integer.
class ReferenceCounted {
public:
    ReferenceCounted() = default;
    ReferenceCounted(const ReferenceCounted&) = delete;
    ReferenceCounted& operator=(const ReferenceCounted&) = delete;

    void remember() { ++references; }
    void forget()
    {
        if (--references == 0) delete this;
    }
    int32_t getReferenceCount() const { return references; }

protected:
    virtual ~ReferenceCounted() = default;

private:
    int32_t references = 1;
};

} // namespace Kelvorn::guikit
