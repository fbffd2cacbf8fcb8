// Player trade through a session over the kit's appearances: both offers enter through the
// session's receive road; the player's requests and the object offered to a chosen partner
// leave through the router and the real translator.
#include "kitwiredsession.h"

#include "serverbodywriter.h"
#include "tradebodies.h"

#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "game/gameactionrouter.h"
#include "gameactions/combatactions.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/messageactions.h"
#include "gameactions/objectactions.h"
#include "protobuf/protocol/envelopes.pb.h"
#include "protobuf/protocol/gameclient_trade.pb.h"
#include "trade/playertradegameactionhandler.h"
#include "trade/playertradeprotocolmessagehandler.h"
#include "trade/playertradestorage.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <array>
#include <stdexcept>

namespace playertradesession_test {

using namespace marok::gameactions;
using marok::test::TWireWriter;
using marok::trade::TPlayerTradeProtocolMessageHandler;
using marok::trade::TPlayerTradeStorage;

using namespace marok::test::tradebodies;
// Feeds server trade bodies into a wired session and checks what the player-trade storage holds,
// which signals fire and which bytes leave. The first fixture talks to the protocol message
// handler directly: offers go from the feeder to the storage, requests from the handler to the
// sent hex. The second one fills the creature storage and sends game actions through the router,
// where a trade without a partner has to wait for a target selection before its message is queued.
// An own offer empties the partner's side, so the own offer has to be fed first.
constexpr quint32 OWN_ID = 0x10000001;
constexpr quint32 PARTNER_ID = 0x10000002;
constexpr quint32 MONSTER_ID = 0x40000003;

// GoogleTest builds a new fixture object for each test, so every test starts with its own session,
// and no offer carries over from one test to the next.
class PlayerTradeSession : public ::testing::Test
{
protected:
    std::shared_ptr<TPlayerTradeStorage> storage() const { return m_kit.pSession->getPlayerTradeStorage(); }
    std::shared_ptr<TPlayerTradeProtocolMessageHandler> handler() const
    {
        return m_kit.pSession->getPlayerTradeProtocolMessageHandler();
    }

    marok::test::TKitWiredSession m_kit;
};

TEST_F(PlayerTradeSession, OffersFillTheirSidesAndTheOwnOneOpensTheWidget)
{
    // The spies have to exist before the first body is fed, since a QSignalSpy counts from its
    // construction on.
    QSignalSpy own(storage().get(), &TPlayerTradeStorage::ownOfferChanged);
    QSignalSpy counter(storage().get(), &TPlayerTradeStorage::counterOfferChanged);
    QSignalSpy open(handler().get(), &TPlayerTradeProtocolMessageHandler::requestOpenPlayerTradeWidget);
    ASSERT_TRUE(m_kit.pFeeder->feed(tradeOfferBody(0x7d, "Ayla", 1)));
    EXPECT_EQ(storage()->getOwnName(), QStringLiteral("Ayla"));
    // One helm gives two objects, because the body puts 25 of the cumulative type ahead of the
    // helms; the helm is therefore at index 1.
    ASSERT_EQ(storage()->getOwnOffer().size(), 2u);
    EXPECT_EQ(storage()->getOwnOffer()[1]->getAppearanceType().m_id, HELM);
    // The own offer also reports the counter side as changed, because it resets that side; that is
    // why the counter count is already 1 before the partner has offered anything.
    EXPECT_EQ((std::array<int, 3>{own.count(), counter.count(), open.count()}), (std::array<int, 3>{1, 1, 1}));

    ASSERT_TRUE(m_kit.pFeeder->feed(tradeOfferBody(0x7e, "Bob", 2)));
    EXPECT_EQ(storage()->getPartnerName(), QStringLiteral("Bob"));
    EXPECT_EQ(storage()->getCounterOffer().size(), 3u);
    // The partner's offer raises the counter count from 1 to 2 and leaves the other two alone: it
    // neither touches the own side nor asks for the widget a second time.
    EXPECT_EQ((std::array<int, 3>{own.count(), counter.count(), open.count()}), (std::array<int, 3>{1, 2, 1}));

    ASSERT_TRUE(m_kit.pFeeder->feed(tradeOfferBody(0x7d, "Ayla", 0)));
    EXPECT_TRUE(storage()->getCounterOffer().empty()) << "a new own offer starts a new trade";
    EXPECT_TRUE(storage()->getPartnerName().isEmpty());
}

TEST_F(PlayerTradeSession, RequestsByTheSideAndSlot)
{
    const auto pHandler = handler();
    // The call takes the slot first and the side second, but the wire has them the other way
    // round: slot 2 on side 1 becomes 7e, 01, 02.
    EXPECT_EQ(m_kit.hexSentDuring([&] { pHandler->lookAtTradeObject(2, 1); }), QStringList{"7e0102"});
    EXPECT_EQ(m_kit.hexSentDuring([&] { pHandler->inspectTradeObject(2, 1); }), QStringList{"cd020102"});
    EXPECT_EQ(m_kit.hexSentDuring([&] { pHandler->acceptTrade(); }), QStringList{"7f"});
    // The sides just outside 0 and 1 must throw before anything is queued. EXPECT_THROW catches
    // inside the lambda, so hexSentDuring still returns normally and can show that no bytes left.
    for (int side : {2, -1}) {
        SCOPED_TRACE(side);
        const QStringList sent = m_kit.hexSentDuring([&] {
            EXPECT_THROW(pHandler->lookAtTradeObject(2, side), std::runtime_error);
            EXPECT_THROW(pHandler->inspectTradeObject(2, side), std::runtime_error);
        });
        EXPECT_EQ(sent, QStringList());
    }
    // The loop above already proves that side 2 throws; this block pins the text of the exception,
    // here with slot 0.
    try {
        pHandler->lookAtTradeObject(0, 2);
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "unhandled enum value");
    }
}

