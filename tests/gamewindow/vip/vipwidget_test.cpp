// The VIP widget in the real sidebars with its real view, over the session's VIP storage: the
// rows per group, the filter and the sort keys, the light of a fresh login with its sound, the
// clicks through the mouse mapper to the context menu, the actions it handles and publishes,
// its dialogs and the options the character keeps.
#include "widgetsmanagerfixture.h"

#include "chat/vipwidgetgameactionprovider.h"
#include "config/sidebaroptions.h"
#include "config/sidebarwidgetoptionsjson.h"
#include "creatures/vipgameactions.h"
#include "creatures/vipstorage.h"
#include "game/characterconfigurationmanager.h"
#include "game/premiumtimestorage.h"
#include "gameactions/socialactions.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/contextmenu/contextmenuentryitem.h"
#include "gamewindow/dialogs/genericentertextdialogcontroller.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "gamewindow/vip/editvipdialogcontroller.h"
#include "gamewindow/vip/vipwidgetcontroller.h"
#include "input/eventfiltermanager.h"
#include "input/mouseinputmapper.h"
#include "main/casenames.h"
#include "main/fakeclock.h"
#include "qmlcomponents/soundhelperservice.h"
#include "sound/gameactionsoundtrigger.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

namespace marok::gamewindow::test {

namespace {

using creatures::EVipState;
using TVipProxy = TVipWidgetDataModelSortFilterProxy;

// 101 and 102 in decimal. Tests that add more VIPs take other ids, such as 0x67, since adding an
// id again would update the entry.
constexpr creatures::TCharacterID ANN = 0x65;
constexpr creatures::TCharacterID BREN = 0x66;

// Puts the VIP widget into the sidebars over the session's storage. Tests change the storage or
// send actions, let the event loop run so that the list is rebuilt, and then read the proxy's
// rows, the drawn items or the actions published by the manager.
class VipWidgetTest : public WidgetsManagerTest
{
protected:
    void SetUp() override
    {
        WidgetsManagerTest::SetUp();
        provideWidgetImages();
        // The tests read the menu through contextMenuControllerInstance, so it has to exist before
        // the first right click.
        createSharedContextMenu();
        // The dialogs go to the game window item: in the window, so that the pictures show them.
        m_gameWindowItem.setParentItem(contentItem());
        // The schemes are inserted before one of them is chosen by its name. The right click on a
        // row relies on the classic one to bring up the menu.
        input::insertBuiltInControlSchemes(*m_pMouseMapper);
        m_pMouseMapper->setControlScheme(input::CONTROL_SCHEME_CLASSIC);
    }

    // The session's own storage, not a copy: what a test changes here is what the widget sees.
    creatures::TVipStorage& storage() const { return *m_pSession->getVipStorage(); }

    // Groups 1 "alpha" and 2 "Beta" with three more allowed; Ann offline in both, Bren online in
    // none; a premium account, as the group entries ask.
    void fillStorage()
    {
        // The last argument is how many more groups may be added; the caption of the add group
        // dialog shows this 3.
        storage().setVipGroups({{1, QStringLiteral("alpha"), true}, {2, QStringLiteral("Beta"), true}}, 3);
        storage().addOrUpdateVip(ANN, QStringLiteral("Ann"), QString(), 0, false, creatures::VIP_STATE_OFFLINE, {1, 2});
        storage().addOrUpdateVip(BREN, QStringLiteral("Bren"), QString(), 0, false, creatures::VIP_STATE_ONLINE, {});
        m_pPremium = std::make_shared<game::TPremiumTimeStorage>(std::make_shared<marok::test::TFakeClock>());
        m_pPremium->setPremiumData(true, 0);
        // Set on the session's provider, which the widget's menu entries depend on, before the
        // widget is opened.
        m_pSession->getVipWidgetGameActionProvider()->setPremiumTimeStorage(m_pPremium);
    }

    // Opens the widget over a storage that is already filled, so it has to read the entries that
    // are there. Tests that need an empty list or VIPs of their own go through the same steps
    // without fillStorage().
    TVipWidgetController& openVip()
    {
        createWidgetsManager();
        m_gameWindowItem.setSize(QSizeF(window().width(), window().height()));
        fillStorage();
        toggle(WIDGET_VIP);
        auto* pVip = qobject_cast<TVipWidgetController*>(m_pWidgets->openWidget(WIDGET_VIP));
        EXPECT_NE(pVip, nullptr);
        // The model puts off its rebuild to the event loop; without this turn the rows would not
        // be there yet.
        QCoreApplication::processEvents();
        return *pVip;
    }

