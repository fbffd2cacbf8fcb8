// The depot search from the widgets manager with its real view over the kit's object types: the
// server's counts open it on an empty, focused search, a category lists its types with the
// character's counts, a click searches, the detail list shows the three places and retrieves
// from each, and the filter state follows the Parts' rules for categories, names,
// classifications, tiers and traders. Values from QML that do not fit are refused.
#include "kitappearances.h"
#include "widgetsmanagerfixture.h"

#include "appearances/appearanceinstancefactory.h"
#include "container/containerprotocolmessagehandler.h"
#include "container/depotsearchdetailliststorage.h"
#include "container/objectcountstorage.h"
#include "exaltation/exaltationstorage.h"
#include "gameactions/stashactions.h"
#include "gamewindow/depotsearch/depotsearchwidgetcontroller.h"
#include "gamewindow/framework/qmlobjectcategory.h"
#include "main/messagecapture.h"
#include "protobuf/protocol/gameserver_depot_search.pb.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace marok::gamewindow::test {

namespace depotsearch_view_test {

namespace pp = marok::protobuf::protocol;
namespace ga = marok::gameactions;

constexpr quint16 BEAST_PELT = 140;
constexpr quint16 TEMPERED_BLADE = 114;
constexpr quint16 LEATHER_SATCHEL = 112;
constexpr int CREATURE_PRODUCTS = 24;
constexpr int SWORDS = 20;
constexpr int HELMETS = 7;

void addCount(pp::GameserverMessageDepotSearchResult& message, quint16 typeId, std::optional<quint8> tier,
              quint32 count)
{
    auto* pEntry = message.add_object_counts();
    pEntry->mutable_object()->set_type_id(typeId);
    if (tier)
        pEntry->mutable_object()->set_tier(*tier);
    pEntry->set_count(count);
}

void addStack(google::protobuf::RepeatedPtrField<pp::AppearanceInstance>& objects, quint16 typeId, quint32 count)
{
    pp::AppearanceInstance* pObject = objects.Add();
    pObject->set_type_id(typeId);
    pObject->MutableExtension(pp::CumulativeObject::cumulative_object)->set_count(count);
}

// Where the pelts lie: twelve in the depot, three in the inbox, one stash entry of 500.
pp::GameserverMessageDepotSearchDetailList peltDetails()
{
    pp::GameserverMessageDepotSearchDetailList message;
    message.mutable_object_type()->set_type_id(BEAST_PELT);
    message.set_depot_count(12);
    addStack(*message.mutable_depot_objects(), BEAST_PELT, 12);
    message.set_inbox_count(3);
    addStack(*message.mutable_inbox_objects(), BEAST_PELT, 3);
    auto* pStash = message.add_stash_objects();
    pStash->set_type_id(BEAST_PELT);
    pStash->set_count(500);
    return message;
}

}  // namespace depotsearch_view_test

using namespace depotsearch_view_test;

class DepotSearchView : public WidgetsManagerTest
{
protected:
    void SetUp() override
    {
        WidgetsManagerTest::SetUp();
        ASSERT_TRUE(marok::test::installClientTranslation()) << "build the client's translation first";
        m_services.useAppearances(marok::test::appearances::sharedKitAppearances());
        m_pSession = makeSession();
        // Classification 2 with the tiers 0 and 1 (and so 2, one past the highest).
        m_pForge = std::make_shared<exaltation::TExaltationStorage>();
        m_pForge->setBaseData(20, 3, 50, 75, 100, 10, 5, 50, 15, 50, {{1000, 0, 2}, {2000, 1, 2}});
        m_pSession->setExaltationStorage(m_pForge);
        createWidgetsManager();
        provideWidgetImages();
        createSharedContextMenu();
    }

    TDepotSearchWidgetController* widget() const
    {
        return dynamic_cast<TDepotSearchWidgetController*>(m_pWidgets->serverWidget(SERVER_WIDGET_DEPOT_SEARCH));
    }

    // The server's counts: 12 pelts and one blade of tier 1.
    TDepotSearchWidgetController& openWidget()
    {
        pp::GameserverMessageDepotSearchResult counts;
        addCount(counts, BEAST_PELT, std::nullopt, 12);
        addCount(counts, TEMPERED_BLADE, 1, 1);
        m_pSession->getContainerProtocolMessageHandler()->handleDepotSearchResultMessage(counts);
        TDepotSearchWidgetController* pWidget = widget();
        EXPECT_NE(pWidget, nullptr);
        QObject::connect(pWidget, &TDepotSearchWidgetController::publishGameAction, pWidget,
                         [this](std::shared_ptr<ga::IGameAction> pAction) { m_published.push_back(pAction); });
        return *pWidget;
    }

    QQuickItem* item(const QString& name) const
    {
        return widget() != nullptr ? findItem(widget()->getWidgetQuickItem(), name) : nullptr;
    }

