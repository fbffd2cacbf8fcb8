// The supply stash dialog with its real view over a session of the kit's appearances: the server's
// stash opens it, the filters narrow the grid, and clicks reach the controller.
#include "dialogviewfixture.h"
#include "kitsessionservices.h"

#include "appearances/appearancesmanager.h"
#include "appearances/traderstorage.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "container/containerprotocolmessagehandler.h"
#include "container/qmlitemslotdata.h"
#include "container/stashstorage.h"
#include "cyclopedia/itempricestorage.h"
#include "game/gamesessionmetainfo.h"
#include "gameactions/gameaction.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "gamewindow/stash/stashdialogcontroller.h"
#include "input/eventfiltermanager.h"
#include "input/mouseinputmapper.h"
#include "main/checkoutpaths.h"
#include "main/messagecapture.h"
#include "protobuf/protocol/gameserver_creature_stash.pb.h"
#include "protobuf/protocol/gameserver_dialogs_imbuing_questlog.pb.h"
#include "shared/images/imageurls.h"
#include "shared/text/marketcategoryname.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace stash_view_test {

using marok::container::TQMLItemSlotData;
using marok::gamewindow::TStashDialogController;
using marok::gamewindow::test::dialogShows;
namespace pp = marok::protobuf::protocol;

// These numbers have to agree with the kit's appearances: 140 must be shown as "Beast Pelt" and
// fall into category 24, or the name and filter checks fail.
constexpr quint16 BEAST_PELT = 140;
constexpr quint16 BAT_WING = 141;
constexpr quint16 IRON_HELM = 130;
constexpr int HELMETS_CATEGORY = 7;
constexpr int CREATURE_PRODUCTS_CATEGORY = 24;

// Keeps the items in the order given, so any sorting a test sees was done after the message was
// received.
pp::GameserverMessageStash stashMessage(const std::vector<std::pair<quint16, quint32>>& items, quint32 freeSlots)
{
    pp::GameserverMessageStash message;
    for (const auto& [type, count] : items) {
        auto* pItem = message.add_items();
        pItem->set_type_id(type);
        pItem->set_count(count);
    }
    message.set_remaining_depot_stash_slots(freeSlots);
    return message;
}

// A test feeds a server message to the session's container protocol handler, and the connected
// controller opens or refreshes its dialog from it. Results are read on both sides: the slots,
// filters and indexes of the controller, and the properties of the QML items found by name.
// Published actions and the context menu are watched separately.
class StashDialogView : public marok::gamewindow::test::DialogViewTest
{
protected:
    void SetUp() override
    {
        DialogViewTest::SetUp();
        ASSERT_TRUE(marok::test::installClientTranslation()) << "build the client's translation first";
        provideDialogImages(marok::test::graphicsResourcesFile());
        m_pDialogPlaceholder->setSize(QSizeF(700, 560));
        // Has to come before the traders are filled, which reads the appearance types back from
        // this manager.
        marok::test::useKitAppearances(m_services);
        marok::input::insertBuiltInControlSchemes(*m_pMapper);
        // The trader filter's entries, such as Dara and Talila, come from the trade data in these
        // appearances.
        m_pTraders->updateFromAppearanceTypes(m_services.pAppearancesManager->getAppearanceTypesWithNpcTradeData());
        m_pSession = makeSession();
        m_pStash = std::make_unique<TStashDialogController>(m_pMapper, m_services.pAppearancesManager, m_pTraders,
                                                            m_services.pClientOptions, &engine(), m_pDialogPlaceholder);
        // Only the type number of each action is kept, so the tests compare plain integers.
        QObject::connect(m_pStash.get(), &TStashDialogController::publishGameAction,
                         [this](std::shared_ptr<marok::gameactions::IGameAction> pAction) {
                             m_published.push_back(pAction->getType());
                         });
        m_pContextMenu = std::make_shared<marok::gamewindow::TContextMenuController>(
            &engine(), contentItem(), std::make_shared<marok::input::TEventFilterManager>(nullptr, nullptr, nullptr));
        // The menu is reached through this global, so it must be set before the first right click.
        marok::gamewindow::contextMenuControllerInstance = m_pContextMenu;
        // Connected last, when the recorder and the menu are in place, so nothing published from
        // here on is missed.
        m_pStash->connectToGameSession(m_pSession);
        showWindow(QSize(700, 560));
    }

