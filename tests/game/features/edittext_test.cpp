#include "game/edittextprotocolmessagehandler.h"
#include "protobuf/protocol/gameclient_objects.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_text_news.pb.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using marok::game::EEditListType;
using marok::game::TEditIdentifier;
using marok::game::TEditTextProtocolMessageHandler;

TEST(EditTextHandler, AListRequestOpensItsDialogAndTheAnswerCarriesItsIdentifierBack)
{
    TEditTextProtocolMessageHandler handler(nullptr, nullptr);
    std::vector<std::tuple<TEditIdentifier, QString, EEditListType>> requests;
    std::vector<marok::protobuf::protocol::GameclientMessageEditList> answers;
    QObject::connect(&handler, &TEditTextProtocolMessageHandler::requestEditListDialog,
                     [&requests](TEditIdentifier id, const QString& text, EEditListType type) {
                         requests.emplace_back(id, text, type);
                     });
    QObject::connect(
        &handler, &TEditTextProtocolMessageHandler::sendEditList,
        [&answers](const marok::protobuf::protocol::GameclientMessageEditList& answer) { answers.push_back(answer); });
    marok::protobuf::protocol::GameserverMessageEditList message;
    message.set_list_type(marok::protobuf::protocol::LIST_TYPE_NAME_DOOR);
    message.set_edit_id(4000000001u);
    message.set_text("Anna\nBj\xc3\xb6rn");
    handler.handleEditListMessage(message);
    ASSERT_EQ(requests.size(), 1u);
    const auto& [id, text, type] = requests[0];
    EXPECT_EQ(id, 4000000001u);
    EXPECT_EQ(text, QString::fromUtf8("Anna\nBj\xc3\xb6rn"));
    EXPECT_EQ(type, EEditListType::NAME_DOOR);

    handler.sendEditListAnswer(id, text + QStringLiteral("\nCarl"), type);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].list_id(), 4000000001u);
    EXPECT_EQ(answers[0].list_type(), marok::protobuf::protocol::LIST_TYPE_NAME_DOOR);
    EXPECT_EQ(answers[0].text(), "Anna\nBj\xc3\xb6rn\nCarl");
}

TEST(EditTextHandler, AListTypeOutsideTheTableSendsNothing)
{
    TEditTextProtocolMessageHandler handler(nullptr, nullptr);
    int sent = 0;
    QObject::connect(&handler, &TEditTextProtocolMessageHandler::sendEditList, [&sent] { ++sent; });
    try {
        handler.sendEditListAnswer(7, QStringLiteral("x"), static_cast<EEditListType>(4));
        ADD_FAILURE() << "list type 4 was accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Invalid enum value");
    }
    EXPECT_EQ(sent, 0);
    EXPECT_THROW(marok::game::toEditListType(-1), std::invalid_argument);
    EXPECT_EQ(marok::game::toEditListType(0), EEditListType::UNKNOWN);
}

TEST(EditTextHandler, AGuildMessageRequestOpensItsDialogWithTheTextAsReceived)
{
    TEditTextProtocolMessageHandler handler(nullptr, nullptr);
    QStringList texts;
    QObject::connect(&handler, &TEditTextProtocolMessageHandler::requestEditGuildMessageDialog,
                     [&texts](const QString& text) { texts.push_back(text); });
    marok::protobuf::protocol::GameserverMessageEditGuildMessage message;
    message.set_text("<i>Meet at noon</i>");
    handler.handleEditGuildMessageMessage(message);
    handler.handleEditGuildMessageMessage({});
    EXPECT_EQ(texts, (QStringList{QStringLiteral("<i>Meet at noon</i>"), QString()}));
}

}  // namespace
