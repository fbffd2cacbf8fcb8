// The store dialog with its views: the home page, a category's offers, a purchase with and
// without the confirmation, the history, closing, and what the server's answers make it show.
#include "storeviewfixture.h"

#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "game/playerdata.h"
#include "gameactions/marketactions.h"
#include "gameactions/messageactions.h"
#include "gameactions/outfitactions.h"
#include "gamewindow/dialogs/genericentertextdialogcontroller.h"
#include "gamewindow/store/characterworldtransferdialogcontroller.h"
#include "gamewindow/store/hirelingconfigurationdialogcontroller.h"
#include "gamewindow/store/maincharacterchangedialogcontroller.h"
#include "gamewindow/store/marketcointransactiondetailsdialogcontroller.h"
#include "gamewindow/store/qmlstoreoffer.h"
#include "gamewindow/store/storedescriptionmanager.h"
#include "gamewindow/store/storepurchaseconfirmationdialogcontroller.h"
#include "gamewindow/store/storepurchasesuccessdialogcontroller.h"
#include "gamewindow/store/transfercreditsdialogcontroller.h"
#include "main/checkoutpaths.h"

#include <QRegularExpression>
#include <QSignalSpy>

#include <algorithm>

#include <gtest/gtest.h>

namespace storedialog_view_test {

using namespace marok::test::storeview;
using marok::gamewindow::TStoreDialogController;
using marok::gamewindow::test::dialogShows;

// Fixture for the tests that drive the store through clicks and keys. It adds the client's event
// filter manager to what StoreViewTest sets up; the parameterised suites further down derive from
// StoreViewTest directly, because they call the controller and type nothing.
class StoreDialogView : public StoreViewTest
{
protected:
    void SetUp() override
    {
        // Its fields are typed into through the filters a player's keys meet.
        m_pEventFilterManager = marok::gamewindow::test::makeClientEventFilterManager();
        // The manager is assigned before the base set-up runs, so it is already in place for
        // whatever that set-up builds. Swapping the two would leave the base working without it.
        StoreViewTest::SetUp();
    }
};

TEST_F(StoreDialogView, TheServersAnswerOpensTheHomePageWithCategoriesBannerAndCoins)
{
    openStoreAtHome();
    ASSERT_NE(m_pStore->dialogItem(), nullptr);
    EXPECT_TRUE(dialogShows(*m_pStore));
    EXPECT_EQ(m_pStore->selectedCategoryName(), QStringLiteral("Home"));
    // One entry is Home itself and the other is Consumables, so the home page counts as a category
    // in this list although choosing it sends a different message from a real category.
    ASSERT_EQ(m_pStore->categoryList().size(), 2);
    EXPECT_EQ(m_pStore->categoryList().at(0)->property("name").toString(), QStringLiteral("Home"));
    EXPECT_EQ(textOf(storeItem("captionText")), englishText("store_caption"));
    EXPECT_NE(storeItem("category_Consumables"), nullptr);
    // The storage holds a picture's identifier, and the controller hands the view a complete
    // address made from it. The image item further down is keyed by the bare file name instead.
    EXPECT_EQ(m_pStore->featuredOffers(), QStringList{"https://static.invalid/store/banner.png"});
    EXPECT_EQ(m_pStore->featuredOfferIndex(), 0);
    EXPECT_EQ(m_pStore->displayTimePerFeature(), 10000);
    EXPECT_EQ(textOf(storeItem("featuredName")), englishText("store_featured_offer_caption"));
    // The banner shows the featured offer's own picture, the whole of it as the service has it.
    QQuickItem* pFeaturedImage = storeItem("featuredImage");
    ASSERT_NE(pFeaturedImage, nullptr);
    EXPECT_EQ(pFeaturedImage->property("imageKey").toString(), QStringLiteral("banner.png"));
    EXPECT_EQ(pFeaturedImage->property("sourceImageSize").toInt(), 0);
    // The view may create its items only once the event loop has run, so the test polls for the
    // tile first. Looking it up at once could give a null pointer, which the next line would
    // dereference.
    ASSERT_TRUE(QTest::qWaitFor([&] { return storeItem("recentOffer1") != nullptr; }));
    const QList<QQuickItem*> offerImages = storeItem("recentOffer1")->findChildren<QQuickItem*>("offerImage");
    // The loop below passes trivially over an empty list, so the test first makes sure that the
    // tile has an offer image to check.
    ASSERT_FALSE(offerImages.isEmpty());
    for (const QQuickItem* pImage : offerImages)
        EXPECT_EQ(pImage->property("sourceImageSize").toInt(), 64) << "a size the store serves";
    // The balance is 1500 and its label groups the thousands with a comma, so the text is compared
    // in its displayed form and not as a plain number.
    EXPECT_EQ(textOf(storeItem("balanceAmount")), QStringLiteral("1,500"));
    EXPECT_TRUE(m_pHandler->isSearchRefreshedAfterPurchase() == false);
    saveScreenshot(QStringLiteral("store"), QStringLiteral("home"));

    // The banner's own place: an offer deep link from a featured offer.
    EXPECT_EQ(sentDuring([&] { clickItem(storeItem("featuredBanner")); }), QStringList{"fb03010002"});
    // Home itself is the main page, not a category of that name.
    EXPECT_EQ(sentDuring([&] { m_pStore->selectCategory(QStringLiteral("Home")); }), QStringList{"fb000001"});
}

TEST_F(StoreDialogView, ACategoryPageSelectsItsFirstOfferAndReportsTheViewOnceAfterTwoSeconds)
{
    openStoreAtHome();
    // sentDuring gives each message that went out during the call as one hex string. The category
    // name is preceded by its length in two bytes, low byte first: Consumables has 11 letters,
    // hence 0b00, and then come the letters themselves.
    EXPECT_EQ(sentDuring([&] { clickItem(storeItem("category_Consumables")); }),
              QStringList{"fb02"
                          "0b00"
                          + QString::fromLatin1(QByteArray("Consumables").toHex()) + "00000001"});
    // The most popular first.
    auto mana = storeOffer("Mana", {77});
    mana.popularity = 10;
    showPotions({mana, storeOffer("Health", {78})});
    EXPECT_EQ(m_pStore->selectedCategoryName(), QStringLiteral("Potions"));
    // Nothing was clicked on this page: its arrival alone selects row 0, and that selection is
    // what starts the wait for the view report checked below.
    EXPECT_EQ(m_pStore->selectedOfferIndex(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return storeItem("offer1") != nullptr; }));
    EXPECT_EQ(textOf(storeItem("selectedOfferName")), QStringLiteral("Mana"));
    QStringList events;
    QObject::connect(m_pHandler.get(), &marok::store::TStoreProtocolMessageHandler::sendStoreEvent, m_pStore.get(),
                     [&] { events << QStringLiteral("event"); });
    // The wait is 300 ms longer than the two seconds after which a view is reported, which leaves
    // the timer some slack. The message ends in the offer's id as four bytes, low byte first: Mana
    // is 77, which is 4d in hex, so 4d000000.
    const QStringList viewEvents = sentDuring([&] { QTest::qWait(2300); });
    EXPECT_EQ(viewEvents, QStringList{"e9004d000000"});
    // A further wait with the same offer selected must stay silent. A repeating timer with a short
    // interval would show up here as a second report.
    EXPECT_EQ(sentDuring([&] { QTest::qWait(300); }), QStringList());
    saveScreenshot(QStringLiteral("store"), QStringLiteral("offers"));

