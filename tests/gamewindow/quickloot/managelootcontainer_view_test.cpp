// The loot containers dialog with its real view over a session of the kit's object types: the
// categories with their containers and premium locks, the choice of a container by pointing at
// it (and the message for anything that is no loot container), and the buttons of the rows, the
// fallback and the black or white list.
#include "dialogviewfixture.h"

#include "appearances/traderstorage.h"
#include "container/containerprotocolmessagehandler.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesessionmetainfo.h"
#include "game/premiumtimestorage.h"
#include "gameactions/combatactions.h"
#include "gameactions/cyclopediaactions.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/lootactions.h"
#include "gamesessiondouble.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "gamewindow/quickloot/lootcontainerqmlinfo.h"
#include "gamewindow/quickloot/managelootcontainerdialogcontroller.h"
#include "gamewindow/stash/stashdialogcontroller.h"
#include "input/mouseinputmapper.h"
#include "kitappearances.h"
#include "main/checkoutpaths.h"
#include "main/messagecapture.h"
#include "main/testwaits.h"
#include "protobuf/protocol/gameserver_creature_stash.pb.h"
#include "quickloot/quicklootblackwhiteliststorage.h"
#include "quickloot/quicklootstorage.h"
#include "store/storegameactions.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace managelootcontainer_view_test {

using marok::gamewindow::TLootContainerQMLInfo;
using marok::gamewindow::TManageLootContainerDialogController;
using marok::gamewindow::test::dialogShows;
namespace ga = marok::gameactions;

constexpr quint16 LEATHER_SATCHEL = 112;
constexpr quint16 BEAST_PELT = 140;
constexpr quint16 TEMPERED_BLADE = 114;
constexpr quint16 BEAST_REMAINS = 163;
constexpr quint16 FALLEN_ADVENTURER = 164;

std::shared_ptr<ga::TGameActionTargetSelected> target(std::shared_ptr<ga::IGameActionContext> location, quint16 typeId)
{
    return std::make_shared<ga::TGameActionTargetSelected>(
        std::move(location), std::make_shared<ga::TObjectApperanceTypeGameActionContext>(typeId));
}

std::shared_ptr<ga::IGameActionContext> containerSlot(int slot)
{
    return std::make_shared<ga::TLocationContainerWithSlotGameActionContext>(0, slot, 0);
}

class ManageLootContainerView : public marok::gamewindow::test::DialogViewTest
{
protected:
    void SetUp() override
    {
        DialogViewTest::SetUp();
        ASSERT_TRUE(marok::test::installClientTranslation()) << "build the client's translation first";
        m_services.useAppearances(marok::test::appearances::sharedKitAppearances());
        m_pDialogPlaceholder->setSize(QSizeF(800, 600));
        m_pSession = std::make_shared<marok::test::TGameSessionDouble>(m_services);
        m_pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
        m_pPremium = std::make_shared<marok::game::TPremiumTimeStorage>(m_services.pClock);
        m_pDialog = std::make_unique<TManageLootContainerDialogController>(&engine(), m_pDialogPlaceholder,
                                                                           m_services.pClientOptions);
        m_pDialog->setPremiumTimeStorage(m_pPremium);
        m_pDialog->connectToGameSession(m_pSession);
        QObject::connect(m_pDialog.get(), &TManageLootContainerDialogController::publishGameAction,
                         [this](std::shared_ptr<ga::IGameAction> pAction) { m_published.push_back(pAction); });
        showWindow(QSize(800, 600));
    }
    void TearDown() override
    {
        m_pDialog.reset();
        m_pSession.reset();
        DialogViewTest::TearDown();
    }
    void open() { m_pDialog->handleGameAction(std::make_shared<ga::TGameActionSimple>(253)); }
    QQuickItem* item(const QString& name, QQuickItem* pRoot = nullptr) const
    {
        if (pRoot == nullptr)
            pRoot = m_pDialog->dialogItem();
        return pRoot != nullptr ? findItem(pRoot, name) : nullptr;
    }
    QQuickItem* rowButton(int row, const char* button) const
    {
        QQuickItem* pRow = item(QStringLiteral("lootContainerRow%1").arg(row));
        return pRow != nullptr ? item(QString::fromLatin1(button), pRow) : nullptr;
    }
    marok::quickloot::TQuickLootBlackWhitelistStorage& lists() const
    {
        return *m_pSession->getCharacterConfigurationManager()->getQuickLootBlackWhitelistStorage();
    }
    int lastType() const { return m_published.empty() ? -1 : m_published.back()->getType(); }
    bool dialogVisible() const { return m_pDialog->dialogItem() != nullptr && m_pDialog->dialogItem()->isVisible(); }

