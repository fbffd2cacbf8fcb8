// The rows of the skills and status widgets: captions, progress bars and change signals.
#include "game/skillswidgetentrydata.h"
#include "main/casenames.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTranslator>

#include <map>

using marok::game::TSkillsWidgetEntryData;

namespace {

// Gives each text id a recognisable translation, so that the captions show which ids and
// which arguments they were built from.
class TTextIdTranslator : public QTranslator
{
public:
    // Looks at the source text alone; context, disambiguation and count play no part. An id
    // without an entry comes back in angle brackets, so "hit_points" reads "<hit_points>". Ids can
    // be nested through "%1": the prefix "- %1" filled with the text of "skill_chance" gives "-
    // <skill_chance>".
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        static const std::map<QString, QString> TEXTS = {
            {"subentry_prefix", "- %1"},  {"perfect_shot_range_extra_damage", "range %1"},
            {"life_leech", "Life Leech"}, {"mana_leech", "Mana Leech"},
            {"experience", "Experience"}, {"experience_short", "XP"},
        };
        const auto found = TEXTS.find(QString::fromLatin1(sourceText));
        return found == TEXTS.end() ? QStringLiteral("<%1>").arg(QString::fromLatin1(sourceText)) : found->second;
    }
    // No translation file is loaded, so the base class would report itself empty although this
    // translator has texts to give.
    bool isEmpty() const override { return false; }
};

// Installs the translator before a test body runs and removes it before the fixture, which owns
// it, is destroyed. Rows are therefore built inside the test bodies. An application object has to
// exist by then.
class SkillsWidgetEntry : public ::testing::Test
{
protected:
    void SetUp() override { QCoreApplication::installTranslator(&m_translator); }
    void TearDown() override { QCoreApplication::removeTranslator(&m_translator); }

    TTextIdTranslator m_translator;
};

struct TCaptionCase
{
    std::string name;
    int kind;
    // Takes part in the choice of the caption: kind 24 reads "- <critical_extra_damage>" with NONE
    // but "<dummy_unknown>" with CAPTION.
    TSkillsWidgetEntryData::ESeparatorType separator;
    QString caption;
};
MAROK_PRINT_CASE_AS(TCaptionCase, testCase.name)

class SkillsWidgetEntryCaption
    : public SkillsWidgetEntry
    , public ::testing::WithParamInterface<TCaptionCase>
{
};

TEST_P(SkillsWidgetEntryCaption, IsBuiltFromItsTextIds)
{
    const TSkillsWidgetEntryData row(GetParam().kind, GetParam().separator);
    EXPECT_EQ(row.getCaption(), GetParam().caption);
    EXPECT_EQ(row.getSeparatorType(), GetParam().separator);
    EXPECT_EQ(row.getKind(), GetParam().kind);
}

using E = TSkillsWidgetEntryData;
// Kind 1 joins the long and the short text with U+009C, which Qt Quick takes as the separator
// between length variants of one text. The perfect shot rows get their range from the kind, 35
// giving 1, 36 giving 2 and 39 giving 5. With a separator type other than NONE the row becomes a
// heading: kinds 25 and 27 then add a colon to the plain text, and 23, 33 and 36 use a caption id
// of their own. Kinds 5 and 41 have no text and fall back to "dummy_unknown".
INSTANTIATE_TEST_SUITE_P(
    SkillsWidgetEntry, SkillsWidgetEntryCaption,
    ::testing::Values(TCaptionCase{"Kind1Experience", 1, E::NONE, QString("Experience") + QChar(0x9C) + "XP"},
                      TCaptionCase{"Kind5Unknown", 5, E::NONE, "<dummy_unknown>"},
                      TCaptionCase{"Kind6HitPoints", 6, E::NONE, "<hit_points>"},
                      TCaptionCase{"Kind23Chance", 23, E::NONE, "- <skill_chance>"},
                      TCaptionCase{"Kind24ExtraDamage", 24, E::NONE, "- <critical_extra_damage>"},
                      TCaptionCase{"Kind24Heading", 24, E::CAPTION, "<dummy_unknown>"},
                      TCaptionCase{"Kind23Heading", 23, E::SEPARATOR, "<critical_hit_caption>"},
                      TCaptionCase{"Kind25Heading", 25, E::BIGGER_SPACE, "Life Leech:"},
                      TCaptionCase{"Kind27Heading", 27, E::CAPTION, "Mana Leech:"},
                      TCaptionCase{"Kind28Amount", 28, E::NONE, "- <skill_amount>"},
                      TCaptionCase{"Kind33Flat", 33, E::NONE, "- <magic_shield_capacity_flat_bonus>"},
                      TCaptionCase{"Kind33Heading", 33, E::SEPARATOR, "<magic_shield_capacity_bonus_caption>"},
                      TCaptionCase{"Kind34Percent", 34, E::NONE, "- <magic_shield_capacity_percent_bonus>"},
                      TCaptionCase{"Kind35Range1", 35, E::NONE, "- range 1"},
                      TCaptionCase{"Kind36Range2", 36, E::NONE, "- range 2"},
                      TCaptionCase{"Kind39Range5", 39, E::NONE, "- range 5"},
                      TCaptionCase{"Kind36Heading", 36, E::SEPARATOR, "<perfect_shot_extra_damage_caption>"},
                      TCaptionCase{"Kind40Reflection", 40, E::NONE, "<damage_reflection_amount>"},
                      TCaptionCase{"Kind41Unknown", 41, E::NONE, "<dummy_unknown>"}),
    marok::test::TCaseNameMember());

