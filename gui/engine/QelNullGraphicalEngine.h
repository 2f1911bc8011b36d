// An engine without a window: the stand-in that picture tools and tests extend where no editor window fits.
#pragma once

#include "gui/engine/QelMasterGraphicalEngine.h"

// Every operation does nothing: no container or bitmap is made or shown, no edit goes anywhere, and the
// mouse rests at (0, 0) with no button held. A stand-in overrides only what it shows or records.
class QelNullGraphicalEngine : public QelMasterGraphicalEngine {
public:
    void setBackgroundBitmap(QelBitmap*) override {}
    void setBackgroundBitmapId(int32_t) override {}
    void addViewContainer(QelViewContainer*) override {}
    void removeViewContainer(QelViewContainer*) override {}
    QelViewContainer* createViewContainer(const QelRect&) override { return nullptr; }
    bool containsViewContainer(QelViewContainer*) override { return false; }
    QelBitmap* createBitmap(int32_t, int32_t) override { return nullptr; }
    QelPoint* getMousePosition(QelPoint* where) override
    {
        if (where != nullptr)
            *where = QelPoint();
        return where;
    }
    int32_t* getMouseButtons(int32_t* buttons) override
    {
        if (buttons != nullptr)
            *buttons = 0;
        return buttons;
    }
    void performParameterEdit(int32_t, double) override {}
    void setEditorSize(int32_t, int32_t) override {}
    void setPopupOpen(bool) override {}
    void invalidateFrame() override {}
    void* getUserData() override { return nullptr; }
    QelBaseEditor* getEditor() override { return nullptr; }
};