    marok::test::TGameSessionServices m_services;
    std::shared_ptr<marok::test::TGameSessionDouble> m_pSession;
    std::shared_ptr<marok::game::TPremiumTimeStorage> m_pPremium;
    std::unique_ptr<TManageLootContainerDialogController> m_pDialog;
    std::vector<std::shared_ptr<ga::IGameAction>> m_published;
};

TEST_F(ManageLootContainerView, TheCategoriesShowTheirContainersAndOnlyDefaultAndRetrieveAreFreeOfPremium)
{
    m_pSession->getQuickLootStorage()->setLootContainers({{31, LEATHER_SATCHEL}, {24, LEATHER_SATCHEL}});
    open();
    ASSERT_TRUE(dialogShows(*m_pDialog));
    const auto& infos = m_pDialog->lootContainerInfos();
    ASSERT_EQ(infos.size(), 26u);
    for (const auto& pInfo : infos) {
        SCOPED_TRACE(pInfo->category());
        const bool free = pInfo->category() == 31 || pInfo->category() == 27;
        EXPECT_EQ(pInfo->isLockedByPremium(), !free);
        EXPECT_EQ(pInfo->isRetrieve(), pInfo->category() == 27);
    }
    EXPECT_EQ(infos.front()->categoryName(), englishText("market_category_default"));
    EXPECT_EQ(infos.back()->categoryName(), englishText("market_category_retrieve"));
    EXPECT_EQ(infos.front()->appearanceTypeID(), LEATHER_SATCHEL);
    EXPECT_TRUE(infos.front()->isLootContainerSet());
    EXPECT_EQ(infos.at(6)->category(), 24);
    EXPECT_EQ(infos.at(6)->appearanceTypeID(), LEATHER_SATCHEL);
    EXPECT_FALSE(infos.at(1)->isLootContainerSet());

    // Without premium only the free rows can choose; the premium button shows.
    QTest::qWait(0);
    ASSERT_NE(rowButton(0, "lootContainerSelect"), nullptr);
    EXPECT_TRUE(rowButton(0, "lootContainerSelect")->isEnabled());
    EXPECT_FALSE(rowButton(1, "lootContainerSelect")->isEnabled());
    EXPECT_TRUE(item(QStringLiteral("lootGetPremium"))->isVisible());
    saveScreenshot(QStringLiteral("quickloot"), QStringLiteral("manage_loot_containers"));
    clickItem(item(QStringLiteral("lootGetPremium")));
    const auto pStore = std::dynamic_pointer_cast<ga::TGameActionOpenStore>(m_published.back());
    ASSERT_NE(pStore, nullptr);
    EXPECT_EQ(pStore->getParameters().openType, 1);
    EXPECT_EQ(pStore->getParameters().categoryDeeplink, 0);

    QSignalSpy premium(m_pDialog.get(), &TManageLootContainerDialogController::premiumStatusChanged);
    m_pPremium->setPremiumData(true, 0);
    EXPECT_GE(premium.count(), 1);
    EXPECT_TRUE(rowButton(1, "lootContainerSelect")->isEnabled());

    // The server's change follows; a cleared category shows no container.
    m_pSession->getQuickLootStorage()->setLootContainers({{31, LEATHER_SATCHEL}});
    EXPECT_FALSE(infos.at(6)->isLootContainerSet());

    // Action 254 opens scrolled to the end.
    m_pDialog->closeDialog();
    QSignalSpy scrolled(m_pDialog.get(), &TManageLootContainerDialogController::scrollDown);
    m_pDialog->handleGameAction(std::make_shared<ga::TGameActionSimple>(254));
    EXPECT_TRUE(dialogShows(*m_pDialog));
    EXPECT_EQ(scrolled.count(), 1);
}

