// The About page, the extensions panel and the knobs' active or dimmed state.
#include "editor/QelVantorTavine_v2Editorr.h"

#include "editor/EditorColors.h"
#include "editor/EditorControlMaker.h"
#include "editor/EditorLayout.h"
#include "gui/controls/QelConfigMenu2waySwitch.h"
#include "gui/controls/QelEditBoxAnimKnobWithStateBacklight.h"
#include "gui/controls/QelHorizontalSwitch.h"
#include "gui/controls/QelHorizontalSwitch_ReturnToFirstPosition.h"
#include "gui/controls/QelIndicatorLED.h"
#include "gui/controls/QelKickButton.h"
#include "gui/controls/QelKickButtonWithBacklight.h"
#include "gui/controls/QelMovieMeter.h"
#include "gui/controls/QelOnOffButton.h"
#include "gui/controls/QelSiteLinkButton.h"
#include "gui/controls/QelTextEdit.h"
#include "gui/controls/QelTextLabelKick.h"
#include "gui/controls/QelWebLink.h"
#include "gui/engine/QelEngineView.h"
#include "gui/engine/QelMasterGraphicalEngine.h"
#include "gui/engine/QelViewContainer.h"

#include <string>

using C = EditorControl;

namespace {

// Each label that aboutLabel makes carries this tooltip, so hovering the title, version or credit
// text tells the user how to leave the page.
constexpr const char* kCloseAboutTooltip = "Click to close the About Box";

// alignment: 1 centred, 2 right.
QelTextLabelKick* aboutLabel(EditorControlMaker& make, EditorControl control, QelViewContainer* page, int32_t alignment,
                             QelFont* font)
{
    // One place record supplies the rectangle, the tag and the text, and the same record is then
    // handed to make.place, so position, tag and caption all change together in the layout table.
    const EditorControlPlace& row = controlPlace(control);
    auto* label = new QelTextLabelKick(EditorControlMaker::rectOf(row), row.tag, alignment);
    label->setColor(kAboutPageText);
    label->setText(row.text);
    label->setFont(font);
    // The tooltip is the fixed close hint for every About label, whatever its text.
    label->setTooltip(kCloseAboutTooltip);
    make.place(label, row, page);
    return label;
}

// The first item stands for 0, the second for 1.
QelConfigMenu2waySwitch* settingsSwitch(EditorControlMaker& make, EditorControl control, QelViewContainer* page,
                                        const char* first, const char* second)
{
    // The caption comes from the layout row's text, and the two item names are passed in by the
    // caller.
    const EditorControlPlace& row = controlPlace(control);
    auto* settings = new QelConfigMenu2waySwitch(EditorControlMaker::rectOf(row), row.tag);
    settings->setCaption(row.text);
    settings->setItemTexts(first, second);
    make.place(settings, row, page);
    return settings;
}

} // namespace

// open calls this after createFonts and before the main panel is built. The label fonts must
// already exist by then. If aboutContainer was not made, the method returns at once and no About
// control is created.
void QelVantorTavine_v2Editorr::buildAboutPage(EditorControlMaker& make)
{
    QelViewContainer* page = aboutContainer;
    if (page == nullptr)
        return;
    page->setBackgroundColor(kAboutPageBackground);
    // The close button covers the page: a click anywhere outside the other controls closes it.
    aboutCloseButton = make.kickButton(C::AboutCloseButton, page);
    // The title is centred in the 26-point title font. The version is right-aligned in the
    // 10-point About font, and the credit line below is centred in that same font.
    titleLabel = aboutLabel(make, C::TitleLabel, page, 1, titleFont);
    versionLabel = aboutLabel(make, C::VersionLabel, page, 2, aboutTextFont);

    const EditorControlPlace& link = controlPlace(C::SiteLinkButton);
    siteLinkButton = new QelSiteLinkButton(EditorControlMaker::rectOf(link), link.tag);
    // The tooltip joins fixed text with kMakerWebAddress and is passed on as the C string of this
    // local.
    const std::string linkTooltip = std::string("Click to open the ") + kMakerWebAddress + " site";
    siteLinkButton->setTooltip(linkTooltip.c_str());
    siteLinkButton->setColor(kAboutPageText);
    siteLinkButton->setValue(0.0);
    make.place(siteLinkButton, link, page);

    sdkCreditLabel = aboutLabel(make, C::SdkCreditLabel, page, 1, aboutTextFont);
    // Music stands for 0 and Brenmar for 1.
    noteViewStyleSwitch = settingsSwitch(make, C::NoteViewStyleSwitch, page, "Music", "Brenmar");
    // Hide stands for 0 and Show for 1.
    defaultExtensionsSwitch = settingsSwitch(make, C::DefaultExtensionsSwitch, page, "Hide", "Show");
}

