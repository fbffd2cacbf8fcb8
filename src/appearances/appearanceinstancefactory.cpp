/*
 * Turns ids, server messages and stored type ids into drawable instances. A create method looks
 * the type up through getAppearanceType, which hands out an empty type in place of one it cannot
 * find, and then lets the shared tracker build the instance so that it is counted. For server
 * data, createFromProtocol asks objectInstanceClass which kind the message describes, narrows the
 * numbers to the ranges the kinds take and passes on to the matching create method; outfits inside
 * a show-off socket come from createFromOutfitMessage. Instances point to their type without
 * owning it, so the appearances manager and this factory, which holds the empty types, must
 * outlive them.
 */
#include "appearances/appearanceinstancefactory.h"

#include "appearances/appearanceinstancetracker.h"
#include "appearances/appearancesmanager.h"
#include "appearances/containerobjectappearanceinstance.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "appearances/customizableoutfitappearanceinstance.h"
#include "appearances/expireobjectappearanceinstance.h"
#include "appearances/fieldeffectinstance.h"
#include "appearances/hangableobjectappearanceinstance.h"
#include "appearances/missileeffectinstance.h"
#include "appearances/objectoutfitappearanceinstance.h"
#include "appearances/patternobjectappearanceinstance.h"
#include "appearances/showoffsocketappearanceinstance.h"
#include "appearances/upgradeableobjectappearanceinstance.h"
#include "appearances/wearoutobjectappearanceinstance.h"
#include "protobuf/protocol/world_appearances.pb.h"
#include "protobuf/protocol/world_creatures.pb.h"
#include "protobuf/protocol/world_outfits.pb.h"
#include "shared/colors/colorpalette.h"

