// The product editor's controls made from the layout table: classes, images, tooltips and shared settings.
#include "editor/EditorControlMaker.h"

#include "editor/ControlTooltips.h"
#include "editor/EditorColors.h"
#include "editor/EditorViewOwnership.h"
#include "gui/controls/QelEditBoxAnimKnobWithStateBacklight.h"
#include "gui/controls/QelEncoder.h"
#include "gui/controls/QelHorizontalSwitch.h"
#include "gui/controls/QelHorizontalSwitch_ReturnToFirstPosition.h"
#include "gui/controls/QelIndicatorLED.h"
#include "gui/controls/QelInvisibleKnob.h"
#include "gui/controls/QelKickButton.h"
#include "gui/controls/QelKickButtonWithBacklight.h"
#include "gui/controls/QelKickButton_v2.h"
#include "gui/controls/QelLEDsMeter.h"
#include "gui/controls/QelMovieMeter.h"
#include "gui/controls/QelOnOffButton.h"
#include "gui/controls/QelOnOffButtonWithBacklight.h"
#include "gui/controls/QelOptionMenu.h"
#include "gui/controls/QelTextEdit.h"
#include "gui/engine/QelViewContainer.h"
#include "gui/resources/GuiStatics.h"
#include "parameters/ParameterTable.h"

namespace {

// Edit-box knobs: one wheel notch moves 2 % of the range.
constexpr double kKnobWheelStep = 0.02;
// Every edit-box knob gets this fixed default, while the encoder takes its parameter's default
// from the parameter table.
constexpr double kKnobDefault = 0.5;

} // namespace

// The ownership is held by reference and must outlive the maker. The clock and font pointers are
// stored as given and handed on to each nudge button and value box made later.
EditorControlMaker::EditorControlMaker(EditorViewOwnership& owned, const QelTickClock* clock, QelFont* valueBoxFont)
    : owned(owned), clock(clock), valueBoxFont(valueBoxFont)
{}

QelRect EditorControlMaker::rectOf(const EditorControlPlace& row)
{
    return {row.box.left, row.box.top, row.box.right, row.box.bottom};
}

// This returns null both when no holder exists for the id and when the holder returns no bitmap.
// Callers treat either case as "image missing".
QelBitmap* EditorControlMaker::bitmapOf(int32_t resourceId)
{
    QelBitmapAutoReleaseHandler* holder = findBitmapHolder(resourceId);
    return holder != nullptr ? holder->getBitmap() : nullptr;
}

void EditorControlMaker::applyTooltip(QelBaseControl* control, const EditorControlPlace& row)
{
    // A tooltip index of -1 in the layout table means no tooltip. The text comes from one
    // process-wide buffer that the next lookup overwrites, so it is fetched right before it is
    // set.
    if (row.tooltip >= 0)
        control->setTooltip(getControlTooltip(row.tooltip));
}

void EditorControlMaker::place(QelBaseControl* control, const EditorControlPlace& row, QelViewContainer* container)
{
    // Adoption comes before any early return, so a NotAdded row or a null container still records
    // the control. For example, the global bypass lamp is recorded but never shown.
    owned.adoptControl(control, container);
    if (row.add == EditorAdd::NotAdded || container == nullptr)
        return;
    container->addControl(control);
    // For AddedThenRemoved rows the control joins the container and leaves it again at once; the
    // note menus use this. The order is add, then remove.
    if (row.add == EditorAdd::AddedThenRemoved)
        container->removeControl(control);
}

template <class Control, class Construct>
Control* EditorControlMaker::make(EditorControl control, QelViewContainer* container, Construct construct)
{
    const EditorControlPlace& row = controlPlace(control);
    // An image id of 0 means the control takes no image. A nonzero id without a bitmap returns
    // null before construction, so nothing is created, recorded or added.
    QelBitmap* image = row.image != 0 ? bitmapOf(row.image) : nullptr;
    if (container == nullptr || (row.image != 0 && image == nullptr))
        return nullptr;
    // The tooltip is applied after construction and before placing. A tooltip set inside construct
    // is therefore replaced whenever the row has a tooltip index.
    Control* made = construct(row, image);
    applyTooltip(made, row);
    place(made, row, container);
    return made;
}

QelOnOffButton* EditorControlMaker::onOffButton(EditorControl control, QelViewContainer* container)
{
    return make<QelOnOffButton>(control, container, [](const EditorControlPlace& row, QelBitmap* image) {
        return new QelOnOffButton(rectOf(row), row.tag, image);
    });
}

