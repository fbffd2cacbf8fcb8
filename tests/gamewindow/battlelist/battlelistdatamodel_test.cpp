// The battle-list rows and one list's view of them: the merge of a frame's snapshot with the
// fewest model signals, the roles each changed field announces, what a row gives QML, and the
// proxy's base visibility, filters and order.
#include "creatures/battlelistordering.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "gamewindow/battlelist/battlelistdatamodel.h"
#include "gamewindow/battlelist/battlelistdatamodelsortfilterproxy.h"
#include "main/casenames.h"

#include <QColor>
#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace marok::gamewindow::test {

namespace battlelistdatamodel_test {

using creatures::TBattleListDrawCommand;
using ERole = TBattleListDataModel::ERole;

// Builds a row that the proxy shows without further setup: it is in view, and its age (the
// sequence number) equals its id. Tests that order by age or hide a row overwrite those fields.
TBattleListDrawCommand row(quint32 id, const char* name = "rat", float health = 1.0f)
{
    TBattleListDrawCommand command;
    command.m_creatureId = id;
    command.m_name = QString::fromLatin1(name);
    command.m_healthFraction = health;
    command.m_isVisible = true;
    command.m_sequenceNumber = id;
    return command;
}

// Keeps the given order and sorts nothing, so a case can hand the model an unsorted snapshot.
std::vector<TBattleListDrawCommand> rows(const std::vector<quint32>& ids)
{
    std::vector<TBattleListDrawCommand> commands;
    for (const quint32 id : ids)
        commands.push_back(row(id));
    return commands;
}

// The model's signals as short texts, in the order they came.
class TSignalLog
{
public:
    // The connections capture this and have no context object, so they last as long as the model.
    // A log therefore has to stay alive, at the same address, while the model can still change.
    // The tests declare it after the model and change the model only while the log is in scope.
    explicit TSignalLog(TBattleListDataModel& model)
    {
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved,
                         [this](const QModelIndex&, int first, int last) { add("remove", first, last); });
        QObject::connect(&model, &QAbstractItemModel::rowsInserted,
                         [this](const QModelIndex&, int first, int last) { add("insert", first, last); });
        QObject::connect(&model, &QAbstractItemModel::dataChanged,
                         [this](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles) {
                             add("changed", topLeft.row(), bottomRight.row());
                             // Only dataChanged adds here, so the role lists line up with the
                             // "changed" entries and not with the positions in m_entries.
                             m_roles.push_back(roles);
                         });
    }
    const std::vector<std::string>& entries() const { return m_entries; }
    const std::vector<QVector<int>>& roles() const { return m_roles; }

private:
    // A single row reads as "remove(0)", a range as "remove(0-2)". One signal for three rows thus
    // differs from three signals, which lets a case count signals.
    void add(const char* kind, int first, int last)
    {
        std::string text = std::string(kind) + "(" + std::to_string(first);
        if (last != first)
            text += "-" + std::to_string(last);
        m_entries.push_back(text + ")");
    }

    std::vector<std::string> m_entries;
    std::vector<QVector<int>> m_roles;
};

// Reads through the abstract interface, so the same helper gives the rows of the model and of the
// proxy, each in its own order.
std::vector<quint32> idsOf(const QAbstractItemModel& model)
{
    std::vector<quint32> ids;
    for (int i = 0; i < model.rowCount(); ++i)
        ids.push_back(model.index(i, 0).data(ERole::CreatureIdRole).toUInt());
    return ids;
}

// One merge: the ids in the model beforehand, the next snapshot in whatever order it comes, and
// the exact signals between them. Row numbers in signalsExpected are those valid when the signal
// fires, after the earlier signals have taken effect.
struct TMergeCase
{
    std::string name;
    std::vector<quint32> stored;
    std::vector<TBattleListDrawCommand> snapshot;
    std::vector<std::string> signalsExpected;
};

// The ids run downwards on purpose, so index 1 is id 5. Its health differs from the 1.0 that
// rows() stored, which makes it a changed row, while 9 is new.
std::vector<TBattleListDrawCommand> withChangedFive()
{
    std::vector<TBattleListDrawCommand> snapshot = rows({9, 5});
    snapshot[1].m_healthFraction = 0.4f;
    return snapshot;
}