    void TearDown() override
    {
        // The controller goes first, then both owners of the menu, the global and the member. If
        // either kept its pointer, the menu would outlive the base fixture's tear-down and the
        // global would reach into the next test.
        m_pStash.reset();
        marok::gamewindow::contextMenuControllerInstance.reset();
        m_pContextMenu.reset();
        DialogViewTest::TearDown();
    }

    // Every session is built on the same m_services, so a second one shares the options,
    // appearances and prices of the first.
    std::shared_ptr<marok::test::TGameSessionDouble> makeSession()
    {
        auto pSession = std::make_shared<marok::test::TGameSessionDouble>(m_services);
        pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
        return pSession;
    }

    // Always feeds m_pSession. The default of 5 free slots is what the first test expects to read
    // back.
    void receiveStash(const std::vector<std::pair<quint16, quint32>>& items, quint32 freeSlots = 5)
    {
        m_pSession->getContainerProtocolMessageHandler()->handleStashMessage(stashMessage(items, freeSlots));
    }

    // Chosen to tell the cases apart: not in order of name, one count above 255, and two creature
    // products against one helmet.
    void receiveTheKitStash() { receiveStash({{BEAST_PELT, 1000}, {BAT_WING, 20}, {IRON_HELM, 1}}); }

    // Names come in the order of the grid, so comparing the list checks sorting and filtering
    // together. The cast is unchecked and relies on stashContent() holding nothing but item slot
    // data.
    QStringList shownNames() const
    {
        QStringList names;
        for (QObject* pSlot : m_pStash->stashContent())
            names << static_cast<TQMLItemSlotData*>(pSlot)->getName();
        return names;
    }

    // Null means the type is not shown, either because it is not stored or because a filter hides
    // it. Fetch the slot again after each stash message, which may replace the content.
    const TQMLItemSlotData* shownSlot(quint16 typeId) const
    {
        for (QObject* pSlot : m_pStash->stashContent()) {
            const auto* pData = static_cast<TQMLItemSlotData*>(pSlot);
            if (pData->getTypeID() == typeId)
                return pData;
        }
        return nullptr;
    }

    // Turns a category number into its position in the filter. With the kit's stash the
    // identifiers are 255, 24, 7, so category 7 gives 2; a category that is not listed gives -1.
    int categoryIndexOf(int category) const
    {
        const std::vector<int> identifiers = m_pStash->categoryIdentifiers();
        const auto found = std::find(identifiers.begin(), identifiers.end(), category);
        return found != identifiers.end() ? int(found - identifiers.begin()) : -1;
    }

    // For use while the dialog is open: once it is closed, dialogItem() is null and is passed on
    // as it is.
    QQuickItem* stashItem(const QString& name) const { return findItem(m_pStash->dialogItem(), name); }

    marok::test::TGameSessionServices m_services;
    std::shared_ptr<marok::game::TTraderStorage> m_pTraders = std::make_shared<marok::game::TTraderStorage>();
    std::shared_ptr<marok::input::TMouseInputToGameActionMapper> m_pMapper =
        std::make_shared<marok::input::TMouseInputToGameActionMapper>();
    std::shared_ptr<marok::test::TGameSessionDouble> m_pSession;
    std::unique_ptr<TStashDialogController> m_pStash;
    std::shared_ptr<marok::gamewindow::TContextMenuController> m_pContextMenu;
    // Grows over a whole test, so a test that checks several steps clears it in between.
    std::vector<int> m_published;
};

