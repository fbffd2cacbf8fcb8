#pragma once

// A session over the asset kit's appearances and static data whose appearance factory makes
// outfits that note how they are set walking, fed with the server's bytes through a receive
// road, and a writer of the bestiary's server messages.
#include "bestiarybytes.h"
#include "wiredsession.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/outfitappearanceinstance.h"
#include "assets/assetloadingroad.h"
#include "protocol/gameserverreceiveroad.h"

#include <QByteArray>

#include <memory>
#include <optional>
#include <utility>

namespace marok::test {

// An outfit that remembers the step it was last set walking with.
class TNotingOutfit : public marok::appearances::TOutfitAppearanceInstance
{
public:
    using TOutfitAppearanceInstance::TOutfitAppearanceInstance;
    void setMovement(qint64 movementDuration, qint64 movementStart) override
    {
        movement = std::make_pair(movementDuration, movementStart);
        TOutfitAppearanceInstance::setMovement(movementDuration, movementStart);
    }
    std::optional<std::pair<qint64, qint64>> movement;
};

class TNotingOutfitFactory : public marok::appearances::TAppearanceInstanceFactory
{
public:
    using TAppearanceInstanceFactory::TAppearanceInstanceFactory;
    std::shared_ptr<marok::appearances::TOutfitAppearanceInstance> createOutfit(
        marok::appearances::TAppearanceType::ID id, quint8 direction, const marok::appearances::TOutfitConfiguration&,
        const marok::appearances::TAnimationInfo& animationInfo) const override
    {
        return std::make_shared<TNotingOutfit>(getAppearanceType(marok::appearances::APPEARANCE_CATEGORY_OUTFITS, id),
                                               direction, animationInfo);
    }
};

// The step a race's look was set walking with; empty when it was not or has no look.
std::optional<std::pair<qint64, qint64>> walkingStep(
    const std::shared_ptr<marok::appearances::TOutfitAppearanceInstance>& pLook);

// The kit's services with the noting factory; `isLoaded` is false (after a test failure) when
// the kit does not load.
struct TBestiaryServices
{
    TBestiaryServices();
    ~TBestiaryServices();
    bool isLoaded() const { return pRoad != nullptr; }

    std::unique_ptr<marok::assets::TAssetLoadingRoad> pRoad;
    TGameSessionServices services;
};

// A live-wired session over those services, fed with the server's bytes.
class TBestiarySession
{
public:
    explicit TBestiarySession(const TGameSessionServices& services);
    ~TBestiarySession();

    // One server message's bytes through the session's receive road; false when the road
    // reported a protocol error.
    bool receive(const QByteArray& body);
    TWiredSession& session() { return *m_pSession; }

private:
    std::shared_ptr<TWiredSession> m_pSession;
    std::unique_ptr<marok::protocol::TGameserverReceiveRoad> m_pRoad;
    int m_errors = 0;
};

}  // namespace marok::test
