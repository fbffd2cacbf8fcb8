// The exaltation forge with its real view over a session of the kit's appearances: each tab with
// its page, the read-only and interactive opening, choosing and fusing or transferring objects by
// clicks, the conversions, the history's order and paging, every way of closing, a session
// without a forge, the gold costs and input the pages refuse.
#include "clientmessagebytes.h"
#include "dialogviewfixture.h"
#include "kitsessionservices.h"

#include "exaltation/exaltationprotocolmessagehandler.h"
#include "exaltation/exaltationstorage.h"
#include "game/gamesessionmetainfo.h"
#include "gameactions/dialogactions.h"
#include "gameactions/marketactions.h"
#include "gameactions/messageactions.h"
#include "gamewindow/forge/exaltationforgedialogcontroller.h"
#include "gamewindow/qmlregistrations/everyfeatureqml.h"
#include "main/checkoutpaths.h"
#include "main/messagecapture.h"
#include "protocol/protocolmessagequeue.h"

#include <QAbstractItemModel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace exaltationforge_view_test {

using marok::exaltation::TExaltationObject;
using marok::exaltation::TExaltationStorage;
using marok::gameactions::IGameAction;
using marok::gamewindow::TExaltationForgeDialogController;
using marok::gamewindow::test::dialogShows;
using ETab = TExaltationForgeDialogController::EDialogTab;

// The kit's tiered objects: 114 and 167 of classification 2, 166 of classification 4; the helm
// 130 has none.
constexpr quint16 TEMPERED_BLADE = 114;
// The classifications decide much below: the order of the object lists, which gold price applies,
// and whether an object is offered at all.
constexpr quint16 WARDED_CUIRASS = 166;
constexpr quint16 KEEN_DAGGER = 167;
constexpr quint16 IRON_HELM = 130;

// Types of the actions that carry nothing but their type. 289, 290 and 291 are fed into the
// controller by the tests; 292, 295, 296 and 297 are expected among the actions it publishes.
constexpr int OPEN_FORGE = 289;
constexpr int SERVER_CLOSED_FORGE = 290;
constexpr int SERVER_OPENED_FORGE = 291;
constexpr int FORGE_CLOSED = 292;
constexpr int OPEN_HISTORY = 295;
constexpr int NEXT_HISTORY_PAGE = 296;
constexpr int PREVIOUS_HISTORY_PAGE = 297;

// Wraps a bare type as an action, for the cases where the type alone tells the controller what to
// do.
std::shared_ptr<IGameAction> simple(int type)
{
    return std::make_shared<marok::gameactions::TGameActionSimple>(type);
}

// The rows of an object model as "type:tier", in the order shown.
int rowCountOf(const QVariant& model)
{
    auto* pModel = qobject_cast<QAbstractItemModel*>(model.value<QObject*>());
    // A property that holds no model gives -1, so a test that expects an emptied model (0 rows)
    // cannot pass because the model is missing.
    return pModel ? pModel->rowCount() : -1;
}

// Reads a page's model through its role names, as QML delegates do. A blade of tier 2 becomes
// "114:2". A missing model yields one marker row instead of an empty list, so checks for emptiness
// fail on it too.
QStringList rowsOf(const QVariant& model)
{
    auto* pModel = qobject_cast<QAbstractItemModel*>(model.value<QObject*>());
    QStringList rows;
    if (pModel == nullptr)
        return {QStringLiteral("<no model>")};
    const QHash<int, QByteArray> roles = pModel->roleNames();
    for (int row = 0; row < pModel->rowCount(); ++row)
        rows << QStringLiteral("%1:%2")
                    .arg(pModel->index(row, 0).data(roles.key("typeID")).toInt())
                    .arg(pModel->index(row, 0).data(roles.key("upgradeTier")).toInt());
    return rows;
}

// The tests play both sides of the controller: they write server data into m_pForge or hand in
// actions, then read the pages' properties, the shown items and the actions collected in
// m_published. Messages that bypass the published actions are caught at the session's queue with
// sentDuring.
class ExaltationForgeView : public marok::gamewindow::test::DialogViewTest
{
protected:
    void SetUp() override
    {
        // The base comes first because the steps below use what it provides: the QML engine and
        // the placeholder in which the dialog is shown.
        DialogViewTest::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so a missing translation
        // shows as this one message and not as many wrong texts.
        ASSERT_TRUE(marok::test::installClientTranslation()) << "build the client's translation first";
        provideDialogImages(marok::test::graphicsResourcesFile());
        m_pDialogPlaceholder->setSize(QSizeF(760, 600));
        // The appearances go into the services before the session is built from them;
        // classifications and names such as "Tempered Blade" come from there.
        marok::test::useKitAppearances(m_services);
        m_pSession = std::make_shared<marok::test::TGameSessionDouble>(m_services);
        m_pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
        m_pForge = m_pSession->getExaltationStorage();
        using H = marok::exaltation::TExaltationProtocolMessageHandler;
        using Q = marok::protocol::TProtocolMessageQueue;
        // Joins the forge's message handler to the session's queue. Without this link the
        // conversions would emit their signal but sentDuring would find no message.
        QObject::connect(m_pSession->getExaltationProtocolMessageHandler().get(), &H::sendExaltationAction,
                         m_pSession->getProtocolMessageQueue().get(), &Q::sendExaltationAction);
        // Classification 2 is priced at tiers 1 and 2, classification 4 at tier 0.
        m_pForge->setBaseData(20, 3, 50, 75, 100, 10, 5, 50, 15, 50, {{1000000, 2, 2}, {400000, 1, 2}, {250000, 0, 4}});
        m_pForgeDialog = std::make_unique<TExaltationForgeDialogController>(m_services.pClientOptions, &engine(),
                                                                            m_pDialogPlaceholder);
        // Connected before the session is, so that nothing the controller publishes from then on
        // is missed.
        QObject::connect(m_pForgeDialog.get(), &TExaltationForgeDialogController::publishGameAction,
                         [this](std::shared_ptr<IGameAction> pAction) { m_published.push_back(std::move(pAction)); });
        m_pForgeDialog->connectToGameSession(m_pSession);
        showWindow(QSize(760, 600));
    }

