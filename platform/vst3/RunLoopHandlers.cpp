// Run-loop timer and descriptor handlers: registration, unregistration and callbacks that never outlive stop().
#include "platform/vst3/RunLoopHandlers.h"

#include <cstring>

namespace Kelvorn {

using namespace Steinberg;

uint32 RunLoopHandlerBase::releaseReference()
{
    // The atomic decrement yields the new count; whichever call reaches 0 deletes the handler.
    const uint32 left = --references;
    if (left == 0)
        delete this;
    return left;
}

namespace {

// The handler answers for its own interface and FUnknown only.
template <class Interface> tresult answerQuery(Interface* self, const TUID iid, void** obj)
{
    // A match adds a reference for the caller, as FUnknown requires.
    if (FUnknownPrivate::iidEqual(iid, Interface::iid) || FUnknownPrivate::iidEqual(iid, FUnknown::iid)) {
        self->addRef();
        *obj = self;
        return kResultOk;
    }
    *obj = nullptr;
    return kNoInterface;
}

} // namespace

IPtr<RunLoopTimer> RunLoopTimer::make()
{
    // owned() adopts the initial reference of 1 without adding another.
    return owned(new RunLoopTimer());
}

bool RunLoopTimer::start(Linux::IRunLoop* loop, uint64 milliseconds, std::function<void()> onTick)
{
    // Stopping first unregisters from any earlier loop, so a refused start leaves the timer
    // stopped.
    stop();
    if (loop == nullptr || milliseconds == 0)
        return false;
    callback = std::move(onTick);
    // On refusal the callback is dropped and runLoop stays null, so isRunning() reports false.
    if (loop->registerTimer(this, milliseconds) != kResultOk) {
        callback = nullptr;
        return false;
    }
    runLoop = loop;
    interval = milliseconds;
    return true;
}

void RunLoopTimer::stop()
{
    // Cleared before unregistering, so a tick that arrives during or after unregistration does
    // nothing.
    callback = nullptr;
    if (runLoop) {
        // runLoop is nulled before the call, so a nested stop() does not unregister twice; the
        // local IPtr keeps the loop alive meanwhile.
        IPtr<Linux::IRunLoop> loop = runLoop;
        runLoop = nullptr;
        loop->unregisterTimer(this);
    }
}

void PLUGIN_API RunLoopTimer::onTimer()
{
    // A copy: the callback may stop this timer.
    if (std::function<void()> tick = callback)
        tick();
}

tresult PLUGIN_API RunLoopTimer::queryInterface(const TUID iid, void** obj)
{
    return answerQuery<Linux::ITimerHandler>(this, iid, obj);
}

IPtr<RunLoopFdHandler> RunLoopFdHandler::make()
{
    return owned(new RunLoopFdHandler());
}

bool RunLoopFdHandler::start(Linux::IRunLoop* loop, int fd, std::function<void()> onReadable)
{
    stop();
    // A negative descriptor is refused without registering.
    if (loop == nullptr || fd < 0)
        return false;
    callback = std::move(onReadable);
    if (loop->registerEventHandler(this, fd) != kResultOk) {
        callback = nullptr;
        return false;
    }
    runLoop = loop;
    return true;
}

void RunLoopFdHandler::stop()
{
    // Same order as the timer: callback first, then unregister through a local reference.
    callback = nullptr;
    if (runLoop) {
        IPtr<Linux::IRunLoop> loop = runLoop;
        runLoop = nullptr;
        loop->unregisterEventHandler(this);
    }
}

void PLUGIN_API RunLoopFdHandler::onFDIsSet(Linux::FileDescriptor)
{
    // A copy, so the callback may stop this handler while it runs.
    if (std::function<void()> readable = callback)
        readable();
}

tresult PLUGIN_API RunLoopFdHandler::queryInterface(const TUID iid, void** obj)
{
    return answerQuery<Linux::IEventHandler>(this, iid, obj);
}

} // namespace Kelvorn