class BattleListMerge : public ::testing::TestWithParam<TMergeCase>
{
};

// Compares the signals as one ordered list, so an extra signal, a missing one or a different order
// fails. A model reset would leave the log empty and fail the cases that expect signals.
TEST_P(BattleListMerge, EmitsTheFewestSignalsAndEndsInIdOrder)
{
    TBattleListDataModel model;
    model.setEntries(rows(GetParam().stored));
    // Attached after the first fill, so the inserts of the stored rows don't show up in the log.
    TSignalLog log(model);

    model.setEntries(GetParam().snapshot);

    EXPECT_EQ(log.entries(), GetParam().signalsExpected);
    std::vector<quint32> expectedIds;
    for (const auto& command : GetParam().snapshot)
        expectedIds.push_back(command.m_creatureId);
    // The model orders its rows by id whatever the snapshot's order, so the expected ids are
    // sorted as quint32 before comparing.
    std::sort(expectedIds.begin(), expectedIds.end());
    EXPECT_EQ(idsOf(model), expectedIds);
}

// The first case, traced: 3, 5, 7 meets 9, 5. Removing 3 at row 0 leaves 5, 7; 5 changes at row 0;
// 7 goes from row 1; 9 enters at row 1. Neighbouring rows that vanish share one removal, but
// neighbouring new rows are announced singly, as the last case shows. There 0x80000012 has to land
// last; compared as a signed number it would be negative and land first.
INSTANTIATE_TEST_SUITE_P(Snapshots, BattleListMerge,
                         ::testing::Values(TMergeCase{"ChangedFiveAmongGoneOnesUnsorted",
                                                      {3, 5, 7},
                                                      withChangedFive(),
                                                      {"remove(0)", "changed(0)", "remove(1)", "insert(1)"}},
                                           TMergeCase{"EmptySnapshotIsOneRemoval", {3, 5, 7}, {}, {"remove(0-2)"}},
                                           TMergeCase{"InsertsAtTheirPlaces",
                                                      {2, 8},
                                                      rows({1, 2, 5, 8, 9}),
                                                      {"insert(0)", "insert(2)", "insert(4)"}},
                                           TMergeCase{"UnchangedSnapshotIsSilent", {2, 8}, rows({2, 8}), {}},
                                           TMergeCase{"IdsAboveTheSignedRangeSortUnsigned",
                                                      {0x10000001},
                                                      rows({0x80000012, 0x10000001, 0x40000010}),
                                                      {"insert(1)", "insert(2)"}}),
                         marok::test::TCaseNameMember());

// One edit of a row and the roles it has to announce. QVector compares element by element, so the
// order of the roles counts too.
struct TRoleCase
{
    std::string name;
    std::function<void(TBattleListDrawCommand&)> change;
    QVector<int> roles;
};

// Runs each edit twice: through the static comparison alone and through a model that already holds
// the row.
class BattleListChangedRoles : public ::testing::TestWithParam<TRoleCase>
{
};

TEST_P(BattleListChangedRoles, NamesTheRolesOfTheChangedField)
{
    const TBattleListDrawCommand stored = row(5);
    // Starts as a copy and keeps id 5. A different id would be merged as a removal and an
    // insertion, with no dataChanged at all.
    TBattleListDrawCommand incoming = stored;
    GetParam().change(incoming);

    // The comparison has to report what the edit touched and nothing else, so each edit sets a
    // value that differs from what row() left there.
    EXPECT_EQ(TBattleListDataModel::changedRoles(stored, incoming), GetParam().roles);

    // The model announces exactly those roles and keeps the new row.
    TBattleListDataModel model;
    model.setEntries({stored});
    TSignalLog log(model);
    model.setEntries({incoming});
    // An assertion that ends the test, because front() on an empty list is undefined. It also
    // demands a single dataChanged when two fields change at once.
    ASSERT_EQ(log.roles().size(), 1u);
    EXPECT_EQ(log.roles().front(), GetParam().roles);
}

