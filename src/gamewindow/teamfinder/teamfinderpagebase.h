#pragma once

#include "gamewindow/framework/dialogtabpage.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QMetaObject>

#include <memory>

namespace marok::cyclopedia {
class TCyclopediaMapStaticDataStorage;
}
namespace marok::game {
class TPremiumTimeStorage;
}
namespace marok::gameactions {
class IGameAction;
}
namespace marok::teamfinder {
class TTeamFinderProtocolMessageHandler;
class TTeamFinderStorage;
}  // namespace marok::teamfinder

namespace marok::gamewindow {

// What both team-finder pages of the social dialog share: the session, the client's premium
// time and map data, the session's team finder storage taken while the page shows, and the way
// to the store for premium time. The team finder is for premium accounts only.
class TTeamFinderPageBase : public IDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(bool hasPremium READ hasPremium NOTIFY premiumTimeChanged)

public:
    explicit TTeamFinderPageBase(QObject* pParent = nullptr);
    ~TTeamFinderPageBase() override;

    // Only stored: the next activation takes the session's storages.
    void connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession) override;
    void setPremiumTimeStorage(std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage);
    void setCyclopediaMapStaticDataStorage(
        std::shared_ptr<marok::cyclopedia::TCyclopediaMapStaticDataStorage> pCyclopediaMapStaticData);

    bool hasPremium() const;
    const std::shared_ptr<marok::teamfinder::TTeamFinderStorage>& teamFinderStorage() const { return m_pStorage; }

    // Opens the store at its premium time.
    Q_INVOKABLE void getPremiumClicked();

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void premiumTimeChanged();

protected:
    // Drops the connections of an earlier activation and the storage it took, then takes the
    // session's storage (none without a session).
    void takeTeamFinderStorage();
    std::shared_ptr<marok::teamfinder::TTeamFinderProtocolMessageHandler> teamFinderHandler() const;
    // The player's own creature's name; empty without a session or player creature.
    QString ownCharacterName() const;

    ::shared::TQtConnectionManager m_connections;
    std::shared_ptr<marok::game::IGameSession> m_pGameSession;
    std::shared_ptr<marok::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    std::shared_ptr<marok::cyclopedia::TCyclopediaMapStaticDataStorage> m_pCyclopediaMapStaticData;
    std::shared_ptr<marok::teamfinder::TTeamFinderStorage> m_pStorage;

private:
    QMetaObject::Connection m_premiumConnection;
};

}  // namespace marok::gamewindow