    void click(QQuickItem* pItem, Qt::MouseButton button = Qt::LeftButton)
    {
        ASSERT_NE(pItem, nullptr);
        QTest::mouseClick(&window(), button, Qt::NoModifier,
                          pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint());
    }

    static QStringList rowNames(QAbstractItemModel& model)
    {
        QStringList names;
        for (int row = 0; row < model.rowCount(); ++row)
            names << model.index(row, 0).data(TAppearanceTypeListModel::TypeNameRole).toString();
        return names;
    }

    std::shared_ptr<ga::IGameAction> lastPublished() const
    {
        return m_published.empty() ? nullptr : m_published.back();
    }

    std::shared_ptr<exaltation::TExaltationStorage> m_pForge;
    std::vector<std::shared_ptr<ga::IGameAction>> m_published;
};

TEST_F(DepotSearchView, TheServersCountsOpenAFocusedEmptySearchAndACategoryListsItsTypesWithTheirCounts)
{
    TDepotSearchWidgetController& search = openWidget();
    QTest::qWait(0);
    EXPECT_EQ(captionOf(search), englishText("depot_search_caption"));
    EXPECT_TRUE(search.hasFocus());
    QQuickItem* pName = item(QStringLiteral("depotSearchNameField"));
    ASSERT_NE(pName, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pName->hasActiveFocus(); })) << "the search field has the keys";
    EXPECT_EQ(search.searchList().rowCount(), 0) << "nothing before a category or a name";
    EXPECT_FALSE(item(QStringLiteral("depotSearchLevelUpButton"))->isVisible());

    search.requestCategorySelect(CREATURE_PRODUCTS, false, false, false, false, false);
    ASSERT_EQ(search.searchList().rowCount(), 10);
    QQuickItem* pPeltRow = nullptr;
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return (pPeltRow = item(QStringLiteral("depotSearchResult_140_0"))) != nullptr; }));
    EXPECT_EQ(findItem(pPeltRow, QStringLiteral("resultName"))->property("text").toString(),
              QStringLiteral("Beast Pelt"));
    EXPECT_EQ(findItem(pPeltRow, QStringLiteral("resultCount"))->property("text").toString(), QStringLiteral("12"));
    saveScreenshot(QStringLiteral("depotsearch"), QStringLiteral("depotsearch_search"));

    // A click on the row searches the depot for the pelts.
    click(pPeltRow);
    const auto pSearch = std::dynamic_pointer_cast<ga::TGameActionRequestSearchTypeInDepot>(lastPublished());
    ASSERT_NE(pSearch, nullptr);
    EXPECT_EQ(pSearch->getObjectTypeId(), BEAST_PELT);
    EXPECT_FALSE(pSearch->getTier().has_value());
    // The blade keeps its tier; a plain type drops the one QML passes.
    search.requestItemChosen(TEMPERED_BLADE, 1);
    EXPECT_EQ(std::dynamic_pointer_cast<ga::TGameActionRequestSearchTypeInDepot>(lastPublished())->getTier(),
              std::optional<quint8>(1));
    search.requestItemSelect(BEAST_PELT, 3);
    EXPECT_FALSE(search.selectedTier().has_value());
}

// An empty list says why: nothing asked for yet, or nothing of that name.
TEST_F(DepotSearchView, AnEmptyListSaysWhetherNothingWasAskedForOrNothingFound)
{
    TDepotSearchWidgetController& search = openWidget();
    QQuickItem* pName = item(QStringLiteral("depotSearchNameField"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pName->hasActiveFocus(); }));
    QQuickItem* pWords = item(QStringLiteral("depotSearchEmptyText"));
    ASSERT_NE(pWords, nullptr);
    EXPECT_TRUE(pWords->isVisible());
    EXPECT_EQ(pWords->property("text").toString(), englishText("depot_search_start_caption"));

    for (const char letter : {'z', 'z', 'z', 'q'})
        QTest::keyClick(&window(), letter);
    QTest::keyClick(&window(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return pWords->property("text").toString() == englishText("depot_search_empty_caption"); }));
    EXPECT_EQ(search.searchList().rowCount(), 0);
    EXPECT_TRUE(pWords->isVisible());
    saveScreenshot(QStringLiteral("depotsearch"), QStringLiteral("depotsearch_nothing_found"));

    pName->setProperty("text", QString());
    search.requestCategorySelect(CREATURE_PRODUCTS, false, false, false, false, false);
    ASSERT_GT(search.searchList().rowCount(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !pWords->isVisible(); })) << "words over a list with entries";
}

