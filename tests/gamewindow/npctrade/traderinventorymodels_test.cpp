// The NPC trade list's order: by name across rebuilds that bring new texts for goods it shows
// already (the rebuilt names are new strings, as a new offer from the server brings them, and
// each rebuilt good stands where a list built anew would put it), and by prices of any width.
#include "config/sidebaroptions.h"
#include "gamewindow/npctrade/npctrademodels.h"
#include "main/casenames.h"
#include "trade/npctradestorage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace marok::gamewindow::test {

namespace traderinventorymodels_test {

constexpr quint16 HELM = 130;
constexpr quint16 PELT = 140;
constexpr quint16 ANTLER = 141;
constexpr quint16 HIDE = 142;
constexpr quint16 FANG = 143;
constexpr quint16 FIRST_OTHER_GOOD = 1000;
constexpr int BUY = trade::TNPCTradeStorage::TRADE_DIRECTION_BUY;

struct TRenameCase
{
    std::string name;
    // New names by type.
    std::vector<std::pair<quint16, QString>> renamed;
    // Whether every price moves too, so that the rebuild changes more rows than are sorted into
    // place one by one.
    bool everyPriceMoves;
};

const TRenameCase RENAME_CASES[] = {
    {"OneGoodToComeFirst", {{PELT, "Aardvark Pelt"}}, false},
    {"OneGoodToComeLast", {{HIDE, "zebra hide"}}, false},
    {"ACaseOnlyChangeFallsBackToTheType", {{ANTLER, "BEAST PELT"}}, false},
    {"TwoGoodsSwappingTheirNames", {{PELT, "Iron Helm"}, {HELM, "Beast Pelt"}}, false},
    {"OneGoodAmongNewPrices", {{HELM, "Amber Helm"}}, true},
    {"TwoGoodsSwappingTheirNamesAmongNewPrices", {{PELT, "Iron Helm"}, {HELM, "Beast Pelt"}}, true},
    {"AnotherGoodAmongNewPrices", {{quint16(FIRST_OTHER_GOOD + 3), "Apple"}}, true},
};

// Five goods whose names differ in case only or not at all, among 30 others; ascending types.
std::vector<TTradableGood> someGoods()
{
    std::vector<TTradableGood> goods;
    const auto add = [&goods](quint16 typeId, const QString& name, quint32 price) {
        TTradableGood& good = goods.emplace_back();
        good.appearanceTypeId = typeId;
        good.name = name;
        good.price = price;
    };
    add(HELM, QStringLiteral("Iron Helm"), 20);
    add(PELT, QStringLiteral("Beast Pelt"), 12);
    add(ANTLER, QStringLiteral("beast pelt"), 12);
    add(HIDE, QStringLiteral("Antler Hide"), 30);
    add(FANG, QStringLiteral("Long Sword"), 1);
    for (int i = 0; i < 30; ++i)
        add(quint16(FIRST_OTHER_GOOD + i), QStringLiteral("Good %1").arg(i), quint32(10 + i));
    return goods;
}

// The goods as a list built anew orders them: by name regardless of case, then by type.
std::vector<std::pair<int, QString>> byName(const std::vector<TTradableGood>& goods)
{
    std::vector<std::pair<int, QString>> rows;
    for (const TTradableGood& good : goods)
        rows.emplace_back(good.appearanceTypeId, good.name);
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        const QString aName = a.second.toLower();
        const QString bName = b.second.toLower();
        return aName != bName ? aName < bName : a.first < b.first;
    });
    return rows;
}

std::vector<std::pair<int, QString>> shownRows(const QAbstractItemModel& model)
{
    std::vector<std::pair<int, QString>> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        rows.emplace_back(index.data(TTraderInventoryModel::APPEARANCE_ID_ROLE).toInt(),
                          index.data(TTraderInventoryModel::NAME_ROLE).toString());
    }
    return rows;
}

