// vt-editor-host: opens the bundle's editor through IPlugView in a window of ours, with our run loop and
// silent audio. --demo drives it with XTest (hover, drag, zoom, close and reopen) and writes PNGs;
// --x11 leaves it to a person; --resize chooses how the host answers the editor's resize requests.
#include "tools/editorhost/EditorHostSession.h"

#include "pluginterfaces/gui/iplugview.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

namespace {

using Kelvorn::Host::ControllerHost;
using Kelvorn::Host::EditorHostSession;
using Kelvorn::Host::PlugFrameHost;

int usage()
{
    std::fprintf(
        stderr,
        "usage: vt-editor-host [--bundle PATH] [--resize MODE] --demo OUTDIR   scripted run, PNGs into OUTDIR (run "
        "under Xvfb)\n"
        "       vt-editor-host [--bundle PATH] [--resize MODE] --x11 [--seconds N]   the editor for a person, audio "
        "silent\n"
        "MODE: how the host answers the editor's resize requests: sync (onSize inside resizeView, the default),\n"
        "compare (nothing when getSize already agrees, else onSize afterwards), later (on a later turn of the\n"
        "run loop) or refuse\n");
    return 2;
}

// /proc/self/statm lists sizes in pages, total first and resident second. The resident count times
// the page size in KiB gives the result: 5000 pages of 4096 bytes give 20000 KiB. If the file
// cannot be read, both stay 0 and 0 is returned.
long residentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Every perform lies inside a begin and an end of its id, and every edit ends.
bool balanced(const std::vector<ControllerHost::Edit>& edits, int& performs)
{
    // Depth per parameter id: 'b' raises it, 'e' lowers it and fails below zero, and 'p' is
    // counted and fails unless depth is above zero. Other kinds are ignored. For example, b5 p5 e5
    // passes with performs 1, p5 alone fails, and b5 p5 fails at the end. On an early failure,
    // performs holds the count so far.
    std::map<Steinberg::Vst::ParamID, int> depth;
    performs = 0;
    for (const auto& edit : edits) {
        if (edit.kind == 'b')
            ++depth[edit.id];
        else if (edit.kind == 'e' && --depth[edit.id] < 0)
            return false;
        else if (edit.kind == 'p' && (++performs, depth[edit.id] <= 0))
            return false;
    }
    // A depth left above zero at the end means a begin without an end.
    for (const auto& [id, open] : depth)
        if (open != 0)
            return false;
    return true;
}

bool parseResizeAnswer(const std::string& name, PlugFrameHost::ResizeAnswer& answer)
{
    using Answer = PlugFrameHost::ResizeAnswer;
    // An unknown name leaves `answer` unchanged and returns false, after which main prints usage.
    const std::map<std::string, Answer> names{{"sync", Answer::Synchronous},
                                              {"compare", Answer::Comparing},
                                              {"later", Answer::Later},
                                              {"refuse", Answer::Refusing}};
    const auto found = names.find(name);
    if (found == names.end())
        return false;
    answer = found->second;
    return true;
}

// The picture, and the view's size as the host asks it, both fill the host's window.
bool shot(EditorHostSession& session, const std::filesystem::path& dir, const char* name)
{
    const std::string path = (dir / name).string();
    const bool ok = session.capture(path);
    Steinberg::ViewRect size;
    // The view is used without a check, so shot may only be called while the editor is open.
    session.getView()->getSize(&size);
    const bool agrees = size.getWidth() == session.parentWidth() && size.getHeight() == session.parentHeight();
    std::printf("%s %s (%d x %d)%s\n", ok ? "wrote" : "could not write", path.c_str(), session.parentWidth(),
                session.parentHeight(), agrees ? "" : " - the view reports another size");
    return ok && agrees;
}

// Window pixels of a point of the product area at 100 %.
constexpr int kStrip = 52;
// The knob is given in product-area pixels plus the 52-pixel strip above the product area: 58 + 52
// = 110 pixels down the window. These points hold only at 100 %, which is why hover and drag come
// before zooming.
constexpr int kInputKnobX = 172, kInputKnobY = 58 + kStrip;
constexpr int kZoomButtonX = 32, kZoomButtonY = 14;

int runDemo(EditorHostSession& session, const std::filesystem::path& dir)
{
    std::filesystem::create_directories(dir);
    std::string error;
    if (!session.openEditor(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // The 800 ms run gives the editor time to appear before the first shot.
    session.run(800);
    bool ok = shot(session, dir, "editor-x11.png");

    session.moveTo(kInputKnobX, kInputKnobY - 8);
    session.run(900); // past the 480 ms tooltip delay
    ok &= shot(session, dir, "editor-x11-tooltip.png");

    // The log is cleared so that only the drag's host calls are checked.
    session.clearEditLog();
    session.moveTo(kInputKnobX, kInputKnobY);
    session.run(60);
    session.press(1);
    // Eight steps of 6 pixels drag 48 pixels upward, from y 110 to 62. The pointer then leaves the
    // window with the button held, which checks that the edit still ends on release.
    for (int step = 1; step <= 8; ++step) {
        session.moveTo(kInputKnobX, kInputKnobY - 6 * step);
        session.run(40);
    }
    session.moveTo(kInputKnobX, -30); // out of the window, still dragging
    session.run(60);
    session.release(1);
    session.run(300);
    int performs = 0;
    // Edits reach the log only in the audio pump, so the runs after release let the drag's last
    // edits be logged before the check.
    session.run(60);
    const bool edits = balanced(session.editLog(), performs);
    std::printf("drag: %zu host calls, %d performs, begin and end %s\n", session.editLog().size(), performs,
                edits ? "balanced" : "NOT balanced");
    // The drag passes only when the log is balanced and non-empty.
    ok &= edits && !session.editLog().empty();
    ok &= shot(session, dir, "editor-x11-drag.png");

    // Five wheel-up notches go over the zoom button. The pointer then moves off it, and 600 ms
    // lets the resize answers settle before the window size is read.
    for (int notch = 0; notch < 5; ++notch)
        session.wheel(kZoomButtonX, kZoomButtonY, true);
    session.moveTo(5, 5);
    session.run(600);
    std::printf("zoomed: window %d x %d\n", session.parentWidth(), session.parentHeight());
    ok &= shot(session, dir, "editor-x11-zoom.png");
    // After the editor is closed and reopened, the window must come back at this zoomed width.
    const int zoomedWidth = session.parentWidth();

    session.closeEditor();
    session.run(200);
    if (!session.openEditor(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    session.run(800);
    std::printf("reopened: window %d x %d\n", session.parentWidth(), session.parentHeight());
    ok &= session.parentWidth() == zoomedWidth;
    ok &= shot(session, dir, "editor-x11-reopen.png");

    // Twenty more openings: resident memory before and after.
    session.closeEditor();
    session.run(100);
    const long before = residentKiB();
    // The memory figures from the twenty cycles are only printed and do not affect the exit code;
    // only a failed open does.
    for (int cycle = 0; cycle < 20; ++cycle) {
        if (!session.openEditor(error))
            return 1;
        session.run(60);
        session.closeEditor();
        session.run(30);
    }
    const long after = residentKiB();
    std::printf("20 open/close cycles: resident %ld KiB -> %ld KiB\n", before, after);
    return ok ? 0 : 1;
}

int runForPerson(EditorHostSession& session, double seconds)
{
    std::string error;
    if (!session.openEditor(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // Seconds become milliseconds and pass in 200 ms turns, ending early when the window is
    // closed. With zero or negative seconds, including an --seconds value strtod cannot read, the
    // function returns right after opening.
    const auto limit = static_cast<long>(seconds * 1000.0);
    for (long elapsed = 0; elapsed < limit && !session.closeRequested(); elapsed += 200)
        session.run(200);
    return 0;
}

// The demo must not change the user's own zoom or presets: it runs in a home of its own.
void useScratchHome()
{
    // mkdtemp replaces the X's in this writable array with a new unique directory. If it fails,
    // HOME is left as it is.
    char folder[] = "/tmp/vt-editor-host-XXXXXX";
    if (mkdtemp(folder) == nullptr)
        return;
    std::filesystem::create_directories(std::filesystem::path(folder) / "Documents");
    // HOME and XDG_CONFIG_HOME point into the scratch folder, whose Documents folder is made
    // beforehand.
    setenv("HOME", folder, 1);
    setenv("XDG_CONFIG_HOME", (std::string(folder) + "/.config").c_str(), 1);
}

} // namespace

int main(int argc, char** argv)
{
    std::string bundle = VT_DEFAULT_BUNDLE;
    std::string demoDir;
    bool person = false;
    double seconds = 24.0 * 3600.0;
    PlugFrameHost::ResizeAnswer resizeAnswer = PlugFrameHost::ResizeAnswer::Synchronous;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value but comes last falls through to usage.
        const bool hasValue = i + 1 < argc;
        if (arg == "--bundle" && hasValue)
            bundle = argv[++i];
        else if (arg == "--demo" && hasValue)
            demoDir = argv[++i];
        else if (arg == "--x11")
            person = true;
        else if (arg == "--seconds" && hasValue)
            seconds = std::strtod(argv[++i], nullptr);
        else if (arg == "--resize" && hasValue) {
            if (!parseResizeAnswer(argv[++i], resizeAnswer))
                return usage();
        } else
            return usage();
    }
    // Exactly one of --demo and --x11 must be given; both or neither prints usage.
    if (demoDir.empty() == !person)
        return usage();
    // The scratch home is set before start loads the bundle, so the bundle never sees the user's
    // own home.
    if (!demoDir.empty())
        useScratchHome();
    EditorHostSession session;
    // The resize answer is set before the editor can be opened, so the view's first resize request
    // already gets it.
    session.setResizeAnswer(resizeAnswer);
    std::string error;
    if (!session.start(bundle, "Vantor Tavine", error)) {
        std::fprintf(stderr, "vt-editor-host: %s\n", error.c_str());
        return 1;
    }
    return person ? runForPerson(session, seconds) : runDemo(session, demoDir);
}
