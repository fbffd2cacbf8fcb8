// The market's item list over a session of the kit's appearances: name search, classification and
// tier choices, a selection the filter hides, details for an item from elsewhere, the depot-only
// option, a session change with the dialog open and an offer kind the market does not know.
#include "marketviewfixture.h"

#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "exaltation/exaltationstorage.h"
#include "game/gamesessionmetainfo.h"
#include "main/messagecapture.h"
#include "main/testwaits.h"
#include "market/marketprotocolmessagehandler.h"
#include "market/marketstorage.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace marketfilters_test {

using marok::market::TMarketController;
using marok::market::TMarketProtocolMessageHandler;
using namespace marok::test::marketview;

// Belongs to category 20 and has classification 2. With the forge's tiers 0 to 2 it fills three
// rows of the list when no tier is chosen and one row when a tier is.
constexpr quint16 KIT_CLASSIFIED_BLADE = 114;

class MarketFiltersTest : public MarketViewTest
{
protected:
    void SetUp() override
    {
        // The base class goes first here and last in TearDown, since the session is built from its
        // m_services and connected to its m_pMarket. The connection has to stand before
        // openMarket, because the dialog opens in answer to a signal of the session.
        MarketViewTest::SetUp();
        m_pSession = newMarketSession();
        m_pMarket->connectToGameSession(m_pSession);
        openMarket(*m_pSession);
    }

    void TearDown() override
    {
        // Lets the controller drop the session before the base class takes its own objects down.
        m_pMarket->connectToGameSession(nullptr);
        MarketViewTest::TearDown();
    }

    // A session whose forge knows classification 2 with tiers 0 to 2, and a depot with creature
    // product 140.
    std::shared_ptr<marok::test::TGameSessionDouble> newMarketSession()
    {
        auto pSession = std::make_shared<marok::test::TGameSessionDouble>(m_services);
        pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
        pSession->getExaltationStorage()->setBaseData(1, 1, 1, 1, 1, 1, 1, 1, 1, 1, {{100, 0, 2}, {200, 1, 2}});
        // The only depot entry, 7 pieces of type 140. It is why the depot-only switch cuts the ten
        // creature products down to one row.
        pSession->getMarketStorage()->setObjectCounts({{marok::container::TObjectCountKey{140, 0}, 7}});
        return pSession;
    }

    void openMarket(marok::game::IGameSession& session)
    {
        // Emits the handler's signal directly in place of a message. The dialog must exist as soon
        // as the emit returns, because the next line checks for it without waiting.
        Q_EMIT session.getMarketProtocolMessageHandler()->requestOpenMarketDialog();
        ASSERT_NE(m_pMarket->dialogItem(), nullptr);
    }

    void chooseCategory(int category)
    {
        // Hands the current depot-only state back to the controller, so that choosing a category
        // does not switch the option as a side effect. searchName does the same.
        m_pMarket->onMarketCategorySelected(category, false, false, false, false, m_pMarket->showLockerOnly());
    }

    void searchName(const QString& name)
    {
        m_pMarket->onMarketFilterSelected(name, false, false, false, false, m_pMarket->showLockerOnly());
    }

    std::shared_ptr<marok::test::TGameSessionDouble> m_pSession;
};

TEST_F(MarketFiltersTest, ANameSearchCoversEveryCategoryAndOffersTheClassificationChoices)
{
    // Starts in a category without classifications, where the list of choices is a single empty
    // string, so that the search has to switch the boxes on and not just leave them on.
    chooseCategory(CREATURE_PRODUCTS_CATEGORY);
    EXPECT_FALSE(m_pMarket->enableTierAndClassificationSelection());
    EXPECT_EQ(m_pMarket->availableClassifications(), QStringList{QString()});
    QSignalSpy categoryChanges(m_pMarket.get(), &TMarketController::selectedCategoryChanged);

    searchName(QStringLiteral("blade"));
    // A name search belongs to no category, which the controller shows as -1, and the move from
    // the chosen category is announced once.
    EXPECT_EQ(m_pMarket->selectedCategory(), -1);
    EXPECT_EQ(categoryChanges.count(), 1);
    EXPECT_TRUE(m_pMarket->enableTierAndClassificationSelection());
    EXPECT_TRUE(m_pMarket->enableTierSelection());
    EXPECT_EQ(m_pMarket->indexOfSelectedClassification(), 0);
    EXPECT_EQ(m_pMarket->indexOfSelectedTier(), 0);
    EXPECT_EQ(m_pMarket->availableClassifications(),
              (QStringList{englishText("market_filter_class_all"), englishText("market_filter_class_none"),
                           englishText("market_filter_class").arg(2)}));
    // Tier 0 of every classification: the blade's first row.
    ASSERT_EQ(m_pMarket->itemList().rowCount(), 1);
    EXPECT_EQ(m_pMarket->itemList().displayTypeIdAt(0), KIT_CLASSIFIED_BLADE);
}