// The default row reports kind 1 but has no caption, whereas a row constructed with kind 1 and
// NONE reads "Experience" and "XP". An invalid colour means that none has been set.
TEST_F(SkillsWidgetEntry, DefaultRowIsKindOneWithoutCaption)
{
    const TSkillsWidgetEntryData row;
    EXPECT_EQ(row.getKind(), 1);
    EXPECT_TRUE(row.getCaption().isEmpty());
    EXPECT_EQ(row.getSeparatorType(), E::NONE);
    EXPECT_EQ(row.getValueStringColor(), E::DEFAULT);
    EXPECT_TRUE(row.isEntryVisible());
    EXPECT_FALSE(row.getProgressBarColor().isValid());
}

// A bar needs both the switch and a kind that supports one. A new row is made for each kind, so
// the switch starts off every time, and the range 1 to 41 includes the two unknown kinds 5 and 41.
TEST_F(SkillsWidgetEntry, OnlyTheProgressKindsShowTheirBar)
{
    std::vector<int> withBar;
    for (int kind = 1; kind <= 41; ++kind) {
        TSkillsWidgetEntryData row(kind, E::NONE);
        EXPECT_FALSE(row.isProgressBarVisible()) << "switched off at first";
        row.setProgressBarSwitchedOn(true);
        if (row.isProgressBarVisible())
            withBar.push_back(kind);
    }
    EXPECT_EQ(withBar, (std::vector<int>{2, 4, 10, 11, 12, 13, 14, 15, 16, 19, 22}));
}

// The signal follows a change of value, not a call. The tooltip brings the count to 1, the
// highlight to 2 and the colour to 3, while the second call of each pair adds nothing.
TEST_F(SkillsWidgetEntry, RepeatedValuesSignalOnce)
{
    TSkillsWidgetEntryData row(6, E::NONE);
    QSignalSpy changed(&row, &TSkillsWidgetEntryData::changed);
    row.setTooltip("tip");
    row.setTooltip("tip");
    EXPECT_EQ(changed.count(), 1);
    row.setChangeHighlight(true);
    row.setChangeHighlight(true);
    row.setProgressBarColor(Qt::red);
    row.setProgressBarColor(Qt::red);
    EXPECT_EQ(changed.count(), 3);
}

// Reads through the meta-object by name, as QML does. An undeclared name would give an invalid
// variant, which converts to an empty string and would fail the checks of valueString and caption.
TEST_F(SkillsWidgetEntry, PropertiesAreReadableByQml)
{
    TSkillsWidgetEntryData row(12, E::NONE);
    row.setValueString("80");
    EXPECT_EQ(row.property("valueString").toString(), QString("80"));
    EXPECT_EQ(row.property("caption").toString(), QString("<club_fighting>"));
    EXPECT_EQ(row.property("separatorType").toInt(), int(E::NONE));
}

}  // namespace
