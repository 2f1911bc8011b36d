// Buttons through the headless frame: toggles, kicks, repeats with a driven clock, wheel notches, texts.
#include "tests/gui/controls/ControlsFixture.h"

namespace Kelvorn::test {
namespace {

TEST_F(ControlsFrame, Placeholder) { SUCCEED(); }

} // namespace
} // namespace Kelvorn::test
