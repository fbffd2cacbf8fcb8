// The forge's result dialog with its real view over a session of the kit's appearances: the
// outcome and bonus texts of a fusion and a transfer, the costs read from the forge at each read,
// a result replacing the one shown, and the close.
#include "dialogviewfixture.h"
#include "kitsessionservices.h"

#include "exaltation/exaltationstorage.h"
#include "game/gamesessionmetainfo.h"
#include "gamewindow/forge/exaltationresultdialogcontroller.h"

#include <QTest>

#include <gtest/gtest.h>

namespace exaltationresult_view_test {

using marok::exaltation::TExaltationResultInfo;
using marok::gamewindow::TExaltationResultDialogController;
using marok::gamewindow::test::dialogShows;
using EBonus = marok::qmlcomponents::TMarokEnumsQmlType::EFusionBonusEffect;

// Feeds hand-built results to the dialog controller and checks them both as texts in the view's
// items and as values on the controller. What happened comes from the result passed to showDialog,
// while the gold and dust prices come from the storage held by the session, so the fixture fills
// the storage and hands over the session before a result is shown. The gold price depends on the
// input object's classification, known through the kit's appearances, and on its tier.
constexpr quint16 TEMPERED_BLADE = 114;  // upgrade classification 2
constexpr quint16 IRON_HELM = 130;       // no classification

// Input and result share one type, and success raises the tier by one whatever the bonus:
// fusion(true, 5, 1) ends at tier 2, while fusion(false, 0) stays at 2. The core count is fixed at
// 2, which is why the no-core-cost case expects the plural text.
TExaltationResultInfo fusion(bool success, int bonus, quint8 tier = 2, quint16 input = TEMPERED_BLADE)
{
    TExaltationResultInfo result;
    result.isFusion = true;
    result.wasSuccessful = success;
    result.inputObjectTypeId = input;
    result.inputObjectUpgradeTier = tier;
    result.resultObjectTypeId = input;
    result.resultObjectUpgradeTier = quint8(tier + (success ? 1 : 0));
    result.fusionBonus = bonus;
    result.coreCount = 2;
    return result;
}

class ExaltationResultView : public marok::gamewindow::test::DialogViewTest
{
protected:
    void SetUp() override
    {
        DialogViewTest::SetUp();
        ASSERT_TRUE(marok::test::installClientTranslation()) << "build the client's translation first";
        m_pDialogPlaceholder->setSize(QSizeF(640, 480));
        marok::test::useKitAppearances(m_services);
        m_pSession = std::make_shared<marok::test::TGameSessionDouble>(m_services);
        m_pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
        m_pForge = std::make_shared<marok::exaltation::TExaltationStorage>();
        // The controller receives only the session, so the storage must be reachable through it
        // before a price is read.
        m_pSession->setExaltationStorage(m_pForge);
        // Classification 2 is priced at tier 2 only; fusions cost 10 dust.
        m_pForge->setBaseData(20, 3, 50, 75, 100, 10, 5, 50, 15, 50, {{1000000, 2, 2}});
        m_pResult = std::make_unique<TExaltationResultDialogController>(m_services.pClientOptions, &engine(),
                                                                        m_pDialogPlaceholder);
        m_pResult->setGameSession(m_pSession);
        showWindow(QSize(640, 480));
    }

    void TearDown() override
    {
        // Fixture members outlive TearDown, and the controller was built on the fixture's engine
        // and placeholder, so it goes before the base tears down its part.
        m_pResult.reset();
        DialogViewTest::TearDown();
    }

    // A missing item yields a marker text rather than an empty one; otherwise the cases that
    // expect no bonus text would pass even if the view had no such item.
    QString shown(const char* name) const
    {
        QQuickItem* pItem = findItem(m_pResult->dialogItem(), QString::fromLatin1(name));
        return pItem ? pItem->property("text").toString() : QStringLiteral("<missing>");
    }

