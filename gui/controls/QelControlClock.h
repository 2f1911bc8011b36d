// The millisecond tick count that time-keeping controls read (32 bits, wrapping).
#pragma once

namespace Kelvorn {
class TickClock;
}

// The system's tick count: what a control reads until its owner gives it the editor's clock.
const Kelvorn::TickClock& qelSystemControlClock();
