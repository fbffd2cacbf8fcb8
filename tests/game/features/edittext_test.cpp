/*
 * Feeds server messages for text, list and guild message editing into one handler and checks the
 * signals it emits in reply. Text requests also go through a recording factory and a fake clock,
 * so the tests see which object was asked for, where and at what time. List requests are followed
 * in both directions, from the incoming message to the dialog signal and back out as an answer
 * with the same identifier and type. The connected lambdas run inside the handler call, so results
 * can be read as soon as it returns.
 */
#include "appearances/appearanceinstancefactory.h"
#include "appearances/objectappearanceinstance.h"
#include "game/edittextprotocolmessagehandler.h"
#include "main/fakeclock.h"
#include "protobuf/protocol/gameclient_objects.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_text_news.pb.h"
#include "protobuf/protocol/world_appearances.pb.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using marok::appearances::TObjectAppearanceInstance;
using marok::game::EEditListType;
using marok::game::TEditIdentifier;
using marok::game::TEditTextProtocolMessageHandler;

// Hands out the factory's own instances and keeps what each was asked for.
class TRecordingFactory : public marok::appearances::TAppearanceInstanceFactory
{
public:
    // The base class gets a null pointer here, and the tests below still expect a usable instance
    // from it for the type ids 3100 and 0.
    TRecordingFactory()
        : TAppearanceInstanceFactory(nullptr)
    {
    }

    // Notes the arguments first and then lets the base class do the real work, so the handler
    // receives a genuine instance and the test keeps a second shared pointer to the same one.
    std::shared_ptr<marok::appearances::TAppearanceInstance> createFromProtocol(
        const marok::protobuf::protocol::AppearanceInstance& protocolInstance,
        const marok::worldmap::TWorldMapCoordinate& coordinate, qint64 animationStartTime) const override
    {
        typeIds.push_back(protocolInstance.type_id());
        coordinates.push_back(coordinate);
        times.push_back(animationStartTime);
        auto pInstance = TAppearanceInstanceFactory::createFromProtocol(protocolInstance, coordinate,
                                                                        animationStartTime);
        made.push_back(pInstance);
        return pInstance;
    }

    // The four vectors are mutable because the overridden method is const. One call adds one entry
    // to each, so the same index in all of them describes the same call.
    mutable std::vector<quint32> typeIds;
    mutable std::vector<marok::worldmap::TWorldMapCoordinate> coordinates;
    mutable std::vector<qint64> times;
    mutable std::vector<std::shared_ptr<marok::appearances::TAppearanceInstance>> made;
};

// One emission of requestEditTextDialog, with the fields in the order of the signal's arguments.
// The helper below fills it by position, so reordering fields here means reordering the braces
// there.
struct TEditTextRequest
{
    TEditIdentifier id;
    QString text;
    size_t maximumLength;
    std::shared_ptr<TObjectAppearanceInstance> pInstance;
    QString author;
    bool recentlyTraded;
    QString date;
};

// Connects a collector, hands over the message and returns what was emitted meanwhile. Call it
// once per handler: the connection stays after the return, while its lambda refers to the vector
// local to this call.
std::vector<TEditTextRequest> editTextRequests(TEditTextProtocolMessageHandler& handler,
                                               const marok::protobuf::protocol::GameserverMessageEditText& message)
{
    std::vector<TEditTextRequest> requests;
    QObject::connect(&handler, &TEditTextProtocolMessageHandler::requestEditTextDialog,
                     [&requests](TEditIdentifier id, const QString& text, size_t maximumLength,
                                 std::shared_ptr<TObjectAppearanceInstance> pInstance, const QString& author,
                                 bool recentlyTraded, const QString& date) {
                         requests.push_back({id, text, maximumLength, pInstance, author, recentlyTraded, date});
                     });
    handler.handleEditTextMessage(message);
    return requests;
}

TEST(EditTextHandler, AnObjectTextRequestOpensItsDialogWithTheObjectMadeAtTheOriginAndTheClocksTime)
{
    const auto pFactory = std::make_shared<TRecordingFactory>();
    // The odd 123 milliseconds at the end make rounding visible: a time cut to whole seconds would
    // reach the factory as 86400000 instead of 86400123.
    TEditTextProtocolMessageHandler handler(pFactory, std::make_shared<marok::test::TFakeClock>(86400123));
    marok::protobuf::protocol::GameserverMessageEditText message;
    // Larger than 2147483647, the highest signed 32-bit number, so an identifier passed through an
    // int on the way would no longer compare equal.
    message.set_edit_id(4000000002u);
    message.mutable_object()->set_type_id(3100);
    message.set_max_length(512);
    // Holds two UTF-8 bytes for one letter, a line break and markup, all of which must arrive
    // unchanged. The hex escape ends before the r because r is not a hex digit; a following letter
    // from a to f would be read as part of it.
    message.set_text("Dear Bj\xc3\xb6rn,\n<b>no</b>");
    message.set_author("Gr\xc3\xa9ta");
    message.set_date("2026-12-14");
    message.set_recently_traded(true);

    const auto requests = editTextRequests(handler, message);

    ASSERT_EQ(requests.size(), 1u);
    const TEditTextRequest& request = requests[0];
    EXPECT_EQ(request.id, 4000000002u);
    EXPECT_EQ(request.text, QString::fromUtf8("Dear Bj\xc3\xb6rn,\n<b>no</b>"));
    EXPECT_EQ(request.maximumLength, 512u);
    EXPECT_EQ(request.author, QString::fromUtf8("Gr\xc3\xa9ta"));
    EXPECT_TRUE(request.recentlyTraded);
    EXPECT_EQ(request.date, QStringLiteral("2026-12-14"));
    // Proves that the factory was asked exactly once, and being an ASSERT it also guards the reads
    // at index 0 below.
    ASSERT_EQ(pFactory->typeIds, std::vector<quint32>{3100});
    EXPECT_EQ(pFactory->coordinates[0], marok::worldmap::TWorldMapCoordinate(::shared::TCoordinate(0, 0, 0)));
    EXPECT_EQ(pFactory->times[0], 86400123);
    ASSERT_NE(request.pInstance, nullptr);
    // Shared pointers compare by address, so this demands the very instance the factory made and
    // not an equal one created elsewhere.
    EXPECT_EQ(request.pInstance, pFactory->made[0]);
}

