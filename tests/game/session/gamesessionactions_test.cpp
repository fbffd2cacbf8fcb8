// How game actions flow inside a session: which components publish into its router and which
// receive, in which order, through the real routers.
#include "wiredsession.h"

#include "bossbestiary/bossbestiaryprotocolmessagehandler.h"
#include "chat/chatprotocolmessagehandler.h"
#include "creatures/battlelistrenderprovider.h"
#include "creatures/vipstorage.h"
#include "dailyreward/dailyrewardprotocolmessagehandler.h"
#include "effects/effectstorage.h"
#include "exaltation/exaltationprotocolmessagehandler.h"
#include "exivaoptions/exivaoptionsprotocolmessagehandler.h"
#include "game/characterconfigurationmanager.h"
#include "game/gameactionrouter.h"
#include "game/gamesessionmetainfo.h"
#include "game/playerdata.h"
#include "game/playerprotocolmessagehandler.h"
#include "gameactions/gameaction.h"
#include "main/casenames.h"
#include "main/qtprinters.h"
#include "reporting/ruleviolationprotocolmessagehandler.h"
#include "screenshot/screenshotprotocolmessagehandler.h"
#include "skillwheel/skillwheelprotocolmessagehandler.h"
#include "tournament/tournamentprotocolmessagehandler.h"
#include "tutorial/tutorialprotocolmessagehandler.h"
#include "worldmap/worldmapprotocolmessagehandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using marok::test::actionLog;
using marok::test::TGameSessionServices;
using marok::test::TWiredSession;

namespace {

// The receivers of the session's router, in the order of their connections.
const QStringList RECEIVERS = {"creatures",   "player",   "generic",     "container",    "worldMap", "useWith",
                               "chat",        "vip",      "playerTrade", "store",        "prey",     "battleList",
                               "dailyReward", "questLog", "quickLoot",   "exivaOptions", "market",   "exaltation",
                               "skillWheel",  "queue",    "gatherAll"};

using TAction = std::shared_ptr<marok::gameactions::IGameAction>;

// One row of the publisher table: how to make a session component publish, and which log label
// should come back to it.
struct TPublisher
{
    // Serves as the printed form of the case. Names of parameterized cases must be unique in
    // googletest, so no two rows may share one.
    std::string name;
    // Takes the session as an argument because the table is built without one, and each test makes
    // its own.
    std::function<void(TWiredSession&, const TAction&)> publish;
    // The receiver label of a publisher that also receives; empty for one that only publishes.
    QString ownReceiver;
};
// Without this, a failing case would be printed as raw bytes, since a std::function has no
// readable form.
MAROK_PRINT_CASE_AS(TPublisher, testCase.name)

#define MAROK_PUBLISHER(Name, Getter, Receiver)                                                                        \
    TPublisher                                                                                                         \
    {                                                                                                                  \
        Name,                                                                                                          \
            [](TWiredSession& session, const TAction& pAction) {                                                       \
                Q_EMIT session.Getter()->publishGameAction(pAction);                                                   \
            },                                                                                                         \
            Receiver                                                                                                   \
    }

// Every publisher the session connects, in the order of its connections.
std::vector<TPublisher> publishers()
{
    // An empty label does not mean that nothing of a similar name receives: \"vip\" and
    // \"exaltation\" are receivers, but other objects than the VipStorage and ExaltationHandler
    // rows publish from. Giving such a row a label would also change the count of twelve checked
    // below.
    return {
        MAROK_PUBLISHER("GenericActions", getGenericGameActionHandler, "generic"),
        MAROK_PUBLISHER("UseWithActions", useWithActions, "useWith"),
        MAROK_PUBLISHER("PlayerActions", playerActions, "player"),
        MAROK_PUBLISHER("CreaturesActions", creaturesActions, "creatures"),
        MAROK_PUBLISHER("VipStorage", getVipStorage, ""),
        MAROK_PUBLISHER("PlayerTradeActions", playerTradeActions, "playerTrade"),
        MAROK_PUBLISHER("PlayerHandler", getPlayerProtocolMessageHandler, ""),
        MAROK_PUBLISHER("TutorialHandler", getTutorialProtocolMessageHandler, ""),
        MAROK_PUBLISHER("ChatActions", chatActions, "chat"),
        MAROK_PUBLISHER("BattleListActions", battleListActions, "battleList"),
        MAROK_PUBLISHER("DailyRewardHandler", getDailyRewardProtocolMessageHandler, ""),
        MAROK_PUBLISHER("DailyRewardActions", dailyRewardActions, "dailyReward"),
        MAROK_PUBLISHER("CharacterConfigurationManager", getCharacterConfigurationManager, ""),
        MAROK_PUBLISHER("QuickLootActions", quickLootActions, "quickLoot"),
        MAROK_PUBLISHER("ExivaOptionsHandler", exivaOptionsHandler, ""),
        MAROK_PUBLISHER("ExivaOptionsActions", exivaOptionsActions, "exivaOptions"),
        MAROK_PUBLISHER("ScreenshotHandler", getScreenshotProtocolMessageHandler, ""),
        MAROK_PUBLISHER("PlayerData", getPlayerData, ""),
        MAROK_PUBLISHER("ContainerActions", containerActions, "container"),
        MAROK_PUBLISHER("TournamentHandler", getTournamentProtocolMessageHandler, ""),
        MAROK_PUBLISHER("RuleViolationHandler", getRuleViolationProtocolMessageHandler, ""),
        MAROK_PUBLISHER("ExaltationHandler", getExaltationProtocolMessageHandler, ""),
        MAROK_PUBLISHER("ChatHandler", getChatProtocolMessageHandler, ""),
        MAROK_PUBLISHER("BossBestiaryHandler", getBossBestiaryProtocolMessageHandler, ""),
        MAROK_PUBLISHER("WorldmapHandler", worldmapHandler, ""),
        MAROK_PUBLISHER("BattleListRenderProvider", getBattleListRenderProvider, ""),
        MAROK_PUBLISHER("EffectStorage", effectStorage, ""),
        MAROK_PUBLISHER("SkillWheelHandler", getSkillWheelProtocolMessageHandler, ""),
        MAROK_PUBLISHER("SkillWheelActions", getSkillWheelGameActionHandler, "skillWheel"),
    };
}

#undef MAROK_PUBLISHER

class SessionActions : public ::testing::Test
{
protected:
    // The log is reached through a free function and outlives a single test, so entries of an
    // earlier test in the same process would otherwise be compared too.
    void SetUp() override { actionLog().clear(); }

