// Routing of game actions between the client's router and a session's router, with real
// routers and QObject subscribers, and the two connection templates.
#include "game/gameactionrouter.h"
#include "main/casenames.h"
#include "main/messagecapture.h"

#include <QObject>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <vector>

using marok::game::TGameActionRouter;
using marok::game::TInternalGameActionRouter;
using marok::gameactions::IGameAction;

namespace {

// The type number is all it carries, and it is what the tests use to recognise an action in the
// log.
class TTestAction : public IGameAction
{
public:
    explicit TTestAction(int type)
        : m_Type(type)
    {
    }
    int getType() const override { return m_Type; }

private:
    int m_Type;
};

std::shared_ptr<IGameAction> action(int type)
{
    return std::make_shared<TTestAction>(type);
}

// Writes "<name>:<type>" into the shared log for every action it receives.
class TSubscriber : public QObject
{
    Q_OBJECT

public:
    // Keeps a reference to the log, so the list has to outlive the subscriber.
    TSubscriber(QString name, QStringList& log)
        : m_name(std::move(name))
        , m_log(log)
    {
        // Lets a test find one subscriber among several, as the throwing cases do with names such
        // as "client1".
        setObjectName(m_name);
    }

    // Runs after the entry is logged.
    std::function<void(const std::shared_ptr<IGameAction>&)> onAction;

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
    {
        // Logged before the hook runs, so a hook that throws still leaves its subscriber's entry,
        // and the entries of a nested publication come after this one.
        m_log << QStringLiteral("%1:%2").arg(m_name).arg(pGameAction->getType());
        if (onAction)
            onAction(pGameAction);
    }

private:
    QString m_name;
    QStringList& m_log;
};

class TPublisher : public QObject
{
    Q_OBJECT

public:
    // Makes a new action on every call. The tests read the log as soon as this returns, which
    // relies on direct delivery: sender and receivers live in one thread, and no event loop is
    // run.
    void publish(int type) { Q_EMIT publishGameAction(action(type)); }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
};

// A consumer whose slot a subclass overrides.
class TVirtualConsumer : public QObject
{
    Q_OBJECT

public:
    explicit TVirtualConsumer(QStringList& log)
        : m_log(log)
    {
    }

public Q_SLOTS:
    virtual void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
    {
        // The "base" and "override" prefixes show which of the two slot bodies ran.
        m_log << QStringLiteral("base:%1").arg(pGameAction->getType());
    }

protected:
    QStringList& m_log;
};

class TOverridingConsumer : public TVirtualConsumer
{
    Q_OBJECT

public:
    using TVirtualConsumer::TVirtualConsumer;

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction) override
    {
        m_log << QStringLiteral("override:%1").arg(pGameAction->getType());
    }
};

// One router with two subscribers ("<name>1", "<name>2") and a publisher, all connected
// through the templates.
struct TRouterSide
{
    TRouterSide(const QString& name, QStringList& log)
        : first(std::make_shared<TSubscriber>(name + "1", log))
        , second(std::make_shared<TSubscriber>(name + "2", log))
    {
        // Qt calls slots in the order of their connection, so "<name>1" is logged before
        // "<name>2". The expected logs depend on this order.
        router.connectGameActionHandler(first);
        router.connectGameActionHandler(second);
        router.connectGameActionPublisher(&publisher);
    }

    // Links are made between internal routers, so this is what the tests pass to the link and
    // unlink functions.
    TInternalGameActionRouter& internal() { return *router.getInternalRouter(); }

    // Declared first, so the router exists before the constructor body connects anything to it and
    // is destroyed after the subscribers and the publisher.
    TGameActionRouter router;
    std::shared_ptr<TSubscriber> first;
    std::shared_ptr<TSubscriber> second;
    TPublisher publisher;
};

enum class ESide { Client, SessionA, SessionB };

