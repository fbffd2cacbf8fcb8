// The classification and tier filters of item lists, with and without a game session.
#include "appearances/objectfilters.h"
#include "exaltation/exaltationstorage.h"
#include "game/igamesession.h"
#include "gamesessiondouble.h"
#include "main/casenames.h"

#include <QCoreApplication>
#include <QHash>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace marok::appearances;

namespace {

// Translates the filter texts the way the translation file does.
class TFilterTexts : public QTranslator
{
public:
    // The base class reports itself as empty as long as no translation file is loaded; here the
    // texts come from the table in translate.
    bool isEmpty() const override { return false; }

    // Only the source text is looked up; context, disambiguation and number are ignored. An
    // unknown text gives a null string, which Qt takes as not translated. The %1 stays in the
    // result for the caller to fill in.
    QString translate(const char*, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        static const QHash<QString, QString> texts{
            {QStringLiteral("market_filter_class_all"), QStringLiteral("All")},
            {QStringLiteral("market_filter_class_none"), QStringLiteral("None")},
            {QStringLiteral("market_filter_class"), QStringLiteral("Class %1")},
            {QStringLiteral("market_filter_tier"), QStringLiteral("Tier %1")},
        };
        return texts.value(QString::fromUtf8(sourceText));
    }
};

// A session whose forge knows classifications 1 (tiers 0, 1) and 3 (tier 2).
class TForgeSession
{
public:
    TForgeSession()
    {
        auto pExaltation = std::make_shared<marok::exaltation::TExaltationStorage>();
        // In each entry of the list the second number is the tier and the third the
        // classification. Classification 2 has no entry, so the tests below use it as the unknown
        // one.
        pExaltation->setBaseData(20, 3, 50, 75, 225, 100, 100, 50, 15, 50, {{100, 0, 1}, {200, 1, 1}, {300, 2, 3}});
        m_pSession->setExaltationStorage(std::move(pExaltation));
    }

    // The pointer does not own the session and is valid only as long as this object lives.
    const marok::game::IGameSession* get() const { return m_pSession.get(); }

private:
    // Must stay declared before m_pSession, whose initialiser uses it. Members are destroyed in
    // reverse order, so the services also outlive this object's hold on the session.
    marok::test::TGameSessionServices m_services;
    std::shared_ptr<marok::test::TGameSessionDouble> m_pSession = std::make_shared<marok::test::TGameSessionDouble>(
        m_services);
};

class ObjectFilters : public ::testing::Test
{
protected:
    // The translator is installed for each test and removed before m_texts is destroyed, so the
    // application keeps no pointer to it between tests.
    void SetUp() override { QCoreApplication::installTranslator(&m_texts); }
    void TearDown() override { QCoreApplication::removeTranslator(&m_texts); }