QelOnOffButtonWithBacklight* EditorControlMaker::onOffButtonWithBacklight(EditorControl control,
                                                                          QelViewContainer* container)
{
    return make<QelOnOffButtonWithBacklight>(control, container, [](const EditorControlPlace& row, QelBitmap* image) {
        return new QelOnOffButtonWithBacklight(rectOf(row), row.tag, image);
    });
}

QelKickButton* EditorControlMaker::kickButton(EditorControl control, QelViewContainer* container)
{
    return make<QelKickButton>(control, container, [](const EditorControlPlace& row, QelBitmap* image) {
        return new QelKickButton(rectOf(row), row.tag, image);
    });
}

QelKickButton_v2* EditorControlMaker::nudgeButton(EditorControl control, QelViewContainer* container)
{
    // The lambda captures this so it can hand the maker's clock to each button it makes.
    return make<QelKickButton_v2>(control, container, [this](const EditorControlPlace& row, QelBitmap* image) {
        auto* button = new QelKickButton_v2(rectOf(row), row.tag, image);
        // The idle's auto-repeat compares the press time with the editor's own clock.
        button->setTickClock(clock);
        return button;
    });
}

QelKickButtonWithBacklight* EditorControlMaker::backlitKickButton(EditorControl control, QelViewContainer* container)
{
    // The image argument is ignored because the button draws only a backlight. The make template
    // still refuses to build it if the row names an image that is missing.
    return make<QelKickButtonWithBacklight>(control, container, [](const EditorControlPlace& row, QelBitmap*) {
        auto* button = new QelKickButtonWithBacklight(rectOf(row), row.tag);
        button->setHoverBacklight();
        return button;
    });
}

QelMovieMeter* EditorControlMaker::movieMeter(EditorControl control, QelViewContainer* container)
{
    return make<QelMovieMeter>(control, container, [](const EditorControlPlace& row, QelBitmap* image) {
        // The frame count comes from the row. The value starts at 0, so the meter shows its first
        // frame until it is updated.
        auto* meter = new QelMovieMeter(rectOf(row), row.tag, image, row.frames);
        meter->setValue(0.0);
        return meter;
    });
}

QelIndicatorLED* EditorControlMaker::indicatorLed(EditorControl control, QelViewContainer* container)
{
    // The make template checks only the row's main image. The base image is checked here first, so
    // a missing base image also returns null before anything is made; the lambda then looks it up
    // again.
    if (bitmapOf(controlPlace(control).baseImage) == nullptr)
        return nullptr;
    return make<QelIndicatorLED>(control, container, [](const EditorControlPlace& row, QelBitmap* led) {
        auto* indicator = new QelIndicatorLED(rectOf(row), row.tag, led, bitmapOf(row.baseImage), QelPoint(0, 0));
        indicator->setValue(0.0);
        return indicator;
    });
}

QelLEDsMeter* EditorControlMaker::ledsMeter(EditorControl control, QelViewContainer* container)
{
    return make<QelLEDsMeter>(control, container, [](const EditorControlPlace& row, QelBitmap* image) {
        auto* meter = new QelLEDsMeter(rectOf(row), row.tag, image);
        // The tooltip comes from the row's own text, not the tooltip table. The headroom meter's
        // row has tooltip -1, so the later applyTooltip call leaves that text in place. A row with
        // an index would replace it.
        meter->setTooltip(row.text);
        meter->setValue(0.0);
        meter->setFourthRootScale();
        return meter;
    });
}

QelHorizontalSwitch* EditorControlMaker::horizontalSwitch(EditorControl control, QelViewContainer* container)
{
    return make<QelHorizontalSwitch>(control, container, [](const EditorControlPlace& row, QelBitmap* image) {
        // The frame count from the row sets the switch's positions; for example, both
        // four-position switches use 4.
        return new QelHorizontalSwitch(rectOf(row), row.tag, image, row.frames);
    });
}

QelHorizontalSwitch_ReturnToFirstPosition* EditorControlMaker::returningSwitch(EditorControl control,
                                                                               QelViewContainer* container)
{
    return make<QelHorizontalSwitch_ReturnToFirstPosition>(
        control, container, [](const EditorControlPlace& row, QelBitmap* image) {
            return new QelHorizontalSwitch_ReturnToFirstPosition(rectOf(row), row.tag, image, row.frames);
        });
}