    // Another offer by a click; an index outside the list is ignored.
    clickItem(storeItem("offer1"));
    EXPECT_EQ(m_pStore->selectedOfferIndex(), 1);
    m_pStore->setSelectedOfferIndex(7);
    m_pStore->setSelectedOfferIndex(-1);
    // The list has two rows, so 7 lies past its end and -1 before its start. Both calls leave the
    // clicked row 1 selected; neither is clamped to the nearest row.
    EXPECT_EQ(m_pStore->selectedOfferIndex(), 1);
    // An empty page selects nothing rather than a row past its end.
    QSignalSpy selection(m_pStore.get(), &TStoreDialogController::selectedOfferIndexChanged);
    showPotions({});
    EXPECT_EQ(m_pStore->selectedOfferIndex(), -1);
    // The spy was created after the clicks, so it counts the change made by the empty page alone:
    // from 1 to -1 in one signal, with no stop at row 0 on the way.
    EXPECT_EQ(selection.count(), 1);
    // At index -1 there is no current offer, so trying one on has to return without sending
    // anything.
    EXPECT_EQ(sentDuring([&] { m_pStore->tryOutfitForCurrentOffer(); }), QStringList());
}

TEST_F(StoreDialogView, APurchaseAsksFirstThenGoesOutOnceAndWaitsForTheServer)
{
    // The option is switched on explicitly because the whole first half depends on the question
    // being asked. The ticked box turns it off later, and the second half relies on that.
    m_services.pClientOptions->setBoolOption(marok::config::EClientOption::StoreAskBeforeBuyingProducts, true);
    openStoreAtHome();
    showPotions({storeOffer("Mana", {77})});
    ASSERT_TRUE(QTest::qWaitFor([&] { return storeItem("buyButton0") != nullptr; }));
    // With the option on, the Buy button only opens the question. Nothing goes to the server until
    // the question itself is answered.
    EXPECT_EQ(sentDuring([&] { clickItem(storeItem("buyButton0")); }), QStringList());
    auto& confirmation = m_pStore->purchaseConfirmationDialog();
    ASSERT_TRUE(dialogShows(confirmation));
    auto* pConfirmation = confirmation.dialogItem();
    // The text is built in two steps. The inner arg calls put the quantity 1 and the name Mana
    // into the offer's name, and that result then fills the place in the question.
    EXPECT_EQ(textOf(findItem(pConfirmation, "confirmationText")),
              englishText("store_purchase_confirmation")
                  .arg(englishText("store_offer_name_with_quantity").arg(1).arg(QStringLiteral("Mana"))));
    EXPECT_TRUE(findItem(pConfirmation, "askAgainBox")->isVisible());
    saveScreenshot(QStringLiteral("store"), QStringLiteral("confirmation"));

    clickItem(findItem(pConfirmation, "askAgainBox"));
    const QStringList purchase = sentDuring([&] { clickItem(findItem(pConfirmation, "buyButton")); });
    // The order matters: the view report goes ahead of the purchase. Both carry offer 77 as
    // 4d000000. The purchase ends in 00, the value a purchase has when no configuration comes with
    // it; the configured purchases in the last test have other values there.
    EXPECT_EQ(purchase, (QStringList{"e9004d000000", "fc4d00000000"}));
    EXPECT_FALSE(m_services.pClientOptions->getBoolOption(marok::config::EClientOption::StoreAskBeforeBuyingProducts));
    // The pending mark is set when the purchase is sent and stays until the server answers. While
    // it stands, buyOffer sends nothing, even for the same offer.
    EXPECT_TRUE(m_pStorage->isPurchasePending());
    ASSERT_TRUE(dialogShows(m_pStore->storeMessageDialog()));
    EXPECT_EQ(textOf(findItem(m_pStore->storeMessageDialog().dialogItem(), "captionText")),
              englishText("store_processing_order_caption"));

    // A second purchase before the answer is refused.
    EXPECT_EQ(sentDuring([&] { m_pStore->buyOffer(77); }), QStringList());

    // The success: the dialog with the server's text, and the offer chosen again on the next page.
    Q_EMIT m_pHandler->requestPurchaseSuccessNotification(QStringLiteral("  Thanks \n"));
    // Success clears the mark just as an error does further down. If either answer left it
    // standing, every later purchase in this test would be refused.
    EXPECT_FALSE(m_pStorage->isPurchasePending());
    ASSERT_TRUE(dialogShows(m_pStore->purchaseSuccessDialog()));
    // The server's text arrives with spaces around it and a line break at its end, and the dialog
    // shows it trimmed.
    EXPECT_EQ(textOf(findItem(m_pStore->purchaseSuccessDialog().dialogItem(), "messageText")),
              QStringLiteral("Thanks"));
    saveScreenshot(QStringLiteral("store"), QStringLiteral("success"));
    // The confirm button plays its press, then closes.
    clickItem(findItem(m_pStore->purchaseSuccessDialog().dialogItem(), "confirmButton"));
    // The dialog outlives the click while its button plays, so the test polls for up to five
    // seconds until the item is gone before it goes on to the next page.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pStore->purchaseSuccessDialog().dialogItem() == nullptr; }, 5000));
    showPotions({storeOffer("Health", {78}), storeOffer("Mana", {77})});
    // Mana was row 0 when it was bought and is row 1 on this page. The selection follows the
    // bought offer's id and not its old row, which would now be Health.
    EXPECT_EQ(m_pStore->selectedOfferIndex(), 1);

    // With the option off a purchase goes out at once, its view reported first.
    m_pStore->setSelectedOfferIndex(0);
    // Health has id 78, which is 4e in hex. Selecting it just before starts a new view that has
    // not been reported yet, so the report goes out together with the purchase.
    EXPECT_EQ(sentDuring([&] { m_pStore->buyOffer(78); }), (QStringList{"e9004e000000", "fc4e00000000"}));
    // An error clears the mark.
    Q_EMIT m_pHandler->requestPurchaseErrorNotification(QStringLiteral("Not now"));
    EXPECT_FALSE(m_pStorage->isPurchasePending());
    // Offers the storage does not hold send nothing.
    EXPECT_EQ(sentDuring([&] {
                  // Here the option is off and the error has cleared the pending mark, so neither
                  // the question nor a waiting purchase can be what keeps these calls silent. What
                  // stops them is that the ids, one unknown and one negative, are not found.
                  m_pStore->buyOffer(4242);
                  m_pStore->buyOffer(-3);
              }),
              QStringList());
}

