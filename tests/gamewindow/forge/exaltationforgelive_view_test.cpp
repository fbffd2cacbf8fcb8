// The exaltation forge against the fake game server: the button bar's open asks for the balances
// and the history, the server's refresh opens it at the forge, and fusions, transfers and
// conversions leave as the client's bytes; the results and the forge's messages come back into
// the dialog.
#include "imbuingserverbodies.h"
#include "kitsessionservices.h"
#include "livedialogfixture.h"
#include "serverbodywriter.h"

#include "exaltation/exaltationstorage.h"
#include "game/gameactionrouter.h"
#include "gameactions/gameaction.h"
#include "gamewindow/forge/exaltationforgedialogcontroller.h"
#include "gamewindow/qmlregistrations/everyfeatureqml.h"
#include "main/checkoutpaths.h"

#include <QAbstractItemModel>
#include <QTranslator>

#include <gtest/gtest.h>

namespace exaltationforgelive_view_test {

using marok::gamewindow::TExaltationForgeDialogController;
using marok::gamewindow::test::dialogShows;
using marok::test::TWireWriter;
using ETab = TExaltationForgeDialogController::EDialogTab;

// 2024-07-01, 12:00:00 UTC.
constexpr quint32 JULY_FIRST_NOON = 1719835200;

// The fusion's history caption as a text with markup of its own, so that the lit row shows how
// the server's and the translator's texts are escaped.
class TForgeLiveTexts : public QTranslator
{
public:
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        return QByteArray(sourceText) == "exaltation_forge_fusion_tab_caption" ? QStringLiteral("<b>Fused</b>")
                                                                               : QString();
    }
    bool isEmpty() const override { return false; }
};

QString hexOf(const QByteArray& body)
{
    return QString::fromLatin1(body.toHex());
}

// ExaltationBaseData (134): classification 2 costs 1,000,000 gold at tier 2; 20 dust a sliver, 3
// slivers a conversion, 50 a core, limit 100 of 225 at base 75.
QByteArray baseDataBody()
{
    TWireWriter body(134);
    body.u8(1).u8(2).u8(1).u8(2).u64(1000000);
    for (const unsigned value : {20u, 3u, 50u, 75u, 100u, 225u, 100u, 100u, 50u, 15u, 50u})
        body.u8(value);
    return body.bytes();
}

// ExaltationDialogRefresh (135): fusion groups [114 t2 x2, 167 t2 x1, 130 x1] and [166 t1 x1];
// one transfer group from 114 t3 to 166, 114 and 167.
QByteArray refreshBody()
{
    TWireWriter body(135);
    body.u16(2);
    body.u8(3).u16(114).u8(2).u16(2).u16(167).u8(2).u16(1).u16(130).u16(1);
    body.u8(1).u16(166).u8(1).u16(1);
    body.u8(1);
    body.u16(1).u16(114).u8(3).u16(1);
    body.u16(3).u16(166).u16(1).u16(114).u16(1).u16(167).u16(1);
    return body.u8(100).bytes();
}

// ExaltationHistory (136): page of pages, entries (time, action, details, lit) in the given order.
QByteArray historyBody(quint16 page, quint16 pageCount,
                       const std::vector<std::tuple<quint32, quint8, QString, bool>>& entries)
{
    TWireWriter body(136);
    body.u16(page).u16(pageCount).u8(entries.size());
    for (const auto& [timestamp, action, details, lit] : entries)
        body.u32(timestamp).u8(action).text(details).u8(lit ? 1 : 0);
    return body.bytes();
}

// CloseExaltationDialog (137).
QByteArray closeBody()
{
    return TWireWriter(137).bytes();
}

// ExaltationResult (138) of a fusion of 167 at tier 2, or a transfer from 114 t3 onto 166.
QByteArray fusionResultBody(quint8 bonus)
{
    return TWireWriter(138).u8(0).u8(1).u16(167).u8(2).u16(167).u8(3).u8(bonus).bytes();
}

