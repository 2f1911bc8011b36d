// Editor window over the headless frame: host edits of gestures, tooltips, hints, heartbeat, file dialogs.
#include "tests/window/EditorWindowFixture.h"

#include "gui/engine/QelEngineTextEdit.h"
#include "parameters/ParameterId.h"
#include "platform/os/FileChooser.h"
#include "presets/GlobalSettings.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>

namespace vt_test {
namespace {

using namespace Steinberg;
using Kelvorn::guikit::kLeftButton;
using Kelvorn::guikit::kRightButton;
using Call = RecordingHandler::Call;

using EditorGestureTest = EditorWindowFixture;

// Every perform lies between a begin and an end of its id, every begin is ended, and only host
// parameters appear.
void expectBalanced(const std::vector<Call>& calls, Kelvorn::QelVST3ControllerWrapper* controller)
{
    // depth counts the open edits of each id; std::map's operator[] starts an unseen id at 0, so
    // an end or perform that comes before any begin shows up at once. Example: b, p, e of id 4
    // gives depth 1, 1 (the perform checks it is above 0), then 0.
    std::map<Vst::ParamID, int> depth;
    for (const Call& call : calls) {
        // Checked for every call, begins and ends included, so an unknown id fails even inside a
        // well-formed bracket.
        EXPECT_NE(controller->getParameterObject(call.id), nullptr) << "id " << call.id << " is no host parameter";
        // Only 'b' and 'e' are told apart; every other kind is taken as a perform and must find
        // its id open.
        if (call.kind == 'b')
            ++depth[call.id];
        else if (call.kind == 'e')
            EXPECT_GE(--depth[call.id], 0) << "end without begin, id " << call.id;
        else
            EXPECT_GT(depth[call.id], 0) << "perform outside an edit, id " << call.id;
    }
    // A depth still above zero after the walk is a begin that was never ended.
    for (const auto& [id, open] : depth)
        EXPECT_EQ(open, 0) << "edit of id " << id << " never ended";
}

TEST_F(EditorGestureTest, AKnobDragIsOneEditOfItsParameter)
{
    openView();
    // wx and wy turn product coordinates into window pixels below the strip; the test expects
    // every edit from this point to carry id 4.
    platform().mouseDown(wx(50), wy(50), kLeftButton);
    platform().mouseMove(wx(50), wy(40), kLeftButton);
    platform().mouseMove(wx(50), wy(30), kLeftButton);
    // While the button is held the drag is one open gesture; it closes only on mouseUp.
    EXPECT_EQ(view->getOpenGestureCount(), 1u);
    platform().mouseUp(wx(50), wy(30), kLeftButton);
    // A begin, a perform for each of the two moves and an end make the minimum of four calls.
    ASSERT_GE(handler.calls.size(), 4u);
    EXPECT_EQ(handler.calls.front().kind, 'b');
    EXPECT_EQ(handler.calls.back().kind, 'e');
    // Several moves still share the single begin of the drag.
    EXPECT_EQ(std::count_if(handler.calls.begin(), handler.calls.end(), [](const Call& c) { return c.kind == 'b'; }),
              1);
    for (const Call& call : handler.calls)
        EXPECT_EQ(call.id, 4u);
    expectBalanced(handler.calls, controller);
    // Compared with a tolerance because the kit's control keeps a float while the controller holds
    // a double.
    EXPECT_NEAR(controller->getParamNormalized(4), product->knob->getValue(), 1e-6)
        << "the controller has the value (the kit keeps a float)";
}

TEST_F(EditorGestureTest, WheelNotchesAndClicksAreEditsToo)
{
    openView();
    // Each wheel notch and the click open and close their own edit, so three begins in all.
    platform().wheel(wx(50), wy(50), 1.0f);
    platform().wheel(wx(50), wy(50), 1.0f);
    platform().click(wx(50), wy(50));
    expectBalanced(handler.calls, controller);
    EXPECT_EQ(std::count_if(handler.calls.begin(), handler.calls.end(), [](const Call& c) { return c.kind == 'b'; }),
              3);
}

TEST_F(EditorGestureTest, ControlsThatAreNoParameterSendNothingToTheHost)
{
    openView();
    // The control at product x 150 is no host parameter: the drag and wheel must reach only the
    // product editor.
    platform().mouseDown(wx(150), wy(50), kLeftButton);
    platform().mouseMove(wx(150), wy(30), kLeftButton);
    platform().mouseUp(wx(150), wy(30), kLeftButton);
    platform().wheel(wx(150), wy(50), 1.0f);
    EXPECT_FALSE(product->values.empty()) << "the product editor still hears the control";
    EXPECT_TRUE(handler.calls.empty());
    // Page events travel to the editors only.
    view->performParameterEdit(kPresetMenuOpened, 1.0);
    EXPECT_TRUE(handler.calls.empty());
    // The page event comes back to the product editor as an (id, value) pair, while the host hears
    // nothing.
    EXPECT_EQ(product->parameters.back(), std::make_pair(int32_t{kPresetMenuOpened}, 1.0)) << "echo";
}

TEST_F(EditorGestureTest, HostWheelAndKeysReachTheViewUnderThePointer)
{
    openView();
    // onWheel acts on the view under the last known pointer position; before any move there is
    // none, so the wheel is declined.
    EXPECT_EQ(view->onWheel(1.0f), kResultFalse) << "the pointer is nowhere yet";
    platform().mouseMove(wx(50), wy(50));
    EXPECT_EQ(view->onWheel(1.0f), kResultTrue);
    expectBalanced(handler.calls, controller);
    EXPECT_FALSE(handler.calls.empty());
    // Keys are declined unless a text field holds the focus.
    EXPECT_EQ(view->onKeyDown('a', 0, 0), kResultFalse) << "no text field has the focus";

    Vst::IParameterFinder* finder = nullptr;
    // queryInterface hands out a reference, given back by the release below.
    ASSERT_EQ(view->queryInterface(Vst::IParameterFinder::iid, reinterpret_cast<void**>(&finder)), kResultOk);
    Vst::ParamID found = 0;
    // (10, 10) lies above the 52-pixel offset that wy adds, so no parameter is found there.
    EXPECT_EQ(finder->findParameter(10, 10, found), kResultFalse);
    finder->release();
}

TEST_F(EditorGestureTest, ATypedValueIsOneEditWhateverEndsTheTyping)
{
    using Kelvorn::guikit::Key;
    using Kelvorn::guikit::VirtualKey;
    openView();
    // Opens the value box by focusing its text edit directly; the dynamic_cast expects the box's
    // engine view to be a QelEngineTextEdit.
    const auto viaFocus = [&] {
        // The product editor opens the value box itself, as a knob does when its box is clicked.
        dynamic_cast<QelEngineTextEdit*>(product->valueBox->getEngineView())->takeFocus();
    };
    // Opens the same box through a click at its place below the knob.
    const auto viaClick = [&] { platform().click(wx(50), wy(98)); };
    // Each case says how typing starts and ends, and whether a perform is required; Escape and
    // focus loss may perform or not.
    const struct {
        const char* name;
        std::function<void()> start;
        std::function<void()> finish;
        bool performs;
    } endings[] = {
        {"Enter", viaFocus,
         [&] {
             platform().key(Key{0, VirtualKey::Enter, 0});
         },
         true},
        {"Escape", viaFocus,
         [&] {
             platform().key(Key{0, VirtualKey::Escape, 0});
         },
         false},
        {"focus lost", viaFocus, [&] { platform().click(wx(300), wy(300)); }, false},
        {"clicked, Enter", viaClick,
         [&] {
             platform().key(Key{0, VirtualKey::Enter, 0});
         },
         true},
    };
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.name);
        // Cleared so each case is judged only on its own calls.
        handler.calls.clear();
        ending.start();
        platform().typeText("7");
        ending.finish();
        expectBalanced(handler.calls, controller);
        ASSERT_FALSE(handler.calls.empty());
        // Whatever ends the typing, the last call is an end, so no edit is left half-open.
        EXPECT_EQ(handler.calls.back().kind, 'e') << "the edit ends";
        const bool performed =
            std::any_of(handler.calls.begin(), handler.calls.end(), [](const Call& c) { return c.kind == 'p'; });
        // Only the Enter cases demand a perform.
        EXPECT_TRUE(performed || !ending.performs);
        // No gesture may stay open after any of the four endings.
        EXPECT_EQ(view->getOpenGestureCount(), 0u);
    }
}