// From the search, Tab goes round the categories, the offer page's filters, its list and buy
// button and the store's buttons, each drawing its focus; Space opens a category, the arrows
// and Return pick an offer.
TEST_F(StoreDialogView, TabGoesRoundTheStoreAndTheKeysOpenACategoryAndPickAnOffer)
{
    openStoreAtHome();
    // The most popular first.
    auto mana = storeOffer("Mana", {77});
    // The popularity puts Mana in row 0 and Health in row 1. The key presses below count on that
    // order.
    mana.popularity = 10;
    showPotions({mana, storeOffer("Health", {78})});
    ASSERT_TRUE(QTest::qWaitFor([&] { return storeItem("buyButton0") != nullptr; }));
    clickItem(storeItem("searchField"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return storeItem("searchField")->hasActiveFocus(); }));
    // The list starts with the stop after the search field and ends with the field itself. A full
    // round therefore brings the focus back to where it began, and the counted Tab presses below
    // start from there.
    expectTabRoundBothWays({"category_Home", "category_Consumables", "category_Potions", "filterBox", "sortBox",
                            "offerList", "buyButton0", "transferCoinsButton", "tradeCharacterButton", "getCoinsButton",
                            "historyButton", "closeButton", "searchField"});

    // Six presses from the search field pass the three categories, the filter box and the sort
    // box, and land on the offer list. A new stop before the list would change this count.
    for (int press = 0; press < 6; ++press)
        QTest::keyClick(&window(), Qt::Key_Tab);
    ASSERT_TRUE(storeItem("offerList")->hasActiveFocus());
    QTest::keyClick(&window(), Qt::Key_Down);
    saveScreenshot(QStringLiteral("store"), QStringLiteral("offers-tab-list"));
    // The list keeps a keyboard position apart from the store's selection. Down moves the position
    // to row 1 while row 0 stays selected, and Return is what makes the two agree.
    EXPECT_EQ(m_pStore->selectedOfferIndex(), 0) << "walking the offers picks none";
    QTest::keyClick(&window(), Qt::Key_Return);
    EXPECT_EQ(m_pStore->selectedOfferIndex(), 1) << "Return picked the offer below";
    EXPECT_EQ(textOf(storeItem("selectedOfferName")), QStringLiteral("Health"));
    // An offer the store selects itself is where the keys go on from, also after one was picked.
    m_pStore->setSelectedOfferIndex(0);
    QTest::keyClick(&window(), Qt::Key_Return);
    // The keyboard position was on row 1 after the first Return. Had it not followed the store's
    // own selection back to row 0, this Return would have picked Health again.
    EXPECT_EQ(m_pStore->selectedOfferIndex(), 0) << "Return picked the offer the store selected";

    // Going back from the offer list, five presses pass the sort box, the filter box, Potions and
    // Consumables, and reach Home.
    for (int press = 0; press < 5; ++press)
        QTest::keyClick(&window(), Qt::Key_Backtab);
    ASSERT_TRUE(storeItem("category_Home")->hasActiveFocus());
    // Space on the focused category sends the same message as selecting Home through the
    // controller, which is the request for the main page.
    EXPECT_EQ(sentDuring([&] { QTest::keyClick(&window(), Qt::Key_Space); }), QStringList{"fb000001"})
        << "Space opened the home page";
}