TEST_F(StashDialogView, TheServersStashOpensTheGridByNameWithCountsTooltipsAndFreeSlots)
{
    receiveTheKitStash();
    ASSERT_TRUE(dialogShows(*m_pStash));
    // The message had pelt, wing, helm; sorted by name, "Bat" comes before "Beast" and "Iron" is
    // last.
    EXPECT_EQ(shownNames(), (QStringList{"Bat Wing", "Beast Pelt", "Iron Helm"}));
    const TQMLItemSlotData* pPelt = shownSlot(BEAST_PELT);
    ASSERT_NE(pPelt, nullptr);
    // The count on the slot stops at 255 although 1000 are stored; the tooltip below carries the
    // full number.
    EXPECT_EQ(pPelt->getCumulativeCount(), 255);
    EXPECT_EQ(pPelt->getTooltipString(), QStringLiteral("1,000x Beast Pelt"));
    EXPECT_EQ(m_pStash->freeSlots(), 5u);
    EXPECT_FALSE(m_pStash->hasUnlimitedSize());
    EXPECT_EQ(stashItem("freeSlotsText")->property("text").toString(), englishText("stash_free_slots").arg(5));
    // 255 leads as the entry for all categories, followed by those that have a stored item. 24
    // stands before 7, so the list is not in numeric order, and index 1 means creature products
    // and index 2 helmets.
    EXPECT_EQ(m_pStash->categoryIdentifiers(), (std::vector<int>{255, CREATURE_PRODUCTS_CATEGORY, HELMETS_CATEGORY}));
    EXPECT_EQ(m_pStash->categoryFilterModel().first(),
              englishText("show") + QStringLiteral(" ") + marok::gamewindow::marketCategoryName(255));
    EXPECT_EQ(m_pStash->traderFilterModel().first(), englishText("stash_no_trader_filter"));
    EXPECT_TRUE(m_pStash->traderFilterModel().contains(englishText("bought_by") + QStringLiteral(" Dara")));
    // The grid names each slot after its type id, which is how the other tests find the one to
    // click.
    for (quint16 type : {BEAST_PELT, BAT_WING, IRON_HELM})
        EXPECT_NE(stashItem(QStringLiteral("stashSlot%1").arg(type)), nullptr) << type;
    saveScreenshot(QStringLiteral("stash"), QStringLiteral("stash"));

    // A second stash message refreshes the open dialog.
    receiveStash({{BAT_WING, 3}}, 4);
    // The new message replaces the content and does not add to it: pelt and helm are gone.
    EXPECT_EQ(shownNames(), (QStringList{"Bat Wing"}));
    EXPECT_EQ(m_pStash->freeSlots(), 4u);
}

TEST_F(StashDialogView, TheTraderTheTypedNameAndTheClearButtonNarrowAndWidenTheGrid)
{
    receiveTheKitStash();
    ASSERT_TRUE(dialogShows(*m_pStash));
    const int dara = m_pStash->traderFilterModel().indexOf(englishText("bought_by") + QStringLiteral(" Dara"));
    // indexOf gives -1 for a missing entry and 0 is "no trader filter". Either would leave the
    // grid unfiltered, so the test stops here.
    ASSERT_GT(dara, 0);
    m_pStash->setTraderFilterIndex(dara);
    EXPECT_EQ(shownNames(), (QStringList{"Bat Wing", "Beast Pelt"}));
    // Lets the event loop run before the box's own index is compared with the controller's.
    QTest::qWait(50);
    EXPECT_EQ(stashItem("traderFilterBox")->property("currentIndex").toInt(), dara);
    // Back to no trader, so that the name alone narrows the grid in the next step.
    m_pStash->setTraderFilterIndex(0);

    // Typing goes to the controller after the search delay, in any case.
    clickItem(stashItem("searchField"));
    typeLatin1(QStringLiteral("WING"));
    // The filter does not follow each key at once, so this polls for up to two seconds. The match
    // ignores case and may lie inside the name: "WING" finds "Bat Wing".
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_pStash->nameFilter() == QStringLiteral("WING"); }, 2000));
    EXPECT_EQ(shownNames(), (QStringList{"Bat Wing"}));
    saveScreenshot(QStringLiteral("stash"), QStringLiteral("stash_name_filter"));

    clickItem(stashItem("clearSearchButton"));
    EXPECT_TRUE(m_pStash->nameFilter().isEmpty());
    EXPECT_EQ(shownNames().size(), 3);

    // A filter set by the controller shows in the field without going round again.
    m_pStash->setNameFilter(QStringLiteral("helm"));
    EXPECT_EQ(stashItem("searchField")->property("text").toString(), QStringLiteral("helm"));
    EXPECT_EQ(shownNames(), (QStringList{"Iron Helm"}));

    // A trader who buys nothing that is stored empties the grid.
    m_pStash->setNameFilter(QString());
    const int talila = m_pStash->traderFilterModel().indexOf(englishText("bought_by") + QStringLiteral(" Talila"));
    ASSERT_GT(talila, 0);
    m_pStash->setTraderFilterIndex(talila);
    EXPECT_TRUE(shownNames().isEmpty());
}

