// A font of the GUI: face name and size.
#pragma once

#include "gui/engine/QelResource.h"

class QelFont : public QelResource {
public:
    // Null for an empty font.
    virtual const char* getName() = 0;
    // 0.0 for an empty font.
    virtual double getSize() = 0;
};
