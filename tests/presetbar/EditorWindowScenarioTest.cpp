// The strip inside the bundle's editor window: a browser choice reaches the controller's parameters, Save
// goes through the window's file chooser, and the About page switch meets the product editor.
#include "tools/presetbardemo/EditorSession.h"

#include "parameters/ParameterId.h"
#include "platform/os/FileChooser.h"
#include "plugin/QelVST3ControllerWrapper.h"
#include "presetbar/PresetBarConfigMenu.h"
#include "presetbar/PresetBarPresetMenu.h"
#include "presetbar/QelConfigMenuGroupSwitch.h"
#include "presetbar/QelPresetBarEditor.h"
#include "presetbar/QelPresetColumns.h"
#include "presets/QelPresetManager.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>

namespace {

namespace fs = std::filesystem;
using Kelvorn::presetbardemo::EditorSession;

// A file chooser double that records every request it gets and returns whatever `answer` holds, so
// each test sets the dialog's outcome in advance; leaving `answer` unset makes `choose` return an
// empty optional.
class AnsweringChooser final : public Kelvorn::FileChooser {
public:
    std::optional<std::string> answer;
    std::vector<Kelvorn::FileChooserRequest> requests;
    std::optional<std::string> choose(const Kelvorn::FileChooserRequest& request) override
    {
        requests.push_back(request);
        return answer;
    }
};

// Each test gets its own temporary home and this chooser as the process-wide file chooser. The
// destructor body runs before the members are destroyed, so the global pointer is cleared while
// `chooser` still exists and no later test can reach a destroyed chooser.
class StripInEditorWindow : public ::testing::Test {
protected:
    StripInEditorWindow() { Kelvorn::setFileChooser(&chooser); }
    ~StripInEditorWindow() override { Kelvorn::setFileChooser(nullptr); }

    vt_test::TempHome home;
    AnsweringChooser chooser;
};

// The name click opens the browser, and the second click lands in the centre of cell 7. The test
// then requires the manager to be at entry 7 and the controller's normalized value for each
// checked parameter to equal the active program's stored value. This shows the choice reached the
// controller as well as the manager.
TEST_F(StripInEditorWindow, ABrowserChoiceSetsTheControllersParameters)
{
    EditorSession session;
    ASSERT_TRUE(session.ok());
    session.click(245, -39); // the preset name
    ASSERT_TRUE(session.bar().presetMenuOpen);
    // The cell's rect is in the same product-area coordinates that `click` takes, so its midpoint
    // can be clicked directly.
    const QelRect cell = session.bar().presetMenu->presetColumns->cells[7].rect;
    session.click((cell.left + cell.right) / 2.0, (cell.top + cell.bottom) / 2.0);
    QelPresetManager& manager = *session.manager();
    EXPECT_EQ(manager.location.entry, 7);
    for (int32_t id : {kMix, kFeedback})
        EXPECT_FLOAT_EQ(float(session.getController()->getParamNormalized(id)), manager.activeProgram->values[id])
            << "id " << id;
}

TEST_F(StripInEditorWindow, SaveGoesThroughTheWindowsFileChooser)
{
    EditorSession session;
    ASSERT_TRUE(session.ok());
    const fs::path target = home.root() / "saved" / "echo";
    // Only the file is expected to be written, so the folder it goes into is made beforehand.
    fs::create_directories(target.parent_path());
    chooser.answer = target.string();
    session.click(396, -38); // "Save"
    ASSERT_EQ(chooser.requests.size(), 1u);
    // Exactly one save-mode request must reach the window's chooser, offering "Default.qel" as the
    // name.
    EXPECT_TRUE(chooser.requests[0].save);
    EXPECT_EQ(chooser.requests[0].defaultName, "Default.qel");
    // The answer has no extension, so the written file is expected at the answer with ".qel"
    // appended, for example ".../saved/echo.qel".
    EXPECT_TRUE(fs::is_regular_file(target.string() + ".qel"));
}

TEST_F(StripInEditorWindow, ThePageSwitchShowsTheAboutPageUnderTheMenuStrip)
{
    EditorSession session;
    ASSERT_TRUE(session.ok());
    session.click(1177, -38); // the configuration button
    ASSERT_TRUE(session.bar().configMenuOpen);
    // Tab 1 is the second rect of the page switch, the About tab.
    const QelRect about = session.bar().configMenu->pageSwitch->tabRects[1];
    session.click((about.left + about.right) / 2.0, (about.top + about.bottom) / 2.0);
    EXPECT_EQ(session.bar().configMenu->page, 1);
    EXPECT_TRUE(session.bar().configMenuOpen) << "the menu's top row stays over the About page";
    // A second click on the configuration button closes the menu and sets the page back to 0, so
    // the menu reopens on its first page.
    session.click(1177, -38);
    EXPECT_FALSE(session.bar().configMenuOpen);
    EXPECT_EQ(session.bar().configMenu->page, 0);
}

} // namespace
