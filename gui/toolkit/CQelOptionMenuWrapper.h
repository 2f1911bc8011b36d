// Kit option menu hosting a QelOptionMenu: entries, current entry and the pop-up for the engine.
#pragma once

#include "gui/engine/QelEngineOptionMenu.h"
#include "gui/toolkit/CQelOptionMenu.h"

namespace Kelvorn {

class CQelOptionMenuWrapper : public CQelOptionMenu, public QelEngineOptionMenu {
public:
    // Links both ways with the control, which it owns from now on.
    CQelOptionMenuWrapper(QelBaseControl* control, guikit::ControlListener* listener, guikit::Bitmap* background);

    void invalidate() override;
    // A complete edit: begin, value report, end.
    void valueChanged() override;
    void setTooltip(const char* text) override;
    void setBackColor(const QelColor&) override {}
    void setValue(double value) override;
    void setViewSize(const QelRect& rect) override;
    bool isAttached() override;
    QelOffscreenContext* createOffscreenContext(double, double) override { return nullptr; }
    void setTag(int32_t tag) override;
    int32_t getTag() override;

    void addEntry(const char* title, int32_t index, int32_t flags) override;
    void setEntryTitle(const char* title, int32_t index) override;
    void setCurrent(int32_t index) override;
    int32_t getCurrent() override;
    const char* getEntryTitle(int32_t index) override;
    int32_t getEntryCount() override;
    bool removeEntry(int32_t index) override;
    bool removeAllEntries() override;
    bool isPopupOpen() override;
    void popup() override;

    int32_t getNextAutoIndex() const { return nextAutoIndex; }

protected:
    ~CQelOptionMenuWrapper() override;

private:
    int32_t nextAutoIndex = 0;
};

} // namespace Kelvorn
