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
        if (--references == 0)
            delete this;
    }
    int32_t getReferenceCount() const { return references; }

protected:
    virtual ~ReferenceCounted() = default;

private:
    int32_t references = 1;
};

// Points slot at next, holding a reference to it and dropping the one slot held; either may be null.
// It remembers before it forgets, so passing the object slot already holds keeps it alive.
template <class T> void replaceReference(T*& slot, T* next)
{
    if (next != nullptr)
        next->remember();
    if (slot != nullptr)
        slot->forget();
    slot = next;
}

} // namespace Kelvorn::guikit