struct TRoutingCase
{
    // Also serves as the test name, through the name generator passed at instantiation.
    std::string name;
    // Applied in order before the publication: link or unlink the client with a session.
    std::vector<std::pair<bool, ESide>> linkSteps;
    ESide publishingSide;
    // The whole log in order, so an extra, absent or misplaced delivery fails the case.
    QStringList expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const TRoutingCase& routingCase, std::ostream* pStream)
{
    *pStream << routingCase.name;
}

// A client router and two session routers, each with two subscribers and a publisher.
class TThreeRouters : public ::testing::Test
{
protected:
    TRouterSide& side(ESide which)
    {
        switch (which) {
        case ESide::Client:
            return m_client;
        case ESide::SessionA:
            return m_sessionA;
        case ESide::SessionB:
            break;
        }
        // SessionB leaves the switch by break and ends here, so every path through the function
        // returns a side.
        return m_sessionB;
    }

    // Declared before the three sides because their subscribers hold references to it: it is
    // constructed first and destroyed last.
    QStringList m_log;
    TRouterSide m_client{"client", m_log};
    TRouterSide m_sessionA{"a", m_log};
    TRouterSide m_sessionB{"b", m_log};
};

class GameActionRouting
    : public TThreeRouters
    , public ::testing::WithParamInterface<TRoutingCase>
{
};

TEST_P(GameActionRouting, ReachesEachLinkedRoutersSubscribersOnceInOrder)
{
    // The client is one end of every step, so the two sessions are never linked directly and can
    // reach each other only through it.
    for (const auto& [link, session] : GetParam().linkSteps) {
        if (link)
            marok::game::linkGameActionRouters(m_client.internal(), side(session).internal());
        else
            marok::game::unlinkGameActionRouters(m_client.internal(), side(session).internal());
    }
    // Published once, after the last link step. The type 7 is the number behind the colon in the
    // expected entries.
    side(GetParam().publishingSide).publisher.publish(7);
    EXPECT_EQ(m_log, GetParam().expected);
}

const QStringList CLIENT{"client1:7", "client2:7"};
const QStringList SESSION_A{"a1:7", "a2:7"};
const QStringList SESSION_B{"b1:7", "b2:7"};

// A router serves its own subscribers first and then hands the action to the routers linked with
// it. With the client linked to both sessions, an action from a goes to a1 and a2, then to client1
// and client2, and from there to b1 and b2. The client does not send it back to a, which has
// already been visited. For the same reason a double link delivers once. After unlinking, neither
// end reaches the other any more.
INSTANTIATE_TEST_SUITE_P(
    LinkedAndUnlinked, GameActionRouting,
    ::testing::Values(TRoutingCase{"ClientPublicationReachesTheClientThenTheLinkedSession",
                                   {{true, ESide::SessionA}},
                                   ESide::Client,
                                   CLIENT + SESSION_A},
                      TRoutingCase{"SessionPublicationReachesTheSessionThenTheClient",
                                   {{true, ESide::SessionA}},
                                   ESide::SessionA,
                                   SESSION_A + CLIENT},
                      TRoutingCase{"WithoutLinkOnlyTheClientsSubscribers", {}, ESide::Client, CLIENT},
                      TRoutingCase{"WithoutLinkOnlyTheSessionsSubscribers", {}, ESide::SessionA, SESSION_A},
                      TRoutingCase{"RelinkedClientReachesTheNewSessionOnly",
                                   {{true, ESide::SessionA}, {false, ESide::SessionA}, {true, ESide::SessionB}},
                                   ESide::Client,
                                   CLIENT + SESSION_B},
                      TRoutingCase{"OldSessionAfterRelinkReachesOnlyItself",
                                   {{true, ESide::SessionA}, {false, ESide::SessionA}, {true, ESide::SessionB}},
                                   ESide::SessionA,
                                   SESSION_A},
                      TRoutingCase{"LinkingTwiceDeliversOnce",
                                   {{true, ESide::SessionA}, {true, ESide::SessionA}},
                                   ESide::Client,
                                   CLIENT + SESSION_A},
                      TRoutingCase{"ThreeRoutersAreVisitedDepthFirstOnceEach",
                                   {{true, ESide::SessionA}, {true, ESide::SessionB}},
                                   ESide::SessionA,
                                   SESSION_A + CLIENT + SESSION_B}),
    marok::test::TCaseNameMember(marok::test::caseName));

