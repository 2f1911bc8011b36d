// The kit demo's view tree, built through the engine interfaces: containers, a label, a text edit, an option
// menu and a filmstrip from the artwork; a status line tells what the user did last.
#pragma once

#include "gui/toolkit/CQelViewContainerWrapper.h"
#include "platform/guikit/Control.h"

#include <memory>
#include <string>
#include <vector>

class QelBitmap;
class QelOptionMenu;
class QelTextEdit;
class QelTextLabel;

namespace Kelvorn::guikit {
class Frame;
}

namespace Kelvorn::kitdemo {

class DemoFilmstrip;

class DemoTree : public guikit::ControlListener {
public:
    // Unscaled size of the demo.
    static constexpr double kWidth = 360.0;
    static constexpr double kHeight = 180.0;
    static constexpr int32_t kEditTag = 101;
    static constexpr int32_t kMenuTag = 102;
    static constexpr int32_t kStripTag = 103;

    // Fills a frame of kWidth x kHeight. The tree closes the frame when it goes.
    explicit DemoTree(guikit::Frame* frame);
    ~DemoTree() override;
    DemoTree(const DemoTree&) = delete;
    DemoTree& operator=(const DemoTree&) = delete;

    void valueChanged(guikit::Control* control) override;
    void controlBeginEdit(guikit::Control*) override { log.push_back("begin"); }
    void controlEndEdit(guikit::Control*) override { log.push_back("end"); }

    guikit::Frame* getFrame() const { return frame; }
    QelTextEdit* getEdit() const { return edit; }
    QelOptionMenu* getMenu() const { return menu; }
    DemoFilmstrip* getStrip() const { return strip; }
    QelTextLabel* getStatus() const { return status; }
    const std::vector<std::string>& getLog() const { return log; }

    // Frame-coordinate centres of the interactive controls, for scripted input.
    static QelPoint editCentre() { return {90.0, 60.0}; }
    static QelPoint menuCentre() { return {90.0, 100.0}; }
    // Value 0 lies just below the filmstrip, so callers use values above 0.
    static QelPoint stripPoint(double value) { return {211.0, 115.0 - 30.0 * value}; }

private:
    guikit::Frame* frame;
    std::vector<std::unique_ptr<CQelViewContainerWrapper>> containers;
    std::vector<QelBitmap*> bitmaps;
    QelTextLabel* status = nullptr;
    QelTextEdit* edit = nullptr;
    QelOptionMenu* menu = nullptr;
    DemoFilmstrip* strip = nullptr;
    std::vector<std::string> log;
};

} // namespace Kelvorn::kitdemo