TEST_F(DepotSearchView, TheDetailListShowsThePlacesWithTheirCountsAndEachRetrieveButtonAsksForItsPlace)
{
    TDepotSearchWidgetController& search = openWidget();
    // The opening's focus request has run by the time the server answers.
    QTest::qWait(0);
    m_pSession->getContainerProtocolMessageHandler()->handleDepotSearchDetailListMessage(peltDetails());
    ASSERT_TRUE(search.showDetailList());
    QTest::qWait(0);
    EXPECT_FALSE(search.hasFocus()) << "the detail view gives the keys back";
    EXPECT_TRUE(item(QStringLiteral("depotSearchDetailView"))->isVisible());
    EXPECT_FALSE(item(QStringLiteral("depotSearchSearchView"))->isVisible());
    EXPECT_EQ(item(QStringLiteral("depotSearchDetailName"))->property("text").toString(), QStringLiteral("Beast Pelt"));
    EXPECT_EQ(item(QStringLiteral("depotSearchRetrieveDepotCount"))->property("text").toString(), QStringLiteral("12"));
    EXPECT_EQ(item(QStringLiteral("depotSearchRetrieveInboxCount"))->property("text").toString(), QStringLiteral("3"));
    // Entries, not objects: the one stash entry of 500 counts once.
    EXPECT_EQ(item(QStringLiteral("depotSearchRetrieveStashCount"))->property("text").toString(), QStringLiteral("1"));
    EXPECT_EQ(search.depotList().rowCount(), TDepotSearchWidgetController::INSTANCE_LIST_MINIMUM_ROWS);
    EXPECT_EQ(search.stashList().rowCount(), 1) << "the stash list shows everything without a filter";
    EXPECT_TRUE(search.isAppearanceAllowedToRetrieve());
    QTest::qWait(0);
    saveScreenshot(QStringLiteral("depotsearch"), QStringLiteral("depotsearch_detail"));

    click(item(QStringLiteral("depotSearchRetrieveDepot")));
    auto pRetrieve = std::dynamic_pointer_cast<ga::TGameActionDepotSearchRetrieve>(lastPublished());
    ASSERT_NE(pRetrieve, nullptr);
    EXPECT_EQ(pRetrieve->getObjectTypeId(), BEAST_PELT);
    EXPECT_EQ(pRetrieve->getSource(), 1);
    EXPECT_FALSE(pRetrieve->getOptionalTier().has_value());
    click(item(QStringLiteral("depotSearchRetrieveInbox")));
    EXPECT_EQ(std::dynamic_pointer_cast<ga::TGameActionDepotSearchRetrieve>(lastPublished())->getSource(), 2);
    // Location 1 counts as the depot.
    search.requestRetrieveFromDepotInbox(1);
    EXPECT_EQ(std::dynamic_pointer_cast<ga::TGameActionDepotSearchRetrieve>(lastPublished())->getSource(), 1);
    click(item(QStringLiteral("depotSearchRetrieveStash")));
    const auto pDialog = std::dynamic_pointer_cast<ga::TGameActionStashOpenRetrieveDialog>(lastPublished());
    ASSERT_NE(pDialog, nullptr);
    ASSERT_NE(pDialog->getRetrieve(), nullptr);
    EXPECT_EQ(pDialog->getRetrieve()->getObjectTypeId(), BEAST_PELT);
    EXPECT_EQ(pDialog->getRetrieve()->getCount(), 500u);
    EXPECT_EQ(pDialog->getRetrieve()->getSource(), 1u);
    // A type without a stash entry retrieves nothing.
    const std::size_t before = m_published.size();
    search.requestRetrieveFromStash(TEMPERED_BLADE);
    EXPECT_EQ(m_published.size(), before);

    // The level-up button asks for the search again and returns to it, focused.
    click(item(QStringLiteral("depotSearchLevelUpButton")));
    EXPECT_EQ(lastPublished()->getType(), 30);
    EXPECT_FALSE(search.showDetailList());
    EXPECT_TRUE(search.hasFocus());
    EXPECT_TRUE(item(QStringLiteral("depotSearchSearchView"))->isVisible());

    // A container's detail list allows no retrieval.
    auto satchel = peltDetails();
    satchel.mutable_object_type()->set_type_id(LEATHER_SATCHEL);
    m_pSession->getContainerProtocolMessageHandler()->handleDepotSearchDetailListMessage(satchel);
    EXPECT_FALSE(search.isAppearanceAllowedToRetrieve());
}

TEST_F(DepotSearchView, TheCloseButtonTellsTheServerAndForgetsTheCountsAndTheServerClosesTheWidget)
{
    TDepotSearchWidgetController& search = openWidget();
    QSignalSpy closed(&search, &TSidebarWidgetControllerBase::widgetClosed);
    click(item(QStringLiteral("sidebarWidgetCloseButton")));
    ASSERT_FALSE(m_published.empty());
    EXPECT_EQ(m_published.front()->getType(), 31);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(m_pSession->getObjectCountStorage()->getObjectCounts().empty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return widget() == nullptr; }));

    openWidget();
    m_pSession->getContainerProtocolMessageHandler()->handleCloseDepotSearchMessage({});
    EXPECT_EQ(widget(), nullptr);
}

