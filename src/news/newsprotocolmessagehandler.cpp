/*
 * Translates between the game server's protobuf messages and Qt signals, with the shared news
 * storage deciding whether a hint to show news is passed on. The login value goes into that
 * storage, so setNewsStorage has to run before the login message arrives for the value to be kept.
 */
#include "news/newsprotocolmessagehandler.h"

#include "news/newsstorage.h"
#include "protobuf/protocol/gameclient_reports_requests.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protobuf/protocol/gameserver_text_news.pb.h"

namespace marok::news {

TNewsProtocolMessageHandler::TNewsProtocolMessageHandler(QObject* pParent)
    : QObject(pParent)
{
}

TNewsProtocolMessageHandler::~TNewsProtocolMessageHandler() = default;

void TNewsProtocolMessageHandler::setNewsStorage(std::shared_ptr<TNewsStorage> pNewsStorage)
{
    m_pNewsStorage = std::move(pNewsStorage);
}

void TNewsProtocolMessageHandler::markGameNewsAsRead(TNewsEntryID id, bool selectedActively)
{
    marok::protobuf::protocol::GameclientMessageMarkGameNewsAsRead message;
    message.set_news_id(id);
    message.set_read(selectedActively);
    Q_EMIT sendMarkGameNewsAsRead(message);
}

void TNewsProtocolMessageHandler::handleLoginSuccessMessage(
    const marok::protobuf::protocol::GameserverMessageLoginSuccess& Message)
{
    if (m_pNewsStorage)
        m_pNewsStorage->setLoginNewsValue(Message.news_value());
}

void TNewsProtocolMessageHandler::handleShowGameNewsMessage(
    const marok::protobuf::protocol::GameserverMessageShowGameNews& Message)
{
    const quint32 type = Message.news_type();
    // REGULAR passes even without a storage. For the others the range test comes before the cast
    // to ENewsType: 1 passes if a tutorial entry is stored, while 7 is dropped without a lookup.
    if (type != REGULAR) {
        // Only a type the stored news hold is worth pointing at.
        if (!m_pNewsStorage || type > RETURNER || m_pNewsStorage->findEntryOfType(ENewsType(type)) == nullptr)
            return;
    }
    Q_EMIT showGameNewsMessage(int(type), Message.notification_only());
}

}  // namespace marok::news
