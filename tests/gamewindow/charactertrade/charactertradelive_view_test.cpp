// The character auction against the fake game server: the server's bytes fill the three steps
// and the pickers, and what the player chooses in the real view reaches the server as the
// bytes of the check and of the confirmation.
#include "livedialogfixture.h"

#include "appearances/appearancesmanager.h"
#include "gameactions/marketactions.h"
#include "gamewindow/charactertrade/charactertradedialogcontroller.h"
#include "gamewindow/store/storeandresourcebalancehelpercontroller.h"
#include "kitassetroad.h"
#include "main/checkoutpaths.h"
#include "main/scopedtimezone.h"
#include "storeserverbodies.h"

#include <QQmlContext>

#include <gtest/gtest.h>

namespace charactertradelive_view_test {

using namespace marok::gamewindow;

// The character's base data: "Aldric Vane", level 42, outfit 201, ends 1893000000 ..
// 1893456000, lowest bid 500, two fulfilled conditions.
const QString BASE_DATA = QStringLiteral(
    "80000b00416c647269632056616e652a000bc9004e453a4c030140e3d47080d8db70f4010212004c6576656c203230206f"
    "72206869676865720108004e6f20686f75736501");
// Objects 130 and 134; the store's 1,234,567 of 105; the skill highlight 12 "Magic level 80".
const QString ITEMS = QStringLiteral("80010200820001000000860002000000");
const QString STORE_ITEMS = QStringLiteral("80020100690087d61200");
const QString TEXTUAL = QStringLiteral("800301000600536b696c6c7301000c000e004d61676963206c6576656c203830");
// Iron Helm, the store row and "Magic level 80" for at least 800 until 1893456000.
const QString CHECK = QStringLiteral("760280d8db7020030000018200016900010c00");
const QString CONFIRM = QStringLiteral("760380d8db7020030000018200016900010c00");
// The check's answer: no errors, a fee of 250.
const QString SUMMARY = QStringLiteral("8004fa0000");

class CharacterTradeLiveView : public test::LiveDialogTest
{
protected:
    void SetUp() override
    {
        // The kit's objects: 130 "Iron Helm", 134 "Oak Shield", 105 "Marok Token".
        m_pKit = marok::test::assetkit::loadKitAssetRoad();
        ASSERT_NE(m_pKit, nullptr);
        m_services.useAppearances(m_pKit->m_pAppearancesManager);
        LiveDialogTest::SetUp();
        ASSERT_TRUE(marok::test::installClientTranslation()) << "build the client's translation first";
        provideDialogImages(marok::test::graphicsResourcesFile());
        m_pDialogPlaceholder->setSize(QSizeF(900, 700));
        engine().rootContext()->setContextProperty(QStringLiteral("storeAndResourceBalanceHelper"), &m_balanceHelper);
        m_pPart = createCharacterTradePart({&engine(), m_pDialogPlaceholder, contentItem(), nullptr});
        showWindow(QSize(900, 700));
        startLiveSession(
            QJsonArray{answer(QStringLiteral("7600"), {BASE_DATA}),
                       answer(QStringLiteral("7601"), {ITEMS, STORE_ITEMS, TEXTUAL}),
                       answer(CHECK, {SUMMARY})},
            [this] {
                m_pPart->connectToGameSession(m_pSession);
                m_balanceHelper.connectToGameSession(m_pSession);
            },
            [this] {
                m_pPart->connectToGameSession(nullptr);
                m_balanceHelper.connectToGameSession(nullptr);
            },
            {QString::fromLatin1(marok::test::creditBalanceBody(1500, 250, 0, 0).toHex())});
        ASSERT_TRUE(waitForWorldEntry());
    }

    void TearDown() override
    {
        stopLiveSession();
        m_pPart.reset();
        LiveDialogTest::TearDown();
    }

    TCharacterTradeDialogController& dialog() const { return m_pPart->controller(); }
    QQuickItem* item(const QString& objectName) const { return findItem(dialog().dialogItem(), objectName); }
    QQuickItem* waitForItem(const QString& objectName) const
    {
        QQuickItem* pItem = nullptr;
        static_cast<void>(QTest::qWaitFor([&] { return (pItem = item(objectName)) != nullptr && pItem->isVisible(); },
                                          marok::test::waitLimitMilliseconds()));
        return pItem;
    }
    bool waitUntil(const std::function<bool()>& condition) const
    {
        return QTest::qWaitFor(condition, marok::test::waitLimitMilliseconds());
    }
    static QStringList column(QObject* pModel, const char* role)
    {
        const auto& model = *qobject_cast<QAbstractItemModel*>(pModel);
        QStringList values;
        const int roleId = model.roleNames().key(role, -1);
        for (int row = 0; row < model.rowCount(); ++row)
            values << model.index(row, 0).data(roleId).toString();
        return values;
    }
    // Picks a row in an open picker and accepts it.
    void pick(const QString& addButton, const QString& row)
    {
        clickItem(item(addButton));
        QQuickItem* pRow = waitForItem(row);
        ASSERT_NE(pRow, nullptr) << row.toStdString();
        clickItem(pRow);
        clickItem(item(QStringLiteral("pickerOkButton")));
    }

