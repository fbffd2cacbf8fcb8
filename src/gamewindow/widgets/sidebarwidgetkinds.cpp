// Which widget kinds the widgets manager toggles, and how each is built, and the widgets the
// server opens and closes: the NPC trade, the player trade and the depot search.
#include "container/containerprotocolmessagehandler.h"
#include "game/igamesession.h"
#include "gamewindow/sidebar/sidebarmanager.h"
#include "gamewindow/trackers/bestiarytrackerwidgetcontroller.h"
#include "gamewindow/trackers/bosstrackerwidgetcontroller.h"
#include "gamewindow/analysers/analyticsselectorwidgetcontroller.h"
#include "gamewindow/analysers/damageinputwidgetcontroller.h"
#include "gamewindow/depotsearch/depotsearchwidgetcontroller.h"
#include "gamewindow/analysers/huntingsessionwidgetcontroller.h"
#include "gamewindow/imbuing/imbuementtrackerwidgetcontroller.h"
#include "gamewindow/analysers/impactwidgetcontroller.h"
#include "gamewindow/analysers/lootandwastewidgetcontroller.h"
#include "gamewindow/analysers/loottrackingwidgetcontroller.h"
#include "gamewindow/npctrade/npctradecontroller.h"
#include "gamewindow/analysers/partyhuntwidgetcontroller.h"
#include "gamewindow/playertrade/playertradecontroller.h"
#include "gamewindow/prey/preywidgetcontroller.h"
#include "gamewindow/analysers/progresswidgetcontroller.h"
#include "gamewindow/questlog/questtrackerwidgetcontroller.h"
#include "gamewindow/widgets/sidebarwidgetsmanager.h"
#include "gamewindow/skills/skillswidgetcontroller.h"
#include "gamewindow/spelllist/spelllistwidgetcontroller.h"
#include "gamewindow/tournament/tournamentleaderboardwidgetcontroller.h"
#include "gamewindow/unjustifiedpoints/unjustifiedpointswidgetcontroller.h"
#include "gamewindow/vip/vipwidgetcontroller.h"
#include "trade/npctradeprotocolmessagehandler.h"
#include "trade/playertradeprotocolmessagehandler.h"

#include <QPointer>

