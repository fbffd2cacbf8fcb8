// The kit's error variants: each load fails with its own text, and the manager keeps
// answering with what it had.
#include "appearances/appearancesmanager.h"
#include "kitappearances.h"
#include "main/casenames.h"
#include "throwchecks.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

using namespace marok::appearances;
namespace support = marok::test::appearances;

namespace {

using marok::test::appearances::expectThrowsWithText;
using marok::test::appearances::TFailureCheck;

// Load means loadAppearances itself throws. Postprocess means that call has to succeed first, and
// postprocessAppearances on the freshly loaded data is the one that throws.
enum class EFailingStep { Load, Postprocess };

struct TVariantCase
{
    // Does three jobs: it selects the bytes to load, is what a failing case prints, and becomes
    // the test's name through caseName.
    const char* variant;
    EFailingStep step;
    // The template argument chosen in the case list fixes the exception type, so type and text are
    // both part of what a case expects.
    TFailureCheck expectFailure;
    std::string text;
};
MAROK_PRINT_CASE_AS(TVariantCase, testCase.variant)

class KitErrorVariant : public ::testing::TestWithParam<TVariantCase>
{
};

// Reads one or more facts from each kind of state a load fills: type tables, special sets, market
// list, useable set and special ids. A load that failed halfway after replacing just one of them
// would show up here.
void expectKitState(const TAppearancesManager& manager)
{
    EXPECT_TRUE(manager.hasAppearanceType(APPEARANCE_CATEGORY_OBJECTS, 150));
    EXPECT_TRUE(manager.hasAppearanceType(APPEARANCE_CATEGORY_EFFECTS, 13));
    EXPECT_TRUE(manager.hasAppearanceType(APPEARANCE_CATEGORY_OUTFITS, 0));
    EXPECT_EQ(manager.getAppearanceType(APPEARANCE_CATEGORY_OBJECTS, 151).m_expiryCounterpartID, quint16(150));
    EXPECT_EQ(manager.getAppearanceType(APPEARANCE_CATEGORY_OBJECTS, 114).getMarketProperties()->m_restrictedVocations,
              std::vector<quint8>{1});
    const auto& sets = manager.getSpecialAppearancesForProtocolParsing();
    EXPECT_TRUE(sets.isContainer(112));
    EXPECT_FALSE(sets.isCumulative(112));
    EXPECT_TRUE(sets.isCumulative(102));
    // An exact count, so adding or removing a market object in the kit means changing this number
    // too.
    EXPECT_EQ(manager.getMarketAppearanceTypes().size(), 15u);
    EXPECT_TRUE(manager.getUseableAppearances()->contains(155));
    // This lookup takes no manager, so it checks state that is reached separately from the
    // instance passed in.
    EXPECT_EQ(getSpecialMeaningAppearanceTypeIDs().m_goldCoinID, 102);
}

TEST_P(KitErrorVariant, FailsWithItsTextAndLeavesTheLastGoodLoad)
{
    TAppearancesManager manager;
    support::loadKitAppearances(manager);
    // Taken before the failing step so the last check can compare it with what the manager hands
    // out afterwards.
    const auto useable = manager.getUseableAppearances();
    const QByteArray bytes = support::variantAppearanceBytes(QString::fromLatin1(GetParam().variant));
    // Protobuf can accept zero bytes as an empty message, so a variant that was not found must
    // stop here and not run on as a different case.
    ASSERT_FALSE(bytes.isEmpty());
    const auto pMetadata = support::kitMetadata();

    if (GetParam().step == EFailingStep::Load) {
        GetParam().expectFailure([&] { manager.loadAppearances(bytes, pMetadata); }, GetParam().text);
        expectKitState(manager);
    } else {
        // This load succeeds and replaces the kit's data, which is why expectKitState can't be
        // used in this branch.
        manager.loadAppearances(bytes, pMetadata);
        GetParam().expectFailure([&] { manager.postprocessAppearances(*pMetadata); }, GetParam().text);
        // The load itself was good and answers; post-processing changed nothing.
        EXPECT_TRUE(manager.hasAppearanceType(APPEARANCE_CATEGORY_OBJECTS, 150));
        // Effect 13 was there after the kit load, so its absence proves that the tables now come
        // from the variant.
        EXPECT_FALSE(manager.hasAppearanceType(APPEARANCE_CATEGORY_EFFECTS, 13));
        EXPECT_FALSE(manager.hasAppearanceType(APPEARANCE_CATEGORY_OUTFITS, 0));
        EXPECT_EQ(manager.getAppearanceType(APPEARANCE_CATEGORY_OBJECTS, 102).m_objectCategory, CATEGORY_NONE);
    }
    // Holders of the useable set keep the one instance.
    EXPECT_EQ(manager.getUseableAppearances(), useable);
}

// Exception types repeat between cases, for example std::runtime_error for both
// truncated-appearances and vocation-any, so the text is what tells them apart. Variant names
// contain hyphens, which GoogleTest does not allow in test names, hence the pass through caseName.
INSTANTIATE_TEST_SUITE_P(
    Variants, KitErrorVariant,
    ::testing::Values(
        TVariantCase{"truncated-appearances", EFailingStep::Load, &expectThrowsWithText<std::runtime_error>,
                     "The appearances asset does not parse completely"},
        TVariantCase{"container-cumulative-conflict", EFailingStep::Load, &expectThrowsWithText<std::invalid_argument>,
                     "A container appearances can't be at the same time a cumulative appearance and vice versa"},
        TVariantCase{"missing-expiry-target", EFailingStep::Load, &expectThrowsWithText<std::out_of_range>,
                     "invalid map<K, T> key"},
        TVariantCase{"vocation-any", EFailingStep::Load, &expectThrowsWithText<std::runtime_error>,
                     "unhandled enum value"},
        TVariantCase{"missing-effect-13", EFailingStep::Postprocess, &expectThrowsWithText<std::invalid_argument>,
                     "The TAppearanceType::ID 13 does not exist in EFFECTS!"}),
    [](const ::testing::TestParamInfo<TVariantCase>& info) { return marok::test::caseName(info.param.variant); });

}  // namespace
