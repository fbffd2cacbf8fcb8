// The name under which the analysers show an object type.
#include "appearances/appearancemarketdata.h"
#include "appearances/appearancetype.h"
#include "appearances/objecttypedisplayname.h"
#include "appearances/patternobjectappearanceinstance.h"
#include "appearances/specialappearances.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using marok::appearances::TAppearanceType;

// The special ids are state shared beyond this fixture, so each test saves them, sets its own coin
// ids and puts the saved ones back afterwards.
class ObjectTypeDisplayName : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Has to come before the set call below, or the test ids would be saved and later restored
        // as if they were the earlier ones.
        m_saved = marok::appearances::getSpecialMeaningAppearanceTypeIDs();
        marok::appearances::TSpecialMeaningAppearanceTypeIDs ids;
        ids.m_goldCoinID = 3031;
        ids.m_platinumCoinID = 3035;
        ids.m_crystalCoinID = 3043;
        marok::appearances::setSpecialMeaningAppearanceTypeIDs(ids);
    }
    void TearDown() override { marok::appearances::setSpecialMeaningAppearanceTypeIDs(m_saved); }

    marok::appearances::TSpecialMeaningAppearanceTypeIDs m_saved;
};

TEST_F(ObjectTypeDisplayName, MarketNameThenCoinTextsThenTypeNameThenUnknown)
{
    const auto market = [](const char* name) {
        auto pMarket = std::make_shared<marok::appearances::TAppearanceMarketProperties>();
        pMarket->m_name = QString::fromLatin1(name);
        return pMarket;
    };
    // The cases follow the order of precedence. A market name wins even for a coin id; without
    // one, a coin id gives its coin text although the type is named "coin"; other ids show the
    // type name, and an empty name gives the unknown text.
    const struct
    {
        quint16 id;
        const char* typeName;
        // Null for a type without market data.
        std::shared_ptr<const marok::appearances::TAppearanceMarketProperties> pMarket;
        QString expected;
    } cases[] = {
        {100, "sword", market("magic sword"), QStringLiteral("magic sword")},
        {3031, "coin", market("gold coin market"), QStringLiteral("gold coin market")},
        {3031, "coin", nullptr, qtTrId("gold_coin")},
        {3035, "", nullptr, qtTrId("platinum_coin")},
        {3043, "coin", nullptr, qtTrId("crystal_coin")},
        {100, "sword", nullptr, QStringLiteral("sword")},
        {100, "", nullptr, qtTrId("dummy_unknown")},
    };
    for (const auto& c : cases) {
        TAppearanceType type;
        type.m_id = c.id;
        type.m_name = QString::fromLatin1(c.typeName);
        type.m_pMarketProperties = c.pMarket;
        // A type without frame groups throws when asked for its initial one, so the group is set
        // before the instance is built from the type.
        type.setFrameGroup(marok::appearances::FRAME_GROUP_OBJECT_INITIAL, {});
        const marok::appearances::TPatternObjectAppearanceInstance instance(
            type, marok::worldmap::TWorldMapCoordinate(), marok::appearances::TAnimationInfo{});
        EXPECT_EQ(marok::appearances::getObjectTypeDisplayName(instance), c.expected) << c.id << " " << c.typeName;
    }
}

}  // namespace
