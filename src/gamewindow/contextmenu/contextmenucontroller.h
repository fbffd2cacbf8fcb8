#pragma once

#include "gameactions/gameaction.h"
#include "gamewindow/contextmenu/contextmenuentryitem.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QQuickItem>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <vector>

class QQmlEngine;

namespace marok::input {
class TEventFilterManager;
class TMouseInputToGameActionMapper;
}  // namespace marok::input

namespace marok::gamewindow {

// The name under which marok::gamewindow::TContextMenuController sets itself as a property of the QML
// engine's root context.
extern const QString CONTEXT_MENU_CONTROLLER_PROPERTY_NAME;

// Where a menu of `menuSize` opens for a cursor at `cursor`: to the left or upwards where it
// would leave `bounds`, but never beyond their left or top edge.
QPoint contextMenuPosition(const QPoint& cursor, const QRect& bounds, const QSize& menuSize);

// The client's one context menu, over the window's content item behind a mouse shield that
// closes it on any click outside. Callers fill it with game actions, a text field's edit
// entries or entries of their own, then show it at the cursor.
class TContextMenuController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> entries READ entries NOTIFY entriesChanged)

public:
    static const QUrl MENU_URL;

    // Builds the shield and the menu item and publishes itself to QML. A QML failure is logged:
    // the menu then never shows.
    TContextMenuController(QQmlEngine* pEngine, QQuickItem* pContentItem,
                           std::shared_ptr<marok::input::TEventFilterManager> pEventFilterManager,
                           QObject* pParent = nullptr);
    // Leaves no root-context property pointing at it.
    ~TContextMenuController() override;

    QList<QObject*> entries() const { return m_entries; }

    void clearEntries();
    // The entry closes the menu when triggered, before the handlers the caller connects.
    TContextMenuEntryItem* addEntry(const QString& text, const QString& shortcutString = QString());
    void addSeparator();
    // Shows what the entries hold at the cursor; nothing while disabled or without a menu item.
    void showContextMenu();
    // One entry per action (type 1 a separator), with the modifier whose left click runs the
    // same action type beside it; choosing an entry publishes its action.
    void showContextMenuForGameActions(const marok::gameactions::TGameActions& gameActions,
                                       const std::vector<int>& shiftTypes, const std::vector<int>& ctrlTypes,
                                       const std::vector<int>& altTypes);
    // As above, with the left-click bindings the mapper has for that context kind.
    void showContextMenuForObject(const marok::gameactions::TGameActions& gameActions, int contextKind,
                                  const marok::input::TMouseInputToGameActionMapper& mouseMapper);

    // Cut, copy, paste, delete and select all for a QML text field, as far as it allows them.
    Q_INVOKABLE void showContextMenuForTextInputQmlItem(QObject* pTextInput);

    bool isEnabled() const { return m_enabled; }
    // Whether the shield, and with it the menu, shows.
    bool isShown() const;
    QQuickItem* menuItem() const { return m_pMenuItem; }
    QQuickItem* mouseShieldItem() const { return m_pMouseShieldItem; }

Q_SIGNALS:
    void entriesChanged();
    void contextMenuClosed();
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

public Q_SLOTS:
    void onRequestClose();
    void onAsyncShow();
    // Action 221 switches the menu on or off; the tutorial playback sends it.
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    void createItems();
    void placeMenuAtCursor();

    QPointer<QQmlEngine> m_pEngine;
    QPointer<QQuickItem> m_pContentItem;
    std::shared_ptr<marok::input::TEventFilterManager> m_pEventFilterManager;
    QPointer<QQuickItem> m_pMouseShieldItem;
    QPointer<QQuickItem> m_pMenuItem;
    QList<QObject*> m_entries;
    bool m_enabled = true;
    QTimer m_showTimer;
};

// The process-wide context-menu controller that every controller showing a context menu
// reads; empty until the game client's user interface starts, cleared when the client goes.
extern std::shared_ptr<TContextMenuController> contextMenuControllerInstance;

}  // namespace marok::gamewindow
