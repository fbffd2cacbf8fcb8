// The instance factory on the kit's types: what each protocol extension becomes, identities
// made back into objects, outfits from server looks, and the tutorial markers.
#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearanceinstancetracker.h"
#include "appearances/containerobjectappearanceinstance.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "appearances/customizableoutfitappearanceinstance.h"
#include "appearances/expireobjectappearanceinstance.h"
#include "appearances/fieldeffectinstance.h"
#include "appearances/hangableobjectappearanceinstance.h"
#include "appearances/liquidobjectappearanceinstance.h"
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

#include "kitinstances.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace marok::appearances;
namespace protocol = marok::protobuf::protocol;
using marok::test::appearances::kitManager;
using marok::test::appearances::manifestSpriteId;
using marok::test::appearances::spriteIdOf;
using marok::worldmap::TWorldMapCoordinate;

// The tests give the factory protocol messages, identities, server looks and bare ids, and check
// the class and values of what comes back. They go through one factory, built over the borrowed
// kit manager on first use, so whatever state it holds carries over from test to test. Object
// messages are table driven: a case pairs a message with a check, and the parameterized test
// creates the instance at one fixed coordinate and hands it to that check. Unknown ids end
// differently by entry point: an instance without a sprite, a null pointer or an exception.
std::shared_ptr<TAppearancesManager> sharedKit()
{
    // The kit manager lives for the whole test program; the factory only borrows it.
    return std::shared_ptr<TAppearancesManager>(const_cast<TAppearancesManager*>(&kitManager()),
                                                [](TAppearancesManager*) {});
}

// The static local delays construction to the first call, so building the case table, which only
// fills messages, does not create the factory.
TAppearanceInstanceFactory& factory()
{
    static TAppearanceInstanceFactory instance(sharedKit());
    return instance;
}

// Sets the type id and nothing else. Cases add extensions to the result, or send it as it is to
// see what the type alone decides.
protocol::AppearanceInstance object(quint32 typeId)
{
    protocol::AppearanceInstance message;
    message.set_type_id(typeId);
    return message;
}

// The check is a stored function because each case looks at a different class while one test body
// serves them all. It may dereference its argument, since that body asserts a non-null instance
// first.
struct TProtocolCase
{
    std::string name;
    protocol::AppearanceInstance message;
    std::function<void(const std::shared_ptr<TAppearanceInstance>&)> check;
};

