// The appearance-type helper over the kit's appearances: names, descriptions and the lookup by
// name, which only ever answers object types.
#include "appearances/appearancesmanager.h"
#include "qmlcomponents/appearancetypehelperqmlservice.h"

#include "kitappearances.h"

#include <gtest/gtest.h>

namespace appearancetypehelper_test {

using marok::appearances::APPEARANCE_CATEGORY_OBJECTS;
using marok::appearances::APPEARANCE_CATEGORY_OUTFITS;
using marok::qmlcomponents::TAppearanceTypeHelperQmlService;

constexpr int GREAT_OAK = 137;
constexpr int OUTFIT = 203;

// The manager is declared before the helper because members are initialized in the order of their
// declaration and the helper is constructed from it.
class AppearanceTypeHelper : public ::testing::Test
{
protected:
    std::shared_ptr<marok::appearances::TAppearancesManager> m_pManager =
        marok::test::appearances::sharedKitAppearances();
    TAppearanceTypeHelperQmlService m_helper{m_pManager};
};

// The helper may change the case of a name, so the texts are compared in lower case and the
// capital first letter is checked apart. Of an id only the low 16 bits count: 137 + 65536 = 65673
// names the same type as 137.
TEST_F(AppearanceTypeHelper, NamesAndDescriptionsOfObjectTypes)
{
    const auto& oak = m_pManager->getAppearanceType(APPEARANCE_CATEGORY_OBJECTS, GREAT_OAK);
    // Stops the test on an empty name, since at(0) further down needs at least one character.
    ASSERT_FALSE(oak.m_name.isEmpty());
    EXPECT_EQ(m_helper.getObjectAppearanceTypeNameForID(GREAT_OAK).toLower(), oak.m_name.toLower());
    EXPECT_TRUE(m_helper.getObjectAppearanceTypeNameForID(GREAT_OAK).at(0).isUpper());
    EXPECT_EQ(m_helper.getObjectAppearanceTypeDescriptionForID(GREAT_OAK), oak.m_description);
    // Ids are 16 bits wide.
    EXPECT_EQ(m_helper.getObjectAppearanceTypeNameForID(GREAT_OAK + 0x10000),
              m_helper.getObjectAppearanceTypeNameForID(GREAT_OAK));
}

// The answers for nothing found are an empty string and id 0. A helper without a manager has to
// give the same ones instead of reading through the null pointer.
TEST_F(AppearanceTypeHelper, UnknownIdsAndNamesGiveNothing)
{
    EXPECT_EQ(m_helper.getObjectAppearanceTypeNameForID(65000), QString());
    EXPECT_EQ(m_helper.getObjectAppearanceTypeDescriptionForID(65000), QString());
    EXPECT_EQ(m_helper.getObjectAppearanceTypeIDByName(QStringLiteral("no such thing anywhere")), 0);
    const TAppearanceTypeHelperQmlService withoutManager(nullptr);
    EXPECT_EQ(withoutManager.getObjectAppearanceTypeNameForID(GREAT_OAK), QString());
    EXPECT_EQ(withoutManager.getObjectAppearanceTypeIDByName(QStringLiteral("x")), 0);
}

// Several types can share a name, so the found id need not be 137; the test only asks that the
// type found bears the name.
TEST_F(AppearanceTypeHelper, FindsObjectTypesByNameIgnoringCase)
{
    const QString name = m_pManager->getAppearanceType(APPEARANCE_CATEGORY_OBJECTS, GREAT_OAK).m_name;
    const int found = m_helper.getObjectAppearanceTypeIDByName(name.toUpper());
    ASSERT_NE(found, 0);
    EXPECT_EQ(m_pManager->getAppearanceType(APPEARANCE_CATEGORY_OBJECTS, found).m_name.toLower(), name.toLower());

    const QString outfitName = m_pManager->getAppearanceType(APPEARANCE_CATEGORY_OUTFITS, OUTFIT).m_name;
    const int outfitFound = m_helper.getObjectAppearanceTypeIDByName(outfitName);
    // An object may happen to share the outfit's name, so both 0 and an object id are right. The
    // id is checked among the objects before it is used for the lookup.
    if (outfitFound != 0) {
        ASSERT_TRUE(m_pManager->hasAppearanceType(APPEARANCE_CATEGORY_OBJECTS, outfitFound));
        EXPECT_EQ(m_pManager->getAppearanceType(APPEARANCE_CATEGORY_OBJECTS, outfitFound).m_name.toLower(),
                  outfitName.toLower());
    }
}

}  // namespace appearancetypehelper_test
