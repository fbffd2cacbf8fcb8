#pragma once

#include "gameactions/gameaction.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtGlobal>

#include <memory>
#include <vector>

class QQmlEngine;

namespace marok::chat {
class TChatModeManager;
}
namespace marok::config {
class TClientOptions;
}
namespace marok::game {
class IGameSession;
class TPassiveAbilityInfoStorage;
class TSpellInfoStorage;
}  // namespace marok::game
namespace marok::input {
class TEventFilterManager;
}

namespace marok::gamewindow {

class TActionBarController;

// The action bars of one place of the game window: below the game view (0), or in a column at
// its left (1) or right (2), three bars each. A bar exists while its show option and the place's
// show-all option are on; the manager toggles them for the toggle actions, keeps the place's lock
// and hands the session and the frame time on to its bars.
class TActionBarManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint actionBarCount READ getActionBarCount NOTIFY numberOfActionBarsChanged)
    Q_PROPERTY(bool locked READ isLocked NOTIFY lockedChanged)

public:
    static constexpr int BUTTONS_PER_BAR = 50;

    // Throws std::invalid_argument for a place other than 0, 1 and 2. Creates no bar.
    TActionBarManager(QQuickItem* pContainerItem, QQmlEngine* pEngine, QQuickItem* pGameWindowQuickItem,
                      std::shared_ptr<config::TClientOptions> pClientOptions,
                      std::shared_ptr<chat::TChatModeManager> pChatModeManager,
                      std::shared_ptr<input::TEventFilterManager> pEventFilterManager,
                      game::TSpellInfoStorage* pSpellInfoStorage,
                      game::TPassiveAbilityInfoStorage* pPassiveAbilityInfoStorage, int position);
    ~TActionBarManager() override;

    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession);
    void updateWithTimestamp(qint64 now);

    uint getActionBarCount() const { return uint(m_actionBars.size()); }
    bool isLocked() const;
    int getPosition() const { return m_position; }
    // In creation order.
    const std::vector<std::shared_ptr<TActionBarController>>& actionBars() const { return m_actionBars; }
    // Null when the bar does not exist here.
    TActionBarController* actionBar(int actionBarId) const;

    // Whether the bar belongs to the place.
    static bool managesActionBar(quint32 actionBarId, int position);
    // The bar of a show option; std::invalid_argument for an option of no bar.
    static quint32 actionBarIdForClientOption(int optionId);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void numberOfActionBarsChanged();
    void lockedChanged();

public Q_SLOTS:
    void restoreLastAktionBarConfiguration();
    void onActionBarsOptionsChanged();
    void onLockButtonClicked();
    void setFirstVisibleButtonIdCanBeSaved(bool CanBeSaved);
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    void createActionBar(quint32 actionBarId);
    void removeActionBar(quint32 actionBarId);

    ::shared::TQtConnectionManager m_connections;
    QPointer<QQuickItem> m_pContainerItem;
    QQmlEngine* m_pEngine;
    QPointer<QQuickItem> m_pGameWindowQuickItem;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<chat::TChatModeManager> m_pChatModeManager;
    std::shared_ptr<input::TEventFilterManager> m_pEventFilterManager;
    game::TSpellInfoStorage* m_pSpellInfoStorage;
    game::TPassiveAbilityInfoStorage* m_pPassiveAbilityInfoStorage;
    int m_position;
    bool m_vertical;
    bool m_firstVisibleButtonIdCanBeSaved = true;
    std::vector<std::shared_ptr<TActionBarController>> m_actionBars;
    std::shared_ptr<game::IGameSession> m_pGameSession;
};

}  // namespace marok::gamewindow