    TFilterTexts m_texts;
    const TForgeSession m_session;
    // Initialised from m_session, so it has to be declared after it.
    const marok::game::IGameSession* const m_pSession = m_session.get();
    const marok::game::IGameSession* const m_pNoSession = nullptr;
};

// Builds a selection with an empty text; kinds that carry no number keep the value 0.
TObjectFilterSelection selection(int kind, int value = 0)
{
    return {kind, value, QString()};
}

TEST_F(ObjectFilters, ClassificationCaptionsAndIndexesMatch)
{
    // A disabled filter gives one empty caption, not an empty list.
    EXPECT_EQ(makeClassificationFilterCaptions(false, m_pSession), QStringList{QString()});
    // Without a session the two fixed captions remain; only the classifications come from the
    // forge data.
    EXPECT_EQ(makeClassificationFilterCaptions(true, m_pNoSession), (QStringList{"All", "None"}));
    const QStringList captions = makeClassificationFilterCaptions(true, m_pSession);
    EXPECT_EQ(captions, (QStringList{"All", "None", "Class 1", "Class 3"}));

    // An index counts captions and is not a classification number: index 2 selects classification
    // 1, and index 3 selects classification 3, because 2 is not listed.
    const std::vector<TObjectFilterSelection> expected{
        selection(OBJECT_FILTER_CLASS_ALL), selection(OBJECT_FILTER_CLASS_NONE), selection(OBJECT_FILTER_VALUE, 1),
        selection(OBJECT_FILTER_VALUE, 3)};
    for (int index = 0; index < captions.size(); ++index)
        EXPECT_EQ(makeClassificationFilterFromIndex(true, m_pSession, index), expected[static_cast<std::size_t>(index)])
            << index;
}

struct TIndexCase
{
    const char* name;
    bool enabled;
    // A flag and not a pointer, because the parameters are shared by the suite, while the session
    // is made anew by the fixture of each test.
    bool withSession;
    int index;
    TObjectFilterSelection expected;
};
MAROK_PRINT_CASE_AS(TIndexCase, testCase.name)

class ClassificationFromIndex
    : public ObjectFilters
    , public ::testing::WithParamInterface<TIndexCase>
{
};

TEST_P(ClassificationFromIndex, SelectsTheCaptionAtTheIndex)
{
    const TIndexCase& c = GetParam();
    EXPECT_EQ(makeClassificationFilterFromIndex(c.enabled, c.withSession ? m_pSession : m_pNoSession, c.index),
              c.expected);
}

// With a session the captions have indexes 0 to 3, so 4 is the first one past the end. Without a
// session only 0 and 1 are valid, and 2, otherwise the first classification, selects nothing. An
// index out of range, negative ones included, gives OBJECT_FILTER_NONE and does not throw.
INSTANTIATE_TEST_SUITE_P(
    Indexes, ClassificationFromIndex,
    ::testing::Values(TIndexCase{"DisabledSelectsNothing", false, true, 0, selection(OBJECT_FILTER_NONE)},
                      TIndexCase{"AllWithoutSession", true, false, 0, selection(OBJECT_FILTER_CLASS_ALL)},
                      TIndexCase{"NoneWithoutSession", true, false, 1, selection(OBJECT_FILTER_CLASS_NONE)},
                      TIndexCase{"ClassificationNeedsASession", true, false, 2, selection(OBJECT_FILTER_NONE)},
                      TIndexCase{"PastTheClassifications", true, true, 5, selection(OBJECT_FILTER_NONE)},
                      TIndexCase{"JustPastTheClassifications", true, true, 4, selection(OBJECT_FILTER_NONE)},
                      TIndexCase{"NegativeIndex", true, true, -1, selection(OBJECT_FILTER_NONE)}),
    marok::test::TCaseNameMember());

struct TTierCase
{
    const char* name;
    bool enabled;
    bool withSession;
    // The selection made in the classification filter, which decides the tiers on offer.
    TObjectFilterSelection classification;
    QStringList captions;
};
MAROK_PRINT_CASE_AS(TTierCase, testCase.name)

class TierFilter
    : public ObjectFilters
    , public ::testing::WithParamInterface<TTierCase>
{
};

TEST_P(TierFilter, CaptionsAndIndexesListTheSameTiers)
{
    const TTierCase& c = GetParam();
    const marok::game::IGameSession* pSession = c.withSession ? m_pSession : m_pNoSession;
    const QStringList captions = makeTierFilterCaptions(c.enabled, pSession, c.classification);
    EXPECT_EQ(captions, c.captions);
    // Index j selects the tier of caption j; one past the captions selects nothing.
    const bool listsTiers = c.enabled && c.withSession;
    // The bound is inclusive on purpose, to try the index just past the end. With an empty caption
    // list the loop still runs once, for index 0.
    for (int index = 0; index <= captions.size(); ++index) {
        const TObjectFilterSelection tier = makeTierFilterFromIndex(c.enabled, pSession, c.classification, index);
        // The caption is rebuilt from the selected value, so the two functions are checked against
        // each other: index 2 must give value 2 for "Tier 2".
        if (listsTiers && index < captions.size())
            EXPECT_EQ(QStringLiteral("Tier %1").arg(tier.m_value), captions.at(index)) << index;
        else
            EXPECT_EQ(tier, selection(OBJECT_FILTER_NONE)) << index;
    }
}

// The list runs from tier 0 to one above the highest priced tier. Classification 1 has prices for
// tiers 0 and 1, so it ends at 2; classification 3 has one for tier 2, so it ends at 3. All
// classifications together give 0 to 3, with shared tiers listed once. An enabled filter with a
// session but no matching classification gives an empty list, unlike the single empty caption of a
// disabled one.
INSTANTIATE_TEST_SUITE_P(
    Selections, TierFilter,
    ::testing::Values(
        TTierCase{"DisabledGivesOneEmptyCaption", false, true, selection(OBJECT_FILTER_VALUE, 1),
                  QStringList{QString()}},
        TTierCase{"NoSessionGivesOneEmptyCaption", true, false, selection(OBJECT_FILTER_VALUE, 1),
                  QStringList{QString()}},
        TTierCase{"OneClassificationsTiersAndTheNextOne", true, true, selection(OBJECT_FILTER_VALUE, 1),
                  QStringList{"Tier 0", "Tier 1", "Tier 2"}},
        TTierCase{"AllClassificationsTiersOnce", true, true, selection(OBJECT_FILTER_CLASS_ALL),
                  QStringList{"Tier 0", "Tier 1", "Tier 2", "Tier 3"}},
        // Its prices begin at tier 2, yet its objects begin at tier 0, which untiered ones pass.
        TTierCase{"AClassificationPricedFromAHigherTierStartsAtTierZero", true, true, selection(OBJECT_FILTER_VALUE, 3),
                  QStringList{"Tier 0", "Tier 1", "Tier 2", "Tier 3"}},
        TTierCase{"UnknownClassificationHasNoTiers", true, true, selection(OBJECT_FILTER_VALUE, 2), QStringList{}},
        TTierCase{"NoClassificationSelectedHasNoTiers", true, true, selection(OBJECT_FILTER_CLASS_NONE), QStringList{}},
        TTierCase{"NoFilterHasNoTiers", true, true, selection(OBJECT_FILTER_NONE), QStringList{}}),
    marok::test::TCaseNameMember());

TEST_F(ObjectFilters, ExpandingByTierGivesARowPerTierAndDropsUnknownClassifications)
{
    TAppearanceType plain;
    plain.m_id = 10;
    TAppearanceType classOne;
    classOne.m_id = 11;
    classOne.setUpgradeClassification(1);
    TAppearanceType unknownClass;
    unknownClass.m_id = 12;
    unknownClass.setUpgradeClassification(2);
    TAppearanceType classThree;
    classThree.m_id = 13;
    classThree.setUpgradeClassification(3);

    // Rows follow the order of the input and then the tier. The plain type gives one row without a
    // tier, classification 1 gives three, the unknown classification 2 none and classification 3
    // four, which makes eight.
    const std::vector<TUpgradeableAppearanceType> rows = expandAppearanceTypesByTier(
        {plain, classOne, unknownClass, classThree}, *m_pSession);
    // Classification 3, priced from tier 2 only, from tier 0 all the same.
    const std::vector<TUpgradeableAppearanceType> expected{
        {plain, std::nullopt},   {classOne, quint8(0)},   {classOne, quint8(1)},   {classOne, quint8(2)},
        {classThree, quint8(0)}, {classThree, quint8(1)}, {classThree, quint8(2)}, {classThree, quint8(3)}};
    EXPECT_EQ(rows.size(), expected.size());
    // Rows are compared by id, category and tier, as the next test shows, so a difference in
    // another field would not be noticed here.
    EXPECT_TRUE(rows == expected);
}

TEST(UpgradeableAppearanceType, EqualByIdCategoryAndTier)
{
    TAppearanceType type;
    type.m_id = 5;
    TAppearanceType renamed = type;
    renamed.m_name = QStringLiteral("other name");
    TAppearanceType outfit = type;
    outfit.m_category = APPEARANCE_CATEGORY_OUTFITS;
    // The names differ, but the name takes no part in the comparison.
    EXPECT_TRUE((TUpgradeableAppearanceType{type, std::nullopt} == TUpgradeableAppearanceType{renamed, std::nullopt}));
    EXPECT_TRUE((TUpgradeableAppearanceType{type, quint8(2)} == TUpgradeableAppearanceType{type, quint8(2)}));
    EXPECT_FALSE((TUpgradeableAppearanceType{type, quint8(2)} == TUpgradeableAppearanceType{type, quint8(3)}));
    // Tier 0 is not the same as having no tier, so a classified type at tier 0 stays distinct from
    // an unclassified row.
    EXPECT_FALSE((TUpgradeableAppearanceType{type, quint8(0)} == TUpgradeableAppearanceType{type, std::nullopt}));
    // Both have id 5; the category alone keeps them apart.
    EXPECT_FALSE((TUpgradeableAppearanceType{type, std::nullopt} == TUpgradeableAppearanceType{outfit, std::nullopt}));
}

}  // namespace
