// Naming of preset programs: names are cut to 23 characters and zero-filled behind the terminator.
#include "presets/QelPresetProgram.h"

#include <cstring>

void setPresetProgramName(QelPresetProgram* program, const char* text)
{
    if (program == nullptr)
        return;
    std::memset(program->name, 0, sizeof program->name);
    if (text == nullptr)
        return;
    const std::size_t length = ::strnlen(text, kPresetNameSize - 1);
    std::memcpy(program->name, text, length);
}

void copyPresetNameField(QelPresetProgram* program, const uint8_t* field)
{
    if (program == nullptr || field == nullptr)
        return;
    char text[kPresetNameSize];
    std::memcpy(text, field, kPresetNameSize);
    text[kPresetNameSize - 1] = '\0';
    setPresetProgramName(program, text);
}
