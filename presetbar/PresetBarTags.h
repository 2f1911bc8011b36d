// Tags of the preset strip's, the browser's and the configuration menu's controls (116 to 174).
#pragma once

#include <cstdint>

// The editor window hands every control change to the preset bar first; the bar acts on these tags only.
// The page events it sends back through the controller (175 to 180) are ParameterIds (kPresetMenuOpened ...).
enum PresetBarTag : int32_t {
    kPresetNameTag = 116,      // preset name: opens and closes the browser
    kPresetNudgeTag = 118,     // previous (0.0) / next (1.0)
    kPresetSaveTag = 122,      // "Save"
    kPresetCopyTag = 135,      // "Copy"
    kPresetPasteTag = 137,     // "Paste"
    kConfigManualTag = 141,    // configuration menu: open the user manual
    kConfigHintsTag = 143,     // configuration menu: hints off (0.0) / on (1.0)
    kZoomTag = 146,            // zoom button, zoom menu and zoom corner
    kConfigPageTag = 148,      // configuration menu: page switch
    kConfigMenuTag = 149,      // configuration button; the menu's exit area and version text
    kBrowserTreeTag = 161,     // browser tabs
    kBrowserFolderTag = 162,   // browser folder column
    kBrowserPresetsTag = 163,  // browser preset columns
    kBrowserInfoTag = 164,     // browser information line
    kBrowserSpare165Tag = 165, // passed to the browser, which ignores it
    kPresetUndoRedoTag = 167,  // undo (0.0) / redo (1.0)
    kPresetABTag = 168,        // A (below 0.5) / B
    kPresetABCopyTag = 169,    // copy between the setups
    kBrowserSpare170Tag = 170, // passed to the browser, which ignores it
    kBrowserSpare171Tag = 171, // passed to the browser, which ignores it
    kClickCatcherTag = 173,    // empty parts of the strip: close an open pop-up
    kBrowserDesignerTag = 174, // designer photo
};

// The strip's height in unscaled pixels, above the product area.
inline constexpr int32_t kPresetBarHeight = 52;
