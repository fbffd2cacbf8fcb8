#pragma once

// A session over the asset kit's appearances and static data whose appearance factory makes
// outfits that note how they are set walking, fed with the server's bytes through a receive
// road, and a writer of the bestiary's server messages.
#include "wirebytes.h"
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

// The bestiary's server messages as the game server writes them.
namespace bestiarybytes {

struct TClassification
{
    QByteArray name;
    unsigned total;
    unsigned known;
};
QByteArray monsterCyclopedia(std::initializer_list<TClassification> classifications);

struct TListedRace
{
    unsigned raceId;
    unsigned unlockState;
    unsigned occurrence;
};
QByteArray classificationMonsters(const QByteArray& classification, std::initializer_list<TListedRace> races);

struct TLoot
{
    unsigned objectType;
    QByteArray name;
    unsigned dropCount;
    unsigned rarity;
    bool specialEvent;
};
struct TRaceDetails
{
    unsigned raceId = 1;
    QByteArray name = "grey rat";
    unsigned unlockState = 4;
    std::vector<TLoot> loot;
    unsigned attackRange = 2;
    std::vector<std::pair<unsigned, int>> resistances;
    std::vector<QByteArray> locations;
    // Absent: no assigned charm, and whether one may be chosen.
    std::optional<unsigned> assignedEffect;
    bool selectionEnabled = true;
    unsigned difficulty = 2;
};
QByteArray raceDetails(const TRaceDetails& race);

struct TBonusEffect
{
    unsigned id;
    QByteArray name;
    unsigned kind;
    unsigned cost;
    bool unlocked;
    // 0: not assigned.
    unsigned assignedRace;
    unsigned removalPrice;
};
// Without a remaining count when `remaining` is empty.
QByteArray bonusEffects(int points, std::initializer_list<TBonusEffect> effects, std::optional<unsigned> remaining,
                        std::initializer_list<unsigned> fullyUnlockedRaces);
QByteArray bonusPointsBalance(int points);

struct TTrackedRace
{
    unsigned raceId;
    unsigned kills;
    unsigned details1;
    unsigned details2;
    unsigned details3;
    bool fullyUnlocked;
};
QByteArray bestiaryTracker(std::initializer_list<TTrackedRace> races);

struct TBoss
{
    unsigned raceId;
    unsigned category;
    unsigned kills;
};
QByteArray bosstiary(std::initializer_list<TBoss> bosses);
QByteArray bossTracking(std::initializer_list<std::pair<unsigned, unsigned>> raceIdsAndKills);
// A locked first slot, a second slot holding `secondSlotBoss` (empty for 0) and a locked
// boosted slot.
QByteArray bossSlots(unsigned secondSlotBoss);
QByteArray showMessageDialog(unsigned kind, const QByteArray& text);
QByteArray dead();

// Character information pages without error: general statistics at a level, the account
// information with a loyalty title, and achievements 1 (plain, completed from the static table)
// and 2 (secret, named by the server).
QByteArray characterInfoGeneralStatistics(unsigned level);
QByteArray characterInfoAccount(const QByteArray& loyaltyTitle);
QByteArray characterInfoAchievements();

}  // namespace bestiarybytes

}  // namespace marok::test
