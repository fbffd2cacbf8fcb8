#pragma once

#include "gamewindow/analysers/analyserpremium.h"
#include "gamewindow/sidebar/contentoptionswidgetcontroller.h"

#include <QTimer>
#include <QVariant>

#include <memory>

namespace marok::creatures {
class TCreature;
}
namespace marok::cyclopedia {
class TPartyHuntStorage;
}

namespace marok::gamewindow {

class TPartyHuntMembersListModelSortFilterProxy;

// The sidebar widget of the party's shared hunt as the server counts it: the session length, the
// loot prices in use, the party's gain, waste and balance, and a row per member. Its menu resets
// the hunt for the whole party or only here, switches the loot prices, and copies the figures.
class TPartyHuntWidgetController : public TContentOptionsWidgetController
{
    Q_OBJECT
    Q_PROPERTY(QString sessionLengthString READ sessionLengthString NOTIFY sessionLengthChanged FINAL)
    Q_PROPERTY(QString lootTypeString READ lootTypeString NOTIFY lootTypeChanged FINAL)
    Q_PROPERTY(qulonglong totalGain READ totalGain NOTIFY partyHuntDataChanged FINAL)
    Q_PROPERTY(qulonglong totalWaste READ totalWaste NOTIFY partyHuntDataChanged FINAL)
    Q_PROPERTY(qlonglong totalBalance READ totalBalance NOTIFY partyHuntDataChanged FINAL)
    Q_PROPERTY(QVariant partyMemberModel READ partyMemberModel CONSTANT FINAL)

public:
    static const char* const WIDGET_URL;
    static constexpr int SESSION_LENGTH_INTERVAL_MILLISECONDS = 7000;

    TPartyHuntWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TPartyHuntWidgetController() override;

    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession) override;
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage) override;

    QString sessionLengthString() const;
    QString lootTypeString() const;
    qulonglong totalGain() const;
    qulonglong totalWaste() const;
    qlonglong totalBalance() const;
    QVariant partyMemberModel() const;

    // The lines the copy entry puts on the clipboard; empty without a storage.
    QString copyText() const;
    bool isSessionLengthTimerActive() const { return m_sessionLengthTimer.isActive(); }

Q_SIGNALS:
    void sessionLengthChanged();
    void partyHuntDataChanged();
    void lootTypeChanged();

public Q_SLOTS:
    void requestConfigurationContextMenu();
    void onPartyHuntDataChanged();
    void onPartyLeaderIDChanged();

private Q_SLOTS:
    void tryConnectToPlayerPartyStateSignal();
    void onPlayerPartyFlagChagned();

private:
    std::shared_ptr<cyclopedia::TPartyHuntStorage> storage() const;
    std::shared_ptr<creatures::TCreature> playerCreature() const;
    qint64 currentSeconds() const;
    qint64 referenceSeconds() const;
    void connectToPlayerCreature(const std::shared_ptr<creatures::TCreature>& pPlayer);
    void resetLocally();

    QTimer m_sessionLengthTimer;
    std::unique_ptr<TPartyHuntMembersListModelSortFilterProxy> m_pMembers;
    TAnalyserPremium m_premium;
    // While the player is in no party the length stands at the last change of party state.
    qint64 m_frozenReferenceSeconds = 0;
    QMetaObject::Connection m_playerConnection;
};

}  // namespace marok::gamewindow