class TraderInventoryRename : public ::testing::TestWithParam<TRenameCase>
{
};

TEST_P(TraderInventoryRename, ShowsTheNewNamesWhereAListBuiltAnewWould)
{
    const TRenameCase& renameCase = GetParam();
    TTraderInventorySortFilterProxyModel goods;
    goods.setSources(std::make_shared<config::TSidebarOptions>(), nullptr);
    ASSERT_EQ(goods.sortField(), config::NPC_TRADE_SORT_FIELD_NAME);
    std::vector<TTradableGood> rows = someGoods();
    goods.setGoods(rows, BUY, {});
    ASSERT_EQ(shownRows(goods), byName(rows));

    for (TTradableGood& row : rows) {
        // A text of its own, equal or not.
        row.name = QString(row.name.constData(), row.name.size());
        for (const auto& [typeId, name] : renameCase.renamed) {
            if (row.appearanceTypeId == typeId)
                row.name = name;
        }
        if (renameCase.everyPriceMoves)
            row.price += 1;
    }
    EXPECT_TRUE(goods.setGoods(rows, BUY, {}));
    EXPECT_EQ(shownRows(goods), byName(rows));
}

INSTANTIATE_TEST_SUITE_P(Cases, TraderInventoryRename, ::testing::ValuesIn(RENAME_CASES),
                         marok::test::TCaseNameMember());

struct TPriceSortCase
{
    std::string name;
    // Per good, in ascending type order.
    std::vector<quint32> prices;
};

const TPriceSortCase PRICE_SORT_CASES[] = {
    {"PricesWithinOneByte", {7, 3, 250, 3, 0, 128}},
    {"PricesAcrossManyBits", {1, 2047, 2048, 4095, 4096, 1u << 20, 0xFFFFFFFF, 2047, 0x80000000, 0}},
    {"OneBitApart", {0x800, 0x1000, 0x400, 0x1800, 0xC00, 0x400}},
};

class TraderInventoryPriceSort : public ::testing::TestWithParam<TPriceSortCase>
{
};

TEST_P(TraderInventoryPriceSort, OrdersByPriceThenByNameThenByType)
{
    const std::vector<quint32>& prices = GetParam().prices;
    const auto pOptions = std::make_shared<config::TSidebarOptions>();
    config::TNpcTradeOptions options = pOptions->getNpcTradeOptions();
    options.sortFieldWhenBuying = config::NPC_TRADE_SORT_FIELD_PRICE;
    pOptions->setNpcTradeOptions(options);
    TTraderInventorySortFilterProxyModel goods;
    goods.setSources(pOptions, nullptr);
    // Each price three times, under names that tie only where the types must decide.
    std::vector<TTradableGood> rows;
    for (std::size_t i = 0; i < prices.size() * 3; ++i) {
        TTradableGood& good = rows.emplace_back();
        good.appearanceTypeId = quint16(FIRST_OTHER_GOOD + i);
        good.price = prices[i % prices.size()];
        good.name = i % 3 == 2 ? QStringLiteral("Same") : QStringLiteral("Good %1").arg(rows.size() * 7 % 10);
    }
    goods.setGoods(rows, BUY, {});
    std::vector<std::pair<int, QString>> expected;
    std::vector<TTradableGood> sorted = rows;
    std::stable_sort(sorted.begin(), sorted.end(), [](const TTradableGood& a, const TTradableGood& b) {
        return std::make_pair(a.price, a.name.toLower()) < std::make_pair(b.price, b.name.toLower());
    });
    for (const TTradableGood& good : sorted)
        expected.emplace_back(good.appearanceTypeId, good.name);
    EXPECT_EQ(shownRows(goods), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TraderInventoryPriceSort, ::testing::ValuesIn(PRICE_SORT_CASES),
                         marok::test::TCaseNameMember());

}  // namespace traderinventorymodels_test

}  // namespace marok::gamewindow::test
