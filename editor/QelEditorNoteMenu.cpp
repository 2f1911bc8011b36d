// The note menus: the current note, a separator, then the offered rows of a note table, popped up in place.
#include "editor/QelVantorTavine_v2Editorr.h"

#include "gui/controls/QelOptionMenu.h"
#include "gui/engine/QelEngineOptionMenu.h"
#include "gui/engine/QelViewContainer.h"

namespace {

constexpr int32_t kPlainEntry = 0;
constexpr int32_t kSeparatorEntry = 2;
// Entries 0 and 1 are the current note and the separator; table row r is entry r + 2.
constexpr int32_t kFirstRowEntry = 2;

} // namespace

void QelVantorTavine_v2Editorr::openNoteMenu(QelViewContainer* container, double value, QelOptionMenu* menu,
                                             const QelNoteTable& table, bool allRows)
{
    if (container == nullptr || menu == nullptr)
        return;
    QelEngineView* view = menu->getEngineView();
    if (view == nullptr || !view->isAttached())
        container->addControl(menu);
    menu->removeAllEntries();
    menu->addEntry(table[noteRowForValue(value)].name, 0, kPlainEntry);
    menu->addEntry("---------------", 1, kSeparatorEntry);
    menu->setCurrent(0);
    // An index past the last entry appends, so skipped rows leave no gaps.
    for (int32_t row = 0; row < kNoteRowCount; ++row)
        if (allRows || table[row].enabled != 0)
            menu->addEntry(table[row].name, row + kFirstRowEntry, kPlainEntry);
    if (auto* popupMenu = dynamic_cast<QelEngineOptionMenu*>(menu->getEngineView()))
        popupMenu->popup();
}