// The classification and tier choices follow the category, the name search and the choices
// themselves; the trader choice filters by the trader's name.
TEST_F(DepotSearchView, TheFilterStateFollowsCategoriesNamesClassificationsTiersAndTraders)
{
    TDepotSearchWidgetController& search = openWidget();
    const auto category = [&](int id) { search.requestCategorySelect(id, false, false, false, false, false); };

    // A category without classified entries switches both choices off.
    category(CREATURE_PRODUCTS);
    EXPECT_FALSE(search.enableTierAndClassificationSelection());
    EXPECT_FALSE(search.enableTierSelection());
    EXPECT_EQ(search.indexOfSelectedClassification(), -1);
    EXPECT_EQ(search.availableClassifications(), QStringList{QString()});
    EXPECT_EQ(search.availableTiers(), QStringList{QString()});

    // A classified category switches them on at "all"; the same category again keeps the choice.
    category(SWORDS);
    EXPECT_TRUE(search.enableTierAndClassificationSelection());
    EXPECT_EQ(search.indexOfSelectedClassification(), 0);
    EXPECT_EQ(search.availableClassifications(),
              (QStringList{englishText("market_filter_class_all"), englishText("market_filter_class_none"),
                           englishText("market_filter_class").arg(2)}));
    search.setIndexOfSelectedClassification(2);
    search.setIndexOfSelectedTier(1);
    category(SWORDS);
    EXPECT_EQ(search.indexOfSelectedClassification(), 2);
    EXPECT_EQ(search.indexOfSelectedTier(), 1);
    category(HELMETS);
    EXPECT_EQ(search.indexOfSelectedClassification(), -1);

    // The classification kinds by index, with the tiers each offers; past the list it is off.
    struct TClassificationCase
    {
        int index;
        int kind;
        bool tiers;
        int tierCount;
    };
    const TClassificationCase classifications[] = {
        {0, 2, true, 3}, {1, 1, false, 1}, {2, 3, true, 3}, {3, 0, false, 1}};
    category(SWORDS);
    for (const TClassificationCase& entry : classifications) {
        SCOPED_TRACE(entry.index);
        search.onClassificationFilterWasSelected(entry.index, QString(), false, false, false, false, false);
        EXPECT_EQ(search.classificationSelection().m_kind, entry.kind);
        EXPECT_EQ(search.enableTierSelection(), entry.tiers);
        EXPECT_EQ(search.indexOfSelectedTier(), entry.tiers ? 0 : -1);
        EXPECT_EQ(search.availableTiers().size(), entry.tierCount);
    }
    // Classification 2's tiers; tier 1 filters the blade of tier 1, a tier past the list nothing.
    search.onClassificationFilterWasSelected(2, QString(), false, false, false, false, false);
    EXPECT_EQ(search.availableTiers(),
              (QStringList{englishText("market_filter_tier").arg(0), englishText("market_filter_tier").arg(1),
                           englishText("market_filter_tier").arg(2)}));
    search.onTierFilterWasSelected(1, QString(), false, false, false, false, false);
    EXPECT_EQ(search.tierSelection().m_kind, 3);
    EXPECT_EQ(search.tierSelection().m_value, 1);
    ASSERT_EQ(search.searchList().rowCount(), 1);
    EXPECT_EQ(search.searchList().index(0, 0).data(TAppearanceTypeListModel::UpgradeTierRole).toInt(), 1);
    search.onTierFilterWasSelected(7, QString(), false, false, false, false, false);
    EXPECT_EQ(search.tierSelection().m_kind, 0);

    // A name search spans every category and switches the choices on, at "all" and the first tier.
    category(CREATURE_PRODUCTS);
    search.requestNameSelect(QStringLiteral("blade"), false, false, false, false, false);
    EXPECT_EQ(search.currentCategoryId(), TDepotSearchWidgetController::NO_CATEGORY);
    EXPECT_TRUE(search.enableTierAndClassificationSelection());
    EXPECT_EQ(search.indexOfSelectedClassification(), 0);
    EXPECT_EQ(rowNames(search.searchList()), QStringList{QStringLiteral("Tempered Blade")});

    // The trader choice: 0 is every trader, a name filters by it, past the list the text of all.
    const QStringList traders = search.availableNPCs();
    ASSERT_GE(traders.size(), 2);
    EXPECT_EQ(traders.front(), QStringLiteral("All Traders"));
    struct TNpcCase
    {
        int index;
        int kind;
        QString text;
    };
    const TNpcCase npcs[] = {
        {0, 0, QString()}, {1, 3, traders.at(1)}, {int(traders.size()), 3, englishText("All Traders")}};
    for (const TNpcCase& entry : npcs) {
        SCOPED_TRACE(entry.index);
        search.onNpcFilterWasSelected(entry.index, QStringLiteral("pelt"), false, false, false, false, false);
        EXPECT_EQ(search.npcSelection().m_kind, entry.kind);
        EXPECT_EQ(search.npcSelection().m_text, entry.text);
    }
}