void QelVantorTavine_v2Editorr::buildExtensionsPanel(EditorControlMaker& make)
{
    // The container has no parent and goes straight to the engine rather than into mainContainer.
    // open runs this after buildMainPanel and before buildReadout, so the panel is added between
    // those two.
    extensionsContainer = makeContainer(static_cast<int32_t>(EditorContainer::Extensions), nullptr);
    QelViewContainer* panel = extensionsContainer;
    // makeContainer returns null when there is no engine, so past this check engine is set and the
    // call below can use it.
    if (panel == nullptr)
        return;
    // The panel draws nothing itself: the main background's lower half (image 12100) is its face.
    panel->setBackgroundColor(kEditorTransparent);
    engine->addViewContainer(panel);

    hideExtensionsButton = make.backlitKickButton(C::HideExtensionsButton, panel);
    // Slot 0 of globalIndicators belongs to the main panel. Slots 1 to 3 live here on the
    // extensions panel.
    globalIndicators[1] = make.movieMeter(C::GlobalIndicator2, panel);
    globalIndicators[2] = make.movieMeter(C::GlobalIndicator3, panel);
    globalIndicators[3] = make.movieMeter(C::GlobalIndicator4, panel);
    gainReductionLed1 = make.indicatorLed(C::GainReductionLed1, panel);
    gainReductionLed2 = make.indicatorLed(C::GainReductionLed2, panel);
    sensitivityButton = make.onOffButton(C::SensitivityButton, panel);
    globalSensitivityButton = make.onOffButton(C::GlobalSensitivityButton, panel);
    globalReferenceLevelKnob = make.editBoxKnob(C::GlobalReferenceLevelKnob, panel);
    referenceLevelKnob = make.editBoxKnob(C::ReferenceLevelKnob, panel);
    hiCutCutoffKnob = make.editBoxKnob(C::HiCutCutoffKnob, panel);
    directionSwitch = make.returningSwitch(C::DirectionSwitch, panel);
    // The default is set only when the maker returned a switch. A missing switch is skipped rather
    // than dereferenced.
    if ((processingModeSwitch = make.horizontalSwitch(C::ProcessingModeSwitch, panel)) != nullptr)
        processingModeSwitch->setDefaultValue(1.0);
    lfoOffsetKnob = make.editBoxKnob(C::LfoOffsetKnob, panel);
    lfoSyncButton = make.onOffButton(C::LfoSyncButton, panel);
    bypassButton = make.onOffButton(C::BypassButton, panel);
    globalBypassButton = make.onOffButton(C::GlobalBypassButton, panel);
    envInvertButton = make.onOffButton(C::EnvInvertButton, panel);
}

// The state changes first, then both the value box's view and the knob's own view are invalidated,
// so the backlight and the number redraw together. Either view may be absent, and each is checked
// before use.
void QelVantorTavine_v2Editorr::setBacklightState(QelEditBoxAnimKnobWithStateBacklight* knob, uint8_t state)
{
    if (knob == nullptr)
        return;
    knob->setState(state);
    if (QelTextEdit* box = knob->getValueBox(); box != nullptr && box->getEngineView() != nullptr)
        box->getEngineView()->invalidate();
    if (knob->getEngineView() != nullptr)
        knob->getEngineView()->invalidate();
}