// Action 1 enters through the outer slot of the client, action 2 through the internal slot of the
// session. Both run the full publication: the entering router's subscribers come first, followed
// by those of the linked router.
TEST(GameActionRouter, OuterSlotAndInternalSlotStartTheSamePublication)
{
    QStringList log;
    TRouterSide client("client", log);
    TRouterSide session("a", log);
    marok::game::linkGameActionRouters(client.internal(), session.internal());

    client.router.handleGameAction(action(1));
    session.internal().handleGameActionInternal(action(2));

    EXPECT_EQ(log, QStringList({"client1:1", "client2:1", "a1:1", "a2:1", "a1:2", "a2:2", "client1:2", "client2:2"}));
}

TEST(GameActionRouter, IdsGrowByOnePerInternalRouterAndAreNeverReused)
{
    // Other tests make routers too: compare with a first router made here.
    const TGameActionRouter first;
    // The counter is shared by the whole process, so the test compares distances from this id and
    // not fixed numbers. With a base of 1, the routers below get 2, 3 and 4.
    const std::size_t base = first.getInternalRouter()->getRouterId();
    EXPECT_GE(base, 1u);
    {
        // Takes base + 1 and is destroyed at the end of the block. If its id were handed out
        // again, the next router would get base + 1 instead of base + 2.
        const TGameActionRouter dropped;
        EXPECT_EQ(dropped.getInternalRouter()->getRouterId(), base + 1);
    }
    // An internal router made on its own draws from the same counter as one made inside a
    // TGameActionRouter.
    const TInternalGameActionRouter bare;
    EXPECT_EQ(bare.getRouterId(), base + 2);
    const TGameActionRouter later;
    EXPECT_EQ(later.getInternalRouter()->getRouterId(), base + 3);
}

// The nested publication visits both routers again although the outer one is still under way, so
// the record of visited routers belongs to one publication and is not shared between them.
TEST(GameActionRouter, ASubscriberPublishingWhileHandlingDoesNotStopTheFirstAction)
{
    QStringList log;
    TRouterSide client("client", log);
    TRouterSide session("a", log);
    marok::game::linkGameActionRouters(client.internal(), session.internal());
    client.first->onAction = [&client](const std::shared_ptr<IGameAction>& pGameAction) {
        // The check for type 1 ends the recursion: the nested action 2 comes back to this same
        // subscriber, which then publishes nothing more.
        if (pGameAction->getType() == 1)
            client.publisher.publish(2);
    };

    client.publisher.publish(1);

    // The nested publication completes on both sides before the first one goes on.
    EXPECT_EQ(log, QStringList({"client1:1", "client1:2", "client2:2", "a1:2", "a2:2", "client2:1", "a1:1", "a2:1"}));
}

// One subscriber of the linked client and session a is made to throw while action 7 is being
// published.
struct TThrowingCase
{
    std::string name;
    // The subscriber that throws ("client1", "a1", ...) and what it throws.
    QString thrower;
    // A function and not a stored exception, so a case can throw a value of any type, such as the
    // int 42.
    std::function<void()> raise;
    ESide publishingSide;
    // Includes the entry of the throwing subscriber itself, since it logs before its hook throws.
    QStringList expected;
    QString expectedLog;
};

void PrintTo(const TThrowingCase& throwingCase, std::ostream* pStream)
{
    *pStream << throwingCase.name;
}

class GameActionRoutingWithAThrowingSubscriber
    : public TThreeRouters
    , public ::testing::WithParamInterface<TThrowingCase>
{
};