// Runs while the parameterized tests are being registered, before any test body, so it must not
// rely on anything a test sets up. The lambdas capture nothing and receive the created instance
// later.
std::vector<TProtocolCase> protocolCases()
{
    std::vector<TProtocolCase> cases;
    {
        auto message = object(110);
        // Both extensions are set on purpose: the liquid one has to decide the class, and the
        // count of 7 must not turn the object into a stack.
        message.MutableExtension(protocol::LiquidObject::liquid_object)->set_liquid_type(5);
        message.MutableExtension(protocol::CumulativeObject::cumulative_object)->set_count(7);
        cases.push_back({"liquid_wins_over_cumulative", message, [](const auto& pInstance) {
                             const auto* pLiquid = dynamic_cast<const TLiquidObjectAppearanceInstance*>(
                                 pInstance.get());
                             ASSERT_NE(pLiquid, nullptr);
                             EXPECT_EQ(pLiquid->getLiquidType(), ELiquidType::BLOOD);
                         }});
    }
    {
        auto message = object(140);
        message.MutableExtension(protocol::CumulativeObject::cumulative_object)->set_count(37);
        cases.push_back({"cumulative", message, [](const auto& pInstance) {
                             const auto* pStack = dynamic_cast<const TCumulativeObjectAppearanceInstance*>(
                                 pInstance.get());
                             ASSERT_NE(pStack, nullptr);
                             EXPECT_EQ(pStack->getCount(), 37);
                             // The count also picks the sprite: 37 draws column 2, row 1 of the
                             // type's pattern, so a changed count may need another cell here.
                             EXPECT_EQ(spriteIdOf(pInstance->getCurrentSpriteInfo()),
                                       manifestSpriteId(APPEARANCE_CATEGORY_OBJECTS, 140, 0, {2, 1, 0}, 0, 0));
                         }});
    }
    {
        auto message = object(112);
        auto* pContainer = message.MutableExtension(protocol::ContainerObject::container_object);
        pContainer->set_is_quick_loot_container(true);
        // Three bits are set but two categories are expected below, so a set bit does not have to
        // yield a category.
        pContainer->set_quick_loot_categories(0b1011);
        pContainer->set_has_object_count_flag(true);
        pContainer->set_object_count(12);
        cases.push_back(
            {"container_mask_0b1010", message, [](const auto& pInstance) {
                 const auto* pContainer = dynamic_cast<const TContainerObjectAppearanceInstance*>(pInstance.get());
                 ASSERT_NE(pContainer, nullptr);
                 EXPECT_TRUE(pContainer->hasCategories());
                 EXPECT_EQ(pContainer->getCategories(), (std::set<EObjectCategory>{CATEGORY_ARMORS, CATEGORY_BOOTS}));
                 EXPECT_TRUE(pContainer->hasCount());
                 EXPECT_EQ(pContainer->getCount(), 12u);
             }});
    }
    {
        auto message = object(112);
        // The mask alone is not enough. Without the quick loot flag the bits are dropped and the
        // category set stays empty, and without the count flag there is no count either.
        message.MutableExtension(protocol::ContainerObject::container_object)->set_quick_loot_categories(0b1010);
        cases.push_back({"container_without_flags", message, [](const auto& pInstance) {
                             const auto* pContainer = dynamic_cast<const TContainerObjectAppearanceInstance*>(
                                 pInstance.get());
                             ASSERT_NE(pContainer, nullptr);
                             EXPECT_FALSE(pContainer->hasCategories());
                             EXPECT_TRUE(pContainer->getCategories().empty());
                             EXPECT_FALSE(pContainer->hasCount());
                         }});
    }
    {
        auto message = object(113);
        auto* pSocket = message.MutableExtension(protocol::ShowOffSocketObject::show_off_socket_object);
        // The outfit becomes the first content and the mount the second. Having a mount also
        // changes the rider, who is drawn from mount row 1, while the mount itself keeps row 0.
        pSocket->mutable_outfit()->set_outfit_id(201);
        pSocket->mutable_mount_outfit()->set_outfit_id(203);
        // The direction set on the socket is handed down to the rider as its idle direction.
        pSocket->set_direction(protocol::CREATURE_DIRECTION(1));
        pSocket->set_platform_visible(true);
        cases.push_back(
            {"socket_rider_on_mount", message, [](const auto& pInstance) {
                 const auto* pSocket = dynamic_cast<const TShowOffSocketAppearanceInstance*>(pInstance.get());
                 ASSERT_NE(pSocket, nullptr);
                 EXPECT_TRUE(pSocket->showsOwnSprite());
                 const auto pRider = std::dynamic_pointer_cast<TOutfitAppearanceInstance>(pSocket->getFirstContent());
                 const auto pMount = std::dynamic_pointer_cast<TOutfitAppearanceInstance>(pSocket->getSecondContent());
                 ASSERT_TRUE(pRider && pMount);
                 EXPECT_EQ(pRider->getAppearanceType().m_id, 201);
                 EXPECT_EQ(pRider->getMountRow(), 1);
                 EXPECT_EQ(pRider->getIdleDirection(), 1);
                 EXPECT_EQ(pMount->getAppearanceType().m_id, 203);
                 EXPECT_EQ(pMount->getMountRow(), 0);
             }});
    }
    {
        auto message = object(114);
        message.MutableExtension(protocol::UpgradeableObject::upgradeable_object)->set_tier(4);
        cases.push_back({"upgradeable", message, [](const auto& pInstance) {
                             const auto* pBlade = dynamic_cast<const TUpgradeableObjectAppearanceInstance*>(
                                 pInstance.get());
                             ASSERT_NE(pBlade, nullptr);
                             EXPECT_EQ(pBlade->getTier(), 4);
                         }});
    }
    {
        auto message = object(115);
        auto* pWearout = message.MutableExtension(protocol::WearoutObject::wearout_object);
        pWearout->set_wearout_count(1234);
        pWearout->set_count_hidden(true);
        cases.push_back({"wearout", message, [](const auto& pInstance) {
                             const auto* pBand = dynamic_cast<const TWearoutObjectAppearanceInstance*>(pInstance.get());
                             ASSERT_NE(pBand, nullptr);
                             EXPECT_EQ(pBand->getCharges(), 1234u);
                             // The hidden count is what makes the object report itself as unused.
                             // The 1234 charges stay readable all the same.
                             EXPECT_TRUE(pBand->isUnused());
                         }});
    }
    {
        auto message = object(116);
        auto* pExpire = message.MutableExtension(protocol::ExpireObject::expire_object);
        pExpire->set_remaining_seconds(90);
        pExpire->set_expire_stop(true);
        cases.push_back({"expire_90_seconds", message, [](const auto& pInstance) {
                             const auto* pCharm = dynamic_cast<const TExpireObjectAppearanceInstance*>(pInstance.get());
                             ASSERT_NE(pCharm, nullptr);
                             // The message carries seconds and the instance milliseconds, so 90
                             // reads back as 90000.
                             EXPECT_EQ(pCharm->getRemainingTime(), 90000);
                             EXPECT_TRUE(pCharm->isCountdownStopped());
                             // A stopped countdown and an unused object are separate states: the
                             // stop flag sets the first and must leave the second false.
                             EXPECT_FALSE(pCharm->isUnused());
                         }});
    }
    // With no extension the kit type decides the class. The expected cell {1, 2, 0} belongs to the
    // coordinate (5, 6, 7) used by the test body, so changing that coordinate can change the
    // sprite this case has to expect.
    cases.push_back({"plain_object_at_its_coordinate", object(101), [](const auto& pInstance) {
                         ASSERT_TRUE(dynamic_cast<const TPatternObjectAppearanceInstance*>(pInstance.get()));
                         EXPECT_EQ(spriteIdOf(pInstance->getCurrentSpriteInfo()),
                                   manifestSpriteId(APPEARANCE_CATEGORY_OBJECTS, 101, 0, {1, 2, 0}, 0, 0));
                     }});
    // This message has no extension either, yet it gives another class than object 101, so the
    // difference comes from the type.
    cases.push_back({"hanging_object", object(118), [](const auto& pInstance) {
                         EXPECT_TRUE(dynamic_cast<const THangableObjectAppearanceInstance*>(pInstance.get()));
                     }});
    // The second id is 65536 + 101 = 65637. Cut to 16 bits it would become 101, a known object
    // with a sprite, so this case fails if the id is narrowed before it is looked up.
    for (const quint32 unknown : {9999u, 0x10000u + 101u})
        cases.push_back({"unknown_object_" + std::to_string(unknown), object(unknown), [](const auto& pInstance) {
                             ASSERT_NE(pInstance, nullptr);
                             EXPECT_EQ(pInstance->getCurrentSpriteInfo(), nullptr) << "draws nothing";
                         }});
    return cases;
}