TEST(EditTextHandler, AMessageWithoutObjectAuthorOrDateStillOpensTheDialogWithTheDefaultObject)
{
    const auto pFactory = std::make_shared<TRecordingFactory>();
    TEditTextProtocolMessageHandler handler(pFactory, std::make_shared<marok::test::TFakeClock>(5000));
    marok::protobuf::protocol::GameserverMessageEditText message;
    // Only the identifier is set. The other fields read as their protobuf defaults, which are an
    // empty string, 0 and false, and the dialog request has to be emitted with those.
    message.set_edit_id(9);

    const auto requests = editTextRequests(handler, message);

    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].id, 9u);
    EXPECT_TRUE(requests[0].text.isEmpty());
    EXPECT_EQ(requests[0].maximumLength, 0u);
    EXPECT_TRUE(requests[0].author.isEmpty());
    EXPECT_TRUE(requests[0].date.isEmpty());
    EXPECT_FALSE(requests[0].recentlyTraded);
    // The factory is still called when the message has no object: reading the unset submessage
    // gives type id 0, and the position and clock time are passed as usual.
    ASSERT_EQ(pFactory->typeIds, std::vector<quint32>{0});
    EXPECT_EQ(pFactory->coordinates[0], marok::worldmap::TWorldMapCoordinate(::shared::TCoordinate(0, 0, 0)));
    EXPECT_EQ(pFactory->times[0], 5000);
    EXPECT_NE(requests[0].pInstance, nullptr);
}

TEST(EditTextHandler, AListRequestOpensItsDialogAndTheAnswerCarriesItsIdentifierBack)
{
    // Neither a factory nor a clock is given, since the list path is expected to work without
    // creating an object or reading the time.
    TEditTextProtocolMessageHandler handler(nullptr, nullptr);
    std::vector<std::tuple<TEditIdentifier, QString, EEditListType>> requests;
    std::vector<marok::protobuf::protocol::GameclientMessageEditList> answers;
    QObject::connect(&handler, &TEditTextProtocolMessageHandler::requestEditListDialog,
                     [&requests](TEditIdentifier id, const QString& text, EEditListType type) {
                         requests.emplace_back(id, text, type);
                     });
    // Listens to the outgoing direction on the same handler, so that one test covers the request
    // and its answer.
    QObject::connect(
        &handler, &TEditTextProtocolMessageHandler::sendEditList,
        [&answers](const marok::protobuf::protocol::GameclientMessageEditList& answer) { answers.push_back(answer); });
    marok::protobuf::protocol::GameserverMessageEditList message;
    message.set_list_type(marok::protobuf::protocol::LIST_TYPE_NAME_DOOR);
    message.set_edit_id(4000000001u);
    message.set_text("Anna\nBj\xc3\xb6rn");
    handler.handleEditListMessage(message);
    ASSERT_EQ(requests.size(), 1u);
    // These names refer to the stored request, so the answer below is built from what the dialog
    // received and not from the constants set in the message.
    const auto& [id, text, type] = requests[0];
    EXPECT_EQ(id, 4000000001u);
    EXPECT_EQ(text, QString::fromUtf8("Anna\nBj\xc3\xb6rn"));
    EXPECT_EQ(type, EEditListType::NAME_DOOR);

    handler.sendEditListAnswer(id, text + QStringLiteral("\nCarl"), type);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].list_id(), 4000000001u);
    EXPECT_EQ(answers[0].list_type(), marok::protobuf::protocol::LIST_TYPE_NAME_DOOR);
    // The answer is UTF-8 again: the letter that was one QString character goes back to the two
    // bytes it arrived as, followed by the appended line.
    EXPECT_EQ(answers[0].text(), "Anna\nBj\xc3\xb6rn\nCarl");
}

TEST(EditTextHandler, AListTypeOutsideTheTableSendsNothing)
{
    TEditTextProtocolMessageHandler handler(nullptr, nullptr);
    int sent = 0;
    // Qt lets a slot take fewer arguments than its signal, so this lambda merely counts emissions.
    QObject::connect(&handler, &TEditTextProtocolMessageHandler::sendEditList, [&sent] { ++sent; });
    try {
        // The cast gets a number without an enumerator past the compiler. The handler has to throw
        // while converting it, before anything is emitted, which the count of 0 confirms
        // afterwards.
        handler.sendEditListAnswer(7, QStringLiteral("x"), static_cast<EEditListType>(4));
        // Reached only when nothing was thrown. The try block replaces EXPECT_THROW because the
        // text of the exception is checked too.
        ADD_FAILURE() << "list type 4 was accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Invalid enum value");
    }
    EXPECT_EQ(sent, 0);
    // Below the table the conversion throws as well, whereas 0 is a regular entry named UNKNOWN
    // and must not be treated as an error.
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
    // A message without text still emits, giving a second entry. It matches QString() below
    // because Qt treats a null and an empty string as equal in comparisons.
    handler.handleEditGuildMessageMessage({});
    EXPECT_EQ(texts, (QStringList{QStringLiteral("<i>Meet at noon</i>"), QString()}));
}

}  // namespace