    // "name/group" of the listed rows, top to bottom.
    static std::vector<QString> listed(const TVipProxy& proxy)
    {
        // Goes through the proxy, so the result has the filter and the sort order applied. The
        // number of rows in the model behind it can be higher.
        std::vector<QString> rows;
        for (int row = 0; row < proxy.rowCount(); ++row)
            rows.push_back(proxy.index(row, 0).data(TVipWidgetDataModel::VipNameRole).toString() + "/"
                           + proxy.index(row, 0).data(TVipWidgetDataModel::GroupNameRole).toString());
        return rows;
    }

    static std::vector<QString> menuTexts() { return sharedMenuTexts(); }

    // The actions the widget published through the manager.
    std::vector<std::shared_ptr<gameactions::IGameAction>> published(QSignalSpy& spy) const
    {
        // The signal's one argument is read back from the spy as a shared pointer to the action,
        // in the order of publishing.
        std::vector<std::shared_ptr<gameactions::IGameAction>> actions;
        for (const QList<QVariant>& arguments : spy)
            actions.push_back(arguments.at(0).value<std::shared_ptr<gameactions::IGameAction>>());
        return actions;
    }

    // Taken from the translation, as the name of this group is a text of the client and not one
    // from the storage.
    QString ungrouped() const { return englishText("vip_ungrouped_group_name"); }

