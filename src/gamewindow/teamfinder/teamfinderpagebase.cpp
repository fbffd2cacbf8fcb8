/*
 * Keeps the session and client data that the team-finder pages work from. The setters store shared
 * pointers, while the session's storage is taken later, when a page calls takeTeamFinderStorage on
 * showing. The protocol handler and the player's name are read from the session at each call, so
 * they follow a session change at once.
 */
#include "gamewindow/teamfinder/teamfinderpagebase.h"

#include "creatures/creature.h"
#include "game/igamesession.h"
#include "game/premiumtimestorage.h"
#include "protocol/storeopenparameters.h"
#include "store/storegameactions.h"
#include "teamfinder/teamfinderprotocolmessagehandler.h"
#include "teamfinder/teamfinderstorage.h"

namespace marok::gamewindow {

TTeamFinderPageBase::TTeamFinderPageBase(QObject* pParent)
    : IDialogTabPage(pParent)
{
}

TTeamFinderPageBase::~TTeamFinderPageBase() = default;

void TTeamFinderPageBase::connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
}

void TTeamFinderPageBase::setPremiumTimeStorage(std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    // The old storage may live on elsewhere, so without this its signals would still reach the
    // page. Disconnecting the empty connection of the first call does nothing.
    disconnect(m_premiumConnection);
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    if (m_pPremiumTimeStorage)
        m_premiumConnection = connect(m_pPremiumTimeStorage.get(),
                                      &marok::game::TPremiumTimeStorage::premiumTimeChanged, this,
                                      &TTeamFinderPageBase::premiumTimeChanged);
    // Sent for a null storage too, because hasPremium then turns false and bindings have to read
    // it again.
    Q_EMIT premiumTimeChanged();
}

void TTeamFinderPageBase::setCyclopediaMapStaticDataStorage(
    std::shared_ptr<marok::cyclopedia::TCyclopediaMapStaticDataStorage> pCyclopediaMapStaticData)
{
    m_pCyclopediaMapStaticData = std::move(pCyclopediaMapStaticData);
}

bool TTeamFinderPageBase::hasPremium() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

void TTeamFinderPageBase::getPremiumClicked()
{
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionOpenStore>(
        marok::store::TStoreOpenParameters::openByCategoryType(0, 0)));
}

void TTeamFinderPageBase::takeTeamFinderStorage()
{
    // Connections go before the storage is released, so no slot runs for a storage the page no
    // longer holds.
    m_connections.disconnectAll();
    m_pStorage.reset();
    if (m_pGameSession)
        m_pStorage = m_pGameSession->getTeamFinderStorage();
}

std::shared_ptr<marok::teamfinder::TTeamFinderProtocolMessageHandler> TTeamFinderPageBase::teamFinderHandler() const
{
    return m_pGameSession ? m_pGameSession->getTeamFinderProtocolMessageHandler() : nullptr;
}

QString TTeamFinderPageBase::ownCharacterName() const
{
    if (!m_pGameSession)
        return {};
    // The creature is held weakly by the session and can be gone while the session still exists.
    const auto pPlayer = m_pGameSession->getPlayerCreature().lock();
    return pPlayer ? pPlayer->getName() : QString();
}

}  // namespace marok::gamewindow
