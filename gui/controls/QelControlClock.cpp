// The controls' default clock: the operating system's monotonic tick count.
#include "gui/controls/QelControlClock.h"

#include "platform/os/TickClock.h"

const Kelvorn::TickClock& qelSystemControlClock() { return Kelvorn::SystemTickClock::instance(); }