TEST_F(StashDialogView, FilterIndexesPastTheirListsMeanAllAndAVanishedCategoryFallsBackWithItsSignal)
{
    receiveTheKitStash();
    struct TCase
    {
        const char* name;
        int categoryIndex;
        int traderIndex;
        int shown;
    };
    // With the kit's three items, 99 and 9999 lie past their lists and count as "all", giving 3.
    // Index 2 is helmets with one item, index 1 creature products with two.
    const TCase cases[] = {
        {"category past the end", 99, 0, 3},
        {"trader past the end", 0, 9999, 3},
        {"helmets only", 2, 0, 1},
        {"creature products only", 1, 0, 2},
    };
    for (const TCase& testCase : cases) {
        m_pStash->setCategoryFilterIndex(testCase.categoryIndex);
        m_pStash->setTraderFilterIndex(testCase.traderIndex);
        EXPECT_EQ(shownNames().size(), testCase.shown) << testCase.name;
        // Both filters apply together, so each case has to start from "all".
        m_pStash->setCategoryFilterIndex(0);
        m_pStash->setTraderFilterIndex(0);
    }

    m_pStash->setCategoryFilterIndex(categoryIndexOf(HELMETS_CATEGORY));
    // Created after the filter is set, so it counts only what the next stash message causes.
    QSignalSpy indexChanged(m_pStash.get(), &TStashDialogController::categoryFilterIndexChanged);
    // The helmet is missing, so its category leaves the list and the chosen index 2 no longer
    // exists. The filter falls back to 0, and both remaining items show instead of an empty grid.
    receiveStash({{BEAST_PELT, 1000}, {BAT_WING, 20}});
    EXPECT_EQ(m_pStash->categoryFilterIndex(), 0);
    EXPECT_GE(indexChanged.count(), 1);
    EXPECT_EQ(shownNames().size(), 2);

    // The index stays 0 and is announced all the same.
    indexChanged.clear();
    receiveStash({{BAT_WING, 20}});
    EXPECT_EQ(m_pStash->categoryFilterIndex(), 0);
    EXPECT_GE(indexChanged.count(), 1);
}

