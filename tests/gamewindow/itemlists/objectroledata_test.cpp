// The role function of object rows, called directly with the inputs in the order the lists pass
// them (options, compact flag, object count storage, item price storage): each role of one kind
// of object, the options that switch texts and marks, and what a missing object or role gives.
#include "appearances/appearancetype.h"
#include "appearances/containerobjectappearanceinstance.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "appearances/expireobjectappearanceinstance.h"
#include "appearances/hangableobjectappearanceinstance.h"
#include "appearances/liquidobjectappearanceinstance.h"
#include "appearances/upgradeableobjectappearanceinstance.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "container/objectcountstorage.h"
#include "cyclopedia/itempricestorage.h"
#include "gamewindow/itemlists/objectappearanceinstanceroledata.h"
#include "kitappearances.h"
#include "qmlcomponents/valuetypes/objectappearanceinstanceinfoqmltype.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

namespace objectroledata_test {

using marok::appearances::TAnimationInfo;
using marok::appearances::TObjectAppearanceInstance;
using marok::config::EClientOption;
using marok::gamewindow::objectAppearanceInstanceRoleData;
using TObjectInfo = marok::qmlcomponents::TObjectAppearanceInstanceInfoQmlType;
using TObjectPtr = std::shared_ptr<TObjectAppearanceInstance>;
namespace roles = marok::gamewindow;

// Each id has to exist in the shared kit. One test also looks up PELT + 1, so that neighbouring id
// is needed too.
constexpr quint16 PELT = 140;
constexpr quint16 FLASK = 110;
constexpr quint16 BANNER = 118;
constexpr quint16 BLADE = 114;
constexpr quint16 SATCHEL = 112;
constexpr quint16 TORCH = 151;

// Gives a reference into the shared kit, so the result must not be kept longer than the kit lives.
const marok::appearances::TAppearanceType& kitType(quint16 id)
{
    return marok::test::appearances::sharedKitAppearances()->getAppearanceType(
        marok::appearances::APPEARANCE_CATEGORY_OBJECTS, id);
}

// Loot value classes by type id: 0 for a type worth nothing.
class TLootClasses : public marok::cyclopedia::TItemPriceStorage
{
public:
    // An id without an entry gives 0, which is how the object built from PELT + 1 ends up without
    // a mark.
    int getValueTier(quint16 type) override
    {
        const auto found = classes.find(type);
        return found != classes.end() ? found->second : 0;
    }
    std::map<quint16, int> classes;
};

// Holds the inputs of the role function. No model or signal is involved: each call reads options
// and storages as they are at that moment.
class ObjectRoleData : public ::testing::Test
{
protected:
    // Keeps the long argument order in one place. The function gets bare pointers for the length
    // of the call, and the fixture stays the owner. Compact mode is off unless a test asks for it.
    QVariant role(int index, const TObjectPtr& pObject, bool compact = false)
    {
        return objectAppearanceInstanceRoleData(index, m_pOptions.get(), compact, m_pCounts.get(), m_pPrices.get(),
                                                pObject);
    }