// The tier box of a name search shows only where there are tiers to choose: before the forge has
// told the classifications and their tiers, the search offers none.
TEST_F(MarketFiltersTest, ANameSearchShowsTheTierBoxOnlyWithTiersToChoose)
{
    // This session gets no setBaseData call, so it knows neither classifications nor tiers.
    auto pWithoutForge = std::make_shared<marok::test::TGameSessionDouble>(m_services);
    pWithoutForge->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
    m_pMarket->connectToGameSession(pWithoutForge);
    openMarket(*pWithoutForge);
    searchName(QStringLiteral("pelt"));
    ASSERT_TRUE(m_pMarket->enableTierAndClassificationSelection());
    // The controller still reports the tier choice as enabled although its list is empty, so the
    // view has to look at both before it shows the box.
    ASSERT_TRUE(m_pMarket->enableTierSelection());
    EXPECT_TRUE(m_pMarket->availableTiers().isEmpty());
    QQuickItem* pTiers = marketItem("tierBox");
    ASSERT_NE(pTiers, nullptr);
    // One turn of the event loop, so that pending changes reach the view before the visibility is
    // read.
    QTest::qWait(0);
    EXPECT_TRUE(marketItem("classificationBox")->isVisible());
    EXPECT_FALSE(pTiers->isVisible()) << "an empty tier box";
    saveScreenshot(QStringLiteral("market"), QStringLiteral("name-search-without-tiers"));

    // With the forge's tiers known, the category of the classified blade offers them.
    m_pMarket->connectToGameSession(m_pSession);
    openMarket(*m_pSession);
    chooseCategory(20);
    // Looked up again because the change of session closed the dialog, and the earlier pointer
    // belonged to that one.
    pTiers = marketItem("tierBox");
    EXPECT_TRUE(QTest::qWaitFor([&] { return pTiers->isVisible(); }));
    EXPECT_EQ(pTiers->property("count").toInt(), 3);
}

TEST_F(MarketFiltersTest, TheClassificationChoiceDecidesTheTiersOnOffer)
{
    // The index counts the entries of the box: 0 is all classes, 1 is no class and 2 is the
    // forge's first classification, which here happens to be number 2 as well. Index 3 lies past
    // the end of the three entries.
    struct TCase
    {
        const char* name;
        int classificationIndex;
        bool tiersEnabled;
        int tierIndex;
        QStringList tiers;
        int bladeRows;
    };
    const QString tier = englishText("market_filter_tier");
    const TCase cases[] = {
        {"all classes: every tier, the first chosen", 0, true, 0, {tier.arg(0), tier.arg(1), tier.arg(2)}, 1},
        {"no class: no tiers, no blade", 1, false, -1, {}, 0},
        {"class 2: its tiers", 2, true, 0, {tier.arg(0), tier.arg(1), tier.arg(2)}, 1},
        {"past the list: no filter by class", 3, false, -1, {}, 3},
    };
    chooseCategory(20);
    ASSERT_TRUE(m_pMarket->enableTierAndClassificationSelection());
    // The cases run in order on one controller, so each starts from the state the one before left.
    // The third case therefore also shows that the tiers come back after the second has emptied
    // them.
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The last argument is the depot-only choice. It is false because the depot holds no
        // blade, and true would hide the rows counted below.
        m_pMarket->onClassificationFilterWasSelected(testCase.classificationIndex, QString(), false, false, false,
                                                     false, false);
        EXPECT_EQ(m_pMarket->enableTierSelection(), testCase.tiersEnabled);
        EXPECT_EQ(m_pMarket->indexOfSelectedTier(), testCase.tierIndex);
        EXPECT_EQ(m_pMarket->availableTiers(), testCase.tiers);
        int bladeRows = 0;
        for (int row = 0; row < m_pMarket->itemList().rowCount(); ++row)
            bladeRows += m_pMarket->itemList().displayTypeIdAt(row) == KIT_CLASSIFIED_BLADE ? 1 : 0;
        // With a tier chosen the blade has one row. The last case chooses neither class nor tier,
        // so the rows of tiers 0, 1 and 2 all count, which makes 3.
        EXPECT_EQ(bladeRows, testCase.bladeRows);
    }
    // The view's boxes follow.
    EXPECT_EQ(marketItem("classificationBox")->property("count").toInt(), 3);
}