TEST_F(DepotSearchView, ATraderWithoutCategoryOrNameSelectsTheAllCategoriesEntry)
{
    TDepotSearchWidgetController& search = openWidget();
    QSignalSpy rowRequests(&search, &TDepotSearchWidgetController::categoryListSelectionRequest);
    const QStringList traders = search.availableNPCs();
    const int dara = int(traders.indexOf(QStringLiteral("Dara")));
    ASSERT_GT(dara, 0) << traders.join(',').toStdString();
    search.onNpcFilterWasSelected(dara, QString(), false, false, false, false, false);
    EXPECT_EQ(search.currentCategoryId(), TDepotSearchWidgetController::ALL_CATEGORIES);
    ASSERT_EQ(rowRequests.count(), 1);
    // The category list has no entry 255 of its own: the row past its end.
    EXPECT_EQ(rowRequests.at(0).at(0).toInt(), int(search.categories().size()));
    // Dara buys the ten creature products.
    EXPECT_EQ(search.searchList().rowCount(), 10);
}

// A combo box whose model is replaced goes back to its first entry: the lists are announced only
// when they change, and where one does, the box is put back on the controller's choice.
TEST_F(DepotSearchView, TheComboBoxesShowTheChoiceAcrossTheSameCategoryAgainAndAReconnect)
{
    TDepotSearchWidgetController& search = openWidget();
    QQuickItem* pClassifications = item(QStringLiteral("depotSearchClassificationBox"));
    QQuickItem* pTiers = item(QStringLiteral("depotSearchTierBox"));
    QQuickItem* pTraders = item(QStringLiteral("depotSearchTraderBox"));
    ASSERT_NE(pClassifications, nullptr);
    ASSERT_NE(pTiers, nullptr);
    ASSERT_NE(pTraders, nullptr);
    const auto shown = [](QQuickItem* pBox) { return pBox->property("currentIndex").toInt(); };

    search.requestCategorySelect(SWORDS, false, false, false, false, false);
    search.onClassificationFilterWasSelected(2, QString(), false, false, false, false, false);
    search.onTierFilterWasSelected(1, QString(), false, false, false, false, false);
    const QStringList traders = search.availableNPCs();
    const int dara = int(traders.indexOf(QStringLiteral("Dara")));
    ASSERT_GT(dara, 0) << traders.join(',').toStdString();
    search.onNpcFilterWasSelected(dara, QString(), false, false, false, false, false);
    EXPECT_EQ(shown(pClassifications), 2);
    EXPECT_EQ(shown(pTiers), 1);
    EXPECT_EQ(shown(pTraders), dara);

    // The same category again keeps the choice, and the boxes keep showing it.
    QSignalSpy classificationLists(&search, &TDepotSearchWidgetController::availableClassificationsChanged);
    QSignalSpy tierLists(&search, &TDepotSearchWidgetController::availableTiersChanged);
    QSignalSpy traderLists(&search, &TDepotSearchWidgetController::availableNPCsChanged);
    search.requestCategorySelect(SWORDS, false, false, false, false, false);
    EXPECT_EQ(classificationLists.count(), 0);
    EXPECT_EQ(tierLists.count(), 0);
    EXPECT_EQ(search.indexOfSelectedClassification(), 2);
    EXPECT_EQ(shown(pClassifications), 2);
    EXPECT_EQ(shown(pTiers), 1);

    // A reconnect to the same session: the same traders, the same one chosen.
    search.connectToGameSession(m_pSession);
    EXPECT_EQ(traderLists.count(), 0);
    EXPECT_EQ(search.indexOfSelectedNPC(), dara);
    EXPECT_EQ(shown(pTraders), dara);

    // Without a session only "every trader" is left, and stays chosen when the traders come back.
    search.connectToGameSession(nullptr);
    EXPECT_EQ(traderLists.count(), 1);
    EXPECT_EQ(search.availableNPCs(), QStringList{QStringLiteral("All Traders")});
    EXPECT_EQ(search.indexOfSelectedNPC(), -1);
    EXPECT_EQ(shown(pTraders), 0);
    search.connectToGameSession(m_pSession);
    EXPECT_EQ(traderLists.count(), 2);
    EXPECT_EQ(search.availableNPCs(), traders);
    EXPECT_EQ(search.indexOfSelectedNPC(), -1);
    EXPECT_EQ(shown(pTraders), 0);
    EXPECT_EQ(pTraders->property("currentText").toString(), QStringLiteral("All Traders"));
}

