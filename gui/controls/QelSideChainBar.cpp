// Side-chain strip: builds its two containers, maps its controls' reports to parameter edits, shows values.
#include "gui/controls/QelSideChainBar.h"

#include "gui/controls/QelHorizontalSlider.h"
#include "gui/controls/QelSideChainMeter.h"
#include "gui/controls/QelTextLabel.h"
#include "gui/controls/SideChainBarLabelButton.h"
#include "gui/controls/SideChainBarMonitorButton.h"
#include "gui/engine/QelBitmap.h"
#include "gui/engine/QelEngineView.h"
#include "gui/engine/QelMasterGraphicalEngine.h"
#include "gui/engine/QelViewContainer.h"
#include "gui/resources/GuiStatics.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

namespace {

const QelColor kBarColor{30, 30, 30, 255};
const QelColor kOverlayColor{196, 94, 4, 128};
const QelColor kTitleColor{127, 127, 127, 255};
const QelColor kWarningColor{250, 250, 250, 255};
// This width matches the slider rectangle, 205 to 281, and together with the handle width it fixes
// the handle's travel.
constexpr double kSliderWidth = 76.0; // pixels
constexpr double kSliderWheelStep = 0.05;
constexpr double kSliderFineFactor = 0.02;
constexpr double kSliderDefault = 0.5;
constexpr double kWarningHeight = 14.0; // pixels
constexpr int32_t kWarningTag = 37;

// "NAME nn%" with the percentage rounded; never longer than the button's text field.
void formatSourceText(char* out, size_t size, const char* name, double share)
{
    // snprintf cuts the text to the buffer; rounding gives a share of 0.254 as 25 and 0.255 as 26.
    std::snprintf(out, size, "%s %d%%", name, static_cast<int32_t>(share * 100.0 + 0.5));
}

// Invalidation goes through the control's view, so a control that is not yet attached is skipped.
void redrawControl(QelBaseControl* control)
{
    if (control != nullptr && control->getEngineView() != nullptr)
        control->getEngineView()->invalidate();
}

} // namespace

QelSideChainBar::QelSideChainBar(QelMasterGraphicalEngine* engine) : engine(engine) {}

void QelSideChainBar::build(int32_t width, int32_t y)
{
    // Without an engine nothing is built: every pointer stays null and the later methods do
    // nothing.
    if (engine == nullptr)
        return;
    // The strip runs from y down to y plus kBarHeight across the full width.
    barContainer = engine->createViewContainer(QelRect::fromCorners(0, y, width, y + kBarHeight));
    // If the strip container cannot be made, its controls are not created, but the monitoring
    // layer is still attempted below.
    if (barContainer != nullptr) {
        barContainer->setBackgroundColor(kBarColor);
        engine->addViewContainer(barContainer);

        titleLabel = new QelTextLabel(QelRect(6, 2, 96, 16), kTitleTag);
        titleLabel->setText("SIDE CHAIN INPUT");
        titleLabel->setFontColor(kTitleColor);
        titleLabel->setFont(gFontArial10);
        titleLabel->setTooltip("Set up the side chain input source");
        barContainer->addControl(titleLabel);

        internalButton = new SideChainBarLabelButton(QelRect(120, 2, 204, 16), kInternalTag, "INTERNAL");
        internalButton->setTooltip("Click to set a fully internal side chain");
        barContainer->addControl(internalButton);

        mixSlider = new QelHorizontalSlider(QelRect(205, 1, 281, 19), kMixTag, gBitmap99991.getBitmap());
        mixSlider->handleBitmap = gBitmap99990.getBitmap();
        if (mixSlider->handleBitmap != nullptr) {
            // The handle bitmap is remembered because the slider keeps it, and its width is then
            // used for the travel computed below.
            mixSlider->handleBitmap->remember();
            mixSlider->handleWidth = mixSlider->handleBitmap->getWidth();
        }
        mixSlider->startButtons = 0;
        mixSlider->wheelStep = kSliderWheelStep;
        mixSlider->fineFactor = kSliderFineFactor;
        // The travel is the slider width less the handle width, for example 76 - 16 = 60 pixels;
        // fabs keeps it positive even if the handle is wider.
        mixSlider->travel = std::fabs(kSliderWidth - mixSlider->handleWidth);
        mixSlider->setDefaultValue(kSliderDefault);
        barContainer->addControl(mixSlider);

        externalButton = new SideChainBarLabelButton(QelRect(284, 2, 368, 16), kExternalTag, "EXTERNAL");
        externalButton->setTooltip("Click to set a fully external side chain input");
        barContainer->addControl(externalButton);

        monitorButton = new SideChainBarMonitorButton(QelRect(392, 2, 446, 16));
        monitorButton->setTooltip("Click to turn the side chain MONITOR mode on");
        barContainer->addControl(monitorButton);

        // The two meters are stacked 2 pixels apart, each one line high, matching the meter's
        // 2-pixel line.
        meterLeft = new QelSideChainMeter(QelRect(464, 7, 489, 9), kMeterLeftTag);
        meterRight = new QelSideChainMeter(QelRect(464, 9, 489, 11), kMeterRightTag);
        for (QelSideChainMeter* meter : {meterLeft, meterRight}) {
            meter->setTooltip("The side chain level meter");
            barContainer->addControl(meter);
        }
    }
    // The mix value is reset whether or not the strip was built.
    mixValue = 0.0;

    // The monitoring layer covers everything above the strip, from the window top down to y.
    overlayContainer = engine->createViewContainer(QelRect::fromCorners(0, 0, width, y));
    // The layer is created but not added; updateValue adds it only when MONITOR is on.
    overlayShown = false;
    if (overlayContainer == nullptr)
        return;
    overlayContainer->setBackgroundColor(kOverlayColor);
    // The layer is set not to take mouse input.
    overlayContainer->setMouseEnabled(false);
    // The warning text is centred in the layer: y = 300 gives a top of (300 - 14) / 2 = 143, so
    // the text spans 143 to 157.
    const double warningTop = (y - kWarningHeight) / 2.0;
    auto* warning =
        new QelTextLabel(QelRect::fromCorners(0, warningTop, width, warningTop + kWarningHeight), kWarningTag);
    warning->setText("THE SIDE CHAIN INPUT IS BEING MONITORED");
    warning->setFontColor(kWarningColor);
    warning->setFont(gFontArial13);
    overlayContainer->addControl(warning);
}

