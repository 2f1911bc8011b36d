// Timer and file-descriptor handlers registered on a Linux VST 3 host's run loop, safe against late calls.
#pragma once

#include "pluginterfaces/base/smartpointer.h"
#include "pluginterfaces/gui/iplugview.h"

#include <atomic>
#include <functional>

namespace Kelvorn {

// Shared reference counting of the two handlers: the host may keep a reference after unregistering, so
// the handler outlives its owner; stop() drops the callback, and a late call then does nothing.
class RunLoopHandlerBase {
public:
    RunLoopHandlerBase() = default;
    RunLoopHandlerBase(const RunLoopHandlerBase&) = delete;
    RunLoopHandlerBase& operator=(const RunLoopHandlerBase&) = delete;
    bool isRunning() const { return runLoop != nullptr; }
    Steinberg::Linux::IRunLoop* getRunLoop() const { return runLoop; }

protected:
    virtual ~RunLoopHandlerBase() = default;
    Steinberg::uint32 addReference() { return ++references; }
    Steinberg::uint32 releaseReference();

    std::function<void()> callback;
    Steinberg::IPtr<Steinberg::Linux::IRunLoop> runLoop;

private:
    std::atomic<Steinberg::uint32> references{1};
};

// A repeating timer on the host's run loop.
class RunLoopTimer : public Steinberg::Linux::ITimerHandler, public RunLoopHandlerBase {
public:
    static Steinberg::IPtr<RunLoopTimer> make();
    // Registers (again, after stopping) with the interval in milliseconds; false when the host refuses.
    bool start(Steinberg::Linux::IRunLoop* loop, Steinberg::uint64 milliseconds, std::function<void()> onTick);
    // Unregisters and forgets the callback.
    void stop();

    void PLUGIN_API onTimer() override;
    Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID iid, void** obj) override;
    Steinberg::uint32 PLUGIN_API addRef() override { return addReference(); }
    Steinberg::uint32 PLUGIN_API release() override { return releaseReference(); }

private:
    RunLoopTimer() = default;
    ~RunLoopTimer() override { stop(); }
    Steinberg::uint64 interval = 0;
};

// Called by the host when a file descriptor (the X connection) is readable.
class RunLoopFdHandler : public Steinberg::Linux::IEventHandler, public RunLoopHandlerBase {
public:
    static Steinberg::IPtr<RunLoopFdHandler> make();
    bool start(Steinberg::Linux::IRunLoop* loop, int fd, std::function<void()> onReadable);
    void stop();

    void PLUGIN_API onFDIsSet(Steinberg::Linux::FileDescriptor fd) override;
    Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID iid, void** obj) override;
    Steinberg::uint32 PLUGIN_API addRef() override { return addReference(); }
    Steinberg::uint32 PLUGIN_API release() override { return releaseReference(); }

private:
    RunLoopFdHandler() = default;
    ~RunLoopFdHandler() override { stop(); }
};

} // namespace Kelvorn