// Tab enters the purchase question at its box and goes round it and the buttons; Space ticks the
// box and Return then buys with it, as the click on Buy does.
TEST_F(StoreDialogView, TabGoesRoundThePurchaseQuestionAndReturnBuysWithTheBoxAsShown)
{
    m_services.pClientOptions->setBoolOption(marok::config::EClientOption::StoreAskBeforeBuyingProducts, true);
    openStoreAtHome();
    showPotions({storeOffer("Mana", {77})});
    ASSERT_TRUE(QTest::qWaitFor([&] { return storeItem("buyButton0") != nullptr; }));
    clickItem(storeItem("buyButton0"));
    auto& confirmation = m_pStore->purchaseConfirmationDialog();
    ASSERT_TRUE(dialogShows(confirmation));
    QQuickItem* pConfirmation = confirmation.dialogItem();
    QTest::keyClick(&window(), Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return findItem(pConfirmation, "askAgainBox")->hasActiveFocus(); }))
        << "Tab enters the question at its box";
    // The round starts with the box focused and ends on it again, so the next Tab goes to Buy.
    expectTabRoundBothWays({"buyButton", "cancelButton", "askAgainBox"});
    QTest::keyClick(&window(), Qt::Key_Tab);
    saveScreenshot(QStringLiteral("store"), QStringLiteral("confirmation-tab-buy"));
    // The Tab before this moved the focus to Buy for the screenshot. Going back to the box is
    // needed so that Space ticks it and does not press Buy.
    QTest::keyClick(&window(), Qt::Key_Backtab);
    QTest::keyClick(&window(), Qt::Key_Space);
    ASSERT_TRUE(findItem(pConfirmation, "askAgainBox")->property("checked").toBool()) << "Space ticks the box";
    // The focus is still on the box here, so Return buys from anywhere in the question and not
    // just from a focused Buy button. The messages are those of the click in the purchase test.
    EXPECT_EQ(sentDuring([&] { QTest::keyClick(&window(), Qt::Key_Return); }),
              (QStringList{"e9004d000000", "fc4d00000000"}));
    EXPECT_FALSE(m_services.pClientOptions->getBoolOption(marok::config::EClientOption::StoreAskBeforeBuyingProducts))
        << "the ticked box went with the purchase";
}

TEST_F(StoreDialogView, ClosingReportsTheWholeSecondsTheStoreWasOpen)
{
    // Never opened: no event, but the handler learns that the store is closed.
    m_pHandler->setStoreDialogOpen(true);
    // There is no opening time to count from here, so closing must not report a duration.
    EXPECT_EQ(sentDuring([&] { m_pStore->closeDialog(); }), QStringList());

    openStoreAtHome();
    // Descriptions are asked anew after a close.
    Q_EMIT m_pHandler->storeOfferDescriptionReceived(5, QStringLiteral("Old text"));
    // The description has to be present before the close. Otherwise finding it absent afterwards
    // would prove nothing.
    ASSERT_TRUE(m_pStore->descriptionManager().getDescription(5).has_value());
    // The fixture's clock moves on by 125.9 seconds. Only whole seconds are reported, cut off and
    // not rounded: 125 is 7d in hex and gives 7d000000, where rounding would give 7e. Had the
    // repeated answer below restarted the count, the report would be zero.
    m_nowNanoseconds += 125900000000LL;
    // A repeated answer while open keeps the open time.
    Q_EMIT m_pHandler->requestOpenStoreDialog();
    EXPECT_EQ(sentDuring([&] { clickItem(storeItem("closeButton")); }), QStringList{"e9037d000000"});
    EXPECT_EQ(m_pStore->dialogItem(), nullptr);
    // Closing also drops what the server has sent: the categories in the storage, the descriptions
    // and the controller's list. The next opening therefore starts from the server's new answer
    // and not from old data.
    EXPECT_FALSE(m_pStorage->hasCategories());
    EXPECT_FALSE(m_pStore->descriptionManager().getDescription(5).has_value());
    EXPECT_TRUE(m_pStore->categoryList().isEmpty());
    // A purchase answer after the close asks for nothing again.
    EXPECT_EQ(sentDuring([&] { Q_EMIT m_pHandler->requestPurchaseSuccessNotification("x"); }), QStringList());
}

// One entry of the sort box, with the order it must store and the message it must send.
struct TSortCase
{
    // Becomes part of the test's name through the generator below, so it has to be unique and made
    // of letters and digits alone.
    const char* name;
    // Counts from 0 as the box does, while sortOrder counts from 1. Entry 1, for example, stores
    // order 2.
    int index;
    int sortOrder;
    // The message as hex; its last byte is the sort order and not the index, so entry 1 reports
    // 02.
    const char* event;
};

// Runs one test for each TSortCase. The index is set on the controller directly, so no key filters
// are needed.
class StoreDialogSort
    : public StoreViewTest
    , public ::testing::WithParamInterface<TSortCase>
{
};

TEST_P(StoreDialogSort, AnIndexSetsItsSortOrderAndReportsIt)
{
    const TSortCase& c = GetParam();
    openStoreAtHome();
    showPotions({storeOffer("Mana", {77})});
    // The report is expected for index 0 as well, so the first entry of the box is not treated as
    // nothing chosen.
    EXPECT_EQ(sentDuring([&] { m_pStore->setSelectedSortOrderIndex(c.index); }), QStringList{c.event});
    EXPECT_EQ(m_pStorage->getSortOrder(), c.sortOrder);
    EXPECT_EQ(m_pStore->selectedSortOrderIndex(), c.index);
}

INSTANTIATE_TEST_SUITE_P(Orders, StoreDialogSort,
                         ::testing::Values(TSortCase{"Popularity", 0, 1, "e90201"}, TSortCase{"Name", 1, 2, "e90202"},
                                           TSortCase{"Newest", 2, 3, "e90203"}),
                         [](const ::testing::TestParamInfo<TSortCase>& info) { return std::string(info.param.name); });

