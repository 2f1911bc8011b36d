// Option menu control: its entries live in the view; without a view every operation answers "nothing".
#pragma once

#include "gui/controls/QelBaseControl.h"

class QelOptionMenu : public QelBaseControl {
public:
    QelOptionMenu(const QelRect& rect, int32_t tag) : QelBaseControl(rect, tag, nullptr, kQelKindOptionMenu) {}

    void addEntry(const char* title, int32_t index, int32_t flags);
    void setEntryTitle(const char* title, int32_t index);
    void setCurrent(int32_t index);
    int32_t getCurrent();
    const char* getEntryTitle(int32_t index);
    const char* getCurrentTitle();
    int32_t getEntryCount();
    bool removeEntry(int32_t index);
    bool removeAllEntries();
};