// Only the pointers are cleared and nothing is deleted, so later updates find null and skip their
// controls.
void QelSideChainBar::forgetControls()
{
    barContainer = nullptr;
    overlayContainer = nullptr;
    titleLabel = nullptr;
    internalButton = nullptr;
    externalButton = nullptr;
    monitorButton = nullptr;
    mixSlider = nullptr;
    meterLeft = nullptr;
    meterRight = nullptr;
}

void QelSideChainBar::updateValue(int32_t tag, double value)
{
    switch (tag) {
    case kMixTag: {
        if (mixSlider != nullptr) {
            mixSlider->setValue(value);
            redrawControl(mixSlider);
        }
        // One buffer, sized to the button's text field, is reused for both labels.
        char text[SideChainBarLabelButton::kTextSize];
        if (internalButton != nullptr) {
            // The two buttons take complementary shares: a mix of 0.25 shows "INTERNAL 75%" at
            // grey 0.75 and "EXTERNAL 25%" at grey 0.25.
            internalButton->setGreyLevel(static_cast<float>(1.0 - value));
            formatSourceText(text, sizeof text, "INTERNAL", 1.0 - value);
            internalButton->setText(text);
        }
        if (externalButton != nullptr) {
            externalButton->setGreyLevel(static_cast<float>(value));
            formatSourceText(text, sizeof text, "EXTERNAL", value);
            externalButton->setText(text);
        }
        return;
    }
    case kMonitorTag: {
        if (monitorButton != nullptr) {
            monitorButton->setValue(value);
            redrawControl(monitorButton);
        }
        // Values of 0.5 and above count as on.
        const bool on = static_cast<int32_t>(value + 0.5) != 0;
        if (overlayContainer != nullptr && engine != nullptr) {
            // overlayShown keeps adding and removing paired, so the layer is never added twice or
            // removed while it is absent.
            if (on && !overlayShown) {
                engine->addViewContainer(overlayContainer);
                overlayShown = true;
            } else if (!on && overlayShown) {
                engine->removeViewContainer(overlayContainer);
                overlayShown = false;
            }
        }
        for (QelSideChainMeter* meter : {meterLeft, meterRight}) {
            if (meter == nullptr)
                continue;
            // While monitoring, each meter switches to its monitoring colour when drawn.
            meter->monitoring = on;
            redrawControl(meter);
        }
        return;
    }
    case kMeterLeftTag:
    case kMeterRightTag: {
        QelSideChainMeter* meter = tag == kMeterLeftTag ? meterLeft : meterRight;
        if (meter != nullptr) {
            meter->setValue(value);
            redrawControl(meter);
        }
        return;
    }
    default: return;
    }
}

void QelSideChainBar::controlChanged(int32_t tag, double value)
{
    // Without an engine, the control reports are dropped.
    if (engine == nullptr)
        return;
    switch (tag) {
    case kMixTag:
        engine->performParameterEdit(kMixTag, value);
        // Only the slider's reports update mixValue; the INTERNAL and EXTERNAL buttons edit the
        // parameter without changing it.
        mixValue = value;
        return;
    case kMonitorTag: engine->performParameterEdit(kMonitorTag, value); return;
    case kInternalTag:
        // The source buttons make no edit under their own tags; each drives the mix parameter to
        // one of its ends.
        engine->performParameterEdit(kMixTag, 0.0); // fully internal
        return;
    case kExternalTag:
        engine->performParameterEdit(kMixTag, 1.0); // fully external
        return;
    default: return;
    }
}

void QelSideChainBar::setPosition(int32_t width, int32_t y)
{
    // Here y is the strip's bottom, whereas build takes its top: build(w, 380) lines up with
    // setPosition(w, 400).
    if (barContainer != nullptr)
        barContainer->setViewSize(QelRect::fromCorners(0, y - kBarHeight, width, y));
    if (overlayContainer != nullptr)
        overlayContainer->setViewSize(QelRect::fromCorners(0, 0, width, y - kBarHeight));
}

void QelSideChainBar::applyHighlight()
{
    // Re-applies the monitoring layer's colour; this does nothing if there is no engine or the
    // layer was never made.
    if (engine != nullptr && overlayContainer != nullptr)
        overlayContainer->setBackgroundColor(kOverlayColor);
}

bool QelSideChainBar::isAttached()
{
    // Answers false when the strip was never built, its container failed, or forgetControls has
    // run.
    return barContainer != nullptr && barContainer->isAttached();
}