    void TearDown() override
    {
        // The controller goes first, while the base's engine and placeholder still exist. It also
        // has to go before the members are destroyed: m_published is the last member and so the
        // first to be destroyed, and the lambda connected in SetUp writes into it.
        m_pForgeDialog.reset();
        DialogViewTest::TearDown();
    }

    // QML type registration is global to the process, so it runs once for the suite and not before
    // each test.
    static void SetUpTestSuite() { marok::gamewindow::registerEveryFeatureQml(); }

    // The pages are handed out as plain QObjects: the tests read properties and call methods by
    // name, the same way the QML view reaches them.
    QObject* fusion() const { return m_pForgeDialog->fusionController(); }
    QObject* transfer() const { return m_pForgeDialog->transferController(); }
    QObject* conversion() const { return m_pForgeDialog->conversionController(); }
    QObject* history() const { return m_pForgeDialog->historyController(); }

    // Searched afresh on each call, because the dialog's item is replaced when the forge closes
    // and opens again; a pointer kept across a close would dangle.
    QQuickItem* item(const QString& name) const { return findItem(m_pForgeDialog->dialogItem(), name); }
    QString itemText(const QString& name) const
    {
        // A missing item returns a text with its name in it, so a failed comparison tells which
        // item was not found.
        QQuickItem* pItem = item(name);
        return pItem ? pItem->property("text").toString() : QStringLiteral("<missing %1>").arg(name);
    }
    // The cell of an object in one of the page's grids.
    QQuickItem* cell(const char* grid, quint16 typeId, int tier) const
    {
        // The search starts in the grid and not in the dialog, since one object can be listed
        // twice at once: with the dagger chosen, the blade of tier 2 is both a fusion object and a
        // resource.
        QQuickItem* pGrid = item(QString::fromLatin1(grid));
        return pGrid ? findItem(pGrid, QStringLiteral("object%1_%2").arg(typeId).arg(tier)) : nullptr;
    }
    // The item's name ends in the numeric value of the tab, so the view's names and the values of
    // EDialogTab have to stay in step.
    void clickTab(ETab tab) { clickItem(item(QStringLiteral("tab%1").arg(int(tab)))); }
    // The action button of a page (the MarokDialogButton inside it).
    QQuickItem* actionButton(const QString& name) const
    {
        // The inner buttons share the name "button", so the lookup goes through the page's own
        // action item first.
        QQuickItem* pAction = item(name);
        return pAction ? findItem(pAction, QStringLiteral("button")) : nullptr;
    }

    // Types in the order of publishing, which lets one comparison check the number of actions,
    // their kinds and their sequence.
    QList<int> publishedTypes() const
    {
        QList<int> types;
        for (const auto& pAction : m_published)
            types << pAction->getType();
        return types;
    }

    // Runs the action and returns what it put into the queue, one lowercase hex string per message
    // in sending order. Messages queued earlier do not count.
    QStringList sentDuring(const std::function<void()>& act)
    {
        QStringList bodies;
        for (const auto& pEnvelope : marok::test::clientMessagesSentDuring(*m_pSession->getProtocolMessageQueue(), act))
            bodies << QString::fromLatin1(marok::test::translatedClientMessage(pEnvelope).toHex());
        return bodies;
    }

    // Entries are type, tier, count. The fusion groups are one with two blades, a dagger and a
    // helm and another with a lone cuirass; the helm is there to be left out for want of a
    // classification. The transfer targets include a blade on purpose: it has the type of the
    // source and must not be offered for it.
    void setScenarioGroups()
    {
        m_pForge->setFusionGroups(
            {{{TEMPERED_BLADE, 2, 2}, {KEEN_DAGGER, 2, 1}, {IRON_HELM, 0, 1}}, {{WARDED_CUIRASS, 1, 1}}});
        marok::exaltation::TTransferGroup group;
        group.sources = {{TEMPERED_BLADE, 3, 1}};
        group.targets = {{WARDED_CUIRASS, 0, 1}, {TEMPERED_BLADE, 0, 1}, {KEEN_DAGGER, 0, 1}};
        m_pForge->setTransferGroups({group});
    }

    // Declared before the session because the session is built from it; members are destroyed in
    // reverse order, so the services outlast it.
    marok::test::TGameSessionServices m_services;
    std::shared_ptr<marok::test::TGameSessionDouble> m_pSession;
    // The session's own storage, not a copy: setting groups, history or base data here stands for
    // the server sending them.
    std::shared_ptr<TExaltationStorage> m_pForge;
    std::unique_ptr<TExaltationForgeDialogController> m_pForgeDialog;
    std::vector<std::shared_ptr<IGameAction>> m_published;
};

