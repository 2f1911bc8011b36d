// The engine's machine services on this realisation: kit fonts and bitmaps, the OS tick count, the
// desktop's opener.
#include "gui/engine/QelEngineServices.h"

#include "gui/toolkit/CQelBitmapWrapper.h"
#include "gui/toolkit/CQelFontWrapper.h"
#include "platform/os/DesktopOpener.h"
#include "platform/os/TickClock.h"

namespace {

// A launcher still running after this counts as started; the UI thread waits no longer.
constexpr int kLinkLaunchWaitMs = 250;

class SystemClock final : public QelTickClock {
public:
    uint32_t nowMs() const override { return Kelvorn::SystemTickClock::instance().nowMs(); }
};

} // namespace

const QelTickClock& qelSystemTickClock()
{
    static const SystemClock clock;
    return clock;
}

QelFont* qelCreateFont(const char* name, double size, int32_t style)
{
    return new Kelvorn::CQelFontWrapper(name, size, style);
}

QelBitmap* qelCreateBitmap(int32_t resourceId)
{
    return new Kelvorn::CQelBitmapWrapper(resourceId);
}

bool qelOpenLink(const char* url)
{
    return url != nullptr && Kelvorn::openWithDesktop(url, "xdg-open", kLinkLaunchWaitMs);
}