// The search list keeps its rows for the next session of the same catalogue: a session whose
// forge knows other tiers must still list each upgradeable type once per tier it knows.
TEST_F(DepotSearchView, TheSearchListFollowsTheTiersOfEachSessionWithOrWithoutOneBetween)
{
    TDepotSearchWidgetController& search = openWidget();
    const auto bladeTiers = [&search] {
        std::vector<int> tiers;
        for (const auto& row : search.searchList().sourceListModel().entries()) {
            if (row.m_appearanceType.m_id == TEMPERED_BLADE)
                tiers.push_back(row.m_upgradeTier ? int(*row.m_upgradeTier) : -1);
        }
        return tiers;
    };
    const std::vector<int> threeTiers{0, 1, 2};
    ASSERT_EQ(bladeTiers(), threeTiers);
    // A forge with one tier more.
    const auto pOther = makeSession();
    auto pOtherForge = std::make_shared<exaltation::TExaltationStorage>();
    pOtherForge->setBaseData(20, 3, 50, 75, 100, 10, 5, 50, 15, 50, {{1000, 0, 2}, {2000, 1, 2}, {3000, 2, 2}});
    pOther->setExaltationStorage(pOtherForge);
    const std::vector<int> fourTiers{0, 1, 2, 3};
    const std::size_t rowCount = search.searchList().sourceListModel().rowCount();

    for (const bool sessionBetween : {false, true}) {
        SCOPED_TRACE(sessionBetween ? "with no session between" : "straight from one to the other");
        if (sessionBetween)
            search.connectToGameSession(nullptr);
        search.connectToGameSession(pOther);
        EXPECT_EQ(bladeTiers(), fourTiers);
        EXPECT_GT(std::size_t(search.searchList().sourceListModel().rowCount()), rowCount);
        if (sessionBetween)
            search.connectToGameSession(nullptr);
        search.connectToGameSession(m_pSession);
        EXPECT_EQ(bladeTiers(), threeTiers);
        EXPECT_EQ(std::size_t(search.searchList().sourceListModel().rowCount()), rowCount);
    }
    search.requestNameSelect(QStringLiteral("pelt"), false, false, false, false, false);
    EXPECT_EQ(rowNames(search.searchList()), QStringList{QStringLiteral("Beast Pelt")});
}

// The category, name, classification and tier chosen in one session are not the next one's: there
// a name search turns the boxes on again at their first entries and finds the untiered pelt.
TEST_F(DepotSearchView, TheNextSessionsNameSearchStartsFromNoChoice)
{
    TDepotSearchWidgetController& search = openWidget();
    search.requestCategorySelect(SWORDS, false, false, false, false, false);
    search.onClassificationFilterWasSelected(2, QString(), false, false, false, false, false);
    search.onTierFilterWasSelected(1, QString(), false, false, false, false, false);
    ASSERT_EQ(search.indexOfSelectedClassification(), 2);

    search.connectToGameSession(nullptr);
    const auto pNext = makeSession();
    pNext->setExaltationStorage(m_pForge);
    search.connectToGameSession(pNext);
    EXPECT_EQ(search.currentCategoryId(), TDepotSearchWidgetController::NO_CATEGORY);
    EXPECT_FALSE(search.enableTierAndClassificationSelection());
    search.requestNameSelect(QStringLiteral("pelt"), false, false, false, false, false);
    EXPECT_TRUE(search.enableTierAndClassificationSelection());
    EXPECT_EQ(search.indexOfSelectedClassification(), 0);
    EXPECT_EQ(search.indexOfSelectedTier(), 0);
    EXPECT_EQ(rowNames(search.searchList()), QStringList{QStringLiteral("Beast Pelt")});
}

// The forge's prices may come in the middle of a session and begin above tier 0: a name search,
// which chooses the first tier itself, must still find the types without a tier, and the boxes
// and the list follow the tiers the prices bring.
TEST_F(DepotSearchView, ANameSearchFindsUntieredTypesBeforeAndAfterTheForgesPricesCome)
{
    TDepotSearchWidgetController& search = openWidget();
    const auto pSession = makeSession();
    const auto pForge = std::make_shared<exaltation::TExaltationStorage>();
    pSession->setExaltationStorage(pForge);
    search.connectToGameSession(pSession);
    const auto searchPelt = [&search] {
        search.requestNameSelect(QStringLiteral("pelt"), false, false, false, false, false);
        return rowNames(search.searchList());
    };
    ASSERT_EQ(searchPelt(), QStringList{QStringLiteral("Beast Pelt")});
    // No tiers to choose yet: the tier box offers none and takes no click.
    QQuickItem* pTierBox = item(QStringLiteral("depotSearchTierBox"));
    ASSERT_NE(pTierBox, nullptr);
    EXPECT_TRUE(search.availableTiers().isEmpty());
    EXPECT_FALSE(pTierBox->isEnabled()) << "an enabled tier box with no entries";

    // Classification 2 priced at tiers 1 and 2 only.
    pForge->setBaseData(20, 3, 50, 75, 100, 10, 5, 50, 15, 50, {{500000, 1, 2}, {1000000, 2, 2}});
    EXPECT_EQ(searchPelt(), QStringList{QStringLiteral("Beast Pelt")});
    EXPECT_EQ(search.tierSelection().m_kind, 3);
    EXPECT_EQ(search.tierSelection().m_value, 0);
    const QString tier = englishText("market_filter_tier");
    EXPECT_EQ(search.availableTiers(), (QStringList{tier.arg(0), tier.arg(1), tier.arg(2), tier.arg(3)}));
    // The box had no entries before the prices: it shows the tier chosen all the same.
    EXPECT_TRUE(pTierBox->isEnabled());
    EXPECT_EQ(pTierBox->property("currentText").toString(), tier.arg(0));
    search.requestNameSelect(QStringLiteral("blade"), false, false, false, false, false);
    EXPECT_EQ(rowNames(search.searchList()), QStringList{QStringLiteral("Tempered Blade")});
    search.onTierFilterWasSelected(3, QStringLiteral("blade"), false, false, false, false, false);
    ASSERT_EQ(search.searchList().rowCount(), 1);
    EXPECT_EQ(search.searchList().index(0, 0).data(TAppearanceTypeListModel::UpgradeTierRole).toInt(), 3);
}

