// The item list models: the object list's padding rows, its updates and the per-frame expiry
// text; the type list's counts, tooltips, loot value marks and tracking highlight; both over
// the kit's types with storages made here.
#include "appearances/appearancemarketdata.h"
#include "appearances/appearancetype.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "appearances/expireobjectappearanceinstance.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "container/objectcountstorage.h"
#include "cyclopedia/itempricestorage.h"
#include "gamewindow/itemlists/appearanceinstancelistmodel.h"
#include "gamewindow/itemlists/appearancetypelistmodel.h"
#include "kitappearances.h"
#include "qmlcomponents/valuetypes/objectappearanceinstanceinfoqmltype.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace itemlistmodels_test {

using marok::appearances::TAppearanceType;
using marok::appearances::TObjectAppearanceInstance;
using marok::gamewindow::TAppearanceInstanceListModel;
using marok::gamewindow::TAppearanceTypeListModel;
using TObjectPtr = std::shared_ptr<TObjectAppearanceInstance>;

// All three ids have to exist among the kit's object types, since kitObjectType() looks them up
// there; the expected cell values reuse the same constants.
constexpr quint16 PEBBLE = 100;
constexpr quint16 PELT = 140;
constexpr quint16 TORCH = 151;

// Returns a reference and makes no copy, so the type has to stay alive inside the shared kit for
// as long as a caller uses it.
const TAppearanceType& kitObjectType(quint16 id)
{
    return marok::test::appearances::sharedKitAppearances()->getAppearanceType(
        marok::appearances::APPEARANCE_CATEGORY_OBJECTS, id);
}

// The count is a quint8, so one stack holds at most 255. Larger amounts, such as the 12345 used
// below, can only come from the count storage.
TObjectPtr stack(quint16 id, quint8 count)
{
    return std::make_shared<marok::appearances::TCumulativeObjectAppearanceInstance>(
        kitObjectType(id), count, marok::appearances::TAnimationInfo{});
}

// Ten minutes, written 600000, is far more than the few seconds by which the tests move the clock,
// so the torch does not run out midway.
TObjectPtr burningTorch(qint64 remainingMilliseconds)
{
    return std::make_shared<marok::appearances::TExpireObjectAppearanceInstance>(
        kitObjectType(TORCH), remainingMilliseconds, false, false, marok::appearances::TAnimationInfo{});
}

// A price storage whose loot value classes are given by type id.
class TFixedLootValueClasses : public marok::cyclopedia::TItemPriceStorage
{
public:
    // Searches with find() instead of operator[], so asking for an unlisted type gives 0 and does
    // not add an entry to the map.
    int getValueTier(quint16 type) override
    {
        const auto found = classes.find(type);
        return found != classes.end() ? found->second : 0;
    }

    // A plain map, so writing to it sends no signal. The tests fill it before they hand the
    // storage to a model.
    std::map<quint16, int> classes;
};

// GoogleTest builds a new fixture for each test, so options, loot classes and counts set by one
// test do not reach the next.
class ItemListModels : public ::testing::Test
{
protected:
    // The row is not checked here: a row past the end goes to data() with whatever index() returns
    // for it, which the first test relies on when it asks for row 20 of 20.
    QVariant cell(const QAbstractItemModel& model, int row, int role) const
    {
        return model.data(model.index(row, 0), role);
    }

    // Shared with the models, so a test can change an option after the model is built and look at
    // how the model answers.
    std::shared_ptr<marok::config::TClientOptions> m_pOptions = std::make_shared<marok::config::TClientOptions>();
    // Held by its concrete type so that the tests can reach the class map. Like the count storage,
    // it has no effect on a model until setStorages() passes it on.
    std::shared_ptr<TFixedLootValueClasses> m_pPrices = std::make_shared<TFixedLootValueClasses>();
    std::shared_ptr<marok::container::TObjectCountStorage> m_pCounts =
        std::make_shared<marok::container::TObjectCountStorage>();
};

