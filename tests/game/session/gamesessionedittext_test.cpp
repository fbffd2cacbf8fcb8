// The edit dialogs' answers of a live session: each request reaches its dialog signal, and the
// answer the dialog gives leaves as the bytes the client translator writes, carrying the
// request's identifier back.
#include "wiredsession.h"

#include "game/edittextprotocolmessagehandler.h"
#include "game/gamesessionmetainfo.h"
#include "main/qtprinters.h"
#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_objects.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_text_news.pb.h"

#include <gtest/gtest.h>

namespace {

using marok::game::EEditListType;
using marok::game::TEditIdentifier;
using marok::game::TEditTextProtocolMessageHandler;
using marok::test::TWiredSession;
namespace protocol = marok::protobuf::protocol;

// Takes a request and its answer through one session: receive() feeds a server message in, a
// signal of the handler reports it to the test, and bytesSentDuring() returns the messages that
// leave while its callback runs. The expected bytes are written out literally, so a changed field
// order or width fails here.
class SessionEditTexts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pSession = std::make_shared<TWiredSession>(m_services, marok::test::TWiredSessionOptions{true, false});
        m_pSession->initialize(std::make_shared<marok::game::TGameserverGameSessionMetaInfo>());
        m_pHandler = m_pSession->getEditTextProtocolMessageHandler();
    }

    // Declared first and so destroyed last: the handler and the session are released before the
    // services the session was built with.
    marok::test::TGameSessionServices m_services;
    std::shared_ptr<TWiredSession> m_pSession;
    std::shared_ptr<TEditTextProtocolMessageHandler> m_pHandler;
};

TEST_F(SessionEditTexts, AnObjectTextAnswerLeavesWithItsRequestsIdentifier)
{
    std::vector<TEditIdentifier> requested;
    // The lambda fills a local by reference, so the request has to arrive while the test body is
    // still running.
    QObject::connect(m_pHandler.get(), &TEditTextProtocolMessageHandler::requestEditTextDialog,
                     [&requested](TEditIdentifier id) { requested.push_back(id); });
    protocol::GameserverMessageEditText request;
    request.set_edit_id(0x01020304);
    request.set_text("old");
    m_pSession->receive(request);
    // Ends the test when no request came, because requested[0] is read below. The braces make a
    // list holding one identifier, not a vector of that many elements.
    ASSERT_EQ(requested, std::vector<TEditIdentifier>{0x01020304});

    protocol::GameclientMessageEditText answer;
    // Taken from the signal instead of repeating the literal, so the bytes 04 03 02 01 below cover
    // the whole round trip. The identifier is written lowest byte first.
    answer.set_edit_id(requested[0]);
    answer.set_text("New");
    const auto bytes = m_pSession->bytesSentDuring([&] { Q_EMIT m_pHandler->sendEditText(answer); });

    // Opcode 137, the identifier, the text with its 16-bit length.
    EXPECT_EQ(bytes,
              std::vector<QByteArray>{QByteArray::fromHex("89040302010300"
                                                          "4e6577")});
}

TEST_F(SessionEditTexts, AListAnswerLeavesWithItsRequestsIdentifierAndListType)
{
    std::vector<std::pair<TEditIdentifier, EEditListType>> requested;
    QObject::connect(
        m_pHandler.get(), &TEditTextProtocolMessageHandler::requestEditListDialog,
        [&requested](TEditIdentifier id, const QString&, EEditListType type) { requested.emplace_back(id, type); });
    protocol::GameserverMessageEditList request;
    // Lies above the signed 32-bit range; its four bytes must leave as fe ff ff ff, neither cut
    // nor clamped.
    request.set_edit_id(0xfffffffe);
    request.set_list_type(protocol::LIST_TYPE_HOUSE_SUBOWNERS);
    request.set_text("Anna");
    m_pSession->receive(request);
    ASSERT_EQ(requested.size(), 1u);

    // The answer differs from the request's text, so echoing "Anna" would fail. Seven characters,
    // counting the line break, give the length 07 00, and the list type that came with the request
    // leaves as 02.
    const auto bytes = m_pSession->bytesSentDuring(
        [&] { m_pHandler->sendEditListAnswer(requested[0].first, QStringLiteral("Anna\nBo"), requested[0].second); });

    // Opcode 138, the list type, the identifier, the text with its 16-bit length.
    EXPECT_EQ(bytes,
              std::vector<QByteArray>{QByteArray::fromHex("8a02feffffff0700"
                                                          "416e6e610a426f")});
}

TEST_F(SessionEditTexts, AGuildMessageAnswerLeavesWithItsText)
{
    QStringList requested;
    QObject::connect(m_pHandler.get(), &TEditTextProtocolMessageHandler::requestEditGuildMessageDialog,
                     [&requested](const QString& text) { requested.push_back(text); });
    protocol::GameserverMessageEditGuildMessage request;
    request.set_text("Hi");
    m_pSession->receive(request);
    ASSERT_EQ(requested, QStringList{QStringLiteral("Hi")});

    protocol::GameclientMessageEditGuildMessage answer;
    answer.set_text("Bye");
    // A guild message has no identifier: the length 03 00 follows the opcode byte 9c directly.
    const auto bytes = m_pSession->bytesSentDuring([&] { Q_EMIT m_pHandler->sendEditGuildMessage(answer); });

    // Opcode 156, the text with its 16-bit length.
    EXPECT_EQ(bytes,
              std::vector<QByteArray>{QByteArray::fromHex("9c0300"
                                                          "427965")});
}

}  // namespace