// The boxes keep their models while the lists change: each must show the entries and the text of
// the list the controller holds after every change, however many entries come or go.
TEST_F(DepotSearchView, TheComboBoxesShowTheEntriesOfEachNewListAndTheChosenText)
{
    TDepotSearchWidgetController& search = openWidget();
    std::vector<QQuickItem*> boxes;
    for (const char* name : {"depotSearchClassificationBox", "depotSearchTierBox", "depotSearchTraderBox"}) {
        boxes.push_back(item(QString::fromLatin1(name)));
        ASSERT_NE(boxes.back(), nullptr) << name;
    }
    QQuickItem* const pClassifications = boxes[0];
    QQuickItem* const pTiers = boxes[1];
    QQuickItem* const pTraders = boxes[2];
    const auto expectShows = [](QQuickItem* pBox, const QStringList& entries, int index) {
        EXPECT_EQ(pBox->property("count").toInt(), entries.size());
        const QString text = index >= 0 && index < entries.size() ? entries.at(index) : QString();
        EXPECT_EQ(pBox->property("currentText").toString(), text);
    };
    const QString tier = englishText("market_filter_tier");
    const QStringList tiersOfClassTwo{tier.arg(0), tier.arg(1), tier.arg(2)};
    const QStringList classesOfSwords{englishText("market_filter_class_all"), englishText("market_filter_class_none"),
                                      englishText("market_filter_class").arg(2)};

    const struct
    {
        const char* name;
        std::function<void()> choose;
        QStringList classifications;
        int classification;
        QStringList tiers;
        int tier;
    } steps[] = {
        {"a category without classified types",
         [&] { search.requestCategorySelect(CREATURE_PRODUCTS, false, false, false, false, false); },
         {QString()},
         -1,
         {QString()},
         -1},
        {"a classified category", [&] { search.requestCategorySelect(SWORDS, false, false, false, false, false); },
         classesOfSwords, 0, tiersOfClassTwo, 0},
        {"no classification: one empty tier",
         [&] { search.onClassificationFilterWasSelected(1, QString(), false, false, false, false, false); },
         classesOfSwords,
         1,
         {QString()},
         -1},
        {"classification 2: its tiers again",
         [&] { search.onClassificationFilterWasSelected(2, QString(), false, false, false, false, false); },
         classesOfSwords, 2, tiersOfClassTwo, 0},
        {"tier 1", [&] { search.onTierFilterWasSelected(1, QString(), false, false, false, false, false); },
         classesOfSwords, 2, tiersOfClassTwo, 1},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.choose();
        EXPECT_EQ(search.availableClassifications(), step.classifications);
        expectShows(pClassifications, step.classifications, step.classification);
        EXPECT_EQ(search.availableTiers(), step.tiers);
        expectShows(pTiers, step.tiers, step.tier);
    }
    saveScreenshot(QStringLiteral("depotsearch"), QStringLiteral("depotsearch_filters"));

    // The traders shrink to "every trader" without a session and come back with it.
    const QStringList traders = search.availableNPCs();
    const int dara = int(traders.indexOf(QStringLiteral("Dara")));
    ASSERT_GT(dara, 0) << traders.join(',').toStdString();
    search.onNpcFilterWasSelected(dara, QStringLiteral("pelt"), false, false, false, false, false);
    expectShows(pTraders, traders, dara);
    search.connectToGameSession(nullptr);
    expectShows(pTraders, {QStringLiteral("All Traders")}, 0);
    search.connectToGameSession(m_pSession);
    expectShows(pTraders, traders, 0);
    // The list the box opens is the one that came back.
    click(pTraders);
    QObject* pPopup = pTraders->property("popup").value<QObject*>();
    ASSERT_NE(pPopup, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([pPopup] { return pPopup->property("opened").toBool(); }));
    saveScreenshot(QStringLiteral("depotsearch"), QStringLiteral("depotsearch_traders"));
}

