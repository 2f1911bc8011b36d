// The engine side of an option menu; entries are numbered from 0.
#pragma once

#include "gui/engine/QelEngineView.h"

class QelEngineOptionMenu : public QelEngineView {
public:
    // A negative index takes the menu's automatic index; flags 1 title entry, 2 separator, else plain.
    virtual void addEntry(const char* title, int32_t index, int32_t flags) = 0;
    virtual void setEntryTitle(const char* title, int32_t index) = 0;
    virtual void setCurrent(int32_t index) = 0;
    virtual int32_t getCurrent() = 0;
    // Null when there is no such entry.
    virtual const char* getEntryTitle(int32_t index) = 0;
    virtual int32_t getEntryCount() = 0;
    // False when index is outside 0..count-1.
    virtual bool removeEntry(int32_t index) = 0;
    virtual bool removeAllEntries() = 0;
    virtual bool isPopupOpen() = 0;
    virtual void popup() = 0;
};
