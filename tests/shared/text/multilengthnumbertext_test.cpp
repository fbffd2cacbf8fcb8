// Numbers as multi-length texts: the full number, then each power of a thousand it reaches with
// and without a space before its letters; and the market fee beside them.
#include "shared/text/multilengthnumbertext.h"
#include "shared/text/numbertext.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <limits>

namespace multilengthnumbertext_test {

using marok::shared::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString;

// The variants come joined by the character 0x9C, the full number first. A text without that
// character splits into one entry, as for 999. Empty parts are kept by the split, so a stray
// separator at either end would show up as an extra entry and fail the comparison.
QStringList variantsOf(const QString& text)
{
    return text.split(QChar(0x9C));
}

TEST(MultiLengthNumberText, EveryWidthGivesItsVariantsUpToItsHighestLevel)
{
    struct TCase
    {
        const char* name;
        // Each row makes its own call, so the argument keeps its own type: 999u goes in as
        // unsigned, qint32(2500) as signed and 1600.0 as a double. A shared value column would
        // convert them all to one type and lose the differences under test.
        std::function<QString()> format;
        QStringList variants;
    };
    const quint64 largest64 = std::numeric_limits<quint64>::max();
    // Each level divides by a further thousand and the list ends before the quotient gets to 0.
    // 1,234,567 gives 1,234 for k and 1 for kk, and kkk would be 0. Integers cut the rest off, so
    // 1999 reads as 1 k, while the double 1600.0 rounds to 2 k.
    for (const TCase& testCase : {
             TCase{"u32 999",
                   [] { return formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(999u); },
                   {"999"}},
             TCase{"u32 1000",
                   [] { return formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(1000u); },
                   {"1,000", "1 k", "1k"}},
             TCase{"u32 1999",
                   [] { return formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(1999u); },
                   {"1,999", "1 k", "1k"}},
             TCase{"u32 1234567",
                   [] { return formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(1234567u); },
                   {"1,234,567", "1,234 k", "1,234k", "1 kk", "1kk"}},
             TCase{"u32 largest",
                   [] { return formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(4294967295u); },
                   {"4,294,967,295", "4,294,967 k", "4,294,967k", "4,294 kk", "4,294kk", "4 kkk", "4kkk"}},
             TCase{
                 "s32 plus",
                 [] { return formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(qint32(2500), true); },
                 {"+2,500", "+2 k", "+2k"}},
             TCase{"s32 minus",
                   [] {
                       // Asking for a plus does not touch a negative number, and the cut goes
                       // towards zero: -2500 gives -2 k, not -3 k. Zero gets no sign even when a
                       // plus is asked for.
                       return formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(qint32(-2500), true);
                   },
                   {"-2,500", "-2 k", "-2k"}},
             TCase{"s32 zero with plus",
                   [] { return formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(qint32(0), true); },
                   {"0"}},
             TCase{"s32 -999",
                   [] { return formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(qint32(-999)); },
                   {"-999"}},
             TCase{
                 "s64 a billion",
                 [] { return formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(qint64(1000000000)); },
                 {"1,000,000,000", "1,000,000 k", "1,000,000k", "1,000 kk", "1,000kk", "1 kkk", "1kkk"}},
             TCase{
                 "u64 largest",
                 [largest64] { return formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(largest64); },
                 {"18,446,744,073,709,551,615", "18,446,744,073,709,551 k", "18,446,744,073,709,551k",
                  "18,446,744,073,709 kk", "18,446,744,073,709kk", "18,446,744,073 kkk", "18,446,744,073kkk",
                  "18,446,744 kkkk", "18,446,744kkkk", "18,446 kkkkk", "18,446kkkkk", "18 kkkkkk", "18kkkkkk"}},
             TCase{"s64 lowest ends at level six",
                   [] {
                       // The lowest qint64 has no positive counterpart in its own type, so its
                       // digits cannot be had by simply negating it. Divided by a thousand six
                       // times it leaves -9, which makes the full number and six pairs, 13
                       // variants.
                       return formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
                           std::numeric_limits<qint64>::min());
                   },
                   {"-9,223,372,036,854,775,808", "-9,223,372,036,854,775 k", "-9,223,372,036,854,775k",
                    "-9,223,372,036,854 kk", "-9,223,372,036,854kk", "-9,223,372,036 kkk", "-9,223,372,036kkk",
                    "-9,223,372 kkkk", "-9,223,372kkkk", "-9,223 kkkkk", "-9,223kkkkk", "-9 kkkkkk", "-9kkkkkk"}},
             TCase{"double rounds its quotients",
                   [] { return formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(1600.0); },
                   {"1,600", "2 k", "2k"}},
         }) {
        SCOPED_TRACE(testCase.name);
        // The lists are compared whole, so order and count matter as well as the texts: the
        // variant with the space comes before the one without.
        EXPECT_EQ(variantsOf(testCase.format()), testCase.variants);
    }
}

// One percent of amount times piece price, held between the two bounds: 1 x 1000 would give 10 and
// is raised to 20, 10 x 1000 gives 100, and 1000 x 1000000 would give 10,000,000 and is lowered to
// 100,000.
TEST(MarketFee, IsOnePercentRoundedUpBetweenTwentyAndAHundredThousand)
{
    struct TCase
    {
        quint32 amount;
        quint64 piecePrice;
        quint64 fee;
    };
    // The last row multiplies the largest values of both types. The true product does not fit into
    // 64 bits, and the fee must still be the upper bound.
    for (const TCase& testCase : {TCase{1, 1000, 20}, TCase{10, 1000, 100}, TCase{1000, 1000000, 100000},
                                  TCase{101, 100, 101}, TCase{0xFFFFFFFFu, ~quint64(0), 100000}}) {
        EXPECT_EQ(marok::uihelpers::marketFee(testCase.amount, testCase.piecePrice), testCase.fee)
            << testCase.amount << " x " << testCase.piecePrice;
    }
}

}  // namespace multilengthnumbertext_test
