// Logic of the 52-pixel preset strip above the product GUI, and what it asks of the editor window.
#pragma once

#include "gui/engine/QelPoint.h"
#include "gui/engine/QelRect.h"

#include <cstddef>
#include <cstdint>

class QelBaseControl;
class QelMasterGraphicalEngine;
class QelPresetManager;
class QelViewContainer;
class PresetBarConfigMenu;
class PresetBarPresetMenu;
class PresetBarScaleMenuButton;
class PresetBarScaleCornerControl;
class PresetBarScaleOptionMenuHandler;
class PresetBarLabelButton;
class PresetBarUndoRedoControl;
class ABCompPresetBarControl;
class ABCopyPresetBarControl;
class PresetBarNameControl;
class PresetBarNudgeControl;
class PresetBarConfigMenuButton;

// The editor window layer derives from it, implements the five operations, sets `manager`, and calls open,
// resize, valueChanged, parameterChanged and onIdle. UI thread only.
class QelPresetBarEditor {
public:
    // Size of the result buffer the bar hands to the file dialogs (a path and its terminating zero); the
    // window never writes more.
    static constexpr size_t kFileDialogPathSize = 4096;

    explicit QelPresetBarEditor(QelMasterGraphicalEngine* engine);
    QelPresetBarEditor(const QelPresetBarEditor&) = delete;
    QelPresetBarEditor& operator=(const QelPresetBarEditor&) = delete;
    // Deletes the browser and the configuration menu objects; the controls go with their views.
    virtual ~QelPresetBarEditor();

    // The window's side.
    virtual void setHintsState(bool on) = 0;
    // Not used by the bar. result holds kFileDialogPathSize bytes; true when one file was chosen.
    virtual bool openFileDialog(const char* title, const char* folder, const char* extension, const char* description,
                                char* result) = 0;
    // result holds kFileDialogPathSize bytes; true when one file was chosen (its full path then in result).
    virtual bool saveFileDialog(const char* title, const char* folder, const char* defaultName, const char* description,
                                const char* extension, char* result) = 0;
    // Rescales the window and writes `zoom` and `scale` back into the bar; when the host refuses the new
    // size, the window and both values stay as they were.
    virtual void setZoom(double factor) = 0;
    // A container the window keeps above the product GUI (frame coordinates); null without a frame.
    virtual QelViewContainer* createFrameViewContainer(const QelRect& rect) = 0;

    // Called by the window. width and height: the product editor's size in unscaled pixels.
    void open(int width, int height);
    void resize(int width, int height);
    void valueChanged(int tag, double value);
    void parameterChanged(int id, double value);
    void onIdle();
    // The window's close: drops everything that lived in the frame (containers, controls, pop-up objects).
    void close();

    // Also called by the browser.
    void updateNameDisplay();

    QelPresetManager* manager = nullptr;
    QelMasterGraphicalEngine* engine = nullptr;
    QelViewContainer* barContainer = nullptr;
    QelViewContainer* presetMenuContainer = nullptr;
    QelViewContainer* configMenuContainer = nullptr;
    QelViewContainer* zoomCornerContainer = nullptr;
    PresetBarPresetMenu* presetMenu = nullptr;
    PresetBarConfigMenu* configMenu = nullptr;

    PresetBarScaleMenuButton* zoomButton = nullptr;
    PresetBarScaleCornerControl* zoomCorner = nullptr;
    PresetBarScaleOptionMenuHandler* zoomMenuHandler = nullptr;
    PresetBarLabelButton* copyButton = nullptr;
    PresetBarLabelButton* pasteButton = nullptr;
    PresetBarLabelButton* saveButton = nullptr;
    PresetBarUndoRedoControl* undoRedoControl = nullptr;
    ABCompPresetBarControl* abControl = nullptr;
    ABCopyPresetBarControl* abCopyControl = nullptr;
    PresetBarNameControl* nameControl = nullptr;
    PresetBarNudgeControl* nudgeControl = nullptr;
    PresetBarConfigMenuButton* configButton = nullptr;
    QelBaseControl* clickCatcher1 = nullptr;
    QelBaseControl* clickCatcher2 = nullptr;

    // Unscaled editor pixels, filled by layout.
    QelRect barRect, presetMenuRect, configMenuRect, zoomCornerContainerRect;
    QelRect zoomButtonRect, zoomMenuRect, nudgeRect, nameRect, saveRect, copyRect, pasteRect, abRect, abCopyRect,
        undoRedoRect, clickCatcher1Rect, configButtonRect, clickCatcher2Rect, zoomCornerRect;

    bool built = false;
    bool presetMenuOpen = false;
    bool configMenuOpen = false;
    bool zoomCornerAttached = false;
    bool busy = false;

    // Requested zoom factor and the window's effective scale; the window's setZoom writes both.
    double zoom = 1.0;
    double scale = 1.0;

    // Sampled at each idle tick: unscaled pixels, y from the top of the product area.
    QelPoint mousePosition;
    int32_t mouseButtons = 0;

    // Corner drag, in window pixels.
    bool dragging = false;
    double dragStartX = 0.0;
    double dragStartY = 0.0;
    double dragStartScale = 1.0;

    // The last Save or Paste failed: the name field says so until the next name update.
    const char* lastFailure = nullptr;

protected:
    void layout(int width, int height);
    void togglePresetMenu();
    void toggleConfigMenu();
    void updateSetupDisplay();
    void updateZoom();
    void updateZoomLabels();
    void refreshBrowser();
    void sendPageEvent(int32_t id);
    // Shows a failed Save or Paste in the name field until the next name update.
    void showFailure(const char* message);

    // Commands of the strip's tags.
    void nudgePreset(double value);
    void savePreset();
    void copyPreset();
    void pastePreset();
    void applyNewZoom();
    void undoRedo(double value);
    void switchSetup(double value);
    void copySetup();

    void runCornerDrag();
    void endCornerDrag();
};
