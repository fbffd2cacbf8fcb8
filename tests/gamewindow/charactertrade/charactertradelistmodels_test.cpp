// The character auction's highlight lists: the offer and selected views of one row list over a
// shared selection, their filter text and their order.
#include "gamewindow/charactertrade/charactertradelistmodels.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace charactertradelistmodels_test {

using marok::gamewindow::TCharacterTradeNotification;
using marok::gamewindow::TCharacterTradeNotificationsAbstractListModel;
using marok::gamewindow::THighlightIdSet;
using marok::gamewindow::TItemHighlight;
using marok::gamewindow::TItemHighlightsAbstractListModel;
using marok::gamewindow::TItemHighlightsSortProxyModel;
using marok::gamewindow::TTextualHighlight;
using marok::gamewindow::TTextualHighlightsAbstractListModel;
using marok::gamewindow::TTextualHighlightsSortProxyModel;
using marok::trade::THighlightedObject;
using marok::trade::THighlightedObjectSet;

// Reads through the model's own index and data, so for a proxy the values come in sorted and
// filtered order.
QStringList column(const QAbstractItemModel& model, int role)
{
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values << model.data(model.index(row, 0), role).toString();
    return values;
}

// "id/tier" of each row, in the proxy's order.
QStringList itemKeys(const QAbstractItemModel& model)
{
    QStringList keys;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        keys << QStringLiteral("%1/%2")
                    .arg(model.data(index, TItemHighlightsAbstractListModel::IdRole).toInt())
                    .arg(model.data(index, TItemHighlightsAbstractListModel::UpgradeTierRole).toInt());
    }
    return keys;
}

// The rows are out of id order, and id 130 comes twice with tier 2 ahead of tier 0. Sorting by id
// alone must therefore keep 130/2 before 130/0, while a sort that also compared tiers upwards
// would swap them.
std::vector<TItemHighlight> items()
{
    return {{134, 0, QStringLiteral("Oak Shield"), QStringLiteral("wood"), 1},
            {130, 2, QStringLiteral("Fire Sword"), QStringLiteral("hot"), 1},
            {130, 0, QStringLiteral("Fire Sword"), QStringLiteral("plain"), 3},
            {105, 0, QStringLiteral("Marok Token"), QString(), 20}};
}

// "skills" and "Skills" differ only in case and are kept apart by another row, so a sort that
// minds case would separate 7 and 9. The word "fire" is a category in one row and part of the text
// in another, which lets one filter test both places.
std::vector<TTextualHighlight> texts()
{
    return {{QString(), QStringLiteral("skills"), 7, QStringLiteral("Magic level 80")},
            {QString(), QStringLiteral("Achievements"), 3, QStringLiteral("Slew the fire dragon")},
            {QString(), QStringLiteral("Skills"), 9, QStringLiteral("Sword fighting 90")},
            {QString(), QStringLiteral("Fire"), 4, QStringLiteral("Burned twice")}};
}

// One selection and one filter go to both views, with the "id/tier" keys expected from each.
struct TItemCase
{
    const char* name;
    THighlightedObjectSet selection;
    const char* filter;
    QStringList offered;
    QStringList selected;
};

