// A headless frame with one engine container and a recording listener, for controls driven as a host would.
#pragma once

#include "tests/gui/toolkit/ViewsFixture.h"

namespace Kelvorn::test {

using ControlsFrame = EngineViews;

} // namespace Kelvorn::test
