// Kit text view hosting a text control: the engine's text operations that a label and an edit share.
#pragma once

#include "gui/engine/QelEngineTextEdit.h"

#include <utility>

namespace Kelvorn {

// Made for the product's kit label and kit text edit only (instantiated in CQelTextViewBridge.cpp).
template <class KitView> class CQelTextViewBridge : public KitView, public QelEngineTextEdit {
public:
    void invalidate() override;
    void setTooltip(const char* text) override;
    void setBackColor(const QelColor& color) override;
    void setValue(double value) override;
    void setViewSize(const QelRect& rect) override;
    bool isAttached() override;
    QelOffscreenContext* createOffscreenContext(double, double) override { return nullptr; }
    void setTag(int32_t tag) override;
    int32_t getTag() override;

    void setText(const char* text) override;
    void setFont(QelFont* font) override;
    void setFontColor(const QelColor& color) override;
    void releaseFocus() override {}
    void setFrameColor(const QelColor&) override {}
    void setTextInset(const QelPoint&) override {}
    void setStyle(int32_t style) override;

protected:
    // Builds the kit view from kitArgs, then links both ways with the control, which it owns from now on.
    template <class... KitArgs>
    explicit CQelTextViewBridge(QelBaseControl* hosted, KitArgs&&... kitArgs)
        : KitView(std::forward<KitArgs>(kitArgs)...)
    {
        host(hosted);
    }
    // Clears the control's link to this view and deletes the control, then the kit view goes.
    ~CQelTextViewBridge() override;

private:
    void host(QelBaseControl* hosted);
};

} // namespace Kelvorn