    // A dialog that was never opened may have no item yet; that counts as not shown.
    static bool shows(const TDialogControllerBase& dialog)
    {
        return dialog.dialogItem() != nullptr && dialog.dialogItem()->isVisible();
    }
};

TEST_F(VipWidgetTest, RolesAreNumberedAndNamedAsTheViewReadsThem)
{
    TVipWidgetDataModel model;
    const QHash<int, QByteArray> roles = model.roleNames();
    // The numbers start one above Qt::UserRole, which is 256. Inserting a role in between would
    // shift the ones after it and break this test.
    EXPECT_EQ(roles.value(257), "vipName");
    EXPECT_EQ(roles.value(258), "vipState");
    EXPECT_EQ(roles.value(259), "vipHighlighted");
    EXPECT_EQ(roles.value(260), "vipIconId");
    EXPECT_EQ(roles.value(261), "groupName");
    EXPECT_FALSE(roles.contains(262)) << "the primary flag is the proxy's alone";
    // The model is empty, so there is no row 0 and the answer is an invalid QVariant.
    EXPECT_FALSE(model.data(model.index(0), 257).isValid());
}

TEST_F(VipWidgetTest, ListsEachVipOnceAndUnderEveryGroupWhenGroupsAreShownWithUngroupedLast)
{
    TVipWidgetController& vip = openVip();
    EXPECT_EQ(captionOf(vip), englishText("vip_caption"));
    // The model holds a row for each pair of VIP and group: Ann in alpha, Ann in Beta and Bren
    // without a group. With groups hidden the proxy lets through one row per VIP, for Ann the one
    // of her first group.
    EXPECT_EQ(vip.vipModel().rowCount(), 3);
    EXPECT_EQ(listed(vip.vipProxy()), (std::vector<QString>{"Ann/alpha", "Bren/" + ungrouped()}));

    // Action 137 turns the groups on, which brings Ann's second row back.
    vip.handleGameAction(std::make_shared<gameactions::TGameActionSortFilterVipList>(137));
    EXPECT_TRUE(vip.vipProxy().showGroups());
    EXPECT_EQ(listed(vip.vipProxy()), (std::vector<QString>{"Ann/alpha", "Ann/Beta", "Bren/" + ungrouped()}));
    QCoreApplication::processEvents();

    // The view draws the sections and the rows' names and states.
    QQuickItem* pWidget = vip.getWidgetQuickItem();
    std::vector<QString> sections;
    for (QQuickItem* pItem : pWidget->findChildren<QQuickItem*>(QStringLiteral("vipGroupSectionText"))) {
        // Hidden section items are passed over, as they are not part of what the player sees.
        if (pItem->isVisible())
            sections.push_back(pItem->property("text").toString());
    }
    // The items come in no promised order, so they are sorted before comparing. This plain sort
    // puts capitals first, hence "Beta" before "alpha", unlike the order in the widget.
    std::sort(sections.begin(), sections.end());
    EXPECT_EQ(sections, (std::vector<QString>{"Beta", ungrouped(), "alpha"}));
    QQuickItem* pFirst = findItem(pWidget, QStringLiteral("vipRow0"));
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(findItem(pFirst, QStringLiteral("vipName"))->property("text").toString(), QStringLiteral("Ann"));
    EXPECT_EQ(findItem(pFirst, QStringLiteral("vipState"))->property("text").toString(), englishText("vip_offline"));
    saveScreenshot(QStringLiteral("vip"), QStringLiteral("vip_widget_groups"));
}

TEST_F(VipWidgetTest, AnEmptyListSaysSoInWordsThatGoWithTheFirstVip)
{
    // Not openVip(), because that would fill the storage.
    createWidgetsManager();
    toggle(WIDGET_VIP);
    auto* pVip = qobject_cast<TVipWidgetController*>(m_pWidgets->openWidget(WIDGET_VIP));
    ASSERT_NE(pVip, nullptr);
    QCoreApplication::processEvents();
    QQuickItem* pWords = findItem(pVip->getWidgetQuickItem(), QStringLiteral("emptyListText"));
    ASSERT_NE(pWords, nullptr);
    EXPECT_TRUE(pWords->isVisible());
    EXPECT_EQ(pWords->property("text").toString(), englishText("vip_empty_caption"));
    saveScreenshot(QStringLiteral("vip"), QStringLiteral("vip_widget_empty"));

    storage().addOrUpdateVip(ANN, QStringLiteral("Ann"), QString(), 0, false, creatures::VIP_STATE_ONLINE, {});
    // The words go once the list has been rebuilt in the event loop, so the test waits instead of
    // checking at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !pWords->isVisible(); }));
}

TEST_F(VipWidgetTest, AGroupMissingFromTheGroupsIsListedUnderUngrouped)
{
    TVipWidgetController& vip = openVip();
    // The storage knows groups 1 and 2 alone, so 9 has no name to list Cid under. He must still
    // appear rather than drop out of the list.
    storage().addOrUpdateVip(0x67, QStringLiteral("Cid"), QString(), 0, false, creatures::VIP_STATE_ONLINE, {9});
    vip.handleGameAction(std::make_shared<gameactions::TGameActionSortFilterVipList>(137));
    // Neither the new VIP nor the action rebuilds the list at once. The rows expected below exist
    // after the next turn of the event loop.
    EXPECT_TRUE(vip.vipModel().isRebuildPending());
    QCoreApplication::processEvents();
    EXPECT_EQ(listed(vip.vipProxy()),
              (std::vector<QString>{"Ann/alpha", "Ann/Beta", "Bren/" + ungrouped(), "Cid/" + ungrouped()}));
}

TEST_F(VipWidgetTest, GroupNamesSortNamedGroupsWithoutRegardToCaseAndUngroupedLast)
{
    const QString none = ungrouped();
    const struct
    {
        QString left;
        QString right;
        // An empty name comes after a named group, like the ungrouped name does. Names that differ
        // in case alone are equal, as "beta" and "Beta" give 0.
        int sign;
    } cases[] = {{"alpha", "Beta", -1}, {"Beta", "alpha", 1}, {"alpha", none, -1}, {none, "Beta", 1},
                 {none, none, 0},       {"beta", "Beta", 0},  {"", "alpha", 1}};
    for (const auto& [left, right, sign] : cases) {
        const int result = compareVipGroupNames(left, right);
        // Reduces the result to -1, 0 or 1, as the comparison promises a sign and no particular
        // size. A result of 5, say, gives 1 - 0 = 1.
        EXPECT_EQ((result > 0) - (result < 0), sign) << left.toStdString() << " vs " << right.toStdString();
    }
}

TEST_F(VipWidgetTest, HidingOfflineHidesOnlyOfflineAndLoggedOutVips)
{
    createWidgetsManager();
    // Goes through the state numbers 0 to 5 and names each VIP after its state, so the names left
    // over tell which states were hidden.
    for (int state = 0; state <= 5; ++state)
        storage().addOrUpdateVip(200 + state, QStringLiteral("S%1").arg(state), QString(), 0, false, EVipState(state),
                                 {});
    toggle(WIDGET_VIP);
    auto& vip = *qobject_cast<TVipWidgetController*>(m_pWidgets->openWidget(WIDGET_VIP));
    QCoreApplication::processEvents();
    // Action 135 hides states 0 and 5 and keeps the four between them; 136 below brings the two
    // back.
    vip.handleGameAction(std::make_shared<gameactions::TGameActionSortFilterVipList>(135));
    EXPECT_EQ(
        listed(vip.vipProxy()),
        (std::vector<QString>{"S1/" + ungrouped(), "S2/" + ungrouped(), "S3/" + ungrouped(), "S4/" + ungrouped()}));
    vip.handleGameAction(std::make_shared<gameactions::TGameActionSortFilterVipList>(136));
    EXPECT_EQ(vip.vipProxy().rowCount(), 6);
}

// The actions are given in the order they are chosen, the expected keys with the most important
// one first. The two therefore run in opposite directions.
struct TSortCase
{
    std::string name;
    std::vector<int> chosenActions;
    std::vector<qint32> expectedKeys;
    std::vector<QString> expectedNames;
};

class VipSort
    : public VipWidgetTest
    , public ::testing::WithParamInterface<TSortCase>
{
};

// Cid and Ann online, bob pending, Dee offline, Eve training; icons Ann 3, bob 1, Cid 2.
TEST_P(VipSort, FollowsTheKeysChosenMostRecentlyFirst)
{
    createWidgetsManager();
    const struct
    {
        creatures::TCharacterID id;
        const char* name;
        quint32 icon;
        // The ids rise in the order of adding, so the storage order the first case expects is Cid,
        // bob, Dee, Ann, Eve.
        EVipState state;
    } vips[] = {{1, "Cid", 2, creatures::VIP_STATE_ONLINE},
                {2, "bob", 1, creatures::VIP_STATE_PENDING},
                {3, "Dee", 0, creatures::VIP_STATE_OFFLINE},
                {4, "Ann", 3, creatures::VIP_STATE_ONLINE},
                {5, "Eve", 0, creatures::VIP_STATE_EXERCISE_WEAPON_TRAINING}};
    for (const auto& entry : vips)
        storage().addOrUpdateVip(entry.id, QString::fromLatin1(entry.name), QString(), entry.icon, false, entry.state,
                                 {});
    toggle(WIDGET_VIP);
    auto& vip = *qobject_cast<TVipWidgetController*>(m_pWidgets->openWidget(WIDGET_VIP));
    QCoreApplication::processEvents();
    // Played one after the other on the same widget, because the position of a key depends on the
    // ones chosen before it.
    for (const int action : GetParam().chosenActions)
        vip.handleGameAction(std::make_shared<gameactions::TGameActionSortFilterVipList>(action));
    // Checked apart from the names, since different keys can lead to the same order of names.
    EXPECT_EQ(vip.vipProxy().sortKeys(), GetParam().expectedKeys);
    std::vector<QString> names;
    for (const QString& row : listed(vip.vipProxy()))
        names.push_back(row.section('/', 0, 0));
    EXPECT_EQ(names, GetParam().expectedNames);
}

// Action 132 stands for key 0, 133 for key 1 and 134 for key 2. Ties keep the storage order: by
// icon, Dee and Eve both have 0 and stay in that order before bob with 1, Cid with 2 and Ann with
// 3. Choosing a key again moves it to the front instead of adding it twice: 134, 132, 134 gives
// {2, 0}, and the name then puts Ann before Cid among those online.
INSTANTIATE_TEST_SUITE_P(
    Keys, VipSort,
    ::testing::Values(
        TSortCase{"NoKeyKeepsTheStorageOrder", {}, {}, {"Cid", "bob", "Dee", "Ann", "Eve"}},
        TSortCase{"ByName", {132}, {0}, {"Ann", "bob", "Cid", "Dee", "Eve"}},
        TSortCase{"ByIcon", {133}, {1}, {"Dee", "Eve", "bob", "Cid", "Ann"}},
        TSortCase{"ByStatus", {134}, {2}, {"Cid", "Ann", "Eve", "bob", "Dee"}},
        TSortCase{"StatusThenNameSortsByNameWithTiesByStatus", {134, 132}, {0, 2}, {"Ann", "bob", "Cid", "Dee", "Eve"}},
        TSortCase{
            "StatusAgainMakesStatusFirstAndNameSecond", {134, 132, 134}, {2, 0}, {"Ann", "Cid", "Eve", "bob", "Dee"}}),
    marok::test::TCaseNameMember());

// One change of state and whether it must light the row.
struct THighlightCase
{
    std::string name;
    EVipState from;
    EVipState to;
    bool lit;
};

class VipHighlight
    : public VipWidgetTest
    , public ::testing::WithParamInterface<THighlightCase>
{
};

TEST_P(VipHighlight, LightsOnlyAVipComingOnlineFromAway)
{
    const creatures::TVipData vip{7, QStringLiteral("Ann"), QString(), 0, false, GetParam().from, {}};
    // A row on its own, without model or widget, so the signals counted below come from this
    // object alone.
    TVipRenderInfo row(vip, QStringLiteral("g"), true);
    QSignalSpy changed(&row, &TVipRenderInfo::vipRenderInfoChanged);
    row.setVipState(GetParam().to);
    EXPECT_EQ(row.isHighlighted(), GetParam().lit);
    EXPECT_EQ(row.isHighlightRunning(), GetParam().lit);
    // One signal for the change, also when the state and the light change together.
    EXPECT_EQ(changed.count(), 1);
    row.setVipState(GetParam().to);
    EXPECT_EQ(changed.count(), 1) << "the same state again changes nothing";
}

// Both ends count: the VIP must have been offline or logged out and must arrive as online or in
// its initial login. Pending to online fails on the first condition, offline to pending on the
// second.
INSTANTIATE_TEST_SUITE_P(
    Transitions, VipHighlight,
    ::testing::Values(
        THighlightCase{"OfflineToOnline", creatures::VIP_STATE_OFFLINE, creatures::VIP_STATE_ONLINE, true},
        THighlightCase{"LogoutToInitialLogin", creatures::VIP_STATE_LOGOUT, creatures::VIP_STATE_INITIAL_LOGIN, true},
        THighlightCase{"OfflineToInitialLogin", creatures::VIP_STATE_OFFLINE, creatures::VIP_STATE_INITIAL_LOGIN, true},
        THighlightCase{"OnlineToTraining", creatures::VIP_STATE_ONLINE, creatures::VIP_STATE_EXERCISE_WEAPON_TRAINING,
                       false},
        THighlightCase{"PendingToOnline", creatures::VIP_STATE_PENDING, creatures::VIP_STATE_ONLINE, false},
        THighlightCase{"OfflineToPending", creatures::VIP_STATE_OFFLINE, creatures::VIP_STATE_PENDING, false}),
    marok::test::TCaseNameMember());

TEST_F(VipWidgetTest, ALoginLightsEveryRowOfTheVipWithItsSoundAndTheLightGoesAfterItsSecond)
{
    TVipWidgetController& vip = openVip();
    // With groups shown Ann has two rows, and both have to light up for one login.
    vip.handleGameAction(std::make_shared<gameactions::TGameActionSortFilterVipList>(137));
    std::vector<int> sounds;
    // The sounds leave through a service shared by the process. Naming the widget as the context
    // ends the connection when the widget goes.
    QObject::connect(qmlcomponents::TSoundHelperService::instance().get(),
                     &qmlcomponents::TSoundHelperService::publishGameAction, &vip,
                     [&sounds](const std::shared_ptr<gameactions::IGameAction>& pAction) {
                         const auto* pTrigger = dynamic_cast<const sound::TGameActionSoundTrigger*>(pAction.get());
                         const auto* pSound = pTrigger != nullptr
                             ? std::get_if<sound::TNumericSound>(&pTrigger->getSound())
                             : nullptr;
                         // An action that is not a numeric sound is noted as -1, so it makes the
                         // comparison fail instead of going unseen.
                         sounds.push_back(pSound != nullptr ? int(pSound->numericSoundEffectId) : -1);
                     });
    // A VIP added in the same turn makes the list rebuild after the login: the rows come back lit.
    int lit = 0;
    QObject::connect(&vip.vipModel(), &QAbstractItemModel::rowsInserted, &vip,
                     [&](const QModelIndex&, int first, int last) {
                         for (int row = first; row <= last; ++row) {
                             const auto& pRow = vip.vipModel().rows()[size_t(row)];
                             // Ann's lit rows count 1 and another's 100. The 2 expected below can
                             // thus come from her two rows alone; one further lit row would make
                             // it 102.
                             lit += pRow->isHighlighted() ? (pRow->getCharacterId() == ANN ? 1 : 100) : 0;
                         }
                     });
    // Adding Cid first leaves a rebuild pending when Ann logs in, so the new rows have to take
    // over a light that began on the old ones.
    storage().addOrUpdateVip(0x67, QStringLiteral("Cid"), QString(), 0, false, creatures::VIP_STATE_ONLINE, {});
    storage().setVipState(ANN, creatures::VIP_STATE_INITIAL_LOGIN);
    QCoreApplication::processEvents();
    // One sound for the login, though two rows are lit.
    EXPECT_EQ(sounds, (std::vector<int>{2807}));
    EXPECT_EQ(lit, 2) << "both of Ann's rows, no other";
    QQuickItem* pFirst = nullptr;
    // The view makes its row items in its own time, so the first one may need a few turns of the
    // event loop.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (pFirst = findItem(vip.getWidgetQuickItem(), QStringLiteral("vipRow0"))) != nullptr; }, 2000));
    // The view draws the light exactly while the row has it.
    EXPECT_EQ(pFirst->property("color").value<QColor>() == QColor(QStringLiteral("#5a5a2a")),
              vip.vipModel().rows().front()->isHighlighted());
    saveScreenshot(QStringLiteral("vip"), QStringLiteral("vip_widget_login"));

    // The row is taken after the rebuild. An earlier pointer could belong to a row that is no
    // longer in the list.
    QSignalSpy changes(vip.vipModel().rows().front().get(), &TVipRenderInfo::vipRenderInfoChanged);
    // Nothing touches the storage here, so the signal waited for comes from the light going out.
    // The 5000 ms are a limit, not the time expected.
    ASSERT_TRUE(changes.wait(5000));
    EXPECT_FALSE(vip.vipModel().rows().front()->isHighlighted());

    storage().setVipState(ANN, creatures::VIP_STATE_LOGOUT);
    storage().setVipState(BREN, creatures::VIP_STATE_EXERCISE_WEAPON_TRAINING);
    // The two changes add one sound between them, 2806.
    EXPECT_EQ(sounds, (std::vector<int>{2807, 2806}));
}

TEST_F(VipWidgetTest, ARightClickOnAVipShowsItsMenuInTheListsOrder)
{
    TVipWidgetController& vip = openVip();
    // The order has 23 places, while the menu below has 16 lines: entries that do not fit the
    // clicked VIP are left out and the rest keep their order.
    ASSERT_EQ(TVipWidgetController::CONTEXT_MENU_ORDER.size(), 23u);
    // Groups are hidden, so Ann takes row 0 and Bren row 1.
    QQuickItem* pRow = findItem(vip.getWidgetQuickItem(), QStringLiteral("vipRow1"));
    ASSERT_NE(pRow, nullptr);
    // The click goes to the window, which wants its own coordinates, so the middle of the row is
    // mapped to the scene. This takes the whole way through the mouse mapper instead of calling
    // the controller.
    QTest::mouseClick(&window(), Qt::RightButton, Qt::NoModifier,
                      pRow->mapToScene(QPointF(pRow->width() / 2, pRow->height() / 2)).toPoint());
    // Bren is online and ungrouped: no group to edit or remove, a message to write.
    const std::vector<QString> expected = {englishText("context_edit_vip").arg("Bren"),
                                           englishText("context_remove_vip").arg("Bren"),
                                           menuTexts().size() > 2 ? menuTexts()[2] : QString(),
                                           englishText("context_add_vip"),
                                           "-",
                                           englishText("context_add_vip_group"),
                                           "-",
                                           englishText("context_sort_vip_by_name"),
                                           englishText("context_sort_vip_by_icon"),
                                           englishText("context_sort_vip_by_status"),
                                           englishText("context_hide_offline_vips"),
                                           englishText("context_show_vip_groups"),
                                           "-",
                                           menuTexts().size() > 13 ? menuTexts()[13] : QString(),
                                           "-",
                                           menuTexts().size() > 15 ? menuTexts()[15] : QString()};
    EXPECT_EQ(menuTexts(), expected);
    // Fatal, as the next line reads entry 2 directly.
    ASSERT_GE(menuTexts().size(), 16u);
    EXPECT_TRUE(menuTexts()[2].contains(QStringLiteral("Bren"))) << menuTexts()[2].toStdString();
    // The entries are there at once, but showing the menu may take some turns of the event loop.
    EXPECT_TRUE(QTest::qWaitFor([] { return contextMenuControllerInstance->isShown(); }, 2000));
    saveScreenshot(QStringLiteral("vip"), QStringLiteral("vip_widget_menu"));

    // Right on the free area: the widget's own entries.
    vip.onWidgetClicked(Qt::RightButton, Qt::NoModifier);
    // The entries for a single VIP are gone, so adding one, which came fourth for Bren, is now the
    // first.
    EXPECT_EQ(menuTexts().front(), englishText("context_add_vip"));
}

TEST_F(VipWidgetTest, ClicksOnNamesOrGroupsTheStorageLacksDoNothingAndADoubleClickWrites)
{
    TVipWidgetController& vip = openVip();
    QSignalSpy actions(m_pWidgets.get(), &TSidebarWidgetsManager::publishGameAction);
    // Clears what an earlier menu may have left, so that an empty list afterwards proves the
    // clicks added nothing.
    contextMenuControllerInstance->clearEntries();
    // The first click names a VIP the storage lacks, the second a group; the argument left empty
    // tells the widget which of the two was clicked.
    vip.onVipOrGroupClicked(QStringLiteral("Zed"), QString(), Qt::RightButton, Qt::NoModifier);
    vip.onVipOrGroupClicked(QString(), QStringLiteral("Nope"), Qt::RightButton, Qt::NoModifier);
    EXPECT_TRUE(contextMenuControllerInstance->entries().isEmpty());
    EXPECT_EQ(actions.count(), 0);

    vip.onVipDoubleClicked(QStringLiteral("Bren"));
    ASSERT_EQ(actions.count(), 1);
    // Type 44 is the action for writing to the VIP. The count above is fatal because this line
    // reads the first action.
    EXPECT_EQ(published(actions)[0]->getType(), 44);
}

TEST_F(VipWidgetTest, ItsDialogsPublishTheEditsAndNamesTheStorageLacksOpenNothing)
{
    TVipWidgetController& vip = openVip();
    QSignalSpy actions(m_pWidgets.get(), &TSidebarWidgetsManager::publishGameAction);

    // Sent through the router and not to the widget, so the test also covers that the widget
    // receives these actions.
    m_pRouter->handleGameAction(std::make_shared<gameactions::TGameActionOpenAddVipDialog>());
    EXPECT_TRUE(shows(vip.addVipDialog()));
    // Calls the dialog's answer directly, without clicking in the view. The four answers in this
    // test give the four entries of sent, in the same order.
    vip.addVipDialog().onOkClicked(QStringLiteral("Cid"));

    m_pRouter->handleGameAction(std::make_shared<gameactions::TGameActionOpenAddVipGroupDialog>());
    ASSERT_TRUE(shows(vip.addGroupDialog()));
    // The 3 is the number of groups still allowed, as set in fillStorage().
    EXPECT_EQ(vip.addGroupDialog().caption(), englishText("add_new_vip_group_caption").arg(3));
    EXPECT_EQ(vip.addGroupDialog().dialogItem()->property("caption").toString(), vip.addGroupDialog().caption());
    saveScreenshot(QStringLiteral("vip"), QStringLiteral("vip_add_group_dialog"));
    vip.addGroupDialog().onOkClicked(QStringLiteral("Crew"));

    m_pRouter->handleGameAction(
        std::make_shared<gameactions::TGameActionOpenEditVipGroupDialog>(QStringLiteral("alpha")));
    ASSERT_TRUE(shows(vip.editGroupDialog()));
    // The dialog starts with the present name, so the player edits it instead of typing it anew.
    EXPECT_EQ(vip.editGroupDialog().dialogItem()->property("enteredText").toString(), QStringLiteral("alpha"));
    vip.editGroupDialog().onOkClicked(QStringLiteral("Hunters"));

    m_pRouter->handleGameAction(std::make_shared<gameactions::TGameActionOpenEditVipDialog>(QStringLiteral("Ann")));
    ASSERT_TRUE(shows(vip.editVipDialog()));
    EXPECT_EQ(vip.editVipDialog().dialogItem()->property("vipName").toString(), QStringLiteral("Ann"));
    vip.editVipDialog().onOkClicked(3, QStringLiteral("tank"), true);

    const auto sent = published(actions);
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0]->getType(), 123);
    EXPECT_EQ(static_cast<const gameactions::TGameActionVip&>(*sent[0]).getName(), QStringLiteral("Cid"));
    EXPECT_EQ(sent[1]->getType(), 128);
    EXPECT_EQ(static_cast<const gameactions::TGameActionVipGroup&>(*sent[1]).getName(), QStringLiteral("Crew"));
    // Fatal, unlike the checks of the plain names above: the static_cast below is valid for this
    // type of action alone.
    ASSERT_EQ(sent[2]->getType(), 131);
    const creatures::TVipGroup renamed =
        static_cast<const gameactions::TGameActionRequestVipGroupUpdate&>(*sent[2]).getVipGroup();
    // The answer of the dialog is a name and nothing more. The id and the editable flag have to
    // come from the group it was opened for.
    EXPECT_EQ(renamed.id, 1);
    EXPECT_EQ(renamed.name, QStringLiteral("Hunters"));
    EXPECT_TRUE(renamed.editable);
    ASSERT_EQ(sent[3]->getType(), 126);
    const creatures::TVipData edited =
        static_cast<const gameactions::TGameActionRequestVipDataUpdate&>(*sent[3]).getVipData();
    // The dialog gives icon, description and notice; the id is filled in from the entry being
    // edited.
    EXPECT_EQ(edited.characterId, ANN);
    EXPECT_EQ(edited.icon, 3);
    EXPECT_EQ(edited.description, QStringLiteral("tank"));
    EXPECT_TRUE(edited.notifyOnLogin);

