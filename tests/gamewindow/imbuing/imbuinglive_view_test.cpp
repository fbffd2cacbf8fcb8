// The supply stash, the imbuing dialog and the imbuement tracker against the fake game server:
// the server's bodies open and fill them, and the bytes the server sees are the client's answers.
#include "dialogviewfixture.h"
#include "gamewindow/qmlregistrations/everyfeatureqml.h"
#include "imbuingserverbodies.h"
#include "kitsessionservices.h"
#include "livesession.h"

#include "appearances/appearancesmanager.h"
#include "appearances/traderstorage.h"
#include "container/qmlitemslotdata.h"
#include "fakeloginserver.h"
#include "game/gameactionrouter.h"
#include "gamewindow/imbuing/imbuedobjectsmodel.h"
#include "gamewindow/imbuing/imbuementtrackerwidgetcontroller.h"
#include "gamewindow/imbuing/imbuingdialogcontroller.h"
#include "gamewindow/lenshelp/lenshelpquickitem.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "gamewindow/stash/stashdialogcontroller.h"
#include "imbuing/imbuingprotocolmessagehandler.h"
#include "imbuing/qmlimbuingtypes.h"
#include "input/mouseinputmapper.h"
#include "main/checkoutpaths.h"
#include "main/testwaits.h"
#include "shared/clock/clockservice.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace imbuinglive_view_test {

using marok::gamewindow::TImbuingDialogController;
using marok::gamewindow::TStashDialogController;
using marok::gamewindow::test::dialogShows;
using marok::test::waitLimitMilliseconds;

// Gold as the dialog writes it, with the English thousands separator.
QString goldText(quint32 gold)
{
    // The locale is named outright so that the expected text doesn't depend on the machine running
    // the test: 15000 gives "15,000" everywhere.
    return QLocale(QLocale::English).toString(gold);
}

// Key and character go both into the server's "expect" object and into the client's
// loopbackMetaInfo, so the two sides of the login agree by sharing these constants.
const QString IMBUING_SESSION_KEY = QStringLiteral("5e61c0-imbuing-view");
const QString IMBUING_CHARACTER = QStringLiteral("Ayla");

QString hexOf(const QByteArray& body)
{
    // toHex writes two lower-case digits per byte with no separator, so a body of the bytes 0x60
    // 0x01 becomes "6001", the form the script and the expected frames use.
    return QString::fromLatin1(body.toHex());
}

// Client and fake server live in one test, and the network is driven from m_tick. Frames therefore
// move while the event loop runs, which is why the test waits with QTest::qWaitFor instead of
// blocking.
class ImbuingLiveView : public marok::gamewindow::test::DialogViewTest
{
protected:
    void SetUp() override
    {
        // The base goes first because the placeholder, engine and window used below come from it.
        // A failed ASSERT here leaves SetUp at once; the test body is then skipped, but TearDown
        // still runs on whatever was built.
        DialogViewTest::SetUp();
        ASSERT_TRUE(marok::test::installClientTranslation()) << "build the client's translation first";
        provideDialogImages(marok::test::graphicsResourcesFile());
        marok::gamewindow::registerEveryFeatureQml();
        m_pDialogPlaceholder->setSize(QSizeF(900, 640));
        marok::test::useKitAppearances(m_services);
        marok::input::insertBuiltInControlSchemes(*m_pMapper);
        // The trader storage is filled from the appearances manager, so this has to follow
        // useKitAppearances. The stash's trader filter draws on it.
        m_pTraders->updateFromAppearanceTypes(m_services.pAppearancesManager->getAppearanceTypesWithNpcTradeData());
        // The modulus made here is handed to the client through loopbackMetaInfo below, so the key
        // pair must exist before the session is initialized.
        const QString modulus = m_server.makeKeyPair();
        ASSERT_FALSE(modulus.isEmpty());
        // Asking for the tracker ends the stash and brings the shrine and the durations.
        const QJsonArray answers{QJsonObject{
            {"on", "6001"},
            {"once", true},
            {"bodies",
             QJsonArray{hexOf(marok::test::specialContainersBody(false, false)),
                        hexOf(marok::test::bladeImbuingRefreshBody()), hexOf(marok::test::bladeDurationsBody())}}}};
        // Scripted bodies come without a request from the test: first the stash, then the message.
        // The entry in answers waits for the client's "6001" instead, and "once" limits it to a
        // single reply.
        ASSERT_TRUE(m_server.start(QJsonObject{
            {"outcome", "success"},
            {"scripted_bodies",
             QJsonArray{hexOf(marok::test::catalogueStashBody()),
                        hexOf(marok::test::showMessageDialogBody(30, "Nothing there to retrieve."))}},
            {"answers", answers},
            {"expect", QJsonObject{{"session_key", IMBUING_SESSION_KEY}, {"character_name", IMBUING_CHARACTER}}}}));
        m_pLive = std::make_shared<marok::test::TLiveSession>(m_services, std::make_shared<::shared::TClockService>());
        m_pLive->initialize(marok::test::loopbackMetaInfo(m_server, modulus, IMBUING_SESSION_KEY, IMBUING_CHARACTER));
        m_pStash = std::make_unique<TStashDialogController>(m_pMapper, m_services.pAppearancesManager, m_pTraders,
                                                            m_services.pClientOptions, &engine(), m_pDialogPlaceholder);
        m_pImbuing = std::make_unique<TImbuingDialogController>(
            m_services.pAppearanceInstanceFactory, m_services.pClientOptions, &engine(), m_pDialogPlaceholder);
        m_pTracker = std::make_unique<marok::gamewindow::TImbuementTrackerWidgetController>(contentItem(), &engine());
        // The controllers are connected before connectToGameserver is called. The stash and its
        // message arrive unasked, so a controller connected later could miss them.
        m_pStash->connectToGameSession(m_pLive);
        m_pImbuing->connectToGameSession(m_pLive);
        // As the dialogs' part does in the client: the dialog's game actions go to the session's router.
        QObject::connect(m_pImbuing.get(), &TImbuingDialogController::publishGameAction,
                         m_pLive->getGameActionRouter().get(), &marok::game::TGameActionRouter::handleGameAction);
        m_pTracker->connectToGameSession(m_pLive);
        showWindow(QSize(900, 640));
        m_pLive->connectToGameserver();
        m_pLive->start();
        marok::test::startNetworkTick(m_tick, *m_pLive);
    }