TEST_F(EditorGestureTest, AnEditOutsideAGestureGetsItsOwnBracket)
{
    openView();
    // With no drag open, the view wraps the single edit in its own begin and end.
    view->performParameterEdit(21, 0.25); // e.g. a typed value applied by the product editor
    // Exactly begin, perform with the value 0.25, end.
    ASSERT_EQ(handler.calls.size(), 3u);
    EXPECT_EQ(handler.calls[0].kind, 'b');
    EXPECT_EQ(handler.calls[1].kind, 'p');
    EXPECT_DOUBLE_EQ(handler.calls[1].value, 0.25);
    EXPECT_EQ(handler.calls[2].kind, 'e');
}

TEST_F(EditorGestureTest, ADragThatLeavesTheWindowEndsItsEditOnRelease)
{
    openView();
    platform().mouseDown(wx(50), wy(50), kLeftButton);
    // The pointer leaves and the drag goes on above the window (y -40); the release there must
    // still close the edit.
    platform().mouseLeave();
    platform().mouseMove(wx(50), -40, kLeftButton);
    platform().mouseUp(wx(50), -40, kLeftButton);
    expectBalanced(handler.calls, controller);
    EXPECT_EQ(handler.calls.back().kind, 'e');
    EXPECT_EQ(view->getOpenGestureCount(), 0u);
}