// The roles are plain numbers, so renumbering ERole fails here even if the enum names still match.
// Health brings 260 along with 259 although the edit leaves m_healthColor alone. Frames and icons
// are compared through m_frameColors and m_icons, not through the texts m_frameColorNames and
// m_iconSources that the next test reads back.
INSTANTIATE_TEST_SUITE_P(
    Fields, BattleListChangedRoles,
    ::testing::Values(TRoleCase{"Name", [](auto& c) { c.m_name = QStringLiteral("wolf"); }, {258}},
                      TRoleCase{"Highlight", [](auto& c) { c.m_isHighlighted = true; }, {276}},
                      TRoleCase{"HealthWithItsColour", [](auto& c) { c.m_healthFraction = 0.4f; }, {259, 260}},
                      TRoleCase{"Mana", [](auto& c) { c.m_manaFraction = 0.5f; }, {261}},
                      TRoleCase{"ShowMana", [](auto& c) { c.m_isPartyPlayer = true; }, {262}},
                      TRoleCase{"Frames", [](auto& c) { c.m_frameColors = {QColor(Qt::red)}; }, {263}},
                      TRoleCase{"Icons", [](auto& c) { c.m_icons.m_partyFlag = 3; }, {264}},
                      TRoleCase{"TutorialMarker", [](auto& c) { c.m_tutorialMarkerId = 4; }, {273}},
                      TRoleCase{"Age", [](auto& c) { c.m_sequenceNumber = 77; }, {274}},
                      TRoleCase{"Distance", [](auto& c) { c.m_distance = 3; }, {275}},
                      TRoleCase{"Viewport", [](auto& c) { c.m_isVisible = false; }, {277}},
                      TRoleCase{"SharedExperience", [](auto& c) { c.m_showsStatus = true; }, {278}},
                      TRoleCase{"Fiendish", [](auto& c) { c.m_hasFiendishIcon = true; }, {279}},
                      TRoleCase{"Vocation", [](auto& c) { c.m_vocation = 2; }, {280}},
                      TRoleCase{"HealthAndDistance",
                                [](auto& c) {
                                    // Distance is set before health, yet the expected list runs
                                    // upwards from 259: the order of the roles comes from the
                                    // comparison, not from the edits.
                                    c.m_distance = 2;
                                    c.m_healthFraction = 0.1f;
                                },
                                {259, 260, 275}}),
    marok::test::TCaseNameMember());

// Fills a row by hand and reads it back role by role. No outfit is set, so the outfit roles have
// to answer with plain defaults instead of invalid values.
TEST(BattleListDataModel, ARowGivesItsFieldsAndARowWithoutOutfitGivesNoTypeBlackAndNoAddOns)
{
    TBattleListDataModel model;
    // The id has its top bit set, so the check below also shows that it comes back as an unsigned
    // number.
    TBattleListDrawCommand command = row(0x80000012, "Dara", 0.4f);
    command.m_healthColor = QColor(Qt::yellow);
    command.m_frameColorNames = {QStringLiteral("#ff0000")};
    command.m_iconSources = {QStringLiteral("image://creaturestateflags-party/2")};
    command.m_tutorialMarkerId = 6;
    model.setEntries({command});
    const QModelIndex index = model.index(0, 0);

    EXPECT_EQ(index.data(ERole::CreatureIdRole).toUInt(), 0x80000012u);
    EXPECT_EQ(index.data(ERole::CreatureNameRole).toString(), QStringLiteral("Dara"));
    // The row stores a fraction and the role gives a percentage: 0.4 becomes 40.
    EXPECT_FLOAT_EQ(index.data(ERole::HealthProgressbarPercentRole).toFloat(), 40.0f);
    EXPECT_EQ(index.data(ERole::HealthProgressbarColorRole).value<QColor>(), QColor(Qt::yellow));
    EXPECT_EQ(index.data(ERole::FrameColorsOuterToInnerRole).toStringList(), QStringList{"#ff0000"});
    EXPECT_EQ(index.data(ERole::StatusIconsRole).toStringList(), QStringList{"image://creaturestateflags-party/2"});
    EXPECT_EQ(index.data(ERole::TutorialMarkerIdRole).toInt(), 6);
    EXPECT_EQ(index.data(ERole::CreatureOutfitIdRole).toUInt(), 0u);
    EXPECT_FALSE(index.data(ERole::CreatureOutfitIsObjectRole).toBool());
    for (const int colourRole : {267, 268, 269, 270})
        EXPECT_EQ(index.data(colourRole).value<QColor>(), QColor(Qt::black)) << colourRole;
    EXPECT_FALSE(index.data(ERole::CreatureFirstAddOnRole).toBool());
    EXPECT_FALSE(index.data(ERole::CreatureSecondAddOnRole).toBool());

    // The model holds one row, so row 1 lies just past the end. The next check does the same for
    // roles, with 281 one past the last.
    EXPECT_FALSE(model.index(1, 0).data(ERole::CreatureIdRole).isValid());
    EXPECT_FALSE(index.data(ERole::PlayerVocationRole + 1).isValid());
    // Calls the model directly, since data() on an invalid QModelIndex returns an empty QVariant
    // by itself and would not reach the model's own check.
    EXPECT_FALSE(model.data(QModelIndex(), ERole::CreatureIdRole).isValid());
    // QML delegates address roles by these names, so both the number and the spelling are fixed
    // here.
    EXPECT_EQ(model.roleNames().value(257), QByteArray("creatureID"));
    EXPECT_EQ(model.roleNames().value(280), QByteArray("playerVocation"));
}