    // Names and groups the storage lacks open nothing; a rename answer without an edit sends nothing.
    m_pRouter->handleGameAction(std::make_shared<gameactions::TGameActionOpenEditVipDialog>(QStringLiteral("Zed")));
    m_pRouter->handleGameAction(
        std::make_shared<gameactions::TGameActionOpenEditVipGroupDialog>(QStringLiteral("Nope")));
    EXPECT_FALSE(shows(vip.editVipDialog()));
    EXPECT_FALSE(shows(vip.editGroupDialog()));
    // The rename of "alpha" was finished by its first answer, so no group is waiting for this name
    // and the count stays at 4.
    vip.onGroupNameEditedReceived(QStringLiteral("Late"));
    EXPECT_EQ(actions.count(), 4);
}

TEST_F(VipWidgetTest, WithoutGroupsLeftTheAddGroupActionShowsTheNoMoreGroupsMessage)
{
    TVipWidgetController& vip = openVip();
    // The groups stay as they are; only the number still allowed drops to 0.
    storage().setVipGroups(storage().getVipGroups(), 0);
    m_pRouter->handleGameAction(std::make_shared<gameactions::TGameActionOpenAddVipGroupDialog>());
    EXPECT_FALSE(shows(vip.addGroupDialog()));
    ASSERT_TRUE(shows(vip.messageDialog()));
    // There is nothing to decide in this message, so it has a single button.
    ASSERT_EQ(vip.messageDialog().buttons().size(), 1u);
    saveScreenshot(QStringLiteral("vip"), QStringLiteral("vip_no_more_groups"));
}