    std::shared_ptr<marok::config::TClientOptions> m_pOptions = std::make_shared<marok::config::TClientOptions>();
    std::shared_ptr<marok::container::TObjectCountStorage> m_pCounts =
        std::make_shared<marok::container::TObjectCountStorage>();
    // Held as the concrete class so that tests can write to its map.
    std::shared_ptr<TLootClasses> m_pPrices = std::make_shared<TLootClasses>();
};

TEST_F(ObjectRoleData, CountsComeFromTheCountStorageAsCompactOrMultiLengthTexts)
{
    const TObjectPtr pStack = std::make_shared<marok::appearances::TCumulativeObjectAppearanceInstance>(
        kitType(PELT), 7, TAnimationInfo{});
    EXPECT_EQ(role(roles::OBJECT_ROLE_TYPE_ID, pStack), QVariant(int(PELT)));
    // The stack's own size, which does not depend on the storage: the amounts set below change the
    // type count and the texts only.
    EXPECT_EQ(role(roles::OBJECT_ROLE_CUMULATIVE_COUNT, pStack), QVariant(7));

    // One case below a thousand, one that is shortened and one above the upper limit.
    const struct
    {
        const char* name;
        quint32 owned;
        bool compact;
        QString text;
    } cases[] = {
        {"a small stack in compact mode", 12, true, QStringLiteral("12")},
        {"12345 in compact mode", 12345, true, QStringLiteral("12k")},
        {"70000 in compact mode", 70000, true, QStringLiteral("65k+")},
    };
    for (const auto& testCase : cases) {
        // Sets the owned amount under the pelt's id. The stack object stays the same through all
        // cases, so the differences come from the storage.
        m_pCounts->setObjectCounts({{{PELT, 0}, testCase.owned}});
        // The number itself is never shortened: 12345 stays 12345 here while the text beside it
        // reads "12k".
        EXPECT_EQ(role(roles::OBJECT_ROLE_TYPE_COUNT, pStack).toUInt(), testCase.owned) << testCase.name;
        EXPECT_EQ(role(roles::OBJECT_ROLE_COUNT_STRING, pStack, testCase.compact).toString(), testCase.text)
            << testCase.name;
    }
    // Out of compact mode every length is offered: the view shows the longest that fits.
    m_pCounts->setObjectCounts({{{PELT, 0}, 12345}});
    // The longest form comes first, written in full with its thousands separator.
    EXPECT_TRUE(role(roles::OBJECT_ROLE_COUNT_STRING, pStack, false).toString().startsWith(QStringLiteral("12,345")));

    // Without a count storage the stack counts itself.
    EXPECT_EQ(objectAppearanceInstanceRoleData(roles::OBJECT_ROLE_TYPE_COUNT, nullptr, true, nullptr, nullptr, pStack),
              QVariant(7u));
}

TEST_F(ObjectRoleData, TheExpiryTextFollowsBothOptions)
{
    // Both torches have 90000 milliseconds left and differ only in the flag after the time, which
    // marks the second one as paused.
    const TObjectPtr pRunning = std::make_shared<marok::appearances::TExpireObjectAppearanceInstance>(
        kitType(TORCH), 90000, false, false, TAnimationInfo{});
    const TObjectPtr pPaused = std::make_shared<marok::appearances::TExpireObjectAppearanceInstance>(
        kitType(TORCH), 90000, true, false, TAnimationInfo{});
    // A running torch needs only the container option. A paused one needs both, as the last case
    // shows: the option for unused ones does nothing by itself.
    const struct
    {
        const char* name;
        bool showInContainers;
        bool showWhenUnused;
        // A reference to one of the two local pointers above, which live longer than the table.
        const TObjectPtr& object;
        bool textShown;
    } cases[] = {
        {"running, option on", true, false, pRunning, true},
        {"running, option off", false, false, pRunning, false},
        {"paused, unused ones hidden", true, false, pPaused, false},
        {"paused, unused ones shown", true, true, pPaused, true},
        {"paused, unused shown but containers off", false, true, pPaused, false},
    };
    for (const auto& testCase : cases) {
        // Both options are set on every pass, so no case inherits a value from the one before it.
        m_pOptions->setBoolOption(EClientOption::ShowExpireInContainers, testCase.showInContainers);
        m_pOptions->setBoolOption(EClientOption::ShowExpireWhenUnused, testCase.showWhenUnused);
        // Compares only whether there is a text. How the remaining time is worded is left open.
        EXPECT_EQ(!role(roles::OBJECT_ROLE_ALTERNATIVE_SLOT_STRING, testCase.object).toString().isEmpty(),
                  testCase.textShown)
            << testCase.name;
    }
}

TEST_F(ObjectRoleData, KindsGiveTheirLiquidHookContainerAndTierRoles)
{
    const TObjectPtr pFlask = std::make_shared<marok::appearances::TLiquidObjectAppearanceInstance>(
        kitType(FLASK), marok::appearances::ELiquidType::WINE, TAnimationInfo{});
    // Declared with auto to keep the concrete type, because setHookDirection() is called on it
    // before it goes on as a plain object.
    auto pBanner = std::make_shared<marok::appearances::THangableObjectAppearanceInstance>(kitType(BANNER),
                                                                                           TAnimationInfo{});
    pBanner->setHookDirection(TObjectInfo::EAST);
    const TObjectPtr pBlade = std::make_shared<marok::appearances::TUpgradeableObjectAppearanceInstance>(
        kitType(BLADE), 2, TAnimationInfo{});
    // Both bags are of the same type, so a difference in their tooltips must come from the
    // instance: this one has the flag set and a food category, the other has neither.
    const TObjectPtr pLootBag = std::make_shared<marok::appearances::TContainerObjectAppearanceInstance>(
        kitType(SATCHEL), true, std::set<marok::appearances::EObjectCategory>{marok::appearances::CATEGORY_FOOD}, false,
        0, TAnimationInfo{});
    const TObjectPtr pPlainBag = std::make_shared<marok::appearances::TContainerObjectAppearanceInstance>(
        kitType(SATCHEL), false, std::set<marok::appearances::EObjectCategory>{}, false, 0, TAnimationInfo{});

    // The flask is built with the appearance enum's WINE and read back as the QML type's WINE, so
    // the role hands out the enum that QML knows.
    EXPECT_EQ(role(roles::OBJECT_ROLE_LIQUID_TYPE, pFlask).value<TObjectInfo::ELiquidType>(), TObjectInfo::WINE);
    // An object of another kind answers with the neutral value instead of an invalid variant; the
    // hook, tier and tooltip checks below follow the same rule.
    EXPECT_EQ(role(roles::OBJECT_ROLE_LIQUID_TYPE, pBlade).value<TObjectInfo::ELiquidType>(), TObjectInfo::EMPTY);
    EXPECT_EQ(role(roles::OBJECT_ROLE_HOOK_DIRECTION, pBanner).value<TObjectInfo::EHookDirection>(), TObjectInfo::EAST);
    EXPECT_EQ(role(roles::OBJECT_ROLE_HOOK_DIRECTION, pFlask).value<TObjectInfo::EHookDirection>(), TObjectInfo::NONE);
    EXPECT_EQ(role(roles::OBJECT_ROLE_UPGRADE_TIER, pBlade), QVariant(2));
    EXPECT_EQ(role(roles::OBJECT_ROLE_UPGRADE_TIER, pFlask), QVariant(0));
    // Only the presence of the text is checked, which leaves its wording and language free.
    EXPECT_FALSE(role(roles::OBJECT_ROLE_LOOT_CONTAINER_TOOLTIP, pLootBag).toString().isEmpty());
    EXPECT_EQ(role(roles::OBJECT_ROLE_LOOT_CONTAINER_TOOLTIP, pPlainBag), QVariant(QString()));
    EXPECT_EQ(role(roles::OBJECT_ROLE_LOOT_CONTAINER_TOOLTIP, pFlask), QVariant(QString()));
}

TEST_F(ObjectRoleData, LootMarksFollowTheStyleAndTheValueClass)
{
    const TObjectPtr pPelt = std::make_shared<marok::appearances::TCumulativeObjectAppearanceInstance>(
        kitType(PELT), 1, TAnimationInfo{});
    // A different id without an entry in the map, so its class is 0.
    const TObjectPtr pWorthless = std::make_shared<marok::appearances::TCumulativeObjectAppearanceInstance>(
        kitType(PELT + 1), 1, TAnimationInfo{});
    // Class 4 is the fourth strip of each kind (index 3).
    m_pPrices->classes[PELT] = 4;
    // Style 3 stands for a value outside the two mark styles and has to behave like style 0.
    const struct
    {
        int style;
        QString under;
        QString over;
    } cases[] = {
        {0, QString(), QString()},
        {1, QStringLiteral("image://containerslot-glowingborders/3"), QString()},
        {2, QString(), QStringLiteral("image://containerslot-coloredges/3")},
        {3, QString(), QString()},
    };
    for (const auto& testCase : cases) {
        // Read again by the role calls that follow, so one object serves for all styles.
        m_pOptions->setIntOption(EClientOption::ColorizeLootStyle, testCase.style);
        EXPECT_EQ(role(roles::OBJECT_ROLE_LOOT_VALUE_IMAGE_UNDER_ITEM, pPelt).toString(), testCase.under)
            << testCase.style;
        EXPECT_EQ(role(roles::OBJECT_ROLE_LOOT_VALUE_IMAGE_OVER_ITEM, pPelt).toString(), testCase.over)
            << testCase.style;
        // Class 0 gives no mark in any style. Taking one off it as for the other classes would ask
        // for strip -1.
        EXPECT_EQ(role(roles::OBJECT_ROLE_LOOT_VALUE_IMAGE_UNDER_ITEM, pWorthless), QVariant(QString()))
            << testCase.style;
        EXPECT_EQ(role(roles::OBJECT_ROLE_LOOT_VALUE_IMAGE_OVER_ITEM, pWorthless), QVariant(QString()))
            << testCase.style;
    }
}

TEST_F(ObjectRoleData, NoObjectOrAnIndexOutsideTheRolesGivesNoValue)
{
    const TObjectPtr pPelt = std::make_shared<marok::appearances::TCumulativeObjectAppearanceInstance>(
        kitType(PELT), 1, TAnimationInfo{});
    // Goes through all indexes below OBJECT_ROLE_COUNT, so a role added to that range is checked
    // as well. Since a missing object gives an invalid variant here, the typed defaults of a
    // list's padding rows have to come from the list.
    for (int index = roles::OBJECT_ROLE_TYPE_ID; index < roles::OBJECT_ROLE_COUNT; ++index)
        EXPECT_FALSE(role(index, nullptr).isValid()) << index;
    // A real object is passed, so it can only be the index that leads to the invalid variant, once
    // past the roles and once below them.
    EXPECT_FALSE(role(11, pPelt).isValid());
    EXPECT_FALSE(role(-1, pPelt).isValid());
}

}  // namespace objectroledata_test
