/*
 * Translates between the server's edit messages and the signals that ask for an editor. Each
 * incoming message is unpacked into Qt strings and plain values and leaves as one dialog request
 * within the same call. A finished list travels the other way, packed into a protobuf message and
 * emitted for sending. No request is remembered in between, so the caller has to hand back the
 * edit identifier it got with the dialog request.
 */
#include "game/edittextprotocolmessagehandler.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/objectappearanceinstance.h"
#include "shared/clock/clockservice.h"

#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_objects.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_text_news.pb.h"

#include <stdexcept>

namespace marok::game {

EEditListType toEditListType(int value)
{
    // The range is tested on the int, before the cast narrows it to quint8; tested afterwards, 256
    // would have become 0 and passed as UNKNOWN.
    if (value < static_cast<int>(EEditListType::UNKNOWN) || value > static_cast<int>(EEditListType::NAME_DOOR))
        throw std::invalid_argument("Invalid enum value");
    return static_cast<EEditListType>(value);
}

TEditTextProtocolMessageHandler::TEditTextProtocolMessageHandler(
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<::shared::IClockService> pClockService, QObject* pParent)
    : QObject(pParent)
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClockService(std::move(pClockService))
{
}

TEditTextProtocolMessageHandler::~TEditTextProtocolMessageHandler() = default;

void TEditTextProtocolMessageHandler::handleEditTextMessage(
    const marok::protobuf::protocol::GameserverMessageEditText& Message)
{
    const QString date = QString::fromStdString(Message.date());
    const QString author = QString::fromStdString(Message.author());
    std::shared_ptr<marok::appearances::TObjectAppearanceInstance> pInstance;
    // Without a factory the instance stays null and the dialog is still requested, so receivers of
    // the signal must cope with a null object. The cast below also gives null when the factory
    // returns another kind of appearance.
    if (m_pAppearanceInstanceFactory) {
        const qint64 now = m_pClockService ? m_pClockService->currentTimestampMilliseconds() : 0;
        // An absent object reads as the default object, whose instance the factory still makes.
        pInstance = std::dynamic_pointer_cast<marok::appearances::TObjectAppearanceInstance>(
            m_pAppearanceInstanceFactory->createFromProtocol(Message.object(), marok::worldmap::TWorldMapCoordinate(),
                                                             now));
    }
    Q_EMIT requestEditTextDialog(Message.edit_id(), QString::fromStdString(Message.text()), Message.max_length(),
                                 pInstance, author, Message.recently_traded(), date);
}

void TEditTextProtocolMessageHandler::handleEditListMessage(
    const marok::protobuf::protocol::GameserverMessageEditList& Message)
{
    // Converted before the signal is emitted, so an invalid type leaves by exception and no dialog
    // is requested.
    const EEditListType listType = toEditListType(Message.list_type());
    Q_EMIT requestEditListDialog(Message.edit_id(), QString::fromStdString(Message.text()), listType);
}

void TEditTextProtocolMessageHandler::handleEditGuildMessageMessage(
    const marok::protobuf::protocol::GameserverMessageEditGuildMessage& Message)
{
    Q_EMIT requestEditGuildMessageDialog(QString::fromStdString(Message.text()));
}

void TEditTextProtocolMessageHandler::sendEditListAnswer(TEditIdentifier EditIdentifier, const QString& Text,
                                                         EEditListType EditListType)
{
    // An enum class variable can hold a value without a name, such as 7 from a cast, so the type
    // goes through the same check as incoming ones before the answer is built.
    const int listType = static_cast<int>(toEditListType(static_cast<int>(EditListType)));
    marok::protobuf::protocol::GameclientMessageEditList answer;
    answer.set_list_type(static_cast<marok::protobuf::protocol::ListType>(listType));
    answer.set_list_id(EditIdentifier);
    answer.set_text(Text.toStdString());
    Q_EMIT sendEditList(answer);
}

}  // namespace marok::game