TEST(CharacterTradeListModels, ItemHighlightsSplitByTheSharedSelectionFilterAndSortById)
{
    // In the SWORD case the filter leaves 130/2 and 130/0 of the four rows. The selection holds
    // 130/0, so that row goes to the chosen view and 130/2 stays on offer. The key 999/0 has no
    // row, so it takes nothing from the offer and adds nothing to the chosen view.
    const TItemCase cases[] = {
        {"empty set", {}, "", {"105/0", "130/2", "130/0", "134/0"}, {}},
        {"tier 2 chosen, tier 0 still offered", {{130, 2}}, "", {"105/0", "130/0", "134/0"}, {"130/2"}},
        {"SWORD matches Fire Sword", {{130, 0}}, "SWORD", {"130/2"}, {"130/0"}},
        {"a chosen object not among the rows", {{999, 0}}, "", {"105/0", "130/2", "130/0", "134/0"}, {}},
        {"no row matches", {}, "axe", {}, {}},
    };
    for (const TItemCase& itemCase : cases) {
        SCOPED_TRACE(itemCase.name);
        // Both proxies get the same set object, not copies, just as the two lists of one picker
        // would share it.
        auto pSelection = std::make_shared<THighlightedObjectSet>(itemCase.selection);
        // False makes a view of the rows outside the selection, true a view of those inside it.
        TItemHighlightsSortProxyModel offer(false, pSelection);
        TItemHighlightsSortProxyModel chosen(true, pSelection);
        offer.setHighlights(items());
        chosen.setHighlights(items());
        // The filter has to come after the rows, because setHighlights() clears the filter text
        // and the case would otherwise run unfiltered.
        offer.setFilterString(QString::fromLatin1(itemCase.filter));
        chosen.setFilterString(QString::fromLatin1(itemCase.filter));
        const QStringList offered = itemKeys(offer);
        const QStringList selected = itemKeys(chosen);
        EXPECT_EQ(offered, itemCase.offered);
        EXPECT_EQ(selected, itemCase.selected);
        // The count property follows the filtered rows, not the source: it is 1 for SWORD although
        // four rows were set.
        EXPECT_EQ(offer.property("count").toInt(), itemCase.offered.size());
    }
}

// Text highlights are selected by id alone, so this set holds plain numbers where the item cases
// hold id and tier.
struct TTextualCase
{
    const char* name;
    THighlightIdSet selection;
    const char* filter;
    QStringList offered;
    QStringList selected;
};

TEST(CharacterTradeListModels, TextualHighlightsSplitBySelectionMatchCategoryOrTextAndSortCategoriesWithoutCase)
{
    const TTextualCase cases[] = {
        // Categories without regard to case; one category's rows keep the server's order.
        {"empty set", {}, "", {"Slew the fire dragon", "Burned twice", "Magic level 80", "Sword fighting 90"}, {}},
        {"a category matches fire", {}, "fire", {"Slew the fire dragon", "Burned twice"}, {}},
        {"a chosen highlight leaves the offer",
         {7},
         "",
         {"Slew the fire dragon", "Burned twice", "Sword fighting 90"},
         {"Magic level 80"}},
        {"SKILLS matches both cases of the category", {9}, "SKILLS", {"Magic level 80"}, {"Sword fighting 90"}},
    };
    // With {9} and "SKILLS", rows 7 and 9 both match by category. Row 9 is chosen, which leaves 7
    // on offer. With "fire", row 3 matches by its text and row 4 by its category, and Achievements
    // sorts ahead of Fire.
    for (const TTextualCase& textualCase : cases) {
        SCOPED_TRACE(textualCase.name);
        auto pSelection = std::make_shared<THighlightIdSet>(textualCase.selection);
        TTextualHighlightsSortProxyModel offer(false, pSelection);
        TTextualHighlightsSortProxyModel chosen(true, pSelection);
        offer.setHighlights(texts());
        chosen.setHighlights(texts());
        offer.setFilterString(QString::fromLatin1(textualCase.filter));
        chosen.setFilterString(QString::fromLatin1(textualCase.filter));
        EXPECT_EQ(column(offer, TTextualHighlightsAbstractListModel::HighlightRole), textualCase.offered);
        EXPECT_EQ(column(chosen, TTextualHighlightsAbstractListModel::HighlightRole), textualCase.selected);
        EXPECT_EQ(chosen.property("count").toInt(), textualCase.selected.size());
    }
}