    // The order matters. The tick stops first so that no network work runs while the controllers
    // go; the controllers go before the base TearDown because they were given raw pointers to its
    // engine and placeholder.
    void TearDown() override
    {
        m_tick.stop();
        m_pTracker.reset();
        m_pImbuing.reset();
        m_pStash.reset();
        // The session is still null when SetUp gave up before creating it, for instance because
        // the server didn't start.
        if (m_pLive)
            m_pLive->stop();
        DialogViewTest::TearDown();
    }

    QStringList framesSeen() { return m_server.requestBodies(); }

    // Compares whole bodies and counts from the start of the session, since the list is never
    // cleared here. A frame sent earlier in the test satisfies the wait too, and extra copies
    // don't fail it; an exact number needs a check of its own.
    bool serverSees(const QString& body, int times = 1)
    {
        return QTest::qWaitFor([&] { return framesSeen().count(body) >= times; }, waitLimitMilliseconds());
    }

    QStringList stashNames() const
    {
        QStringList names;
        // The cast is unchecked and relies on the stash content holding TQMLItemSlotData objects.
        // Names keep the order of the content, so comparisons with this list also test the
        // sorting.
        for (QObject* pSlot : m_pStash->stashContent())
            names << static_cast<marok::container::TQMLItemSlotData*>(pSlot)->getName();
        return names;
    }

    // Call this while the dialog is up: the item found is read straight away, without a null
    // check.
    QString messageOf(const marok::gamewindow::TMessageDialogController& dialog) const
    {
        return findItem(dialog.dialogItem(), QStringLiteral("messageText"))->property("text").toString();
    }

    void clickYes(marok::gamewindow::TMessageDialogController& dialog)
    {
        // Clicks the real button, so the path from the QML item to the controller is tested as
        // well. In both confirmations used here button0 is the accepting answer.
        clickItem(findItem(dialog.dialogItem(), QStringLiteral("button0")));
    }

    // Members are destroyed in reverse order, so the services declared first outlive the session
    // and the controllers built from them.
    marok::test::TGameSessionServices m_services;
    std::shared_ptr<marok::game::TTraderStorage> m_pTraders = std::make_shared<marok::game::TTraderStorage>();
    std::shared_ptr<marok::input::TMouseInputToGameActionMapper> m_pMapper =
        std::make_shared<marok::input::TMouseInputToGameActionMapper>();
    marok::test::TFakeLoginGameServer m_server;
    std::shared_ptr<marok::test::TLiveSession> m_pLive;
    std::unique_ptr<TStashDialogController> m_pStash;
    std::unique_ptr<TImbuingDialogController> m_pImbuing;
    std::unique_ptr<marok::gamewindow::TImbuementTrackerWidgetController> m_pTracker;
    QTimer m_tick;
};

