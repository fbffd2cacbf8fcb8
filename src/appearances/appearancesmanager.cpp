/*
 * Turns the bytes of the appearances asset into one table of types per category and answers
 * queries over them. A load converts into local tables, derives sets and id lists from the object
 * types in one walk, and moves the results into the members at the end. Postprocessing changes the
 * loaded tables in place, so it has to follow a load. The derived lists hold ids only, and their
 * getters copy the types out of the object table when asked. Loading and postprocessing both end
 * by drawing a new revision number.
 */
#include "appearances/appearancesmanager.h"

#include "appearances/appearanceconversion.h"
#include "appearances/appearances.pb.h"
#include "appearances/invalidmapkey.h"
#include "appearances/spriteinfoconversion.h"
#include "sprites/spritesheetmetadata.h"

#include <QString>

#include <google/protobuf/arena.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <stdexcept>

namespace marok::appearances {

namespace {

// Room for what a full asset holds, so that the sets rarely grow while they are filled.
constexpr std::size_t CUMULATIVE_RESERVE = 1400;
constexpr std::size_t LIQUID_RESERVE = 50;
constexpr std::size_t USEABLE_RESERVE = 1550;
constexpr std::size_t CONTAINER_RESERVE = 2650;
constexpr std::size_t SHOW_OFF_SOCKET_RESERVE = 2;
constexpr std::size_t UPGRADEABLE_RESERVE = 700;
constexpr std::size_t WEAROUT_RESERVE = 100;
constexpr std::size_t EXPIRE_RESERVE = 200;
constexpr std::size_t EXPIRE_STOP_RESERVE = 150;

// Shared by every manager, so that a revision names one change of one manager's types.
quint64 nextTypesRevision()
{
    // The increment comes before the return, so the first number given out is 1 and 0 stays free
    // to mean that nothing was loaded.
    static std::atomic<quint64> lastRevision{0};
    return ++lastRevision;
}
// The most types postprocessing adds to one category: the three coins, when the asset lacks
// them.
constexpr std::size_t POSTPROCESS_ADDITIONS = 3;

// A parsed asset takes megabytes of arena; the arena's own small blocks made it allocate
// thousands of times and fall back to its slow path as often.
constexpr std::size_t ARENA_START_BLOCK_SIZE = 64 * 1024;
// The cap on block growth: blocks start at 65,536 bytes and grow up to 1,048,576 bytes.
constexpr std::size_t ARENA_MAX_BLOCK_SIZE = 1024 * 1024;

constexpr TAppearanceType::ID OUTFIT_PLACEHOLDER_EFFECT_ID = 13;
constexpr int OUTFIT_PLACEHOLDER_DISPLACEMENT = 8;
constexpr int CREATURE_PRODUCT_BUYER_MINIMUM = 10;

// Callers get a reference, so the empty sets must outlive the call; one static object serves every
// manager that has not loaded yet.
const TSpecialAppearancesForProtocolParsing& emptyProtocolSets()
{
    static const TSpecialAppearancesForProtocolParsing empty;
    return empty;
}

TSpecialMeaningAppearanceTypeIDs readSpecialMeaningIds(const protobuf::appearances::Appearances& message)
{
    const auto& ids = message.special_meaning_appearance_ids();
    TSpecialMeaningAppearanceTypeIDs result;
    result.m_goldCoinID = static_cast<quint16>(ids.gold_coin_id());
    result.m_platinumCoinID = static_cast<quint16>(ids.platinum_coin_id());
    result.m_crystalCoinID = static_cast<quint16>(ids.crystal_coin_id());
    result.m_marokCoinID = static_cast<quint16>(ids.marok_coin_id());
    result.m_stampedLetterID = static_cast<quint16>(ids.stamped_letter_id());
    result.m_supplyStashID = static_cast<quint16>(ids.supply_stash_id());
    result.m_standardRewardChestID = static_cast<quint16>(ids.standard_reward_chest_id());
    return result;
}

TAppearanceTypeIdSet reservedSet(std::size_t entries)
{
    TAppearanceTypeIdSet set;
    set.reserve(entries);
    return set;
}

// The derived data of one load, built before anything of the manager changes.
struct TDerivedData
{
    std::shared_ptr<TSpecialAppearancesForProtocolParsing> pProtocolSets;
    TAppearanceTypeIdSet useable;
    // Ascending, as the lists that are asked for later.
    std::vector<TAppearanceType::ID> market;
    std::vector<TAppearanceType::ID> npcTrade;
    std::vector<TAppearanceType::ID> cyclopedia;
};

// The caller has checked that the type names a former type. With type 200 naming 100, type 200
// gets counterpart 100 and type 100 gets counterpart 200. If two types name the same former type,
// the later visit overwrites the link on it.
void linkExpiringPair(TAppearanceTypeTable& objects, TAppearanceType::ID id, TAppearanceType& type)
{
    const TAppearanceType::ID formerId = *type.m_formerObjectTypeID;
    TAppearanceType* const pFormer = objects.find(formerId);
    if (!pFormer)
        throwInvalidMapKey();
    type.m_expiryCounterpartID = formerId;
    pFormer->m_expiryCounterpartID = id;
}

// The sets and lists the object types give, and their expiring pairs linked, in one walk over
// the object types: a walk over tens of thousands of types costs more than what it does.
TDerivedData deriveFromObjects(TAppearanceTypeTable& objects)
{
    TDerivedData derived;
    TAppearanceTypeIdSet cumulative = reservedSet(CUMULATIVE_RESERVE);
    TAppearanceTypeIdSet liquid = reservedSet(LIQUID_RESERVE);
    TAppearanceTypeIdSet container = reservedSet(CONTAINER_RESERVE);
    TAppearanceTypeIdSet showOffSocket = reservedSet(SHOW_OFF_SOCKET_RESERVE);
    TAppearanceTypeIdSet upgradeable = reservedSet(UPGRADEABLE_RESERVE);
    TAppearanceTypeIdSet wearout = reservedSet(WEAROUT_RESERVE);
    TAppearanceTypeIdSet expire = reservedSet(EXPIRE_RESERVE);
    TAppearanceTypeIdSet expireStop = reservedSet(EXPIRE_STOP_RESERVE);
    derived.useable = reservedSet(USEABLE_RESERVE);
    // The walk goes in ascending id order, which is what leaves the three id lists sorted without
    // a sort. The visitor changes fields of types but adds none, so the table keeps its shape
    // while it is walked.
    objects.visitInOrder([&](TAppearanceType::ID id, TAppearanceType& type) {
        if (type.m_formerObjectTypeID)
            linkExpiringPair(objects, id, type);
        if (type.m_pMarketProperties)
            derived.market.push_back(id);
        if (type.m_pNpcTradeData)
            derived.npcTrade.push_back(id);
        // Only a type that stands for itself is listed: type 500 with cyclopedia type 400 is left
        // out, type 400 with cyclopedia type 400 goes in.
        if (type.m_cyclopediaType && *type.m_cyclopediaType == type.m_id)
            derived.cyclopedia.push_back(id);
        if (type.m_cumulative)
            cumulative.insert(id);
        if (type.m_liquidPool || type.m_liquidContainer)
            liquid.insert(id);
        // This set is not passed to the protocol sets below, so a multi-use type may also stand in
        // one of those.
        if (type.m_multiUse)
            derived.useable.insert(id);
        if (type.m_container)
            container.insert(id);
        if (type.m_showOffSocket)
            showOffSocket.insert(id);
        if (type.m_upgradeClassification)
            upgradeable.insert(id);
        if (type.m_wearout)
            wearout.insert(id);
        if (type.m_expire)
            expire.insert(id);
        if (type.m_expireStop)
            expireStop.insert(id);
    });
    // The constructor refuses an object that stands in two of these sets. It runs while the
    // manager is still unchanged, so the refusal costs only the new data.
    derived.pProtocolSets = std::make_shared<TSpecialAppearancesForProtocolParsing>(
        std::move(cumulative), std::move(liquid), std::move(container), std::move(showOffSocket),
        std::move(upgradeable), std::move(wearout), std::move(expire), std::move(expireStop));
    return derived;
}

// Positive displacement counts towards left or up, negative towards right or down. From 0 and 0, a
// type with X -4 and Y 12 gives leftUp 12 and rightDown 4. The values only grow, so neither drops
// below its start of 0.
void noteDisplacement(const TAppearanceType& type, TDisplacementReach& largest)
{
    largest.leftUp = std::max({largest.leftUp, type.m_displacementX, type.m_displacementY});
    largest.rightDown = std::max({largest.rightDown, -type.m_displacementX, -type.m_displacementY});
}

// Copies of the object types of the ids, which a load found among its object types.
std::vector<TAppearanceType> objectTypesOf(const TAppearanceTypeTable& objects,
                                           const std::vector<TAppearanceType::ID>& ids)
{
    std::vector<TAppearanceType> result;
    result.reserve(ids.size());
    for (const TAppearanceType::ID id : ids) {
        const TAppearanceType* const pType = objects.find(id);
        if (!pType)
            throwInvalidMapKey();
        result.push_back(*pType);
    }
    return result;
}

}  // namespace

// Both shared objects exist from the start, so their getters have something to return before the
// first load. The protocol sets stay null until then, and their getter covers that case.
TAppearancesManager::TAppearancesManager()
    : m_pSpritesheetMapping(std::make_shared<sprites::TAppearanceTypeSpritesheetMapping>())
    , m_pUseableAppearances(std::make_shared<TUseableAppearances>())
{
}

TAppearancesManager::~TAppearancesManager() = default;

void TAppearancesManager::loadAppearances(const QByteArray& assetBytes,
                                          std::shared_ptr<sprites::TSpritesheetsMetadataManager> pMetadata)
{
    // Checked before any parsing, because every conversion below dereferences the metadata.
    if (!pMetadata)
        throw std::invalid_argument("The appearances need the spritesheet metadata");
    // Parsed into an arena: the tens of thousands of parsed parts are freed at once with it.
    google::protobuf::ArenaOptions arenaOptions;
    arenaOptions.start_block_size = ARENA_START_BLOCK_SIZE;
    arenaOptions.max_block_size = ARENA_MAX_BLOCK_SIZE;
    // The message belongs to this arena and must not be deleted on its own. It goes when the
    // function returns or throws, so nothing kept in the tables may point into it.
    google::protobuf::Arena arena(arenaOptions);
    auto& message = *google::protobuf::Arena::CreateMessage<protobuf::appearances::Appearances>(&arena);
    if (!message.ParseFromArray(assetBytes.constData(), assetBytes.size()))
        throw std::runtime_error("The appearances asset does not parse completely");

    // Read ahead of the loop because converting each type needs these ids. They reach the
    // program-wide setting only after the whole load has succeeded.
    const TSpecialMeaningAppearanceTypeIDs specialIds = readSpecialMeaningIds(message);
    TCategoryTables types;
    const std::pair<int, const google::protobuf::RepeatedPtrField<protobuf::appearances::Appearance>*> lists[] = {
        {APPEARANCE_CATEGORY_EFFECTS, &message.effect()},
        {APPEARANCE_CATEGORY_MISSILES, &message.missile()},
        {APPEARANCE_CATEGORY_OBJECTS, &message.object()},
        {APPEARANCE_CATEGORY_OUTFITS, &message.outfit()},
    };
    TSpriteLocationPool pool;
    TDisplacementReach largestDisplacement;
    for (const auto& [category, pList] : lists) {
        // The category number is the index into the array, so the order of the entries in the list
        // above does not matter.
        TAppearanceTypeTable& table = types[static_cast<std::size_t>(category)];
        table.reserve(static_cast<std::size_t>(pList->size()) + POSTPROCESS_ADDITIONS);
        // Each type is converted where it is stored: a type is a few hundred bytes.
        for (const auto& entry : *pList) {
            TAppearanceType& type = table.insertDefault(static_cast<TAppearanceType::ID>(entry.id()));
            convertAppearance(entry, category, *pMetadata, specialIds, pool, type);
            // A creature shows an outfit, or an object in its place.
            if (category == APPEARANCE_CATEGORY_OUTFITS || category == APPEARANCE_CATEGORY_OBJECTS)
                noteDisplacement(type, largestDisplacement);
        }
    }
    // Runs only once all objects are converted, since an expiring type may name a former type that
    // comes later in the asset.
    TDerivedData derived = deriveFromObjects(types[APPEARANCE_CATEGORY_OBJECTS]);

    // Nothing below throws: the new state replaces the old one as a whole.
    m_appearanceTypes = std::move(types);
    // Each load installs a new object here, so a reference from
    // getSpecialAppearancesForProtocolParsing must not be kept across a load.
    m_pSpecialAppearancesForProtocolParsing = std::move(derived.pProtocolSets);
    // Here the object stays and only its ids are replaced, so holders of the pointer from
    // getUseableAppearances see the new load without asking again.
    m_pUseableAppearances->m_objectTypeIds = std::move(derived.useable);
    m_marketTypeIds = std::move(derived.market);
    m_npcTradeTypeIds = std::move(derived.npcTrade);
    m_cyclopediaTypeIds = std::move(derived.cyclopedia);
    m_largestDisplacement = largestDisplacement;
    setSpecialMeaningAppearanceTypeIDs(specialIds);
    m_typesRevision = nextTypesRevision();
}

void TAppearancesManager::postprocessAppearances(const sprites::TSpritesheetsMetadataManager& metadata)
{
    // This lookup comes first because it can throw, and nothing has changed yet. getFrameGroup
    // returns a copy, so the animation settings below leave the effect itself as it was.
    TSpriteInfo placeholderLayout = getAppearanceType(APPEARANCE_CATEGORY_EFFECTS, OUTFIT_PLACEHOLDER_EFFECT_ID)
                                        .getFrameGroup(FRAME_GROUP_OBJECT_INITIAL);
    placeholderLayout.m_animation.m_synchronized = true;
    placeholderLayout.m_animation.m_loopKind = SPRITE_ANIMATION_LOOP_INFINITE;
    TAppearanceType outfit;
    outfit.m_id = 0;
    outfit.m_category = APPEARANCE_CATEGORY_OUTFITS;
    outfit.m_displacementX = OUTFIT_PLACEHOLDER_DISPLACEMENT;
    outfit.m_displacementY = OUTFIT_PLACEHOLDER_DISPLACEMENT;
    outfit.setFrameGroup(FRAME_GROUP_OUTFIT_IDLE, std::move(placeholderLayout));
    completeFrameGroups(outfit);
    // Has to come before the outfit is moved into the table. The placeholder's 8 and 8 raise
    // leftUp to at least 8 and leave rightDown alone.
    noteDisplacement(outfit, m_largestDisplacement);
    // Replaces an outfit 0 that is already there, so a repeated call does not add a second one. It
    // precedes the walk below so that the placeholder's spritesheets are recorded too.
    m_appearanceTypes[APPEARANCE_CATEGORY_OUTFITS].insertOrAssign(std::move(outfit));

    forEachAppearanceType([this, &metadata](const TAppearanceType& type) {
        m_pSpritesheetMapping->addAppearanceType(metadata, type);
        return true;
    });

    const TSpecialMeaningAppearanceTypeIDs& ids = getSpecialMeaningAppearanceTypeIDs();
    TAppearanceTypeTable& objects = m_appearanceTypes[APPEARANCE_CATEGORY_OBJECTS];
    // A coin missing from the objects is added as a default type; one that exists keeps its other
    // fields and changes only its category.
    for (const TAppearanceType::ID coin : {ids.m_goldCoinID, ids.m_platinumCoinID, ids.m_crystalCoinID})
        objects.findOrAdd(coin).m_objectCategory = CATEGORY_GOLD;
    // A second number after the one from the load, because outfit 0 and the coins have changed
    // since; copies taken in between must count as stale.
    m_typesRevision = nextTypesRevision();
}

const TAppearanceTypeTable& TAppearancesManager::findCategory(int category) const
{
    if (category < 0 || category >= static_cast<int>(m_appearanceTypes.size()))
        throwInvalidMapKey();
    return m_appearanceTypes[static_cast<std::size_t>(category)];
}

// The reference points into the manager's own table, so it must not be kept across a later load.
const TAppearanceType& TAppearancesManager::getAppearanceType(int category, const TAppearanceType::ID& id) const
{
    const TAppearanceType* const pType = findCategory(category).find(id);
    if (!pType)
        throw std::invalid_argument(QStringLiteral("The TAppearanceType::ID %1 does not exist in %2!")
                                        .arg(id)
                                        .arg(getAppearanceCategoryName(category))
                                        .toStdString());
    return *pType;
}

// Only a missing id gives false; a category such as -1 or 4 throws.
bool TAppearancesManager::hasAppearanceType(int category, const TAppearanceType::ID& id) const
{
    return findCategory(category).contains(id);
}

const TSpecialAppearancesForProtocolParsing& TAppearancesManager::getSpecialAppearancesForProtocolParsing() const
{
    return m_pSpecialAppearancesForProtocolParsing ? *m_pSpecialAppearancesForProtocolParsing : emptyProtocolSets();
}

std::shared_ptr<TUseableAppearances> TAppearancesManager::getUseableAppearances() const
{
    return m_pUseableAppearances;
}

std::vector<TAppearanceType> TAppearancesManager::getMarketAppearanceTypes() const
{
    // Taken when asked, so it shows the expiry links and the gold category set after loading.
    return objectTypesOf(m_appearanceTypes[APPEARANCE_CATEGORY_OBJECTS], m_marketTypeIds);
}

std::vector<TAppearanceType> TAppearancesManager::getAppearanceTypesWithNpcTradeData() const
{
    return objectTypesOf(m_appearanceTypes[APPEARANCE_CATEGORY_OBJECTS], m_npcTradeTypeIds);
}

std::vector<TAppearanceType> TAppearancesManager::getCyclopediaAppearanceTypes() const
{
    return objectTypesOf(m_appearanceTypes[APPEARANCE_CATEGORY_OBJECTS], m_cyclopediaTypeIds);
}

TDisplacementReach TAppearancesManager::getLargestDisplacement() const
{
    return m_largestDisplacement;
}

void TAppearancesManager::forEachAppearanceType(const std::function<bool(const TAppearanceType&)>& visit) const
{
    // The categories' numbers are their places in the array, so it holds them in ascending order.
    for (const TAppearanceTypeTable& types : m_appearanceTypes) {
        // The result is false when the visitor stopped the walk. Without passing that on, the next
        // category would start again after a stop.
        const bool completed = types.visitInOrder(
            [&visit](TAppearanceType::ID, const TAppearanceType& type) { return visit(type); });
        if (!completed)
            return;
    }
}

std::shared_ptr<sprites::TAppearanceTypeSpritesheetMapping> TAppearancesManager::getAppearanceTypeSpritesheetMapping()
    const
{
    return m_pSpritesheetMapping;
}

std::set<QString> TAppearancesManager::getCreatureProductBuyerNames() const
{
    // Shared by all managers. An empty set means not found yet, so a call before the first load
    // does not fix an empty answer for good.
    static std::set<QString> buyers;
    if (buyers.empty())
        buyers = collectCreatureProductBuyerNames(getAppearanceTypesWithNpcTradeData());
    return buyers;
}

std::set<QString> TAppearancesManager::getStashTraderNames() const
{
    // The name sets build on each other: buyers, then stash traders, then depot search traders. A
    // change to the buyers therefore reaches all three.
    return makeStashTraderNames(getCreatureProductBuyerNames());
}

std::set<QString> TAppearancesManager::getDepotSearchTraderNames() const
{
    return makeDepotSearchTraderNames(getStashTraderNames());
}

std::set<QString> collectCreatureProductBuyerNames(const std::vector<TAppearanceType>& typesWithNpcTradeData)
{
    // Counts offers, not types. An NPC with two paying offers in different currencies on each of
    // five types reaches 5 * 2 = 10 and is included, while nine offers are not enough.
    std::map<QString, int> counts;
    for (const TAppearanceType& type : typesWithNpcTradeData) {
        // The null check on the offers guards the loop below, which dereferences the pointer.
        if (!type.isCumulativeMarketObject() || !type.m_pNpcTradeData
            || type.m_objectCategory != CATEGORY_CREATURE_PRODUCTS)
            continue;
        for (const TNpcTradeData& offer : *type.m_pNpcTradeData) {
            if (offer.m_buyPrice > 0)
                ++counts[offer.m_npcName];
        }
    }
    std::set<QString> buyers;
    for (const auto& [name, count] : counts) {
        if (count >= CREATURE_PRODUCT_BUYER_MINIMUM)
            buyers.insert(name);
    }
    return buyers;
}

std::set<QString> makeStashTraderNames(const std::set<QString>& creatureProductBuyers)
{
    std::set<QString> names = creatureProductBuyers;
    for (const char* name : {"Talila", "Tamoril", "Valindara"})
        names.insert(QString::fromLatin1(name));
    // Erased after the copy and the inserts, so the name is gone whichever of them brought it in.
    names.erase(QStringLiteral("Tom"));
    return names;
}

std::set<QString> makeDepotSearchTraderNames(const std::set<QString>& stashTraders)
{
    // Starts from the stash traders, so the name erased there stays out here too, as the list
    // below does not add it back.
    std::set<QString> names = stashTraders;
    for (const char* name :
         {"Alesar", "Alexander", "Flint", "Gnomission", "Haroun", "Lailene", "Nah'bob", "Rafzan", "Rashid", "Yaman"})
        names.insert(QString::fromLatin1(name));
    return names;
}

}  // namespace marok::appearances