// Where the list of categories stands when it opens: the supply stash's button shows it scrolled
// down to its last rows, the retrieve container's among them; every other open (a slot's menu,
// the cyclopedia's button, the hotkey) shows it from its first row, also where the dialog that the
// stash's button scrolled down was only hidden in between.
TEST_F(ManageLootContainerView, TheStashsButtonOpensTheListScrolledDownAndEveryOtherOpenAtItsTop)
{
    provideDialogImages(marok::test::graphicsResourcesFile());
    auto pMapper = std::make_shared<marok::input::TMouseInputToGameActionMapper>();
    marok::gamewindow::TStashDialogController stash(pMapper, m_services.pAppearancesManager,
                                                    std::make_shared<marok::game::TTraderStorage>(),
                                                    m_services.pClientOptions, &engine(), m_pDialogPlaceholder);
    // The client routes the stash's actions to the loot containers' dialog.
    QObject::connect(&stash, &marok::gamewindow::TStashDialogController::publishGameAction, m_pDialog.get(),
                     &TManageLootContainerDialogController::handleGameAction);
    stash.connectToGameSession(m_pSession);
    marok::protobuf::protocol::GameserverMessageStash content;
    content.set_remaining_depot_stash_slots(5);
    m_pSession->getContainerProtocolMessageHandler()->handleStashMessage(content);
    ASSERT_TRUE(dialogShows(stash));

    clickItem(findItem(stash.dialogItem(), QStringLiteral("manageLootContainersButton")));
    ASSERT_TRUE(dialogShows(*m_pDialog));
    QQuickItem* pList = item(QStringLiteral("lootContainerList"));
    ASSERT_NE(pList, nullptr);
    // The row shown at a height of the list's view.
    const auto shownRowAt = [&pList](qreal y) {
        int row = -1;
        QMetaObject::invokeMethod(pList, "indexAt", Q_RETURN_ARG(int, row), Q_ARG(qreal, 4.0),
                                  Q_ARG(qreal, pList->property("contentY").toReal() + y));
        return row;
    };
    const auto firstShownRow = [&] { return shownRowAt(4.0); };
    ASSERT_TRUE(
        QTest::qWaitFor([pList] { return pList->property("atYEnd").toBool(); }, marok::test::waitLimitMilliseconds()));
    EXPECT_GT(firstShownRow(), 0);
    EXPECT_EQ(shownRowAt(pList->height() - 4.0), 25) << "the retrieve row is the last one shown";
    saveScreenshot(QStringLiteral("quickloot"), QStringLiteral("manage_loot_from_stash"));

    // Choosing the retrieve row's container hides the dialog, scrolled down as it was.
    clickItem(rowButton(25, "lootContainerSelect"));
    ASSERT_FALSE(dialogVisible());

    // The plain open shows the same dialog again, from its first row.
    open();
    ASSERT_TRUE(dialogShows(*m_pDialog));
    EXPECT_TRUE(pList->property("atYBeginning").toBool()) << "at " << pList->property("contentY").toReal();
    EXPECT_EQ(firstShownRow(), 0);
    saveScreenshot(QStringLiteral("quickloot"), QStringLiteral("manage_loot_opened_again"));

    // A fresh dialog opens at its top too.
    m_pDialog->closeDialog();
    open();
    ASSERT_TRUE(dialogShows(*m_pDialog));
    pList = item(QStringLiteral("lootContainerList"));
    ASSERT_NE(pList, nullptr);
    EXPECT_TRUE(pList->property("atYBeginning").toBool());
    EXPECT_EQ(firstShownRow(), 0);
}

