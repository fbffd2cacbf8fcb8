// The shared structures of server message bodies: map areas and fields, appearance
// instances with their kind-specific data, creatures and outfits.
#include "protocol/protobufservermessagetranslator.h"

#include "protobuf/protocol/shared_bosstiary.pb.h"
#include "protobuf/protocol/shared_market.pb.h"
#include "protobuf/protocol/shared_objects.pb.h"
#include "protobuf/protocol/shared_store.pb.h"
#include "protobuf/protocol/world_appearances.pb.h"
#include "protobuf/protocol/world_creatures.pb.h"
#include "protobuf/protocol/world_mapfields.pb.h"
#include "protobuf/protocol/world_outfits.pb.h"
#include "protocol/checkedenum.h"
#include "protocol/protobufservermessagetranslator_p.h"
#include "shared/geometry/worldmapcuboid.h"

#include <stdexcept>
#include <type_traits>

namespace marok::protocol {

using namespace marok::protobuf::protocol;
using detail::CREATURE_DIRECTION_MARKER;
using detail::NEW_CREATURE_MARKER;
using detail::PLAYER_SUMMON_CREATURE_TYPE;
using marok::appearances::EAppearanceTypeKind;

namespace {

constexpr quint16 FieldTerminatorBase = 0xFF00;

// The message of an extension to write: found where the owner has it already (a kept object read
// over), made only where it does not. MutableExtension alone takes its insertion path every time,
// which cost more than the rest of reading a plain map object.
template <typename Owner, typename Id>
auto* extensionToWrite(Owner& owner, const Id& id)
{
    using TMessage = std::remove_cv_t<std::remove_reference_t<decltype(owner.GetExtension(id))>>;
    if (owner.HasExtension(id))
        // The owner is not const, and a present extension's message is its own: it may be
        // written as the one MutableExtension returns.
        return const_cast<TMessage*>(&owner.GetExtension(id));
    return owner.MutableExtension(id);
}

// The message of an extension that a kept field or object read before by this reader holds:
// one look-up instead of the two of extensionToWrite. Such an extension is present and was
// never cleared, since a field or object is cleared only when it is removed, and read anew (by
// extensionToWrite) when it is added again; an absent one is still made.
template <typename Owner, typename Id>
auto* keptExtension(Owner& owner, const Id& id)
{
    using TMessage = std::remove_cv_t<std::remove_reference_t<decltype(owner.GetExtension(id))>>;
    const TMessage& message = owner.GetExtension(id);
    if (&message == &TMessage::default_instance())
        return owner.MutableExtension(id);
    Q_ASSERT(owner.HasExtension(id));
    return const_cast<TMessage*>(&message);
}

constexpr quint32 PlayerCreatureType = 0;

// Reads the data of a kind that is none or one number always set (a count, a liquid, a tier)
// into the extension message `find` gives; false, reading nothing, for any other kind. Data of
// these kinds is set whole, so it can be read over data of the same kind.
template <typename Find>
bool readNumberKindData(AppearanceInstance& instance, EAppearanceTypeKind kind, marok::shared::TByteCursor& cursor,
                        Find find)
{
    switch (kind) {
    case EAppearanceTypeKind::None:
        return true;
    case EAppearanceTypeKind::Cumulative:
        find(instance, CumulativeObject::cumulative_object)->set_count(cursor.readUInt8());
        return true;
    case EAppearanceTypeKind::Liquid:
        find(instance, LiquidObject::liquid_object)->set_liquid_type(cursor.readUInt8());
        return true;
    case EAppearanceTypeKind::Upgradeable:
        find(instance, UpgradeableObject::upgradeable_object)->set_tier(cursor.readUInt8());
        return true;
    default:
        return false;
    }
}

}  // namespace

MapFields& TProtobufServerMessageTranslator::readMapArea(MapArea& area, const marok::worldmap::TWorldMapCuboid& cuboid)
{
    MapFields* pFields = area.mutable_field_data()->mutable_fields();
    // The fields of the area of this kind before, left in place for the translator's own
    // readers (see prepareMapAreaForOverwrite), are overwritten; further ones are added.
    const bool ownReaders = readsWithOwnReaders();
    const int keptFields = ownReaders ? pFields->fields_size() : 0;
    int listed = 0;
    const qint64 width = cuboid.extent.x;
    const qint64 height = cuboid.extent.y;
    const qint64 depth = cuboid.extent.z;
    const qint64 fieldCount = width < 1 || height < 1 || depth < 1 ? 0 : width * height * depth;
    const marok::worldmap::TWorldMapCoordinate& origin = cuboid.first;
    const bool deepestFloorFirst = m_currentPosition.z <= 7;
    // The field's place in the traversal, y fastest, then x, then the floor. Counted on from field
    // to field: three divisions a field cost more than reading the field.
    qint64 column = 0;
    qint64 row = 0;
    qint64 floorIndex = 0;
    for (qint64 index = 0; index < fieldCount; ++index) {
        const bool overwrite = listed < keptFields;
        MapField* pField = overwrite ? pFields->mutable_fields(listed) : pFields->add_fields();
        ++listed;
        const qint64 dz = deepestFloorFirst ? depth - 1 - floorIndex : floorIndex;
        const qint64 z = origin.z + dz;
        const qint64 shift = origin.z - z;
        // Every part of the coordinate is set, so a kept one needs no clearing.
        Coordinate* pCoordinate = (overwrite ? keptExtension(*pField, MapFieldExtraData::extra_data)
                                             : extensionToWrite(*pField, MapFieldExtraData::extra_data))
                                      ->mutable_coordinate();
        pCoordinate->set_x(static_cast<quint32>(origin.x + column + shift));
        pCoordinate->set_y(static_cast<quint32>(origin.y + row + shift));
        pCoordinate->set_z(static_cast<quint32>(z));
        if (overwrite)
            overwriteMapField(*pField);
        else if (ownReaders)
            TProtobufServerMessageTranslator::readMapField(*pField);
        else
            readMapField(*pField);
        const bool skips = pField->has_skip_count();
        if (skips)
            index += pField->skip_count();
        // The skipped fields must all lie in the area: the last one skipped is the last field at most.
        if (index >= fieldCount)
            throw std::runtime_error("Skip fields exceeds the number of fields to read");
        if (skips) {
            const qint64 next = index + 1;
            row = next % height;
            column = (next / height) % width;
            floorIndex = next / (width * height);
        } else if (++row == height) {
            row = 0;
            if (++column == width) {
                column = 0;
                ++floorIndex;
            }
        }
    }
    // Kept fields beyond this area's are cleared and stay for a later area.
    for (int i = listed; i < keptFields; ++i)
        pFields->mutable_fields()->RemoveLast();
    return *pFields;
}

namespace {

// A field's objects up to its terminator, whose skip count the field takes: readObject(typeId)
// reads each object. Shared by a fresh read and a read over a field read before.
template <typename TReadValue, typename TReadObject>
inline void readFieldObjects(MapField& field, TReadValue readValue, TReadObject readObject)
{
    bool zeroIdSeen = false;
    for (;;) {
        const quint16 value = readValue();
        if (value >= FieldTerminatorBase) {
            const quint32 skipCount = value - FieldTerminatorBase;
            if (skipCount != 0)
                field.set_skip_count(skipCount);
            return;
        }
        if (value == 0) {
            if (zeroIdSeen)
                throw std::runtime_error("field has more than one zero id appearance");
            zeroIdSeen = true;
            continue;
        }
        readObject(value);
    }
}

}  // namespace

void TProtobufServerMessageTranslator::readMapField(MapField& field)
{
    readFieldObjects(
        field, [this] { return m_cursor.readUInt16(); },
        [this, &field](quint16 typeId) { readAppearanceInstance(*field.add_appearance_instances(), typeId); });
}

// readMapField into a field this reader filled before: what the new field does not set is
// cleared, so that it reads as a field made new. Clearing a whole field and its objects first
// cost more than reading them. Inline, as overwriteAppearanceInstance: they run for every field
// and object of a map.
inline void TProtobufServerMessageTranslator::overwriteMapField(MapField& field)
{
    if (field.has_skip_count())
        field.clear_skip_count();
    google::protobuf::RepeatedPtrField<AppearanceInstance>& instances = *field.mutable_appearance_instances();
    const int keptInstances = instances.size();
    int count = 0;
    readFieldObjects(
        field, [this] { return m_cursor.readUInt16(); },
        [this, &instances, keptInstances, &count](quint16 typeId) {
            if (count < keptInstances)
                overwriteAppearanceInstance(*instances.Mutable(count), typeId);
            else
                TProtobufServerMessageTranslator::readAppearanceInstance(*instances.Add(), typeId);
            ++count;
        });
    for (int i = count; i < keptInstances; ++i)
        instances.RemoveLast();
}

// An object whose kind data is one number always set (a count, a liquid, a tier) is read over an
// object of the same kind in place; any other is cleared first. The kind of the object there is
// known from its type: this reader gave it the data of that kind, and the translator's kinds do
// not change. The kinds of most map objects (none, a count) are read here without a call.
inline void TProtobufServerMessageTranslator::overwriteAppearanceInstance(AppearanceInstance& instance, quint16 typeId)
{
    const auto keptType = static_cast<quint16>(instance.type_id());
    if (!detail::isCreatureMarker(keptType) && !detail::isCreatureMarker(typeId)) {
        const EAppearanceTypeKind kind = m_appearanceKinds.kindOf(typeId);
        if (m_appearanceKinds.kindOf(keptType) == kind) {
            instance.set_type_id(typeId);
            if (readNumberKindData(instance, kind, m_cursor,
                                   [](AppearanceInstance& owner, const auto& id) { return keptExtension(owner, id); }))
                return;
        }
    }
    instance.Clear();
    TProtobufServerMessageTranslator::readAppearanceInstance(instance, typeId);
}

void TProtobufServerMessageTranslator::readAppearanceInstance(AppearanceInstance& instance, quint16 typeId)
{
    if (typeId == 0)
        typeId = m_cursor.readUInt16();
    instance.set_type_id(typeId);
    if (detail::isCreatureMarker(typeId))
        readCreatureData(*instance.MutableExtension(CreatureData::creature_data), typeId);
    else
        readObjectData(instance);
}

void TProtobufServerMessageTranslator::readObjectIdentifier(ObjectIdentifier& identifier)
{
    identifier.set_type_id(m_cursor.readUInt16());
    identifier.set_data(m_cursor.readUInt8());
}

void TProtobufServerMessageTranslator::readObjectData(AppearanceInstance& instance)
{
    readObjectDataOfKind(instance, m_appearanceKinds.kindOf(static_cast<quint16>(instance.type_id())));
}

void TProtobufServerMessageTranslator::readObjectDataOfKind(AppearanceInstance& instance, EAppearanceTypeKind kind)
{
    if (readNumberKindData(instance, kind, m_cursor,
                           [](AppearanceInstance& owner, const auto& id) { return extensionToWrite(owner, id); }))
        return;
    switch (kind) {
    case EAppearanceTypeKind::None:
    case EAppearanceTypeKind::Cumulative:
    case EAppearanceTypeKind::Liquid:
    case EAppearanceTypeKind::Upgradeable:
        return;
    case EAppearanceTypeKind::Container: {
        ContainerObject container;
        const bool hasLootCategories = m_cursor.readBool();
        if (hasLootCategories) {
            container.set_is_quick_loot_container(true);
            container.set_quick_loot_categories(m_cursor.readUInt32());
        }
        const bool hasCount = m_cursor.readBool();
        if (hasCount) {
            container.set_has_object_count_flag(true);
            container.set_object_count(m_cursor.readUInt32());
        }
        if (hasLootCategories || hasCount)
            *instance.MutableExtension(ContainerObject::container_object) = std::move(container);
        return;
    }
    case EAppearanceTypeKind::ShowOffPlatform: {
        ShowOffSocketObject* pSocket = instance.MutableExtension(ShowOffSocketObject::show_off_socket_object);
        readOutfit(*pSocket->mutable_outfit(), true, true, true);
        if (pSocket->outfit().has_outfit_id() && pSocket->outfit().outfit_id() == 0)
            pSocket->mutable_outfit()->clear_outfit_id();
        readOutfit(*pSocket->mutable_mount_outfit(), true, false, false);
        setCheckedEnum(*pSocket, &ShowOffSocketObject::set_direction, &CREATURE_DIRECTION_IsValid, m_cursor.readUInt8(),
                       "ShowOffSocketObject.direction");
        pSocket->set_platform_visible(m_cursor.readBool());
        return;
    }
    case EAppearanceTypeKind::Wearout: {
        WearoutObject* pWearout = instance.MutableExtension(WearoutObject::wearout_object);
        pWearout->set_wearout_count(m_cursor.readUInt32());
        pWearout->set_count_hidden(m_cursor.readBool());
        return;
    }
    case EAppearanceTypeKind::ExpireStop:
    case EAppearanceTypeKind::Expire: {
        ExpireObject* pExpire = instance.MutableExtension(ExpireObject::expire_object);
        pExpire->set_remaining_seconds(m_cursor.readUInt32());
        pExpire->set_time_hidden(m_cursor.readBool());
        pExpire->set_expire_stop(kind == EAppearanceTypeKind::ExpireStop);
        return;
    }
    }
}

void TProtobufServerMessageTranslator::readCreatureData(CreatureData& creature, quint16 marker)
{
    const bool isNew = marker == NEW_CREATURE_MARKER;
    if (isNew) {
        const quint32 replacedId = m_cursor.readUInt32();
        if (replacedId != 0)
            creature.set_replaced_creature_id(replacedId);
    }
    creature.set_creature_id(m_cursor.readUInt32());
    if (!isNew)
        creature.set_replaced_creature_id(creature.creature_id());
    if (marker == CREATURE_DIRECTION_MARKER) {
        setCheckedEnum(creature, &CreatureData::set_direction, &CREATURE_DIRECTION_IsValid, m_cursor.readUInt8(),
                       "CreatureData.direction");
        creature.set_unpassable(m_cursor.readBool());
        return;
    }
    if (isNew) {
        const quint8 creatureType = m_cursor.readUInt8();
        setCheckedEnum(creature, &CreatureData::set_creature_type, &CreatureType_IsValid, creatureType,
                       "CreatureData.creature_type");
        if (creatureType == PLAYER_SUMMON_CREATURE_TYPE)
            creature.set_summoner_id(m_cursor.readUInt32());
        m_cursor.readStringAsUtf8(*creature.mutable_name());
    }
    creature.set_health_percent(m_cursor.readUInt8());
    setCheckedEnum(creature, &CreatureData::set_direction, &CREATURE_DIRECTION_IsValid, m_cursor.readUInt8(),
                   "CreatureData.direction");
    readOutfit(*creature.mutable_outfit(), true, true, true);
    readOutfit(*creature.mutable_mount_outfit(), true, false, false);
    creature.set_light_intensity(m_cursor.readUInt8());
    creature.set_light_color(m_cursor.readUInt8());
    creature.set_speed(m_cursor.readUInt16());

    readOtherIcons(creature);

    setCheckedEnum(creature, &CreatureData::set_player_killer_flag, &PlayerKillerFlag_IsValid, m_cursor.readUInt8(),
                   "CreatureData.player_killer_flag");
    setCheckedEnum(creature, &CreatureData::set_party_flag, &PartyFlag_IsValid, m_cursor.readUInt8(),
                   "CreatureData.party_flag");
    if (isNew)
        setCheckedEnum(creature, &CreatureData::set_guild_flag, &GuildFlag_IsValid, m_cursor.readUInt8(),
                       "CreatureData.guild_flag");
    const quint8 creatureType = m_cursor.readUInt8();
    // The second type byte decides what follows, even when it is outside the enumeration.
    creature.clear_creature_type();
    setCheckedEnum(creature, &CreatureData::set_creature_type, &CreatureType_IsValid, creatureType,
                   "CreatureData.creature_type");
    if (creatureType == PLAYER_SUMMON_CREATURE_TYPE)
        creature.set_summoner_id(m_cursor.readUInt32());
    else if (creatureType == PlayerCreatureType)
        setCheckedEnum(creature, &CreatureData::set_vocation, &VOCATION_IsValid, m_cursor.readUInt8() % 10,
                       "CreatureData.vocation");
    setCheckedEnum(creature, &CreatureData::set_npc_speech_flag, &NpcSpeechFlag_IsValid, m_cursor.readUInt8(),
                   "CreatureData.npc_speech_flag");
    creature.set_mark_color(m_cursor.readUInt8());
    creature.set_inspection_state(m_cursor.readUInt8());
    creature.set_unpassable(m_cursor.readBool());
}

void TProtobufServerMessageTranslator::readOtherIcons(CreatureData& creature)
{
    const quint8 iconCount = m_cursor.readUInt8();
    creature.set_other_icons_included(true);
    for (quint8 icon = 0; icon < iconCount; ++icon) {
        CreatureOtherIcons* pIcon = creature.add_other_icons();
        const quint8 value = m_cursor.readUInt8();
        const quint8 iconSet = m_cursor.readUInt8();
        if (iconSet == 0)
            setCheckedEnum(*pIcon, &CreatureOtherIcons::set_player_icon, &Playericon_IsValid, value,
                           "CreatureOtherIcons.player_icon");
        else if (iconSet == 1)
            setCheckedEnum(*pIcon, &CreatureOtherIcons::set_creature_icon, &Creatureicon_IsValid, value,
                           "CreatureOtherIcons.creature_icon");
        pIcon->set_count(m_cursor.readUInt16());
    }
}

void TProtobufServerMessageTranslator::readOutfit(Outfit& outfit, bool withColors, bool withAddons,
                                                  bool withObjectFallback)
{
    const quint16 lookType = m_cursor.readUInt16();
    if (lookType != 0) {
        outfit.set_outfit_id(lookType);
        if (withColors && !readOutfitColor(*outfit.mutable_colors()))
            outfit.clear_colors();
        if (withAddons) {
            const quint8 addons = m_cursor.readUInt8();
            if (addons != 0)
                outfit.set_addons(addons);
        }
        return;
    }
    if (!withObjectFallback)
        return;
    const quint16 objectTypeId = m_cursor.readUInt16();
    if (objectTypeId != 0)
        outfit.set_object_type_id(objectTypeId);
    else
        outfit.set_outfit_id(0);
}

bool TProtobufServerMessageTranslator::readOutfitColor(OutfitColor& colors)
{
    colors.set_head(m_cursor.readUInt8());
    colors.set_torso(m_cursor.readUInt8());
    colors.set_legs(m_cursor.readUInt8());
    colors.set_detail(m_cursor.readUInt8());
    return colors.head() != 0 || colors.torso() != 0 || colors.legs() != 0 || colors.detail() != 0;
}

void TProtobufServerMessageTranslator::readStoreOpenParameters(StoreOpenParameters& parameters)
{
    const quint8 openType = m_cursor.readUInt8();
    setCheckedEnum(parameters, &StoreOpenParameters::set_open_type, &STORE_OPEN_TYPE_IsValid, openType,
                   "StoreOpenParameters.open_type");
    switch (openType) {
    case STORE_CATEGORY_DEEPLINK:
        setCheckedEnum(parameters, &StoreOpenParameters::set_category_deeplink, &STORE_CATEGORY_DEEPLINK_TYPE_IsValid,
                       m_cursor.readUInt8(), "StoreOpenParameters.category_deeplink");
        break;
    case STORE_CATEGORY_NAME_DEEPLINK: {
        StoreCategoryAndFilter* pCategory = parameters.mutable_store_category_and_filter();
        m_cursor.readStringAsUtf8(*pCategory->mutable_category_name());
        m_cursor.readStringAsUtf8(*pCategory->mutable_filter_name());
        break;
    }
    case STORE_OFFER_DEEPLINK:
        setCheckedEnum(parameters, &StoreOpenParameters::set_offer_deeplink, &STORE_OFFER_DEEPLINK_TYPE_IsValid,
                       m_cursor.readUInt8(), "StoreOpenParameters.offer_deeplink");
        break;
    case STORE_OFFERID_DEEPLINK:
        parameters.set_offer_id(m_cursor.readUInt32());
        break;
    case STORE_OFFER_NAME_SEARCH_DEEPLINK:
        m_cursor.readStringAsUtf8(*parameters.mutable_search_text());
        break;
    default:
        break;
    }
    setCheckedEnum(parameters, &StoreOpenParameters::set_sort_order, &STORE_SORT_ORDER_IsValid, m_cursor.readUInt8(),
                   "StoreOpenParameters.sort_order");
    setCheckedEnum(parameters, &StoreOpenParameters::set_deeplink_source, &STORE_DEEPLINK_SOURCE_IsValid,
                   m_cursor.readUInt8(), "StoreOpenParameters.deeplink_source");
}

void TProtobufServerMessageTranslator::readStoreVisualisation(StoreVisualisation& visualisation)
{
    const quint8 kind = m_cursor.readUInt8();
    setCheckedEnum(visualisation, &StoreVisualisation::set_visualisation_type, &STORE_VISUALISATION_IsValid, kind,
                   "StoreVisualisation.visualisation_type");
    switch (kind) {
    case STORE_VISUALISATION_GRAPHIC:
        m_cursor.readStringAsUtf8(*visualisation.mutable_image_identifier());
        break;
    case STORE_VISUALISATION_MOUNT_APPEARANCE:
        visualisation.set_mount_type_id(m_cursor.readUInt16());
        break;
    case STORE_VISUALISATION_OUTFIT_APPEARANCE: {
        Outfit* pOutfit = visualisation.mutable_outfit();
        pOutfit->set_outfit_id(m_cursor.readUInt16());
        readOutfitColor(*pOutfit->mutable_colors());
        break;
    }
    case STORE_VISUALISATION_OBJECT_APPEARANCE:
        visualisation.set_object_type_id(m_cursor.readUInt16());
        break;
    case STORE_VISUALISATION_BOTH_GENDER_OUTFIT: {
        BothGenderOutfits* pOutfits = visualisation.mutable_both_gender_outfits();
        setCheckedEnum(*pOutfits, &BothGenderOutfits::set_gender_to_show, &CREATURE_SEX_IsValid, m_cursor.readUInt8(),
                       "BothGenderOutfits.gender_to_show");
        pOutfits->set_male_type_id(m_cursor.readUInt16());
        pOutfits->set_female_type_id(m_cursor.readUInt16());
        readOutfitColor(*pOutfits->mutable_colors());
        break;
    }
    default:
        break;
    }
}

void TProtobufServerMessageTranslator::readBossSlotData(BossSlotData& slot)
{
    const bool unlocked = m_cursor.readBool();
    slot.set_unlocked(unlocked);
    if (!unlocked) {
        slot.set_unlock_boss_points(m_cursor.readUInt32());
        return;
    }
    BosstiaryBossDetail* pBoss = slot.mutable_boss();
    pBoss->set_race_id(m_cursor.readUInt32());
    if (pBoss->race_id() == 0)
        return;
    setCheckedEnum(*pBoss, &BosstiaryBossDetail::set_rarity, &BOSS_RARITY_IsValid, m_cursor.readUInt8(),
                   "BosstiaryBossDetail.rarity");
    slot.set_kills(m_cursor.readUInt32());
    slot.set_loot_bonus(m_cursor.readUInt16());
    slot.set_kill_bonus(m_cursor.readUInt8());
    setCheckedEnum(slot, &BossSlotData::set_unlock_grade, &BOSS_UNLOCK_GRADE_IsValid, m_cursor.readUInt8(),
                   "BossSlotData.unlock_grade");
    slot.set_reset_price(m_cursor.readUInt32());
    slot.set_is_boosted(m_cursor.readBool());
}

void TProtobufServerMessageTranslator::readMarketOfferId(MarketOfferID& offerId)
{
    offerId.set_timestamp(m_cursor.readUInt32());
    offerId.set_counter(m_cursor.readUInt16());
}

}  // namespace marok::protocol
