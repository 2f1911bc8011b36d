// The preset strip: construction, opening, layout, closing and the command table of its controls.
#include "presetbar/QelPresetBarEditor.h"

#include "gui/controls/QelKickButton.h"
#include "gui/engine/QelMasterGraphicalEngine.h"
#include "gui/engine/QelViewContainer.h"
#include "gui/resources/GuiStatics.h"
#include "presetbar/ABCompPresetBarControl.h"
#include "presetbar/ABCopyPresetBarControl.h"
#include "presetbar/PresetBarConfigMenu.h"
#include "presetbar/PresetBarConfigMenuButton.h"
#include "presetbar/PresetBarNameControl.h"
#include "presetbar/PresetBarPresetMenu.h"
#include "presetbar/PresetBarScaleCornerControl.h"
#include "presetbar/PresetBarScaleOptionMenuHandler.h"
#include "presetbar/PresetBarTags.h"
#include "presetbar/PresetBarUndoRedoControl.h"

namespace {

// Background colours of the strip and the three pop-up containers; the corner container's alpha of
// 1 leaves it almost see-through.
const QelColor kStripColour(30, 30, 30, 255);
const QelColor kBrowserColour(30, 30, 30, 200);
const QelColor kConfigColour(25, 25, 25, 230);
const QelColor kCornerColour(25, 25, 25, 1);
// Side of the square drag corner at the bottom right of the product area, in pixels.
constexpr double kCornerSize = 20.0;

// Zoom menu items (text, id): ids 11 and 12 step by 5 %, 0 closes, the others are percentages.
struct ZoomMenuItem {
    const char* text;
    int32_t id;
};
constexpr ZoomMenuItem kZoomMenuItems[] = {
    {"70%", 70},   {"85%", 85},   {"100%", 100},       {"125%", 125},       {"150%", 150}, {"175%", 175},
    {"200%", 200}, {"250%", 250}, {"Increase 5%", 11}, {"Decrease 5%", 12}, {"Close", 0},
};

// Sets the tooltip when one is given, adds the control to the container and returns it, so a
// member can be filled and attached in one statement.
template <typename Control> Control* addStripControl(QelViewContainer* container, Control* control, const char* tooltip)
{
    if (tooltip != nullptr)
        control->setTooltip(tooltip);
    container->addControl(control);
    return control;
}

// A strip button showing its text in the strip font.
PresetBarLabelButton* makeLabelButton(const QelRect& rect, int tag, const char* text)
{
    auto* button = new PresetBarLabelButton(rect, tag);
    button->setText(text);
    button->font = gFontPresetBar;
    return button;
}

// A frame-level container over the product area, with its colour; mouse-enabled.
QelViewContainer* makePopupContainer(QelPresetBarEditor* bar, const QelRect& rect, const QelColor& colour)
{
    // Returns null when the window has no frame; callers then skip the pop-up object that would
    // live in the container.
    QelViewContainer* container = bar->createFrameViewContainer(rect);
    if (container != nullptr) {
        container->setBackgroundColor(colour);
        container->setMouseEnabled(true);
    }
    return container;
}

} // namespace

QelPresetBarEditor::QelPresetBarEditor(QelMasterGraphicalEngine* engine) : engine(engine) {}

QelPresetBarEditor::~QelPresetBarEditor()
{
    delete presetMenu;
    delete configMenu;
}

void QelPresetBarEditor::layout(int width, int height)
{
    // Only the pop-up areas and the corner depend on the product size; the strip's controls sit at
    // fixed positions. For 800×600, the pop-up area is 800 by 600 just below the strip, and the
    // corner runs from (780,580) to (800,600).
    const double w = width, h = height;
    barRect = QelRect(0, 0, w, kPresetBarHeight);
    zoomButtonRect = QelRect(2, 1, 62, 28);
    // The zoom menu's anchor is a one-pixel-wide strip just right of the zoom button.
    zoomMenuRect =
        QelRect(zoomButtonRect.right + 1, zoomButtonRect.top, zoomButtonRect.right + 2, zoomButtonRect.bottom);
    nudgeRect = QelRect(64, 1, 124, 28);
    nameRect = QelRect(126, 4, 364, 23);
    saveRect = QelRect(366, 1, 426, 28);
    copyRect = QelRect(428, 1, 488, 28);
    pasteRect = QelRect(490, 1, 550, 28);
    abRect = QelRect(552, 1, 612, 28);
    abCopyRect = QelRect(614, 1, 674, 28);
    undoRedoRect = QelRect(676, 1, 736, 28);
    clickCatcher1Rect = QelRect(738, 1, 1162, 28);
    configButtonRect = QelRect(1162, 1, 1192, 28);
    clickCatcher2Rect = QelRect(2, 29, 1194, 57);
    presetMenuRect = QelRect::fromCorners(0, kPresetBarHeight, w, h + kPresetBarHeight);
    configMenuRect = presetMenuRect;
    zoomCornerContainerRect = presetMenuRect;
    zoomCornerRect = QelRect(w - kCornerSize, h - kCornerSize, w, h);
}