TEST_F(ManageLootContainerView, ChoosingAContainerHidesTheDialogAndATargetThatIsNoLootContainerShowsTheMessage)
{
    open();
    clickItem(rowButton(0, "lootContainerSelect"));
    EXPECT_EQ(lastType(), 77);
    EXPECT_TRUE(m_pDialog->isAwaitingTargetSelection());
    EXPECT_FALSE(dialogVisible());

    // The satchel in slot 2 of container 0 becomes the default container.
    m_pDialog->handleGameAction(target(containerSlot(2), LEATHER_SATCHEL));
    const auto pSelect = std::dynamic_pointer_cast<ga::TGameActionSelectLootContainer>(m_published.back());
    ASSERT_NE(pSelect, nullptr);
    EXPECT_EQ(pSelect->getContainerId(), 31);
    EXPECT_EQ(pSelect->getLocation()->getType(), ga::IGameActionContext::ContainerWithSlot);
    m_pDialog->handleGameAction(std::make_shared<ga::TGameActionSimple>(79));
    EXPECT_FALSE(m_pDialog->isAwaitingTargetSelection());
    EXPECT_TRUE(dialogVisible()) << "the end of the selection brings the dialog back";

    // What is no loot container, or lies elsewhere, gets the message; its OK brings the dialog back.
    struct TCase
    {
        const char* what;
        std::shared_ptr<ga::IGameActionContext> location;
        quint16 typeId;
    };
    const TCase invalid[] = {
        {"a corpse on the map", std::make_shared<ga::TLocationWorldMapGameActionContext>(), BEAST_REMAINS},
        {"a corpse in a container", containerSlot(3), BEAST_REMAINS},
        {"a player's corpse", containerSlot(3), FALLEN_ADVENTURER},
        {"no container", containerSlot(0), BEAST_PELT},
        {"a satchel on the map", std::make_shared<ga::TLocationWorldMapGameActionContext>(), LEATHER_SATCHEL},
    };
    for (const TCase& entry : invalid) {
        SCOPED_TRACE(entry.what);
        const std::size_t published = m_published.size();
        clickItem(rowButton(0, "lootContainerSelect"));
        m_pDialog->handleGameAction(target(entry.location, entry.typeId));
        m_pDialog->handleGameAction(std::make_shared<ga::TGameActionSimple>(79));
        EXPECT_EQ(m_published.size(), published + 1) << "only the selection's start";
        ASSERT_TRUE(dialogShows(m_pDialog->invalidContainerMessage()));
        EXPECT_FALSE(dialogVisible()) << "the message stays alone";
        if (&entry == &invalid[0])
            saveScreenshot(QStringLiteral("quickloot"), QStringLiteral("manage_loot_invalid_container"));
        m_pDialog->invalidContainerMessage().onDialogButtonClicked(int(marok::gamewindow::TMessageDialogButton::OK),
                                                                   false);
        EXPECT_TRUE(dialogVisible());
        EXPECT_FALSE(m_pDialog->isAwaitingTargetSelection());
    }

    // A target that is no object is ignored; the selection's end still brings the dialog back.
    clickItem(rowButton(0, "lootContainerSelect"));
    m_pDialog->handleGameAction(std::make_shared<ga::TGameActionTargetSelected>(
        std::make_shared<ga::TLocationWorldMapGameActionContext>(), nullptr));
    EXPECT_EQ(lastType(), 77);
    EXPECT_FALSE(m_pDialog->invalidContainerMessage().isDialogOpen());
    m_pDialog->handleGameAction(std::make_shared<ga::TGameActionSimple>(79));
    EXPECT_TRUE(dialogVisible());
    // Targets nobody asked this dialog for are not its business.
    m_pDialog->handleGameAction(target(containerSlot(2), LEATHER_SATCHEL));
    EXPECT_EQ(lastType(), 77);
}