QByteArray transferResultBody()
{
    return TWireWriter(138).u8(1).u8(1).u16(114).u8(3).u16(166).u8(2).u8(0).bytes();
}

class ExaltationForgeLiveView : public marok::gamewindow::test::LiveDialogTest
{
protected:
    void SetUp() override
    {
        LiveDialogTest::SetUp();
        ASSERT_TRUE(marok::test::installClientTranslation()) << "build the client's translation first";
        QCoreApplication::installTranslator(&m_texts);
        provideDialogImages(marok::test::graphicsResourcesFile());
        marok::gamewindow::registerEveryFeatureQml();
        m_pDialogPlaceholder->setSize(QSizeF(760, 600));
        marok::test::useKitAppearances(m_services);
        m_pForgeDialog = std::make_unique<TExaltationForgeDialogController>(m_services.pClientOptions, &engine(),
                                                                            m_pDialogPlaceholder);
        QObject::connect(
            m_pForgeDialog.get(), &TExaltationForgeDialogController::publishGameAction,
            [this](std::shared_ptr<marok::gameactions::IGameAction> pAction) { m_published << pAction->getType(); });
        const QString historyRequest = QStringLiteral("c0000009");
        const QString nextHistoryRequest = QStringLiteral("c0010009");
        const QJsonArray answers{
            // The first page comes unsorted, and the server refreshes the forge while it shows read-only.
            answer(historyRequest,
                   {hexOf(historyBody(0, 2,
                                      {{JULY_FIRST_NOON - 3600, 1, QStringLiteral("Tier 2 onto a cuirass"), false},
                                       {JULY_FIRST_NOON, 0, QStringLiteral("Two daggers"), true},
                                       {JULY_FIRST_NOON - 86400, 2, QStringLiteral("60 dust"), false}})),
                    hexOf(refreshBody())}),
            // The next page; then the server closes the forge and opens it again at the forge.
            answer(nextHistoryRequest,
                   {hexOf(historyBody(1, 2, {{JULY_FIRST_NOON - 7 * 86400, 0, QString(), false}})), hexOf(closeBody()),
                    hexOf(refreshBody())}),
            answer(QStringLiteral("bf03"), {hexOf(fusionResultBody(3))}),
            answer(QStringLiteral("bf04"),
                   {hexOf(transferResultBody()), hexOf(marok::test::showMessageDialogBody(50, "The forge is cold."))}),
        };
        startLiveSession(
            answers,
            [this] {
                m_pForgeDialog->connectToGameSession(m_pSession);
                routeToSession(*m_pForgeDialog);
                m_pSession->getGameActionRouter()->connectGameActionHandler(m_pForgeDialog.get());
            },
            [this] { m_pForgeDialog->connectToGameSession(nullptr); }, {hexOf(baseDataBody())});
        showWindow(QSize(760, 600));
    }

    void TearDown() override
    {
        stopLiveSession();
        m_pForgeDialog.reset();
        QCoreApplication::removeTranslator(&m_texts);
        LiveDialogTest::TearDown();
    }

    QObject* fusion() const { return m_pForgeDialog->fusionController(); }
    QObject* transfer() const { return m_pForgeDialog->transferController(); }
    QQuickItem* item(const QString& name) const { return findItem(m_pForgeDialog->dialogItem(), name); }
    QQuickItem* cell(const char* grid, quint16 typeId, int tier) const
    {
        QQuickItem* pGrid = item(QString::fromLatin1(grid));
        return pGrid ? findItem(pGrid, QStringLiteral("object%1_%2").arg(typeId).arg(tier)) : nullptr;
    }
    QStringList typeIdsOf(QObject* page, const char* property) const
    {
        auto* pModel = qobject_cast<QAbstractItemModel*>(page->property(property).value<QObject*>());
        QStringList ids;
        for (int row = 0; pModel && row < pModel->rowCount(); ++row)
            ids << pModel->index(row, 0).data(257).toString();
        return ids;
    }
    QString historyRole(int row, int role) const
    {
        auto* pModel = qobject_cast<QAbstractItemModel*>(
            m_pForgeDialog->historyController()->property("exaltationHistoryModel").value<QObject*>());
        return pModel->index(row, 0).data(role).toString();
    }
    // The forge action of the dialog, as the router would publish it (the button bar's 289).
    void publish(int type)
    {
        m_pSession->getGameActionRouter()->handleGameAction(
            std::make_shared<marok::gameactions::TGameActionSimple>(type));
    }