    std::unique_ptr<marok::assets::TAssetLoadingRoad> m_pKit;
    TStoreAndResourceBalanceHelperController m_balanceHelper;
    std::unique_ptr<TCharacterTradePart> m_pPart;
    const marok::test::TScopedTimeZone m_utc{"UTC"};
};

TEST_F(CharacterTradeLiveView, TheServersBytesFillTheStepsAndTheChosenAuctionLeavesAsTheCheckedBytes)
{
    // 1. Opening asks for the base data and the highlights; the base data sets end, bid and flag.
    dialog().handleGameAction(std::make_shared<marok::gameactions::TGameActionOpenTradeCharacterDialog>());
    ASSERT_TRUE(serverSees({QStringLiteral("7600"), QStringLiteral("7601")}));
    ASSERT_TRUE(waitUntil([&] { return !dialog().hasUnfulfilledConditions(); }));
    EXPECT_EQ(dialog().configuration().auctionEndTimestamp(), 1893456000);
    EXPECT_EQ(dialog().configuration().minimumBid(), 500);
    EXPECT_EQ(dialog().character().characterName(), QStringLiteral("Aldric Vane"));
    EXPECT_EQ(dialog().character().characterLevel(), 42);
    EXPECT_EQ(column(dialog().conditionsModel(), "notification"),
              (QStringList{"Level 20 or higher", "No house"}));
    EXPECT_EQ(column(dialog().conditionsModel(), "status"), (QStringList{"0", "0"}));

    // 2. The pickers: the kit's names and the store row's template with its id past 65,535.
    ASSERT_TRUE(waitUntil([&] { return column(dialog().highlightsModel(), "highlightid").size() == 2; }));
    EXPECT_EQ(column(dialog().itemsModel(), "name"), (QStringList{"Iron Helm", "Oak Shield"}));
    const QStringList highlights = column(dialog().highlightsModel(), "highlight");
    EXPECT_TRUE(highlights.contains(englishText("charactertrade_store_items_template").arg("1,234,567", "Marok Token")))
        << highlights.join(" | ").toStdString();
    EXPECT_TRUE(highlights.contains(QStringLiteral("Magic level 80")));
    EXPECT_TRUE(column(dialog().highlightsModel(), "highlightid").contains(QStringLiteral("65640")));
    EXPECT_TRUE(waitUntil([&] {
        QQuickItem* pBalance = item(QStringLiteral("transferableCoinBalance"));
        return pBalance != nullptr && pBalance->property("amountText").toString() == QStringLiteral("250");
    })) << "the transferable coins beside the buttons";

    // 3. Iron Helm, the store row and "Magic level 80", a bid of 800 typed in, then next.
    clickItem(item(QStringLiteral("nextButton")));
    pick(QStringLiteral("addItemButton0"), QStringLiteral("pickItem130"));
    pick(QStringLiteral("addHighlightButton0"), QStringLiteral("pickHighlight65640"));
    pick(QStringLiteral("addHighlightButton0"), QStringLiteral("pickHighlight12"));
    EXPECT_EQ(dialog().configuration().selectedItemCount(), 1);
    EXPECT_EQ(dialog().configuration().selectedHighlightCount(), 2);
    QQuickItem* pBid = item(QStringLiteral("minimumBidField"));
    clickItem(pBid);
    ASSERT_TRUE(QMetaObject::invokeMethod(pBid, "selectAll"));
    typeLatin1(QStringLiteral("800"));
    saveScreenshot(QStringLiteral("charactertrade"), QStringLiteral("auction-live-configuration"));
    clickItem(item(QStringLiteral("nextButton")));
    EXPECT_EQ(dialog().configuration().minimumBid(), 800);
    ASSERT_TRUE(serverSees({CHECK}));

    // The summary: six rows, three Yes and three Warning, and confirm sends the checked request.
    ASSERT_TRUE(waitUntil([&] { return !dialog().hasConfirmationError(); }));
    EXPECT_EQ(column(dialog().confirmationsModel(), "status"), (QStringList{"0", "0", "0", "2", "2", "2"}));
    QQuickItem* pConfirm = item(QStringLiteral("nextButton"));
    ASSERT_TRUE(waitUntil([&] { return pConfirm->isEnabled(); }));
    EXPECT_EQ(pConfirm->property("text").toString(), englishText("charactertrade_confirm_button_text"));
    saveScreenshot(QStringLiteral("charactertrade"), QStringLiteral("auction-live-confirmation"));
    clickItem(pConfirm);
    ASSERT_TRUE(serverSees({CONFIRM}));
}

}  // namespace charactertradelive_view_test
