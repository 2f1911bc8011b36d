// Web links through the engine's link opener (the desktop's opener from an argument list, never a shell).
#include "gui/controls/QelWebLink.h"

#include "gui/engine/QelEngineServices.h"

#include <cstring>
#include <string>

namespace {

// The address as the shell call took it: 511 characters and a terminator.
constexpr size_t kMaxUrlLength = 511;

void openWithDesktopBrowser(const char* url)
{
    qelOpenLink(url);
}

QelWebLinkOpener gOpener = &openWithDesktopBrowser;

} // namespace

void openWebLink(const char* url)
{
    const char* address = url != nullptr ? url : kMakerWebAddress;
    const std::string bounded(address, strnlen(address, kMaxUrlLength));
    gOpener(bounded.c_str());
}

void setWebLinkOpener(QelWebLinkOpener opener)
{
    gOpener = opener != nullptr ? opener : &openWithDesktopBrowser;
}