TEST_F(VipWidgetTest, ANameWithMarkupShowsAsTypedInTheListAndTheEditDialog)
{
    TVipWidgetController& vip = openVip();
    storage().addOrUpdateVip(0x70, QStringLiteral("<b>Zed</b>"), QString(), 0, false, creatures::VIP_STATE_ONLINE, {});
    // Sorting by name brings the new VIP to row 0, as "<" comes before letters. In storage order
    // it would be the last.
    vip.handleGameAction(std::make_shared<gameactions::TGameActionSortFilterVipList>(132));
    QQuickItem* pFirst = nullptr;
    // Row 0 is still Ann until the list has been rebuilt. The item is looked up again on each try,
    // because the rebuild can replace it.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            pFirst = findItem(vip.getWidgetQuickItem(), QStringLiteral("vipRow0"));
            return pFirst != nullptr && findItem(pFirst, QStringLiteral("vipName"))->property("text") != "Ann";
        },
        2000));
    QQuickItem* pName = findItem(pFirst, QStringLiteral("vipName"));
    EXPECT_EQ(pName->property("text").toString(), QStringLiteral("<b>Zed</b>"));
    // Plain text is what keeps the tags visible instead of turning the name bold.
    EXPECT_EQ(pName->property("textFormat").toInt(), int(Qt::PlainText));
    saveScreenshot(QStringLiteral("vip"), QStringLiteral("vip_widget_markup_name"));
    vip.onVipOrGroupClicked(QStringLiteral("<b>Zed</b>"), QString(), Qt::RightButton, Qt::NoModifier);
    ASSERT_FALSE(menuTexts().empty());
    // The name goes into the menu text unchanged as well, and it still finds its VIP in the
    // storage for the edit dialog below.
    EXPECT_EQ(menuTexts().front(), englishText("context_edit_vip").arg(QStringLiteral("<b>Zed</b>")));
    m_pRouter->handleGameAction(
        std::make_shared<gameactions::TGameActionOpenEditVipDialog>(QStringLiteral("<b>Zed</b>")));
    ASSERT_TRUE(shows(vip.editVipDialog()));
    EXPECT_EQ(vip.editVipDialog().dialogItem()->property("vipName").toString(), QStringLiteral("<b>Zed</b>"));
}