TEST_F(StoreDialogView, AFilterEntryIsItsTagAndTheFirstEntryClearsIt)
{
    openStoreAtHome();
    // One tag has several words and the other has one. The first also contains text that the box
    // uses to decorate its entries, so cutting that decoration off an entry to get the tag back
    // would damage it.
    m_pStorage->setFilterTags({QStringLiteral("Show small"), QStringLiteral("big")});
    auto small = storeOffer("Small", {80});
    small.filterTag = QStringLiteral("Show small");
    auto big = storeOffer("Big", {81});
    big.filterTag = QStringLiteral("big");
    showPotions({small, big});
    // The two tags get one more entry in front that stands for no filter. Index 1 is therefore the
    // first tag, index 2 the second, and 3 is already past the end.
    ASSERT_EQ(m_pStore->filterTagsModel().size(), 3);
    // A tag that holds the entries' decoration stays whole.
    // The shown offer asks for its description on the way; the filter's event is what counts here.
    EXPECT_EQ(sentDuring([&] { m_pStore->setSelectedFilterTagIndex(1); }).filter(QRegularExpression("^e9")),
              QStringList{"e901"
                          "0a00"
                          + QString::fromLatin1(QByteArray("Show small").toHex())});
    EXPECT_EQ(m_pStorage->getActiveFilterTag(), QStringLiteral("Show small"));
    EXPECT_EQ(m_pStore->selectedFilterTagIndex(), 1);
    // Each offer carries a different tag, so filtering by one leaves a single offer and clearing
    // the filter brings back both.
    EXPECT_EQ(m_pStore->availableOffers().size(), 1);
    // Clearing the filter is not reported. The expression keeps the messages that start with e9,
    // so a description request for the newly shown offer does not disturb the check.
    EXPECT_EQ(sentDuring([&] { m_pStore->setSelectedFilterTagIndex(0); }).filter(QRegularExpression("^e9")),
              QStringList());
    EXPECT_EQ(m_pStorage->getActiveFilterTag(), QString());
    EXPECT_EQ(m_pStore->availableOffers().size(), 2);
    // The entries run from 0 to 2, so this index is one past the last. The messages are compared
    // unfiltered: an ignored index must not even ask for a description.
    EXPECT_EQ(sentDuring([&] { m_pStore->setSelectedFilterTagIndex(3); }), QStringList());
}

TEST_F(StoreDialogView, DuringAFightASuccessGoesToTheGameWindowInsteadOfADialog)
{
    openStoreAtHome();
    // This state is what sets the test apart from the purchase test, where the same signal opens
    // the success dialog.
    m_pSession->getPlayerData()->setPlayerStates({7});
    for (const bool showStoreMessages : {false, true}) {
        // The actions pile up across both rounds, so without clearing them the second round would
        // also count those of the first.
        m_publishedActions.clear();
        m_services.pClientOptions->setBoolOption(marok::config::EClientOption::GameWindowShowStoreMessages,
                                                 showStoreMessages);
        Q_EMIT m_pHandler->requestPurchaseSuccessNotification(QStringLiteral(" Bought. "));
        EXPECT_FALSE(dialogShows(m_pStore->purchaseSuccessDialog()));
        std::vector<int> types;
        for (const auto& pAction : m_publishedActions) {
            types.push_back(pAction->getType());
            EXPECT_EQ(static_cast<const marok::gameactions::TGameActionAddTextMessage&>(*pAction).getText(),
                      QStringLiteral("Bought."));
        }
        // One message is published whatever the option says. With the option on, a second one of
        // another type comes ahead of it, and both carry the trimmed text.
        EXPECT_EQ(types, showStoreMessages ? (std::vector<int>{158, 157}) : (std::vector<int>{157}));
    }
}

// One offer to try on, with the request that must come of it.
struct TTryOnCase
{
    const char* name;
    int visualisation;
    int gender;
    int tryOnMode;
    // The purpose the request must carry. Zero means that no request may be published at all, and
    // expectedLook is then not looked at.
    int expectedMode;
    int expectedLook;
};

// Runs one test for each TTryOnCase, again by calls on the controller alone.
class StoreDialogTryOn
    : public StoreViewTest
    , public ::testing::WithParamInterface<TTryOnCase>
{
};

TEST_P(StoreDialogTryOn, TheLookAndModeFollowTheOffer)
{
    const TTryOnCase& c = GetParam();
    openStoreAtHome();
    auto offer = storeOffer("Look", {90});
    offer.visualisation.kind = c.visualisation;
    // The three looks have different numbers, so the value in the request tells which field it was
    // taken from. Kinds 1 and 2 use this one, while kind 4 takes the male or the female look by
    // the gender.
    offer.visualisation.appearanceTypeId = 300;
    offer.visualisation.maleAppearanceTypeId = 301;
    offer.visualisation.femaleAppearanceTypeId = 302;
    offer.visualisation.gender = c.gender;
    offer.tryOnMode = c.tryOnMode;
    showPotions({offer});
    // Drops whatever opening the store and showing the page published, so that the count below is
    // of the try-on alone.
    m_publishedActions.clear();
    m_pStore->tryOutfitForCurrentOffer();
    if (c.expectedMode == 0) {
        EXPECT_TRUE(m_publishedActions.empty());
        return;
    }
    ASSERT_EQ(m_publishedActions.size(), 1u);
    const auto& action = static_cast<const marok::gameactions::TGameActionRequestOutfitsFromServer&>(
        *m_publishedActions.front());
    EXPECT_EQ(action.getType(), 102);
    // The purpose is not simply the offer's mode. Mode 1 goes out as 1, but mode 2 goes out as 3,
    // as the hireling case shows.
    EXPECT_EQ(int(action.getPurpose()), c.expectedMode);
    EXPECT_EQ(int(action.getFirstValue()), c.expectedLook);
}

// The last two rows each take away one condition. Kind 3 yields nothing although its mode is 1,
// and mode 0 yields nothing although kind 2 can be tried on.
INSTANTIATE_TEST_SUITE_P(
    Looks, StoreDialogTryOn,
    ::testing::Values(TTryOnCase{"Mount", 1, 1, 1, 1, 300}, TTryOnCase{"OutfitOnAHireling", 2, 1, 2, 3, 300},
                      TTryOnCase{"BothGendersMale", 4, 1, 1, 1, 301}, TTryOnCase{"BothGendersFemale", 4, 2, 1, 1, 302},
                      TTryOnCase{"ObjectNever", 3, 1, 1, 0, 0}, TTryOnCase{"NoTryOnMode", 2, 1, 0, 0, 0}),
    [](const ::testing::TestParamInfo<TTryOnCase>& info) { return std::string(info.param.name); });