TEST_F(DepotSearchView, ValuesFromQmlThatDoNotFitAreLoggedAndDoNothing)
{
    TDepotSearchWidgetController& search = openWidget();
    m_pSession->getContainerProtocolMessageHandler()->handleDepotSearchDetailListMessage(peltDetails());
    marok::test::TMessageCapture capture;
    // 65676 would narrow to the pelt's 140.
    for (const int typeId : {0, -1, 65536, 65676}) {
        search.requestItemChosen(typeId, 0);
        search.requestRetrieveFromStash(typeId);
        search.onSearchedItemClicked(typeId, 0, int(Qt::RightButton), 0);
    }
    for (const int tier : {-1, 256})
        search.requestItemChosen(BEAST_PELT, tier);
    for (const int location : {-1, 3}) {
        search.requestRetrieveFromDepotInbox(location);
        search.slotClicked(location, 0, int(Qt::LeftButton), 0);
    }
    EXPECT_TRUE(m_published.empty());
    EXPECT_EQ(search.selectedTypeId(), 0);
    EXPECT_EQ(capture.messages(QtWarningMsg, "marok.gamewindow.depotsearch").size(), 14);
}

namespace depotsearch_view_test {

// A choice the search view shows, made by the controller, and the Tab round from the name field
// that the widget's opening focuses.
struct TSearchTabCase
{
    const char* name;
    int category;  // 0: none chosen
    QStringList stops;
};

}  // namespace depotsearch_view_test

TEST_F(DepotSearchView, TabGoesRoundTheSearchViewsControlsAndTheKeysChooseACategoryAndAType)
{
    TDepotSearchWidgetController& search = openWidget();
    QQuickItem* pName = item(QStringLiteral("depotSearchNameField"));
    ASSERT_NE(pName, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pName->hasActiveFocus(); }));
    // The opening's own focus request runs first.
    QTest::qWait(0);
    const TSearchTabCase cases[] = {
        {"nothing chosen: no list to stop at",
         0,
         {"depotSearchCategoryBox", "depotSearchTraderBox", "depotSearchLockerOnly", "depotSearchRefreshButton",
          "depotSearchNameField"}},
        {"a category lists its types",
         CREATURE_PRODUCTS,
         {"depotSearchCategoryBox", "depotSearchTraderBox", "depotSearchLockerOnly", "depotSearchResultList",
          "depotSearchRefreshButton", "depotSearchNameField"}},
        {"a classified category offers its classes and tiers",
         SWORDS,
         {"depotSearchCategoryBox", "depotSearchClassificationBox", "depotSearchTierBox", "depotSearchTraderBox",
          "depotSearchLockerOnly", "depotSearchResultList", "depotSearchRefreshButton", "depotSearchNameField"}},
    };
    for (const TSearchTabCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        if (testCase.category != 0)
            search.requestCategorySelect(testCase.category, false, false, false, false, false);
        ASSERT_TRUE(pName->hasActiveFocus());
        expectTabRoundBothWays(testCase.stops);
        EXPECT_TRUE(search.hasFocus()) << "the widget kept the keyboard all round";
    }

    // The arrows choose a category in its box, and a type in the list, which Return looks for.
    QTest::keyClick(&window(), Qt::Key_Tab);
    QQuickItem* pCategories = item(QStringLiteral("depotSearchCategoryBox"));
    ASSERT_TRUE(pCategories->hasActiveFocus());
    for (int press = 0; press < 40 && pCategories->property("currentIndex").toInt() > 0; ++press)
        QTest::keyClick(&window(), Qt::Key_Up);
    for (int press = 0; press < 40 && pCategories->property("currentCategory").toInt() != CREATURE_PRODUCTS; ++press)
        QTest::keyClick(&window(), Qt::Key_Down);
    ASSERT_EQ(pCategories->property("currentCategory").toInt(), CREATURE_PRODUCTS);
    EXPECT_TRUE(pCategories->property("chosen").toBool()) << "the box shows the category it chose";
    ASSERT_EQ(search.searchList().rowCount(), 10) << "the list shows the category the box shows";
    for (int press = 0; press < 6 && !item(QStringLiteral("depotSearchResultList"))->hasActiveFocus(); ++press)
        QTest::keyClick(&window(), Qt::Key_Tab);
    ASSERT_TRUE(item(QStringLiteral("depotSearchResultList"))->hasActiveFocus());
    QQuickItem* pTypes = item(QStringLiteral("depotSearchResultList"));
    EXPECT_EQ(pTypes->property("currentIndex").toInt(), 0) << "reaching the list marks its first type";
    QTest::keyClick(&window(), Qt::Key_Down);
    ASSERT_EQ(pTypes->property("currentIndex").toInt(), 1);
    saveScreenshot(QStringLiteral("depotsearch"), QStringLiteral("depotsearch_tab_list"));
    QTest::keyClick(&window(), Qt::Key_Return);
    const auto pSearch = std::dynamic_pointer_cast<ga::TGameActionRequestSearchTypeInDepot>(lastPublished());
    ASSERT_NE(pSearch, nullptr);
    EXPECT_EQ(pSearch->getObjectTypeId(),
              search.searchList().index(1, 0).data(TAppearanceTypeListModel::TypeIdRole).toUInt());
}

}  // namespace marok::gamewindow::test