TEST_F(ManageLootContainerView, TheRowButtonsTheFallbackAndTheListReachTheirActionsAndStorage)
{
    m_pPremium->setPremiumData(true, 0);
    m_pSession->getQuickLootStorage()->setLootContainers({{30, LEATHER_SATCHEL}});
    open();
    QTest::qWait(0);
    clickItem(rowButton(1, "lootContainerClear"));
    EXPECT_EQ(lastType(), 256);
    EXPECT_EQ(std::dynamic_pointer_cast<ga::TGameActionClearLootContainer>(m_published.back())->getContainerId(), 30);
    clickItem(rowButton(1, "lootContainerOpen"));
    EXPECT_EQ(lastType(), 257);

    // The fallback: the value the storage has publishes nothing; the other one asks the server.
    m_published.clear();
    ASSERT_TRUE(m_pDialog->useMainBackpackAsFallback());
    m_pDialog->setUseMainBackpackAsFallback(true);
    EXPECT_TRUE(m_published.empty());
    clickItem(item(QStringLiteral("lootFallbackCheckBox")));
    ASSERT_EQ(lastType(), 258);
    EXPECT_EQ(std::dynamic_pointer_cast<ga::TGameActionSetLootContainerFallback>(m_published.back())->getEnabled(), 0u);
    EXPECT_TRUE(item(QStringLiteral("lootFallbackCheckBox"))->property("checked").toBool())
        << "the box shows the server's value until it answers";

    // The black list with two types; the same mode refills without a change of the list.
    lists().addObjectType(BEAST_PELT);
    lists().addObjectType(TEMPERED_BLADE);
    EXPECT_EQ(m_pDialog->listModel().rowCount(), 2);
    QSignalSpy listChanged(&lists(),
                           &marok::quickloot::TQuickLootBlackWhitelistStorage::configurationChangedFromUserInput);
    m_pDialog->requestLootBlackWhitelistSwitch(0);
    EXPECT_EQ(listChanged.count(), 0);
    EXPECT_EQ(m_pDialog->listModel().rowCount(), 2);
    m_pDialog->setFilterString(QStringLiteral("pelt"));
    EXPECT_EQ(m_pDialog->listModel().rowCount(), 1);
    m_pDialog->setFilterString(QString());
    EXPECT_EQ(m_pDialog->listModel().rowCount(), 2) << "an empty name shows the whole list";
    QTest::qWait(0);
    saveScreenshot(QStringLiteral("quickloot"), QStringLiteral("manage_loot_list"));
    QQuickItem* pPeltRow = item(QStringLiteral("lootListItem_140"));
    ASSERT_NE(pPeltRow, nullptr);
    clickItem(item(QStringLiteral("lootListRemove"), pPeltRow));
    EXPECT_FALSE(lists().containsObjectType(BEAST_PELT));
    EXPECT_EQ(m_pDialog->listModel().rowCount(), 1);

    // The white list is the other list; clearing asks first.
    clickItem(item(QStringLiteral("lootWhitelistButton")));
    EXPECT_EQ(m_pDialog->blackWhiteListType(), 1);
    EXPECT_EQ(m_pDialog->listModel().rowCount(), 0);
    lists().addObjectType(BEAST_PELT);
    clickItem(item(QStringLiteral("lootListClear")));
    ASSERT_TRUE(dialogShows(m_pDialog->confirmClearMessage()));
    m_pDialog->confirmClearMessage().onDialogButtonClicked(int(marok::gamewindow::TMessageDialogButton::OK), false);
    EXPECT_TRUE(lists().getSelectedList().empty());
    m_pDialog->requestLootBlackWhitelistSwitch(0);
    EXPECT_TRUE(lists().containsObjectType(TEMPERED_BLADE)) << "the black list stays as it was";

    // Adding and the details open the cyclopedia's item page.
    clickItem(item(QStringLiteral("lootListAdd")));
    EXPECT_EQ(lastType(), 246);
    m_pDialog->showItemDetails(TEMPERED_BLADE);
    EXPECT_EQ(std::dynamic_pointer_cast<ga::TGameActionOpenCyclopedia>(m_published.back())->getValue(), TEMPERED_BLADE);

    // Type ids from QML that do not fit are refused; a bad list mode too.
    marok::test::TMessageCapture capture;
    const std::size_t published = m_published.size();
    for (const int typeId : {0, 65536, 65676 + 0}) {
        m_pDialog->removeItemFromList(typeId);
        m_pDialog->showItemDetails(typeId);
    }
    m_pDialog->requestLootBlackWhitelistSwitch(2);
    EXPECT_EQ(m_published.size(), published);
    EXPECT_TRUE(lists().containsObjectType(TEMPERED_BLADE));
    EXPECT_EQ(m_pDialog->blackWhiteListType(), 0);
    EXPECT_EQ(capture.messages(QtWarningMsg, "marok.gamewindow.manageloot").size(), 7);

    // A new session closes the dialog.
    m_pDialog->connectToGameSession(nullptr);
    EXPECT_EQ(m_pDialog->dialogItem(), nullptr);
    EXPECT_EQ(m_pDialog->blackWhiteListType(), 0);
    EXPECT_FALSE(m_pDialog->useMainBackpackAsFallback());
}

// A closed dialog takes what was typed into its filter field with it: the next one, after a
// close or in the next session, starts on an empty field and the whole list.
TEST_F(ManageLootContainerView, TheNextDialogShowsTheWholeListUnderItsEmptyFilterField)
{
    const auto fillLists = [this] {
        m_pPremium->setPremiumData(true, 0);
        lists().addObjectType(BEAST_PELT);
        lists().addObjectType(TEMPERED_BLADE);
    };
    const struct
    {
        const char* name;
        std::function<void()> leave;
    } cases[] = {
        {"closed by its button", [this] { clickItem(item(QStringLiteral("manageLootCloseButton"))); }},
        {"a new session",
         [this, &fillLists] {
             m_pDialog->connectToGameSession(nullptr);
             m_pSession = std::make_shared<marok::test::TGameSessionDouble>(m_services);
             m_pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
             m_pDialog->connectToGameSession(m_pSession);
             fillLists();
         }},
    };
    fillLists();
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        open();
        QTest::qWait(0);
        QQuickItem* pField = item(QStringLiteral("lootListFilter"));
        ASSERT_NE(pField, nullptr);
        clickItem(pField);
        typeLatin1(QStringLiteral("pelt"));
        ASSERT_EQ(m_pDialog->listModel().rowCount(), 1);

        testCase.leave();
        open();
        QTest::qWait(0);
        pField = item(QStringLiteral("lootListFilter"));
        ASSERT_NE(pField, nullptr);
        EXPECT_TRUE(pField->property("text").toString().isEmpty());
        EXPECT_TRUE(m_pDialog->filterString().isEmpty());
        EXPECT_EQ(m_pDialog->listModel().rowCount(), 2) << "a filter the field does not show";
        m_pDialog->closeDialog();
    }
}

