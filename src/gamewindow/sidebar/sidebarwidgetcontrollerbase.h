#pragma once

#include "gamewindow/sidebar/sidebarid.h"
#include "gamewindow/sidebar/sidebarwidgettype.h"
#include "shared/clock/timeunits.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QObject>
#include <QTimer>
#include <QUrl>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace marok::config {
class TSidebarOptions;
}
namespace marok::game {
class IGameSession;
class TPremiumTimeStorage;
}  // namespace marok::game
namespace marok::gameactions {
class IGameAction;
}

namespace marok::gamewindow {

// Where a widget's dialogs go: the game window's "dialogPlaceholder", else the game window item.
QQuickItem* dialogPlaceholderOf(QQuickItem* pGameWindowQuickItem);

// The base of every sidebar widget's controller. It owns the widget's item (a MarokSidebarWidget),
// passes sizes and the maximised state to it, relays its drag, move and close requests, knows the
// sidebar that holds it, and saves the widget's options once the user stopped resizing it.
//
// Every widget kind follows one contract: connectToGameSession drops the session connections,
// takes the session's sidebar options, connects the options' signal of its kind to
// onWidgetOptionsChanged and calls that once; its options record starts with the content height
// and the maximised flag, which saveWidgetOptions writes and onWidgetOptionsChanged applies.
class TSidebarWidgetControllerBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem* gameWindowQuickItem MEMBER m_pGameWindowQuickItem CONSTANT)
    Q_PROPERTY(uint parentSidebarId READ getParentSidebarId NOTIFY sidebarIdChanged FINAL)

public:
    // Creates the widget's item from `widgetUrl`; a broken QML file throws std::runtime_error.
    TSidebarWidgetControllerBase(const QUrl& widgetUrl, QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    // Hides the item and deletes it later, so that a QML handler running on it may finish.
    ~TSidebarWidgetControllerBase() override;

    virtual void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession) = 0;
    virtual void hideWidget();
    virtual void showWidget();
    // The controller that published itself to a widget's item; null for any other item.
    static TSidebarWidgetControllerBase* controllerOf(const QQuickItem* pItem);
    QQmlEngine* getQmlEngine() const { return m_pQmlEngine; }
    QQuickItem* getWidgetQuickItem() const { return m_pWidgetQuickItem; }
    void setParentSidebarId(TSidebarID sidebarId);
    void clearParentSidebarId() { setParentSidebarId(NO_SIDEBAR_ID); }
    TSidebarID getParentSidebarId() const { return m_ParentSidebarId; }

    // The widget's position in its sidebar; -1 without item.
    int getIdentifier() const;
    void setMinContentHeight(int height);
    void setMaxContentHeight(int height);
    // Ignored for 0 or less and while the user is resizing.
    void setInitialContentHeight(int height);
    void setMaximized(bool maximized);
    // Ignored for a height of 0 or less and while the user is resizing.
    void setInitialContentHeightAndMaximized(int height, bool maximized);
    void minimize();
    void maximize();
    // The height the widget asks for when it is placed: 57 when it names none.
    int getInitialHeight() const;
    int getMaximizedContentHeight() const;
    // The height to store and to take along to another sidebar: the player's, before any fit
    // made the widget smaller for the moment.
    int getPlayersContentHeight() const;
    bool isMaximized() const;

    // What the widget reports when it has no item.
    static constexpr int NO_ITEM_IDENTIFIER = -1;
    static constexpr int DEFAULT_INITIAL_HEIGHT = 57;
    static constexpr int RESIZE_SETTLE_MILLISECONDS = 100;

    Q_INVOKABLE void setCursorToResizeVertical(bool Enabled);

    // What the widgets manager tells every open widget it owns, whatever its kind; a widget
    // overrides what concerns it. The premium time storage, on opening and when it changes.
    virtual void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage);
    // A widget kind (this one's included) became visible or hidden; on opening, once per open kind.
    virtual void onWidgetVisible(marok::gamewindow::EWidgetType WidgetType);
    virtual void onWidgetHidden(marok::gamewindow::EWidgetType WidgetType);
    // Every frame, with the frame's timestamp.
    virtual void updateEveryFrame(::shared::TMilliseconds frameTimestamp);
    // Every game action the router hands the manager, after the manager handled it.
    virtual void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

Q_SIGNALS:
    void widgetClosed();
    void widgetWantsToMoveToSidebar(marok::gamewindow::TSidebarID TargetSidebarId,
                                    marok::gamewindow::TSidebarWidgetControllerBase* pWidgetToMove);
    void widgetDragChanged(marok::gamewindow::TSidebarID SidebarId, bool IsDragging);
    void contentSizeChanged();
    void positionInSidebarChanged();
    void sidebarIdChanged();
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

public Q_SLOTS:
    virtual void onCloseClicked();
    virtual void onRequestClose();
    virtual void onRequestMoveToSidebar(int TargetSidebar);
    virtual void onSetDragActive(bool Active);
    virtual void onSidebarDestroyed();
    virtual void onLevelUpClicked() { }
    virtual void saveWidgetOptions() = 0;

protected Q_SLOTS:
    virtual void onWidgetOptionsChanged() = 0;

private Q_SLOTS:
    void onWidgetQuickItemDestroyed();
    void onManuallyResizing();

protected:
    // Drops the session's connections and options and keeps the new session; a subclass's
    // connectToGameSession starts with it.
    void resetGameSession(const std::shared_ptr<game::IGameSession>& pGameSession);
    // Takes the session's sidebar options into m_pSidebarOptions and follows the options' signal
    // of this widget kind (kept in the session connections); false without options.
    bool takeSidebarOptionsFollowing(void (config::TSidebarOptions::*optionsChanged)());
    // Sets the item's "widgetController"; every subclass constructor calls it.
    void publishControllerToItem();
    // The height and flag of the options record, applied as the contract asks.
    template <typename TRecord>
    void applyContentOptions(const TRecord& content)
    {
        setInitialContentHeightAndMaximized(content.contentHeight, content.contentMaximized);
    }
    template <typename TRecord>
    void fillContentOptions(TRecord& content) const
    {
        content.contentHeight = getPlayersContentHeight();
        content.contentMaximized = isMaximized();
    }

    QQuickItem* m_pGameWindowQuickItem = nullptr;
    QQmlEngine* m_pQmlEngine = nullptr;
    ::shared::TQtConnectionManager m_SessionConnections;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<config::TSidebarOptions> m_pSidebarOptions;

private:
    ::shared::TQtConnectionManager m_ItemConnections;
    QQuickItem* m_pWidgetQuickItem = nullptr;
    QTimer m_ResizeSettleTimer;
    TSidebarID m_ParentSidebarId = NO_SIDEBAR_ID;
};

}  // namespace marok::gamewindow