class FactoryFromProtocolTest : public ::testing::TestWithParam<TProtocolCase>
{
};

TEST_P(FactoryFromProtocolTest, TheFirstExtensionDecides)
{
    const auto pInstance = factory().createFromProtocol(GetParam().message, TWorldMapCoordinate(5, 6, 7), 0);
    ASSERT_NE(pInstance, nullptr);
    // An ASSERT that fails inside the check leaves only the lambda, not this body, so the call has
    // to stay the last statement or be followed by a test for fatal failures.
    GetParam().check(pInstance);
}

// The case name becomes the last part of the test name, so GoogleTest needs it to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(KitObjects, FactoryFromProtocolTest, ::testing::ValuesIn(protocolCases()),
                         [](const ::testing::TestParamInfo<TProtocolCase>& info) { return info.param.name; });

// A round trip: an identity is made into an object and a new identity is read from that object.
// Both must agree, or an object rebuilt from its identity would not match the one it stands for.
TEST(FactoryTest, IdentitiesBecomeObjectsOfTheirKindAgain)
{
    std::vector<TObjectAppearanceInstanceTypeID> identities(5);
    identities[0].typeId = 110;
    identities[0].kind = TObjectAppearanceInstanceTypeID::Liquid;
    identities[0].liquidType = 2;
    identities[1].typeId = 140;
    identities[1].kind = TObjectAppearanceInstanceTypeID::Cumulative;
    identities[1].count = 37;
    identities[2].typeId = 118;
    identities[2].kind = TObjectAppearanceInstanceTypeID::Hangable;
    identities[2].hookDirection = 2;
    identities[3].typeId = 114;
    identities[3].kind = TObjectAppearanceInstanceTypeID::Upgradeable;
    identities[3].tier = 3;
    // This identity keeps the default kind and covers the object that has no extra value.
    identities[4].typeId = 100;
    for (const auto& identity : identities) {
        SCOPED_TRACE(identity.typeId);
        const auto pObject = factory().createObjectFromTypeID(identity, TAnimationInfo{});
        const TObjectAppearanceInstanceTypeID again{std::shared_ptr<const TAppearanceInstance>(pObject)};
        // Every field is compared for every kind, so the values a kind does not use must also come
        // back as their defaults. For the stack of 37, tier, liquid type and hook direction have
        // to be unchanged.
        EXPECT_EQ(again.typeId, identity.typeId);
        EXPECT_EQ(again.kind, identity.kind);
        EXPECT_EQ(again.liquidType, identity.liquidType);
        EXPECT_EQ(again.count, identity.count);
        EXPECT_EQ(again.hookDirection, identity.hookDirection);
        EXPECT_EQ(again.tier, identity.tier);
    }
}

