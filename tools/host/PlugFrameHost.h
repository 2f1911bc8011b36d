// The host's side of an editor view on Linux: its plug frame (resize requests) and its run loop (timers
// and file descriptors), driven in real time or by a test's clock.
#pragma once

#include "pluginterfaces/base/smartpointer.h"
#include "pluginterfaces/gui/iplugview.h"
#include "tools/host/HostObject.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Kelvorn::Host {

class PlugFrameHost : public Steinberg::IPlugFrame, public Steinberg::Linux::IRunLoop {
public:
    // Lets a view go as hosts do when its window closes: removed (when attached), the plug frame taken
    // away, the host's reference released; view becomes null.
    template <class View> static void closeView(View*& view)
    {
        if (view == nullptr)
            return;
        view->removed(); // refused by a view that was never attached
        view->setFrame(nullptr);
        view->release();
        view = nullptr;
    }

    // How the host answers a view's resize request. Hosts differ, and the view must work with each.
    enum class ResizeAnswer {
        Synchronous, // constrains the size, resizes its window and calls onSize, all inside resizeView
        Comparing,   // nothing when getSize already reports the size; else resizes, then calls onSize
        Later,       // accepts at once; resizes and calls onSize on a later turn of its run loop
        Refusing,    // keeps its window as it is: kResultFalse
    };

    PlugFrameHost() = default;
    ~PlugFrameHost();
    PlugFrameHost(const PlugFrameHost&) = delete;
    PlugFrameHost& operator=(const PlugFrameHost&) = delete;

    // IPlugFrame: records the request and answers it as `resizeAnswer` says.
    Steinberg::tresult PLUGIN_API resizeView(Steinberg::IPlugView* view, Steinberg::ViewRect* newSize) override;
    // IRunLoop
    Steinberg::tresult PLUGIN_API registerEventHandler(Steinberg::Linux::IEventHandler* handler,
                                                       Steinberg::Linux::FileDescriptor fd) override;
    Steinberg::tresult PLUGIN_API unregisterEventHandler(Steinberg::Linux::IEventHandler* handler) override;
    Steinberg::tresult PLUGIN_API registerTimer(Steinberg::Linux::ITimerHandler* handler,
                                                Steinberg::Linux::TimerInterval milliseconds) override;
    Steinberg::tresult PLUGIN_API unregisterTimer(Steinberg::Linux::ITimerHandler* handler) override;

    Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID iid, void** obj) override;
    Steinberg::uint32 PLUGIN_API addRef() override { return refs.add(); }
    Steinberg::uint32 PLUGIN_API release() override { return refs.remove(); }

    // Test clock: advances by `ms`, firing every timer that falls due, in time order.
    void advance(uint64_t ms);
    // Real time: waits on the descriptors and fires timers for `ms` milliseconds.
    void run(uint64_t ms);
    // Calls every registered descriptor handler once.
    void signalDescriptors();

    size_t timerCount() const { return timers.size(); }
    // The registered timer handlers (a test keeps them to call them late).
    std::vector<Steinberg::IPtr<Steinberg::Linux::ITimerHandler>> timerHandlers() const
    {
        std::vector<Steinberg::IPtr<Steinberg::Linux::ITimerHandler>> out;
        for (const Timer& t : timers)
            out.push_back(t.handler);
        return out;
    }
    size_t handlerCount() const { return handlers.size(); }
    // Interval of the first timer registered with this interval, 0 when none.
    bool hasTimer(uint64_t intervalMs) const;
    const std::vector<Steinberg::ViewRect>& resizeRequests() const { return requests; }
    // What the view's getSize reported when each request came, before the host answered it.
    const std::vector<Steinberg::ViewRect>& sizesAtRequests() const { return sizesAtRequest; }

    ResizeAnswer resizeAnswer = ResizeAnswer::Synchronous;
    // The host's window for the view: the opener sizes it (from getSize), accepted requests resize it.
    void setWindowSize(int width, int height);
    int windowWidth() const { return window.getWidth(); }
    int windowHeight() const { return window.getHeight(); }
    // Called whenever the host's window changes its size (the demo host resizes its parent window here).
    std::function<void(int width, int height)> onResize;

private:
    struct Timer {
        Steinberg::IPtr<Steinberg::Linux::ITimerHandler> handler;
        uint64_t interval;
        uint64_t due;
    };
    struct Handler {
        Steinberg::IPtr<Steinberg::Linux::IEventHandler> handler;
        int fd;
    };
    bool fireDueTimer();
    // The requests a Later host has accepted and not yet carried out, oldest first.
    void answerLaterRequests();

    std::vector<Timer> timers;
    std::vector<Handler> handlers;
    std::vector<Steinberg::ViewRect> requests;
    std::vector<Steinberg::ViewRect> sizesAtRequest;
    std::vector<std::pair<Steinberg::IPtr<Steinberg::IPlugView>, Steinberg::ViewRect>> laterRequests;
    Steinberg::ViewRect window;
    uint64_t now = 0;
    HostObjectRefCount refs;
};

} // namespace Kelvorn::Host
