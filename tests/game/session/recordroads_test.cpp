// Records built on the way between the wire and the session's components: the outfit memorial
// from the server's bytes, and the answer to a modal dialog back to bytes.
#include "serverbytesroad.h"
#include "wiredsession.h"

#include "clientmessagebytes.h"

#include "game/gameprotocolmessagehandler.h"
#include "game/gamesessionmetainfo.h"
#include "game/outfitmemorialdata.h"
#include "game/servermodaldialogprotocolmessagehandler.h"
#include "network/gameservernetworkpacket.h"
#include "network/gameservernetworkpacketrawdataprocessor.h"
#include "protocol/gameserverreceiveroad.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using marok::test::TGameSessionServices;
using marok::test::TWiredSession;

namespace {

using marok::test::wirebytes::u16;
using marok::test::wirebytes::u32;
using marok::test::wirebytes::u8;

// A list on the wire is a u16 count followed by the texts, each with its own u16 length.
// names({"Berit"}) gives 01 00 05 00 and five letters, nine bytes in all; names({}) gives just 00
// 00.
QByteArray names(const QList<QByteArray>& texts)
{
    return marok::test::wirebytes::texts(texts);
}

// Covers both directions over one session: receive() pushes server bytes through a road onto the
// session's queue, while the modal answer is picked up from that same queue as a client message.
class RecordRoads : public ::testing::Test
{
protected:
    RecordRoads()
    {
        // Member initializers have run by now, so the session exists. It is initialized first
        // because the road is built on a reference to the session's queue.
        m_pSession->initialize(std::make_shared<marok::game::TGameserverGameSessionMetaInfo>());
        m_pRoad = std::make_unique<marok::protocol::TGameserverReceiveRoad>(*m_pSession->getProtocolMessageQueue(),
                                                                            nullptr);
    }

    // The server's bytes of one message, as the session's receive road takes them.
    void receive(const QByteArray& body) { marok::test::receiveServerBytes(*m_pRoad, body); }

    // Must stay declared before m_pSession, whose initializer takes it; members are initialized in
    // order of declaration.
    TGameSessionServices m_services;
    std::shared_ptr<TWiredSession> m_pSession = std::make_shared<TWiredSession>(
        m_services, marok::test::TWiredSessionOptions{true, false});
    // Made once the session has its queue.
    std::unique_ptr<marok::protocol::TGameserverReceiveRoad> m_pRoad;
};

TEST_F(RecordRoads, TheOutfitMemorialFromTheServersBytesReachesTheDialogRequestWhole)
{
    // A QSignalSpy records only what is emitted after its construction, so both spies are set up
    // before the bytes go in.
    QSignalSpy requests(m_pSession->getGameProtocolMessageHandler().get(),
                        &marok::game::TGameProtocolMessageHandler::requestOpenOutfitMemorialDialog);
    QSignalSpy errors(m_pRoad.get(), &marok::protocol::TGameserverReceiveRoad::protocolError);

    // After the opcode come three u32 costs, three owner lists, three pairs of u16 token prices
    // and three more owner lists. 4000000000 does not fit a signed 32-bit number and 65535 is the
    // largest u16, so a signed or narrower read would show.
    receive(u8(176) + u32(1000000) + u32(2000000) + u32(4000000000u) + names({"Aldric Vane"}) + names({})
            + names({"Mira", "Tolk"}) + u16(10) + u16(1) + u16(20) + u16(2) + u16(30) + u16(65535) + names({})
            + names({"Berit"}) + names({}));

    EXPECT_EQ(errors.count(), 0);
    ASSERT_EQ(requests.count(), 1);
    // QVariant::value gives a default-made record if the argument holds some other type, which the
    // comparisons below would then report.
    const auto data = requests.first().at(0).value<marok::game::TOutfitMemorialData>();
    EXPECT_EQ((std::vector<quint32>{data.baseGoldenOutfitCost, data.oneAddonGoldenOutfitCost, data.fullGoldenOutfitCost,
                                    data.baseTokenOutfitSilverTokens, data.baseTokenOutfitGoldTokens,
                                    data.oneAddonTokenOutfitSilverTokens, data.oneAddonTokenOutfitGoldTokens,
                                    data.fullTokenOutfitSilverTokens, data.fullTokenOutfitGoldTokens}),
              (std::vector<quint32>{1000000, 2000000, 4000000000u, 10, 1, 20, 2, 30, 65535}));
    // Filled and empty lists alternate, so a list that is skipped or read into its neighbour's
    // field changes the result.
    EXPECT_EQ((std::vector<QStringList>{data.baseGoldenOutfitOwners, data.oneAddonGoldenOutfitOwners,
                                        data.fullGoldenOutfitOwners, data.baseTokenOutfitOwners,
                                        data.oneAddonTokenOutfitOwners, data.fullTokenOutfitOwners}),
              (std::vector<QStringList>{{"Aldric Vane"}, {}, {"Mira", "Tolk"}, {}, {"Berit"}, {}}));
}

TEST_F(RecordRoads, AModalAnswerLeavesAsTheOpcodeTheDialogIdAndBothIndexes)
{
    struct TCase
    {
        const char* name;
        quint32 dialogId;
        quint32 button;
        quint32 choice;
    };
    // The ids test byte order and range: 0x01020304 has to leave as 04 03 02 01, and 0xFFFFFFFF
    // fills all four bytes. The value 255 appears once as choice and once as button, the most one
    // byte can hold.
    const TCase cases[] = {
        {"first button, first entry", 0x01020304, 0, 0},
        {"nothing chosen", 77, 3, 255},
        {"highest id", 0xFFFFFFFF, 255, 9},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The answer is caught as an envelope on the queue and translated afterwards, so the count
        // of messages and their bytes are checked separately.
        const auto envelopes = marok::test::clientMessagesSentDuring(*m_pSession->getProtocolMessageQueue(), [&] {
            m_pSession->getServerModalDialogProtocolMessageHandler()->sendModalDialogAnswer(
                testCase.dialogId, testCase.button, testCase.choice);
        });
        ASSERT_EQ(envelopes.size(), 1u);
        // For the first case this is f9 04 03 02 01 00 00: the opcode 249, the id in
        // little-endian, then button and choice at one byte each.
        EXPECT_EQ(marok::test::translatedClientMessage(envelopes.front()),
                  u8(249) + u32(testCase.dialogId) + u8(testCase.button) + u8(testCase.choice));
    }
}

}  // namespace