    std::shared_ptr<TWiredSession> makeSession()
    {
        // The session borrows the fixture's services, so it must not be kept beyond the test that
        // asked for it.
        auto pSession = std::make_shared<TWiredSession>(m_services, marok::test::TWiredSessionOptions{false, true});
        // The components that publish and receive are made and connected while initializing, so a
        // session has to pass through here before anything is published.
        pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
        return pSession;
    }

    // Outlives the sessions of the test bodies, because locals are destroyed before the fixture.
    TGameSessionServices m_services;
};

// WithParamInterface is used instead of TestWithParam because SessionActions already derives from
// ::testing::Test, and a second such base would be ambiguous.
class EverySessionPublisher
    : public SessionActions
    , public ::testing::WithParamInterface<TPublisher>
{
};

TEST_P(EverySessionPublisher, ReachesEveryReceiverOnceInTheirOrder)
{
    // Every case gets its own session, so no case sees actions or state of another publisher.
    const auto pSession = makeSession();
    const TPublisher& publisher = GetParam();

    // The log is read right after this call with no event loop in between, so the whole delivery
    // has to happen inside the emit.
    publisher.publish(*pSession, std::make_shared<marok::gameactions::TGameActionSimple>(42));

    // Comparing the full list checks three things at once: nobody is missing, nobody is called
    // twice, and the order is that of the connections.
    EXPECT_EQ(actionLog(), RECEIVERS);
    // A publisher that also receives gets its own action back, once.
    if (!publisher.ownReceiver.isEmpty()) {
        // Case PlayerActions, for example, expects \"player\" exactly once: the router neither
        // filters out the sender nor lets the action go round again.
        EXPECT_EQ(actionLog().count(publisher.ownReceiver), 1);
    }
}

// The table is evaluated while the suite is set up, before any fixture exists, so publishers()
// must not depend on a session.
INSTANTIATE_TEST_SUITE_P(Session, EverySessionPublisher, ::testing::ValuesIn(publishers()),
                         marok::test::TCaseNameMember());

// The parameterized suite runs only the rows it is given, so a deleted row would just be one case
// fewer. The fixed totals turn that into a failure; adding a publisher or receiver means changing
// them here as well.
TEST(SessionActionTables, TwentyNinePublishersTwentyOneReceiversTwelveOfThemBoth)
{
    // Counts the rows with a receiver label; the remaining 21 - 12 = 9 receivers do not appear as
    // publishers.
    int both = 0;
    for (const TPublisher& publisher : publishers())
        both += publisher.ownReceiver.isEmpty() ? 0 : 1;
    EXPECT_EQ(publishers().size(), 29u);
    EXPECT_EQ(RECEIVERS.size(), 21);
    EXPECT_EQ(both, 12);
}

// The player data's actions reach the creatures handler before the queue, and the queue
// before the gather-all handler; the same publication is one object for all of them.
TEST_F(SessionActions, AnActionOfThePlayerDataReachesTheQueueBetweenTheHandlers)
{
    const auto pSession = makeSession();
    // Kept in a local so that its address can be compared later and cannot be reused by another
    // action meanwhile.
    const TAction pAction = std::make_shared<marok::gameactions::TGameActionSimple>(267);
    std::vector<marok::gameactions::IGameAction*> seen;
    // The internal router is where the actions of all components come together, so one listener
    // here sees what the receivers are sent.
    const auto pRouter = pSession->getGameActionRouter()->getInternalRouter();
    QObject::connect(pRouter, &marok::game::TInternalGameActionRouter::publishGameActionInternal, pRouter,
                     [&seen](const TAction& pSeen) { seen.push_back(pSeen.get()); });

    Q_EMIT pSession->getPlayerData()->publishGameAction(pAction);

    const int creatures = actionLog().indexOf("creatures");
    const int queue = actionLog().indexOf("queue");
    const int gatherAll = actionLog().indexOf("gatherAll");
    // indexOf gives -1 for a missing label. With creatures at 0 or above, the two comparisons
    // below also prove that queue and gatherAll are present, since -1 could not be greater.
    EXPECT_GE(creatures, 0);
    EXPECT_LT(creatures, queue);
    EXPECT_LT(queue, gatherAll);
    // One publication for all receivers, not one for each; the pointer comparison then shows that
    // the object is passed on and not copied.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen.front(), pAction.get());
}

// An action arriving from the client's router reaches the session's receivers as a local one.
TEST_F(SessionActions, AnActionFromALinkedRouterReachesTheSessionsReceivers)
{
    const auto pSession = makeSession();
    marok::game::TGameActionRouter clientRouter;
    // The link joins the internal routers: what the client's router publishes enters the session's
    // internal router and goes to the receivers from there.
    marok::game::linkGameActionRouters(*clientRouter.getInternalRouter(),
                                       *pSession->getGameActionRouter()->getInternalRouter());

    // Enters through the public side of the client's router; the session itself is not called.
    clientRouter.handleGameAction(std::make_shared<marok::gameactions::TGameActionSimple>(42));

    // The same full list as for an action published inside the session, so the extra router
    // changes neither the order nor the number of deliveries.
    EXPECT_EQ(actionLog(), RECEIVERS);
}

// An action of a kind that no receiver handles is dropped silently by every receiver.
TEST_F(SessionActions, AnActionNoReceiverHandlesIsDroppedWithoutAnError)
{
    // Own services and default options, unlike makeSession, so this session is built differently
    // from those of the other tests here.
    TGameSessionServices services;
    auto pSession = std::make_shared<TWiredSession>(services, marok::test::TWiredSessionOptions{});
    pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
    // Delivery is synchronous, so an exception from a receiver would come out of this call.
    EXPECT_NO_THROW(pSession->getGameActionRouter()->handleGameAction(
        std::make_shared<marok::gameactions::TGameActionSimple>(999999)));
}

}  // namespace