TEST_F(StoreDialogView, FeaturedOffersWrapBothWays)
{
    openStoreAtHome();
    marok::store::TStoreFeaturedOfferData first;
    // One identifier starts with a slash and the other does not. Both must end up with exactly one
    // slash between the store's address and the file name.
    first.imageIdentifier = QStringLiteral("/a.png");
    marok::store::TStoreFeaturedOfferData second;
    second.imageIdentifier = QStringLiteral("b.png");
    m_pStorage->setHomePage({first, second}, 4, {}, 1);
    EXPECT_EQ(m_pStore->featuredOffers(),
              (QStringList{"https://static.invalid/store/a.png", "https://static.invalid/store/b.png"}));
    EXPECT_EQ(m_pStore->featuredOfferIndex(), 0);
    // Going back from the first of two offers lands on the last, index 1, and going on from there
    // returns to 0.
    m_pStore->getPreviousFeaturedOffer();
    EXPECT_EQ(m_pStore->featuredOfferIndex(), 1);
    m_pStore->getNextFeaturedOffer();
    EXPECT_EQ(m_pStore->featuredOfferIndex(), 0);
    m_pStorage->setHomePage({}, 4, {}, 1);
    // Without offers the index is -1. Stepping on must leave it there, because there is no count
    // to wrap around.
    EXPECT_EQ(m_pStore->featuredOfferIndex(), -1);
    m_pStore->getNextFeaturedOffer();
    EXPECT_EQ(m_pStore->featuredOfferIndex(), -1);
}

TEST_F(StoreDialogView, TheHistoryPagesAndAsksForDetails)
{
    openStoreAtHome();
    // The request ends in 1a, which is 26, the number of rows the page below is filled with.
    EXPECT_EQ(sentDuring([&] { clickItem(storeItem("historyButton")); }), QStringList{"fd1a"});
    EXPECT_TRUE(m_pStore->transactionHistoryLoading());
    marok::store::TTransactionHistoryPage page;
    page.currentPage = 0;
    page.pageCount = 2;
    for (quint32 row = 0; row < 26; ++row) {
        marok::store::TTransactionHistoryEntry entry;
        entry.transactionId = 4700 + row;
        entry.time = 1700000000 + row;
        entry.amount = row % 2 ? 250 : -100;
        entry.description = QStringLiteral("Row %1 <b>").arg(row);
        // Row 11 alone has details. Its id is 4700 + 11 = 4711, the transaction asked for at the
        // end of the test.
        entry.detailsAvailable = row == 11;
        page.entries.push_back(entry);
    }
    m_pStorage->setTransactionHistory(page);
    EXPECT_FALSE(m_pStore->transactionHistoryLoading());
    // The history is not a category, so while it is shown no category name is selected.
    EXPECT_EQ(m_pStore->selectedCategoryName(), QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return storeItem("historyRow3") != nullptr; }));
    // Pages count from 0 in the data and from 1 on screen: currentPage 0 of pageCount 2 reads as 1
    // of 2.
    EXPECT_EQ(textOf(storeItem("pageText")), englishText("page_current_and_max").arg(1).arg(2));
    saveScreenshot(QStringLiteral("store"), QStringLiteral("history"));
    // The next page is number 1 counted from 0, sent as 01000000, followed by the 26 rows wanted.
    EXPECT_EQ(sentDuring([&] { clickItem(storeItem("nextPageButton")); }), QStringList{"fe010000001a"});
    // No answer for the next page has arrived, so the storage still holds page 0, and there is
    // nothing before it to ask for.
    EXPECT_EQ(sentDuring([&] { m_pStore->previousTransactionPage(); }), QStringList());

    m_publishedActions.clear();
    m_pStore->requestTransactionDetailsAndShowPage(4711);
    ASSERT_EQ(m_publishedActions.size(), 1u);
    EXPECT_EQ(m_publishedActions.front()->getType(), 280);
    // The dialog opens with the request itself; the test delivers no details before looking for
    // it.
    EXPECT_NE(m_pStore->transactionDetailsDialog().dialogItem(), nullptr);
}

TEST_F(StoreDialogView, CoinsAreGivenOnlyInWholePacketsOfTheTransferableCoins)
{
    openStoreAtHome();
    m_pStorage->setCreditPacketSize(5);
    clickItem(storeItem("transferCoinsButton"));
    auto& gift = m_pStore->transferCreditsDialog();
    ASSERT_TRUE(dialogShows(gift));
    EXPECT_EQ(gift.transferableCredits(), 250);
    EXPECT_EQ(textOf(findItem(gift.dialogItem(), "transferableText")),
              englishText("store_gift_marok_coins_transferable_amount").arg(QStringLiteral("250")));
    saveScreenshot(QStringLiteral("store"), QStringLiteral("gift"));
    // Each call breaks one rule: no coins, 7 is not a multiple of 5, 255 is a multiple but above
    // the 250 available, a name of spaces, and a name of 30 characters. The last two use the valid
    // amount 250, so the name alone is what gets them refused.
    const QStringList refused = sentDuring([&] {
        gift.requestTransfer(QStringLiteral("Bob"), 0);
        gift.requestTransfer(QStringLiteral("Bob"), 7);
        gift.requestTransfer(QStringLiteral("Bob"), 255);
        gift.requestTransfer(QStringLiteral("   "), 250);
        gift.requestTransfer(QString(30, QLatin1Char('x')), 250);
    });
    EXPECT_EQ(refused, QStringList());
    EXPECT_TRUE(dialogShows(gift));
    findItem(gift.dialogItem(), "recipientField")->setProperty("text", QStringLiteral("Bob"));
    findItem(gift.dialogItem(), "amountField")->setProperty("value", 250);
    // The name follows its length, 0300 for three letters, and then comes the amount in four
    // bytes, low byte first: 250 is fa in hex.
    EXPECT_EQ(sentDuring([&] { clickItem(findItem(gift.dialogItem(), "giftButton")); }),
              QStringList{"ef0300426f62fa000000"});
    EXPECT_EQ(gift.dialogItem(), nullptr);

    // Less than one packet: a message instead of the dialog.
    m_pStorage->setBalance(marok::store::TStoreBalance{1500, 4, 0, 0, true});
    // The balance now has 4 transferable coins against a packet of 5, so not one packet can be
    // given, however large the total of 1500 is.
    m_pStore->requestTransferCredits();
    EXPECT_EQ(gift.dialogItem(), nullptr);
    EXPECT_TRUE(dialogShows(m_pStore->storeMessageDialog()));
}