TEST_F(ExaltationForgeView, TheButtonBarOpensItReadOnlyOnTheHistoryAfterAskingForTheBalances)
{
    // Arguments are the page counted from 0, the number of pages, then rows of time, action,
    // details and whether the action is lit. The rows are deliberately out of order by an hour and
    // a day, so the expected order can only come from sorting.
    m_pForge->setHistory(0, 2,
                         {{1719835200 - 3600, "Transferred", "Tier 2 onto a cuirass", false},
                          {1719835200, "<b>Fused</b>", "Two blades", true},
                          {1719835200 - 86400, "Converted", "60 dust", false}});
    m_pForgeDialog->handleGameAction(simple(OPEN_FORGE));
    ASSERT_TRUE(dialogShows(*m_pForgeDialog));
    EXPECT_EQ(m_pForgeDialog->dialogTab(), ETab::History);
    EXPECT_TRUE(m_pForgeDialog->readOnlyMode());
    // Five balance requests come first and the history request last; the loop below depends on
    // this, as it casts the first five to the balance request.
    EXPECT_EQ(publishedTypes(), (QList<int>{231, 231, 231, 231, 231, OPEN_HISTORY}));
    QList<quint32> resources;
    for (int index = 0; index < 5; ++index)
        resources << static_cast<const marok::gameactions::TGameActionRequestResourceBalance&>(*m_published[index])
                         .getResourceType();
    // The order of the resources is part of the check, not just the set.
    EXPECT_EQ(resources, (QList<quint32>{0, 1, 70, 71, 72}));

    EXPECT_EQ(m_pForgeDialog->dialogItem()->property("caption").toString(),
              englishText("exaltation_forge_dialog_caption"));
    // The storage counts pages from 0 and the view from 1: page 0 of 2 reads as 1 of 2.
    EXPECT_EQ(itemText("pageText"), englishText("page_current_and_max").arg(1).arg(2));
    // Newest first; the lit action keeps its markup as text.
    QQuickItem* pFirst = item(QStringLiteral("historyRow0"));
    // Fatal, because the next lines dereference the row.
    ASSERT_NE(pFirst, nullptr);
    // The row's last flag wraps the action in a coloured font, so the text is rendered as markup.
    // The action's own angle brackets must therefore be escaped, or its tags would take effect.
    EXPECT_EQ(findItem(pFirst, QStringLiteral("actionText"))->property("text").toString(),
              QStringLiteral("<font color=\"#3fbbca\">&lt;b&gt;Fused&lt;/b&gt;</font>"));
    EXPECT_EQ(findItem(pFirst, QStringLiteral("detailsText"))->property("text").toString(),
              QStringLiteral("Two blades"));
    // The oldest row ends up last, and without the flag its action stays plain text.
    EXPECT_EQ(findItem(item(QStringLiteral("historyRow2")), QStringLiteral("actionText"))->property("text").toString(),
              QStringLiteral("Converted"));
    saveScreenshot(QStringLiteral("forge"), QStringLiteral("exaltation_forge_history"));

    // Drops the balance requests and the first history request, leaving what the paging clicks
    // publish.
    m_published.clear();
    clickItem(item(QStringLiteral("nextPageButton")));
    EXPECT_EQ(publishedTypes(), QList<int>{NEXT_HISTORY_PAGE});
    // The click merely asked for the page; the display moves on when the answer is stored. Page
    // index 1 of 2 then reads as 2 of 2, and the previous button becomes usable.
    m_pForge->setHistory(1, 2, {{1719835200 - 7 * 86400, "Fused", "", false}});
    EXPECT_EQ(itemText("pageText"), englishText("page_current_and_max").arg(2).arg(2));
    clickItem(item(QStringLiteral("previousPageButton")));
    EXPECT_EQ(publishedTypes(), (QList<int>{NEXT_HISTORY_PAGE, PREVIOUS_HISTORY_PAGE}));

    // Read-only: every page shows, its actions do not.
    setScenarioGroups();
    clickTab(ETab::Fusion);
    EXPECT_EQ(m_pForgeDialog->dialogTab(), ETab::Fusion);
    // The dagger completes the choice with one click, as the two blades are the sole resource left
    // for it. Choosing itself still works in read-only mode.
    clickItem(cell("fusionObjects", KEEN_DAGGER, 2));
    EXPECT_EQ(fusion()->property("fusionObjectTypeId").toInt(), KEEN_DAGGER);
    ASSERT_NE(actionButton(QStringLiteral("fusionButton")), nullptr);
    EXPECT_FALSE(actionButton(QStringLiteral("fusionButton"))->isEnabled());
    EXPECT_EQ(itemText("readOnlyNotice"), englishText("exaltation_forge_readonly_mode_hover_area"));
}

