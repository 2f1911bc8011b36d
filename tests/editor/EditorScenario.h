// Scenario fixture for the editor's behaviour: the headless editor window, a driven clock and mouse helpers.
#pragma once

#include "editor/QelVantorTavine_v2Editorr.h"
#include "gui/controls/QelBaseControl.h"
#include "gui/engine/QelEngineServices.h"
#include "gui/engine/QelEngineView.h"
#include "platform/guikit/HeadlessPlatformFrame.h"
#include "platform/guikit/InputEvents.h"
#include "tests/editor/HeadlessEditorWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace vt_test {

class DrivenClock final : public QelTickClock {
public:
    uint32_t now = 50000;
    uint32_t nowMs() const override { return now; }
};

class EditorScenario : public ::testing::Test {
protected:
    using Edits = std::vector<std::pair<int32_t, double>>;

    explicit EditorScenario(bool openNow = true)
    {
        if (openNow)
            open();
    }

    void open()
    {
        window.open();
        window.edits.clear();
    }

    QelVantorTavine_v2Editorr& editor() { return window.editor(); }
    Kelvorn::guikit::HeadlessPlatformFrame& input() { return window.platform(); }

    // One editor timer tick after ms milliseconds, with the window's poll of the mouse buttons.
    void tick(uint32_t ms = 30)
    {
        clock.now += ms;
        editor().onIdle();
    }

    // The edits sent since the last call, as (id, value).
    Edits takeEdits()
    {
        Edits out;
        for (const HeadlessEditorWindow::Edit& e : window.edits)
            out.emplace_back(e.id, e.value);
        window.edits.clear();
        return out;
    }

    // Replaces the text of the focused field and commits it with Enter.
    void typeAndEnter(const std::string& text)
    {
        Kelvorn::guikit::Key end;
        end.virt = Kelvorn::guikit::VirtualKey::End;
        input().key(end);
        Kelvorn::guikit::Key backspace;
        backspace.virt = Kelvorn::guikit::VirtualKey::Backspace;
        for (int i = 0; i < 40; ++i)
            input().key(backspace);
        input().typeText(text);
        Kelvorn::guikit::Key enter;
        enter.virt = Kelvorn::guikit::VirtualKey::Enter;
        input().key(enter);
    }

    // Every begin of an edit the window saw has its end, in order, per tag.
    void expectEveryBeginEnded()
    {
        std::vector<std::string> open;
        for (const std::string& g : window.editGestures) {
            if (g.rfind("begin ", 0) == 0) {
                open.push_back(g.substr(6));
            } else if (g.rfind("end ", 0) == 0) {
                auto it = std::find(open.begin(), open.end(), g.substr(4));
                EXPECT_NE(it, open.end()) << "end without begin: " << g;
                if (it != open.end())
                    open.erase(it);
            }
        }
        EXPECT_TRUE(open.empty()) << "begins left open: " << open.size();
    }

    static bool attached(QelBaseControl* control)
    {
        return control != nullptr && control->getEngineView() != nullptr && control->getEngineView()->isAttached();
    }

    // With VT_EDITOR_PICTURES set to a folder, writes the editor as it stands there as PNG (for looking at the
    // scenarios); otherwise does nothing, so that test runs write no files.
    void savePicture(const std::string& name)
    {
        const char* folder = std::getenv("VT_EDITOR_PICTURES");
        if (folder == nullptr || folder[0] == '\0')
            return;
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(window.writePng(std::string(folder) + "/" + name));
    }

    DrivenClock clock;
    HeadlessEditorWindow window{&clock};
};

} // namespace vt_test
