// The host's side of an editor view on Linux: its plug frame (resize requests) and its run loop (timers
// and file descriptors), driven in real time or by a test's clock.
#pragma once

#include "pluginterfaces/base/smartpointer.h"
#include "pluginterfaces/gui/iplugview.h"
#include "tools/host/HostObject.h"

#include <cstdint>
#include <functional>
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

    PlugFrameHost() = default;
    ~PlugFrameHost();
    PlugFrameHost(const PlugFrameHost&) = delete;
    PlugFrameHost& operator=(const PlugFrameHost&) = delete;

    // IPlugFrame: records the request, lets the view constrain it, then answers with onSize.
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
    // Called after an accepted resize (the demo host resizes its parent window here).
    std::function<void(int width, int height)> onResize;
    // Refuse resize requests (a host that keeps its size).
    bool refuseResize = false;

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

    std::vector<Timer> timers;
    std::vector<Handler> handlers;
    std::vector<Steinberg::ViewRect> requests;
    uint64_t now = 0;
    HostObjectRefCount refs;
};

} // namespace Kelvorn::Host
