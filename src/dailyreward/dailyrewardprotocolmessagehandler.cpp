#include "dailyreward/dailyrewardprotocolmessagehandler.h"

namespace marok::dailyreward {

TDailyRewardProtocolMessageHandler::TDailyRewardProtocolMessageHandler(
    std::shared_ptr<TDailyRewardStorage> pDailyRewardStorage,
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<marok::container::TObjectAppearanceInstanceInfoStorage> pObjectAppearanceInstanceInfoStorage,
    QObject* pParent)
    : QObject(pParent)
    , m_pDailyRewardStorage(std::move(pDailyRewardStorage))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pObjectAppearanceInstanceInfoStorage(std::move(pObjectAppearanceInstanceInfoStorage))
{
}

TDailyRewardProtocolMessageHandler::~TDailyRewardProtocolMessageHandler() = default;

void TDailyRewardProtocolMessageHandler::handleRestingAreaStateMessage(
    const marok::protobuf::protocol::GameserverMessageRestingAreaState&)
{
}

void TDailyRewardProtocolMessageHandler::handleOpenRewardWallMessage(
    const marok::protobuf::protocol::GameserverMessageOpenRewardWall&)
{
}

void TDailyRewardProtocolMessageHandler::handleCloseRewardWallMessage(
    const marok::protobuf::protocol::GameserverMessageCloseRewardWall&)
{
}

void TDailyRewardProtocolMessageHandler::handleResourceBalanceMessage(
    const marok::protobuf::protocol::GameserverMessageResourceBalance&)
{
}

void TDailyRewardProtocolMessageHandler::handleDailyRewardBasicMessage(
    const marok::protobuf::protocol::GameserverMessageDailyRewardBasic&)
{
}

void TDailyRewardProtocolMessageHandler::handleDailyRewardHistoryMessage(
    const marok::protobuf::protocol::GameserverMessageDailyRewardHistory&)
{
}

void TDailyRewardProtocolMessageHandler::handleDailyRewardCollectionStateMessage(
    const marok::protobuf::protocol::GameserverMessageDailyRewardCollectionState&)
{
}

void TDailyRewardProtocolMessageHandler::handleShowMessageDialogMessage(
    const marok::protobuf::protocol::GameserverMessageShowMessageDialog&)
{
}

}  // namespace marok::dailyreward