TEST_F(MarketFiltersTest, AFilterThatHidesTheSelectedItemClearsTheSelectionWithoutABrowse)
{
    int browses = 0;
    QObject::connect(m_pSession->getMarketProtocolMessageHandler().get(),
                     &TMarketProtocolMessageHandler::sendMarketBrowse, [&browses] { ++browses; });
    QSignalSpy selections(m_pMarket.get(), &TMarketController::itemListSelectionRequest);
    chooseCategory(CREATURE_PRODUCTS_CATEGORY);
    // Selecting the row asks for the item's offers once. The same count at the end shows that
    // neither the reselection nor the cleared selection sends another request.
    m_pMarket->onMarketCategoryItemSelected(FIRST_CREATURE_PRODUCT, 0);
    ASSERT_EQ(browses, 1);
    EXPECT_EQ(dialogProperty("selectedAppearanceTypeID").toInt(), 140);

    // Still listed: selected again at its row.
    chooseCategory(CREATURE_PRODUCTS_CATEGORY);
    ASSERT_GE(selections.count(), 1);
    EXPECT_GE(selections.last().at(0).toInt(), 0);
    EXPECT_EQ(m_pMarket->selectedAppearanceTypeId(), 140);

    searchName(QStringLiteral("no such thing"));
    EXPECT_EQ(dialogProperty("selectedAppearanceTypeID").toInt(), 0);
    // Row -1 tells the view to select nothing, and the type number drops to 0 together with it.
    EXPECT_EQ(selections.last().at(0).toInt(), -1);
    EXPECT_EQ(browses, 1);
}

TEST_F(MarketFiltersTest, DetailsForAnItemFromElsewhereRestrictTheEmptyListToIt)
{
    QSignalSpy selections(m_pMarket.get(), &TMarketController::itemListSelectionRequest);
    ASSERT_EQ(m_pMarket->itemList().rowCount(), 0);
    marok::market::TMarketItemDetails details;
    details.appearanceTypeId = 143;
    // No category or row was chosen before, so the list and the selection follow from the stored
    // details alone. Type 143 becomes the single entry, and row 0 is announced to the view.
    m_pSession->getMarketStorage()->setItemDetails(details);

    ASSERT_EQ(m_pMarket->itemList().rowCount(), 1);
    EXPECT_EQ(m_pMarket->itemList().displayTypeIdAt(0), 143);
    EXPECT_EQ(m_pMarket->selectedAppearanceTypeId(), 143);
    ASSERT_EQ(selections.count(), 1);
    EXPECT_EQ(selections.at(0).at(0).toInt(), 0);
    EXPECT_EQ(marketItem("itemView")->property("currentIndex").toInt(), 0);
}

TEST_F(MarketFiltersTest, TheDepotOnlySwitchAndOption109FollowEachOther)
{
    auto& options = *m_services.pClientOptions;
    const auto option = marok::config::EClientOption::MarketShowLockerOnly;
    // Sets the start state explicitly, so the ten rows checked next do not depend on the option's
    // earlier value.
    options.setBoolOption(option, false);
    clickCategory(CREATURE_PRODUCTS_CATEGORY);
    ASSERT_EQ(m_pMarket->itemList().rowCount(), 10);

    clickMarketItem(QStringLiteral("depotOnlySwitch"));
    EXPECT_TRUE(options.getBoolOption(option));
    EXPECT_TRUE(m_pMarket->showLockerOnly());
    EXPECT_EQ(m_pMarket->itemList().rowCount(), 1) << "only the 7 pieces of 140 in the depot";
    EXPECT_TRUE(marketItem("depotOnlySwitch")->property("checked").toBool());

    QSignalSpy lockerChanges(m_pMarket.get(), &TMarketController::showLockerOnlyChanged);
    // The opposite direction: the option changes behind the dialog's back, and the controller, the
    // list and the switch all have to follow.
    options.setBoolOption(option, false);
    // The options announce their changes on the next turn of the event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return lockerChanges.count() == 1; }, marok::test::waitLimitMilliseconds()));
    EXPECT_FALSE(m_pMarket->showLockerOnly());
    EXPECT_EQ(m_pMarket->itemList().rowCount(), 10);
    EXPECT_FALSE(marketItem("depotOnlySwitch")->property("checked").toBool());
}

