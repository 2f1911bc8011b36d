// The process-wide 33 ms timer that pumps the SDK's deferred updates, on whichever host run loop an open
// editor offers.
#pragma once

#include "base/source/fobject.h"
#include "platform/vst3/RunLoopHandlers.h"

#include <vector>

namespace Kelvorn {

// Linux has no process timer of its own: every editor that gets a host run loop offers it, the handler
// runs its timer on the first one and moves to another when that editor withdraws it. With no run loop
// offered it lives on without a timer. UI thread only.
class IdleUpdate_Qel_Handler : public Steinberg::FObject {
public:
    static constexpr Steinberg::uint64 kIntervalMs = 33;

    // The singleton, created on the first call (and with it the SDK's update handler); released at unload.
    static IdleUpdate_Qel_Handler* instance();

    void offerRunLoop(Steinberg::Linux::IRunLoop* loop);
    // Stops the timer before the loop goes, and restarts it on another offered loop if there is one.
    void withdrawRunLoop(Steinberg::Linux::IRunLoop* loop);
    // The SDK's deferred updates.
    void onTimer();
    bool isTimerRunning() const { return timer && timer->isRunning(); }

    OBJ_METHODS(IdleUpdate_Qel_Handler, Steinberg::FObject)

private:
    IdleUpdate_Qel_Handler();
    ~IdleUpdate_Qel_Handler() override;
    void startOnFirstLoop();

    Steinberg::IPtr<RunLoopTimer> timer;
    std::vector<Steinberg::IPtr<Steinberg::Linux::IRunLoop>> loops;
};

} // namespace Kelvorn
