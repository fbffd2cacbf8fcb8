/*
 * Runs one message case at a time through fresh receive pipelines. One check writes the bytes
 * straight into the stream and calls the translator, so it can see both the message and the read
 * position. The other sends packets down the whole receive road, so it can see the error signal,
 * the delivered messages and the emptied buffer. No state passes from one case or cut to the next.
 */
#include "servercodecfixture.h"

#include "serverpipeline.h"

#include <QSignalSpy>

namespace marok::test {

void TServerMessageTest::expectReadUpToTheNextOpcode(const TServerMessageCase& messageCase,
                                                     const marok::appearances::TAppearanceTypeSets& sets)
{
    using marok::protobuf::protocol::GameserverMessageUnknown;
    constexpr char NEXT_OPCODE = 29;

    TServerPipeline pipeline(sets);
    pipeline.append(QByteArray(messageCase.message).append(NEXT_OPCODE));
    const auto pMessage = pipeline.pTranslator->translate();
    EXPECT_FALSE(pMessage->HasExtension(GameserverMessageUnknown::extension));
    ASSERT_NE(messageCase.check, nullptr) << "a case without checks";
    messageCase.check(*pMessage);
    EXPECT_EQ(pipeline.unreadBytes(), 1) << "the next opcode must follow the body";
}

void TServerMessageTest::expectEveryCutToLoseOnlyItsPacket(const TServerMessageCase& messageCase,
                                                           const marok::appearances::TAppearanceTypeSets& sets)
{
    constexpr char PING = 29;
    // Length 0 is left out because the ping alone is a complete packet, and the full length
    // because nothing would be missing: a 3-byte message is cut at 1 and 2.
    for (int length = 1; length < messageCase.message.size(); ++length) {
        TServerPipeline pipeline(sets);
        QSignalSpy corrupted(pipeline.pPacketProcessor,
                             &marok::protocol::TProtocolServerPacketProcessor::streamCorrupted);
        EXPECT_FALSE(pipeline.feed(QByteArray(1, PING) + messageCase.message.left(length))) << "cut at " << length;
        ASSERT_EQ(corrupted.count(), 1) << "cut at " << length;
        EXPECT_TRUE(corrupted.at(0).at(0).toString().startsWith("not enough bytes")) << "cut at " << length;
        ASSERT_EQ(pipeline.received.size(), 1u) << "cut at " << length;
        EXPECT_EQ(static_cast<int>(pipeline.received[0]->type()), PING);
        EXPECT_EQ(pipeline.pStream->size(), 0) << "cut at " << length;
    }
}

}  // namespace marok::test
