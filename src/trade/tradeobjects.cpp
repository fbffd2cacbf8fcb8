/*
 * Translates traded objects both ways between the client's appearance instances and the protocol
 * messages: one function writes an object's identifier for the server, the other builds an object
 * from the server's description.
 */
#include "trade/tradeobjects.h"

#include "appearances/appearanceinstance.h"
#include "appearances/appearanceinstancefactory.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "appearances/liquidobjectappearanceinstance.h"
#include "protobuf/protocol/shared_objects.pb.h"
#include "shared/clock/clockservice.h"

namespace marok::trade {

void fillTradeObjectIdentifier(const std::shared_ptr<marok::appearances::TAppearanceInstance>& pObject,
                               marok::protobuf::protocol::ObjectIdentifier& identifier)
{
    quint32 data = 0;
    // dynamic_cast of a null pointer gives null, so a missing object fails both tests and keeps
    // data at 0. A stack of 5 sends 5.
    if (const auto* pLiquid = dynamic_cast<const marok::appearances::TLiquidObjectAppearanceInstance*>(pObject.get()))
        data = quint32(pLiquid->getLiquidType());
    else if (const auto* pStack = dynamic_cast<const marok::appearances::TCumulativeObjectAppearanceInstance*>(
                 pObject.get()))
        data = pStack->getCount();
    identifier.set_type_id(pObject ? pObject->getAppearanceType().m_id : 0);
    identifier.set_data(data);
}

std::shared_ptr<marok::appearances::TAppearanceInstance> createTradeObject(
    const marok::appearances::TAppearanceInstanceFactory* pFactory, ::shared::IClockService* pClock,
    const marok::protobuf::protocol::AppearanceInstance& instance)
{
    if (pFactory == nullptr)
        return nullptr;
    // A null clock is allowed: the animation then starts at timestamp 0. No map position is known
    // here, so a default coordinate is passed.
    const qint64 animationStart = pClock ? pClock->currentTimestampMilliseconds() : 0;
    return pFactory->createFromProtocol(instance, marok::worldmap::TWorldMapCoordinate(), animationStart);
}

}  // namespace marok::trade