// The gift typed from the keyboard, then given by Return or by a click on Gift: the amount field
// shows what is given, or Gift is disabled and the dialog says why. Tab goes round its fields
// and buttons, each drawing its focus.
TEST_F(StoreDialogView, GiftCoinsGivesWhatItsFieldsShow)
{
    // One amount typed into the gift dialog and what must come of it. A gift that goes out closes
    // the dialog, so shown and giftDisabled are compared just for the cases that send nothing.
    struct TCase
    {
        const char* name;
        const char* typed;
        bool pressReturn;
        // What the amount field reads afterwards. It can differ from what was typed: 12345 is
        // brought down to 250, and 0 is raised to 5.
        const char* shown;
        // The amount's four bytes in the body, or empty when nothing went.
        const char* sentAmount;
        bool giftDisabled;
    };
    // Coins go in packets of five, 250 at most.
    const TCase cases[] = {
        {"one", "1", false, "1", "", true},
        // Return shows the amount the one corrects to, and gives nothing yet.
        {"one and Return", "1", true, "5", "", false},
        {"two packets", "10", false, "10", "0a000000", false},
        {"two packets and Return", "10", true, "10", "0a000000", false},
        {"five digits", "12345", false, "250", "fa000000", false},
        {"five digits and Return", "12345", true, "250", "fa000000", false},
        {"the maximum", "250", false, "250", "fa000000", false},
        {"one above the maximum", "251", true, "250", "fa000000", false},
        {"zero", "0", false, "5", "05000000", false},
        {"zero and Return", "0", true, "5", "05000000", false},
        {"not whole packets", "7", false, "7", "", true},
        {"not whole packets and Return", "7", true, "7", "", true},
    };
    openStoreAtHome();
    m_pStorage->setCreditPacketSize(5);
    auto& gift = m_pStore->transferCreditsDialog();
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // A gift that went out has closed the dialog, and a refused one is cancelled at the end of
        // its round, so each case begins with a newly opened dialog.
        if (gift.dialogItem() == nullptr)
            clickItem(storeItem("transferCoinsButton"));
        ASSERT_TRUE(dialogShows(gift));
        QQuickItem* pRecipient = findItem(gift.dialogItem(), "recipientField");
        QQuickItem* pAmount = findItem(gift.dialogItem(), "amountField");
        ASSERT_TRUE(pRecipient != nullptr && pAmount != nullptr);
        ASSERT_TRUE(pRecipient->hasActiveFocus()) << "the recipient comes first";
        // Selecting everything first makes the typed text replace what the field holds. Without it
        // the new text would be added to the old.
        QTest::keyClick(&window(), Qt::Key_A, Qt::ControlModifier);
        typeLatin1(QStringLiteral("Bob"));
        QTest::keyClick(&window(), Qt::Key_Tab);
        ASSERT_TRUE(pAmount->hasActiveFocus()) << "Tab goes on to the amount";
        QTest::keyClick(&window(), Qt::Key_A, Qt::ControlModifier);
        typeLatin1(QString::fromLatin1(testCase.typed));
        const QString sentAmount = QString::fromLatin1(testCase.sentAmount);
        const QStringList sent = sentDuring([&] {
            if (testCase.pressReturn)
                QTest::keyClick(&window(), Qt::Key_Return);
            else
                clickItem(findItem(gift.dialogItem(), "giftButton"));
        });
        // The fixed part is the message code, the name's length and Bob; the case supplies the
        // amount. An empty sentAmount means that no message at all may go out.
        EXPECT_EQ(sent, sentAmount.isEmpty() ? QStringList() : QStringList{"ef0300426f62" + sentAmount});
        if (!sentAmount.isEmpty()) {
            EXPECT_EQ(gift.dialogItem(), nullptr);
            continue;
        }
        EXPECT_EQ(shownContentText(pAmount), QString::fromLatin1(testCase.shown));
        // After Return the amount 1 has become 5, so Gift is enabled although nothing was sent,
        // and a second confirmation could give it. The 7 stays as typed and keeps Gift disabled.
        EXPECT_EQ(findItem(gift.dialogItem(), "giftButton")->isEnabled(), !testCase.giftDisabled);
        // The reason names the packet size and the most that can be given. It must be empty
        // whenever Gift is enabled, so the two cannot contradict each other.
        EXPECT_EQ(textOf(findItem(gift.dialogItem(), "blockedReasonText")),
                  testCase.giftDisabled ? englishText("store_gift_blocked_packets").arg(5).arg(250) : QString());
        gift.requestCancel();
    }

    clickItem(storeItem("transferCoinsButton"));
    ASSERT_TRUE(dialogShows(gift));
    typeLatin1(QStringLiteral("Bob"));
    // The order starts after the recipient field, where the focus is once the name is typed, and
    // ends on that field when the round is complete.
    const QStringList order{"amountField", "amountSlider", "giftButton", "cancelButton", "recipientField"};
    for (const bool forward : {true, false}) {
        SCOPED_TRACE(forward ? "Tab" : "Shift+Tab");
        QStringList visited;
        for (const TTabStop& stop : tabRound(forward)) {
            visited << stop.name;
            EXPECT_TRUE(stop.focusDrawn) << stop.name.toStdString();
        }
        QStringList expected = order;
        if (!forward) {
            // Going backwards visits the same stops in reverse but still ends on the recipient
            // field, so the last entry keeps its place: cancel, gift, slider, amount, recipient.
            std::reverse(expected.begin(), expected.end() - 1);
        }
        EXPECT_EQ(visited, expected);
    }
    saveScreenshot(QStringLiteral("store"), QStringLiteral("gift_typed"));
}