// Tab enters the dialog at the first category's button and goes once through every button of
// every category (the list follows it down and up), the fallback, both lists' modes, the filter,
// each listed type's button and the rest, each drawing its focus; the keys press what they reach.
TEST_F(ManageLootContainerView, TabGoesOnceThroughEveryCategoryAndListControlAndTheKeysPressThem)
{
    m_pPremium->setPremiumData(true, 0);
    m_pSession->getQuickLootStorage()->setLootContainers({{30, LEATHER_SATCHEL}});
    lists().addObjectType(BEAST_PELT);
    lists().addObjectType(TEMPERED_BLADE);
    open();
    ASSERT_TRUE(dialogShows(*m_pDialog));
    QTest::qWait(0);
    QStringList stops;
    for (const auto& pInfo : m_pDialog->lootContainerInfos()) {
        stops << QStringLiteral("lootContainerSelect");
        if (pInfo->isLootContainerSet())
            stops << QStringLiteral("lootContainerClear") << QStringLiteral("lootContainerOpen");
    }
    stops << QStringLiteral("lootFallbackCheckBox") << QStringLiteral("lootBlacklistButton")
          << QStringLiteral("lootWhitelistButton") << QStringLiteral("lootListFilter")
          << QStringLiteral("lootListRemove") << QStringLiteral("lootListRemove") << QStringLiteral("lootListAdd")
          << QStringLiteral("lootListClear") << QStringLiteral("manageLootCloseButton");
    stops.append(stops.takeFirst());
    QTest::keyClick(&window(), Qt::Key_Tab);
    ASSERT_TRUE(rowButton(0, "lootContainerSelect")->hasActiveFocus()) << "Tab enters at the first category";
    expectTabRoundBothWays(stops, 2 * stops.size());

    // Down the list to its last category, which the list shows, and on to the fallback.
    const int categories = int(m_pDialog->lootContainerInfos().size());
    for (int press = 0; press < stops.indexOf(QStringLiteral("lootFallbackCheckBox")); ++press)
        QTest::keyClick(&window(), Qt::Key_Tab);
    QQuickItem* pLastSelect = rowButton(categories - 1, "lootContainerSelect");
    ASSERT_TRUE(pLastSelect != nullptr && pLastSelect->hasActiveFocus());
    QQuickItem* pList = item(QStringLiteral("lootContainerList"));
    const QPointF shownAt = pLastSelect->mapToItem(pList, QPointF(0, pLastSelect->height()));
    EXPECT_LE(shownAt.y(), pList->height()) << "the focused category is in sight";
    saveScreenshot(QStringLiteral("quickloot"), QStringLiteral("manage_loot_last_category_focus"));
    QTest::keyClick(&window(), Qt::Key_Tab);
    m_published.clear();
    QTest::keyClick(&window(), Qt::Key_Space);
    EXPECT_EQ(lastType(), 258) << "Space on the fallback asks the server";
    // Shift+Tab back up to the category with a container: Return on its Clear clears it.
    const auto& infos = m_pDialog->lootContainerInfos();
    const auto setRow = std::find_if(infos.begin(), infos.end(),
                                     [](const auto& pInfo) { return pInfo->category() == 30; });
    ASSERT_NE(setRow, infos.end());
    QQuickItem* pClear = rowButton(int(setRow - infos.begin()), "lootContainerClear");
    ASSERT_NE(pClear, nullptr);
    for (int press = 0; press < stops.size() && !pClear->hasActiveFocus(); ++press)
        QTest::keyClick(&window(), Qt::Key_Backtab);
    ASSERT_TRUE(pClear->hasActiveFocus());
    QTest::keyClick(&window(), Qt::Key_Return);
    EXPECT_EQ(lastType(), 256);
    EXPECT_EQ(std::dynamic_pointer_cast<ga::TGameActionClearLootContainer>(m_published.back())->getContainerId(), 30);
}

}  // namespace managelootcontainer_view_test