TEST_F(ExaltationForgeView, AtTheForgeObjectsAreChosenAndFusedOrTransferredByClicks)
{
    setScenarioGroups();
    m_pForgeDialog->handleGameAction(simple(SERVER_OPENED_FORGE));
    ASSERT_TRUE(dialogShows(*m_pForgeDialog));
    EXPECT_EQ(m_pForgeDialog->dialogTab(), ETab::Fusion);
    EXPECT_FALSE(m_pForgeDialog->readOnlyMode());
    // The helm from the first group is missing, and both groups are merged into one list with the
    // higher tier in front.
    EXPECT_EQ(rowsOf(fusion()->property("fusionObjectsModel")), (QStringList{"114:2", "167:2", "166:1"}));

    // There are two blades, so one can be fused with the other and the blade stays among the
    // resources beside the dagger. With two candidates nothing is preselected, hence the type 0.
    clickItem(cell("fusionObjects", TEMPERED_BLADE, 2));
    EXPECT_EQ(rowsOf(fusion()->property("resourceObjectsModel")), (QStringList{"114:2", "167:2"}));
    EXPECT_EQ(fusion()->property("resourceObjectTypeId").toInt(), 0);
    // There is a single dagger, which cannot be its own resource. That leaves the blade alone, and
    // a sole candidate is selected without a click.
    clickItem(cell("fusionObjects", KEEN_DAGGER, 2));
    EXPECT_EQ(rowsOf(fusion()->property("resourceObjectsModel")), QStringList{"114:2"});
    EXPECT_EQ(fusion()->property("resourceObjectTypeId").toInt(), TEMPERED_BLADE);
    EXPECT_EQ(fusion()->property("resourceObjectCount").toInt(), 2);
    // The price for tier 2 of classification 2 from the table in SetUp.
    EXPECT_EQ(fusion()->property("fusionGoldCost").toULongLong(), 1000000u);
    EXPECT_EQ(findItem(item(QStringLiteral("goldCost")), QStringLiteral("amountText"))->property("text").toString(),
              QStringLiteral("1,000,000"));
    // Two blades available against one needed.
    EXPECT_EQ(itemText("resourceCountText"), QStringLiteral("2/1"));
    saveScreenshot(QStringLiteral("forge"), QStringLiteral("exaltation_forge_fusion"));

    // The page checks no balances; the view does, so the fusion goes out through the controller.
    m_published.clear();
    // The first flag asks for the higher success chance, the second for the smaller tier loss.
    // They differ so that a swap of the two would show.
    QMetaObject::invokeMethod(fusion(), "requestFusion", Q_ARG(bool, true), Q_ARG(bool, false));
    ASSERT_EQ(m_published.size(), 1u);
    const auto& fuse = static_cast<const marok::gameactions::TGameActionExaltationForgeFusion&>(*m_published[0]);
    EXPECT_EQ(fuse.getObjectTypeId(), KEEN_DAGGER);
    EXPECT_EQ(fuse.getTier(), 2);
    EXPECT_EQ(fuse.getResourceObjectTypeId(), TEMPERED_BLADE);
    EXPECT_TRUE(fuse.getIncreaseSuccessChance());
    EXPECT_FALSE(fuse.getImproveTierLoss());
    // Sending the fusion clears both selections, but the list keeps its three rows: it changes
    // when new groups are stored, not when the request goes out.
    EXPECT_EQ(fusion()->property("fusionObjectTypeId").toInt(), 0);
    EXPECT_EQ(fusion()->property("resourceObjectTypeId").toInt(), 0);
    EXPECT_EQ(rowsOf(fusion()->property("fusionObjectsModel")).size(), 3);

    clickTab(ETab::Transfer);
    EXPECT_EQ(rowsOf(transfer()->property("sourceObjectsModel")), QStringList{"114:3"});
    // The group also names a blade as target, but an object of the source's own type is left out.
    clickItem(cell("sourceObjects", TEMPERED_BLADE, 3));
    EXPECT_EQ(rowsOf(transfer()->property("targetObjectsModel")), (QStringList{"166:0", "167:0"}));
    EXPECT_EQ(itemText("sourceNameText"), QStringLiteral("Tempered Blade"));
    clickItem(cell("targetObjects", WARDED_CUIRASS, 0));
    EXPECT_EQ(transfer()->property("targetObjectTypeId").toInt(), WARDED_CUIRASS);
    // The target receives one tier less than the source had: 3 becomes 2.
    EXPECT_EQ(transfer()->property("targetObjectUpgradeTier").toInt(), 2);
    // The price is looked up at the resulting tier and with the source's classification: tier 2 of
    // classification 2 costs 1,000,000. The cuirass's classification 4 has no price at that tier.
    EXPECT_EQ(transfer()->property("transferGoldCost").toULongLong(), 1000000u);
    EXPECT_EQ(itemText("targetTierText"), englishText("exaltation_forge_transfer_target_tier").arg(2));
    saveScreenshot(QStringLiteral("forge"), QStringLiteral("exaltation_forge_transfer"));
    // Leaves out the actions published so far, so the transfer has to be the one action found.
    m_published.clear();
    QMetaObject::invokeMethod(transfer(), "requestTransfer");
    ASSERT_EQ(m_published.size(), 1u);
    const auto& move = static_cast<const marok::gameactions::TGameActionExaltationForgeTransfer&>(*m_published[0]);
    EXPECT_EQ(move.getSourceObjectTypeId(), TEMPERED_BLADE);
    EXPECT_EQ(move.getSourceTier(), 3);
    EXPECT_EQ(move.getTargetObjectTypeId(), WARDED_CUIRASS);
    // The selection stays until the server's next groups.
    EXPECT_EQ(transfer()->property("sourceObjectTypeId").toInt(), TEMPERED_BLADE);

    // The conversions go straight to the forge's handler.
    clickTab(ETab::Conversion);
    EXPECT_EQ(
        findItem(item(QStringLiteral("convertDustPanel")), QStringLiteral("amountText"))->property("text").toString(),
        QStringLiteral("60"));
    saveScreenshot(QStringLiteral("forge"), QStringLiteral("exaltation_forge_conversion"));
    // One message per conversion, in the order of the calls.
    EXPECT_EQ(sentDuring([this] {
                  QMetaObject::invokeMethod(conversion(), "convertDust");
                  QMetaObject::invokeMethod(conversion(), "convertSlivers");
                  QMetaObject::invokeMethod(conversion(), "increaseDustLimit");
              }),
              (QStringList{"bf02", "bf03", "bf04"}));
}

