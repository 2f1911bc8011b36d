// The side-chain strip under the editor: source buttons, mix slider, MONITOR and meter, and the monitoring layer.
#pragma once

#include <cstdint>

class QelHorizontalSlider;
class QelMasterGraphicalEngine;
class QelSideChainMeter;
class QelTextLabel;
class QelViewContainer;
class SideChainBarLabelButton;
class SideChainBarMonitorButton;

// Not a control: it makes two containers of the engine's window and points to the controls in them. The
// containers and their controls belong to whoever frees the window's views (the editor at close); the bar
// never deletes them.
class QelSideChainBar {
public:
    static constexpr int32_t kBarHeight = 20; // pixels
    static constexpr int32_t kTitleTag = 38;
    static constexpr int32_t kMixTag = 36;
    static constexpr int32_t kMonitorTag = 37;
    static constexpr int32_t kInternalTag = 66;
    static constexpr int32_t kExternalTag = 67;
    static constexpr int32_t kMeterLeftTag = 69;
    static constexpr int32_t kMeterRightTag = 70;

    explicit QelSideChainBar(QelMasterGraphicalEngine* engine);
    virtual ~QelSideChainBar() = default;
    QelSideChainBar(const QelSideChainBar&) = delete;
    QelSideChainBar& operator=(const QelSideChainBar&) = delete;

    // Makes the strip with its top at y, and the (hidden) monitoring layer above it.
    virtual void build(int32_t width, int32_t y);
    // The window has destroyed the containers and controls.
    virtual void forgetControls();
    // Parameter values (36, 37) and meter levels (69, 70) from the editor.
    virtual void updateValue(int32_t tag, double value);
    // A report of one of the strip's controls, turned into a parameter edit.
    virtual void controlChanged(int32_t tag, double value);
    // Keeps the order of the operations; does nothing.
    virtual void reservedSlot() {}
    // Places the strip with its bottom at y.
    virtual void setPosition(int32_t width, int32_t y);
    virtual void applyHighlight();
    virtual bool isAttached();

    QelViewContainer* getBarContainer() const { return barContainer; }
    QelViewContainer* getOverlayContainer() const { return overlayContainer; }
    QelTextLabel* getTitleLabel() const { return titleLabel; }
    SideChainBarLabelButton* getInternalButton() const { return internalButton; }
    SideChainBarLabelButton* getExternalButton() const { return externalButton; }
    SideChainBarMonitorButton* getMonitorButton() const { return monitorButton; }
    QelHorizontalSlider* getMixSlider() const { return mixSlider; }
    QelSideChainMeter* getMeterLeft() const { return meterLeft; }
    QelSideChainMeter* getMeterRight() const { return meterRight; }
    double getMixValue() const { return mixValue; }
    bool isOverlayShown() const { return overlayShown; }

private:
    QelViewContainer* barContainer = nullptr;
    QelViewContainer* overlayContainer = nullptr;
    QelTextLabel* titleLabel = nullptr;
    SideChainBarLabelButton* internalButton = nullptr;
    SideChainBarLabelButton* externalButton = nullptr;
    SideChainBarMonitorButton* monitorButton = nullptr;
    QelHorizontalSlider* mixSlider = nullptr;
    QelSideChainMeter* meterLeft = nullptr;
    QelSideChainMeter* meterRight = nullptr;
    double mixValue = 0.0;
    bool overlayShown = false;
    QelMasterGraphicalEngine* engine;
};
