// Web links through the desktop's opener (xdg-open from an argument list, never a shell).
#include "gui/controls/QelWebLink.h"

#include "platform/os/DesktopOpener.h"

#include <cstring>
#include <string>

namespace {

// A launcher still running after this counts as started; the UI thread waits no longer.
constexpr int kLaunchWaitMs = 250;
// The address as the shell call took it: 511 characters and a terminator.
constexpr size_t kMaxUrlLength = 511;

void openWithDesktopBrowser(const char* url) { Kelvorn::openWithDesktop(url, "xdg-open", kLaunchWaitMs); }

QelWebLinkOpener gOpener = &openWithDesktopBrowser;

} // namespace

void openWebLink(const char* url)
{
    const char* address = url != nullptr ? url : kMakerWebAddress;
    const std::string bounded(address, strnlen(address, kMaxUrlLength));
    gOpener(bounded.c_str());
}

void setWebLinkOpener(QelWebLinkOpener opener) { gOpener = opener != nullptr ? opener : &openWithDesktopBrowser; }