TEST_F(EditorGestureTest, ClosingUnderADragEndsItsEdit)
{
    openView();
    platform().mouseDown(wx(50), wy(50), kLeftButton);
    platform().mouseMove(wx(50), wy(40), kLeftButton);
    // Closing mid-drag must send the end of the open edit; expectBalanced checks that.
    view->removed();
    expectBalanced(handler.calls, controller);
}

TEST_F(EditorGestureTest, TooltipShowsAfterSixteenStillTicksBelowThePointer)
{
    openView();
    platform().mouseMove(wx(50), wy(50));
    tick(16); // the first tick sees the move; then 15 still ticks
    EXPECT_TRUE(platform().getTooltips().empty());
    // The 17th tick is the 16th without a move, and the tooltip appears.
    tick();
    ASSERT_EQ(platform().getTooltips().size(), 1u);
    EXPECT_EQ(platform().getTooltips().back(), "Input gain");
    EXPECT_TRUE(platform().isTooltipVisible());
    // A 3-pixel move (53 against 50) hides the tooltip on the next tick.
    platform().mouseMove(wx(53), wy(50));
    tick();
    EXPECT_FALSE(platform().isTooltipVisible()) << "a move of more than a pixel hides it";
}

TEST_F(EditorGestureTest, AnEmptyTooltipIsTriedOnceAndBothButtonsDoNotReset)
{
    openView();
    // Product x 250 has a control without tooltip text: 60 ticks show nothing, so it is not
    // retried every tick.
    platform().mouseMove(wx(250), wy(50)); // no tooltip text
    tick(60);
    EXPECT_TRUE(platform().getTooltips().empty());
    // With both buttons set, the 17 ticks still show the tooltip, where a single held button would
    // block it; the count of 1 also shows the empty tip added nothing.
    platform().mouseMove(wx(50), wy(50), kLeftButton | kRightButton);
    tick(17);
    EXPECT_EQ(platform().getTooltips().size(), 1u) << "left and right together are no single-button press";
}