TEST_F(PlayerTradeSession, RejectClearsSilentlyAndTheServersCloseClosesTheWidget)
{
    ASSERT_TRUE(m_kit.pFeeder->feed(tradeOfferBody(0x7d, "Ayla", 1)));
    ASSERT_TRUE(m_kit.pFeeder->feed(tradeOfferBody(0x7e, "Bob", 1)));
    // These spies start after both offers are in, so their counts begin at 0 and the signals of
    // the setup do not blur the check below.
    QSignalSpy own(storage().get(), &TPlayerTradeStorage::ownOfferChanged);
    QSignalSpy counter(storage().get(), &TPlayerTradeStorage::counterOfferChanged);
    QSignalSpy close(handler().get(), &TPlayerTradeProtocolMessageHandler::requestClosePlayerTradeWidget);
    EXPECT_EQ(m_kit.hexSentDuring([&] { handler()->rejectTrade(); }), QStringList{"80"});
    EXPECT_TRUE(storage()->getOwnOffer().empty());
    EXPECT_TRUE(storage()->getCounterOffer().empty());
    // Counts cannot be negative, so a sum of 0 means that none of the three signals fired: the
    // player's own reject empties the storage without telling the widget.
    EXPECT_EQ(own.count() + counter.count() + close.count(), 0);

    // The reject has emptied the storage, so a new offer is needed; otherwise the emptiness
    // checked after the server's close would prove nothing.
    ASSERT_TRUE(m_kit.pFeeder->feed(tradeOfferBody(0x7d, "Ayla", 1)));
    // The body is the bare opcode. From the server 0x7f ends the trade, while the same byte sent
    // by the client accepts it.
    ASSERT_TRUE(m_kit.pFeeder->feed(TWireWriter(0x7f).bytes()));
    EXPECT_EQ(close.count(), 1);
    EXPECT_TRUE(storage()->getOwnOffer().empty());
    EXPECT_TRUE(storage()->getOwnName().isEmpty());
}

// Adds the creatures a target selection can meet: the player and a partner with creature type 0,
// and a monster with type 1. It also records the types of the actions the trade handler publishes.
class PlayerTradeTargetSelection : public PlayerTradeSession
{
protected:
    void SetUp() override
    {
        const auto pCreatures = m_kit.pSession->getCreatureStorage();
        pCreatures->setPlayerId(OWN_ID);
        pCreatures->createCreature(OWN_ID)->setCreatureType(0);
        pCreatures->createCreature(PARTNER_ID)->setCreatureType(0);
        pCreatures->createCreature(MONSTER_ID)->setCreatureType(1);
        const auto pHandler = m_kit.pSession->playerTradeActions();
        // The handler is sender and context at once, so the connection goes away together with it.
        QObject::connect(pHandler.get(), &marok::trade::TPlayerTradeGameActionHandler::publishGameAction,
                         pHandler.get(),
                         [this](std::shared_ptr<IGameAction> pAction) { m_published.push_back(pAction->getType()); });
    }

