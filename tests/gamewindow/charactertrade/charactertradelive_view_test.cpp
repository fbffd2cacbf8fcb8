// The character auction against the fake game server: the server's bytes fill the three steps
// and the pickers, and what the player chooses in the real view reaches the server as the
// bytes of the check and of the confirmation. The auction's content is the sample catalogue's, the
// one the fake world serves.
#include "livedialogfixture.h"

#include "appearances/appearancesmanager.h"
#include "auctioncatalogue.h"
#include "gameactions/marketactions.h"
#include "gamewindow/charactertrade/charactertradedialogcontroller.h"
#include "gamewindow/store/storeandresourcebalancehelpercontroller.h"
#include "kitassetroad.h"
#include "main/checkoutpaths.h"
#include "main/scopedtimezone.h"
#include "serverbodywriter.h"
#include "storeserverbodies.h"

#include <QLocale>
#include <QQmlContext>

#include <gtest/gtest.h>

namespace charactertradelive_view_test {

using namespace marok::gamewindow;

using marok::test::TAuctionCatalogue;

// The fake server's answers and the expected values both come from this one catalogue, so a change
// to its content moves both sides together.
const TAuctionCatalogue& auction()
{
    return TAuctionCatalogue::shared();
}

QString hex(const QByteArray& body)
{
    return QString::fromLatin1(body.toHex());
}

// The live session's character: "Aldric Vane", level 42, a promoted knight in outfit 201.
const marok::test::TAuctionCharacter CHARACTER{QStringLiteral("Aldric Vane"), 42, 0x0b, 201, {78, 69, 58, 76}, 3};
// Typed in by the test in place of the lowest bid that the base data fills in.
constexpr quint32 BID = 800;

// The request (0x76) of step `step` for the first thing, the first store good and the first text
// highlight, the bid of 800 and the latest end.
QString chosenAuction(quint8 step)
{
    // After the opcode come the step, the end and the bid, then three lists, each with a one-byte
    // count and two-byte ids. With one entry per list that is 19 bytes. The store good goes out
    // under its plain type, without the offset its picker row has. The at(0) calls need a
    // catalogue with at least one entry of each kind.
    return hex(marok::test::TWireWriter(0x76)
                   .u8(step)
                   .u32(auction().latestEnd())
                   .u32(BID)
                   .u8(1)
                   .u16(auction().things().at(0).type)
                   .u8(1)
                   .u16(auction().storeGoods().at(0).type)
                   .u8(1)
                   .u16(auction().textHighlights().at(0).rows.at(0).first)
                   .bytes());
}

// Runs the dialog against the fake server, with requests given as hex and mapped to prepared
// answers. The part and the balance helper are both tied to the live session.
class CharacterTradeLiveView : public test::LiveDialogTest
{
protected:
    void SetUp() override
    {
        // The kit's objects name the catalogue's things and store goods.
        m_pKit = marok::test::assetkit::loadKitAssetRoad();
        ASSERT_NE(m_pKit, nullptr);
        m_services.useAppearances(m_pKit->m_pAppearancesManager);
        LiveDialogTest::SetUp();
        ASSERT_TRUE(marok::test::installClientTranslation()) << "build the client's translation first";
        provideDialogImages(marok::test::graphicsResourcesFile());
        m_pDialogPlaceholder->setSize(QSizeF(900, 700));
        // The name is set before the part is created, so QML loaded through this engine can
        // resolve it from the start.
        engine().rootContext()->setContextProperty(QStringLiteral("storeAndResourceBalanceHelper"), &m_balanceHelper);
        m_pPart = createCharacterTradePart({&engine(), m_pDialogPlaceholder, contentItem(), nullptr});
        showWindow(QSize(900, 700));
        // The third answer is keyed by the complete check request, bid and ids included, so a
        // dialog that sends one different byte does not match it. The confirmation has no answer
        // here, as the test ends once the server has seen it. The balance body at the end supplies
        // the 250 coins that the view shows later.
        startLiveSession(
            QJsonArray{answer(QStringLiteral("7600"), {hex(auction().baseDataBody(CHARACTER))}),
                       answer(QStringLiteral("7601"), highlightAnswers()),
                       answer(chosenAuction(2), {hex(auction().checkAnswerBody())})},
            [this] {
                m_pPart->connectToGameSession(m_pSession);
                m_balanceHelper.connectToGameSession(m_pSession);
            },
            [this] {
                // A null session detaches both receivers from the session that is ending.
                m_pPart->connectToGameSession(nullptr);
                m_balanceHelper.connectToGameSession(nullptr);
            },
            {QString::fromLatin1(marok::test::creditBalanceBody(1500, 250, 0, 0).toHex())});
        // Test bodies send requests at once, so the world has to be entered first.
        ASSERT_TRUE(waitForWorldEntry());
    }

