// The kit's appearances asset loaded and post-processed by the appearances manager, checked
// member by member against the kit's manifest.
#include "appearances/appearancesmanager.h"
#include "appearances/shared.pb.h"
#include "assetkitfiles.h"
#include "kitappearances.h"
#include "main/casenames.h"
#include "shared/colors/colorpalette.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>

using namespace marok::appearances;
namespace kit = marok::test::assetkit;
namespace support = marok::test::appearances;

namespace {

// Indexed by the client's category number, so the order has to agree with the APPEARANCE_CATEGORY
// constants: the same number picks the manifest key here and the type in the manager.
const char* const CATEGORY_KEYS[] = {"object", "outfit", "effect", "missile"};

// Loaded once for every test of this file; the tests only read it.
const TAppearancesManager& kitManager()
{
    static TAppearancesManager manager;
    // The comma expression runs the load for its effect and yields true, so the static's
    // initialiser does the work on the first call only. It stands after the manager because
    // statics in a function are initialised in the order they are reached. If the load throws, the
    // static stays uninitialised and the next call tries again.
    static const bool loaded = (support::loadKitAppearances(manager), true);
    Q_UNUSED(loaded)
    return manager;
}

QJsonObject manifestTypes(int category)
{
    // A key missing anywhere on this path gives an empty object instead of an error, so a category
    // absent from the manifest simply has no types.
    return kit::manifest()
        .value(QStringLiteral("appearances"))
        .toObject()
        .value(QStringLiteral("types"))
        .toObject()
        .value(QLatin1String(CATEGORY_KEYS[category]))
        .toObject();
}

int specialId(const char* name)
{
    // A name the manifest lacks comes back as 0, not as a failure.
    return kit::manifest()
        .value(QStringLiteral("appearances"))
        .toObject()
        .value(QStringLiteral("specialMeaningIds"))
        .toObject()
        .value(QLatin1String(name))
        .toInt();
}

// The client's frame-group kind of a manifest kind (the asset's FIXED_FRAME_GROUP number).
int clientKind(int assetKind)
{
    // Kinds 1 and 2 are matched by number and everything else counts as idle, including a group
    // without a kind, which reads as 0.
    return assetKind == 1 ? FRAME_GROUP_OUTFIT_MOVING
        : assetKind == 2  ? FRAME_GROUP_OBJECT_INITIAL
                          : FRAME_GROUP_OUTFIT_IDLE;
}

std::vector<quint32> spriteIdsOf(const TSpriteInfo& info)
{
    // The sprites keep their order, so comparing two of these lists also checks that each sprite
    // sits at the right place in the group.
    std::vector<quint32> ids;
    for (const auto& pSprite : info.m_sprites)
        ids.push_back(pSprite->m_spriteID);
    return ids;
}

std::vector<quint32> spriteIdsOf(const QJsonObject& group)
{
    std::vector<quint32> ids;
    for (const QJsonValue& id : group.value(QStringLiteral("spriteIds")).toArray())
        ids.push_back(static_cast<quint32>(id.toInt()));
    return ids;
}

// Whether a boolean flag is present and true.
bool flagSet(const QJsonObject& flags, const char* name)
{
    // The value has to be a JSON true. A flag that is an object with fields of its own reads as
    // false here and must be asked for with flagPresent.
    return flags.value(QLatin1String(name)).toBool(false);
}

bool flagPresent(const QJsonObject& flags, const char* name)
{
    // For flags whose mere presence carries the meaning, whatever their value is.
    return flags.contains(QLatin1String(name));
}

template <typename T>
std::optional<T> optionalField(const QJsonObject& flags, const char* message, const char* field)
{
    // An absent message and an absent field differ: without the message the result is empty, while
    // a message that lacks the field gives 0. Callers either compare the optional itself or turn
    // the empty case into 0 with value_or.
    if (!flagPresent(flags, message))
        return std::nullopt;
    return static_cast<T>(flags.value(QLatin1String(message)).toObject().value(QLatin1String(field)).toInt());
}

QColor colorFlag(const QJsonObject& flags, const char* message)
{
    // Without the message the expected colour is the invalid QColor, which differs from the colour
    // of code 0.
    if (!flagPresent(flags, message))
        return QColor();
    const int code = flags.value(QLatin1String(message)).toObject().value(QStringLiteral("color")).toInt();
    return marok::shared::colorFromEightBitCode(static_cast<quint8>(code));
}

int expectedObjectCategory(int id, const QJsonObject& flags)
{
    // The order of these tests decides the result. The three coins come first, so they are gold
    // even when their market entry names another category.
    if (id == specialId("gold_coin_id") || id == specialId("platinum_coin_id") || id == specialId("crystal_coin_id"))
        return CATEGORY_GOLD;
    const QJsonObject market = flags.value(QStringLiteral("market")).toObject();
    // An object takes its market category only when it trades as itself. The check for an empty
    // market matters for id 0: a missing trade_as_object_id also reads as 0 and would match it.
    if (!market.isEmpty() && market.value(QStringLiteral("trade_as_object_id")).toInt() == id)
        return market.value(QStringLiteral("category")).toInt();
    // Left for objects without a market entry of their own: those shown in the cyclopedia are
    // unsorted, the others have no category. One that trades as another object ends here as well.
    return flagPresent(flags, "cyclopediaitem") ? CATEGORY_UNSORTED : CATEGORY_NONE;
}

void expectFlags(const TAppearanceType& type, const QJsonObject& flags)
{
    // Two kinds of check run through this list. Flags with fields or without a value are tested
    // for presence, plain booleans for being true; using the wrong one makes a message flag read
    // as false.
    EXPECT_EQ(type.m_bank, flagPresent(flags, "bank"));
    // The member is a plain number with no empty state, so a missing message is expected as 0. The
    // light, shift and height members below follow the same rule.
    EXPECT_EQ(type.m_waypoints, optionalField<quint16>(flags, "bank", "waypoints").value_or(0));
    EXPECT_EQ(type.m_clip, flagSet(flags, "clip"));
    EXPECT_EQ(type.m_bottom, flagSet(flags, "bottom"));
    EXPECT_EQ(type.m_top, flagSet(flags, "top"));
    EXPECT_EQ(type.m_container, flagSet(flags, "container"));
    EXPECT_EQ(type.m_cumulative, flagSet(flags, "cumulative"));
    EXPECT_EQ(type.m_usable, flagSet(flags, "usable"));
    EXPECT_EQ(type.m_forceUse, flagSet(flags, "forceuse"));
    EXPECT_EQ(type.m_multiUse, flagSet(flags, "multiuse"));
    EXPECT_EQ(type.m_writable, flagPresent(flags, "write"));
    EXPECT_EQ(type.m_writableOnce, flagPresent(flags, "write_once"));
    EXPECT_EQ(type.m_liquidPool, flagSet(flags, "liquidpool"));
    EXPECT_EQ(type.m_unpass, flagSet(flags, "unpass"));
    EXPECT_EQ(type.m_unmove, flagSet(flags, "unmove"));
    EXPECT_EQ(type.m_unsight, flagSet(flags, "unsight"));
    EXPECT_EQ(type.m_avoid, flagSet(flags, "avoid"));
    EXPECT_EQ(type.m_noMovementAnimation, flagSet(flags, "no_movement_animation"));
    EXPECT_EQ(type.m_take, flagSet(flags, "take"));
    EXPECT_EQ(type.m_liquidContainer, flagSet(flags, "liquidcontainer"));
    EXPECT_EQ(type.m_hang, flagSet(flags, "hang"));
    // A hook without a direction is a south hook (1).
    const QJsonObject hook = flags.value(QStringLiteral("hook")).toObject();
    EXPECT_EQ(type.m_hookDirection,
              !flagPresent(flags, "hook")
                  ? 0
                  : hook.value(QStringLiteral("direction")).toInt(marok::protobuf::shared::HOOK_TYPE_SOUTH));
    EXPECT_EQ(type.m_rotate, flagSet(flags, "rotate"));
    EXPECT_EQ(type.m_lightBrightness, optionalField<quint8>(flags, "light", "brightness").value_or(0));
    EXPECT_EQ(type.m_lightColor, colorFlag(flags, "light"));
    EXPECT_EQ(type.m_dontHide, flagSet(flags, "dont_hide"));
    EXPECT_EQ(type.m_translucent, flagSet(flags, "translucent"));
    EXPECT_EQ(type.m_displacementX, optionalField<int>(flags, "shift", "x").value_or(0));
    EXPECT_EQ(type.m_displacementY, optionalField<int>(flags, "shift", "y").value_or(0));
    EXPECT_EQ(type.m_elevation, optionalField<quint8>(flags, "height", "elevation").value_or(0));
    EXPECT_EQ(type.m_lyingObject, flagSet(flags, "lying_object"));
    EXPECT_EQ(type.m_automapColor, colorFlag(flags, "automap"));
    const int lensHelp = optionalField<int>(flags, "lenshelp", "id").value_or(0);
    // Only ids from 1100 to 1112, both included, are kept. An id of 1113 is expected as 0, just
    // like no lens help at all.
    EXPECT_EQ(type.m_lensHelpID, lensHelp >= 1100 && lensHelp <= 1112 ? lensHelp : 0);
    EXPECT_EQ(type.m_fullBank, flagSet(flags, "fullbank"));
    EXPECT_EQ(type.m_ignoreLook, flagSet(flags, "ignore_look"));
    // Compared as an optional, without value_or: a type without clothes must have no slot, which
    // is not the same as slot 0.
    EXPECT_EQ(type.m_clothesSlot, optionalField<quint16>(flags, "clothes", "slot"));
    if (flagPresent(flags, "default_action"))
        EXPECT_EQ(type.m_defaultAction, optionalField<int>(flags, "default_action", "action"));
    else
        EXPECT_FALSE(type.m_defaultAction.has_value());
    EXPECT_EQ(type.m_wrappable, flagPresent(flags, "wrap"));
    EXPECT_EQ(type.m_unwrappable, flagPresent(flags, "unwrap"));
    EXPECT_EQ(type.m_topEffect, flagSet(flags, "topeffect"));
    EXPECT_EQ(type.m_formerObjectTypeID, optionalField<quint16>(flags, "changedtoexpire", "former_object_typeid"));
    EXPECT_EQ(type.m_corpse, flagSet(flags, "corpse"));
    EXPECT_EQ(type.m_playerCorpse, flagSet(flags, "player_corpse"));
    EXPECT_EQ(type.m_cyclopediaType, optionalField<quint16>(flags, "cyclopediaitem", "cyclopedia_type"));
    EXPECT_EQ(type.m_ammo, flagSet(flags, "ammo"));
    EXPECT_EQ(type.m_showOffSocket, flagSet(flags, "show_off_socket"));
    EXPECT_EQ(type.m_reportable, flagSet(flags, "reportable"));
    EXPECT_EQ(type.m_upgradeClassification,
              optionalField<quint8>(flags, "upgradeclassification", "upgrade_classification"));
    EXPECT_EQ(type.m_reverseAddonsEast, flagSet(flags, "reverse_addons_east"));
    EXPECT_EQ(type.m_reverseAddonsWest, flagSet(flags, "reverse_addons_west"));
    EXPECT_EQ(type.m_reverseAddonsSouth, flagSet(flags, "reverse_addons_south"));
    EXPECT_EQ(type.m_reverseAddonsNorth, flagSet(flags, "reverse_addons_north"));
    EXPECT_EQ(type.m_wearout, flagSet(flags, "wearout"));
    // Two manifest flags lead to the one member, so either of them is enough.
    EXPECT_EQ(type.m_expire, flagSet(flags, "expire") || flagSet(flags, "clockexpire"));
    EXPECT_EQ(type.m_expireStop, flagSet(flags, "expirestop"));
}

void expectMarketProperties(const TAppearanceType& type, const QJsonObject& flags, const QString& name)
{
    const QJsonObject market = flags.value(QStringLiteral("market")).toObject();
    const bool ownMarket = !market.isEmpty() && market.value(QStringLiteral("trade_as_object_id")).toInt() == type.m_id;
    // Has to be an ASSERT, as the properties are dereferenced below. It leaves only this helper;
    // the calling test goes on with its remaining checks.
    ASSERT_EQ(type.getMarketProperties() != nullptr, ownMarket);
    // Being cumulative is not enough: a stackable object that trades as another one, or not at
    // all, is no cumulative market object.
    EXPECT_EQ(type.isCumulativeMarketObject(), ownMarket && type.m_cumulative);
    if (!ownMarket)
        return;
    const TAppearanceMarketProperties& properties = *type.getMarketProperties();
    EXPECT_EQ(properties.m_name, name);
    EXPECT_EQ(properties.m_category, market.value(QStringLiteral("category")).toInt());
    EXPECT_EQ(properties.m_showAsObjectType, market.value(QStringLiteral("show_as_object_id")).toInt());
    EXPECT_EQ(properties.m_minimumLevel, market.value(QStringLiteral("minimum_level")).toInt());
    std::vector<quint8> vocations;
    for (const QJsonValue& vocation : market.value(QStringLiteral("restrict_to_vocation")).toArray())
        vocations.push_back(static_cast<quint8>(vocation.toInt()));
    // Compared as a list, so the vocations must also keep the manifest's order.
    EXPECT_EQ(properties.m_restrictedVocations, vocations);
}

void expectFrameGroups(const TAppearanceType& type, const QJsonArray& groups)
{
    // Keyed by the client's kind, as the manifest numbers its kinds differently. The loop below
    // can then ask the type for each group by the map's key.
    std::map<int, QJsonObject> expected;
    bool opaque = true;
    for (const QJsonValue& value : groups) {
        const QJsonObject group = value.toObject();
        expected[clientKind(group.value(QStringLiteral("kind")).toInt())] = group;
        // A type is opaque only if all its groups are: one group that is not makes the whole type
        // not opaque.
        opaque = opaque && group.value(QStringLiteral("opaque")).toBool();
    }
    // An outfit with one walking kind gets the other from it.
    if (type.m_category == APPEARANCE_CATEGORY_OUTFITS) {
        // With only a moving group, idle becomes a copy of it and the second test then finds both
        // kinds present. With only an idle group it goes the other way. An outfit with neither
        // makes at() throw, which fails the test.
        if (!expected.count(FRAME_GROUP_OUTFIT_IDLE))
            expected[FRAME_GROUP_OUTFIT_IDLE] = expected.at(FRAME_GROUP_OUTFIT_MOVING);
        if (!expected.count(FRAME_GROUP_OUTFIT_MOVING))
            expected[FRAME_GROUP_OUTFIT_MOVING] = expected.at(FRAME_GROUP_OUTFIT_IDLE);
    }
    EXPECT_EQ(type.m_opaque, opaque);
    // Counted after the outfit's missing kind was filled in, so an outfit with a single group in
    // the manifest is expected to have two. A wrong count ends the helper before any group is
    // looked up.
    ASSERT_EQ(type.m_frameGroups.size(), expected.size());
    for (const auto& [kind, group] : expected) {
        SCOPED_TRACE(testing::Message() << "frame group " << kind);
        const TSpriteInfo info = type.getFrameGroup(kind);
        // The three entries are width, height and depth, in that order.
        const QJsonArray pattern = group.value(QStringLiteral("pattern")).toArray();
        EXPECT_EQ(info.m_patternWidth, pattern.at(0).toInt());
        EXPECT_EQ(info.m_patternHeight, pattern.at(1).toInt());
        EXPECT_EQ(info.m_patternDepth, pattern.at(2).toInt());
        EXPECT_EQ(info.m_layers, group.value(QStringLiteral("layers")).toInt());
        EXPECT_EQ(info.m_hasAnimation, group.value(QStringLiteral("animated")).toBool());
        EXPECT_EQ(spriteIdsOf(info), spriteIdsOf(group));
    }
}

struct TKitTypeCase
{
    // Both the index into CATEGORY_KEYS and the category number given to the manager.
    int category;
    int id;
    std::string name;
};
MAROK_PRINT_CASE_AS(TKitTypeCase, testCase.name)

std::vector<TKitTypeCase> kitTypeCases()
{
    // Called while the tests are being registered, before any of them runs. It reads the manifest
    // alone, so loading the manager is left to the first test that needs it.
    std::vector<TKitTypeCase> cases;
    for (int category = 0; category < 4; ++category) {
        const QJsonObject types = manifestTypes(category);
        // Ids are unique only within a category, so the category goes into the name: object 13 and
        // effect 13 become object_13 and effect_13.
        for (auto type = types.begin(); type != types.end(); ++type)
            cases.push_back(
                {category, type.key().toInt(), std::string(CATEGORY_KEYS[category]) + "_" + type.key().toStdString()});
    }
    return cases;
}

class KitAppearanceType : public ::testing::TestWithParam<TKitTypeCase>
{
};

TEST_P(KitAppearanceType, HasTheManifestsMembers)
{
    const TKitTypeCase& kitCase = GetParam();
    // Both sides are looked up by the same category and id, the manifest here and the manager
    // below. The helpers then compare the two without searching again.
    const QJsonObject expected = manifestTypes(kitCase.category).value(QString::number(kitCase.id)).toObject();
    const QJsonObject flags = expected.value(QStringLiteral("flags")).toObject();
    // Stops the test before a type the manager does not have is asked for.
    ASSERT_TRUE(kitManager().hasAppearanceType(kitCase.category, static_cast<quint16>(kitCase.id)));
    const TAppearanceType& type = kitManager().getAppearanceType(kitCase.category, static_cast<quint16>(kitCase.id));

    EXPECT_EQ(type.m_id, kitCase.id);
    EXPECT_EQ(type.m_category, kitCase.category);
    EXPECT_EQ(type.m_name, expected.value(QStringLiteral("name")).toString());
    EXPECT_EQ(type.m_description, expected.value(QStringLiteral("description")).toString());
    expectFlags(type, flags);
    // Only objects have an object category. For outfits, effects and missiles none is expected,
    // whatever their flags say.
    EXPECT_EQ(type.m_objectCategory,
              kitCase.category == APPEARANCE_CATEGORY_OBJECTS ? expectedObjectCategory(kitCase.id, flags)
                                                              : CATEGORY_NONE);
    expectMarketProperties(type, flags, expected.value(QStringLiteral("name")).toString());
    EXPECT_EQ(type.m_pNpcTradeData != nullptr, flagPresent(flags, "npcsaledata"));
    expectFrameGroups(type, expected.value(QStringLiteral("frameGroups")).toArray());

    // Expiring pairs are linked both ways; nothing else has a counterpart.
    std::optional<quint16> counterpart = type.m_formerObjectTypeID;
    const QJsonObject objects = manifestTypes(APPEARANCE_CATEGORY_OBJECTS);
    // Finds the link in the other direction: if object 201 names 200 as its former type, 201
    // already has its counterpart from its own flag, while 200 finds 201 here. The category test
    // in the condition keeps other categories out of the loop, since an outfit can have the same
    // number as an object.
    for (auto other = objects.begin(); other != objects.end() && kitCase.category == APPEARANCE_CATEGORY_OBJECTS;
         ++other) {
        const auto former = optionalField<int>(other.value().toObject().value(QStringLiteral("flags")).toObject(),
                                               "changedtoexpire", "former_object_typeid");
        // An object without the flag gives an empty optional, which never equals an id, so it is
        // passed over.
        if (former == kitCase.id)
            counterpart = static_cast<quint16>(other.key().toInt());
    }
    EXPECT_EQ(type.m_expiryCounterpartID, counterpart);

    // Its spritesheets are those of its sprites in the manifest.
    const QJsonObject sprites = kit::manifest().value(QStringLiteral("sprites")).toObject();
    // A set, because several sprites can lie on one sheet and each sheet is to be named once.
    std::set<QString> sheets;
    for (const QJsonValue& group : expected.value(QStringLiteral("frameGroups")).toArray()) {
        for (const quint32 spriteId : spriteIdsOf(group.toObject()))
            sheets.insert(
                sprites.value(QString::number(spriteId)).toObject().value(QStringLiteral("sheet")).toString());
    }
    // Without this, a type with no sprites in the manifest would pass below by matching an empty
    // set with an empty set.
    ASSERT_FALSE(sheets.empty());
    EXPECT_EQ(kitManager().getAppearanceTypeSpritesheetMapping()->getSpritesheetIds(
                  {static_cast<quint16>(kitCase.id), kitCase.category}),
              sheets);
}

INSTANTIATE_TEST_SUITE_P(EveryType, KitAppearanceType, ::testing::ValuesIn(kitTypeCases()),
                         marok::test::TCaseNameMember(marok::test::caseName));

TEST(KitAppearances, SpecialMeaningIdsAreTheManifests)
{
    // Called only for the load behind it, since the ids are read through a free function and not
    // from the manager. Without it the result would depend on another test having run first.
    kitManager();
    const TSpecialMeaningAppearanceTypeIDs& ids = getSpecialMeaningAppearanceTypeIDs();
    EXPECT_EQ(ids.m_goldCoinID, specialId("gold_coin_id"));
    EXPECT_EQ(ids.m_platinumCoinID, specialId("platinum_coin_id"));
    EXPECT_EQ(ids.m_crystalCoinID, specialId("crystal_coin_id"));
    EXPECT_EQ(ids.m_marokCoinID, specialId("marok_coin_id"));
    EXPECT_EQ(ids.m_stampedLetterID, specialId("stamped_letter_id"));
    EXPECT_EQ(ids.m_supplyStashID, specialId("supply_stash_id"));
    EXPECT_EQ(ids.m_standardRewardChestID, specialId("standard_reward_chest_id"));
}

TEST(KitAppearances, OutfitZeroIsTheSynchronisedEndlessPictureOfEffectThirteen)
{
    const TAppearanceType& outfit = kitManager().getAppearanceType(APPEARANCE_CATEGORY_OUTFITS, 0);
    const TSpriteInfo effect = kitManager().getAppearanceType(APPEARANCE_CATEGORY_EFFECTS, 13).getFrameGroup(0);
    EXPECT_EQ(outfit.m_displacementX, 8);
    EXPECT_EQ(outfit.m_displacementY, 8);
    // Both walking kinds must exist before the loop asks for them.
    ASSERT_EQ(outfit.m_frameGroups.size(), 2u);
    for (const int kind : {FRAME_GROUP_OUTFIT_IDLE, FRAME_GROUP_OUTFIT_MOVING}) {
        const TSpriteInfo layout = outfit.getFrameGroup(kind);
        // Outfit and effect share sprites and phase count, but not the way the animation runs: the
        // outfit's loops endlessly and in step, while the effect's is counted.
        EXPECT_EQ(spriteIdsOf(layout), spriteIdsOf(effect)) << kind;
        EXPECT_TRUE(layout.m_animation.m_synchronized) << kind;
        EXPECT_EQ(layout.m_animation.m_loopKind, SPRITE_ANIMATION_LOOP_INFINITE) << kind;
        EXPECT_EQ(layout.m_animation.getPhaseCount(), effect.m_animation.getPhaseCount()) << kind;
    }
    // The effect itself keeps its counted animation.
    EXPECT_EQ(effect.m_animation.m_loopKind, SPRITE_ANIMATION_LOOP_COUNTED);
    // The sprites come from an effect, yet the mapping must also list their sheets under the
    // outfit's own key.
    EXPECT_FALSE(kitManager()
                     .getAppearanceTypeSpritesheetMapping()
                     ->getSpritesheetIds({0, APPEARANCE_CATEGORY_OUTFITS})
                     .empty());
}

std::vector<quint16> idsOf(const std::vector<TAppearanceType>& types)
{
    // Keeps the order of the list. As the expected ids are ascending, the manager's derived lists
    // are thereby checked to be in ascending order too.
    std::vector<quint16> ids;
    for (const TAppearanceType& type : types)
        ids.push_back(type.m_id);
    return ids;
}

// The object ids whose manifest flags pass the test, ascending.
std::vector<quint16> manifestObjectsWhere(const std::function<bool(int id, const QJsonObject& flags)>& test)
{
    std::vector<quint16> ids;
    const QJsonObject objects = manifestTypes(APPEARANCE_CATEGORY_OBJECTS);
    for (auto object = objects.begin(); object != objects.end(); ++object) {
        const int id = object.key().toInt();
        if (test(id, object.value().toObject().value(QStringLiteral("flags")).toObject()))
            ids.push_back(static_cast<quint16>(id));
    }
    // The manifest's keys are strings and are walked in text order, where 1000 comes before 134.
    // Sorting the numbers puts them right.
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::vector<quint16> sorted(const TAppearanceTypeIdSet& set)
{
    // The order in which a set is walked says nothing, so the ids are sorted before being compared
    // with a manifest list.
    std::vector<quint16> ids(set.begin(), set.end());
    std::sort(ids.begin(), ids.end());
    return ids;
}

TEST(KitAppearances, DerivedListsAndSetsFollowTheObjectsFlags)
{
    const auto& manager = kitManager();
    // Objects that trade as another object are left out: the list holds those whose trade id is
    // their own.
    EXPECT_EQ(
        idsOf(manager.getMarketAppearanceTypes()), manifestObjectsWhere([](int id, const QJsonObject& flags) {
            return flags.value(QStringLiteral("market")).toObject().value(QStringLiteral("trade_as_object_id")).toInt()
                == id;
        }));
    EXPECT_EQ(idsOf(manager.getAppearanceTypesWithNpcTradeData()),
              manifestObjectsWhere([](int, const QJsonObject& flags) { return flagPresent(flags, "npcsaledata"); }));
    // Written out as numbers instead of being drawn from the flags like its neighbours, so a
    // change to the cyclopedia objects in the kit has to be made here too.
    EXPECT_EQ(idsOf(manager.getCyclopediaAppearanceTypes()), (std::vector<quint16>{130, 134}));
    EXPECT_EQ(sorted(manager.getUseableAppearances()->m_objectTypeIds),
              manifestObjectsWhere([](int, const QJsonObject& flags) { return flagSet(flags, "multiuse"); }));

    const TSpecialAppearancesForProtocolParsing& sets = manager.getSpecialAppearancesForProtocolParsing();
    // Each row pairs a set with the flag rule that should fill it. The sets are held by address
    // and belong to the manager, which outlives the test; std::function gives the different
    // lambdas one type, so that they fit in one array.
    const std::pair<const TAppearanceTypeIdSet*, std::function<bool(const QJsonObject&)>> expectations[] = {
        {&sets.getCumulative(), [](const QJsonObject& f) { return flagSet(f, "cumulative"); }},
        {&sets.getLiquid(),
         [](const QJsonObject& f) { return flagSet(f, "liquidpool") || flagSet(f, "liquidcontainer"); }},
        {&sets.getContainer(), [](const QJsonObject& f) { return flagSet(f, "container"); }},
        {&sets.getShowOffSocket(), [](const QJsonObject& f) { return flagSet(f, "show_off_socket"); }},
        {&sets.getUpgradeable(), [](const QJsonObject& f) { return flagPresent(f, "upgradeclassification"); }},
        {&sets.getWearout(), [](const QJsonObject& f) { return flagSet(f, "wearout"); }},
        {&sets.getExpire(), [](const QJsonObject& f) { return flagSet(f, "expire") || flagSet(f, "clockexpire"); }},
        {&sets.getExpireStop(), [](const QJsonObject& f) { return flagSet(f, "expirestop"); }},
    };
    for (const auto& [pSet, test] : expectations) {
        // Adapts a rule on flags alone to the form that also takes the id. The wrapper is used
        // only during this call, so holding the rule by reference is enough.
        const std::vector<quint16> expected = manifestObjectsWhere(
            [&test](int, const QJsonObject& flags) { return test(flags); });
        // Each rule must match at least one kit object. Otherwise a set that was never filled
        // would equal an empty expectation and prove nothing.
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(sorted(*pSet), expected);
    }
    // Asks the lookup itself once for each answer, as the loop above only read the sets' contents.
    EXPECT_TRUE(sets.isUpgradeable(114));
    EXPECT_FALSE(sets.isUpgradeable(130));
}

TEST(KitAppearances, TheThreeCoinsAreGoldAndTheOtherCoinKeepsItsMarketCategory)
{
    const auto& manager = kitManager();
    for (const char* coin : {"gold_coin_id", "platinum_coin_id", "crystal_coin_id"})
        EXPECT_EQ(manager.getAppearanceType(APPEARANCE_CATEGORY_OBJECTS, static_cast<quint16>(specialId(coin)))
                      .m_objectCategory,
                  CATEGORY_GOLD)
            << coin;
    // This coin is not one of the three that are forced to gold, so the category of its market
    // entry has to survive.
    EXPECT_EQ(manager.getAppearanceType(APPEARANCE_CATEGORY_OBJECTS, static_cast<quint16>(specialId("marok_coin_id")))
                  .m_objectCategory,
              CATEGORY_MAROK_COINS);
}

struct TKitOfferCase
{
    const char* name;
    quint16 typeId;
    // In the order the merged offers should have, since the test compares them index by index.
    std::vector<TNpcTradeData> offers;
};
MAROK_PRINT_CASE_AS(TKitOfferCase, testCase.name)

class KitNpcOffers : public ::testing::TestWithParam<TKitOfferCase>
{
};

TEST_P(KitNpcOffers, AreMergedPerNpcAndCurrency)
{
    const TAppearanceType& type = kitManager().getAppearanceType(APPEARANCE_CATEGORY_OBJECTS, GetParam().typeId);
    // The offers are held by a pointer that is null for a type without NPC trades, so it is
    // checked before it is dereferenced.
    ASSERT_TRUE(type.m_pNpcTradeData);
    const std::vector<TNpcTradeData>& offers = *type.m_pNpcTradeData;
    // Equal sizes are needed before the loop, which uses one index for both lists.
    ASSERT_EQ(offers.size(), GetParam().offers.size());
    for (std::size_t index = 0; index < offers.size(); ++index) {
        const TNpcTradeData& expected = GetParam().offers[index];
        SCOPED_TRACE(testing::Message() << "offer " << index);
        EXPECT_EQ(offers[index].m_npcName, expected.m_npcName);
        EXPECT_EQ(offers[index].m_locations, expected.m_locations);
        EXPECT_EQ(offers[index].m_salePrice, expected.m_salePrice);
        EXPECT_EQ(offers[index].m_buyPrice, expected.m_buyPrice);
        // An empty currency stands for plain gold and equals only another empty one, so gold, a
        // named currency and an object used as currency are told apart.
        EXPECT_TRUE(offers[index].m_currency == expected.m_currency);
    }
}

// Type 130 shows a merge: one NPC with the same prices in two places becomes one offer with two
// locations. Type 131 shows the limit: the same NPC in the same place keeps three offers, priced
// 100, 80 and 3, because their currencies differ. In type 132 gold coins as currency end up as no
// currency, so its two locations share one offer.
INSTANTIATE_TEST_SUITE_P(
    Merges, KitNpcOffers,
    ::testing::Values(
        TKitOfferCase{"SameNpcTwoLocations", 130, {{"Orvel", {"Ashford", "Bramble Hollow"}, 50, 20, std::nullopt}}},
        TKitOfferCase{"QuestValueGoldAndObjectCurrenciesStayApart",
                      131,
                      {{"Brisa", {"Ashford"}, 100, 0, TNpcCurrencyValue(QStringLiteral("Guild Tokens"))},
                       {"Brisa", {"Ashford"}, 80, 0, std::nullopt},
                       {"Brisa", {"Ashford"}, 3, 0, TNpcCurrencyValue(quint16(105))}}},
        TKitOfferCase{
            "GoldCoinCurrencyIsPlainGold", 132, {{"Cato", {"Harbour", "Market Square"}, 30, 5, std::nullopt}}}),
    marok::test::TCaseNameMember());

}  // namespace