void QelPresetBarEditor::open(int width, int height)
{
    if (engine == nullptr)
        return;
    // The strip container is created and attached before layout fills the rects the controls need.
    // Without a frame it stays null and no strip control is built.
    barContainer = createFrameViewContainer(QelRect(0, 0, width, kPresetBarHeight));
    if (barContainer != nullptr) {
        barContainer->setBackgroundColor(kStripColour);
        engine->addViewContainer(barContainer);
    }
    layout(width, height);
    if (barContainer != nullptr) {
        QelViewContainer* strip = barContainer;
        zoomButton = addStripControl(strip, new PresetBarScaleMenuButton(zoomButtonRect),
                                     "Scroll this percentage up or down to change the GUIs zoom factor. Double click "
                                     "to reset its state to the default size (100%)");
        // The zoom menu handler and the zoom button point at each other, and the handler is also
        // added to the strip.
        zoomMenuHandler = new PresetBarScaleOptionMenuHandler(zoomMenuRect);
        zoomMenuHandler->placement = 8;
        // With the 60-pixel zoom button the offset is (-60, 26), moving the menu back under the
        // button.
        zoomMenuHandler->offset = QelPoint(-zoomButtonRect.getWidth(), 26);
        for (const ZoomMenuItem& item : kZoomMenuItems)
            zoomMenuHandler->addItem(item.text, item.id);
        zoomMenuHandler->zoomButton = zoomButton;
        zoomButton->menuHandler = zoomMenuHandler;
        strip->addControl(zoomMenuHandler);
        saveButton = addStripControl(strip, makeLabelButton(saveRect, kPresetSaveTag, "Save"),
                                     "Click to save current setup as a *.qel preset file");
        nameControl = addStripControl(strip, new PresetBarNameControl(nameRect, kPresetNameTag),
                                      "Click to see the pop-up menu of all the presets in the currently loaded bank / "
                                      "Right-Click to edit the current preset name");
        nudgeControl = addStripControl(strip, new PresetBarNudgeControl(nudgeRect, kPresetNudgeTag),
                                       "Click the left/right arrow to switch the prev/next preset from the list");
        undoRedoControl = addStripControl(strip, new PresetBarUndoRedoControl(undoRedoRect, kPresetUndoRedoTag),
                                          "Click the left/right arrow to undo/redo action");
        copyButton = addStripControl(strip, makeLabelButton(copyRect, kPresetCopyTag, "Copy"),
                                     "Click to copy the current preset to clipboard");
        pasteButton = addStripControl(strip, makeLabelButton(pasteRect, kPresetPasteTag, "Paste"),
                                      "Click to paste the preset from clipboard");
        abControl = addStripControl(strip, new ABCompPresetBarControl(abRect, kPresetABTag),
                                    "Click to switch between A and B setups");
        // Built outside addStripControl so that aToB is set before the control is added.
        abCopyControl = new ABCopyPresetBarControl(abCopyRect, kPresetABCopyTag);
        abCopyControl->aToB = true;
        addStripControl(strip, abCopyControl, "Click to copy settings between A and B setups");
        configButton = addStripControl(strip, new PresetBarConfigMenuButton(configButtonRect, kConfigMenuTag),
                                       "Click to open configuration menu");
        // Both click catchers share one tag and carry no tooltip. One covers the strip's empty
        // space between the undo/redo control and the config button; the other covers the whole
        // second row, y 29 to 57.
        clickCatcher1 =
            addStripControl(strip, new QelKickButton(clickCatcher1Rect, kClickCatcherTag, nullptr), nullptr);
        clickCatcher2 =
            addStripControl(strip, new QelKickButton(clickCatcher2Rect, kClickCatcherTag, nullptr), nullptr);
    }

    // Each pop-up starts closed. Its object is made only when its container exists, so presetMenu
    // and configMenu stay null without a frame.
    presetMenuContainer = makePopupContainer(this, presetMenuRect, kBrowserColour);
    presetMenuOpen = false;
    if (presetMenuContainer != nullptr) {
        presetMenu = new PresetBarPresetMenu(this);
        presetMenu->layout(presetMenuRect);
        presetMenu->open(presetMenuContainer);
    }
    configMenuContainer = makePopupContainer(this, configMenuRect, kConfigColour);
    configMenuOpen = false;
    if (configMenuContainer != nullptr) {
        configMenu = new PresetBarConfigMenu(this);
        configMenu->layout(configMenuRect);
        configMenu->open(configMenuContainer);
    }
    // The corner control gets its own container; the attached flag starts false here.
    zoomCornerContainer = makePopupContainer(this, zoomCornerContainerRect, kCornerColour);
    zoomCornerAttached = false;
    if (zoomCornerContainer != nullptr) {
        zoomCorner = new PresetBarScaleCornerControl(zoomCornerRect);
        zoomCorner->setTooltip("Drag to change the GUIs zoom factor");
        zoomCornerContainer->addControl(zoomCorner);
    }

    // built gates resize. The displays are brought up to date only after every control exists.
    built = true;
    updateNameDisplay();
    refreshBrowser();
    updateSetupDisplay();
    // The zoom controls are new, the bar's zoom is not (it outlives a close of the window): they show it and
    // step from it before the stored zoom is followed.
    updateZoomLabels();
    updateZoom();
}

