// The preset file loader: reads a *.qel file (current or predecessor format) into a program.
#pragma once

#include <cstddef>
#include <cstdint>

#include "presets/QelPresetProgram.h"

// Files larger than this are not presets (a bank state is about 4 kB); only this much is read.
inline constexpr std::size_t kMaxPresetFileBytes = 1 << 20;

// The whole decision on a file's bytes: fewer than 5 bytes or an unknown magic change nothing;
// current chunks go to the file record reader, the predecessor's files to the legacy import.
void loadPresetFileBytes(const uint8_t* bytes, std::size_t size, QelPresetProgram* program);

// Opens the full path read-only (no change of the working directory) and loads it; a file that
// cannot be opened or is not a regular file leaves the program unchanged.
void loadLegacyPresetFile(const char* path, int ignored, QelPresetProgram* program);

using QelPresetFileLoader = void (*)(const char* path, int ignored, QelPresetProgram* program);
// Set by the controller binding when it creates the preset manager; every preset file read goes
// through it.
extern QelPresetFileLoader gPresetFileLoader;

// Reads folder/[subFolder/]name.qel through gPresetFileLoader; nothing when it is not set or the
// folder or name is null.
void readPresetFileFrom(const char* folder, const char* name, const char* subFolder, QelPresetProgram* program);
