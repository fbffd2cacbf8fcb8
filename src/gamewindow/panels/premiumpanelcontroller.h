#pragma once

#include "game/premiumfeature.h"
#include "gamewindow/sidebar/gameactionpanelcontroller.h"
#include "protocol/storeopenparameters.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QList>
#include <QObject>
#include <QTimer>

#include <map>
#include <memory>
#include <vector>

namespace marok::game {
class IGameSession;
class TPremiumMessage;
class TPremiumMessageRenewPremium;
class TPremiumTimeStorage;
}  // namespace marok::game

namespace marok::gamewindow {

// The last fixed panel of the first right sidebar: it tells free accounts, and accounts whose
// premium time ends within three days, which premium features they just missed. It shows
// minimised; its maximise button blinks a while after new messages or a new store deep link.
class TPremiumPanelController : public TGameActionPanelController
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> premiumMessages READ premiumMessages NOTIFY premiumMessagesChanged)
    Q_PROPERTY(bool isMaximized READ isMaximized NOTIFY maximziedChanged)
    Q_PROPERTY(bool highlightMaximizeButton READ highlightMaximizeButton NOTIFY highlightMaximizeButtonChanged)

public:
    static constexpr int MESSAGES_HIGHLIGHT_MILLISECONDS = 5000;
    static constexpr int DEEPLINK_HIGHLIGHT_MILLISECONDS = 600000;
    // Premium time ending within this many whole days is worth a reminder.
    static constexpr quint32 REMINDER_DAYS = 3;

    explicit TPremiumPanelController(QObject* pParent = nullptr);
    ~TPremiumPanelController() override;

    // Every benefit by its feature value, the renewal reminder under its own.
    const std::map<quint8, std::shared_ptr<marok::game::TPremiumMessage>>& getPremiumMessages() const
    {
        return m_premiumMessages;
    }
    marok::game::TPremiumMessageRenewPremium& getRenewPremiumMessage() const { return *m_pRenewPremiumMessage; }
    // The messages of the last trigger, in its order.
    QList<QObject*> premiumMessages() const { return m_shownMessages; }
    bool isMaximized() const { return m_maximized; }
    bool highlightMaximizeButton() const { return m_highlight; }
    // Free accounts, no storage at all, and premium time with an end within the reminder days.
    bool shouldShowPanel() const;
    // The highlight timer, so that its run can be followed.
    const QTimer& highlightTimer() const { return m_highlightTimer; }

    Q_INVOKABLE void maximizePanel() { setMaximized(true); }
    Q_INVOKABLE void minimizePanel() { setMaximized(false); }

    void setGameSession(const std::shared_ptr<marok::game::IGameSession>& pGameSession);
    void connectToGameSession(const std::shared_ptr<marok::game::IGameSession>& pGameSession) override;
    // Counts the storage's days into the renewal reminder, now and on each change.
    void connectToPremiumTimeStorage(std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage);
    // The panel starts hidden until a session decides.
    void setPanelQuickItem(QQuickItem* pPanelQuickItem) override;
    void destroyPanelQuickItem() override;

Q_SIGNALS:
    void premiumMessagesChanged();
    void maximziedChanged();
    void highlightMaximizeButtonChanged();
    void isVisibleChanged(bool Visible);

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction) override;
    void onNewPremiumFeatureList(const std::vector<marok::game::EPremiumFeature>& PremiumFeatureList);
    void onStoreDeeplinkChanged(const marok::store::TStoreOpenParameters& StoreDeeplink);
    void stopHighlight();
    void onPremiumTimeChanged();
    void onIsVisibleChanged();

private:
    void setMaximized(bool maximized);
    void highlightFor(int milliseconds);
    void setHighlight(bool highlight);
    void minimizeAndShow();
    bool isFreeAccount() const;

    std::map<quint8, std::shared_ptr<marok::game::TPremiumMessage>> m_premiumMessages;
    std::shared_ptr<marok::game::TPremiumMessageRenewPremium> m_pRenewPremiumMessage;
    ::shared::TQtConnectionManager m_sessionConnections;
    std::shared_ptr<marok::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    QMetaObject::Connection m_premiumTimeConnection;
    QMetaObject::Connection m_visibleConnection;
    QList<QObject*> m_shownMessages;
    bool m_maximized = false;
    bool m_highlight = false;
    QTimer m_highlightTimer;
};

}  // namespace marok::gamewindow
