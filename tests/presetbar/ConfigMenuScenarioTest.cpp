// The configuration menu through the strip: opening and closing, hints, pages, and the user manual.
#include "tests/presetbar/StripFixture.h"

#include "gui/controls/QelConfigMenu2waySwitch.h"
#include "parameters/ParameterId.h"
#include "platform/os/UserMessage.h"
#include "presetbar/PresetBarConfigMenu.h"
#include "presetbar/PresetBarConfigMenuButton.h"
#include "presetbar/QelConfigMenuGroupSwitch.h"
#include "presetbar/QelConfigMenuKickButton.h"
#include "presets/GlobalSettings.h"

#include "gui/toolkit/CQelViewContainerWrapper.h"
#include "platform/guikit/ViewContainer.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

namespace presetbar_test {
namespace {

namespace fs = std::filesystem;

// Clicking this point on the strip toggles the config menu.
constexpr double kConfigX = 1177, kConfigY = -38;

struct RecordingSink final : Kelvorn::UserMessageSink {
    std::vector<std::pair<std::string, std::string>> messages;
    // Messages are collected as caption and text pairs instead of being shown.
    void showMessage(const std::string& caption, const std::string& text) override
    {
        messages.emplace_back(caption, text);
    }
};

class ConfigMenu : public StripScenario {
protected:
    // The sink is installed for the fixture's life and removed before the member it points to is
    // destroyed.
    ConfigMenu() { Kelvorn::setUserMessageSink(&sink); }
    ~ConfigMenu() override { Kelvorn::setUserMessageSink(nullptr); }

    PresetBarConfigMenu& menu() const { return *window->configMenu; }
    std::vector<int32_t> sentIds() const
    {
        std::vector<int32_t> ids;
        // Keeps only the ids, in the order they were sent.
        for (const auto& [id, value] : window->engineEdits)
            ids.push_back(id);
        return ids;
    }
    void clickCentre(const QelRect& r) { click((r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0); }
    void clickManual() { clickCentre(menu().manualButton->buttonRect); }
    double containerHeight() const
    {
        // Measures the view inside the config menu container, which changes with the page shown.
        auto* wrapper = dynamic_cast<Kelvorn::CQelViewContainerWrapper*>(window->configMenuContainer);
        return wrapper->getView()->getViewSize().height();
    }

    RecordingSink sink;
};

TEST_F(ConfigMenu, OpensAndClosesWithItsButtonAnnouncingBothPages)
{
    click(kConfigX, kConfigY);
    EXPECT_TRUE(window->configMenuOpen);
    EXPECT_EQ(window->configButton->getValue(), 1.0);
    click(kConfigX, kConfigY);
    EXPECT_FALSE(window->configMenuOpen);
    // Opening sends the main page id between the open and close ids.
    EXPECT_EQ(sentIds(), (std::vector<int32_t>{kConfigMenuOpened, kShowMainPage, kConfigMenuClosed}));
    // The version caption is compared verbatim.
    EXPECT_EQ(std::string(menu().versionText->text), "v.2.0.0 (sh.6.4.5 B1) build:04091124vst3.x64");
}

TEST_F(ConfigMenu, TheNameClosesTheMenuAndOpensTheBrowser)
{
    click(kConfigX, kConfigY);
    click(245, -39);
    EXPECT_FALSE(window->configMenuOpen);
    EXPECT_TRUE(window->presetMenuOpen);
    // The config menu announces its close before the browser announces its opening.
    EXPECT_EQ(sentIds(),
              (std::vector<int32_t>{kConfigMenuOpened, kShowMainPage, kConfigMenuClosed, kPresetMenuOpened}));
}

TEST_F(ConfigMenu, HintsSwitchStoresTheFlagAndTellsTheWindow)
{
    click(kConfigX, kConfigY);
    // Hints start shown.
    EXPECT_EQ(menu().hintsSwitch->getValue(), 1.0);
    // Item 0 turns hints off: the global flag is cleared and the window is told false.
    clickCentre(menu().hintsSwitch->itemRect[0]);
    EXPECT_EQ(gHintsEnabled, 0);
    ASSERT_FALSE(window->hintsStates.empty());
    EXPECT_FALSE(window->hintsStates.back());
    // Closing and reopening shows that the switch reads the stored flag back.
    click(kConfigX, kConfigY);
    click(kConfigX, kConfigY);
    EXPECT_EQ(menu().hintsSwitch->getValue(), 0.0) << "reopened on Hide";
    // gHintsEnabled is global, so it is restored for the tests that follow.
    gHintsEnabled = 1;
}

TEST_F(ConfigMenu, TheAboutPageShrinksTheMenuToItsTopRowAndBackWithoutClosing)
{
    click(kConfigX, kConfigY);
    clickCentre(menu().pageSwitch->tabRects[1]);
    // The About page, and the menu opened again on top of it.
    const std::vector<int32_t> ids = sentIds();
    ASSERT_GE(ids.size(), 2u);
    // The last two ids show the About page followed by the menu reopening over it.
    EXPECT_EQ(std::vector<int32_t>(ids.end() - 2, ids.end()),
              (std::vector<int32_t>{kShowAboutPage, kConfigMenuOpened}));
    EXPECT_TRUE(window->configMenuOpen);
    EXPECT_EQ(menu().page, 1);
    // The About page shrinks the container to 29 units; the main page restores 253.
    EXPECT_DOUBLE_EQ(containerHeight(), 29.0);

    clickCentre(menu().pageSwitch->tabRects[0]);
    EXPECT_EQ(sentIds().back(), kShowMainPage);
    EXPECT_TRUE(window->configMenuOpen) << "the page switch's own 180 keeps the menu open";
    EXPECT_DOUBLE_EQ(containerHeight(), 253.0);

    // A 180 from elsewhere (the About page's close) closes it.
    window->parameterChanged(kShowMainPage, 1.0);
    EXPECT_FALSE(window->configMenuOpen);
}

TEST_F(ConfigMenu, VersionTextClosesOnItsRightHalfOnly)
{
    click(kConfigX, kConfigY);
    const QelRect caption = menu().versionText->captionRect;
    // A click near the caption's left edge leaves the menu open; only the button rect closes it.
    click(caption.left + 10, (caption.top + caption.bottom) / 2.0);
    EXPECT_TRUE(window->configMenuOpen);
    clickCentre(menu().versionText->buttonRect);
    EXPECT_FALSE(window->configMenuOpen);
}

TEST_F(ConfigMenu, TheManualOpensOnlyAnExistingRegularFile)
{
    // A launcher that only records what it was asked to open.
    const fs::path bin = home.root() / "bin";
    fs::create_directories(bin);
    const fs::path log = home.root() / "opened.txt";
    {
        std::ofstream script(bin / "xdg-open");
        // The script appends its first argument, one per line, to the log.
        script << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << log.string() << "'\n";
    }
    // owner_all includes execute permission, so the script can be run.
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    // bin is put first on PATH so this script is found before any system launcher.
    const std::string oldPath = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
    ::setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);