// Checks the values derived from the base data and the current limit. The cost of raising the
// limit is the limit minus 75 but at least 0: 100 costs 25, 50 costs 0 and 225 costs 150. The
// result is the limit plus one.
TEST_F(ExaltationForgeView, TheConversionValuesFollowTheForge)
{
    struct TCase
    {
        const char* name;
        quint8 limit;
        quint8 maximum;
        int limitCost;
        int limitResult;
        bool maximumReached;
    };
    // The last case shows that the result is not capped: at 225 of 225 it still reads 226, and
    // maxDustLimitReached is what tells that no further step is possible.
    const TCase cases[] = {
        {"below the maximum", 100, 225, 25, 101, false},
        // The server's limit below its cost base would cost a negative amount.
        {"below the cost base", 50, 225, 0, 51, false},
        {"at the maximum", 225, 225, 150, 226, true},
    };
    // Starts before the loop, because the limit below the cost base is expected to log a warning
    // while its properties are read.
    marok::test::TMessageCapture log;
    for (const TCase& testCase : cases) {
        // No prices are given, as the conversions do not depend on them.
        m_pForge->setBaseData(20, 3, 50, 75, testCase.maximum, 10, 5, 50, 15, 50, {});
        m_pForge->setCurrentDustLimit(testCase.limit);
        EXPECT_EQ(conversion()->property("convertDustToSliversCost").toInt(), 60) << testCase.name;
        EXPECT_EQ(conversion()->property("convertDustToSliversResult").toInt(), 3) << testCase.name;
        EXPECT_EQ(conversion()->property("convertSliversToCoresCost").toInt(), 50) << testCase.name;
        EXPECT_EQ(conversion()->property("convertSliversToCoresResult").toInt(), 1) << testCase.name;
        EXPECT_EQ(conversion()->property("increaseDustLimitCost").toInt(), testCase.limitCost) << testCase.name;
        EXPECT_EQ(conversion()->property("increaseDustLimitResult").toInt(), testCase.limitResult) << testCase.name;
        EXPECT_EQ(conversion()->property("maxDustLimitReached").toBool(), testCase.maximumReached) << testCase.name;
    }
    // One warning over all three cases, from the limit of 50. The dialog opens after this count,
    // so reads by the view cannot add to it.
    EXPECT_EQ(log.takeMessages(QtWarningMsg, "marok.gamewindow.forge").size(), 1);
    // At the maximum the limit cannot rise any more.
    m_pForgeDialog->showDialog(false);
    m_pForgeDialog->requestTabSwitch(ETab::Conversion);
    QQuickItem* pPanel = item(QStringLiteral("increaseDustLimitPanel"));
    ASSERT_NE(pPanel, nullptr);
    EXPECT_EQ(findItem(pPanel, QStringLiteral("caption"))->property("text").toString(),
              englishText("exaltation_forge_conversion_increase_dust_limit"));
    EXPECT_EQ(findItem(pPanel, QStringLiteral("button"))->property("text").toString(),
              englishText("exaltation_forge_conversion_increase_dust_limit_maximum_action"));
    EXPECT_FALSE(findItem(pPanel, QStringLiteral("button"))->isEnabled());
}

TEST_F(ExaltationForgeView, UpgradeableObjectsSortByTierThenClassificationThenId)
{
    // One group with all three sort keys in play. The blade and the dagger of tier 3 tie on tier
    // and classification and fall back to ids 114 and 167; at tier 1 the cuirass precedes both
    // although 166 lies between their ids.
    m_pForge->setFusionGroups({{{TEMPERED_BLADE, 1, 1},
                                {KEEN_DAGGER, 3, 1},
                                {WARDED_CUIRASS, 1, 1},
                                {TEMPERED_BLADE, 3, 1},
                                {KEEN_DAGGER, 1, 1},
                                {IRON_HELM, 3, 1}}});
    m_pForgeDialog->showDialog(false);
    // Tier 3 before tier 1; at tier 1 classification 4 before 2; then ids ascending; the helm has
    // no classification and is not offered.
    EXPECT_EQ(rowsOf(fusion()->property("fusionObjectsModel")),
              (QStringList{"114:3", "167:3", "166:1", "114:1", "167:1"}));
}