    void TearDown() override
    {
        // The session's callbacks dereference m_pPart, so the session is stopped while the part
        // still exists.
        stopLiveSession();
        m_pPart.reset();
        LiveDialogTest::TearDown();
    }

    // One request for the highlights is answered by several bodies, sent in the catalogue's order.
    static QStringList highlightAnswers()
    {
        QStringList bodies;
        for (const QByteArray& body : auction().highlightBodies())
            bodies << hex(body);
        return bodies;
    }
    TCharacterTradeDialogController& dialog() const { return m_pPart->controller(); }
    QQuickItem* item(const QString& objectName) const { return findItem(dialog().dialogItem(), objectName); }
    // Looks the item up again on each pass, because a picker's row may not exist until the view
    // has built it.
    QQuickItem* waitForItem(const QString& objectName) const
    {
        QQuickItem* pItem = nullptr;
        static_cast<void>(QTest::qWaitFor([&] { return (pItem = item(objectName)) != nullptr && pItem->isVisible(); },
                                          marok::test::waitLimitMilliseconds()));
        return pItem;
    }
    // The wait keeps the event loop running, which is what lets network data and view updates
    // arrive while the condition is polled.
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
        // The add button is what opens the picker; its rows are then found by object name.
        clickItem(item(addButton));
        QQuickItem* pRow = waitForItem(row);
        // A fatal failure here leaves only this helper, and the calling test carries on with its
        // next statement.
        ASSERT_NE(pRow, nullptr) << row.toStdString();
        clickItem(pRow);
        clickItem(item(QStringLiteral("pickerOkButton")));
    }

    std::unique_ptr<marok::assets::TAssetLoadingRoad> m_pKit;
    // Declared ahead of the part so that it is destroyed after it, as the part's QML may refer to
    // the helper.
    TStoreAndResourceBalanceHelperController m_balanceHelper;
    std::unique_ptr<TCharacterTradePart> m_pPart;
    const marok::test::TScopedTimeZone m_utc{"UTC"};
};

