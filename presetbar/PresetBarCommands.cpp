// The preset strip's preset commands: previous/next, Save, Copy, Paste, undo/redo, A/B, A/B copy, zoom.
#include "presetbar/QelPresetBarEditor.h"

#include "presetbar/PresetBarScaleCornerControl.h"
#include "presets/GlobalSettings.h"
#include "presets/QelPresetManager.h"
#include "presets/QelPresetTree.h"
#include "presets/QelUserPresetFolder.h"

#include <cstring>
#include <string>

namespace {
// These texts are passed to showFailure when a command does not complete.
constexpr const char* kSaveFailed = "Save failed";
constexpr const char* kCopyFailed = "Copy failed";
constexpr const char* kNothingToPaste = "Nothing to paste";
} // namespace

void QelPresetBarEditor::nudgePreset(double value)
{
    if (manager == nullptr)
        return;
    // The value is compared as a float: above 0.5 steps forward, and anything else, including 0.5,
    // steps back.
    if (float(value) > 0.5f)
        manager->selectNextEntry();
    else
        manager->selectPreviousEntry();
}

void QelPresetBarEditor::savePreset()
{
    if (manager == nullptr || manager->activeProgram == nullptr)
        return;
    // The offered name can only name a file inside the folder the dialog opens in.
    char programName[kPresetNameSize + 1] = {};
    // Exactly kPresetNameSize bytes are copied into a buffer one byte longer. Its last byte stays
    // zero, so a full-length name is still terminated.
    std::memcpy(programName, manager->activeProgram->name, kPresetNameSize);
    const std::string defaultName = makePresetFileName(programName);
    // The folder is created only when a user folder path is set.
    if (!gUserPresetFolder.empty())
        createPresetFolder(gUserPresetFolder);
    char chosen[kFileDialogPathSize] = {};
    // A cancelled dialog returns without refreshing the browser.
    if (!saveFileDialog("Save preset", gUserPresetFolder.c_str(), defaultName.c_str(), "Qel Preset", "qel", chosen))
        return;
    // The last byte is forced to a terminator in case the dialog filled the whole buffer.
    chosen[kFileDialogPathSize - 1] = '\0';
    // The chosen path is written whole; the process's current directory stays as it is.
    if (chosen[0] == '\0' || !manager->savePresetFile(chosen))
        showFailure(kSaveFailed);
    // The browser is refreshed after every attempted save, including a failed one.
    refreshBrowser();
}

void QelPresetBarEditor::copyPreset()
{
    if (manager == nullptr || manager->activeProgram == nullptr)
        return;
    if (!manager->copyToClipboard())
        showFailure(kCopyFailed);
}

void QelPresetBarEditor::pastePreset()
{
    // The result is false when there is no manager or no active program. The name display is
    // refreshed in every case.
    const bool pasted = manager != nullptr && manager->activeProgram != nullptr && manager->pasteFromClipboard();
    updateNameDisplay();
    // Without a manager nothing is reported; any other failure shows the message.
    if (manager != nullptr && !pasted)
        showFailure(kNothingToPaste);
}

void QelPresetBarEditor::undoRedo(double value)
{
    if (manager == nullptr)
        return;
    // This uses the same threshold as nudgePreset: above 0.5 redoes, and 0.5 or less undoes.
    if (float(value) > 0.5f)
        manager->redo();
    else
        manager->undo();
}

void QelPresetBarEditor::switchSetup(double value)
{
    if (manager == nullptr)
        return;
    // Any value of 0.5 or more passes true.
    manager->switchToSetup(value >= 0.5);
}

void QelPresetBarEditor::copySetup()
{
    if (manager == nullptr)
        return;
    // The argument is true while setup A is active.
    manager->copySetup(!manager->isSetupBActive());
}

void QelPresetBarEditor::applyNewZoom()
{
    if (zoomButton == nullptr)
        return;
    PresetBarScaleMenuButton* source = nullptr;
    // A changed menu button wins over the corner. The corner counts only while it is attached.
    if (zoomButton->changed)
        source = zoomButton;
    else if (zoomCorner != nullptr && zoomCornerAttached)
        source = zoomCorner;
    if (source == nullptr)
        return;
    double z = source->zoom;
    // The zoom is clamped before it reaches the editor or the manager.
    clampZoom(&z);
    setZoom(z);
    // A corner drag stores the zoom once, when it ends.
    if (manager != nullptr && source != zoomCorner)
        manager->setZoom(zoom);
    // The labels are refreshed after every applied zoom, whichever control set it.
    updateZoomLabels();
}