#include <QLoggingCategory>

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace marok::appearances {

namespace {

Q_LOGGING_CATEGORY(lcFactory, "marok.appearances.factory")

constexpr int CATEGORY_COUNT = 4;
// Indexed by the kind given to createTutorialFieldEffect, which takes its upper bound from the
// size of this array: an effect id added here becomes a new valid kind, and reordering changes
// what the existing kinds show.
constexpr TAppearanceType::ID TUTORIAL_MARKER_EFFECTS[] = {56, 57};
// The last bit of a quint32 mask; a shift by 32 or more in categoriesOf would be undefined.
constexpr int HIGHEST_CATEGORY_BIT = 31;
// The row given to the first outfit of a show-off socket when the socket holds a second one too.
constexpr quint8 MOUNTED_ROW = 1;

namespace protocol = marok::protobuf::protocol;

// Goes from index to colour and back to index, so the result is one the palette itself gives for
// that colour. The cap comes first because the lookup takes an int: 300 is looked up as 255, and a
// value past the int range cannot turn negative.
quint8 paletteIndex(quint32 index)
{
    return shared::outfitColorIndexFromColor(shared::outfitColorFromIndex(int(std::min<quint32>(index, 0xFF))));
}

// Addons come as bits: 1 sets the first, 2 the second, 3 both, and higher bits are ignored. The
// message's detail colour ends up in feetColor.
TOutfitConfiguration configurationOf(const protocol::Outfit& outfit)
{
    const protocol::OutfitColor& colors = outfit.colors();
    TOutfitConfiguration configuration;
    configuration.headColor = paletteIndex(colors.head());
    configuration.torsoColor = paletteIndex(colors.torso());
    configuration.legsColor = paletteIndex(colors.legs());
    configuration.feetColor = paletteIndex(colors.detail());
    configuration.firstAddon = (outfit.addons() & 1u) != 0;
    configuration.secondAddon = (outfit.addons() & 2u) != 0;
    return configuration;
}

// Bit n of the mask stands for the category with the value n. Bit 0 is skipped, so a mask of 10
// (bits 1 and 3) gives categories 1 and 3, while a mask of 1 gives an empty set.
std::set<EObjectCategory> categoriesOf(quint32 mask)
{
    std::set<EObjectCategory> categories;
    for (int bit = 1; bit <= HIGHEST_CATEGORY_BIT; ++bit)
        if ((mask >> bit) & 1u)
            categories.insert(EObjectCategory(bit));
    return categories;
}

}  // namespace

// The order of the table is the order of precedence: a message that carries both the cumulative
// and the container extension counts as Cumulative. The type matters just where none of the
// extensions is present.
EObjectInstanceClass objectInstanceClass(const protocol::AppearanceInstance& protocolInstance,
                                         const TAppearanceType& type)
{
    // The first extension present decides.
    const std::pair<bool, EObjectInstanceClass> extensions[] = {
        {protocolInstance.HasExtension(protocol::LiquidObject::liquid_object), EObjectInstanceClass::Liquid},
        {protocolInstance.HasExtension(protocol::CumulativeObject::cumulative_object),
         EObjectInstanceClass::Cumulative},
        {protocolInstance.HasExtension(protocol::ContainerObject::container_object), EObjectInstanceClass::Container},
        {protocolInstance.HasExtension(protocol::ShowOffSocketObject::show_off_socket_object),
         EObjectInstanceClass::ShowOffSocket},
        {protocolInstance.HasExtension(protocol::UpgradeableObject::upgradeable_object),
         EObjectInstanceClass::Upgradeable},
        {protocolInstance.HasExtension(protocol::WearoutObject::wearout_object), EObjectInstanceClass::Wearout},
        {protocolInstance.HasExtension(protocol::ExpireObject::expire_object), EObjectInstanceClass::Expire},
    };
    for (const auto& [present, objectClass] : extensions)
        if (present)
            return objectClass;
    return plainObjectInstanceClass(type);
}

// Both objectInstanceClass and createObject ask here, so the class foretold for a plain object and
// the instance made of it agree on what hangs.
EObjectInstanceClass plainObjectInstanceClass(const TAppearanceType& type)
{
    return type.m_hang ? EObjectInstanceClass::Hangable : EObjectInstanceClass::Pattern;
}

// typeid on a reference to a polymorphic object gives its dynamic type, so the comparison is exact
// where a dynamic_cast would also accept derived classes. The table is indexed by the enum value:
// a class inserted in the middle of EObjectInstanceClass must be inserted at the same place here,
// or the later ones are compared with the wrong type.
bool isOfObjectInstanceClass(const TAppearanceInstance& instance, EObjectInstanceClass objectClass)
{
    // In the order of the classes.
    static const std::type_info* const CLASS_TYPES[] = {
        &typeid(TPatternObjectAppearanceInstance),     &typeid(THangableObjectAppearanceInstance),
        &typeid(TLiquidObjectAppearanceInstance),      &typeid(TCumulativeObjectAppearanceInstance),
        &typeid(TContainerObjectAppearanceInstance),   &typeid(TShowOffSocketAppearanceInstance),
        &typeid(TUpgradeableObjectAppearanceInstance), &typeid(TWearoutObjectAppearanceInstance),
        &typeid(TExpireObjectAppearanceInstance),
    };
    const auto index = static_cast<std::size_t>(objectClass);
    // The bound is tested before the table is read, so a value past its end answers false.
    return index < std::size(CLASS_TYPES) && typeid(instance) == *CLASS_TYPES[index];
}

TAppearanceInstanceFactory::TAppearanceInstanceFactory(std::shared_ptr<TAppearancesManager> pAppearancesManager,
                                                       QObject* pParent)
    : QObject(pParent)
    , m_pAppearancesManager(std::move(pAppearancesManager))
{
    // Fills keys 0 to 3 once. getAppearanceType returns references into this map and instances
    // keep pointers to them; std::map does not move its entries, so these stay valid as long as
    // the factory lives.
    for (int category = 0; category < CATEGORY_COUNT; ++category) {
        TAppearanceType& fallback = m_fallbackTypes[category];
        // An instance cannot be constructed on a type without a frame group, so the empty type
        // gets one with a default layout.
        fallback.setFrameGroup(FRAME_GROUP_OBJECT_INITIAL, TSpriteInfo());
    }
    // The create methods use the tracker without a null test, so it is made even when there is no
    // manager; it then gets a null spritesheet mapping.
    m_pAppearanceInstanceTracker = std::make_shared<TAppearanceInstanceTracker>(
        m_pAppearancesManager ? m_pAppearancesManager->getAppearanceTypeSpritesheetMapping() : nullptr);
}

TAppearanceInstanceFactory::~TAppearanceInstanceFactory() = default;

std::shared_ptr<TAppearanceInstanceTracker> TAppearanceInstanceFactory::getAppearanceInstanceTracker() const
{
    return m_pAppearanceInstanceTracker;
}

// Gives a usable reference whatever the input: with no manager, an unknown id or one of the two
// exceptions below, control falls through to the empty types. Callers that must tell an unknown id
// from a known one have to ask hasAppearanceType, since the result does not show the difference.
const TAppearanceType& TAppearanceInstanceFactory::getAppearanceType(int category, TAppearanceType::ID id) const
{
    // Asked first, so that an id the appearances do not know (every id before they are loaded)
    // costs a lookup and not an exception.
    try {
        if (m_pAppearancesManager && m_pAppearancesManager->hasAppearanceType(category, id))
            return m_pAppearancesManager->getAppearanceType(category, id);
    } catch (const std::invalid_argument&) {
        // A manager that knows the id but cannot give its type.
    } catch (const std::out_of_range&) {
        // A category the appearances do not have.
    }
    const auto fallback = m_fallbackTypes.find(category);
    // A category outside 0 to 3, such as 7, has no empty type of its own and gets the one for
    // objects.
    return fallback != m_fallbackTypes.end() ? fallback->second : m_fallbackTypes.at(APPEARANCE_CATEGORY_OBJECTS);
}

// False without a manager. createFromOutfitMessage relies on this test to refuse an unknown outfit
// before getAppearanceType would replace it with the empty type.
bool TAppearanceInstanceFactory::hasAppearanceType(int category, TAppearanceType::ID id) const
{
    return m_pAppearancesManager && m_pAppearancesManager->hasAppearanceType(category, id);
}

std::shared_ptr<TObjectAppearanceInstance> TAppearanceInstanceFactory::createObject(
    TAppearanceType::ID id, const worldmap::TWorldMapCoordinate& coordinate, const TAnimationInfo& animationInfo) const
{
    // The type, not the caller, decides what is made. The coordinate goes to the pattern instance
    // alone; a hangable one is built without it.
    const TAppearanceType& type = getAppearanceType(APPEARANCE_CATEGORY_OBJECTS, id);
    if (plainObjectInstanceClass(type) == EObjectInstanceClass::Hangable)
        return m_pAppearanceInstanceTracker->make_shared<THangableObjectAppearanceInstance>(type, animationInfo);
    return m_pAppearanceInstanceTracker->make_shared<TPatternObjectAppearanceInstance>(type, coordinate, animationInfo);
}

std::shared_ptr<TCumulativeObjectAppearanceInstance> TAppearanceInstanceFactory::createCumulativeObject(
    TAppearanceType::ID id, quint8 count, const TAnimationInfo& animationInfo) const
{
    return m_pAppearanceInstanceTracker->make_shared<TCumulativeObjectAppearanceInstance>(
        getAppearanceType(APPEARANCE_CATEGORY_OBJECTS, id), count, animationInfo);
}

std::shared_ptr<TLiquidObjectAppearanceInstance> TAppearanceInstanceFactory::createLiquidObject(
    TAppearanceType::ID id, ELiquidType liquidType, const TAnimationInfo& animationInfo) const
{
    return m_pAppearanceInstanceTracker->make_shared<TLiquidObjectAppearanceInstance>(
        getAppearanceType(APPEARANCE_CATEGORY_OBJECTS, id), liquidType, animationInfo);
}

std::shared_ptr<TContainerObjectAppearanceInstance> TAppearanceInstanceFactory::createContainerObject(
    TAppearanceType::ID id, bool hasCategories, const std::set<EObjectCategory>& categories, bool hasCount,
    quint32 count, const TAnimationInfo& animationInfo) const
{
    return m_pAppearanceInstanceTracker->make_shared<TContainerObjectAppearanceInstance>(
        getAppearanceType(APPEARANCE_CATEGORY_OBJECTS, id), hasCategories, categories, hasCount, count, animationInfo);
}

// Ids are looked up within a category, so the same number can name an object, an effect, a missile
// and an outfit; each create method has to pass the category that fits its kind.
std::shared_ptr<TFieldEffectInstance> TAppearanceInstanceFactory::createFieldEffect(
    TAppearanceType::ID id, const worldmap::TWorldMapCoordinate& coordinate, quint8 elevation,
    const TAnimationInfo& animationInfo) const
{
    return m_pAppearanceInstanceTracker->make_shared<TFieldEffectInstance>(
        getAppearanceType(APPEARANCE_CATEGORY_EFFECTS, id), coordinate, elevation, animationInfo);
}

std::shared_ptr<TMissileEffectInstance> TAppearanceInstanceFactory::createMissile(
    TAppearanceType::ID id, const worldmap::TWorldMapCoordinate& from, quint8 fromElevation,
    const worldmap::TWorldMapCoordinate& to, quint8 toElevation, const TAnimationInfo& animationInfo) const
{
    return m_pAppearanceInstanceTracker->make_shared<TMissileEffectInstance>(
        getAppearanceType(APPEARANCE_CATEGORY_MISSILES, id), from, fromElevation, to, toElevation, animationInfo);
}

std::shared_ptr<TUpgradeableObjectAppearanceInstance> TAppearanceInstanceFactory::createUpgradeableObject(
    TAppearanceType::ID id, quint8 tier, const TAnimationInfo& animationInfo) const
{
    return m_pAppearanceInstanceTracker->make_shared<TUpgradeableObjectAppearanceInstance>(
        getAppearanceType(APPEARANCE_CATEGORY_OBJECTS, id), tier, animationInfo);
}

std::shared_ptr<TWearoutObjectAppearanceInstance> TAppearanceInstanceFactory::createWearoutObject(
    TAppearanceType::ID id, quint32 charges, bool unused, const TAnimationInfo& animationInfo) const
{
    return m_pAppearanceInstanceTracker->make_shared<TWearoutObjectAppearanceInstance>(
        getAppearanceType(APPEARANCE_CATEGORY_OBJECTS, id), charges, unused, animationInfo);
}

// Takes milliseconds, whereas the server sends seconds; createFromProtocol converts them before it
// calls this.
std::shared_ptr<TExpireObjectAppearanceInstance> TAppearanceInstanceFactory::createExpireObject(
    TAppearanceType::ID id, qint64 remainingMilliseconds, bool unused, bool countdownStopped,
    const TAnimationInfo& animationInfo) const
{
    return m_pAppearanceInstanceTracker->make_shared<TExpireObjectAppearanceInstance>(
        getAppearanceType(APPEARANCE_CATEGORY_OBJECTS, id), remainingMilliseconds, unused, countdownStopped,
        animationInfo);
}

// Builds an object from a type id alone, with no field to stand on. Kinds without a case of their
// own, Hangable among them, go on to createObject with a default coordinate, so a patterned object
// gets the pattern of that coordinate.
std::shared_ptr<TObjectAppearanceInstance> TAppearanceInstanceFactory::createObjectFromTypeID(
    const TObjectAppearanceInstanceTypeID& typeID, const TAnimationInfo& animationInfo) const
{
    switch (typeID.kind) {
    case TObjectAppearanceInstanceTypeID::Liquid:
        return createLiquidObject(typeID.typeId, ELiquidType(typeID.liquidType), animationInfo);
    case TObjectAppearanceInstanceTypeID::Upgradeable:
        return createUpgradeableObject(typeID.typeId, typeID.tier, animationInfo);
    case TObjectAppearanceInstanceTypeID::Cumulative:
        // The count is signed and wider than the instance takes: -5 becomes 0 and 300 becomes 255,
        // where a bare cast would turn 300 into 44.
        return createCumulativeObject(typeID.typeId, quint8(std::clamp<qint32>(typeID.count, 0, 0xFF)), animationInfo);
    default:
        break;
    }
    auto pObject = createObject(typeID.typeId, worldmap::TWorldMapCoordinate(), animationInfo);
    // createObject chooses by the type's own hang flag and not by typeID.kind, so the result may
    // be a pattern instance even here. The cast then gives null and the hook direction is dropped.
    if (typeID.kind == TObjectAppearanceInstanceTypeID::Hangable)
        if (auto* pHangable = dynamic_cast<THangableObjectAppearanceInstance*>(pObject.get()))
            pHangable->setHookDirection(typeID.hookDirection);
    return pObject;
}

// Picks the cheaper plain outfit when the configuration could not show. With one layer and a
// pattern height of 3, an outfit with no addon chosen is plain and one with the second addon is
// customizable; with two layers it is customizable whatever the addons.
std::shared_ptr<TOutfitAppearanceInstance> TAppearanceInstanceFactory::createOutfit(
    TAppearanceType::ID id, quint8 direction, const TOutfitConfiguration& configuration,
    const TAnimationInfo& animationInfo) const
{
    const TAppearanceType& type = getAppearanceType(APPEARANCE_CATEGORY_OUTFITS, id);
    const TSpriteInfo frameGroup = type.getFrameGroup(FRAME_GROUP_OBJECT_INITIAL);
    const bool hasMask = frameGroup.m_layers > 1;
    const bool showsAddons = frameGroup.m_patternHeight >= 2 && (configuration.firstAddon || configuration.secondAddon);
    if (hasMask || showsAddons)
        return createCustomizableOutfit(type, direction, configuration, animationInfo);
    return createPlainOutfit(type, direction, animationInfo);
}

std::shared_ptr<TOutfitAppearanceInstance> TAppearanceInstanceFactory::createCustomizableOutfit(
    const TAppearanceType& type, quint8 direction, const TOutfitConfiguration& configuration,
    const TAnimationInfo& animationInfo) const
{
    return m_pAppearanceInstanceTracker->make_shared<TCustomizableOutfitAppearanceInstance>(
        type, direction, configuration, animationInfo);
}

// Makes a plain outfit even of a type that has a colour mask or addon rows, as there is no
// configuration to apply; createOutfit is the one that chooses.
std::shared_ptr<TOutfitAppearanceInstance> TAppearanceInstanceFactory::createOutfitById(
    TAppearanceType::ID id, quint8 direction, const TAnimationInfo& animationInfo) const
{
    return createPlainOutfit(getAppearanceType(APPEARANCE_CATEGORY_OUTFITS, id), direction, animationInfo);
}

std::shared_ptr<TOutfitAppearanceInstance> TAppearanceInstanceFactory::createPlainOutfit(
    const TAppearanceType& type, quint8 direction, const TAnimationInfo& animationInfo) const
{
    return m_pAppearanceInstanceTracker->make_shared<TOutfitAppearanceInstance>(type, direction, animationInfo);
}

// The id is an object's, so the type comes from the objects category although the result is used
// as an outfit.
std::shared_ptr<TOutfitAppearanceInstance> TAppearanceInstanceFactory::createObjectOutfit(
    TAppearanceType::ID objectId, const TAnimationInfo& animationInfo) const
{
    return m_pAppearanceInstanceTracker->make_shared<TObjectOutfitAppearanceInstance>(
        getAppearanceType(APPEARANCE_CATEGORY_OBJECTS, objectId), animationInfo);
}

// An outfit id takes precedence over an object id: when it is present but cannot be used the
// answer is null, and the object id is not tried. With neither present the answer is null without
// a log entry.
std::shared_ptr<TOutfitAppearanceInstance> TAppearanceInstanceFactory::createFromOutfitMessage(
    const protocol::Outfit& outfit, quint8 direction) const
{
    if (outfit.has_outfit_id()) {
        // The range is tested before the cast, so 65541 is refused here and is not cut down to a
        // 16-bit id that names some other outfit.
        if (outfit.outfit_id() > 0xFFFF
            || !hasAppearanceType(APPEARANCE_CATEGORY_OUTFITS, TAppearanceType::ID(outfit.outfit_id()))) {
            qCWarning(lcFactory) << "The server named an unknown outfit look type" << outfit.outfit_id();
            return nullptr;
        }
        // A known id can still have a type that no outfit can be built on, which shows as
        // std::invalid_argument. It is caught here so that one bad look costs its own picture and
        // not the whole message being read.
        try {
            return createOutfit(TAppearanceType::ID(outfit.outfit_id()), direction, configurationOf(outfit), {});
        } catch (const std::invalid_argument& error) {
            qCWarning(lcFactory) << "The outfit look type" << outfit.outfit_id() << "cannot be drawn:" << error.what();
            return nullptr;
        }
    }
    if (outfit.has_object_type_id())
        return createObjectOutfit(TAppearanceType::ID(std::min<quint32>(outfit.object_type_id(), 0xFFFF)), {});
    return nullptr;
}

// Handles ids past 16 bits first, then lets the extensions of the message choose the create
// method. The coordinate is used for plain objects and for the empty type; the kinds with state of
// their own are built without it.
std::shared_ptr<TAppearanceInstance> TAppearanceInstanceFactory::createFromProtocol(
    const protocol::AppearanceInstance& protocolInstance, const worldmap::TWorldMapCoordinate& coordinate,
    qint64 animationStartTime) const
{
    // Cut off at 0 before the cast, since -1 as a quint64 would be a start time at the far end of
    // the range.
    const TAnimationInfo animationInfo{quint64(std::max<qint64>(animationStartTime, 0)), 0};
    // An id past 16 bits names no type: the empty type, which draws nothing.
    if (protocolInstance.type_id() > 0xFFFF)
        return m_pAppearanceInstanceTracker->make_shared<TPatternObjectAppearanceInstance>(
            m_fallbackTypes.at(APPEARANCE_CATEGORY_OBJECTS), coordinate, animationInfo);
    // Loses nothing, as larger ids have returned above.
    const auto id = TAppearanceType::ID(protocolInstance.type_id());
    switch (objectInstanceClass(protocolInstance, getAppearanceType(APPEARANCE_CATEGORY_OBJECTS, id))) {
    case EObjectInstanceClass::Liquid: {
        const auto& liquid = protocolInstance.GetExtension(protocol::LiquidObject::liquid_object);
        // Values past 255 are capped before they become the enum, so 300 arrives as 255.
        return createLiquidObject(id, ELiquidType(std::min<quint32>(liquid.liquid_type(), 0xFF)), animationInfo);
    }
    case EObjectInstanceClass::Cumulative: {
        const auto& cumulative = protocolInstance.GetExtension(protocol::CumulativeObject::cumulative_object);
        // Capping keeps a large stack looking large: 300 gives 255, where a cast alone would give
        // 44.
        return createCumulativeObject(id, quint8(std::min<quint32>(cumulative.count(), 0xFF)), animationInfo);
    }
    case EObjectInstanceClass::Container: {
        const auto& container = protocolInstance.GetExtension(protocol::ContainerObject::container_object);
        // The two flags decide, not the values beside them. Without the quick loot flag the
        // category mask is ignored and the set stays empty; a count of 0 with its flag set stays
        // distinct from having no count at all.
        const bool hasCategories = container.is_quick_loot_container();
        const bool hasCount = container.has_object_count_flag();
        return createContainerObject(id, hasCategories,
                                     hasCategories ? categoriesOf(container.quick_loot_categories())
                                                   : std::set<EObjectCategory>(),
                                     hasCount, hasCount ? container.object_count() : 0, animationInfo);
    }
    case EObjectInstanceClass::ShowOffSocket: {
        const auto& socket = protocolInstance.GetExtension(protocol::ShowOffSocketObject::show_off_socket_object);
        const auto direction = quint8(socket.direction());
        // Either may be null. A part missing from the message reads as protobuf's default message,
        // which names no look, so no separate test for presence is needed.
        const auto pFirst = createFromOutfitMessage(socket.outfit(), direction);
        const auto pSecond = createFromOutfitMessage(socket.mount_outfit(), direction);
        // The first outfit changes to the mounted row just when there is a second to go with it;
        // alone, or if the second could not be made, it keeps the orientation it was created with.
        if (pFirst && pSecond)
            pFirst->setOrientation(direction, direction, MOUNTED_ROW, false);
        // The socket itself is not counted: its contents are.
        return std::make_shared<TShowOffSocketAppearanceInstance>(getAppearanceType(APPEARANCE_CATEGORY_OBJECTS, id),
                                                                  socket.platform_visible(), pFirst, pSecond);
    }
    case EObjectInstanceClass::Upgradeable: {
        const auto& upgradeable = protocolInstance.GetExtension(protocol::UpgradeableObject::upgradeable_object);
        return createUpgradeableObject(id, quint8(std::min<quint32>(upgradeable.tier(), 0xFF)), animationInfo);
    }
    case EObjectInstanceClass::Wearout: {
        const auto& wearout = protocolInstance.GetExtension(protocol::WearoutObject::wearout_object);
        // The charges go on uncapped, as the instance takes the full 32 bits. The message's
        // count_hidden fills the parameter called unused.
        return createWearoutObject(id, wearout.wearout_count(), wearout.count_hidden(), animationInfo);
    }
    case EObjectInstanceClass::Expire: {
        const auto& expire = protocolInstance.GetExtension(protocol::ExpireObject::expire_object);
        // Widened to 64 bits before the multiplication: 5,000,000 seconds become 5,000,000,000
        // milliseconds, which would not fit in 32 bits. As with charges, the hidden flag is passed
        // on as unused.
        return createExpireObject(id, qint64(expire.remaining_seconds()) * 1000, expire.time_hidden(),
                                  expire.expire_stop(), animationInfo);
    }
    // Neither has state in the message to unpack. Both leave the switch for createObject, which
    // reads the type again and chooses between the two itself.
    case EObjectInstanceClass::Pattern:
    case EObjectInstanceClass::Hangable:
        break;
    }
    return createObject(id, coordinate, animationInfo);
}

std::shared_ptr<TTutorialFieldEffectInstance> TAppearanceInstanceFactory::createTutorialFieldEffect(
    int kind, const worldmap::TWorldMapCoordinate& coordinate) const
{
    // The size is cast to int to keep the comparison signed. Kind 1 gives effect 57, while -1 and
    // 2 are turned away before the array is read.
    if (kind < 0 || kind >= int(std::size(TUTORIAL_MARKER_EFFECTS)))
        return nullptr;
    return m_pAppearanceInstanceTracker->make_shared<TTutorialFieldEffectInstance>(
        getAppearanceType(APPEARANCE_CATEGORY_EFFECTS, TUTORIAL_MARKER_EFFECTS[kind]), coordinate, 0, TAnimationInfo{});
}

}  // namespace marok::appearances
