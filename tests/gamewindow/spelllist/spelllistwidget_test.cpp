// The spell list widget over the real spell table in the real sidebars with its real view: the
// rows' texts, the filter by the character and the player's switches, the sort by name, the
// greyed-out spells the character cannot cast, the details, the menu and the switches the
// character keeps.
#include "widgetsmanagerfixture.h"

#include "englishspelltable.h"

#include "config/sidebaroptions.h"
#include "game/characterconfigurationmanager.h"
#include "game/playerdata.h"
#include "game/spellinfostorage.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/contextmenu/contextmenuentryitem.h"
#include "gamewindow/spelllist/spelllistmodels.h"
#include "gamewindow/spelllist/spelllistwidgetcontroller.h"
#include "input/eventfiltermanager.h"
#include "main/casenames.h"
#include "main/messagecapture.h"

#include <QSignalSpy>
#include <QTest>

namespace marok::gamewindow::test {

namespace {

// The rows show the spells' English names, as the client does.
const ::testing::Environment* const ENGLISH_SPELL_NAMES = ::testing::AddGlobalTestEnvironment(
    new marok::test::TEnglishSpellTableEnvironment);

using TSpellProxy = TSpellListDataModelSortFilterProxy;

// What the character knows: exura (1), exura vita (3, level 30), utani hur (6, every vocation,
// premium) and exevo vis hur (13, attack, sorcerers only).
constexpr quint16 KNOWN_SPELLS[] = {1, 3, 6, 13};

// Tests the spell list at three depths: the data model that turns spells into texts, the sort and
// filter proxy over it, and the widget with its menu and view in the sidebar. The tests share one
// character, set up by enterWorld, whose four known spells are chosen so that each filter drops
// different ones. Model and proxy tests build their own objects on the shared spell storage, while
// widget tests go through openForDruid. The proxy gets its character by setPlayerDataSource or
// through the widget's session, and it must have one before known spells can be listed.
class SpellListWidgetTest : public WidgetsManagerTest
{
protected:
    // The base comes first, as it sets up what the other two calls build on. Images and menu have
    // to be there before a test opens the widget.
    void SetUp() override
    {
        WidgetsManagerTest::SetUp();
        provideWidgetImages();
        createSharedContextMenu();
    }

    // A druid of level 20 with the known spells, the widget opened by its toggle.
    TSpellListWidgetController& openForDruid()
    {
        // The manager is created first, then the character is filled in, and only then is the
        // widget toggled, so it opens with the known spells in place.
        createWidgetsManager();
        enterWorld(*m_pSession);
        toggle(WIDGET_SPELL_LIST);
        auto* pSpells = qobject_cast<TSpellListWidgetController*>(m_pWidgets->openWidget(WIDGET_SPELL_LIST));
        // An EXPECT, since ASSERT cannot be used in a function that returns a value.
        EXPECT_NE(pSpells, nullptr);
        return *pSpells;
    }

    // Static and given the session, so that a test can prepare a second character in the same way
    // as the first.
    static void enterWorld(marok::test::TGameSessionDouble& session)
    {
        const auto pPlayerData = session.getPlayerData();
        // 4 is the druid. Exevo vis hur is for sorcerers, so it is the one known spell that this
        // vocation cannot cast.
        pPlayerData->setVocation(4);
        // Between the levels of the known spells: enough for exura at 8, too low for exura vita at
        // 30.
        pPlayerData->setLevel(20);
        for (const quint16 spell : KNOWN_SPELLS)
            pPlayerData->addKnownSpell(spell);
        // Sent after the last setter, so whatever listens reads the complete character.
        Q_EMIT pPlayerData->playerDataChanged();
    }

    // Keeps the order of the proxy's rows, so comparing the result checks the filter and the sort
    // in one go.
    static std::vector<uint> listedIds(const TSpellProxy& proxy)
    {
        std::vector<uint> ids;
        for (int row = 0; row < proxy.rowCount(); ++row)
            ids.push_back(proxy.index(row, 0).data(TSpellListDataModel::SpellIdRole).toUInt());
        return ids;
    }

    // Gives the texts of the whole menu in order, with "-" standing for a separator.
    static std::vector<QString> menuTexts() { return sharedMenuTexts(); }