    click(kConfigX, kConfigY);
    clickManual();
    // With no ManualPath stored, one error message is shown.
    ASSERT_EQ(sink.messages.size(), 1u) << "no ManualPath stored";
    EXPECT_EQ(sink.messages[0].second, "Could not open user manual");

    const auto storeManualPath = [&](const std::string& path) {
        // The path is stored as raw bytes under ManualPath.
        home.store().writeValue("ManualPath", {reinterpret_cast<const uint8_t*>(path.data()), path.size()});
    };
    // Three unusable values: a folder, a missing file, and a string a shell would run as a
    // command. Each adds one message, making 4.
    for (const std::string& unusable : {home.root().string(), (home.root() / "missing.pdf").string(),
                                        std::string("; touch ") + (home.root() / "pwned").string()}) {
        storeManualPath(unusable);
        clickManual();
    }
    EXPECT_EQ(sink.messages.size(), 4u);
    // The command in the third value never ran, so its file does not exist.
    EXPECT_FALSE(fs::exists(home.root() / "pwned"));

    // Spaces in the name check that the launcher receives the path as one argument: the logged
    // line must equal the whole path.
    const fs::path manual = home.root() / "manual with spaces.pdf";
    std::ofstream(manual) << "%PDF";
    storeManualPath(manual.string());
    clickManual();
    // No new message: an existing regular file opens without error.
    EXPECT_EQ(sink.messages.size(), 4u);
    std::ifstream opened(log);
    std::string line;
    std::getline(opened, line);
    EXPECT_EQ(line, manual.string());
    ::setenv("PATH", oldPath.c_str(), 1);

    // The caption half opens nothing.
    const QelRect caption = menu().manualButton->captionRect;
    click(caption.left + 10, (caption.top + caption.bottom) / 2.0);
    // The caption half shows no message and opens nothing.
    EXPECT_EQ(sink.messages.size(), 4u);
}

} // namespace
} // namespace presetbar_test
