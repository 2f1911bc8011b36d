// The user preset folder: where it lies, creating it, preset file names and opening it on the desktop.
#pragma once

#include <cstdint>
#include <span>
#include <string>

// $HOME/Documents/Kelvorn/User Presets/Vantor Tavine (the password database's home when HOME is
// unset or relative); empty when no home folder is known.
std::string makeUserPresetFolderPath();
// Creates the folder level by level below the home folder; true when it exists afterwards.
bool createPresetFolder(const std::string& path);

// Removes every trailing ".qel" (case-sensitive) and appends one: "bright.qel.qel" -> "bright.qel".
void setPresetExtension(std::string& name);
// A file name (with ".qel") made from a preset name that can only name a file directly inside one
// folder: path separators and control characters become '_', leading dots are dropped, and a name
// left empty becomes "preset".
std::string makePresetFileName(const char* presetName);

// Replaces path with bytes so that either the old file or the whole new one is there, never a part:
// a hidden temporary file beside the target (one the folder scan ignores), flushed, then renamed.
bool writeFileAtomically(const std::string& path, std::span<const uint8_t> bytes);

// Opens gUserPresetFolder with the desktop's file manager; on failure shows "Could not open user's
// preset folder" with the folder path as caption through the user message sink.
bool openUserPresetFolder();
