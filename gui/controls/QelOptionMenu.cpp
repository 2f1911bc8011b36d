// Option menu control: every operation goes to the view's option menu.
#include "gui/controls/QelOptionMenu.h"

#include "gui/engine/QelEngineOptionMenu.h"

namespace {

// The static_cast performs no runtime check, so it assumes the control's view really is an option
// menu view.
QelEngineOptionMenu* menuOf(QelEngineView* view)
{
    return static_cast<QelEngineOptionMenu*>(view);
}

} // namespace

void QelOptionMenu::addEntry(const char* title, int32_t index, int32_t flags)
{
    // Without a view, adding, renaming and selecting entries are silently dropped.
    if (engineView != nullptr)
        menuOf(engineView)->addEntry(title, index, flags);
}

void QelOptionMenu::setEntryTitle(const char* title, int32_t index)
{
    if (engineView != nullptr)
        menuOf(engineView)->setEntryTitle(title, index);
}

void QelOptionMenu::setCurrent(int32_t index)
{
    if (engineView != nullptr)
        menuOf(engineView)->setCurrent(index);
}

int32_t QelOptionMenu::getCurrent()
{
    // Without a view the current index reads as 0, the same as the first entry.
    return engineView != nullptr ? menuOf(engineView)->getCurrent() : 0;
}

const char* QelOptionMenu::getEntryTitle(int32_t index)
{
    return engineView != nullptr ? menuOf(engineView)->getEntryTitle(index) : nullptr;
}

const char* QelOptionMenu::getCurrentTitle()
{
    // The title lookup goes through getCurrent, which checks the view again, and yields null when
    // there is no view.
    return engineView != nullptr ? menuOf(engineView)->getEntryTitle(getCurrent()) : nullptr;
}

int32_t QelOptionMenu::getEntryCount()
{
    return engineView != nullptr ? menuOf(engineView)->getEntryCount() : 0;
}

bool QelOptionMenu::removeEntry(int32_t index)
{
    // The && stops before the view is touched, so both removals answer false when there is no
    // view.
    return engineView != nullptr && menuOf(engineView)->removeEntry(index);
}

bool QelOptionMenu::removeAllEntries()
{
    return engineView != nullptr && menuOf(engineView)->removeAllEntries();
}
