#include "bossbestiary/bossbestiaryprotocolmessagehandler.h"

namespace marok::bossbestiary {

TBossBestiaryProtocolMessageHandler::TBossBestiaryProtocolMessageHandler(
    std::shared_ptr<marok::cyclopedia::TMonsterRaceStorage> pMonsterRaceStorage,
    std::shared_ptr<TBossTrackerStorage> pBossTrackerStorage, std::shared_ptr<TBosstiaryStorage> pBosstiaryStorage,
    QObject* pParent)
    : QObject(pParent)
    , m_pMonsterRaceStorage(std::move(pMonsterRaceStorage))
    , m_pBossTrackerStorage(std::move(pBossTrackerStorage))
    , m_pBosstiaryStorage(std::move(pBosstiaryStorage))
{
}

TBossBestiaryProtocolMessageHandler::~TBossBestiaryProtocolMessageHandler() = default;

void TBossBestiaryProtocolMessageHandler::handleBossTrackingMessage(
    const marok::protobuf::protocol::GameserverMessageBossTracking&)
{
}

void TBossBestiaryProtocolMessageHandler::handleBosstiaryHighlightMessage(
    const marok::protobuf::protocol::GameserverMessageBosstiaryHighlight&)
{
}

void TBossBestiaryProtocolMessageHandler::handleBosstiaryStaticDataMessage(
    const marok::protobuf::protocol::GameserverMessageBosstiaryStaticData&)
{
}

void TBossBestiaryProtocolMessageHandler::handleBosstiaryMessage(
    const marok::protobuf::protocol::GameserverMessageBosstiary&)
{
}

void TBossBestiaryProtocolMessageHandler::handleBossSlotsMessage(
    const marok::protobuf::protocol::GameserverMessageBossSlots&)
{
}

void TBossBestiaryProtocolMessageHandler::handleShowMessageDialogMessage(
    const marok::protobuf::protocol::GameserverMessageShowMessageDialog&)
{
}

}  // namespace marok::bossbestiary