TEST_F(ItemListModels, TwentySlotsWithThreeObjectsGiveTwentyRowsAndEmptyRowValuesBelowTheObjects)
{
    using TObjectInfo = marok::qmlcomponents::TObjectAppearanceInstanceInfoQmlType;
    // The 20 is the minimum row count. The last argument leaves compact count texts off, unlike
    // the storage test further down, which passes true and expects "12k".
    TAppearanceInstanceListModel model(m_pOptions, 20, false);
    // The order of the entries is the order of the rows: pelts in row 0, pebble in row 1, torch in
    // row 2, and padding from row 3 to row 19.
    model.setEntries({stack(PELT, 7), stack(PEBBLE, 1), burningTorch(600000)});

    ASSERT_EQ(model.rowCount(), 20);
    EXPECT_EQ(cell(model, 0, TAppearanceInstanceListModel::TypeIdRole), QVariant(int(PELT)));
    EXPECT_EQ(cell(model, 0, TAppearanceInstanceListModel::CumulativeCountRole), QVariant(7));
    // No count storage has been set, so the type count falls back to the stack's own 7.
    EXPECT_EQ(cell(model, 0, TAppearanceInstanceListModel::TypeCountRole).toUInt(), 7u);
    // Only the beginning is compared, because outside compact mode the text offers several lengths
    // in one string.
    EXPECT_TRUE(cell(model, 0, TAppearanceInstanceListModel::CountStringRole).toString().startsWith("7"));
    EXPECT_EQ(cell(model, 2, TAppearanceInstanceListModel::TypeIdRole), QVariant(int(TORCH)));
    // Rows past the objects, and any role past the list's.
    for (const int row : {3, 19, 20}) {
        // Row 3 is the first padding row, 19 the last one, and 20 lies just outside the list. All
        // three have to answer alike.
        EXPECT_EQ(cell(model, row, TAppearanceInstanceListModel::TypeIdRole), QVariant(0)) << row;
        // The two counts differ on an empty row: the stack count is 1 while the count of the type
        // is 0.
        EXPECT_EQ(cell(model, row, TAppearanceInstanceListModel::CumulativeCountRole), QVariant(1)) << row;
        EXPECT_EQ(cell(model, row, TAppearanceInstanceListModel::TypeCountRole), QVariant(0u)) << row;
        EXPECT_EQ(cell(model, row, TAppearanceInstanceListModel::UpgradeTierRole), QVariant(0)) << row;
        // The text roles answer with an empty string, so a delegate that binds them to a string
        // property gets a string on padding rows too.
        for (const int role :
             {TAppearanceInstanceListModel::CountStringRole, TAppearanceInstanceListModel::AlternativeSlotStringRole,
              TAppearanceInstanceListModel::LootValueImageSourceUnderItemRole,
              TAppearanceInstanceListModel::LootValueImageSourceOverItemRole,
              TAppearanceInstanceListModel::LootContainerTooltipRole})
            EXPECT_EQ(cell(model, row, role), QVariant(QString())) << row << " " << role;
        EXPECT_EQ(cell(model, row, TAppearanceInstanceListModel::LiquidTypeRole).value<TObjectInfo::ELiquidType>(),
                  TObjectInfo::EMPTY);
        EXPECT_EQ(
            cell(model, row, TAppearanceInstanceListModel::HookDirectionRole).value<TObjectInfo::EHookDirection>(),
            TObjectInfo::NONE);
    }
    // A role the list does not know gives an invalid variant, on an object's row and on a padding
    // row alike, whereas a known role has a typed default.
    EXPECT_FALSE(cell(model, 0, 268).isValid());
    EXPECT_FALSE(cell(model, 3, 256).isValid());
}