TEST(FactoryTest, OutfitsAreCustomizableWithAMaskOrChosenAddonRows)
{
    const TOutfitConfiguration none;
    // Four colours of 0 and one of the two addons switched on.
    const TOutfitConfiguration addon{0, 0, 0, 0, true, false};
    // Outfit 201 is customizable even with the default configuration, so the class depends on the
    // type and not only on what was chosen.
    EXPECT_TRUE(
        std::dynamic_pointer_cast<TCustomizableOutfitAppearanceInstance>(factory().createOutfit(201, 2, none, {})));
    // Asking for an addon does not make an outfit customizable when its type has no row to show
    // it.
    EXPECT_FALSE(
        std::dynamic_pointer_cast<TCustomizableOutfitAppearanceInstance>(factory().createOutfit(203, 2, addon, {})))
        << "one layer and a single row";
    EXPECT_FALSE(
        std::dynamic_pointer_cast<TCustomizableOutfitAppearanceInstance>(factory().createOutfit(202, 2, none, {})));
    // Creation by id throws for an unknown outfit, so a caller with an unchecked id must be ready
    // for that. The route through a server look returns null for the same id.
    EXPECT_THROW(factory().createOutfit(9999, 2, none, {}), std::invalid_argument);
}

TEST(FactoryTest, ServerLooksBecomeOutfitsObjectOutfitsOrNothing)
{
    protocol::Outfit look;
    look.set_outfit_id(201);
    look.mutable_colors()->set_head(10);
    look.mutable_colors()->set_detail(200);
    // The addons are a bit mask: 2 is binary 10, which leaves the first addon off and switches the
    // second on.
    look.set_addons(2);
    const auto pOutfit = std::dynamic_pointer_cast<TCustomizableOutfitAppearanceInstance>(
        factory().createFromOutfitMessage(look, 3));
    ASSERT_NE(pOutfit, nullptr);
    EXPECT_EQ(pOutfit->getIdleDirection(), 3);
    EXPECT_EQ(pOutfit->getOutfitConfiguration().headColor, 10);
    // The detail colour of the message ends up as the feet colour. The expected value is passed
    // through the palette and back instead of being written as 200, so the test accepts the index
    // the palette gives for that colour, while head colour 10 has to arrive unchanged.
    EXPECT_EQ(pOutfit->getOutfitConfiguration().feetColor,
              marok::shared::outfitColorIndexFromColor(marok::shared::outfitColorFromIndex(200)));
    EXPECT_FALSE(pOutfit->getOutfitConfiguration().firstAddon);
    EXPECT_TRUE(pOutfit->getOutfitConfiguration().secondAddon);

    protocol::Outfit objectLook;
    // No outfit id is set here, so the object type id alone leads to an outfit drawn from an
    // object.
    objectLook.set_object_type_id(121);
    EXPECT_TRUE(
        std::dynamic_pointer_cast<TObjectOutfitAppearanceInstance>(factory().createFromOutfitMessage(objectLook, 2)));

    // An empty look names neither an outfit nor an object, and the result is null instead of an
    // instance without a sprite. Callers have to test for it.
    EXPECT_EQ(factory().createFromOutfitMessage(protocol::Outfit(), 2), nullptr);
    protocol::Outfit unknown;
    unknown.set_outfit_id(9999);
    EXPECT_EQ(factory().createFromOutfitMessage(unknown, 2), nullptr);
}

// The marker index is added to 56: 0 gives 56 and 1 gives 57. Index 2 is past the last marker and
// gives null.
TEST(FactoryTest, TutorialMarkersAreEffects56And57)
{
    const auto pFirst = factory().createTutorialFieldEffect(0, {10, 10, 7});
    const auto pSecond = factory().createTutorialFieldEffect(1, {10, 10, 7});
    ASSERT_TRUE(pFirst && pSecond);
    EXPECT_EQ(pFirst->getAppearanceType().m_id, 56);
    EXPECT_EQ(pSecond->getAppearanceType().m_id, 57);
    // The category is checked too, because an id is only meaningful together with its category.
    EXPECT_EQ(pFirst->getAppearanceType().m_category, APPEARANCE_CATEGORY_EFFECTS);
    EXPECT_EQ(factory().createTutorialFieldEffect(2, {10, 10, 7}), nullptr);
}

// A missile of unknown type must still end, or whoever waits for it to finish would keep it for
// good. Four fields take 300 ms, so a flight begun at 1000 is over at 1300.
TEST(FactoryTest, AnUnknownMissileDrawsNothingButStillFliesAndFinishes)
{
    const auto pMissile = factory().createMissile(999, {100, 100, 7}, 0, {104, 100, 7}, 0, TAnimationInfo{1000, 0});
    ASSERT_NE(pMissile, nullptr);
    EXPECT_EQ(pMissile->getCurrentSpriteInfo(), nullptr);
    EXPECT_FALSE(pMissile->isFinished());
    pMissile->updateAnimation(1300);
    EXPECT_TRUE(pMissile->isFinished());
    // An unknown field effect also comes back as an instance without a sprite, not as null.
    const auto pEffect = factory().createFieldEffect(999, {1, 1, 7}, 0, {});
    EXPECT_EQ(pEffect->getCurrentSpriteInfo(), nullptr);
}

}  // namespace