TEST_F(StashDialogView, TheLootColouringStyleChoosesTheFrameUnderOrOverTheObject)
{
    // The tier depends on the price, so the source is set to the market and the pelt given a price
    // of 5000, which the check below pins to tier 2.
    m_services.pItemPriceStorage->setLootValueSource(BEAST_PELT, marok::cyclopedia::ELootValueSource::Market);
    m_services.pItemPriceStorage->setMarketPrices({{BEAST_PELT, 5000}});
    struct TCase
    {
        int style;
        bool under;
        bool over;
    };
    // Style 1 draws the frame under the object, 2 over it and 0 not at all. Style 0 runs last, so
    // a frame left over from the earlier passes would be noticed.
    for (const TCase& testCase : {TCase{1, true, false}, TCase{2, false, true}, TCase{0, false, false}}) {
        m_services.pClientOptions->setIntOption(marok::config::EClientOption::ColorizeLootStyle, testCase.style);
        // The counts are 1001, 1002 and 1000, so no message repeats the one before it. The style
        // is set first, so the slot is read with the new style in force.
        receiveStash({{BEAST_PELT, 1000 + quint32(testCase.style)}});
        const TQMLItemSlotData* pPelt = shownSlot(BEAST_PELT);
        ASSERT_NE(pPelt, nullptr);
        const int tier = m_services.pItemPriceStorage->getValueTier(BEAST_PELT);
        ASSERT_EQ(tier, 2);
        // Both sources are checked for every style, the unused one against an empty string, so a
        // frame drawn twice fails too.
        EXPECT_EQ(pPelt->getLootValueImageSourceUnderItem(),
                  testCase.under ? marok::shared::glowingBorderImageUrl(tier) : QString())
            << testCase.style;
        EXPECT_EQ(pPelt->getLootValueImageSourceOverItem(),
                  testCase.over ? marok::shared::colorEdgeImageUrl(tier) : QString())
            << testCase.style;
    }
}

TEST_F(StashDialogView, ClicksReachTheControllerAndTheMenuHoldsTheStashEntries)
{
    receiveTheKitStash();
    ASSERT_TRUE(dialogShows(*m_pStash));
    QQuickItem* pSlot = stashItem(QStringLiteral("stashSlot%1").arg(BEAST_PELT));
    ASSERT_NE(pSlot, nullptr);
    // Mouse events go to the window, so the middle of the slot is mapped from its own coordinates
    // to the scene's.
    QTest::mouseClick(&window(), Qt::RightButton, Qt::NoModifier,
                      pSlot->mapToScene(QPointF(pSlot->width() / 2, pSlot->height() / 2)).toPoint());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_pContextMenu->entries().isEmpty(); }, 2000));
    // Opening the menu publishes nothing by itself, which leaves the list empty for the left click
    // below.
    EXPECT_TRUE(m_published.empty());
    QStringList entries;
    for (QObject* pEntry : m_pContextMenu->entries())
        entries << pEntry->property("text").toString();
    // The retrieve entry leads, as the stash's menu order has it.
    ASSERT_FALSE(entries.isEmpty());
    EXPECT_FALSE(entries.first().isEmpty()) << entries.join(", ").toStdString();
    saveScreenshot(QStringLiteral("stash"), QStringLiteral("stash_context_menu"));
    // Closed before the next click, so that the click is meant for the slot and not for an open
    // menu.
    m_pContextMenu->onRequestClose();

    // A left click opens the retrieve dialog for the stack.
    clickItem(pSlot);
    EXPECT_EQ(m_published, (std::vector<int>{273}));
    m_published.clear();

    // A type id that does not fit 16 bits is refused.
    {
        marok::test::TMessageCapture capture;
        // 16 bits end at 65535. Cut down to them, 70000 would become 4464, a different type, so
        // the click is refused with one warning.
        m_pStash->slotClicked(70000, Qt::RightButton, 0);
        EXPECT_EQ(capture.warnings().size(), 1);
    }

    clickItem(stashItem("manageLootContainersButton"));
    EXPECT_EQ(m_published, (std::vector<int>{TStashDialogController::OPEN_QUICK_LOOT_MANAGEMENT_ACTION}));
    // This button also closes the stash, and with it the session's stored counts are emptied.
    EXPECT_EQ(m_pStash->dialogItem(), nullptr);
    EXPECT_TRUE(m_pSession->getStashStorage()->getObjectCounts().empty());
}

