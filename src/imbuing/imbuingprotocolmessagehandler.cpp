#include "imbuing/imbuingprotocolmessagehandler.h"

#include "protobuf/protocol/gameclient_features.pb.h"

namespace marok::imbuing {

TImbuingProtocolMessageHandler::TImbuingProtocolMessageHandler(
    std::shared_ptr<TImbuingStorage> pImbuingStorage,
    std::shared_ptr<TImbuementDurationsStorage> pImbuementDurationsStorage,
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<::shared::IClockService> pClockService, QObject* pParent)
    : QObject(pParent)
    , m_pImbuingStorage(std::move(pImbuingStorage))
    , m_pImbuementDurationsStorage(std::move(pImbuementDurationsStorage))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClockService(std::move(pClockService))
{
}

TImbuingProtocolMessageHandler::~TImbuingProtocolMessageHandler() = default;

void TImbuingProtocolMessageHandler::sendTrackImbuements(bool enabled)
{
    marok::protobuf::protocol::GameclientMessageTrackImbuements message;
    message.set_enabled(enabled);
    Q_EMIT sendTrackImbuementsMessage(message);
}

void TImbuingProtocolMessageHandler::handleImbuingDialogRefreshMessage(
    const marok::protobuf::protocol::GameserverMessageImbuingDialogRefresh&)
{
}

void TImbuingProtocolMessageHandler::handleShowMessageDialogMessage(
    const marok::protobuf::protocol::GameserverMessageShowMessageDialog&)
{
}

void TImbuingProtocolMessageHandler::handleCloseImbuingDialogMessage(
    const marok::protobuf::protocol::GameserverMessageCloseImbuingDialog&)
{
}

void TImbuingProtocolMessageHandler::handleDeadMessage(const marok::protobuf::protocol::GameserverMessageDead&) { }

void TImbuingProtocolMessageHandler::handleImbuementDurationsMessage(
    const marok::protobuf::protocol::GameserverMessageImbuementDurations&)
{
}

}  // namespace marok::imbuing