// The five steps share one session and build on each other: the shrine opens as the answer to the
// tracking request of step 1, and the durations checked in step 5 arrive with that same answer.
// Steps can't be reordered or run alone.
TEST_F(ImbuingLiveView, FromTheStashThroughImbuingAndClearingToTheTrackersCountdown)
{
    // 1. The stash: three stacks by name, the pelts capped at 255, Dara's two products, "WING".
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pStash->stashContent().size() == 3; }, waitLimitMilliseconds()));
    EXPECT_TRUE(dialogShows(*m_pStash) || m_pStash->dialogItem() != nullptr);
    EXPECT_EQ(stashNames(), (QStringList{"Bat Wing", "Beast Pelt", "Iron Helm"}));
    // Index 1 is the pelt by the name check just above. The slot's count stops at 255 while the
    // tooltip still gives the full 1,000.
    const auto* pPelt = static_cast<marok::container::TQMLItemSlotData*>(m_pStash->stashContent().at(1));
    EXPECT_EQ(pPelt->getCumulativeCount(), 255);
    EXPECT_EQ(pPelt->getTooltipString(), QStringLiteral("1,000x Beast Pelt"));
    EXPECT_EQ(m_pStash->freeSlots(), 5u);
    // The entry is looked up by its translated label, so the check holds wherever Dara stands in
    // the filter list. Iron Helm drops out because she doesn't buy it.
    m_pStash->setTraderFilterIndex(m_pStash->traderFilterModel().indexOf(englishText("bought_by") + " Dara"));
    EXPECT_EQ(stashNames(), (QStringList{"Bat Wing", "Beast Pelt"}));
    m_pStash->setTraderFilterIndex(0);
    // Upper case is deliberate input: it must still find "Bat Wing", so the name filter has to
    // ignore case.
    m_pStash->setNameFilter(QStringLiteral("WING"));
    EXPECT_EQ(stashNames(), QStringList{"Bat Wing"});
    m_pStash->setNameFilter(QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogShows(m_pStash->messageDialog()); }, waitLimitMilliseconds()));
    EXPECT_EQ(m_pStash->messageDialog().dialogItem()->property("caption").toString(), englishText("info"));
    EXPECT_EQ(messageOf(m_pStash->messageDialog()), QStringLiteral("Nothing there to retrieve."));
    saveScreenshot(QStringLiteral("imbuing"), QStringLiteral("live_stash"));
    m_pStash->messageDialog().onDialogReturnKeyPressed();

    // The tracker asks the server to track; the server ends the stash and opens the shrine.
    m_pLive->getImbuingProtocolMessageHandler()->trackImbuements(true);
    ASSERT_TRUE(serverSees("6001"));
    // The frame reaching the server isn't enough; its answer has to travel back and be handled
    // before the stash dialog is gone.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pStash->dialogItem() == nullptr; }, waitLimitMilliseconds()));

    // 2. The blade of tier 2: Leech in slot 0, slot 1 free, the third slot locked.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogShows(*m_pImbuing); }, waitLimitMilliseconds()));
    EXPECT_EQ(m_pImbuing->imbuedItemObjectID(), 114u);
    EXPECT_EQ(m_pImbuing->imbuedItemObjectUpgradeTier(), 2u);
    const auto* pThird = qobject_cast<marok::imbuing::TQmlImbuementSlots*>(m_pImbuing->imbuementSlots().at(2));
    EXPECT_EQ(pThird->getImageSource(), TImbuingDialogController::LOCKED_SLOT_IMAGE);
    // Slot 0 is already imbued, so the name list holds just the imbuement in place, not the
    // offers.
    EXPECT_EQ(m_pImbuing->imbuementNamesForCategory(), QStringList{"Leech"});
    const auto* pExisting = qobject_cast<marok::imbuing::TQmlExistingImbuement*>(m_pImbuing->existingImbuement());
    ASSERT_NE(pExisting, nullptr);
    EXPECT_DOUBLE_EQ(pExisting->getRemainingDurationPercentage(), 0.1);
    // Read from the test catalogue instead of being written out, so the expected text follows the
    // catalogue. Step 4 compares the clearing question with the same price.
    const quint32 leechClearPrice = marok::test::catalogueBladeSlots().at(0).clearPrice;
    EXPECT_EQ(pExisting->getClearingGoldCostString(), goldText(leechClearPrice));

    // 3. Slot 1: the offers, the charm's confirmation and its request; without the charm, 29.
    clickItem(findItem(m_pImbuing->dialogItem(), QStringLiteral("slotButton1")));
    EXPECT_EQ(m_pImbuing->imbuementCategories(), (QStringList{"Critical", "Mana"}));
    // No category or imbuement has been chosen yet, so this also shows that selecting the slot
    // preselects Strike.
    const auto* pStrike = qobject_cast<marok::imbuing::TQmlImbuementData*>(m_pImbuing->currentImbuementData());
    ASSERT_NE(pStrike, nullptr);
    EXPECT_EQ(pStrike->getName(), QStringLiteral("Strike"));
    const marok::test::TImbuementBody strike = marok::test::strikeImbuement();
    const QString withCharm = goldText(strike.goldCost + strike.protectionGoldCost);
    EXPECT_EQ(pStrike->getGoldPlusProtectionGoldCostString(), withCharm);
    // requestImbue asks first: it opens the confirmation, and the request goes out after the yes.
    // The argument says whether the charm is used, which moves the chance from 29 to 100 and adds
    // the protection cost to the price.
    m_pImbuing->requestImbue(false);
    EXPECT_EQ(messageOf(m_pImbuing->imbueConfirmation()),
              englishText("imbuing_confirm_imbuing_text").arg("Strike").arg(29).arg(goldText(strike.goldCost)));
    // Escape declines the first question, so the request awaited below comes from the second one,
    // with the charm.
    m_pImbuing->imbueConfirmation().onDialogEscapeKeyPressed();
    m_pImbuing->requestImbue(true);
    EXPECT_EQ(messageOf(m_pImbuing->imbueConfirmation()),
              englishText("imbuing_confirm_imbuing_text").arg("Strike").arg(100).arg(withCharm));
    clickYes(m_pImbuing->imbueConfirmation());
    // All seven bytes must match; a difference in any of them lets the wait run out and ends the
    // test.
    ASSERT_TRUE(serverSees("d5011100000001"));
    // Void, premium only: its link opens the store on the premium category, whose request
    // names category type 1 and category 0.
    m_pImbuing->requestSelectImbuementCategory(1);
    QQuickItem* pPremium = findItem(m_pImbuing->dialogItem(), QStringLiteral("premiumButton"));
    ASSERT_NE(pPremium, nullptr);
    // A hidden button would not take the click, so visibility is checked first to make such a
    // failure readable.
    ASSERT_TRUE(pPremium->isVisible());
    clickItem(pPremium);
    ASSERT_TRUE(serverSees("fb01000000")) << framesSeen().join(QLatin1Char(' ')).toStdString();

    // 4. Slot 0: clearing asks with the cost and the name; closing tells the server once.
    clickItem(findItem(m_pImbuing->dialogItem(), QStringLiteral("slotButton0")));
    m_pImbuing->requestClearImbuement();
    // The two-string form of arg fills %1 with the cost and %2 with the name in a single pass.
    EXPECT_EQ(messageOf(m_pImbuing->clearConfirmation()),
              englishText("imbuing_confirm_clearing_text").arg(goldText(leechClearPrice), "Leech"));
    clickYes(m_pImbuing->clearConfirmation());
    ASSERT_TRUE(serverSees("d600"));
    saveScreenshot(QStringLiteral("imbuing"), QStringLiteral("live_imbuing"));
    clickItem(findItem(m_pImbuing->dialogItem(), QStringLiteral("closeButton")));
    ASSERT_TRUE(serverSees("d7"));
    // serverSees returns at the first "d7". Keeping the event loop running a little longer gives a
    // second one time to arrive, so that the exact count below means something.
    QTest::qWait(300);
    EXPECT_EQ(framesSeen().count("d7"), 1);

    // 5. The tracker: the blade in the left hand with Strike running for two hours.
    auto& imbuedObjects = m_pTracker->imbuedObjects();
    ASSERT_TRUE(QTest::qWaitFor([&] { return imbuedObjects.rowCount() == 1; }, waitLimitMilliseconds()));
    // A row stands for an item and can carry several imbuements, so the role is computed from the
    // slot, here 0, and the field wanted.
    const int msRole = marok::gamewindow::TImbuedObjectsModel::imbuementRole(
        0, marok::gamewindow::TImbuedObjectsModel::REMAINING_TIME_MS);
    EXPECT_EQ(imbuedObjects.index(0).data(marok::gamewindow::TImbuedObjectsModel::INVENTORY_POSITION_ROLE).toInt(), 6);
    // Two hours are 2 × 3600 × 1000 = 7,200,000 ms.
    EXPECT_EQ(imbuedObjects.index(0).data(msRole).toLongLong(), 7200000);
    QSignalSpy changed(&imbuedObjects, &QAbstractItemModel::dataChanged);
    // The first timestamp sets the starting point and takes nothing off. At 100400 just 400 ms
    // have passed, so no change is signalled. At 101000 a full second has passed since the first
    // call, though only 600 ms since the last, and the time drops to 7,200,000 − 1,000 =
    // 7,199,000.
    m_pTracker->updateWithTimestamp(100000);
    m_pTracker->updateWithTimestamp(100400);
    EXPECT_EQ(changed.count(), 0);
    m_pTracker->updateWithTimestamp(101000);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(imbuedObjects.index(0).data(msRole).toLongLong(), 7199000);
    // Switching tracking off sends "6000", the counterpart of the "6001" from step 1; the script
    // holds no answer for it.
    m_pLive->getImbuingProtocolMessageHandler()->trackImbuements(false);
    ASSERT_TRUE(serverSees("6000"));
}

}  // namespace imbuinglive_view_test
