// Kit container of every engine container: draws itself again after each pass while continuous redraw is on.
#pragma once

#include "platform/guikit/ViewContainer.h"

namespace Kelvorn {

// Process-wide: while set, every engine container is redrawn at each frame idle.
extern bool gContinuousRedraw;

class CQelViewContainer : public guikit::ViewContainer {
public:
    explicit CQelViewContainer(const guikit::Rect& size) : guikit::ViewContainer(size) {}

protected:
    ~CQelViewContainer() override = default;
    void drawFinished() override;
};

} // namespace Kelvorn
