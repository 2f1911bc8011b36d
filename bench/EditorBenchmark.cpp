// Cost of the editor window through the headless frame: an idle tick with nothing changed, a tick while a
// knob is dragged and a full redraw at 100 % and 400 %, and resident memory over 20 open/close cycles.
#include "platform/guikit/Frame.h"
#include "platform/guikit/HeadlessPlatformFrame.h"
#include "plugin/QelVST3ControllerWrapper.h"
#include "tools/host/PlugFrameHost.h"
#include "window/QelVST3EditorWrapper.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using namespace Kelvorn;
using Steinberg::kPlatformTypeX11EmbedWindowID;

void* const kParent = reinterpret_cast<void*>(uintptr_t{1});
// The Input knob's centre in the product area (unscaled pixels), below the 52-pixel strip.
constexpr double kKnobX = 172.0;
constexpr double kKnobY = 58.0 + 52.0;

long residentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// One controller binding and its editor window over the headless frame.
class Session {
public:
    Session()
    {
        controller = new QelVST3ControllerWrapper();
        controller->initialize(nullptr);
    }
    ~Session()
    {
        close();
        controller->terminate();
        controller->release();
    }
    void open(double zoom = 1.0)
    {
        view = new QelVST3EditorWrapper(controller, VSTGUIEditor::Backend::Headless);
        view->setFrame(&host);
        view->attached(kParent, kPlatformTypeX11EmbedWindowID);
        view->setZoom(zoom);
        tick(); // the first picture
    }
    void close() { Host::PlugFrameHost::closeView(view); }
    void tick() { view->onEditorTimer(); }
    guikit::HeadlessPlatformFrame& platform() { return *view->getHeadlessPlatform(); }

    QelVST3ControllerWrapper* controller = nullptr;
    QelVST3EditorWrapper* view = nullptr;
    Host::PlugFrameHost host;
};

// First, before any other benchmark has decoded the images. Resident memory: what the first open editor adds (it
// decodes the images, which stay for the process), and the growth over 20 further open/close cycles.
void BM_OpenCloseCycles(benchmark::State& state)
{
    for (auto _ : state) {
        Session session;
        const long before = residentKiB();
        session.open();
        const long open = residentKiB();
        session.close();
        const long closed = residentKiB();
        for (int cycle = 0; cycle < 20; ++cycle) {
            session.open();
            session.close();
        }
        state.counters["first_editor_kib"] = static_cast<double>(open - before);
        state.counters["growth_20_cycles_kib"] = static_cast<double>(residentKiB() - closed);
    }
}
BENCHMARK(BM_OpenCloseCycles)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_IdleTick(benchmark::State& state)
{
    Session session;
    session.open();
    for (auto _ : state)
        session.tick();
}
BENCHMARK(BM_IdleTick)->Unit(benchmark::kMicrosecond);

void BM_KnobDragTick(benchmark::State& state)
{
    const double zoom = static_cast<double>(state.range(0)) / 100.0;
    Session session;
    session.open(zoom);
    session.platform().mouseDown(kKnobX * zoom, kKnobY * zoom, guikit::kLeftButton);
    int step = 0;
    for (auto _ : state) {
        // Up and down over 40 pixels: every tick the knob has moved.
        const double offset = (step++ % 40) < 20 ? step % 20 : 20 - step % 20;
        session.platform().mouseMove(kKnobX * zoom, (kKnobY - offset) * zoom, guikit::kLeftButton);
        session.tick();
    }
    session.platform().mouseUp(kKnobX * zoom, kKnobY * zoom, guikit::kLeftButton);
}
BENCHMARK(BM_KnobDragTick)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

void BM_FullRedraw(benchmark::State& state)
{
    const double zoom = static_cast<double>(state.range(0)) / 100.0;
    Session session;
    session.open(zoom);
    for (auto _ : state) {
        session.view->invalidateFrame();
        session.view->getFrame()->idle();
    }
}
BENCHMARK(BM_FullRedraw)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The editor reads and writes GUI settings: a home of its own.
    char folder[] = "/tmp/vt-bench-editor-XXXXXX";
    if (mkdtemp(folder) != nullptr) {
        std::filesystem::create_directories(std::filesystem::path(folder) / "Documents");
        setenv("HOME", folder, 1);
        setenv("XDG_CONFIG_HOME", (std::string(folder) + "/.config").c_str(), 1);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return 0;
}