TEST(CharacterTradeListModels, NewRowsClearTheFilterTextAndAChangedSelectionShowsAfterInvalidate)
{
    auto pSelection = std::make_shared<THighlightedObjectSet>();
    TItemHighlightsSortProxyModel offer(false, pSelection);
    offer.setHighlights(items());
    // The spy starts after the first setHighlights(), so the counts below cover only what follows.
    QSignalSpy filterChanged(&offer, &TItemHighlightsSortProxyModel::filterStringChanged);
    offer.setFilterString(QStringLiteral("oak"));
    offer.setFilterString(QStringLiteral("oak"));
    EXPECT_EQ(filterChanged.count(), 1) << "an unchanged text is no change";
    // The lower-case text finds "Oak Shield", so the filter ignores case in this direction too.
    EXPECT_EQ(itemKeys(offer), QStringList{"134/0"});

    // Setting the same rows again still drops "oak". That is a real change of the text, so the
    // signal count goes from 1 to 2 and the four rows return.
    offer.setHighlights(items());
    EXPECT_TRUE(offer.filterString().isEmpty());
    EXPECT_EQ(filterChanged.count(), 2);
    EXPECT_EQ(offer.rowCount(), 4);

    QSignalSpy countChanged(&offer, &TItemHighlightsSortProxyModel::rowCountChanged);
    // The set is changed from outside the proxy, so invalidate() follows to have the rows judged
    // again. Then 134/0 leaves the offer and three of the four rows remain.
    pSelection->insert(THighlightedObject{134, 0});
    offer.invalidate();
    EXPECT_EQ(itemKeys(offer), (QStringList{"105/0", "130/2", "130/0"}));
    // At least one signal is asked for, not an exact number, since one invalidation may report its
    // changes in several steps.
    EXPECT_GE(countChanged.count(), 1);

    auto pTextSelection = std::make_shared<THighlightIdSet>();
    TTextualHighlightsSortProxyModel textual(false, pTextSelection);
    // Here the text is set before there are rows. It must be cleared all the same, or "magic"
    // would leave one row instead of four.
    textual.setFilterString(QStringLiteral("magic"));
    textual.setHighlights(texts());
    EXPECT_TRUE(textual.filterString().isEmpty());
    EXPECT_EQ(textual.rowCount(), 4);
}

TEST(CharacterTradeListModels, RowsAnswerTheirRolesAndNothingElse)
{
    TCharacterTradeNotificationsAbstractListModel notifications;
    QSignalSpy countChanged(&notifications, &TCharacterTradeNotificationsAbstractListModel::rowCountChanged);
    notifications.setEntries({{QStringLiteral("Level 20 or higher"), 0}, {QStringLiteral("No house"), 2}});
    EXPECT_EQ(countChanged.count(), 1);
    EXPECT_EQ(notifications.property("count").toInt(), 2);
    // Role numbers are written out instead of using the enum, so renumbering a role fails here.
    // The first one, 257, is Qt::UserRole + 1.
    EXPECT_EQ(notifications.roleNames().value(257), QByteArray("notification"));
    EXPECT_EQ(notifications.data(notifications.index(1), 258).toInt(), 2);
    // Row 1 exists but does not answer the display role. Row 2 lies just past the two entries, so
    // even a known role gives an invalid value there.
    EXPECT_FALSE(notifications.data(notifications.index(1), Qt::DisplayRole).isValid());
    EXPECT_FALSE(notifications.data(notifications.index(2), 257).isValid());
    // Emptying the list must announce itself as well, which makes the second signal.
    notifications.setEntries({});
    EXPECT_EQ(countChanged.count(), 2);

    TItemHighlightsAbstractListModel itemModel;
    itemModel.setEntries(items());
    EXPECT_EQ(itemModel.roleNames().value(261), QByteArray("upgradetier"));
    // Row 3 is the Marok Token, whose last field is 20; the plain model keeps the order it was
    // given and does not sort.
    EXPECT_EQ(itemModel.data(itemModel.index(3), 260).toUInt(), 20u);
    // 262 is the number right after the upgrade tier's role, so this checks the upper end of the
    // roles.
    EXPECT_FALSE(itemModel.data(itemModel.index(0), 262).isValid());

    TTextualHighlightsAbstractListModel textModel;
    textModel.setEntries(texts());
    EXPECT_EQ(textModel.roleNames().value(260), QByteArray("categoryicon"));
    // The first text row carries id 7, the number the selection sets refer to.
    EXPECT_EQ(textModel.data(textModel.index(0), 258).toUInt(), 7u);
}

}  // namespace charactertradelistmodels_test
