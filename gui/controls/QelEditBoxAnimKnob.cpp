// Edit-box knob: the knob, its value box in the same container, and the texts they share.
#include "gui/controls/QelEditBoxAnimKnob.h"

#include "gui/controls/QelTextEdit.h"
#include "gui/controls/QelTextLabel.h"
#include "gui/engine/QelDrawContext.h"
#include "gui/engine/QelEngineTextEdit.h"
#include "gui/engine/QelEngineView.h"
#include "gui/engine/QelFont.h"
#include "gui/engine/QelViewContainer.h"
#include "gui/resources/GuiStatics.h"
#include "parameters/ParameterTable.h"

namespace {

// A drag of 230 pixels covers the whole range.
constexpr double kEditBoxDragRange = 230.0; // pixels for the whole range
constexpr double kBoxGap = 2.0;             // pixels between the given offset and the box
constexpr double kInset = 8.0;              // pixels: the dimming ellipse lies this far inside the knob
constexpr int32_t kBoxCentred = 1;
constexpr int32_t kBoxStyle = 64;
const QelColor kBoxTextColor{36, 36, 36, 255};
const QelColor kDimColor{30, 30, 30, 60};

QelEngineTextEdit* boxView(QelTextEdit* box)
{
    // Null until the box has a view. The view is assumed to be a text-edit view.
    return box != nullptr ? static_cast<QelEngineTextEdit*>(box->getEngineView()) : nullptr;
}

bool viewAttached(QelBaseControl* control)
{
    // Attached means the control has a view and that view reports being attached.
    return control != nullptr && control->getEngineView() != nullptr && control->getEngineView()->isAttached();
}

} // namespace

QelEditBoxAnimKnob::QelEditBoxAnimKnob(QelViewContainer* container, const QelRect& rect, int32_t tag, int32_t editTag,
                                       QelBitmap* bitmap, int32_t frameCount, int32_t columns, double boxOffset,
                                       double boxHeight)
    : QelEditBoxAnimKnob(DeferAttach{}, container, rect, tag, editTag, bitmap, frameCount, columns, boxOffset,
                         boxHeight)
{
    // Derived knobs use the DeferAttach constructor and call attach themselves once their own
    // set-up is done.
    attach();
}

QelEditBoxAnimKnob::QelEditBoxAnimKnob(DeferAttach, QelViewContainer* container, const QelRect& rect, int32_t tag,
                                       int32_t editTag, QelBitmap* bitmap, int32_t frameCount, int32_t columns,
                                       double boxOffset, double boxHeight)
    : QelAnimKnob(rect, tag, bitmap, frameCount, columns), knobRect(rect),
      bitmapSize(0.0, 0.0, rect.getWidth(), rect.getHeight()), ownerContainer(container),
      insetRect(rect.left + kInset, rect.top + kInset, rect.right - kInset, rect.bottom - kInset),
      boxOffsetY(boxOffset + kBoxGap), boxHeight(boxHeight)
{
    dragRange = kEditBoxDragRange;
    // For a knob top of 100 and a boxOffset of 40, the box starts at 142 and is boxHeight tall.
    boxRect = QelRect(rect.left, rect.top + boxOffsetY, rect.right, rect.top + boxOffsetY + boxHeight);
    // The knob also takes the mouse over its value box.
    if (boxRect.bottom > knobRect.bottom)
        setViewSize(QelRect(rect.left, rect.top, rect.right, boxRect.bottom));
    // The box is made here but joins the container only through showEditBox.
    valueBox = new QelTextEdit(boxRect, editTag, kBoxCentred);
    valueBox->setStyle(kBoxStyle);
    valueBox->setText("...");
    valueBox->setFont(gFontKnobValue);
    valueBox->setFontColor(kBoxTextColor);
    valueBox->textInset = QelPoint(0.0, 0.0);
}

QelEditBoxAnimKnob::~QelEditBoxAnimKnob()
{
    // A box that was handed over belongs to its view and must not be deleted here as well.
    if (!boxHandedOver)
        delete valueBox;
}

void QelEditBoxAnimKnob::attach()
{
    // The box (when it is shown) is added before the knob itself.
    showEditBox(showBox);
    // This check keeps the knob from being added twice when attach is called again.
    if (ownerContainer != nullptr && !viewAttached(this))
        ownerContainer->addControl(this);
}

void QelEditBoxAnimKnob::detach()
{
    // Focus is released before anything is removed.
    if (QelEngineTextEdit* view = boxView(valueBox))
        view->releaseFocus();
    if (ownerContainer == nullptr)
        return;
    if (viewAttached(valueBox))
        ownerContainer->removeControl(valueBox);
    if (viewAttached(this))
        ownerContainer->removeControl(this);
}

void QelEditBoxAnimKnob::showEditBox(bool show)
{
    if (valueBox == nullptr)
        return;
    showBox = show;
    if (show) {
        // boxHandedOver is set only when the container accepts the box, and it is never cleared
        // here.
        if (ownerContainer != nullptr && !viewAttached(valueBox) && ownerContainer->addControl(valueBox))
            boxHandedOver = true;
        if (QelEngineTextEdit* view = boxView(valueBox))
            view->releaseFocus();
    } else {
        if (QelEngineTextEdit* view = boxView(valueBox))
            view->releaseFocus();
        if (ownerContainer != nullptr && viewAttached(valueBox))
            ownerContainer->removeControl(valueBox);
    }
    // Redraws both the box and the knob.
    redrawKnob();
}

