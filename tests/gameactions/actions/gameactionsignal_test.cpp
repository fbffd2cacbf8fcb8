// Actions travel through queued connections and signal spies as the same shared object.
#include "gameactions/sessionactions.h"
#include "main/testwaits.h"

#include <QObject>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using marok::gameactions::IGameAction;

class TActionPublisher : public QObject
{
    Q_OBJECT

Q_SIGNALS:
    // moc stores the parameter type as it is spelt, and QSignalSpy resolves it from there, so the
    // full name is used and not the alias above.
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
};

class TActionReceiver : public QObject
{
    Q_OBJECT

public:
    std::vector<std::shared_ptr<IGameAction>> m_received;

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
    {
        m_received.push_back(pGameAction);
    }
};

TEST(GameActionSignals, QueuedConnectionAndSpyDeliverTheSameAction)
{
    // A queued call keeps a copy of its argument in an event, so the pointer type is registered
    // before the connection and the spy are set up.
    qRegisterMetaType<std::shared_ptr<IGameAction>>();
    TActionPublisher publisher;
    TActionReceiver receiver;
    // Both objects live in one thread, where the default connection would call the slot at once.
    // Queuing holds the call back until events are processed, hence the empty list right after the
    // emit.
    QObject::connect(&publisher, &TActionPublisher::publishGameAction, &receiver, &TActionReceiver::handleGameAction,
                     Qt::QueuedConnection);
    QSignalSpy spy(&publisher, &TActionPublisher::publishGameAction);

    const auto pAction = std::make_shared<marok::gameactions::TGameActionQuitGame>(true);
    Q_EMIT publisher.publishGameAction(pAction);
    EXPECT_TRUE(receiver.m_received.empty());

    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<std::shared_ptr<IGameAction>>(), pAction);
    // Waiting processes events, which delivers the call; the assertion keeps front() from running
    // on an empty list.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !receiver.m_received.empty(); }, marok::test::waitLimitMilliseconds()));
    EXPECT_EQ(receiver.m_received.size(), 1u);
    EXPECT_EQ(receiver.m_received.front(), pAction);
    const auto pQuit = std::dynamic_pointer_cast<marok::gameactions::TGameActionQuitGame>(receiver.m_received.front());
    ASSERT_NE(pQuit, nullptr);
    EXPECT_TRUE(pQuit->isLogout());
}

}  // namespace

#include "gameactionsignal_test.moc"
