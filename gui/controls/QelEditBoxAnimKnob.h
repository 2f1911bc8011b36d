// Filmstrip knob with a value box under it, in which the value is shown and can be typed.
#pragma once

#include "gui/controls/QelAnimKnob.h"

class QelFont;
class QelTextEdit;
class QelViewContainer;

class QelEditBoxAnimKnob : public QelAnimKnob {
public:
    static constexpr size_t kTextSize = 26; // value and unit copies: 25 characters and the terminating zero

    // Adds itself and its value box to `container`. boxOffset: pixels from the knob's top to the box, less 2;
    // boxHeight: the box's height in pixels.
    QelEditBoxAnimKnob(QelViewContainer* container, const QelRect& rect, int32_t tag, int32_t editTag,
                       QelBitmap* bitmap, int32_t frameCount, int32_t columns, double boxOffset, double boxHeight);
    // Deletes the value box only when no container ever took it (then nothing else owns it).
    ~QelEditBoxAnimKnob() override;

    void setValue(double value) override;
    void setScale(double factor) override;
    void draw(QelDrawContext* context) override;
    int32_t onMouseDown(QelPoint& where, QelButtonState& buttons) override;

    virtual void setValueAndUnitText(int32_t id, double value, const char* unit);
    virtual void setValueAndText(int32_t id, double value);
    virtual void setIndicatorColor(const QelColor& color);

    // Shows the knob and its box again in the container (both stay alive while detached).
    void attach();
    void detach();
    void showEditBox(bool show);
    // The knob's tooltip and the value box's.
    void setTooltip(const char* text);
    // Null is ignored; keeps the first 25 characters in valueText.
    void setEditText(const char* text);
    void revertEditText();
    // Null font or missing box is ignored.
    void setEditBoxFont(QelFont* font);

    QelTextEdit* getValueBox() const { return valueBox; }
    const QelRect& getBoxRect() const { return boxRect; }
    const QelRect& getKnobRect() const { return knobRect; }
    const char* getValueText() const { return valueText; }
    const char* getUnitText() const { return unitText; }
    uint8_t getState() const { return state; }
    // 1 active, 0 dimmed.
    void setState(uint8_t newState) { state = newState; }
    bool isBoxShown() const { return showBox; }

    bool boxClickEdits = true; // a click in the value box starts text entry
    QelPoint bitmapOffset;     // the frame's place relative to the knob's top-left corner

protected:
    // For derived knobs that finish their own set-up before the knob joins the container.
    struct DeferAttach {};
    QelEditBoxAnimKnob(DeferAttach, QelViewContainer* container, const QelRect& rect, int32_t tag, int32_t editTag,
                       QelBitmap* bitmap, int32_t frameCount, int32_t columns, double boxOffset, double boxHeight);

    void redrawKnob() override;
    // The filmstrip frame `frame` at the knob's frame place, with the given opacity.
    void drawFrame(QelDrawContext* context, QelPoint offset, float alpha);
    bool insideBox(const QelPoint& where) const;
    // Box press: focus for a click in the box, else a drag (only Alt or a double click reset).
    int32_t boxPress(QelPoint& where, QelButtonState& buttons);

    QelTextEdit* valueBox = nullptr;
    bool boxHandedOver = false; // a container has taken the value box: its view owns it
    QelRect boxRect;
    QelRect knobRect;
    QelRect bitmapSize;
    // The container that holds the knob and its box (the base's `container` follows add and remove).
    QelViewContainer* ownerContainer;
    bool showBox = true;
    uint8_t state = 1;
    QelRect insetRect;
    char valueText[kTextSize] = {};
    char unitText[kTextSize] = {};
    double boxOffsetY;
    double boxHeight;
};