TEST_F(ItemListModels, AChangedMinimumRemovesAndInsertsEveryRowAndTheSameObjectsChangeNothing)
{
    TAppearanceInstanceListModel model(m_pOptions, 20, false);
    // Kept in a variable so that the very same instances can be set again later. "The same
    // objects" here means the same pointers.
    const std::vector<TObjectPtr> objects{stack(PELT, 7), stack(PEBBLE, 1), burningTorch(600000)};
    model.setEntries(objects);
    // The spies are made after the first setEntries(), so the signals of the initial filling are
    // not counted.
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    // Neither call brings anything new, the same pointers and the same minimum of 20, so the sum
    // of all three signal counts has to stay 0.
    model.setEntries(objects);
    model.setMinimumRowCount(20);
    EXPECT_EQ(removed.count() + inserted.count() + changed.count(), 0);

    // A new minimum does not trim the list from 20 to 8 rows. It removes every row and then
    // inserts all of the new ones.
    model.setMinimumRowCount(8);
    ASSERT_EQ(removed.count(), 1);
    // The row signals carry the parent, the first row and the last row, both ends included: 20
    // rows are 0 to 19, and the 8 new ones are 0 to 7.
    EXPECT_EQ(removed.front().at(1).toInt(), 0);
    EXPECT_EQ(removed.front().at(2).toInt(), 19);
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted.front().at(1).toInt(), 0);
    EXPECT_EQ(inserted.front().at(2).toInt(), 7);
    EXPECT_EQ(model.rowCount(), 8);
    // The objects outlive the exchange of the rows: the pebble is still in row 1.
    EXPECT_EQ(cell(model, 1, TAppearanceInstanceListModel::TypeIdRole), QVariant(int(PEBBLE)));

    // Fewer objects than the minimum keep the rows and report the ones that were there.
    model.setEntries({stack(PEBBLE, 2)});
    EXPECT_EQ(model.rowCount(), 8);
    // Still the one removal from the change of minimum. One object against a minimum of 8 leaves
    // the row count at 8, so no rows come or go.
    EXPECT_EQ(removed.count(), 1);
    ASSERT_EQ(changed.count(), 1);
    // Argument 1 of dataChanged is the bottom right index. Reaching row 7 makes views redraw the
    // rows that the two missing objects have left.
    EXPECT_EQ(changed.front().at(1).toModelIndex().row(), 7);

    // Without a minimum the rows follow the objects: a container of no slots shows them all.
    model.setMinimumRowCount(0);
    // The row count is the larger of minimum and object count: one object with minimum 0 gives 1
    // row, and three objects then give 3.
    EXPECT_EQ(model.rowCount(), 1);
    model.setEntries(objects);
    EXPECT_EQ(model.rowCount(), 3);
}

TEST_F(ItemListModels, AnExpiringObjectReportsItsTimeEachSecondOnlyWhileTheOptionIsOn)
{
    TAppearanceInstanceListModel model(m_pOptions, 20, false);
    model.setEntries({stack(PELT, 7), burningTorch(600000)});
    // Made before the option is set, so a change that the option itself reports would also have to
    // pass the loop below.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    m_pOptions->setBoolOption(marok::config::EClientOption::ShowExpireInContainers, true);
    // The text is there as soon as the option is on, before the first updateWithTimestamp().
    EXPECT_FALSE(cell(model, 1, TAppearanceInstanceListModel::AlternativeSlotStringRole).toString().isEmpty());

    model.updateWithTimestamp(1000);
    model.updateWithTimestamp(2500);
    // Asks for at least one change and fixes no number. Without this check the loop below would
    // pass on an empty list.
    ASSERT_FALSE(changed.isEmpty());
    for (const QList<QVariant>& change : changed) {
        // Row 1 is the torch. The pelts in row 0 do not expire and must not be reported.
        EXPECT_EQ(change.at(0).toModelIndex().row(), 1);
        // Naming the single role spares the views from reading the other cells of the row again
        // every time.
        EXPECT_EQ(change.at(2).value<QVector<int>>(),
                  QVector<int>{TAppearanceInstanceListModel::AlternativeSlotStringRole});
    }

    changed.clear();
    m_pOptions->setBoolOption(marok::config::EClientOption::ShowExpireInContainers, false);
    // Drops whatever switching the option off has reported, so that the next check sees the effect
    // of updateWithTimestamp() alone.
    changed.clear();
    model.updateWithTimestamp(5000);
    EXPECT_TRUE(changed.isEmpty());
    EXPECT_EQ(cell(model, 1, TAppearanceInstanceListModel::AlternativeSlotStringRole), QVariant(QString()));
}