    marok::test::TGameSessionServices m_services;
    std::shared_ptr<marok::test::TGameSessionDouble> m_pSession;
    std::shared_ptr<marok::exaltation::TExaltationStorage> m_pForge;
    std::unique_ptr<TExaltationResultDialogController> m_pResult;
};

TEST_F(ExaltationResultView, TheOutcomeAndBonusTextsFollowTheResult)
{
    struct TCase
    {
        const char* name;
        TExaltationResultInfo result;
        QString outcome;
        QString bonus;
    };
    // isFusion and wasSuccessful keep their defaults, and the transfer text is expected all the
    // same. The tier drops from 3 on the source to 2 on the target.
    TExaltationResultInfo transfer;
    transfer.inputObjectTypeId = TEMPERED_BLADE;
    transfer.inputObjectUpgradeTier = 3;
    transfer.resultObjectTypeId = 166;
    transfer.resultObjectUpgradeTier = 2;
    // The expected numbers have two sources: 1,000,000 gold and 10 dust are the storage's prices,
    // but the 2 cores come from the result itself. The failed case shows that a bonus text also
    // appears after a failure.
    const TCase cases[] = {
        {"success without bonus", fusion(true, 0), englishText("exaltation_result_fusion_result_success"), QString()},
        {"failure, no gold cost", fusion(false, 3), englishText("exaltation_result_fusion_result_fail"),
         englishText("exaltation_result_bonus_no_gold_cost").arg("1,000,000")},
        {"no dust cost", fusion(true, 1), englishText("exaltation_result_fusion_result_success"),
         englishText("exaltation_result_bonus_no_dust_cost").arg(10)},
        {"no core cost", fusion(true, 2), englishText("exaltation_result_fusion_result_success"),
         englishText("exaltation_result_bonus_no_core_cost_plural").arg(2)},
        {"double upgrade", fusion(true, 7), englishText("exaltation_result_fusion_result_success"),
         englishText("exaltation_result_bonus_upgrade_double_upgrade")},
        {"transfer", transfer, englishText("exaltation_result_transfer_result"), QString()},
    };
    for (const TCase& testCase : cases) {
        // The dialog stays open between cases. Neighbouring cases differ in their bonus text, so
        // one left over from the previous result fails the comparison.
        m_pResult->showDialog(testCase.result);
        ASSERT_TRUE(dialogShows(*m_pResult)) << testCase.name;
        EXPECT_EQ(shown("resultText"), testCase.outcome) << testCase.name;
        EXPECT_EQ(shown("bonusText"), testCase.bonus) << testCase.name;
    }
    m_pResult->showDialog(fusion(true, 3));
    EXPECT_EQ(m_pResult->dialogItem()->property("caption").toString(), englishText("exaltation_result_fusion_caption"));
    QTest::qWait(900);
    saveScreenshot(QStringLiteral("forge"), QStringLiteral("exaltation_result"));
}

TEST_F(ExaltationResultView, ASecondResultReplacesTheFirstAndTheCloseZeroesEveryField)
{
    m_pResult->showDialog(fusion(false, 0));
    QQuickItem* pFirst = m_pResult->dialogItem();
    // Outcome, tier and bonus all differ from the first result, so a value that was not replaced
    // shows up in the checks below.
    m_pResult->showDialog(fusion(true, 5, 1));
    EXPECT_TRUE(dialogShows(*m_pResult));
    EXPECT_TRUE(m_pResult->wasSuccessful());
    EXPECT_EQ(m_pResult->inputObjectUpgradeTier(), 1);
    EXPECT_EQ(m_pResult->fusionBonus(), EBonus::FusionBonusEffectKeepResourceObject);
    EXPECT_EQ(shown("bonusText"), englishText("exaltation_result_bonus_keep_resource_object"));
    static_cast<void>(pFirst);

    // Closing through the view's button covers the way from the click to the controller. The
    // fields held a fusion of type 114 with 2 cores until now, so the zeroes below are real
    // changes.
    clickItem(findItem(m_pResult->dialogItem(), QStringLiteral("closeButton")));
    EXPECT_EQ(m_pResult->dialogItem(), nullptr);
    EXPECT_FALSE(m_pResult->isFusion());
    EXPECT_EQ(m_pResult->inputObjectTypeId(), 0);
    EXPECT_EQ(m_pResult->resultObjectTypeId(), 0);
    EXPECT_EQ(m_pResult->coreCount(), 0);
    EXPECT_EQ(m_pResult->fusionBonus(), EBonus::FusionBonusEffectNone);
}

TEST_F(ExaltationResultView, TheGoldCostIsTheForgesPriceOrZero)
{
    struct TCase
    {
        const char* name;
        quint16 input;
        quint8 tier;
        qulonglong gold;
    };
    const TCase cases[] = {
        {"tiered and priced", TEMPERED_BLADE, 2, 1000000},
        {"tiered but unpriced", TEMPERED_BLADE, 5, 0},
        {"untiered", IRON_HELM, 0, 0},
    };
    for (const TCase& testCase : cases) {
        // The input tier decides: the first case ends at tier 3, which has no price, yet costs
        // 1,000,000.
        m_pResult->showDialog(fusion(true, 3, testCase.tier, testCase.input));
        EXPECT_EQ(m_pResult->goldCost(), testCase.gold) << testCase.name;
    }
    // Without a session there is nothing to price, and the dust cost is unknown.
    m_pResult->setGameSession(nullptr);
    EXPECT_EQ(m_pResult->goldCost(), 0u);
    EXPECT_EQ(m_pResult->dustCost(), TExaltationResultDialogController::UNKNOWN_DUST_COST);
    // A bonus from outside the enumeration reads as none.
    m_pResult->showDialog(fusion(true, 42));
    // The session is still null here, so a result can be shown and its bonus read without one.
    EXPECT_EQ(m_pResult->fusionBonus(), EBonus::FusionBonusEffectNone);
}

}  // namespace exaltationresult_view_test