// ---- One list's view.

class BattleListProxy : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_proxy.setSourceModel(&m_model);
        m_proxy.setCreatureStorage(m_pStorage);
    }

    // Creates the creature and its row under one id. The type goes to the creature only; in these
    // tests type 1 is what the monster filter hides and type 2 what the NPC filter hides. The
    // reference points into m_rows, and the next addRow may move the vector's contents, so use it
    // in the same statement.
    TBattleListDrawCommand& addRow(quint32 id, quint8 type, const char* name, quint32 age)
    {
        const auto pCreature = m_pStorage->createCreature(id);
        pCreature->setCreatureType(type);
        m_rows.push_back(row(id, name));
        m_rows.back().m_sequenceNumber = age;
        return m_rows.back();
    }
    void setOptions(std::vector<qint32> sortOrder, std::vector<qint32> filters, bool partyView = false)
    {
        config::TBattleListWidgetOptions options;
        options.sortOrder = std::move(sortOrder);
        options.filters = std::move(filters);
        options.isPartyView = partyView;
        m_proxy.setOptions(options);
        // Makes the proxy filter and sort again the rows it already has, so a test can change
        // options after publishing.
        m_proxy.invalidate();
    }
    // Hands over all rows collected so far as a complete snapshot. m_rows stays filled, so a test
    // can edit a row and publish again.
    void publish() { m_model.setEntries(m_rows); }

    std::shared_ptr<creatures::TCreatureStorage> m_pStorage = std::make_shared<creatures::TCreatureStorage>();
    TBattleListDataModel m_model;
    // Declared after the model and so destroyed before it, which keeps the source model alive as
    // long as the proxy.
    TBattleListDataModelSortFilterProxy m_proxy;
    std::vector<TBattleListDrawCommand> m_rows;
};

TEST_F(BattleListProxy, ShowsTheCreaturesInViewInAgeOrderAndHidesWhatAFilterMatches)
{
    addRow(0x40000010, 1, "Grey Rat", 10);
    addRow(0x40000011, 1, "Marsh Toad", 11);
    addRow(0x80000012, 2, "Dara", 12);
    addRow(0x40000013, 1, "Far Wolf", 13).m_isVisible = false;
    publish();

    // Read before any setOptions call: the default options already leave out the wolf outside the
    // view and sort by age.
    EXPECT_EQ(idsOf(m_proxy), (std::vector<quint32>{0x40000010, 0x40000011, 0x80000012}));
    setOptions({creatures::BATTLE_LIST_SORT_BY_AGE_ASCENDING}, {creatures::BATTLE_LIST_HIDE_NPCS});
    EXPECT_EQ(idsOf(m_proxy), (std::vector<quint32>{0x40000010, 0x40000011}));
}

TEST_F(BattleListProxy, DistanceDescendingThenAge)
{
    addRow(0x40000010, 1, "Grey Rat", 10).m_distance = 1;
    addRow(0x40000011, 1, "Marsh Toad", 11).m_distance = 1;
    addRow(0x80000012, 2, "Dara", 12).m_distance = 3;
    publish();
    setOptions({creatures::BATTLE_LIST_SORT_BY_DISTANCE_DESCENDING, creatures::BATTLE_LIST_SORT_BY_AGE_ASCENDING}, {});

    // Dara leads with distance 3. The other two tie at 1, so the second key decides, with age 10
    // before 11.
    EXPECT_EQ(idsOf(m_proxy), (std::vector<quint32>{0x80000012, 0x40000010, 0x40000011}));
}