TEST_F(StoreDialogView, ConfiguredPurchasesCarryTheirChoices)
{
    m_services.pClientOptions->setBoolOption(marok::config::EClientOption::StoreAskBeforeBuyingProducts, true);
    openStoreAtHome();
    // Makes an offer that needs input from the player before it can be bought, such as a new name
    // or a target world.
    auto configured = [](const char* name, marok::store::TOfferID id) {
        auto offer = storeOffer(name, {id});
        offer.needsUserConfiguration = true;
        return offer;
    };
    showPotions({storeOffer("Mana", {77}), configured("Name", 88), configured("World", 89), configured("Hireling", 90),
                 configured("Main", 91)});
    // An offer that needs configuration goes out at once and unasked although the option is on.
    // The server answers by asking for the input, and the question comes after that. Offer 88 is
    // 58 in hex, and the trailing 00 says that no choices are attached yet.
    EXPECT_EQ(sentDuring([&] { m_pStore->buyOffer(88); }), QStringList{"fc5800000000"});
    // Answers the purchase question as its button would and returns what was sent, so each kind of
    // configuration can be compared as a pair of view report and purchase.
    auto confirm = [&] { return sentDuring([&] { m_pStore->purchaseConfirmationDialog().purchaseRequested(true); }); };
    // An error answer is used just to clear the pending mark. Without it the next configured
    // purchase would be refused.
    auto answer = [&] { Q_EMIT m_pHandler->requestPurchaseErrorNotification(QStringLiteral("done")); };

    Q_EMIT m_pHandler->requestCharacterNameChangeInputDialog(88);
    m_pStore->characterNameDialog().onOkClicked(QStringLiteral("Newname"));
    EXPECT_FALSE(m_pStore->purchaseConfirmationDialog().showAskAgainCheckbox());
    // Where the first request had 00, the value is now 01, followed by the name with its length:
    // Newname has 7 letters, so 0700. The other kinds below follow the same pattern with 02, 03
    // and 04.
    EXPECT_EQ(confirm(), (QStringList{"e90058000000", "fc580000000107004e65776e616d65"}));
    // A configured purchase leaves the player's choice to be asked alone.
    EXPECT_TRUE(m_services.pClientOptions->getBoolOption(marok::config::EClientOption::StoreAskBeforeBuyingProducts));
    answer();

    marok::store::TWorldTransferInformation information;
    information.targetWorlds = {{QStringLiteral("Solvia"), false, false, 0}};
    Q_EMIT m_pHandler->requestCharacterWorldChangeInputDialog(89, information);
    ASSERT_TRUE(dialogShows(m_pStore->worldTransferDialog()));
    m_pStore->worldTransferDialog().requestWorldTransfer(QStringLiteral("Solvia"));
    EXPECT_EQ(confirm(), (QStringList{"e90059000000", "fc59000000020600536f6c766961"}));
    answer();

    Q_EMIT m_pHandler->requestHirelingInputDialog(90);
    m_pStore->hirelingDialog().requestHireling(QStringLiteral("Bertram"), 2);
    // The preview is read while the question is still open, because the offer is taken from that
    // dialog.
    const auto* pVisualisation = m_pStore->purchaseConfirmationDialog().offer()->getVisualisation();
    // The request and the preview number the choice differently: the 2 passed to requestHireling
    // is shown as 1 here but goes out unchanged as the last byte, 02, of the purchase.
    EXPECT_EQ(pVisualisation->property("genderToShow").toInt(), 1);
    EXPECT_EQ(confirm(), (QStringList{"e9005a000000", "fc5a0000000307004265727472616d02"}));
    answer();

    Q_EMIT m_pHandler->requestMainCharacterChangeInputDialog(91, {{QStringLiteral("Ayla"), "W", "Knight", 10}});
    m_pStore->mainCharacterDialog().requestMainCharChange(QStringLiteral("Ayla"));
    EXPECT_EQ(confirm(), (QStringList{"e9005b000000", "fc5b00000004040041796c61"}));
    answer();

    // The server's extra confirmation for a plain offer.
    Q_EMIT m_pHandler->requestConfirmationDialog(77, QStringLiteral("Really?"));
    ASSERT_TRUE(dialogShows(m_pStore->extraConfirmationDialog()));
    // This answer buys straight away. The ordinary question does not follow, although the option
    // that asks for it is still on. The purchase ends in 06 and carries no further data.
    EXPECT_EQ(sentDuring([&] { m_pStore->extraConfirmationDialog().onDialogButtonClicked(0, false); }),
              (QStringList{"e9004d000000", "fc4d00000006"}));
    EXPECT_FALSE(dialogShows(m_pStore->extraConfirmationDialog()));
    answer();

    // A configuration answer for an offer the storage no longer holds sends nothing.
    Q_EMIT m_pHandler->requestCharacterNameChangeInputDialog(4242);
    m_pStore->characterNameDialog().onOkClicked(QStringLiteral("Other"));
    // The offer is looked up again when the name comes back. As it is not found, the question has
    // nothing to show and must not open.
    EXPECT_FALSE(dialogShows(m_pStore->purchaseConfirmationDialog()));
}

}  // namespace storedialog_view_test