TEST_F(ItemListModels, TheObjectListsCountsAndLootMarksFollowTheStoragesAndTheStyle)
{
    // Four rows for two objects, with compact count texts on.
    TAppearanceInstanceListModel model(m_pOptions, 4, true);
    model.setEntries({stack(PELT, 7), stack(PEBBLE, 3)});
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // The pebble gets no entry and so has class 0.
    m_pPrices->classes[PELT] = 3;
    m_pCounts->setObjectCounts({{{PELT, 0}, 12345}});

    model.setStorages(m_pPrices, m_pCounts);
    // The storages were filled before the model knew them, so both changes come from setStorages()
    // itself.
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(cell(model, 0, TAppearanceInstanceListModel::TypeCountRole).toUInt(), 12345u);
    // Compact texts cut down to whole thousands: 12345 gives "12k".
    EXPECT_EQ(cell(model, 0, TAppearanceInstanceListModel::CountStringRole), QVariant(QStringLiteral("12k")));
    // Once a count storage is set, a type it does not list counts as 0. The 3 pebbles in the stack
    // are no fallback.
    EXPECT_EQ(cell(model, 1, TAppearanceInstanceListModel::TypeCountRole).toUInt(), 0u);

    // The image number is the class minus one, so class 3 gives strip 2. The style chooses whether
    // the mark goes under the item, over it or nowhere.
    const struct
    {
        int style;
        QString under;
        QString over;
    } styles[] = {
        {0, QString(), QString()},
        {1, QStringLiteral("image://containerslot-glowingborders/2"), QString()},
        {2, QString(), QStringLiteral("image://containerslot-coloredges/2")},
    };
    for (const auto& styleCase : styles) {
        // The cells are read straight after this, without a turn of the event loop, so data() has
        // to use the option's present value.
        m_pOptions->setIntOption(marok::config::EClientOption::ColorizeLootStyle, styleCase.style);
        EXPECT_EQ(cell(model, 0, TAppearanceInstanceListModel::LootValueImageSourceUnderItemRole).toString(),
                  styleCase.under)
            << styleCase.style;
        EXPECT_EQ(cell(model, 0, TAppearanceInstanceListModel::LootValueImageSourceOverItemRole).toString(),
                  styleCase.over)
            << styleCase.style;
        EXPECT_EQ(cell(model, 1, TAppearanceInstanceListModel::LootValueImageSourceUnderItemRole), QVariant(QString()));
    }

    // Clears what the style changes may have reported, so that the next count belongs to the
    // storage alone.
    changed.clear();
    m_pCounts->setObjectCounts({{{PELT, 0}, 70000}});
    ASSERT_EQ(changed.count(), 1);
    // A single change covers the list down to row 3, padding included, instead of one signal per
    // matching object.
    EXPECT_EQ(changed.front().at(1).toModelIndex().row(), 3);
    EXPECT_EQ(cell(model, 0, TAppearanceInstanceListModel::CountStringRole), QVariant(QStringLiteral("65k+")));

    // Comes before the spy is cleared, so signals from letting go of the storages are dropped.
    // After it, a change in the count storage must no longer reach the model.
    model.clearStorages();
    changed.clear();
    m_pCounts->setObjectCounts({});
    EXPECT_TRUE(changed.isEmpty());
    // The stack's own count of 7 is back in use.
    EXPECT_EQ(cell(model, 0, TAppearanceInstanceListModel::TypeCountRole).toUInt(), 7u);
}

// A named type of the given trade-as id and category.
TAppearanceType marketType(quint16 id, const char* name, quint16 tradeAs, int category)
{
    TAppearanceType type;
    type.m_id = id;
    type.m_name = QString::fromLatin1(name);
    auto pMarket = std::make_shared<marok::appearances::TAppearanceMarketProperties>();
    pMarket->m_category = category;
    // Giving a type a trade-as id that differs from its own id lets the loot test tell which of
    // the two a lookup used.
    pMarket->m_showAsObjectType = tradeAs;
    type.m_pMarketProperties = pMarket;
    return type;
}

