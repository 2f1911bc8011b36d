// Plug frame and run loop of our host: timers on a clock, descriptors through poll.
#include "tools/host/PlugFrameHost.h"

#include <algorithm>
#include <chrono>
#include <poll.h>

namespace Kelvorn::Host {

using namespace Steinberg;

PlugFrameHost::~PlugFrameHost()
{
    // Drops the references held to pending views first, then to timer and descriptor handlers.
    laterRequests.clear();
    timers.clear();
    handlers.clear();
}

tresult PLUGIN_API PlugFrameHost::resizeView(IPlugView* view, ViewRect* newSize)
{
    if (view == nullptr || newSize == nullptr)
        return kInvalidArgument;
    // Request and prior view size are recorded in every mode, Refusing included.
    requests.push_back(*newSize);
    ViewRect current;
    view->getSize(&current);
    sizesAtRequest.push_back(current);
    ViewRect r = *newSize;
    switch (resizeAnswer) {
    case ResizeAnswer::Synchronous:
        // The view may adjust r here. The window and onSize get the adjusted size, not the one
        // requested.
        view->checkSizeConstraint(&r);
        setWindowSize(r.getWidth(), r.getHeight());
        view->onSize(&r);
        return kResultTrue;
    case ResizeAnswer::Comparing:
        // Skips checkSizeConstraint. When the view already reports the requested size, onSize is
        // not called.
        if (current.getWidth() == r.getWidth() && current.getHeight() == r.getHeight())
            return kResultTrue;
        setWindowSize(r.getWidth(), r.getHeight());
        view->onSize(&r);
        return kResultTrue;
    // The view is held until the next advance answers it with the size as requested.
    case ResizeAnswer::Later: laterRequests.emplace_back(view, r); return kResultTrue;
    case ResizeAnswer::Refusing: return kResultFalse;
    }
    // Reached only for a value outside the four named answers.
    return kResultFalse;
}

void PlugFrameHost::setWindowSize(int width, int height)
{
    window = ViewRect(0, 0, width, height);
    if (onResize)
        onResize(width, height);
}

void PlugFrameHost::answerLaterRequests()
{
    // Requests the answers cause wait for the next turn.
    auto answering = std::move(laterRequests);
    // Requests that onSize makes below land in this emptied vector and wait for the next advance.
    laterRequests.clear();
    for (auto& [view, size] : answering) {
        setWindowSize(size.getWidth(), size.getHeight());
        view->onSize(&size);
    }
}

tresult PLUGIN_API PlugFrameHost::registerEventHandler(Linux::IEventHandler* handler, Linux::FileDescriptor fd)
{
    // Negative descriptors are refused. One handler may be registered several times, one entry per
    // call.
    if (handler == nullptr || fd < 0)
        return kInvalidArgument;
    handlers.push_back({handler, fd});
    return kResultOk;
}

tresult PLUGIN_API PlugFrameHost::unregisterEventHandler(Linux::IEventHandler* handler)
{
    const auto before = handlers.size();
    // Every entry for the handler is removed. The result is kResultFalse only when there was none.
    std::erase_if(handlers, [handler](const Handler& h) { return h.handler == handler; });
    return handlers.size() != before ? kResultOk : kResultFalse;
}

tresult PLUGIN_API PlugFrameHost::registerTimer(Linux::ITimerHandler* handler, Linux::TimerInterval milliseconds)
{
    // A zero interval is refused: such a timer would stay due forever and advance would never
    // leave its loop.
    if (handler == nullptr || milliseconds == 0)
        return kInvalidArgument;
    // First firing comes one interval after the current clock.
    timers.push_back({handler, milliseconds, now + milliseconds});
    return kResultOk;
}

tresult PLUGIN_API PlugFrameHost::unregisterTimer(Linux::ITimerHandler* handler)
{
    const auto before = timers.size();
    std::erase_if(timers, [handler](const Timer& t) { return t.handler == handler; });
    return timers.size() != before ? kResultOk : kResultFalse;
}

tresult PLUGIN_API PlugFrameHost::queryInterface(const TUID iid, void** obj)
{
    QUERY_INTERFACE(iid, obj, IPlugFrame::iid, IPlugFrame)
    QUERY_INTERFACE(iid, obj, Linux::IRunLoop::iid, Linux::IRunLoop)
    QUERY_INTERFACE(iid, obj, FUnknown::iid, IPlugFrame)
    *obj = nullptr;
    return kNoInterface;
}

bool PlugFrameHost::hasTimer(uint64_t intervalMs) const
{
    // True when any registered timer has exactly this interval.
    return std::any_of(timers.begin(), timers.end(), [intervalMs](const Timer& t) { return t.interval == intervalMs; });
}

bool PlugFrameHost::fireDueTimer()
{
    // Picks the earliest due timer; on ties, the one registered first.
    auto next =
        std::min_element(timers.begin(), timers.end(), [](const Timer& a, const Timer& b) { return a.due < b.due; });
    if (next == timers.end() || next->due > now)
        return false;
    // The due time moves on before the call, so a timer behind the clock catches up one interval
    // per firing.
    next->due += next->interval;
    // Held while it runs: the callback may unregister it.
    IPtr<Linux::ITimerHandler> handler = next->handler;
    handler->onTimer();
    return true;
}

void PlugFrameHost::advance(uint64_t ms)
{
    // Requests a Later host accepted are carried out before any timer fires.
    answerLaterRequests();
    const uint64_t end = now + ms;
    for (;;) {
        auto next = std::min_element(timers.begin(), timers.end(),
                                     [](const Timer& a, const Timer& b) { return a.due < b.due; });
        if (next == timers.end() || next->due > end)
            break;
        now = next->due;
        // Example from now 0 with a 10 ms timer: advance(25) fires it at 10 and 20. Its due
        // becomes 30, past end, and now ends at 25.
        fireDueTimer();
    }
    now = end;
}

void PlugFrameHost::signalDescriptors()
{
    // Iterates a copy so callbacks may unregister handlers. Each one is called only if it is still
    // registered.
    const std::vector<Handler> current = handlers;
    for (const Handler& h : current)
        if (std::any_of(handlers.begin(), handlers.end(),
                        [&](const Handler& still) { return still.handler == h.handler; }))
            h.handler->onFDIsSet(h.fd);
}

void PlugFrameHost::run(uint64_t ms)
{
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const auto elapsed = [&] {
        return static_cast<uint64_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
    };
    const uint64_t base = now;
    while (elapsed() < ms) {
        // Rebuilt each turn because callbacks may add or remove handlers.
        std::vector<pollfd> fds;
        for (const Handler& h : handlers)
            fds.push_back({h.fd, POLLIN, 0});
        uint64_t wait = 5;
        // Waits at most 5 ms. With no descriptors this is only a sleep.
        poll(fds.data(), fds.size(), static_cast<int>(wait));
        bool readable = false;
        for (const pollfd& p : fds)
            readable = readable || (p.revents & POLLIN) != 0;
        // Any readable descriptor makes every registered handler be called.
        if (readable)
            signalDescriptors();
        // The test clock follows base plus real elapsed time, so timers fire as real time passes.
        const uint64_t target = base + elapsed();
        if (target > now)
            advance(target - now);
    }
}

} // namespace Kelvorn::Host