TEST_F(StashDialogView, MessagesTheMarketBrowseTheServerAndANewSessionCloseIt)
{
    receiveTheKitStash();
    pp::GameserverMessageShowMessageDialog retrieveError;
    retrieveError.set_dialog_type(pp::MESSAGE_RETRIEVE_ERROR);
    retrieveError.set_message("Nothing to retrieve.");
    m_pSession->getContainerProtocolMessageHandler()->handleShowMessageDialogMessage(retrieveError);
    // The error appears in the stash controller's own message dialog, separate from the stash
    // dialog, which is still open for the steps below.
    ASSERT_TRUE(dialogShows(m_pStash->messageDialog()));
    EXPECT_EQ(m_pStash->messageDialog().dialogItem()->property("caption").toString(), englishText("info"));
    EXPECT_EQ(findItem(m_pStash->messageDialog().dialogItem(), "messageText")->property("text").toString(),
              QStringLiteral("Nothing to retrieve."));
    saveScreenshot(QStringLiteral("stash"), QStringLiteral("stash_message"));
    m_pStash->messageDialog().onDialogButtonClicked(QVariant(0), false);
    EXPECT_FALSE(dialogShows(m_pStash->messageDialog()));

    // Action 274 leaves the stash open, while 275 closes it.
    m_pStash->handleGameAction(std::make_shared<marok::gameactions::TGameActionSimple>(274));
    EXPECT_TRUE(dialogShows(*m_pStash));
    m_pStash->handleGameAction(std::make_shared<marok::gameactions::TGameActionSimple>(275));
    EXPECT_EQ(m_pStash->dialogItem(), nullptr);

    // Each way of closing needs an open dialog to start from, so the stash is received again
    // before the next one.
    receiveTheKitStash();
    pp::GameserverMessageSpecialContainersAvailable noStash;
    noStash.set_stash_available(false);
    m_pSession->getContainerProtocolMessageHandler()->handleSpecialContainersAvailableMessage(noStash);
    EXPECT_EQ(m_pStash->dialogItem(), nullptr);

    receiveTheKitStash();
    // All three filters are moved off their defaults first, otherwise the checks for a reset would
    // pass without one.
    m_pStash->setNameFilter(QStringLiteral("pelt"));
    m_pStash->setCategoryFilterIndex(1);
    m_pStash->setTraderFilterIndex(2);
    // The new session is not stored in m_pSession, so receiveStash() would still feed the old one
    // after this line.
    m_pStash->connectToGameSession(makeSession());
    EXPECT_EQ(m_pStash->dialogItem(), nullptr);
    EXPECT_TRUE(m_pStash->nameFilter().isEmpty());
    EXPECT_EQ(m_pStash->categoryFilterIndex(), 0);
    EXPECT_EQ(m_pStash->traderFilterIndex(), 0);
    EXPECT_TRUE(m_pStash->stashContent().isEmpty());
}

// From the name search, Tab goes round the filters, the search, its clear button and the
// stash's buttons, each drawing its focus; the arrows on a focused filter choose its entry.
TEST_F(StashDialogView, TabGoesRoundTheFiltersTheSearchAndTheButtonsAndTheArrowsChooseAFilter)
{
    receiveTheKitStash();
    ASSERT_TRUE(dialogShows(*m_pStash));
    clickItem(stashItem("searchField"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return stashItem("searchField")->hasActiveFocus(); }));
    // The list starts with the item after the search field and ends with the field itself, so the
    // focus is back there for the next key.
    expectTabRoundBothWays({"clearSearchButton", "manageLootContainersButton", "closeButton", "categoryFilterBox",
                            "traderFilterBox", "searchField"});
    QTest::keyClick(&window(), Qt::Key_Backtab);
    ASSERT_TRUE(stashItem("traderFilterBox")->hasActiveFocus());
    saveScreenshot(QStringLiteral("stash"), QStringLiteral("stash_tab_trader_filter"));
    // The filter starts at 0, so one Down gives 1. The controller and the box are both checked,
    // since either could move without the other.
    QTest::keyClick(&window(), Qt::Key_Down);
    EXPECT_EQ(m_pStash->traderFilterIndex(), 1) << "Down chose the next trader";
    EXPECT_EQ(stashItem("traderFilterBox")->property("currentIndex").toInt(), 1);
}

}  // namespace stash_view_test