// The server sends the fusion groups again with other counts: the list keeps its rows (none goes
// or comes) and only their counts change; a line of another tier changes the list.
TEST_F(ExaltationForgeView, FusionGroupsOfTheSameLinesKeepTheRowsAndChangeOnlyTheirCounts)
{
    // The first fill happens before the spies are attached, so they count the updates alone.
    setScenarioGroups();
    m_pForgeDialog->showDialog(false);
    auto* pModel = qobject_cast<QAbstractItemModel*>(fusion()->property("fusionObjectsModel").value<QObject*>());
    ASSERT_NE(pModel, nullptr);
    const QStringList rows = rowsOf(fusion()->property("fusionObjectsModel"));
    // The role's number is looked up by its name, so the test does not depend on how the model
    // numbers its roles.
    const int typeCountRole = pModel->roleNames().key("typeCount");
    // Row 0 is the blade of tier 2. Its starting count is pinned down here so that the later 5
    // proves a change.
    ASSERT_EQ(pModel->index(0, 0).data(typeCountRole).toInt(), 2);
    QSignalSpy removed(pModel, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(pModel, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(pModel, &QAbstractItemModel::modelReset);
    QSignalSpy reordered(pModel, &QAbstractItemModel::layoutChanged);
    QSignalSpy changed(pModel, &QAbstractItemModel::dataChanged);

    // The same lines as in the scenario, with the blades' count raised from 2 to 5.
    m_pForge->setFusionGroups(
        {{{TEMPERED_BLADE, 2, 5}, {KEEN_DAGGER, 2, 1}, {IRON_HELM, 0, 1}}, {{WARDED_CUIRASS, 1, 1}}});
    EXPECT_EQ(rowsOf(fusion()->property("fusionObjectsModel")), rows);
    EXPECT_EQ(pModel->index(0, 0).data(typeCountRole).toInt(), 5) << "the new count shows";
    // Added, removed, reset or reordered rows would each make a view rebuild or move its cells,
    // even if the final rows were equal.
    EXPECT_EQ(removed.count() + inserted.count() + reset.count() + reordered.count(), 0);
    EXPECT_EQ(changed.count(), 1) << "the counts are announced once, not emptied first";

    // The blade drops from tier 2 to tier 1, which makes it another line. It moves behind the
    // cuirass, which has the same tier but the higher classification.
    m_pForge->setFusionGroups(
        {{{TEMPERED_BLADE, 1, 2}, {KEEN_DAGGER, 2, 1}, {IRON_HELM, 0, 1}}, {{WARDED_CUIRASS, 1, 1}}});
    EXPECT_EQ(rowsOf(fusion()->property("fusionObjectsModel")), (QStringList{"167:2", "166:1", "114:1"}));
}

TEST_F(ExaltationForgeView, TabsActivateExactlyOnePageAndEveryCloseEndsWithoutOne)
{
    // Read-only opening starts on the history and already asks for it; the clear that follows sets
    // that request aside.
    m_pForgeDialog->showDialog(true);
    m_published.clear();
    // A switch to the current tab does not reactivate the history (which would ask for page 0).
    m_pForgeDialog->requestTabSwitch(ETab::History);
    EXPECT_TRUE(m_published.empty());
    // A value that names no page changes nothing.
    m_pForgeDialog->requestTabSwitch(7);
    EXPECT_EQ(m_pForgeDialog->dialogTab(), ETab::History);
    ASSERT_EQ(takeQmlWarnings(), QStringList());
    // Leaving and returning is a real activation, so the history is requested once more. That one
    // request is also proof that neither switch above published anything.
    m_pForgeDialog->requestTabSwitch(ETab::Conversion);
    m_pForgeDialog->requestTabSwitch(ETab::History);
    EXPECT_EQ(publishedTypes(), QList<int>{OPEN_HISTORY});

    // Each case names a way to close and the actions it should publish. Only the close by the
    // player reports FORGE_CLOSED; a close by the server or a change of session sends nothing
    // back.
    struct TCase
    {
        const char* name;
        std::function<void()> close;
        QList<int> published;
        // A new session's pages take its groups again, shown or not.
        bool fusionListKept = false;
    };
    const TCase cases[] = {
        // The result dialog covers the forge: its button is pressed as the view's handler would.
        {"close button",
         [this] { ASSERT_TRUE(QMetaObject::invokeMethod(item(QStringLiteral("closeButton")), "clicked")); },
         {FORGE_CLOSED}},
        {"server's close", [this] { m_pForgeDialog->handleGameAction(simple(SERVER_CLOSED_FORGE)); }, {}},
        {"new session", [this] { m_pForgeDialog->connectToGameSession(m_pSession); }, {}, true},
        {"no session", [this] { m_pForgeDialog->connectToGameSession(nullptr); }, {}},
    };
    for (const TCase& testCase : cases) {
        // Connecting closes whatever is open, such as the read-only forge from above. Otherwise
        // the opening action two lines below would be taken as a refresh of an open forge and
        // ignored.
        m_pForgeDialog->connectToGameSession(m_pSession);
        setScenarioGroups();
        m_pForgeDialog->handleGameAction(simple(SERVER_OPENED_FORGE));
        // Gives the left page a selection, so that forgetting it on close can be seen.
        QMetaObject::invokeMethod(fusion(), "fusionObjectSelected", Q_ARG(int, KEEN_DAGGER), Q_ARG(int, 2));
        // A result dialog is put on top as well, since every close has to take it down and reset
        // its contents along with the forge.
        marok::exaltation::TExaltationResultInfo result;
        result.isFusion = true;
        result.inputObjectTypeId = KEEN_DAGGER;
        m_pForgeDialog->handleGameAction(
            std::make_shared<marok::gameactions::TGameActionShowExaltationResultDialog>(result));
        ASSERT_TRUE(dialogShows(m_pForgeDialog->resultDialog())) << testCase.name;
        // Discards what opening published, so the comparison sees the close alone.
        m_published.clear();
        testCase.close();
        EXPECT_EQ(publishedTypes(), testCase.published) << testCase.name;
        EXPECT_EQ(m_pForgeDialog->dialogTab(), ETab::NoTabInitialState) << testCase.name;
        EXPECT_EQ(m_pForgeDialog->dialogItem(), nullptr) << testCase.name;
        EXPECT_EQ(m_pForgeDialog->resultDialog().dialogItem(), nullptr) << testCase.name;
        EXPECT_EQ(m_pForgeDialog->resultDialog().inputObjectTypeId(), 0) << testCase.name;
        // The left page forgot its selection, and its list until it shows again.
        EXPECT_EQ(fusion()->property("fusionObjectTypeId").toInt(), 0) << testCase.name;
        // The groups are still in the storage, so a newly connected session fills the list at
        // once. After the other closes the list stays empty.
        EXPECT_EQ(rowsOf(fusion()->property("fusionObjectsModel")).isEmpty(), !testCase.fusionListKept)
            << testCase.name;
    }
}

TEST_F(ExaltationForgeView, AnOpenForgeIgnoresTheServersRefreshAndShowsItsMessages)
{
    setScenarioGroups();
    // A read-only forge is open on the history when the server's opening action arrives; accepting
    // it would switch the mode and the tab.
    m_pForgeDialog->showDialog(true);
    QQuickItem* pItem = m_pForgeDialog->dialogItem();
    m_pForgeDialog->handleGameAction(simple(SERVER_OPENED_FORGE));
    // The same item pointer shows that the dialog was neither closed nor built again.
    EXPECT_EQ(m_pForgeDialog->dialogItem(), pItem);
    EXPECT_TRUE(m_pForgeDialog->readOnlyMode());
    EXPECT_EQ(m_pForgeDialog->dialogTab(), ETab::History);

    // Once closed, the same action opens the forge interactively.
    m_pForgeDialog->closeDialog();
    m_pForgeDialog->handleGameAction(simple(SERVER_OPENED_FORGE));
    QMetaObject::invokeMethod(fusion(), "fusionObjectSelected", Q_ARG(int, TEMPERED_BLADE), Q_ARG(int, 2));
    // The second opening action arrives while the forge is already open, and must not cost the
    // player the selection just made.
    m_pForgeDialog->handleGameAction(simple(SERVER_OPENED_FORGE));
    EXPECT_FALSE(m_pForgeDialog->readOnlyMode());
    EXPECT_EQ(fusion()->property("fusionObjectTypeId").toInt(), TEMPERED_BLADE);

    // The message appears in a dialog of its own above the forge; confirming it removes that
    // dialog and leaves the forge open.
    m_pForgeDialog->handleGameAction(
        std::make_shared<marok::gameactions::TGameActionShowMessageDialog>(299, QStringLiteral("Not enough dust.")));
    ASSERT_TRUE(dialogShows(m_pForgeDialog->messageDialog()));
    EXPECT_EQ(m_pForgeDialog->messageDialog().dialogItem()->property("caption").toString(),
              englishText("exaltation_forge_info_dialog_caption"));
    saveScreenshot(QStringLiteral("forge"), QStringLiteral("exaltation_forge_message"));
    clickItem(findItem(m_pForgeDialog->messageDialog().dialogItem(), QStringLiteral("button0")));
    EXPECT_EQ(m_pForgeDialog->messageDialog().dialogItem(), nullptr);
    EXPECT_TRUE(dialogShows(*m_pForgeDialog));
}

TEST_F(ExaltationForgeView, WithoutASessionThePagesReadTheirDefaults)
{
    // Taking the session away also stands for the time before any session exists: the pages must
    // answer from fixed defaults and not reach for a storage.
    m_pForgeDialog->connectToGameSession(nullptr);
    struct TCase
    {
        QObject* page;
        const char* property;
        QVariant value;
    };
    const TCase cases[] = {
        {fusion(), "dustCostForFusion", 255},
        {fusion(), "sucessChance", 255},
        {fusion(), "sucessChanceBonus", 0},
        {fusion(), "baseTierLoss", 255},
        {fusion(), "improvedTierLoss", 255},
        {fusion(), "fusionGoldCost", 0},
        {transfer(), "dustCostForTransfer", 255},
        {transfer(), "transferGoldCost", 0},
        {transfer(), "sourceObjectName", englishText("dummy_unknown")},
        {conversion(), "convertDustToSliversCost", 0},
        {conversion(), "convertDustToSliversResult", 0},
        {conversion(), "convertSliversToCoresCost", 0},
        {conversion(), "convertSliversToCoresResult", 1},
        {conversion(), "increaseDustLimitCost", 0},
        {conversion(), "increaseDustLimitResult", 0},
        {conversion(), "maxDustLimitReached", true},
        {history(), "currentPageId", 0},
        {history(), "numberOfPages", 0},
    };
    for (const TCase& testCase : cases) {
        const QVariant shown = testCase.page->property(testCase.property);
        // Texts are compared as texts: converted to a number, any non-numeric text gives 0, and
        // two different ones would look equal.
        if (testCase.value.type() == QVariant::String)
            EXPECT_EQ(shown.toString(), testCase.value.toString()) << testCase.property;
        else
            EXPECT_EQ(shown.toLongLong(), testCase.value.toLongLong()) << testCase.property;
    }
    // The models must exist and be empty; for a missing one rowsOf returns its marker row and the
    // check fails.
    for (const char* model : {"fusionObjectsModel", "resourceObjectsModel"})
        EXPECT_TRUE(rowsOf(fusion()->property(model)).isEmpty()) << model;
    for (const char* model : {"sourceObjectsModel", "targetObjectsModel"})
        EXPECT_TRUE(rowsOf(transfer()->property(model)).isEmpty()) << model;
    // The conversions have nobody to tell.
    EXPECT_TRUE(sentDuring([this] { QMetaObject::invokeMethod(conversion(), "convertDust"); }).isEmpty());
    // Without pages the view shows 0 of 0. The usual step from index 0 to page 1 must not apply
    // here.
    m_pForgeDialog->showDialog(true);
    EXPECT_EQ(itemText("pageText"), englishText("page_current_and_max").arg(0).arg(0));
}

// A fusion is priced at the object's own tier, a transfer at the tier the target receives. A blade
// of tier 2 thus costs 1,000,000 to fuse and 400,000, the price of tier 1, to transfer.
TEST_F(ExaltationForgeView, GoldCostsAreTheForgesPricesOrZero)
{
    struct TCase
    {
        const char* name;
        quint16 typeId;
        int tier;
        qulonglong fusionGold;
        qulonglong transferGold;
    };
    // The zeros have different reasons: no price for tier 5 or 4, no classification on the helm,
    // and no lower tier to hand on from tier 0.
    const TCase cases[] = {
        {"tiered and priced", TEMPERED_BLADE, 2, 1000000, 400000},
        {"tiered but unpriced", TEMPERED_BLADE, 5, 0, 0},
        {"untiered", IRON_HELM, 2, 0, 0},
        {"transfer from tier 0", WARDED_CUIRASS, 0, 250000, 0},
    };
    for (const TCase& testCase : cases) {
        // The object is put into the storage first, then selected on both pages with the same type
        // and tier.
        m_pForge->setFusionGroups({{{testCase.typeId, quint8(testCase.tier), 2}}});
        marok::exaltation::TTransferGroup group;
        group.sources = {{testCase.typeId, quint8(testCase.tier), 1}};
        m_pForge->setTransferGroups({group});
        QMetaObject::invokeMethod(fusion(), "fusionObjectSelected", Q_ARG(int, testCase.typeId),
                                  Q_ARG(int, testCase.tier));
        QMetaObject::invokeMethod(transfer(), "sourceSelected", Q_ARG(int, testCase.typeId), Q_ARG(int, testCase.tier));
        EXPECT_EQ(fusion()->property("fusionGoldCost").toULongLong(), testCase.fusionGold) << testCase.name;
        EXPECT_EQ(transfer()->property("transferGoldCost").toULongLong(), testCase.transferGold) << testCase.name;
        // The target's tier follows from the source alone: 2 gives 1, 5 gives 4, and 0 stays 0
        // instead of turning negative.
        QMetaObject::invokeMethod(transfer(), "targetSelected", Q_ARG(int, KEEN_DAGGER));
        // A tier-0 source has no tier to give.
        EXPECT_EQ(transfer()->property("targetObjectUpgradeTier").toInt(), std::max(testCase.tier - 1, 0))
            << testCase.name;
        // Type 0 means no selection. Clearing both pages keeps one case's choice from carrying
        // over into the next.
        QMetaObject::invokeMethod(fusion(), "fusionObjectSelected", Q_ARG(int, 0), Q_ARG(int, 0));
        QMetaObject::invokeMethod(transfer(), "sourceSelected", Q_ARG(int, 0), Q_ARG(int, 0));
    }
}

// The slots take int, while types are 16 bits wide and tiers 8. Cut down silently, 70000 would
// become type 4464, tier 300 would become 44, and 65536 would become 0, which means no selection.
TEST_F(ExaltationForgeView, SelectionsOutsideTheObjectRangesAreLoggedAndIgnored)
{
    setScenarioGroups();
    m_pForgeDialog->showDialog(false);
    // Valid selections come first, so the checks at the end can tell an ignored input from one
    // that cleared the page. The blade becomes the resource by itself, as the only candidate.
    QMetaObject::invokeMethod(fusion(), "fusionObjectSelected", Q_ARG(int, KEEN_DAGGER), Q_ARG(int, 2));
    QMetaObject::invokeMethod(transfer(), "sourceSelected", Q_ARG(int, TEMPERED_BLADE), Q_ARG(int, 3));
    QMetaObject::invokeMethod(transfer(), "targetSelected", Q_ARG(int, WARDED_CUIRASS));
    const struct
    {
        QObject* page;
        const char* slot;
        int typeId;
        int tier;
    } refused[] = {
        {fusion(), "fusionObjectSelected", 70000, 1},
        {fusion(), "fusionObjectSelected", TEMPERED_BLADE, 300},
        {fusion(), "fusionObjectSelected", -1, 0},
        {transfer(), "sourceSelected", TEMPERED_BLADE, -2},
    };
    // Capturing starts after the valid selections, so the count covers the refused ones.
    marok::test::TMessageCapture log;
    for (const auto& input : refused)
        QMetaObject::invokeMethod(input.page, input.slot, Q_ARG(int, input.typeId), Q_ARG(int, input.tier));
    // 65536 is the first value past the 16-bit range. These two slots take a type without a tier
    // and so stand outside the table.
    QMetaObject::invokeMethod(fusion(), "resourceObjectSelected", Q_ARG(int, 65536));
    QMetaObject::invokeMethod(transfer(), "targetSelected", Q_ARG(int, -5));
    // One warning per refused call: four from the table and the two above.
    EXPECT_EQ(log.takeMessages(QtWarningMsg, "marok.gamewindow.forge").size(), 6);
    EXPECT_EQ(fusion()->property("fusionObjectTypeId").toInt(), KEEN_DAGGER);
    EXPECT_EQ(fusion()->property("fusionObjectUpgradeTier").toInt(), 2);
    EXPECT_EQ(fusion()->property("resourceObjectTypeId").toInt(), TEMPERED_BLADE);
    EXPECT_EQ(transfer()->property("sourceObjectUpgradeTier").toInt(), 3);
    EXPECT_EQ(transfer()->property("targetObjectTypeId").toInt(), WARDED_CUIRASS);
}

TEST_F(ExaltationForgeView, AnEmptyHistorySaysSoUntilItsFirstRow)
{
    m_pForgeDialog->handleGameAction(simple(OPEN_FORGE));
    ASSERT_TRUE(dialogShows(*m_pForgeDialog));
    // The pointer is kept to watch the same item before and after the first row arrives.
    QQuickItem* pWords = item(QStringLiteral("historyEmptyText"));
    ASSERT_NE(pWords, nullptr);
    EXPECT_TRUE(pWords->isVisible());
    EXPECT_EQ(pWords->property("text").toString(), englishText("exaltation_forge_history_empty_caption"));
    saveScreenshot(QStringLiteral("forge"), QStringLiteral("exaltation_forge_history_empty"));
    m_pForge->setHistory(0, 1, {{1000, "Fused", "", false}});
    // Waits with the event loop running, since the view need not hide the words within the call
    // that stores the row.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !pWords->isVisible(); }));
}

TEST_F(ExaltationForgeView, LeavingTheHistoryEmptiesItAndComingBackAsksAgain)
{
    // Stored before the dialog opens: the page picks up the rows when it becomes active.
    m_pForge->setHistory(0, 1, {{1000, "Fused", "", false}, {2000, "Converted", "", false}});
    m_pForgeDialog->showDialog(true);
    EXPECT_EQ(rowCountOf(history()->property("exaltationHistoryModel")), 2);
    m_pForgeDialog->requestTabSwitch(ETab::Conversion);
    // The model is still there and has no rows; a missing one would read -1.
    EXPECT_EQ(rowCountOf(history()->property("exaltationHistoryModel")), 0);
    m_published.clear();
    m_pForgeDialog->requestTabSwitch(ETab::History);
    // As the rows were dropped on leaving, returning has to request the history again to have
    // anything to show.
    EXPECT_EQ(publishedTypes(), QList<int>{OPEN_HISTORY});
}

}  // namespace exaltationforge_view_test
