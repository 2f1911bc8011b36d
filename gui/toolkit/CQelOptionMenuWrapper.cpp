// Option menu wrapper: engine menu operations on the kit option menu.
#include "gui/toolkit/CQelOptionMenuWrapper.h"

#include "gui/controls/QelBaseControl.h"
#include "gui/toolkit/CQelViewAttributes.h"
#include "gui/toolkit/QelKitValues.h"

namespace Kelvorn {

// The kit menu gets the control's rect and tag when it is built, before the control is hosted.
CQelOptionMenuWrapper::CQelOptionMenuWrapper(QelBaseControl* hosted, guikit::ControlListener* listener,
                                             guikit::Bitmap* background)
    : CQelOptionMenu(toKitRect(hosted->getRect()), listener, hosted->getTag(), background)
{
    // Hosting links the control to this view, and the destructor later gives it back through
    // deleteHostedControl.
    CQelViewAttributes::hostControl(*this, hosted);
}

CQelOptionMenuWrapper::~CQelOptionMenuWrapper()
{
    CQelViewAttributes::deleteHostedControl(*this);
}

void CQelOptionMenuWrapper::invalidate()
{
    setDirty(true);
}

void CQelOptionMenuWrapper::valueChanged()
{
    // The value report must stay between beginEdit and endEdit; moving it outside would report a
    // change outside an open edit.
    beginEdit();
    notifyValueChanged();
    endEdit();
}

void CQelOptionMenuWrapper::setTooltip(const char* text)
{
    CQelViewAttributes::setTooltip(*this, text);
}

void CQelOptionMenuWrapper::setValue(double value)
{
    // The kit stores a float, so the double is narrowed before it is stored, and the view is then
    // marked for redraw.
    guikit::OptionMenu::setValue(static_cast<float>(value));
    setDirty(true);
}

void CQelOptionMenuWrapper::setViewSize(const QelRect& rect)
{
    CQelViewAttributes::setViewSize(*this, rect);
}

bool CQelOptionMenuWrapper::isAttached()
{
    return guikit::View::isAttached();
}

void CQelOptionMenuWrapper::setTag(int32_t tag)
{
    CQelViewAttributes::setTag(*this, tag);
}

int32_t CQelOptionMenuWrapper::getTag()
{
    return guikit::Control::getTag();
}

void CQelOptionMenuWrapper::addEntry(const char* title, int32_t index, int32_t flags)
{
    // A negative index takes the next automatic one: starting from 0, three calls with -1 give 0,
    // 1 and 2. Explicit indexes leave the counter alone.
    if (index < 0)
        index = nextAutoIndex++;
    // Engine flag 1 gives a title entry, 2 a separator, and any other value a plain entry.
    const int32_t kitFlags = flags == 1 ? guikit::kMenuItemTitle : (flags == 2 ? guikit::kMenuItemSeparator : 0);
    guikit::OptionMenu::addEntry(title, index, kitFlags);
}

void CQelOptionMenuWrapper::setEntryTitle(const char* title, int32_t index)
{
    // The kit takes the index first, while the engine passes the title first.
    guikit::OptionMenu::setEntryTitle(index, title);
}

void CQelOptionMenuWrapper::setCurrent(int32_t index)
{
    // Setting the value as well as the current entry keeps getCurrent, which reads the value, in
    // agreement with the menu.
    guikit::OptionMenu::setValue(static_cast<float>(index));
    guikit::OptionMenu::setCurrent(index);
    setDirty(true);
}

int32_t CQelOptionMenuWrapper::getCurrent()
{
    // Rounds the float value to the nearest index: 2.9999 gives 3, where plain truncation would
    // give 2.
    return static_cast<int32_t>(getValue() + 0.5f);
}

const char* CQelOptionMenuWrapper::getEntryTitle(int32_t index)
{
    const guikit::MenuEntry* entry = getEntry(index);
    // An index with no entry gives null.
    return entry != nullptr ? entry->title.c_str() : nullptr;
}

int32_t CQelOptionMenuWrapper::getEntryCount()
{
    return getNbEntries();
}

bool CQelOptionMenuWrapper::removeEntry(int32_t index)
{
    return guikit::OptionMenu::removeEntry(index);
}

bool CQelOptionMenuWrapper::removeAllEntries()
{
    guikit::OptionMenu::removeAllEntries();
    // This always reports success, whatever the kit did.
    return true;
}

bool CQelOptionMenuWrapper::isPopupOpen()
{
    return guikit::OptionMenu::isPopupOpen();
}

void CQelOptionMenuWrapper::popup()
{
    guikit::OptionMenu::popup();
}

} // namespace Kelvorn
