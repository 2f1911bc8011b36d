// Global operator new replaced and counted, for tests that prove a path allocates nothing.
#pragma once

namespace Kelvorn::Testing {

// Allocations through any form of operator new since the program started.
long allocationCount();

} // namespace Kelvorn::Testing