// The router is the boundary: nothing leaves it towards the publisher. The router whose
// subscriber threw stops its part of the publication; a router that handed it on goes on.
TEST_P(GameActionRoutingWithAThrowingSubscriber, StopsOnlyThatRoutersPartAndLogsTheAction)
{
    marok::game::linkGameActionRouters(m_client.internal(), m_sessionA.internal());
    const TThrowingCase& throwingCase = GetParam();
    // Only the subscriber whose object name matches gets the throwing hook; the others just log.
    for (TRouterSide* pSide : {&m_client, &m_sessionA}) {
        for (TSubscriber* pSubscriber : {pSide->first.get(), pSide->second.get()}) {
            if (pSubscriber->objectName() == throwingCase.thrower)
                pSubscriber->onAction = [&throwingCase](const std::shared_ptr<IGameAction>&) { throwingCase.raise(); };
        }
    }
    // Starts after linking and setup, directly before the publication whose messages are checked.
    marok::test::TMessageCapture capture;

    // The exception has to be caught inside the router, because the publisher's emit would
    // otherwise pass it on to this caller.
    EXPECT_NO_THROW(side(throwingCase.publishingSide).publisher.publish(7));

    EXPECT_EQ(m_log, throwingCase.expected);
    // Compares the complete list, so exactly one critical message in this category is expected per
    // failure.
    EXPECT_EQ(capture.messages(QtCriticalMsg, "marok.game.router"), QStringList({throwingCase.expectedLog}));
}

// When client1 throws in the publishing router, client2 is skipped and the session is never
// reached, because the action is handed on after the router's own subscribers. When a1 throws in
// the linked router, both client entries are already there and just a2 is skipped. A throw by the
// last subscriber, client2, cuts off no delivery but is still logged. For the thrown int there is
// no what() text to quote, so the message has a fixed ending.
INSTANTIATE_TEST_SUITE_P(
    Failures, GameActionRoutingWithAThrowingSubscriber,
    ::testing::Values(TThrowingCase{"PublishingRoutersSubscriber",
                                    "client1",
                                    [] { throw std::runtime_error("no target"); },
                                    ESide::Client,
                                    {"client1:7"},
                                    "Subscriber of game action 7 failed: no target"},
                      TThrowingCase{"LinkedRoutersSubscriber", "a1", [] { throw std::runtime_error("no target"); },
                                    ESide::Client, CLIENT + QStringList({"a1:7"}),
                                    "Subscriber of game action 7 failed: no target"},
                      TThrowingCase{"LastSubscriberOfTheLinkedRouter", "client2",
                                    [] { throw std::logic_error("closed"); }, ESide::SessionA, SESSION_A + CLIENT,
                                    "Subscriber of game action 7 failed: closed"},
                      TThrowingCase{"SomethingElseThanAnException", "a2", [] { throw 42; }, ESide::SessionA, SESSION_A,
                                    "Subscriber of game action 7 failed with an unknown exception"}),
    marok::test::TCaseNameMember(marok::test::caseName));

// Action 3 fails at the first subscriber. Actions 4 and 5 then start from the client and from the
// session, which shows that the connections and the link still work in both directions.
TEST(GameActionRouter, AFailedPublicationLeavesTheRoutersWorking)
{
    QStringList log;
    TRouterSide client("client", log);
    TRouterSide session("a", log);
    marok::game::linkGameActionRouters(client.internal(), session.internal());
    client.first->onAction = [](const std::shared_ptr<IGameAction>& pGameAction) {
        if (pGameAction->getType() == 3)
            throw std::runtime_error("subscriber failed");
    };
    const marok::test::TMessageCapture capture;

    client.publisher.publish(3);
    // Drops the entry "client1:3" left by the failed publication, so the comparison covers the two
    // later actions.
    log.clear();
    client.publisher.publish(4);
    session.router.handleGameAction(action(5));

    EXPECT_EQ(log, QStringList({"client1:4", "client2:4", "a1:4", "a2:4", "a1:5", "a2:5", "client1:5", "client2:5"}));
}

