// Opening and closing the product GUI: fonts, the nine containers and every control, then the hand-over.
#include "editor/QelVantorTavine_v2Editorr.h"

#include "editor/EditorColors.h"
#include "editor/EditorControlMaker.h"
#include "editor/EditorLayout.h"
#include "editor/EditorTag.h"
#include "editor/EditorViewOwnership.h"
#include "gui/controls/QelSideChainBar.h"
#include "gui/controls/QelTextEdit.h"
#include "gui/engine/QelEngineServices.h"
#include "gui/engine/QelFont.h"
#include "gui/engine/QelMasterGraphicalEngine.h"
#include "gui/engine/QelViewContainer.h"
#include "gui/resources/GuiStatics.h"

void QelVantorTavine_v2Editorr::createFonts()
{
    releaseFonts();
    // Font style 2 is bold.
    textFieldFont = qelCreateFont("Arial", 30, 0);
    titleFont = qelCreateFont("Arial", 26, 0);
    aboutTextFont = qelCreateFont("Arial", 10, 0);
    valueBoxFont = qelCreateFont("Arial", 9, 2);
}

void QelVantorTavine_v2Editorr::releaseFonts()
{
    // The controls keep their own references; the last one to go deletes the font.
    for (QelFont** font : {&textFieldFont, &titleFont, &aboutTextFont, &valueBoxFont}) {
        if (*font != nullptr)
            (*font)->forget();
        *font = nullptr;
    }
}

QelViewContainer* QelVantorTavine_v2Editorr::makeContainer(int32_t which, QelViewContainer* parent)
{
    if (engine == nullptr)
        return nullptr;
    const EditorBox& box = containerPlace(static_cast<EditorContainer>(which)).box;
    QelViewContainer* container = engine->createViewContainer(QelRect(box.left, box.top, box.right, box.bottom));
    owned->adoptContainer(container, parent);
    return container;
}

void QelVantorTavine_v2Editorr::open()
{
    // A second open without a close first hands the previous GUI over.
    if (owned != nullptr)
        close();
    owned = std::make_unique<EditorViewOwnership>();
    // Every opening starts on the main page: the About page is built detached.
    pageState = kPageMain;

    peakMeterTick = meterResetTick = now();
    createFonts();
    if (engine != nullptr)
        engine->setBackgroundBitmap(gBitmap12100.getBitmap());
    EditorControlMaker make(*owned, clock, valueBoxFont);

    mainContainer = makeContainer(static_cast<int32_t>(EditorContainer::Main), nullptr);
    if (mainContainer != nullptr)
        engine->addViewContainer(mainContainer);
    aboutContainer = makeContainer(static_cast<int32_t>(EditorContainer::About), nullptr);
    delayNudgeContainer = makeContainer(static_cast<int32_t>(EditorContainer::DelayNudge), mainContainer);
    noteNudgeContainer = makeContainer(static_cast<int32_t>(EditorContainer::NoteNudge), mainContainer);
    buildNudgeClusters(make);
    buildAboutPage(make);
    buildSideChainPanel();

    if (mainContainer != nullptr) {
        mainContainer->setBackgroundColor(kEditorOpaqueBlack);
        mainContainer->addViewContainer(delayNudgeContainer);
    }
    buildLfoPanels(make);
    buildMainPanel(make);
    buildExtensionsPanel(make);
    buildReadout(make);
    blankDelayDigits();
}

void QelVantorTavine_v2Editorr::buildSideChainPanel()
{
    // The strip's 20 pixels lie below the main panel.
    sideChainBar = new QelSideChainBar(engine);
    sideChainBar->build(static_cast<int32_t>(panelRect.getWidth()), static_cast<int32_t>(panelRect.getHeight()));
}

void QelVantorTavine_v2Editorr::close()
{
    if (owned != nullptr) {
        // The strip's two containers go to the window with the rest (its monitoring layer may be detached).
        if (sideChainBar != nullptr) {
            owned->adoptContainer(sideChainBar->getBarContainer(), nullptr);
            owned->adoptContainer(sideChainBar->getOverlayContainer(), nullptr);
        }
        owned->handOver(engine);
        owned.reset();
    }
    if (sideChainBar != nullptr) {
        sideChainBar->forgetControls();
        delete sideChainBar;
    }
    releaseFonts();
    clearControlPointers();
}