void QelEditBoxAnimKnob::redrawKnob()
{
    // The box repaints together with the knob.
    if (valueBox != nullptr && valueBox->getEngineView() != nullptr)
        valueBox->getEngineView()->invalidate();
    QelAnimKnob::redrawKnob();
}

void QelEditBoxAnimKnob::setTooltip(const char* text)
{
    QelBaseControl::setTooltip(text);
    if (valueBox != nullptr)
        valueBox->setTooltip(text);
}

void QelEditBoxAnimKnob::setEditText(const char* text)
{
    if (text == nullptr)
        return;
    if (valueBox != nullptr)
        valueBox->setText(text);
    // Truncated to kTextSize − 1 characters.
    qelCopyText(valueText, kTextSize, text);
    redrawKnob();
}

void QelEditBoxAnimKnob::revertEditText()
{
    if (valueBox != nullptr)
        valueBox->restoreText();
}

void QelEditBoxAnimKnob::setEditBoxFont(QelFont* font)
{
    // The box keeps one reference to its font and passes it to its view.
    if (font != nullptr && valueBox != nullptr)
        valueBox->setFont(font);
}

void QelEditBoxAnimKnob::setValue(double newValue)
{
    QelAnimKnob::setValue(newValue);
    if (valueBox != nullptr)
        valueBox->setValue(newValue);
    redrawKnob();
}

void QelEditBoxAnimKnob::setScale(double factor)
{
    // Only the box is scaled here; the knob is not.
    if (valueBox != nullptr)
        valueBox->setScale(factor);
}

void QelEditBoxAnimKnob::setValueAndUnitText(int32_t id, double newValue, const char* unit)
{
    setValue(newValue);
    char text[kParameterValueTextSize] = {};
    // The shown text of parameter `id` at this value; it is kept in valueText, truncated to 25
    // characters.
    getParameterValueText(id, newValue, text);
    qelCopyText(valueText, kTextSize, text);
    // A null unit keeps the previous unit text.
    if (unit != nullptr)
        qelCopyText(unitText, kTextSize, unit);
}

void QelEditBoxAnimKnob::setValueAndText(int32_t id, double newValue)
{
    // The unit becomes a single space.
    setValueAndUnitText(id, newValue, " ");
}

void QelEditBoxAnimKnob::setIndicatorColor(const QelColor& color)
{
    if (valueBox != nullptr)
        valueBox->setFontColor(color);
}

void QelEditBoxAnimKnob::drawFrame(QelDrawContext* context, QelPoint offset, float alpha)
{
    if (bitmap == nullptr)
        return;
    // bitmapSize comes from the original knob rectangle, so the frame keeps that size even when
    // the control has grown to cover the box. A 50×50 knob draws a 50×50 frame although its rect
    // may be 70 tall.
    const QelRect dest(rect.left + bitmapOffset.x, rect.top + bitmapOffset.y,
                       rect.left + bitmapOffset.x + bitmapSize.getWidth(),
                       rect.top + bitmapOffset.y + bitmapSize.getHeight());
    context->drawBitmap(bitmap, dest, offset, alpha);
}

void QelEditBoxAnimKnob::draw(QelDrawContext* context)
{
    if (context == nullptr)
        return;
    drawFrame(context, currentFrameOffset(), 1.0f);
    // A dimmed knob gets an ellipse 8 pixels inside its original rectangle.
    if (state == 0) {
        context->setLineWidth(1.0);
        context->setFillColor(kDimColor);
        context->drawEllipse(insetRect, 1);
    }
}

bool QelEditBoxAnimKnob::insideBox(const QelPoint& where) const
{
    // The edges count as inside.
    return where.x >= boxRect.left && where.x <= boxRect.right && where.y >= boxRect.top && where.y <= boxRect.bottom;
}

int32_t QelEditBoxAnimKnob::boxPress(QelPoint& where, QelButtonState& buttons)
{
    if ((buttons & kQelLeftButton) == 0)
        return kQelMouseNotHandled;
    QelEngineTextEdit* view = boxView(valueBox);
    // A click in the box gives the box focus and does not start a drag.
    if (insideBox(where) && boxClickEdits && valueBox != nullptr) {
        if (view != nullptr)
            view->takeFocus();
        return kQelMouseIgnored;
    }
    if (view != nullptr)
        view->releaseFocus();
    // The control key belongs to the editor's value entry here: only Alt or a double click reset.
    if ((buttons & (kQelAlt | kQelDoubleClick)) != 0) {
        resetToDefault();
        return kQelMouseIgnored;
    }
    // The first move is applied at once, so the value reacts to the press position.
    beginEdit();
    startDrag(where, buttons);
    return onMouseMoved(where, buttons);
}

int32_t QelEditBoxAnimKnob::onMouseDown(QelPoint& where, QelButtonState& buttons)
{
    return boxPress(where, buttons);
}