    TForgeLiveTexts m_texts;
    std::unique_ptr<TExaltationForgeDialogController> m_pForgeDialog;
    QList<int> m_published;
};

TEST_F(ExaltationForgeLiveView, FromTheButtonBarToTheForgeAndBack)
{
    ASSERT_TRUE(waitForWorldEntry());
    auto forge = m_pSession->getExaltationStorage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return forge->hasGoldCost(2, 2); }, marok::test::waitLimitMilliseconds()));

    // 1. Read-only on the history: the balances, then page 0, shown newest first.
    publish(289);
    ASSERT_TRUE(serverSees({"ed00", "ed01", "ed46", "ed47", "ed48", "c0000009"}));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return forge->getHistoryEntries().size() == 3; }, marok::test::waitLimitMilliseconds()));
    EXPECT_EQ(m_pForgeDialog->dialogTab(), ETab::History);
    EXPECT_EQ(historyRole(0, 257), QStringLiteral("2024-07-01, 12:00:00"));
    EXPECT_EQ(historyRole(0, 258), QStringLiteral("<font color=\"#3fbbca\">&lt;b&gt;Fused&lt;/b&gt;</font>"));
    EXPECT_EQ(historyRole(0, 259), QStringLiteral("Two daggers"));
    EXPECT_EQ(historyRole(1, 257), QStringLiteral("2024-07-01, 11:00:00"));
    EXPECT_EQ(historyRole(2, 257), QStringLiteral("2024-06-30, 12:00:00"));
    saveScreenshot(QStringLiteral("forge"), QStringLiteral("live_history"));

    // 2. The refresh that came with it leaves the read-only forge as it is.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return forge->getFusionGroups().size() == 2; }, marok::test::waitLimitMilliseconds()));
    EXPECT_TRUE(m_pForgeDialog->readOnlyMode());
    EXPECT_EQ(m_pForgeDialog->dialogTab(), ETab::History);
    // The next page; the server closes the forge and opens it at the forge.
    clickItem(item(QStringLiteral("nextPageButton")));
    ASSERT_TRUE(serverSees({"c0010009"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pForgeDialog->dialogTab() == ETab::Fusion; },
                                marok::test::waitLimitMilliseconds()));
    EXPECT_FALSE(m_pForgeDialog->readOnlyMode());
    EXPECT_TRUE(dialogShows(*m_pForgeDialog));

    // 3. Fusion: 114, 167, 166; 114 offers two resources, 167 one which it takes.
    EXPECT_EQ(typeIdsOf(fusion(), "fusionObjectsModel"), (QStringList{"114", "167", "166"}));
    clickItem(cell("fusionObjects", 114, 2));
    EXPECT_EQ(typeIdsOf(fusion(), "resourceObjectsModel").size(), 2);
    EXPECT_EQ(fusion()->property("resourceObjectTypeId").toInt(), 0);
    clickItem(cell("fusionObjects", 167, 2));
    EXPECT_EQ(typeIdsOf(fusion(), "resourceObjectsModel"), QStringList{"114"});
    EXPECT_EQ(fusion()->property("resourceObjectTypeId").toInt(), 114);
    EXPECT_EQ(fusion()->property("fusionGoldCost").toULongLong(), 1000000u);
    QMetaObject::invokeMethod(fusion(), "requestFusion", Q_ARG(bool, true), Q_ARG(bool, false));
    ASSERT_TRUE(serverSees({"bf00a7000272000100"}));
    EXPECT_EQ(fusion()->property("fusionObjectTypeId").toInt(), 0);
    EXPECT_EQ(fusion()->property("resourceObjectTypeId").toInt(), 0);
    EXPECT_EQ(typeIdsOf(fusion(), "fusionObjectsModel").size(), 3);
    clickItem(cell("fusionObjects", 166, 1));
    EXPECT_EQ(fusion()->property("fusionGoldCost").toULongLong(), 0u);

    // 4. Transfer: the source's own type is no target; the cuirass gets tier 2.
    clickItem(item(QStringLiteral("tab%1").arg(int(ETab::Transfer))));
    clickItem(cell("sourceObjects", 114, 3));
    EXPECT_EQ(typeIdsOf(transfer(), "targetObjectsModel"), (QStringList{"166", "167"}));
    clickItem(cell("targetObjects", 166, 0));
    EXPECT_EQ(transfer()->property("targetObjectUpgradeTier").toInt(), 2);
    EXPECT_EQ(transfer()->property("transferGoldCost").toULongLong(), 1000000u);
    QMetaObject::invokeMethod(transfer(), "requestTransfer");
    ASSERT_TRUE(serverSees({"bf01720003a600"}));

    // 5 and 6. The conversions; the fusion's result, then the transfer's in its place.
    clickItem(item(QStringLiteral("tab%1").arg(int(ETab::Conversion))));
    QObject* pConversion = m_pForgeDialog->conversionController();
    EXPECT_EQ(pConversion->property("convertDustToSliversCost").toInt(), 60);
    EXPECT_EQ(pConversion->property("convertDustToSliversResult").toInt(), 3);
    EXPECT_EQ(pConversion->property("convertSliversToCoresCost").toInt(), 50);
    EXPECT_EQ(pConversion->property("convertSliversToCoresResult").toInt(), 1);
    EXPECT_EQ(pConversion->property("increaseDustLimitCost").toInt(), 25);
    EXPECT_EQ(pConversion->property("increaseDustLimitResult").toInt(), 101);
    QMetaObject::invokeMethod(pConversion, "convertDust");
    QMetaObject::invokeMethod(pConversion, "convertSlivers");
    ASSERT_TRUE(serverSees({"bf02", "bf03"}));
    auto& result = m_pForgeDialog->resultDialog();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogShows(result); }, marok::test::waitLimitMilliseconds()));
    EXPECT_EQ(findItem(result.dialogItem(), QStringLiteral("bonusText"))->property("text").toString(),
              englishText("exaltation_result_bonus_no_gold_cost").arg(QStringLiteral("1,000,000")));
    QMetaObject::invokeMethod(pConversion, "increaseDustLimit");
    ASSERT_TRUE(serverSees({"bf04"}));
    // The forge's message follows at once and covers it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !result.isFusion() && result.dialogItem() != nullptr; },
                                marok::test::waitLimitMilliseconds()));
    EXPECT_EQ(result.resultObjectTypeId(), 166);

    // 7. The forge's message; the close button tells the forge, which forgets its groups.
    auto& message = m_pForgeDialog->messageDialog();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogShows(message); }, marok::test::waitLimitMilliseconds()));
    EXPECT_EQ(message.dialogItem()->property("caption").toString(),
              englishText("exaltation_forge_info_dialog_caption"));
    saveScreenshot(QStringLiteral("forge"), QStringLiteral("live_message"));
    message.onDialogReturnKeyPressed();
    result.requestClose();
    m_published.clear();
    clickItem(item(QStringLiteral("closeButton")));
    EXPECT_EQ(m_published, QList<int>{292});
    EXPECT_TRUE(forge->getFusionGroups().empty());
    EXPECT_TRUE(forge->getTransferGroups().empty());
    EXPECT_EQ(m_pForgeDialog->dialogTab(), ETab::NoTabInitialState);
}

}  // namespace exaltationforgelive_view_test