TEST_F(MarketFiltersTest, ANewSessionTakesTheOpenDialogAndTheNextMarketWorks)
{
    chooseCategory(CREATURE_PRODUCTS_CATEGORY);
    m_pMarket->onMarketCategoryItemSelected(FIRST_CREATURE_PRODUCT, 0);
    marok::market::TMarketOffer offer;
    offer.terminationTimestamp = 1700000100;
    offer.appearanceTypeId = 140;
    offer.amount = 2;
    offer.piecePrice = 50;
    offer.characterName = QStringLiteral("Ann");
    // The first list holds the buy offers and the second the sell offers. The later call for the
    // new session fills the second one, so both models are covered.
    m_pSession->getMarketStorage()->setMarketOffers({140, false, 0}, {{offer}, {}});
    ASSERT_EQ(offerRows("buyOffersModel").size(), 1u);
    // Guarded pointers turn null when their object is deleted, so they can be checked after the
    // switch without touching a deleted object.
    QPointer<QQuickItem> pOldItem = m_pMarket->dialogItem();
    QPointer<marok::market::TDisplayMarketOffer> pOldRow = offerRows("buyOffersModel")[0];

    const auto pNextSession = newMarketSession();
    m_pMarket->connectToGameSession(pNextSession);
    EXPECT_EQ(m_pMarket->dialogItem(), nullptr);
    EXPECT_TRUE(pOldItem.isNull() || pOldItem->parentItem() == nullptr);
    // Deferred deletions wait for the event loop, which the test does not return to here. Sending
    // them by hand makes sure that the old dialog and its offer row are really gone before the
    // checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pOldRow.isNull());
    EXPECT_TRUE(pOldItem.isNull());

    openMarket(*pNextSession);
    chooseCategory(CREATURE_PRODUCTS_CATEGORY);
    EXPECT_EQ(m_pMarket->itemList().rowCount(), 10);
    pNextSession->getMarketStorage()->setMarketOffers({140, false, 0}, {{}, {offer}});
    EXPECT_EQ(offerRows("sellOffersModel").size(), 1u);
    m_pMarket->connectToGameSession(nullptr);
    // Replaces the old session while the controller is connected to none. TearDown then
    // disconnects a second time, which changes nothing.
    m_pSession = pNextSession;
}

// The classes and tiers chosen in one session's market are not the next one's: there a name search
// turns both boxes on again at their first entries, as in a first session.
TEST_F(MarketFiltersTest, TheNextSessionsNameSearchOffersTheClassificationChoicesAgain)
{
    searchName(QStringLiteral("blade"));
    // Moves the classification away from its first entry, so a choice carried over into the next
    // session would show there as index 2 instead of 0.
    m_pMarket->onClassificationFilterWasSelected(2, QStringLiteral("blade"), false, false, false, false,
                                                 m_pMarket->showLockerOnly());
    ASSERT_EQ(m_pMarket->indexOfSelectedClassification(), 2);
    ASSERT_TRUE(m_pMarket->enableTierAndClassificationSelection());

    m_pMarket->connectToGameSession(nullptr);
    const auto pNextSession = newMarketSession();
    m_pMarket->connectToGameSession(pNextSession);
    m_pSession = pNextSession;
    openMarket(*pNextSession);
    searchName(QStringLiteral("blade"));
    EXPECT_TRUE(m_pMarket->enableTierAndClassificationSelection());
    EXPECT_TRUE(m_pMarket->enableTierSelection());
    EXPECT_EQ(m_pMarket->indexOfSelectedClassification(), 0);
    EXPECT_EQ(m_pMarket->indexOfSelectedTier(), 0);
    QQuickItem* pClassifications = marketItem(QStringLiteral("classificationBox"));
    ASSERT_NE(pClassifications, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pClassifications->isVisible(); }));
    ASSERT_EQ(m_pMarket->itemList().rowCount(), 1);
    EXPECT_EQ(m_pMarket->itemList().displayTypeIdAt(0), KIT_CLASSIFIED_BLADE);
}

TEST_F(MarketFiltersTest, AnOfferKindOtherThanBuyOrSellIsLoggedAndIgnored)
{
    int creates = 0;
    QObject::connect(m_pSession->getMarketProtocolMessageHandler().get(),
                     &TMarketProtocolMessageHandler::sendMarketCreate, [&creates] { ++creates; });
    // Selects an item first, so that the valid offer at the end can be sent. The capture starts
    // after it and holds just the warnings of the three calls that follow.
    m_pMarket->onMarketCategoryItemSelected(FIRST_CREATURE_PRODUCT, 0);
    marok::test::TMessageCapture capture;
    m_pMarket->onMarketOfferCreate(QStringLiteral("rent"), 1, 100, false);
    // The kind is compared with its case, so capital letters make it as unknown as "rent".
    m_pMarket->onMarketOfferMaximumAmountRequest(QStringLiteral("BUY"), 100);
    EXPECT_EQ(m_pMarket->getTotalPriceOrProfitMultistring(QStringLiteral(""), 1, 100), QString());
    EXPECT_EQ(creates, 0);
    const QStringList warnings = capture.warnings();
    ASSERT_EQ(warnings.size(), 3);
    EXPECT_TRUE(warnings[0].contains(QStringLiteral("Invalid offer type rent"))) << warnings[0].toStdString();
    // The counterpart to the zero above: the same amount and price with a known kind do send an
    // offer, so it was the kind that stopped the first call.
    m_pMarket->onMarketOfferCreate(QStringLiteral("buy"), 1, 100, false);
    EXPECT_EQ(creates, 1);
}

}  // namespace marketfilters_test