TEST_F(CharacterTradeLiveView, TheServersBytesFillTheStepsAndTheChosenAuctionLeavesAsTheCheckedBytes)
{
    // 1. Opening asks for the base data and the highlights; the base data sets end, bid and flag.
    dialog().handleGameAction(std::make_shared<marok::gameactions::TGameActionOpenTradeCharacterDialog>());
    ASSERT_TRUE(serverSees({QStringLiteral("7600"), QStringLiteral("7601")}));
    // The cleared flag shows that the base data has arrived, so the expectations that follow read
    // the dialog without waiting.
    ASSERT_TRUE(waitUntil([&] { return !dialog().hasUnfulfilledConditions(); }));
    EXPECT_EQ(dialog().configuration().auctionEndTimestamp(), auction().latestEnd());
    EXPECT_EQ(dialog().configuration().minimumBid(), auction().lowestBid());
    EXPECT_EQ(dialog().character().characterName(), CHARACTER.name);
    EXPECT_EQ(dialog().character().characterLevel(), CHARACTER.level);
    QStringList conditions;
    QStringList fulfilled;
    for (const auto& condition : auction().conditions()) {
        // With an unmet condition the wait above could not succeed, and the sale could not go on.
        // The check names the catalogue's content as the cause.
        ASSERT_TRUE(condition.second) << "a sale the live test makes needs every condition fulfilled";
        conditions << condition.first;
        fulfilled << QStringLiteral("0");
    }
    EXPECT_EQ(column(dialog().conditionsModel(), "notification"), conditions);
    EXPECT_EQ(column(dialog().conditionsModel(), "status"), fulfilled);

    // 2. The pickers: the kit's names and the store goods' template with their ids past 65,535.
    int highlightCount = int(auction().storeGoods().size());
    for (const auto& highlights : auction().textHighlights())
        highlightCount += int(highlights.rows.size());
    // The highlights come in several bodies, so the full count tells that the last has been taken
    // in, and the models are read only after that.
    ASSERT_TRUE(waitUntil([&] { return column(dialog().highlightsModel(), "highlightid").size() == highlightCount; }));
    QStringList things;
    for (const auto& thing : auction().things())
        things << thing.name;
    EXPECT_EQ(column(dialog().itemsModel(), "name"), things);
    const auto& good = auction().storeGoods().at(0);
    const auto& textHighlight = auction().textHighlights().at(0).rows.at(0);
    // Text highlight ids travel in two bytes and end at 65,535, so the offset keeps a store good
    // from sharing an id with one of them in the common list.
    const QString goodHighlightId = QString::number(TCharacterTradeDialogController::STORE_ITEM_HIGHLIGHT_OFFSET
                                                    + good.type);
    const QStringList highlights = column(dialog().highlightsModel(), "highlight");
    // The count is formatted with English digit groups before it goes into the template, so 1000
    // would read "1,000".
    EXPECT_TRUE(highlights.contains(englishText("charactertrade_store_items_template")
                                        .arg(QLocale(QLocale::English).toString(good.count), good.name)))
        << highlights.join(" | ").toStdString();
    EXPECT_TRUE(highlights.contains(textHighlight.second));
    EXPECT_TRUE(column(dialog().highlightsModel(), "highlightid").contains(goodHighlightId));
    // The balance has its own message, which may come after the auction's data, hence the wait. Of
    // the 1500 and 250 sent, the view must show 250.
    EXPECT_TRUE(waitUntil([&] {
        QQuickItem* pBalance = item(QStringLiteral("transferableCoinBalance"));
        return pBalance != nullptr && pBalance->property("amountText").toString() == QStringLiteral("250");
    })) << "the transferable coins beside the buttons";

    // 3. The first thing, the store good and the first text highlight, a bid of 800 typed in,
    // then next.
    clickItem(item(QStringLiteral("nextButton")));
    pick(QStringLiteral("addItemButton0"), QStringLiteral("pickItem%1").arg(auction().things().at(0).type));
    // Both highlights are added through addHighlightButton0, so a button of that name must still
    // be there after the first pick.
    pick(QStringLiteral("addHighlightButton0"), QStringLiteral("pickHighlight") + goodHighlightId);
    pick(QStringLiteral("addHighlightButton0"), QStringLiteral("pickHighlight%1").arg(textHighlight.first));
    EXPECT_EQ(dialog().configuration().selectedItemCount(), 1);
    // The store good and the text highlight count together here, although the request lists them
    // separately.
    EXPECT_EQ(dialog().configuration().selectedHighlightCount(), 2);
    QQuickItem* pBid = item(QStringLiteral("minimumBidField"));
    clickItem(pBid);
    // Selecting the old text makes the typed digits replace it. Without this 800 would be added to
    // the bid already in the field, turning 500 into something like 500800.
    ASSERT_TRUE(QMetaObject::invokeMethod(pBid, "selectAll"));
    typeLatin1(QString::number(BID));
    saveScreenshot(QStringLiteral("charactertrade"), QStringLiteral("auction-live-configuration"));
    clickItem(item(QStringLiteral("nextButton")));
    EXPECT_EQ(dialog().configuration().minimumBid(), BID);
    // Seeing these exact bytes proves the picks, the typed bid and the preset end together, and it
    // triggers the prepared check answer.
    ASSERT_TRUE(serverSees({chosenAuction(2)}));

    // The summary: six rows, three Yes and three Warning, and confirm sends the checked request.
    ASSERT_TRUE(waitUntil([&] { return !dialog().hasConfirmationError(); }));
    // The rows hold status numbers as text: "0" for Yes and "2" for Warning. Warnings do not stop
    // the sale, as the button below still has to become enabled.
    EXPECT_EQ(column(dialog().confirmationsModel(), "status"), (QStringList{"0", "0", "0", "2", "2", "2"}));
    // The button that led through the steps now confirms, so its text is checked before the click.
    QQuickItem* pConfirm = item(QStringLiteral("nextButton"));
    ASSERT_TRUE(waitUntil([&] { return pConfirm->isEnabled(); }));
    EXPECT_EQ(pConfirm->property("text").toString(), englishText("charactertrade_confirm_button_text"));
    saveScreenshot(QStringLiteral("charactertrade"), QStringLiteral("auction-live-confirmation"));
    clickItem(pConfirm);
    // The confirmation repeats the checked request, and only the step byte goes from 2 to 3.
    ASSERT_TRUE(serverSees({chosenAuction(3)}));
}

}  // namespace charactertradelive_view_test