    // Finds an entry by its English text, passing over separators, and gives null if there is
    // none. It reads the menu as last filled, so tests call onShowContextMenu again before they
    // look at the ticks.
    TContextMenuEntryItem* menuEntry(const char* textId) const
    {
        for (QObject* pObject : contextMenuControllerInstance->entries()) {
            auto* pEntry = static_cast<TContextMenuEntryItem*>(pObject);
            if (!pEntry->isSeparator() && pEntry->text() == englishText(textId))
                return pEntry;
        }
        return nullptr;
    }

    // What the menu view does on a click of a checkable entry.
    void switchEntry(const char* textId, bool checked)
    {
        // The entry is looked up at each call, as the tests fill the menu anew between switches.
        TContextMenuEntryItem* pEntry = menuEntry(textId);
        ASSERT_NE(pEntry, nullptr) << textId;
        // toggled carries the new state and triggered follows it, in the order the handlers meet
        // on a real click.
        Q_EMIT pEntry->toggled(checked);
        Q_EMIT pEntry->triggered();
    }

    // A missing item gives a text such as "<missing spellDetailName>", so the comparison fails
    // with the item's name in the message and the test does not crash on a null pointer.
    QString detailText(const TSpellListWidgetController& spells, const char* name) const
    {
        QQuickItem* pText = findItem(spells.getWidgetQuickItem(), QString::fromLatin1(name));
        return pText != nullptr ? pText->property("text").toString() : QStringLiteral("<missing %1>").arg(name);
    }
};

// The role numbers are written out here and in the tests below, not taken from the enum, so that
// moving a role in the enum is noticed. Counting starts at 257, one above Qt::UserRole.
TEST_F(SpellListWidgetTest, RolesAreNumberedAndNamedAsTheViewsReadThem)
{
    TSpellListDataModel model(m_services.pSpellInfoStorage.get());
    const QHash<int, QByteArray> roles = model.roleNames();
    const std::pair<int, const char*> expected[] = {
        {257, "enumId"},       {258, "name"},
        {259, "formulaRaw"},   {260, "parameterHints"},
        {261, "groups"},       {264, "iconUrl"},
        {267, "type"},         {268, "damagetype"},
        {270, "premiumOnly"},  {271, "allowedVocations"},
        {272, "manaCost"},     {274, "cooldowns"},
        {275, "cooldown"},     {277, "cooldownSecondaryGroup"},
        {278, "castPossible"},
    };
    // A role the model does not name gives an empty name from value() and so fails here. Numbers
    // left out of the table, such as 262, are not checked.
    for (const auto& [role, name] : expected)
        EXPECT_EQ(roles.value(role), QByteArray(name)) << role;
    EXPECT_EQ(model.rowCount(), m_services.pSpellInfoStorage->getSpellCount());
    // data() is asked directly, as a view may do with an index that has gone stale.
    EXPECT_FALSE(model.data(model.index(model.rowCount(), 0), 258).isValid()) << "a row beyond the end";
    EXPECT_FALSE(model.data(model.index(0, 0), 300).isValid()) << "an unknown role";
}

// One text of one spell: the spell's id, the number of the role to read and the text expected from
// it.
struct TSpellTextCase
{
    // Becomes part of the test's name through TCaseNameMember, so it must be unique in the suite
    // and made of letters and digits.
    std::string name;
    quint16 spell;
    int role;
    // Read as UTF-8, so names outside ASCII can be written as they are.
    const char* expected;
};

// Joins the widget fixture with a parameter, so each case gets a fresh session and spell storage.
class SpellListTexts
    : public SpellListWidgetTest
    , public ::testing::WithParamInterface<TSpellTextCase>
{
};

TEST_P(SpellListTexts, OfTheSpellsRow)
{
    TSpellListDataModel model(m_services.pSpellInfoStorage.get());
    int row = 0;
    // Searches by the id role, because a spell's row in the model need not follow from its id.
    while (row < model.rowCount() && model.index(row, 0).data(257).toUInt() != GetParam().spell)
        ++row;
    // If the id is not in the table the search stops at rowCount, and this keeps the test from
    // reading past the end.
    ASSERT_LT(row, model.rowCount());
    EXPECT_EQ(model.index(row, 0).data(GetParam().role).toString(), QString::fromUtf8(GetParam().expected));
}

// Vocations are listed by name, and "All" stands in when every one is allowed, as for utani hur.
// Cooldowns give the spell's own first and its group's after the slash: exevo vis hur has 4s of
// its own and 2s for its group.
INSTANTIATE_TEST_SUITE_P(
    Spells, SpellListTexts,
    ::testing::Values(TSpellTextCase{"ExuraName", 1, 258, "Minor Heal"}, TSpellTextCase{"ExuraWords", 1, 259, "exura"},
                      TSpellTextCase{"ExuraGroups", 1, 261, "Healing"},
                      TSpellTextCase{"ExuraVocations", 1, 271, "Druid, Paladin, Sorcerer"},
                      TSpellTextCase{"ExuraCooldowns", 1, 274, "1s / 1s"},
                      TSpellTextCase{"ExuraType", 1, 267, "Instant"}, TSpellTextCase{"ExuraPremium", 1, 270, "No"},
                      TSpellTextCase{"UtaniHurVocations", 6, 271, "All"},
                      TSpellTextCase{"UtaniHurPremium", 6, 270, "Yes"},
                      TSpellTextCase{"UtaniHurDamage", 6, 268, "None"}, TSpellTextCase{"AduraGranType", 4, 267, "Rune"},
                      TSpellTextCase{"AduraGranCooldowns", 4, 274, "2s / 2s"},
                      TSpellTextCase{"ExevoVisHurVocations", 13, 271, "Sorcerer"},
                      TSpellTextCase{"ExevoVisHurCooldowns", 13, 274, "4s / 2s"}),
    marok::test::TCaseNameMember());

// Calls the text functions on a spell made by hand, for combinations that need not occur in the
// real table.
TEST_F(SpellListWidgetTest, TextsOfSpellsWithoutGroupsOrVocationsAndOfLongCooldowns)
{
    game::TSpellInfo spell;
    // 61000 milliseconds are one minute and one second. Both parts are shown and the unit changes
    // at the full minute.
    spell.cooldown = 61000;
    EXPECT_EQ(TSpellListDataModel::groupsText(spell), englishText("none"));
    EXPECT_EQ(TSpellListDataModel::cooldownsText(spell), QStringLiteral("1min 1s")) << "no group cooldowns";
    spell.primaryGroup = game::SpellGroupAttack;
    spell.secondaryGroup = game::SpellGroupFocus;
    spell.primaryGroupCooldown = 2000;
    // One millisecond short of a minute, so it has to read 59s: the rest is cut off, not rounded
    // up to 1min.
    spell.secondaryGroupCooldown = 59999;
    // The primary group comes first, whatever the alphabet says, and the cooldowns below keep the
    // same order after the spell's own.
    EXPECT_EQ(TSpellListDataModel::groupsText(spell),
              englishText("spell_attack") + ", " + englishText("spellcooldown_spell_focus"));
    EXPECT_EQ(TSpellListDataModel::cooldownsText(spell), QStringLiteral("1min 1s / 2s / 59s"));
    // No vocation at all reads "none" and must not be mistaken for the "All" of a spell open to
    // everyone.
    EXPECT_EQ(TSpellListDataModel::allowedVocationsText({}), englishText("none"));
    EXPECT_EQ(TSpellListDataModel::allowedVocationsText({1, 3}),
              englishText("knight") + ", " + englishText("sorcerer"));
}

// The switches to change from their defaults and the ids that must remain, in the order of the
// rows.
struct TFilterCase
{
    std::string name;
    // Set one after the other on a new proxy; switches not named here keep their defaults, so an
    // empty list tests the defaults themselves.
    std::vector<std::pair<TSpellProxy::EFlag, bool>> flags;
    std::vector<uint> expectedIds;
};

// Gives each set of switches its own fixture, so no switch carries over from one case to the next.
class SpellListFilter
    : public SpellListWidgetTest
    , public ::testing::WithParamInterface<TFilterCase>
{
};

// The known spells sorted by lower-case name: Energy Blast (exevo vis hur), Greater Boon (utani hur),
// Heal (exura vita), Minor Heal (exura).
TEST_P(SpellListFilter, ListsTheKnownSpellsThatPassTheSwitches)
{
    TSpellProxy proxy(m_services.pSpellInfoStorage.get());
    enterWorld(*m_pSession);
    // Until this call the proxy knows no character, and with unknown spells hidden it would list
    // nothing.
    proxy.setPlayerDataSource(m_pSession);
    for (const auto& [flag, value] : GetParam().flags)
        proxy.setFlag(flag, value);
    EXPECT_EQ(listedIds(proxy), GetParam().expectedIds);
}

// By default even spells the druid cannot cast are listed. OnlyCurrentVocation drops 13 and
// OnlyCurrentLevel drops 3, which needs level 30, but keeps 13, so the two switches work apart.
// OnlyKnights leaves 6, the spell of every vocation: one switched-on vocation is enough. With both
// premium switches, all groups or all vocations off, nothing can pass.
INSTANTIATE_TEST_SUITE_P(
    Switches, SpellListFilter,
    ::testing::Values(
        TFilterCase{"Defaults", {}, {13, 6, 3, 1}},
        TFilterCase{"OnlyCurrentVocation", {{TSpellProxy::OnlyCurrentVocation, true}}, {6, 3, 1}},
        TFilterCase{"OnlyCurrentLevel", {{TSpellProxy::OnlyCurrentLevel, true}}, {13, 6, 1}},
        TFilterCase{"OnlyKnights",
                    {{TSpellProxy::Druid, false}, {TSpellProxy::Paladin, false}, {TSpellProxy::Sorcerer, false}},
                    {6}},
        TFilterCase{"NoVocation",
                    {{TSpellProxy::Druid, false},
                     {TSpellProxy::Knight, false},
                     {TSpellProxy::Paladin, false},
                     {TSpellProxy::Sorcerer, false}},
                    {}},
        TFilterCase{"OnlyAttack", {{TSpellProxy::Healing, false}, {TSpellProxy::Support, false}}, {13}},
        TFilterCase{"NoGroup",
                    {{TSpellProxy::Attack, false}, {TSpellProxy::Healing, false}, {TSpellProxy::Support, false}},
                    {}},
        TFilterCase{"NoPremiumSpells", {{TSpellProxy::PremiumSpells, false}}, {13, 3, 1}},
        TFilterCase{"OnlyPremiumSpells", {{TSpellProxy::FreeSpells, false}}, {6}},
        TFilterCase{
            "NeitherPremiumNorFree", {{TSpellProxy::FreeSpells, false}, {TSpellProxy::PremiumSpells, false}}, {}}),
    marok::test::TCaseNameMember());

TEST_F(SpellListWidgetTest, WithoutPlayerDataNothingIsKnownAndUnknownSpellsListAllSortedByName)
{
    TSpellProxy proxy(m_services.pSpellInfoStorage.get());
    // A null source is allowed and means that no spell is known, so the default filter leaves no
    // row.
    proxy.setPlayerDataSource(nullptr);
    EXPECT_EQ(proxy.rowCount(), 0);
    QSignalSpy configChanges(&proxy, &TSpellProxy::configChanged);
    proxy.setShowUnknownSpells(true);
    // The second, equal call is on purpose: the count below must stay at 1.
    proxy.setShowUnknownSpells(true);
    EXPECT_EQ(configChanges.count(), 1) << "an equal value changes nothing";
    // Every spell of a vocation and of one of the three switchable groups.
    int grouped = 0;
    // Counts by hand what the proxy should list, to compare with its own rows. A spell counts if
    // its primary or its secondary group is one of 1 to 3 and if at least one vocation may use it.
    for (const game::TSpellInfo& spell : *m_services.pSpellInfoStorage) {
        const bool switchableGroup = (spell.primaryGroup >= 1 && spell.primaryGroup <= 3)
            || (spell.secondaryGroup >= 1 && spell.secondaryGroup <= 3);
        grouped += switchableGroup && !spell.allowedVocations.empty();
    }
    // Keeps an empty or badly loaded spell table from passing with 0 rows on both sides.
    ASSERT_GT(grouped, 100);
    ASSERT_EQ(proxy.rowCount(), grouped);
    // Comparing neighbours is enough to prove the whole order. Names are put in lower case as the
    // proxy sorts them, and equal names may stand in any order.
    for (int row = 1; row < proxy.rowCount(); ++row) {
        const QString previous = proxy.index(row - 1, 0).data(258).toString().toLower();
        EXPECT_LE(previous, proxy.index(row, 0).data(258).toString().toLower()) << row;
    }
}

TEST_F(SpellListWidgetTest, CastPossibleNeedsTheSpellTheVocationAndTheLevel)
{
    TSpellProxy proxy(m_services.pSpellInfoStorage.get());
    enterWorld(*m_pSession);
    proxy.setPlayerDataSource(m_pSession);
    // Lets spells the character has not learned into the list too, so that their value can be read
    // as well.
    proxy.setShowUnknownSpells(true);
    // Collected by id, since the rows stand in the order of the names.
    std::map<uint, bool> castPossible;
    for (int row = 0; row < proxy.rowCount(); ++row)
        castPossible[proxy.index(row, 0).data(257).toUInt()] = proxy.index(row, 0).data(278).toBool();
    EXPECT_TRUE(castPossible[1]);
    EXPECT_FALSE(castPossible[3]) << "level 30";
    // Utani hur is a premium spell, but for this value only knowledge, vocation and level matter.
    EXPECT_TRUE(castPossible[6]) << "premium status does not count";
    EXPECT_FALSE(castPossible[13]) << "sorcerers only";
    EXPECT_FALSE(castPossible[10]) << "not known";

    // The character's level rises: the proxy's own value changes without a filter change.
    QSignalSpy changes(&proxy, &QAbstractItemModel::dataChanged);
    // 30 is exactly what exura vita asks for, so this also checks that the limit itself is enough.
    m_pSession->getPlayerData()->setLevel(30);
    Q_EMIT m_pSession->getPlayerData()->playerDataChanged();
    // At least one signal, as the proxy may report the change in more than one piece. Without any,
    // the view would keep the spell greyed out.
    EXPECT_GE(changes.count(), 1);
    for (int row = 0; row < proxy.rowCount(); ++row) {
        // Looks for exura vita, the spell that was refused at level 20 above.
        if (proxy.index(row, 0).data(257).toUInt() == 3) {
            EXPECT_TRUE(proxy.index(row, 0).data(278).toBool());
        }
    }
}

TEST_F(SpellListWidgetTest, DataByRoleNameIsTextAndEmptyWithALogLineForUnknownRolesAndRows)
{
    TSpellProxy proxy(m_services.pSpellInfoStorage.get());
    enterWorld(*m_pSession);
    proxy.setPlayerDataSource(m_pSession);
    // The rows are 13, 6, 3 and 1 in order of name, so row 3 is exura. The number 20 comes back as
    // text.
    EXPECT_EQ(proxy.getDataWithRoleName(3, "manaCost"), QVariant(QStringLiteral("20")));
    EXPECT_EQ(proxy.getDataWithRoleName(3, "minimumCasterLevel").toString(), QStringLiteral("8"));
    // Row 2 is exura vita, which this druid of level 20 cannot cast. The answer is still "true",
    // because reading by role name goes past the value the proxy works out for the character.
    EXPECT_EQ(proxy.getDataWithRoleName(2, "castPossible").toString(), QStringLiteral("true"))
        << "the source model's value";

    marok::test::TMessageCapture capture;
    // An unknown role, a row just past the four listed and a negative row: each gives an invalid
    // value and one warning, which makes the three counted below.
    EXPECT_FALSE(proxy.getDataWithRoleName(0, "noSuchRole").isValid());
    EXPECT_FALSE(proxy.getDataWithRoleName(4, "name").isValid());
    EXPECT_FALSE(proxy.getDataWithRoleName(-1, "name").isValid());
    EXPECT_EQ(capture.warnings().size(), 3);
    // The ordinary way of reading, by index, has to bear a row past the end too.
    EXPECT_FALSE(proxy.data(proxy.index(4, 0), 258).isValid());
}

TEST_F(SpellListWidgetTest, ServerModificationsRefreshManaAndCooldownOfEveryRowWithoutRebuilding)
{
    TSpellProxy proxy(m_services.pSpellInfoStorage.get());
    // No character is set here, so the unknown spells have to be shown for the proxy to have rows
    // at all.
    proxy.setShowUnknownSpells(true);
    // Both spies watch the source model, not the proxy, whose filter could add signals of its own.
    QSignalSpy changes(&proxy.spellModel(), &QAbstractItemModel::dataChanged);
    QSignalSpy resets(&proxy.spellModel(), &QAbstractItemModel::modelReset);
    const int rows = proxy.rowCount();
    // Changes only exura, spell 1: its mana to 15 and its cooldown to 3000 milliseconds.
    m_services.pSpellInfoStorage->setSpellDataModifications(
        {{1, {{game::ESpellModification::ManaCost, 15}, {game::ESpellModification::CooldownMilliseconds, 3000}}}});
    // An ASSERT, because the lines below read the first signal's arguments.
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes[0][0].toModelIndex().row(), 0);
    // The range runs from the first row to the last although one spell changed: the model
    // refreshes all rows with a single signal.
    EXPECT_EQ(changes[0][1].toModelIndex().row(), proxy.spellModel().rowCount() - 1);
    // Compared with its order, cooldown first and mana second.
    EXPECT_EQ(changes[0][2].value<QVector<int>>(), (QVector<int>{275, 272}));
    // A reset would make the view lose its current row and scroll position, so a change of values
    // must come without one.
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(proxy.rowCount(), rows);
    // Exura is the first row of the source model, which follows the spell table and not the names.
    const QModelIndex exura = proxy.spellModel().index(0, 0);
    EXPECT_EQ(exura.data(272).toInt(), 15);
    EXPECT_EQ(exura.data(275).toString(), QStringLiteral("3s"));
}

TEST_F(SpellListWidgetTest, TheMenuShowsTheSwitchesAndTheAllEntriesSwitchTheirWholeGroup)
{
    TSpellListWidgetController& spells = openForDruid();
    spells.onShowContextMenu();
    // Seventeen entries with the three separators. The test of the view counts them again after a
    // right click.
    const std::vector<QString> expected = {englishText("spelllist_only_current_vocation"),
                                           englishText("spelllist_only_current_level"),
                                           englishText("spelllist_show_only_known_spells"),
                                           "-",
                                           englishText("druid"),
                                           englishText("knight"),
                                           englishText("paladin"),
                                           englishText("sorcerer"),
                                           englishText("spelllist_all_vocations"),
                                           "-",
                                           englishText("spell_attack"),
                                           englishText("spell_healing"),
                                           englishText("spell_support"),
                                           englishText("spelllist_all_spell_groups"),
                                           "-",
                                           englishText("spelllist_premium_only"),
                                           englishText("spelllist_free_account")};
    EXPECT_EQ(menuTexts(), expected);
    for (QObject* pObject : contextMenuControllerInstance->entries()) {
        const auto* pEntry = static_cast<TContextMenuEntryItem*>(pObject);
        if (pEntry->isSeparator())
            continue;
        EXPECT_TRUE(pEntry->isCheckable()) << pEntry->text().toStdString();
        // These two narrow the list to what the character can use and start off. All other entries
        // start ticked, the entry for known spells among them.
        const bool offByDefault = pEntry->text() == englishText("spelllist_only_current_vocation")
            || pEntry->text() == englishText("spelllist_only_current_level");
        EXPECT_EQ(pEntry->isChecked(), !offByDefault) << pEntry->text().toStdString();
    }
    EXPECT_TRUE(QTest::qWaitFor([] { return contextMenuControllerInstance->isShown(); }, 2000));
    saveScreenshot(QStringLiteral("spelllist"), QStringLiteral("spell_list_menu"));

    // The entry for all vocations switches the four single ones with it, and with none of them on
    // no spell passes.
    switchEntry("spelllist_all_vocations", false);
    EXPECT_EQ(spells.spellListProxy().rowCount(), 0);
    // The menu is filled again, so that the ticks read below show the present switches and not
    // those from when it was first opened.
    spells.onShowContextMenu();
    EXPECT_FALSE(menuEntry("spelllist_all_vocations")->isChecked());
    EXPECT_FALSE(menuEntry("knight")->isChecked());
    switchEntry("knight", true);
    // Of the known spells only utani hur may be cast by knights.
    EXPECT_EQ(listedIds(spells.spellListProxy()), (std::vector<uint>{6}));
    spells.onShowContextMenu();
    EXPECT_FALSE(menuEntry("spelllist_all_vocations")->isChecked()) << "one of four is not all";
    // One switch brings back all four vocations, and with them the four known spells.
    switchEntry("spelllist_all_vocations", true);
    EXPECT_EQ(spells.spellListProxy().rowCount(), 4);

    // Unticking "only known" shows the unknown spells; the character keeps the flag, not the tick.
    spells.onShowContextMenu();
    // Entry and flag are opposites: the tick off means showUnknownSpells on.
    switchEntry("spelllist_show_only_known_spells", false);
    EXPECT_TRUE(spells.spellListProxy().showUnknownSpells());
    EXPECT_TRUE(sidebarOptions()->getSpellListWidgetOptions().showUnknownSpells);
    EXPECT_GT(spells.spellListProxy().rowCount(), 4);
}

TEST_F(SpellListWidgetTest, AnotherCharacterGetsItsOwnStoredSwitchesAppliedWhole)
{
    TSpellListWidgetController& spells = openForDruid();
    // Set on the proxy directly, without the menu, and still it has to reach the stored options of
    // the character.
    spells.spellListProxy().setFlag(TSpellProxy::PremiumSpells, false);
    EXPECT_FALSE(sidebarOptions()->getSpellListWidgetOptions().showPremiumOnlySpells) << "saved at once";

    const auto pOther = makeSession();
    // Starts from the default options and changes three of them, all different from the switch the
    // first character has just altered.
    config::TSpellListWidgetOptions stored;
    stored.showOnlyCurrentVocation = true;
    stored.showKnightSpells = false;
    stored.showFreeSpells = false;
    pOther->getCharacterConfigurationManager()->getSidebarOptions()->setSpellListWidgetOptions(stored);
    enterWorld(*pOther);
    // The options are stored and the character is filled in before this call, as connecting is
    // what reads them.
    spells.connectToGameSession(pOther);

    const TSpellProxy& proxy = spells.spellListProxy();
    EXPECT_TRUE(proxy.flag(TSpellProxy::OnlyCurrentVocation));
    EXPECT_FALSE(proxy.flag(TSpellProxy::Knight));
    EXPECT_FALSE(proxy.flag(TSpellProxy::FreeSpells));
    EXPECT_TRUE(proxy.flag(TSpellProxy::PremiumSpells)) << "the first character's switch is gone";
    // Applying the flags one by one must not store a half-applied record over the stored one.
    const config::TSpellListWidgetOptions after =
        pOther->getCharacterConfigurationManager()->getSidebarOptions()->getSpellListWidgetOptions();
    // The stored record is read back after connecting: had the first flag applied been saved at
    // once, the other two would have been overwritten with the first character's values.
    EXPECT_TRUE(after.showOnlyCurrentVocation);
    EXPECT_FALSE(after.showKnightSpells);
    EXPECT_FALSE(after.showFreeSpells);
    // Utani hur is the one known spell that is not free, and it passes without the knight as
    // druids may cast it too.
    EXPECT_EQ(listedIds(proxy), (std::vector<uint>{6}));
}

TEST_F(SpellListWidgetTest, TheViewListsTheSpellsGreysOutWhatCannotBeCastAndShowsTheDetails)
{
    TSpellListWidgetController& spells = openForDruid();
    // With attack and support off, the two healing spells are left: one the druid cannot cast and
    // one he can.
    spells.spellListProxy().setFlag(TSpellProxy::Attack, false);
    spells.spellListProxy().setFlag(TSpellProxy::Support, false);
    // Lets the view take in the new rows before its items are looked up.
    QCoreApplication::processEvents();
    EXPECT_EQ(captionOf(spells), englishText("spelllist_caption"));

    QQuickItem* pWidget = spells.getWidgetQuickItem();
    QQuickItem* pFirst = findItem(pWidget, QStringLiteral("spellRow0"));
    QQuickItem* pSecond = findItem(pWidget, QStringLiteral("spellRow1"));
    // An ASSERT for both rows, as their children are searched below.
    ASSERT_NE(pFirst, nullptr);
    ASSERT_NE(pSecond, nullptr);
    // Sorted by name, exura vita ("Heal", level 30) comes before exura ("Minor Heal").
    EXPECT_EQ(findItem(pFirst, QStringLiteral("spellName"))->property("text").toString(), QStringLiteral("Heal"));
    EXPECT_EQ(findItem(pSecond, QStringLiteral("spellName"))->property("text").toString(),
              QStringLiteral("Minor Heal"));
    EXPECT_TRUE(findItem(pFirst, QStringLiteral("spellDisabledOverlay"))->isVisible()) << "level 30";
    // Exura needs level 8 and is open to druids, so its row must stay clear.
    EXPECT_FALSE(findItem(pSecond, QStringLiteral("spellDisabledOverlay"))->isVisible());

    // Nothing has been selected by the test, so the details start with the first row.
    EXPECT_EQ(detailText(spells, "spellDetailName"), QStringLiteral("Heal"));
    EXPECT_EQ(detailText(spells, "spellDetailVocations"), QStringLiteral("Druid, Paladin, Sorcerer"));
    EXPECT_EQ(detailText(spells, "spellDetailGroups"), englishText("spell_healing"));
    EXPECT_EQ(detailText(spells, "spellDetailCooldowns"), QStringLiteral("1s / 1s"));
    // Mana first and soul points after the slash.
    EXPECT_EQ(detailText(spells, "spellDetailManaSoul"), QStringLiteral("85 / 0"));
    EXPECT_EQ(detailText(spells, "spellDetailLevel"), QStringLiteral("30"));
    saveScreenshot(QStringLiteral("spelllist"), QStringLiteral("spell_list_widget"));

    // The keyboard moves to the next spell and the details follow.
    QQuickItem* pList = findItem(pWidget, QStringLiteral("spellListView"));
    ASSERT_NE(pList, nullptr);
    // Without the focus the list would not get the key press below.
    pList->forceActiveFocus();
    QTest::keyClick(&window(), Qt::Key_Down);
    EXPECT_EQ(pList->property("currentIndex").toInt(), 1);
    EXPECT_EQ(detailText(spells, "spellDetailName"), QStringLiteral("Minor Heal"));
    EXPECT_EQ(detailText(spells, "spellDetailLevel"), QStringLiteral("8"));
    EXPECT_EQ(detailText(spells, "spellDetailManaSoul"), QStringLiteral("20 / 0"));

    // A right click opens the filter menu.
    QQuickItem* pArea = findItem(pWidget, QStringLiteral("spellListRightClickArea"));
    ASSERT_NE(pArea, nullptr);
    // Clicks four pixels above the lower edge of the area, in the middle of its width.
    QTest::mouseClick(&window(), Qt::RightButton, Qt::NoModifier,
                      pArea->mapToScene(QPointF(pArea->width() / 2, pArea->height() - 4)).toPoint());
    EXPECT_EQ(menuTexts().size(), 17u);
}

// Dragged by its resizer as small as it goes, as small as a sidebar's fit may make it: the
// details, which do not scroll, stay whole below one row of the list, which does.
TEST_F(SpellListWidgetTest, MadeAsSmallAsItGoesItKeepsTheDetailsWholeBelowOneRowOfTheList)
{
    TSpellListWidgetController& spells = openForDruid();
    QCoreApplication::processEvents();
    QQuickItem* pWidget = spells.getWidgetQuickItem();
    QQuickItem* pResizer = findItem(pWidget, QStringLiteral("sidebarWidgetResizer"));
    ASSERT_NE(pResizer, nullptr);
    // The point held by the mouse: the middle of the resizer, two pixels below its upper edge.
    const QPoint start = pResizer->mapToScene(QPointF(pResizer->width() / 2, 2)).toPoint();
    QTest::mousePress(&window(), Qt::LeftButton, Qt::NoModifier, start);
    // Ten steps of 40 pixels, 400 in all, which is more than the widget can give, so the drag ends
    // at its smallest size. The small steps with a pause let the widget follow the mouse as it
    // does under a hand.
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(&window(), start - QPoint(0, 40 * step), 5);
    QTest::mouseRelease(&window(), Qt::LeftButton, Qt::NoModifier, start - QPoint(0, 400));
    // Makes sure that the drag took hold. A widget left at its old height could pass the checks
    // below without having been made small.
    ASSERT_LT(pWidget->property("contentHeight").toInt(), 300);

    QQuickItem* pContent = findItem(pWidget, QStringLiteral("sidebarWidgetContent"));
    QQuickItem* pList = findItem(pWidget, QStringLiteral("spellListView"));
    // The lowest line of the details: if it fits, those above it fit as well.
    QQuickItem* pLastDetail = findItem(pWidget, QStringLiteral("spellDetailPrice"));
    ASSERT_TRUE(pContent && pList && pLastDetail);
    // Both rectangles are mapped to the scene, since items with different parents cannot be
    // compared in their own coordinates.
    const QRectF content = pContent->mapRectToScene(QRectF(0, 0, pContent->width(), pContent->height()));
    const QRectF lastDetail = pLastDetail->mapRectToScene(QRectF(0, 0, pLastDetail->width(), pLastDetail->height()));
    EXPECT_LE(lastDetail.bottom(), content.bottom());
    // The list gives way first, but never below the height of one row.
    EXPECT_GE(pList->height(), findItem(pWidget, QStringLiteral("spellRow0"))->height());
    saveScreenshot(QStringLiteral("spelllist"), QStringLiteral("spell_list_smallest"));
}

}  // namespace

}  // namespace marok::gamewindow::test
