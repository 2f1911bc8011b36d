// Kit control: a view with a float value, a tag and a listener that hears value changes and edit brackets.
#pragma once

#include "platform/guikit/View.h"

namespace Kelvorn::guikit {

class Bitmap;
class Control;

class ControlListener {
public:
    virtual ~ControlListener() = default;
    virtual void valueChanged(Control* control) = 0;
    virtual void controlBeginEdit(Control*) {}
    virtual void controlEndEdit(Control*) {}
    virtual void controlTagWillChange(Control*) {}
    virtual void controlTagDidChange(Control*) {}
};

class Control : public View {
public:
    Control(const Rect& size, ControlListener* listener = nullptr, int32_t tag = -1, Bitmap* background = nullptr);

    // Bounded to [min, max]; marks nothing dirty (callers redraw as they need).
    virtual void setValue(float value);
    float getValue() const { return value; }
    void setMax(float newMax) { max = newMax; }

    void setTag(int32_t newTag) { tag = newTag; }
    int32_t getTag() const { return tag; }
    ControlListener* getListener() const { return listener; }

    // Edits nest: only the outermost begin and end reach the listener.
    void beginEdit();
    void endEdit();
    bool isEditing() const { return editDepth > 0; }

    // Tells the listener about the current value.
    virtual void notifyValueChanged();

    void setBackground(Bitmap* bitmap);
    Bitmap* getBackground() const { return background; }
    void setBackOffset(const Point& offset) { backOffset = offset; }
    const Point& getBackOffset() const { return backOffset; }

    void setTooltipText(const char* text);

    Control* asControl() override { return this; }

protected:
    ~Control() override;

private:
    ControlListener* listener;
    Bitmap* background = nullptr;
    Point backOffset;
    float value = 0.0f;
    float min = 0.0f;
    float max = 1.0f;
    int32_t tag;
    int32_t editDepth = 0;
};

} // namespace Kelvorn::guikit
