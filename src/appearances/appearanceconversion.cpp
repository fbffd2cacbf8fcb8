/*
 * Turns a protobuf appearance message into a TAppearanceType. The flags are copied first, then the
 * frame groups are built in the sprite pool, then market and NPC data are added, and last the
 * missing frame groups are filled in. The steps share the one type object: the id and category set
 * at the start are read again by the later ones. A bad vocation ends the conversion with an
 * exception, which leaves a type passed in by the caller partly filled.
 */
#include "appearances/appearanceconversion.h"

#include "appearances/appearances.pb.h"
#include "appearances/spriteinfoconversion.h"
#include "shared/colors/colorpalette.h"

#include <QString>

#include <cstddef>
#include <stdexcept>
#include <utility>

namespace marok::appearances {

namespace {

constexpr int LENS_HELP_FIRST_ID = 1100;
constexpr int LENS_HELP_LAST_ID = 1112;
// Inclusive, so the accepted vocations are 0 to 4.
constexpr int HIGHEST_ACCEPTED_VOCATION = 4;

int frameGroupKindOf(protobuf::appearances::FIXED_FRAME_GROUP assetKind)
{
    switch (assetKind) {
    case protobuf::appearances::FIXED_FRAME_GROUP_OUTFIT_MOVING:
        return FRAME_GROUP_OUTFIT_MOVING;
    case protobuf::appearances::FIXED_FRAME_GROUP_OBJECT_INITIAL:
        return FRAME_GROUP_OBJECT_INITIAL;
    case protobuf::appearances::FIXED_FRAME_GROUP_OUTFIT_IDLE:
    // A group kind without a case of its own is taken as the idle outfit group.
    default:
        return FRAME_GROUP_OUTFIT_IDLE;
    }
}

bool fillsItsPattern(const TSpriteInfo& info)
{
    // With 4 sprites per phase, 12 sprites make three whole phases and pass, while 10 leave a rest
    // of 2 and fail. The test for a positive count comes first because a modulo by zero is
    // undefined.
    const qint64 perPhase = info.getSpritesPerPhase();
    return perPhase > 0 && static_cast<qint64>(info.m_sprites.size()) % perPhase == 0;
}

void convertFrameGroups(const protobuf::appearances::Appearance& message,
                        sprites::TSpritesheetsMetadataManager& metadata, TSpriteLocationPool& pool,
                        TAppearanceType& type)
{
    // Starts true and is cleared by the first group that is not opaque, so the type is opaque only
    // if all its groups are. A message without groups leaves it true.
    type.m_opaque = true;
    for (const auto& group : message.frame_group()) {
        TSpriteInfo info = makeSpriteInfo(group.sprite_info(), metadata, pool);
        // The replacement comes before the opacity check, so a group that does not fill its
        // pattern counts with the dummy's opacity and not its own.
        if (!fillsItsPattern(info))
            info = dummySpriteInfo();
        if (!info.m_opaque)
            type.m_opaque = false;
        type.setFrameGroup(frameGroupKindOf(group.fixed_frame_group()), std::move(info));
    }
}

std::shared_ptr<const TAppearanceMarketProperties> makeMarketProperties(
    const protobuf::appearances::Appearance& message)
{
    const auto& market = message.flags().market();
    auto properties = std::make_shared<TAppearanceMarketProperties>();
    properties->m_category = static_cast<int>(market.category());
    properties->m_restrictedVocations.reserve(static_cast<std::size_t>(market.restrict_to_vocation_size()));
    for (const int vocation : market.restrict_to_vocation()) {
        // Checked before the cast to quint8, which would otherwise fold a value such as 256 to 0
        // and let it through. The exception leaves before the caller stores the properties.
        if (vocation < 0 || vocation > HIGHEST_ACCEPTED_VOCATION)
            throw std::runtime_error("unhandled enum value");
        properties->m_restrictedVocations.push_back(static_cast<quint8>(vocation));
    }
    properties->m_showAsObjectType = static_cast<quint16>(market.show_as_object_id());
    properties->m_minimumLevel = static_cast<quint16>(market.minimum_level());
    // The market name falls back to a translated placeholder, whereas the type's own name is just
    // left unset when the message has none.
    properties->m_name = message.has_name() ? QString::fromStdString(message.name()) : qtTrId("dummy_unknown");
    return properties;
}

TNpcTradeData makeNpcOffer(const protobuf::appearances::AppearanceFlagNPC& entry,
                           const TSpecialMeaningAppearanceTypeIDs& specialIds)
{
    TNpcTradeData offer;
    // An object currency takes precedence: the quest flag name is looked at only when no currency
    // object id is present. The gold coin's id leaves m_currency at its default, so plain gold
    // looks the same whether the asset names the coin or names no currency.
    if (entry.has_currency_object_type_id()) {
        const auto currency = static_cast<quint16>(entry.currency_object_type_id());
        if (currency != specialIds.m_goldCoinID)
            offer.m_currency = TNpcCurrencyValue(currency);
    } else if (entry.has_currency_quest_flag_display_name()) {
        offer.m_currency = TNpcCurrencyValue(QString::fromStdString(entry.currency_quest_flag_display_name()));
    }
    offer.m_npcName = QString::fromStdString(entry.name());
    // Each message entry yields an offer with exactly one location; nothing is merged here between
    // entries of the same NPC.
    offer.m_locations.push_back(QString::fromStdString(entry.location()));
    offer.m_salePrice = entry.sale_price();
    offer.m_buyPrice = entry.buy_price();
    return offer;
}

void convertFlags(const protobuf::appearances::AppearanceFlags& flags, TAppearanceType& type)
{
    // Presence alone decides for submessage flags such as bank, write and wrap, whatever they
    // contain. Plain boolean flags are read by value, and protobuf gives false for one that is
    // absent.
    type.m_bank = flags.has_bank();
    // Read without a presence check: an absent submessage reads as its default instance, so the
    // number is simply the field's default. The shift and height reads below rely on the same.
    type.m_waypoints = static_cast<quint16>(flags.bank().waypoints());
    type.m_clip = flags.clip();
    type.m_bottom = flags.bottom();
    type.m_top = flags.top();
    type.m_container = flags.container();
    type.m_cumulative = flags.cumulative();
    type.m_usable = flags.usable();
    type.m_forceUse = flags.forceuse();
    type.m_multiUse = flags.multiuse();
    type.m_writable = flags.has_write();
    type.m_writableOnce = flags.has_write_once();
    type.m_liquidPool = flags.liquidpool();
    type.m_unpass = flags.unpass();
    type.m_unmove = flags.unmove();
    type.m_unsight = flags.unsight();
    type.m_avoid = flags.avoid();
    type.m_noMovementAnimation = flags.no_movement_animation();
    type.m_take = flags.take();
    type.m_liquidContainer = flags.liquidcontainer();
    type.m_hang = flags.hang();
    type.m_hookDirection = flags.has_hook() ? static_cast<int>(flags.hook().direction()) : 0;
    type.m_rotate = flags.rotate();
    // Where a presence check guards the assignment, an absent flag keeps the value the type was
    // constructed with instead of overwriting it with a protobuf default.
    if (flags.has_light()) {
        type.m_lightBrightness = static_cast<quint8>(flags.light().brightness());
        type.m_lightColor = shared::colorFromEightBitCode(static_cast<quint8>(flags.light().color()));
    }
    type.m_dontHide = flags.dont_hide();
    type.m_translucent = flags.translucent();
    type.m_displacementX = static_cast<int>(flags.shift().x());
    type.m_displacementY = static_cast<int>(flags.shift().y());
    type.m_elevation = static_cast<quint8>(flags.height().elevation());
    type.m_lyingObject = flags.lying_object();
    if (flags.has_automap())
        type.m_automapColor = shared::colorFromEightBitCode(static_cast<quint8>(flags.automap().color()));
    if (flags.has_lenshelp()) {
        const quint32 lensHelp = flags.lenshelp().id();
        // Both ends count: 1100 and 1112 are stored, while 1099 or 1113 leaves m_lensHelpID as it
        // was.
        if (lensHelp >= LENS_HELP_FIRST_ID && lensHelp <= LENS_HELP_LAST_ID)
            type.m_lensHelpID = static_cast<int>(lensHelp);
    }
    type.m_fullBank = flags.fullbank();
    type.m_ignoreLook = flags.ignore_look();
    if (flags.has_clothes())
        type.m_clothesSlot = static_cast<quint16>(flags.clothes().slot());
    if (flags.has_default_action())
        type.m_defaultAction = static_cast<int>(flags.default_action().action());
    type.m_wrappable = flags.has_wrap();
    type.m_unwrappable = flags.has_unwrap();
    type.m_topEffect = flags.topeffect();
    if (flags.has_changedtoexpire())
        type.m_formerObjectTypeID = static_cast<quint16>(flags.changedtoexpire().former_object_typeid());
    type.m_corpse = flags.corpse();
    type.m_playerCorpse = flags.player_corpse();
    if (flags.has_cyclopediaitem())
        type.m_cyclopediaType = static_cast<quint16>(flags.cyclopediaitem().cyclopedia_type());
    type.m_ammo = flags.ammo();
    type.m_showOffSocket = flags.show_off_socket();
    type.m_reportable = flags.reportable();
    if (flags.has_upgradeclassification())
        type.setUpgradeClassification(static_cast<quint8>(flags.upgradeclassification().upgrade_classification()));
    type.m_reverseAddonsEast = flags.has_reverse_addons_east() && flags.reverse_addons_east();
    type.m_reverseAddonsWest = flags.has_reverse_addons_west() && flags.reverse_addons_west();
    type.m_reverseAddonsSouth = flags.has_reverse_addons_south() && flags.reverse_addons_south();
    type.m_reverseAddonsNorth = flags.has_reverse_addons_north() && flags.reverse_addons_north();
    type.m_wearout = flags.wearout();
    // Two asset flags fold into one here, so the type no longer tells which of them was set.
    type.m_expire = flags.expire() || flags.clockexpire();
    type.m_expireStop = flags.expirestop();
}

}  // namespace

void completeFrameGroups(TAppearanceType& type)
{
    // Must come before the outfit check, since types of every category need at least one group.
    if (type.m_frameGroups.empty())
        type.setFrameGroup(FRAME_GROUP_OBJECT_INITIAL, dummySpriteInfo());
    if (type.m_category != APPEARANCE_CATEGORY_OUTFITS)
        return;
    // An outfit with only a moving group gets the same layout for standing still, and one with
    // only an idle group uses that for moving. Groups that exist are never overwritten.
    if (!type.m_frameGroups.count(FRAME_GROUP_OUTFIT_IDLE))
        type.setFrameGroup(FRAME_GROUP_OUTFIT_IDLE, type.m_frameGroups[FRAME_GROUP_OUTFIT_MOVING]);
    if (!type.m_frameGroups.count(FRAME_GROUP_OUTFIT_MOVING))
        type.setFrameGroup(FRAME_GROUP_OUTFIT_MOVING, type.m_frameGroups[FRAME_GROUP_OUTFIT_IDLE]);
}

TAppearanceType convertAppearance(const protobuf::appearances::Appearance& message, int category,
                                  sprites::TSpritesheetsMetadataManager& metadata,
                                  const TSpecialMeaningAppearanceTypeIDs& specialIds)
{
    // One block that holds exactly the type's own sprites.
    std::size_t sprites = 0;
    // Counted before anything is converted so that the pool can be sized once: groups with 8 and
    // 32 sprite ids ask for 40 locations.
    for (const auto& group : message.frame_group())
        sprites += static_cast<std::size_t>(group.sprite_info().sprite_id_size());
    TSpriteLocationPool pool(sprites);
    TAppearanceType type;
    convertAppearance(message, category, metadata, specialIds, pool, type);
    return type;
}

void convertAppearance(const protobuf::appearances::Appearance& message, int category,
                       sprites::TSpritesheetsMetadataManager& metadata,
                       const TSpecialMeaningAppearanceTypeIDs& specialIds, TSpriteLocationPool& pool,
                       TAppearanceType& type)
{
    // Set before the market check below, which compares against the id after this cast and not
    // against the raw message value.
    type.m_id = static_cast<TAppearanceType::ID>(message.id());
    type.m_category = category;
    if (message.has_name())
        type.m_name = QString::fromStdString(message.name());
    if (message.has_description())
        type.m_description = QString::fromStdString(message.description());
    const auto& flags = message.flags();
    convertFlags(flags, type);
    convertFrameGroups(message, metadata, pool, type);

    // Only a preliminary category: a market entry that passes the next check replaces it, so the
    // order of the two matters.
    if (flags.has_cyclopediaitem())
        type.m_objectCategory = CATEGORY_UNSORTED;
    // Market data is kept only by the appearance that is traded under its own id. One that trades
    // as another object gets no properties, and its vocations are not checked either.
    if (flags.has_market() && flags.market().trade_as_object_id() == type.m_id) {
        type.m_pMarketProperties = makeMarketProperties(message);
        type.m_objectCategory = type.m_pMarketProperties->m_category;
    }
    for (const auto& entry : flags.npcsaledata())
        type.addNpcTradeData(makeNpcOffer(entry, specialIds));

    // Runs last because it looks at which groups the message supplied and at the category.
    completeFrameGroups(type);
}

}  // namespace marok::appearances