TEST_F(EditorGestureTest, HintsChangedElsewhereAreBroadcastUntilTheBarTakesThem)
{
    openView();
    // gHintsEnabled is global; it is saved and set back at the end for the tests that follow.
    const int32_t saved = gHintsEnabled;
    gHintsEnabled = 0;
    const auto broadcasts = [&] {
        // Counts how often the product editor got the pair (143, 0.0).
        return std::count(product->parameters.begin(), product->parameters.end(), std::make_pair(int32_t{143}, 0.0));
    };
    // One tick notices the changed global and broadcasts it once.
    tick();
    EXPECT_EQ(broadcasts(), 1);
    EXPECT_EQ(view->getHintsState(), 0) << "the preset bar took the new value";
    // The bar now holds the value, so three more ticks add no broadcast.
    tick(3);
    EXPECT_EQ(broadcasts(), 1) << "so the broadcast stops";
    gHintsEnabled = saved;
}

TEST_F(EditorGestureTest, HeartbeatWatchDeclaresAStallAfterEightTicks)
{
    openView();
    const auto stalls = [&] {
        return std::count(product->parameters.begin(), product->parameters.end(),
                          std::make_pair(int32_t{kAudioStalled}, 1.0));
    };
    // Seven ticks without a heartbeat are no stall; the eighth declares one.
    tick(7);
    EXPECT_EQ(stalls(), 0);
    tick();
    EXPECT_EQ(stalls(), 1);
    // A heartbeat value resets the count, so seven more ticks add no second stall.
    controller->setParamNormalized(kProcessingHeartbeat, 0.5);
    tick(7);
    EXPECT_EQ(stalls(), 1) << "a heartbeat starts the count again";
}

class FakeChooser : public Kelvorn::FileChooser {
public:
    // Records each request and returns the preset answer; an empty answer stands for a cancelled
    // dialog.
    std::optional<std::string> choose(const Kelvorn::FileChooserRequest& request) override
    {
        requests.push_back(request);
        return answer;
    }
    std::optional<std::string> answer;
    std::vector<Kelvorn::FileChooserRequest> requests;
};

TEST_F(EditorGestureTest, FileDialogsCopyOnlyAPathThatFits)
{
    FakeChooser chooser;
    // The chooser is installed globally and taken out again at the end of the test.
    Kelvorn::setFileChooser(&chooser);
    char result[QelPresetBarEditor::kFileDialogPathSize];
    std::strcpy(result, "untouched");
    // Before openView there is no frame, so the dialog fails without asking the chooser.
    EXPECT_FALSE(view->saveFileDialog("Save", "/tmp", "A.qel", "Preset", "qel", result)) << "no frame";
    EXPECT_TRUE(chooser.requests.empty());
    openView();
    chooser.answer = "/home/user/Documents/A.qel";
    // The chosen path fits, so it is copied into result and the call succeeds.
    EXPECT_TRUE(view->saveFileDialog("Save preset", "/home/user", "A.qel", "Preset", "qel", result));
    EXPECT_STREQ(result, "/home/user/Documents/A.qel");
    ASSERT_EQ(chooser.requests.size(), 1u);
    EXPECT_TRUE(chooser.requests[0].save);
    EXPECT_EQ(chooser.requests[0].defaultName, "A.qel");
    EXPECT_EQ(chooser.requests[0].extension, "qel");

    std::strcpy(result, "untouched");
    // A path of exactly kFileDialogPathSize characters leaves no room for the terminating zero, so
    // it is refused and result keeps its text.
    chooser.answer = std::string(QelPresetBarEditor::kFileDialogPathSize, 'x');
    EXPECT_FALSE(view->openFileDialog("Open", "/", "qel", "Preset", result)) << "longer than the buffer";
    EXPECT_STREQ(result, "untouched");
    chooser.answer.reset();
    // An empty answer fails the dialog and leaves result as it was.
    EXPECT_FALSE(view->saveFileDialog("Save", "/", "A", "Preset", "qel", result)) << "cancelled";
    EXPECT_STREQ(result, "untouched");
    Kelvorn::setFileChooser(nullptr);
}

} // namespace
} // namespace vt_test
