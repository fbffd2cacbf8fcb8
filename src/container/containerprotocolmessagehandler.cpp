#include "container/containerprotocolmessagehandler.h"

#include "protobuf/protocol/gameclient_reports_requests.pb.h"
#include "protobuf/protocol/shared_objects.pb.h"

namespace marok::container {

TContainerProtocolMessageHandler::TContainerProtocolMessageHandler(
    std::shared_ptr<TContainerStorage> pContainerStorage, std::shared_ptr<TStashStorage> pStashStorage,
    std::shared_ptr<TObjectCountStorage> pObjectCountStorage,
    std::shared_ptr<TDepotSearchDetailListStorage> pDepotSearchDetailListStorage,
    std::shared_ptr<TObjectAppearanceInstanceInfoStorage> pObjectAppearanceInstanceInfoStorage,
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<::shared::IClockService> pClockService, QObject* pParent)
    : QObject(pParent)
    , m_pContainerStorage(std::move(pContainerStorage))
    , m_pStashStorage(std::move(pStashStorage))
    , m_pObjectCountStorage(std::move(pObjectCountStorage))
    , m_pDepotSearchDetailListStorage(std::move(pDepotSearchDetailListStorage))
    , m_pObjectAppearanceInstanceInfoStorage(std::move(pObjectAppearanceInstanceInfoStorage))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClockService(std::move(pClockService))
{
}

TContainerProtocolMessageHandler::~TContainerProtocolMessageHandler() = default;

void TContainerProtocolMessageHandler::handleSetInventoryMessage(
    const marok::protobuf::protocol::GameserverMessageSetInventory&)
{
}

void TContainerProtocolMessageHandler::handleDeleteInventoryMessage(
    const marok::protobuf::protocol::GameserverMessageDeleteInventory&)
{
}

void TContainerProtocolMessageHandler::handlePlayerInventoryMessage(
    const marok::protobuf::protocol::GameserverMessagePlayerInventory&)
{
}

void TContainerProtocolMessageHandler::handleContainerMessage(
    const marok::protobuf::protocol::GameserverMessageContainer&)
{
}

void TContainerProtocolMessageHandler::handleCloseContainerMessage(
    const marok::protobuf::protocol::GameserverMessageCloseContainer&)
{
}

void TContainerProtocolMessageHandler::handleChangeInContainerMessage(
    const marok::protobuf::protocol::GameserverMessageChangeInContainer&)
{
}

void TContainerProtocolMessageHandler::handleDeleteInContainerMessage(
    const marok::protobuf::protocol::GameserverMessageDeleteInContainer&)
{
}

void TContainerProtocolMessageHandler::handleCreateInContainerMessage(
    const marok::protobuf::protocol::GameserverMessageCreateInContainer&)
{
}

void TContainerProtocolMessageHandler::handleObjectInfoMessage(
    const marok::protobuf::protocol::GameserverMessageObjectInfo&)
{
}

void TContainerProtocolMessageHandler::handleStashMessage(const marok::protobuf::protocol::GameserverMessageStash&) { }

void TContainerProtocolMessageHandler::handleShowMessageDialogMessage(
    const marok::protobuf::protocol::GameserverMessageShowMessageDialog&)
{
}

void TContainerProtocolMessageHandler::handleSpecialContainersAvailableMessage(
    const marok::protobuf::protocol::GameserverMessageSpecialContainersAvailable&)
{
}

void TContainerProtocolMessageHandler::handleDepotSearchResultMessage(
    const marok::protobuf::protocol::GameserverMessageDepotSearchResult&)
{
}

void TContainerProtocolMessageHandler::handleDepotSearchDetailListMessage(
    const marok::protobuf::protocol::GameserverMessageDepotSearchDetailList&)
{
}

void TContainerProtocolMessageHandler::handleCloseDepotSearchMessage(
    const marok::protobuf::protocol::GameserverMessageCloseDepotSearch&)
{
}

void TContainerProtocolMessageHandler::requestGetObjectsInfo(
    const TObjectAppearanceInstanceTypeIDs& ObjectInstanceTypes)
{
    marok::protobuf::protocol::GameclientMessageGetObjectInfo message;
    for (const marok::appearances::TObjectAppearanceInstanceTypeID& identity : ObjectInstanceTypes) {
        marok::protobuf::protocol::ObjectIdentifier* pObject = message.add_objects();
        pObject->set_type_id(identity.typeId);
        // The server tells liquids and tiers apart by the extra byte; every other kind sends 0.
        switch (identity.kind) {
        case marok::appearances::TObjectAppearanceInstanceTypeID::Liquid:
            pObject->set_data(identity.liquidType);
            break;
        case marok::appearances::TObjectAppearanceInstanceTypeID::Upgradeable:
            pObject->set_data(identity.tier);
            break;
        default:
            pObject->set_data(0);
            break;
        }
    }
    Q_EMIT sendGetObjectInfoMessage(message);
}

void TContainerProtocolMessageHandler::requestGetObjectInfo(
    const marok::appearances::TObjectAppearanceInstanceTypeID& ObjectInstanceType)
{
    requestGetObjectsInfo(TObjectAppearanceInstanceTypeIDs{ObjectInstanceType});
}

}  // namespace marok::container