TEST_F(ItemListModels, TheTypeListsCountTextsSaturateAndItsTooltipGroupsUpTo65000)
{
    TAppearanceTypeListModel model(true, false, false, m_pOptions);
    // The second type has an empty name on purpose, for the tooltip check at the end.
    model.setEntries({{marketType(1, "Beast Pelt", 0, 24), std::nullopt}, {marketType(2, "", 0, 24), std::nullopt}});
    // The counts sit around the limits: 300 is above the stack limit of 255, and 65000 and 65001
    // show that the count text saturates one step earlier than the tooltip.
    const struct
    {
        quint32 count;
        unsigned cumulative;
        const char* countString;
        const char* tooltip;
    } counts[] = {
        {7, 7, "7", "7x Beast Pelt"},
        {300, 255, "300", "300x Beast Pelt"},
        {12345, 255, "12k", "12,345x Beast Pelt"},
        {65000, 255, "65k+", "65,000x Beast Pelt"},
        {65001, 255, "65k+", "65k+x Beast Pelt"},
    };
    // Without a count storage the tooltip is the bare name.
    EXPECT_EQ(cell(model, 0, TAppearanceTypeListModel::CountAndNameTooltipRole),
              QVariant(QStringLiteral("Beast Pelt")));
    model.setStorages(nullptr, nullptr, m_pCounts);
    for (const auto& countCase : counts) {
        // Replaces the counts while the storage is already attached, so each case also shows that
        // the model reads the storage's present numbers.
        m_pCounts->setObjectCounts({{{1, 0}, countCase.count}});
        // Capped at 255, so 300 gives 255, while the type count next to it stays uncapped.
        EXPECT_EQ(cell(model, 0, TAppearanceTypeListModel::CumulativeCountRole).toUInt(), countCase.cumulative);
        EXPECT_EQ(cell(model, 0, TAppearanceTypeListModel::TypeCountRole).toUInt(), countCase.count);
        EXPECT_EQ(cell(model, 0, TAppearanceTypeListModel::CountStringRole).toString(), countCase.countString);
        // The tooltip puts the count text and an "x" before the name, so above 65000 it reads
        // "65k+x".
        EXPECT_EQ(cell(model, 0, TAppearanceTypeListModel::CountAndNameTooltipRole).toString(), countCase.tooltip);
    }
    // A type without a name has no tooltip.
    EXPECT_EQ(cell(model, 1, TAppearanceTypeListModel::CountAndNameTooltipRole), QVariant(QString()));
}

TEST_F(ItemListModels, TheTypeListsLootMarksUseTheTradeAsIdAndItsHighlightTheTrackingStorage)
{
    TAppearanceTypeListModel model(false, true, false, m_pOptions);
    model.setEntries(
        {{marketType(1, "Beast Pelt", 40, 24), std::nullopt}, {marketType(2, "Pebble", 0, 24), std::nullopt}});
    // Class 5 is filed under the trade-as id 40 and a decoy class 1 under the type's own id. A
    // lookup by own id would give strip 0 instead of the expected 4.
    m_pPrices->classes[40] = 5;
    m_pPrices->classes[1] = 1;
    model.setStorages(m_pPrices, nullptr, nullptr);
    // Made after setStorages(), whose own changes would otherwise satisfy the wait below.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    // The options announce their groups once the event loop turns.
    m_pOptions->setIntOption(marok::config::EClientOption::ColorizeLootStyle, 2);
    // wait() runs the event loop and returns as soon as a change arrives; the 5000 milliseconds
    // are only the upper bound.
    ASSERT_TRUE(changed.wait(5000));
    // The last change may name just the two loot roles, in this order, because the comparison is
    // between ordered vectors.
    EXPECT_EQ(changed.back().at(2).value<QVector<int>>(),
              (QVector<int>{TAppearanceTypeListModel::LootValueImageSourceUnderItemRole,
                            TAppearanceTypeListModel::LootValueImageSourceOverItemRole}));
    EXPECT_EQ(cell(model, 0, TAppearanceTypeListModel::LootValueImageSourceOverItemRole),
              QVariant(QStringLiteral("image://containerslot-coloredges/4")));
    // The pebble's id 2 has no class in the storage, so it gets no mark.
    EXPECT_EQ(cell(model, 1, TAppearanceTypeListModel::LootValueImageSourceOverItemRole), QVariant(QString()));
    // No tracking storage, no highlight.
    EXPECT_EQ(cell(model, 0, TAppearanceTypeListModel::HighlightTextRole), QVariant(false));
}

}  // namespace itemlistmodels_test
