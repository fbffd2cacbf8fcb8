#pragma once

#include "dialogviewfixture.h"

#include "game/premiumtimestorage.h"
#include "gameactions/cyclopediaactions.h"
#include "gamesessiondouble.h"
#include "gamewindow/cyclopedia/cyclopediapart.h"
#include "gamewindow/store/storeandresourcebalancehelpercontroller.h"
#include "input/mouseinputmapper.h"

#include <QString>

#include <limits>
#include <memory>
#include <vector>

namespace marok::gamewindow::test {

// The cyclopedia as the client makes it, with its real view in a window, bound to a session
// double; every action it publishes is kept.
class CyclopediaDialogTest : public DialogViewTest
{
protected:
    using DialogTab = TCyclopediaDialogController::DialogTab;

    void SetUp() override;
    void TearDown() override;
    // The session the frame gets; by default a session double kept in m_pSession.
    virtual std::shared_ptr<marok::game::IGameSession> createSession();

    TCyclopediaDialogController& dialog() const { return m_pPart->controller(); }
    // Hands the frame an open-cyclopedia action, as the client's router does.
    std::shared_ptr<gameactions::TGameActionOpenCyclopedia> open(int openType, quint32 value = 0,
                                                                 const worldmap::TWorldMapCoordinate& coordinate = {},
                                                                 float zoom = std::numeric_limits<float>::quiet_NaN());
    QQuickItem* item(const QString& objectName) const { return findItem(dialog().dialogItem(), objectName); }
    QString itemText(const QString& objectName) const;
    // The type ids of what the frame published since the last call, then forgotten.
    std::vector<int> takePublishedTypes();
    // The resource types of the balance requests among the kept actions, in order.
    std::vector<quint32> balanceRequests() const;

    marok::test::TGameSessionServices m_services;
    // The client's mouse bindings (its built-in schemes, classic in force), which the map tab reads.
    std::shared_ptr<marok::input::TMouseInputToGameActionMapper> m_pMouseMapper;
    // The client's balances of every currency, which the bottom bar's gold views show.
    TStoreAndResourceBalanceHelperController m_balanceHelper;
    std::shared_ptr<marok::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    std::unique_ptr<TCyclopediaPart> m_pPart;
    std::shared_ptr<marok::test::TGameSessionDouble> m_pSession;
    // What createSession made.
    std::shared_ptr<marok::game::IGameSession> m_pGameSession;
    std::vector<std::shared_ptr<gameactions::IGameAction>> m_published;
};

}  // namespace marok::gamewindow::test