namespace marok::gamewindow {

namespace {

// A factory of a widget built on the game window item and the engine.
template <typename TWidget, typename... TArguments>
std::function<std::unique_ptr<TSidebarWidgetControllerBase>()> sidebarWidgetFactory(QQuickItem* pItem,
                                                                                  QQmlEngine* pEngine,
                                                                                  TArguments... arguments)
{
    return [pItem, pEngine, arguments...] { return std::make_unique<TWidget>(arguments..., pItem, pEngine); };
}

}  // namespace

void TSidebarWidgetsManager::addWidgetKinds()
{
    QQmlEngine* pEngine = m_pSidebarManager ? m_pSidebarManager->qmlEngine() : nullptr;
    QQuickItem* pItem = m_pGameWindowQuickItem;
    addWidgetKind(WIDGET_SKILLS, sidebarWidgetFactory<TSkillsWidgetController>(pItem, pEngine));
    addWidgetKind(WIDGET_VIP, sidebarWidgetFactory<TVipWidgetController>(pItem, pEngine, m_pMouseMapper));
    addWidgetKind(WIDGET_UNJUSTIFIED_POINTS, sidebarWidgetFactory<TUnjustifiedPointsWidgetController>(pItem, pEngine),
                  false);
    addWidgetKind(WIDGET_PREY, sidebarWidgetFactory<TPreyWidgetController>(pItem, pEngine));
    addWidgetKind(WIDGET_SPELL_LIST,
                  sidebarWidgetFactory<TSpellListWidgetController>(pItem, pEngine, m_pSpellInfoStorage), false);
    addWidgetKind(WIDGET_QUEST_TRACKER, sidebarWidgetFactory<TQuestTrackerWidgetController>(pItem, pEngine));
    addWidgetKind(WIDGET_BESTIARY_TRACKER, sidebarWidgetFactory<TBestiaryTrackerWidgetController>(pItem, pEngine));
    addWidgetKind(WIDGET_BOSS_TRACKER, [pItem, pEngine, this] {
        return std::make_unique<TBossTrackerWidgetController>(pItem, pEngine, m_pEventFilterManager);
    });
    addWidgetKind(WIDGET_LOOT_TRACKER, sidebarWidgetFactory<TLootTrackingWidgetController>(pItem, pEngine));
    addWidgetKind(WIDGET_PROGRESS_ANALYSER, sidebarWidgetFactory<TProgressWidgetController>(pItem, pEngine));
    addWidgetKind(WIDGET_LOOT_ANALYSER,
                  sidebarWidgetFactory<TLootAndWasteWidgetController>(pItem, pEngine, TLootAndWasteWidgetController::LOOT));
    addWidgetKind(WIDGET_WASTE_ANALYSER, sidebarWidgetFactory<TLootAndWasteWidgetController>(
                                             pItem, pEngine, TLootAndWasteWidgetController::WASTE));
    addWidgetKind(WIDGET_IMPACT_ANALYSER, sidebarWidgetFactory<TImpactWidgetController>(pItem, pEngine));
    addWidgetKind(WIDGET_DAMAGE_INPUT_ANALYSER, sidebarWidgetFactory<TDamageInputWidgetController>(pItem, pEngine));
    addWidgetKind(WIDGET_HUNTING_SESSION_ANALYSER, [pItem, pEngine, this] {
        auto pWidget = std::make_unique<THuntingSessionWidgetController>(pItem, pEngine);
        pWidget->setMarokFileSystemHelper(m_pFileSystemHelper);
        return pWidget;
    });
    addWidgetKind(WIDGET_ANALYTICS_SELECTOR, sidebarWidgetFactory<TAnalyticsSelectorWidgetController>(pItem, pEngine));
    addWidgetKind(WIDGET_TOURNAMENT_LEADERBOARD,
                  sidebarWidgetFactory<TTournamentLeaderboardWidgetController>(pItem, pEngine), false);
    addWidgetKind(WIDGET_PARTY_HUNT_ANALYSER, sidebarWidgetFactory<TPartyHuntWidgetController>(pItem, pEngine));
    addWidgetKind(WIDGET_IMBUEMENT_TRACKER, sidebarWidgetFactory<TImbuementTrackerWidgetController>(pItem, pEngine));
}

void TSidebarWidgetsManager::connectServerDrivenWidgetRequests()
{
    if (const auto pNPCTrade = m_pGameSession->getNPCTradeProtocolMessageHandler()) {
        m_SessionConnections.addConnection(connect(pNPCTrade.get(), &trade::TNPCTradeProtocolMessageHandler::requestOpenNPCTradeWidget,
                                                   this, &TSidebarWidgetsManager::onNPCTradeWidgetOpenRequest));
        m_SessionConnections.addConnection(connect(pNPCTrade.get(), &trade::TNPCTradeProtocolMessageHandler::requestCloseNPCTradeWidget,
                                                   this, &TSidebarWidgetsManager::onNPCTradeWidgetCloseRequest));
    }
    if (const auto pPlayerTrade = m_pGameSession->getPlayerTradeProtocolMessageHandler()) {
        m_SessionConnections.addConnection(
            connect(pPlayerTrade.get(), &trade::TPlayerTradeProtocolMessageHandler::requestOpenPlayerTradeWidget, this,
                    &TSidebarWidgetsManager::onPlayerTradeWidgetOpenRequest));
        m_SessionConnections.addConnection(
            connect(pPlayerTrade.get(), &trade::TPlayerTradeProtocolMessageHandler::requestClosePlayerTradeWidget, this,
                    &TSidebarWidgetsManager::onPlayerTradeWidgetCloseRequest));
    }
    if (const auto pContainers = m_pGameSession->getContainerProtocolMessageHandler()) {
        m_SessionConnections.addConnection(
            connect(pContainers.get(), &container::TContainerProtocolMessageHandler::requestOpenDepotSearchWidget, this,
                    &TSidebarWidgetsManager::onDepotSearchWidgetOpenRequest));
        m_SessionConnections.addConnection(
            connect(pContainers.get(), &container::TContainerProtocolMessageHandler::requestCloseDepotSearchWidget, this,
                    &TSidebarWidgetsManager::onDepotSearchWidgetCloseRequest));
    }
}

void TSidebarWidgetsManager::closeServerDrivenWidgets()
{
    m_pNPCTradeWidget.reset();
    m_pPlayerTradeWidget.reset();
    m_pDepotSearchWidget.reset();
}

void TSidebarWidgetsManager::openServerDrivenWidget(std::unique_ptr<TSidebarWidgetControllerBase>& pWidget,
                                                    TWidgetFactory create,
                                                    void (TSidebarWidgetsManager::*onCloseRequest)(), bool keepOpen)
{
    if (pWidget && keepOpen)
        return;
    // The replaced widget goes before its successor takes its place.
    pWidget.reset();
    std::unique_ptr<TSidebarWidgetControllerBase> pNewWidget = create();
    const QPointer<TSidebarWidgetControllerBase> pRequester(pNewWidget.get());
    // A late request of a replaced widget must not close its successor.
    prepareWidget(*pNewWidget, true, [this, onCloseRequest, &pWidget, pRequester] {
        if (!pRequester.isNull() && pWidget.get() == pRequester.data())
            (this->*onCloseRequest)();
    });
    if (m_pGameSession && m_pGameSession->isLoginRampUpFinished())
        pNewWidget->maximize();
    pWidget = std::move(pNewWidget);
    if (m_pSidebarManager)
        m_pSidebarManager->addWidgetToSidebarWithSpace(pWidget.get());
}

void TSidebarWidgetsManager::onNPCTradeWidgetOpenRequest()
{
    QQmlEngine* pEngine = m_pSidebarManager ? m_pSidebarManager->qmlEngine() : nullptr;
    QQuickItem* pItem = m_pGameWindowQuickItem;
    openServerDrivenWidget(
        m_pNPCTradeWidget,
        [pItem, pEngine, this] { return std::make_unique<TNPCTradeController>(pItem, pEngine, m_pEventFilterManager); },
        &TSidebarWidgetsManager::onNPCTradeWidgetCloseRequest, true);
}

void TSidebarWidgetsManager::onNPCTradeWidgetCloseRequest()
{
    m_pNPCTradeWidget.reset();
}

void TSidebarWidgetsManager::onPlayerTradeWidgetOpenRequest()
{
    QQmlEngine* pEngine = m_pSidebarManager ? m_pSidebarManager->qmlEngine() : nullptr;
    openServerDrivenWidget(m_pPlayerTradeWidget,
                           sidebarWidgetFactory<TPlayerTradeController>(m_pGameWindowQuickItem, pEngine),
                           &TSidebarWidgetsManager::onPlayerTradeWidgetCloseRequest, false);
}

void TSidebarWidgetsManager::onPlayerTradeWidgetCloseRequest()
{
    m_pPlayerTradeWidget.reset();
}

void TSidebarWidgetsManager::onDepotSearchWidgetOpenRequest()
{
    QQmlEngine* pEngine = m_pSidebarManager ? m_pSidebarManager->qmlEngine() : nullptr;
    QQuickItem* pItem = m_pGameWindowQuickItem;
    openServerDrivenWidget(
        m_pDepotSearchWidget,
        [pItem, pEngine, this] {
            return std::make_unique<TDepotSearchWidgetController>(pItem, pEngine, m_pEventFilterManager,
                                                                  m_pClientOptions, m_pMouseMapper);
        },
        &TSidebarWidgetsManager::onDepotSearchWidgetCloseRequest, true);
}

void TSidebarWidgetsManager::onDepotSearchWidgetCloseRequest()
{
    if (m_pDepotSearchWidget)
        m_pDepotSearchWidget->saveWidgetOptions();
    m_pDepotSearchWidget.reset();
}

}  // namespace marok::gamewindow