    // Sends the action through the session's router and returns the messages that entered the
    // protocol queue meanwhile; an empty result means the action led to no request.
    std::vector<std::shared_ptr<marok::protobuf::protocol::GameclientMessage>> sentDuring(
        const std::shared_ptr<IGameAction>& pAction)
    {
        return marok::test::clientMessagesSentDuring(*m_kit.pSession->getProtocolMessageQueue(), [&] {
            m_kit.pSession->getGameActionRouter()->handleGameAction(pAction);
        });
    }

    // A partner id of 0 stands for no partner chosen yet, which makes the handler start a target
    // selection instead of sending.
    std::shared_ptr<IGameAction> tradeHelm(int partnerId = 0) const
    {
        return std::make_shared<TGameActionPlayerTradeItem>(
            std::make_shared<TLocationInventoryGameActionContext>(1),
            std::make_shared<TObjectApperanceTypeGameActionContext>(HELM), partnerId);
    }

    static std::shared_ptr<IGameAction> select(quint32 creatureId)
    {
        return std::make_shared<TGameActionTargetSelected>(
            nullptr, std::make_shared<TObjectCreatureGameActionContext>(creatureId));
    }

    std::vector<int> m_published;
};

TEST_F(PlayerTradeTargetSelection, WithoutAPartnerThePlayerPicksAnotherPlayer)
{
    EXPECT_TRUE(sentDuring(tradeHelm()).empty());
    EXPECT_EQ(m_published, std::vector<int>{TGameActionStartTargetSelection::TYPE_ID});

    const auto sent = sentDuring(select(PARTNER_ID));
    ASSERT_EQ(sent.size(), 1u);
    using marok::protobuf::protocol::GameclientMessageTradeObject;
    // Asserted first because GetExtension on a message without the extension returns a default
    // instance, and the checks below would then fail with misleading values.
    ASSERT_TRUE(sent[0]->HasExtension(GameclientMessageTradeObject::extension));
    const auto& message = sent[0]->GetExtension(GameclientMessageTradeObject::extension);
    EXPECT_EQ(message.partner_id(), PARTNER_ID);
    EXPECT_EQ(message.object().type_id(), HELM);
    EXPECT_TRUE(sentDuring(select(PARTNER_ID)).empty()) << "the pending action was used up";
}

TEST_F(PlayerTradeTargetSelection, AnyoneButAnotherPlayerGivesTheStatusLine)
{
    // The last id belongs to no creature in the storage. Its cast to quint32 is needed so that all
    // elements of the braced list have one type.
    for (const quint32 target : {MONSTER_ID, OWN_ID, quint32(0x10000099)}) {
        SCOPED_TRACE(target);
        // The list grows over the whole test, so it is emptied before each target to compare just
        // that round's two actions.
        m_published.clear();
        EXPECT_TRUE(sentDuring(tradeHelm()).empty());
        EXPECT_TRUE(sentDuring(select(target)).empty());
        EXPECT_EQ(m_published,
                  (std::vector<int>{TGameActionStartTargetSelection::TYPE_ID, TGameActionSetStatusLine::TYPE_ID}));
    }
}

TEST_F(PlayerTradeTargetSelection, ASecondTradeActionReplacesThePendingOne)
{
    sentDuring(tradeHelm());
    sentDuring(std::make_shared<TGameActionPlayerTradeItem>(
        std::make_shared<TLocationInventoryGameActionContext>(2),
        std::make_shared<TObjectApperanceTypeGameActionContext>(CUMULATIVE), 0));
    // A single message with the second object shows that the pending action is overwritten and not
    // queued behind the first.
    const auto sent = sentDuring(select(PARTNER_ID));
    ASSERT_EQ(sent.size(), 1u);
    using marok::protobuf::protocol::GameclientMessageTradeObject;
    EXPECT_EQ(sent[0]->GetExtension(GameclientMessageTradeObject::extension).object().type_id(), CUMULATIVE);
}

}  // namespace playertradesession_test