TEST_F(VipWidgetTest, TheChoicesAreSavedForTheCharacterAndComeBackFromTheirJson)
{
    TVipWidgetController& vip = openVip();
    // Status and then name give the keys {0, 2}, with the latest first; 135 hides the offline VIPs
    // and 137 shows the groups.
    for (const int action : {134, 132, 135, 137})
        m_pRouter->handleGameAction(std::make_shared<gameactions::TGameActionSortFilterVipList>(action));
    // Read from the character's options right after the actions: there is no separate step for
    // saving.
    const config::TVipWidgetOptions saved = sidebarOptions()->getVipWidgetOptions();
    EXPECT_EQ(saved.sortOrder, (std::vector<qint32>{0, 2}));
    EXPECT_TRUE(saved.hideOfflineVips);
    EXPECT_TRUE(saved.showGrouped);
    const QJsonObject json = config::writeVipWidgetOptions(saved);
    // The JSON holds words in place of the key numbers, byName for 0 and byState for 2, in the
    // same order as the keys.
    EXPECT_EQ(json.value(QStringLiteral("vipSortOrder")).toArray(),
              (QJsonArray{QStringLiteral("byName"), QStringLiteral("byState")}));
    // Reading back what was written must give equal options, flags included.
    EXPECT_EQ(config::readVipWidgetOptions(json), saved);

    // Another character's stored choices replace them.
    const auto pOther = makeSession();
    config::TVipWidgetOptions stored;
    stored.sortOrder = {1};
    // Stored before the widget is connected, as it takes over the choices when it gets the
    // session.
    pOther->getCharacterConfigurationManager()->getSidebarOptions()->setVipWidgetOptions(stored);
    vip.connectToGameSession(pOther);
    // Replaced, not merged: the keys 0 and 2 of the first character are gone.
    EXPECT_EQ(vip.vipProxy().sortKeys(), (std::vector<qint32>{1}));
    // The stored options leave both flags at their defaults, so the filters set above must be off
    // again.
    EXPECT_FALSE(vip.vipProxy().hideOffline());
    EXPECT_FALSE(vip.vipProxy().showGroups());
    // Checked without a turn of the event loop: the rows of the old session must not linger until
    // the next rebuild.
    EXPECT_EQ(vip.vipModel().rowCount(), 0) << "the other session's list is empty";
}

}  // namespace

}  // namespace marok::gamewindow::test