TEST_F(BattleListProxy, EqualNamesSortByAgeThenById)
{
    addRow(7, 1, "Rat", 30);
    addRow(5, 1, "Rat", 30);
    addRow(6, 1, "Rat", 20);
    addRow(9, 1, "Bat", 40);
    publish();
    setOptions({creatures::BATTLE_LIST_SORT_BY_NAME_ASCENDING, creatures::BATTLE_LIST_SORT_BY_AGE_ASCENDING}, {});

    // Bat comes first by name, then the Rat of age 20. Ids 5 and 7 tie on both keys, and the lower
    // id wins without any key asking for it.
    EXPECT_EQ(idsOf(m_proxy), (std::vector<quint32>{9, 6, 5, 7}));
}

TEST_F(BattleListProxy, AHealthChangeReordersAListSortedByHitpoints)
{
    addRow(1, 1, "a", 1).m_healthFraction = 0.9f;
    addRow(2, 1, "b", 2).m_healthFraction = 0.5f;
    publish();
    setOptions({creatures::BATTLE_LIST_SORT_BY_HITPOINTS_ASCENDING}, {});
    ASSERT_EQ(idsOf(m_proxy), (std::vector<quint32>{2, 1}));

    m_rows[0].m_healthFraction = 0.1f;
    // Only the model is updated, with no invalidate(). The proxy has to reorder on dataChanged
    // alone: 0.1 now sorts ahead of 0.5.
    publish();

    EXPECT_EQ(idsOf(m_proxy), (std::vector<quint32>{1, 2}));
}

TEST_F(BattleListProxy, ThePartyViewShowsPartyMembersWhereverTheyAre)
{
    addRow(1, 0, "Friend Away", 1).m_isVisible = false;
    addRow(2, 0, "Stranger", 2);
    addRow(3, 1, "Rat", 3).m_isVisible = false;
    // Set on the stored creature before publishing, so the flag is there when the proxy first
    // filters the row.
    m_pStorage->getCreature(1)->setPartyFlag(4);
    publish();

    setOptions({0}, {}, true);
    // Membership replaces visibility here: the friend shows though out of view, and the stranger
    // in view does not. The ordinary view below gives the opposite.
    EXPECT_EQ(idsOf(m_proxy), (std::vector<quint32>{1}));
    setOptions({0}, {}, false);
    EXPECT_EQ(idsOf(m_proxy), (std::vector<quint32>{2}));
}

TEST_F(BattleListProxy, ACreatureTheStorageForgotStaysUntilTheNextSnapshotAndNoStorageFiltersNothing)
{
    addRow(1, 1, "Rat", 1);
    addRow(2, 1, "Wolf", 2).m_isVisible = false;
    publish();
    setOptions({0}, {creatures::BATTLE_LIST_HIDE_MONSTERS});
    EXPECT_TRUE(idsOf(m_proxy).empty());

    m_pStorage->removeCreature(1);
    m_proxy.invalidate();
    // Without a creature to look up, the filter has nothing to match and row 1 appears. Row 2
    // remains hidden because its visibility comes from the row itself.
    EXPECT_EQ(idsOf(m_proxy), (std::vector<quint32>{1}));

    // No invalidate() follows, so the setter itself has to refresh the view. Without a storage
    // even the visibility check is skipped, and the wolf appears too.
    m_proxy.setCreatureStorage(nullptr);
    EXPECT_EQ(idsOf(m_proxy), (std::vector<quint32>{1, 2}));
}

TEST_F(BattleListProxy, UnknownSortAndFilterKeysChangeNothing)
{
    addRow(2, 1, "b", 1);
    addRow(1, 1, "a", 2);
    publish();
    setOptions({99, -4}, {42, -1});

    // With no usable key the ids decide. By age the result would be 2, 1, since id 2 has age 1.
    EXPECT_EQ(idsOf(m_proxy), (std::vector<quint32>{1, 2}));
}

}  // namespace battlelistdatamodel_test

}  // namespace marok::gamewindow::test