// Covers both ways in: the outer slot and the slot through which a linked router passes an action
// on. A subscriber must not see the null pointer, since it calls getType() on it at once.
TEST(GameActionRouter, AnEmptyActionIsDroppedWithAWarning)
{
    QStringList log;
    TRouterSide client("client", log);
    TRouterSide session("a", log);
    marok::game::linkGameActionRouters(client.internal(), session.internal());
    marok::test::TMessageCapture capture;

    client.router.handleGameAction(nullptr);
    std::set<std::size_t> visited;
    // Each entry point logs one warning, which makes two. The visited set stays empty, so the null
    // check comes before the router enters its id.
    session.internal().handleGameActionFromOtherRouter(nullptr, visited);

    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(capture.messages(QtWarningMsg, "marok.game.router").size(), 2);
    EXPECT_TRUE(visited.empty());
}

TEST(GameActionRouter, EverySubscriberReceivesTheSameAction)
{
    QStringList log;
    TRouterSide client("client", log);
    std::vector<const IGameAction*> received;
    const auto remember = [&received](const std::shared_ptr<IGameAction>& pGameAction) {
        // Stores the address, so the test compares identity: an equal copy of the action would not
        // pass. The addresses stay valid because pAction lives until the end of the test.
        received.push_back(pGameAction.get());
    };
    client.first->onAction = remember;
    client.second->onAction = remember;
    const std::shared_ptr<IGameAction> pAction = action(5);

    client.router.handleGameAction(pAction);

    EXPECT_EQ(received, std::vector<const IGameAction*>({pAction.get(), pAction.get()}));
}

TEST(GameActionRouter, ADestroyedSubscriberNoLongerReceives)
{
    QStringList log;
    TRouterSide client("client", log);
    // Destroys the subscriber, as this is its last owner: connecting a handler by shared pointer
    // does not keep it alive. The QObject destructor removes the connection, so the next
    // publication goes to client2 alone.
    client.first.reset();

    client.publisher.publish(6);

    EXPECT_EQ(log, QStringList({"client2:6"}));
}

// Mixes both pointer kinds for consumers and for publishers. Each publisher reaches both
// consumers, because they meet in the router and are not connected to each other. A consumer or
// publisher passed by plain pointer remains owned by the caller.
TEST(GameActionConnectionTemplates, ConnectByPlainAndBySharedPointer)
{
    QStringList log;
    TGameActionRouter router;
    TSubscriber plainConsumer("plain", log);
    const auto pSharedConsumer = std::make_shared<TSubscriber>("shared", log);
    TPublisher plainPublisher;
    const auto pSharedPublisher = std::make_shared<TPublisher>();
    router.connectGameActionHandler(&plainConsumer);
    router.connectGameActionHandler(pSharedConsumer);
    router.connectGameActionPublisher(&plainPublisher);
    router.connectGameActionPublisher(pSharedPublisher);

    plainPublisher.publish(1);
    pSharedPublisher->publish(2);

    EXPECT_EQ(log, QStringList({"plain:1", "shared:1", "plain:2", "shared:2"}));
}

TEST(GameActionConnectionTemplates, TheOverrideOfAVirtualSlotRuns)
{
    QStringList log;
    TGameActionRouter router;
    TOverridingConsumer overriding(log);
    const auto pThroughBase = std::make_shared<TOverridingConsumer>(log);
    TVirtualConsumer plain(log);
    router.connectGameActionHandler(&overriding);
    // The cast makes the template see the base type, so it connects the slot of TVirtualConsumer.
    // The call is still virtual and runs the override, which is why the second entry also reads
    // "override:8".
    router.connectGameActionHandler(std::static_pointer_cast<TVirtualConsumer>(pThroughBase));
    router.connectGameActionHandler(&plain);

    router.handleGameAction(action(8));

    EXPECT_EQ(log, QStringList({"override:8", "override:8", "base:8"}));
}

}  // namespace

#include "gameactionrouter_test.moc"