void QelPresetBarEditor::resize(int width, int height)
{
    // Does nothing before open or without the strip container.
    if (!built || engine == nullptr || barContainer == nullptr)
        return;
    // The strip container is detached from the engine during the resize. It is attached again only
    // after the pop-ups, the corner and the right-hand strip controls have their new rects.
    engine->removeViewContainer(barContainer);
    barContainer->setViewSize(QelRect(0, 0, width, kPresetBarHeight));
    layout(width, height);
    if (presetMenuContainer != nullptr) {
        presetMenuContainer->setViewSize(presetMenuRect);
        if (presetMenu != nullptr)
            presetMenu->layout(presetMenuRect);
    }
    if (configMenuContainer != nullptr) {
        configMenuContainer->setViewSize(configMenuRect);
        if (configMenu != nullptr)
            configMenu->layout(configMenuRect);
    }
    if (zoomCornerContainer != nullptr)
        zoomCornerContainer->setViewSize(zoomCornerContainerRect);
    if (zoomCorner != nullptr)
        zoomCorner->setViewSize(zoomCornerRect);
    if (configButton != nullptr)
        configButton->setViewSize(configButtonRect);
    if (clickCatcher1 != nullptr)
        clickCatcher1->setViewSize(clickCatcher1Rect);
    if (clickCatcher2 != nullptr)
        clickCatcher2->setViewSize(clickCatcher2Rect);
    engine->addViewContainer(barContainer);
}

void QelPresetBarEditor::close()
{
    // Only the preset browser and the configuration menu objects are deleted; containers and
    // controls are just forgotten. Nulling the two objects keeps the destructor from deleting them
    // again.
    barContainer = presetMenuContainer = configMenuContainer = zoomCornerContainer = nullptr;
    zoomButton = nullptr;
    zoomCorner = nullptr;
    zoomMenuHandler = nullptr;
    copyButton = pasteButton = saveButton = nullptr;
    undoRedoControl = nullptr;
    abControl = nullptr;
    abCopyControl = nullptr;
    nameControl = nullptr;
    nudgeControl = nullptr;
    configButton = nullptr;
    clickCatcher1 = clickCatcher2 = nullptr;
    delete presetMenu;
    presetMenu = nullptr;
    delete configMenu;
    configMenu = nullptr;
    presetMenuOpen = configMenuOpen = zoomCornerAttached = dragging = false;
}

void QelPresetBarEditor::valueChanged(int tag, double value)
{
    switch (tag) {
    // Each pop-up tag first closes the other pop-up if it is open, so these two tags never leave
    // both open together.
    case kPresetNameTag:
        if (configMenuOpen)
            toggleConfigMenu();
        togglePresetMenu();
        break;
    case kPresetNudgeTag:
        // After a step, the name field and the browser follow the new preset.
        nudgePreset(value);
        updateNameDisplay();
        refreshBrowser();
        break;
    case kPresetSaveTag: savePreset(); break;
    case kPresetCopyTag: copyPreset(); break;
    case kPresetPasteTag: pastePreset(); break;
    // Configuration rows are passed on to the menu object when it exists.
    case kConfigManualTag:
    case kConfigHintsTag:
    case kConfigPageTag:
        if (configMenu != nullptr)
            configMenu->valueChanged(tag, value);
        break;
    case kZoomTag: applyNewZoom(); break;
    case kConfigMenuTag:
        if (presetMenuOpen)
            togglePresetMenu();
        toggleConfigMenu();
        break;
    // Every browser control's tag is forwarded to the preset browser object when it exists.
    case kBrowserTreeTag:
    case kBrowserFolderTag:
    case kBrowserPresetsTag:
    case kBrowserInfoTag:
    case kBrowserSpare165Tag:
    case kBrowserSpare170Tag:
    case kBrowserSpare171Tag:
    case kBrowserDesignerTag:
        if (presetMenu != nullptr)
            presetMenu->valueChanged(tag, value);
        break;
    case kPresetUndoRedoTag: undoRedo(value); break;
    case kPresetABTag:
        // Switching A/B changes the preset in use, so the setup, name and browser displays are all
        // refreshed.
        switchSetup(value);
        updateSetupDisplay();
        updateNameDisplay();
        refreshBrowser();
        break;
    case kPresetABCopyTag: copySetup(); break;
    // A click on empty strip space closes whichever pop-up is open by replaying its toggle tag.
    // The value 1.0 is not read by those cases.
    case kClickCatcherTag:
        if (presetMenuOpen)
            valueChanged(kPresetNameTag, 1.0);
        if (configMenuOpen)
            valueChanged(kConfigMenuTag, 1.0);
        break;
    default: break;
    }
}

void QelPresetBarEditor::refreshBrowser()
{
    if (presetMenu != nullptr)
        presetMenu->refresh();
}

void QelPresetBarEditor::sendPageEvent(int32_t id)
{
    // Sends the id as a parameter edit of 1.0 through the engine; without an engine nothing
    // happens.
    if (engine != nullptr)
        engine->performParameterEdit(id, 1.0);
}
