// The process-wide deferred-update timer on the host run loops that open editors offer.
#include "window/IdleUpdate_Qel_Handler.h"

#include "base/source/updatehandler.h"

#include <algorithm>
#include <memory>

namespace Kelvorn {

using namespace Steinberg;

namespace {

// Released when the library unloads.
struct HandlerRelease {
    // FObject is reference counted, so the singleton holder calls release() instead of delete when
    // static storage is torn down at unload.
    void operator()(IdleUpdate_Qel_Handler* handler) const { handler->release(); }
};
std::unique_ptr<IdleUpdate_Qel_Handler, HandlerRelease> gIdleUpdateHandler;

} // namespace

IdleUpdate_Qel_Handler* IdleUpdate_Qel_Handler::instance()
{
    if (!gIdleUpdateHandler)
        gIdleUpdateHandler.reset(new IdleUpdate_Qel_Handler());
    return gIdleUpdateHandler.get();
}

IdleUpdate_Qel_Handler::IdleUpdate_Qel_Handler()
{
    // Creates the SDK's update handler before any timer exists, so the first onTimer call already
    // finds it.
    UpdateHandler::instance();
    timer = RunLoopTimer::make();
}

IdleUpdate_Qel_Handler::~IdleUpdate_Qel_Handler()
{
    if (timer)
        timer->stop();
    loops.clear();
}

void IdleUpdate_Qel_Handler::offerRunLoop(Linux::IRunLoop* loop)
{
    if (loop == nullptr)
        return;
    // Loops are kept in the order offered, each holding a reference. The same loop offered twice
    // is held twice, and a withdraw removes only its first entry.
    loops.emplace_back(loop);
    // A timer already running stays on its loop; later offers are only spares.
    if (!isTimerRunning())
        startOnFirstLoop();
}

void IdleUpdate_Qel_Handler::withdrawRunLoop(Linux::IRunLoop* loop)
{
    const auto found = std::find_if(loops.begin(), loops.end(), [loop](const auto& held) { return held == loop; });
    if (found == loops.end())
        return;
    // Read before erasing, because the erase may drop the last reference the handler holds on that
    // loop. Withdrawing a loop the timer isn't on leaves the timer alone.
    const bool wasTimerLoop = timer && timer->getRunLoop() == loop;
    loops.erase(found);
    if (wasTimerLoop) {
        timer->stop();
        startOnFirstLoop();
    }
}

void IdleUpdate_Qel_Handler::startOnFirstLoop()
{
    // The first loop on which the start succeeds keeps the timer. If none accepts it, the timer
    // stays stopped until the next offer.
    for (const auto& loop : loops)
        if (timer->start(loop, kIntervalMs, [this] { onTimer(); }))
            return;
}

void IdleUpdate_Qel_Handler::onTimer()
{
    UpdateHandler::instance()->triggerDeferedUpdates();
}

} // namespace Kelvorn