QelEditBoxAnimKnobWithStateBacklight* EditorControlMaker::editBoxKnob(EditorControl control,
                                                                      QelViewContainer* container)
{
    // This bypasses the make template because the image is required, not optional. Also, the
    // knob's constructor adds itself and its value box to the container, so place is not used.
    // Only adoption is done here.
    const EditorControlPlace& row = controlPlace(control);
    QelBitmap* bitmap = bitmapOf(row.image);
    if (container == nullptr || bitmap == nullptr)
        return nullptr;
    const QelRect rect = rectOf(row);
    // The knob adds itself and its value box to the container.
    auto* knob =
        new QelEditBoxAnimKnobWithStateBacklight(container, rect, rect, row.tag, row.editTag, bitmap, kKnobFrames,
                                                 kKnobColumns, valueBoxOffset(row.image), kValueBoxHeight);
    owned.adoptControl(knob, container);
    // The value box is recorded alongside its knob, with the extra flag set, so ownership tracks
    // both controls.
    owned.adoptControl(knob->getValueBox(), container, true);
    if (row.tooltip >= 0)
        knob->setTooltip(getControlTooltip(row.tooltip));
    knob->setDefaultValue(kKnobDefault);
    knob->setWheelStep(kKnobWheelStep);
    knob->setEditBoxFont(valueBoxFont);
    knob->setIndicatorColor(kValueBoxText);
    // The placeholder text is the row's text, for example "kMix" for the mix knob.
    knob->setEditText(row.text);
    knob->setBackColor(kKnobBackground);
    return knob;
}

QelEncoder* EditorControlMaker::encoder(EditorControl control, QelViewContainer* container)
{
    const EditorControlPlace& row = controlPlace(control);
    QelBitmap* bitmap = bitmapOf(row.image);
    if (container == nullptr || bitmap == nullptr)
        return nullptr;
    const QelRect rect = rectOf(row);
    auto* knob = new QelEncoder(container, rect, rect, row.tag, row.editTag, bitmap, kEncoderFrames, kEncoderColumns,
                                kEncoderValueBoxOffset, kEncoderValueBoxHeight);
    owned.adoptControl(knob, container);
    owned.adoptControl(knob->getValueBox(), container, true);
    if (row.tooltip >= 0)
        knob->setTooltip(getControlTooltip(row.tooltip));
    // Unlike the edit-box knobs' fixed 0.5, the encoder starts from the default that the parameter
    // table gives its tag.
    knob->setDefaultValue(getParameterDefault(row.tag));
    // One notch is one note row; Shift turns a tenth as far; 350 pixels of drag for the whole table.
    knob->setWheelStep(1.0 / 59.0);
    // With the fine step, one Shift notch moves 0.1 of the normal 1/59 step.
    knob->setWheelFineStep(0.1);
    knob->setDragRange(350.0);
    knob->setFineFactor(1.0);
    knob->setEditBoxFont(valueBoxFont);
    knob->setIndicatorColor(kValueBoxText);
    return knob;
}

QelInvisibleKnob* EditorControlMaker::invisibleKnob(EditorControl control, QelViewContainer* container)
{
    const EditorControlPlace& row = controlPlace(control);
    // The image is optional here, as in the make template. However, this maker neither records nor
    // adds the knob, so the caller has to do that, for example through place.
    QelBitmap* bitmap = row.image != 0 ? bitmapOf(row.image) : nullptr;
    if (container == nullptr || (row.image != 0 && bitmap == nullptr))
        return nullptr;
    auto* knob = new QelInvisibleKnob(rectOf(row), row.tag);
    if (bitmap != nullptr)
        knob->setBitmap(bitmap);
    // The tooltip is applied only after the optional bitmap is set. A row with tooltip -1 gets
    // none.
    applyTooltip(knob, row);
    return knob;
}

QelOptionMenu* EditorControlMaker::noteMenu(EditorControl control, QelViewContainer* container)
{
    return make<QelOptionMenu>(control, container, [](const EditorControlPlace& row, QelBitmap*) {
        // The menu draws no image, so its row carries image id 0 and the image argument is unused.
        auto* menu = new QelOptionMenu(rectOf(row), row.tag);
        menu->setBackColor(kEditorOpaqueBlack);
        return menu;
    });
}

QelTextEdit* EditorControlMaker::numberField(EditorControl control, QelViewContainer* container, QelFont* font)
{
    return make<QelTextEdit>(control, container, [font](const EditorControlPlace& row, QelBitmap*) {
        // Right-aligned like the digits it replaces.
        auto* field = new QelTextEdit(rectOf(row), row.tag, 2);
        field->setFont(font);
        field->setFontColor(kNumberFieldRed);
        field->setFrameColor(kNumberFieldRed);
        // The field starts showing "0" until the caller writes a value into it.
        field->setText("0");
        field->setBackColor(kEditorOpaqueBlack);
        return field;
    });
}
