/*
 * Helpers with which other controllers fill the shared context menu: they fetch it emptied, add
 * plain, checkable or toggle entries, and show it themselves afterwards. Each helper ties the
 * caller's function to a context object, so the connection ends when that object is destroyed.
 */
#include "gamewindow/contextmenu/contextmenuentries.h"

#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/contextmenu/contextmenuentryitem.h"

namespace marok::gamewindow {

TContextMenuController* clearedSharedContextMenu()
{
    // A raw pointer that shares no ownership: it is valid only while the shared instance holds the
    // controller.
    TContextMenuController* pMenu = contextMenuControllerInstance.get();
    if (pMenu != nullptr)
        pMenu->clearEntries();
    return pMenu;
}

void addMenuEntry(TContextMenuController& menu, const QString& text, QObject* pContext, std::function<void()> choose)
{
    TContextMenuEntryItem* pEntry = menu.addEntry(text, QString());
    // Connected after addEntry's own close, so `choose` runs once the menu has been told to close.
    QObject::connect(pEntry, &TContextMenuEntryItem::triggered, pContext, std::move(choose));
}

void addCheckableMenuEntry(TContextMenuController& menu, const char* textId, bool checked, QObject* pContext,
                           std::function<void()> choose)
{
    // Translates the id, then uses the QString overload; a string literal passed as text lands
    // here.
    addCheckableMenuEntry(menu, qtTrId(textId), checked, pContext, std::move(choose));
}

namespace {

TContextMenuEntryItem* addCheckedEntry(TContextMenuController& menu, const QString& text, bool checked)
{
    TContextMenuEntryItem* pEntry = menu.addEntry(text, QString());
    pEntry->setCheckable(true);
    // Set before the caller's function is connected, so the initial state can't run it.
    pEntry->setChecked(checked);
    return pEntry;
}

}  // namespace

void addCheckableMenuEntry(TContextMenuController& menu, const QString& text, bool checked, QObject* pContext,
                           std::function<void()> choose)
{
    QObject::connect(addCheckedEntry(menu, text, checked), &TContextMenuEntryItem::triggered, pContext,
                     std::move(choose));
}

void addToggleMenuEntry(TContextMenuController& menu, const QString& text, bool checked, QObject* pContext,
                        std::function<void(bool)> toggle)
{
    // Listens to toggled, whereas the close hangs on triggered.
    QObject::connect(addCheckedEntry(menu, text, checked), &TContextMenuEntryItem::toggled, pContext,
                     std::move(toggle));
}

}  // namespace marok::gamewindow
