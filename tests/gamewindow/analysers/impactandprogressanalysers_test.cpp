// The impact and progress analysers in the real sidebars with their real views, over the
// character's real impact and progress storages: the figures and the damage per type they show,
// the premium rule of their gauges and graphs, their target dialogs, the throttle of the
// experience figures and the refill of the graph on a reset.
#include "analyserwidgetsfixture.h"

#include "cyclopedia/experiencechangetracker.h"
#include "cyclopedia/impactstorage.h"
#include "cyclopedia/progressstorage.h"
#include "game/playerdata.h"
#include "game/premiumtimestorage.h"
#include "gamewindow/analysers/impactwidgetcontroller.h"
#include "gamewindow/analysers/progresswidgetcontroller.h"
#include "gamewindow/dialogs/genericentertextdialogcontroller.h"
#include "store/storegameactions.h"

#include <QLocale>
#include <QSignalSpy>
#include <QVector2D>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace marok::gamewindow::test {

namespace impactandprogress_test {

using namespace analyserwidgets_test;

// Both are damage type identifiers handed to addDamage(). FIRE comes back as the row "1" of the
// typed damage model, while AGONY counts towards the damage total but gets no row there.
constexpr int FIRE = 1;
constexpr int AGONY = 11;

// A maximum as a graph's axis shows it.
QString axisText(double maximum)
{
    // The maximum is rounded to a whole number and its thousands are grouped with commas, so
    // 1234.4 reads "1,234". The tests compare this with the text the graph item shows for its
    // maximum.
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(std::round(maximum), 'f', 0);
}

// The tests write hits, heals and options straight into the storage and read the results from the
// controller and from the QML items. Times are passed in by hand, so no test depends on the wall
// clock for its figures.
class ImpactAnalyserTest : public AnalyserWidgetsTest
{
protected:
    void SetUp() override
    {
        // The base fixture is set up before impact() is used, because the storage is reached
        // through its manager().
        AnalyserWidgetsTest::SetUp();
        // The section as a character's first stored one gives it.
        impact().fromJson(QJsonObject());
    }
    cyclopedia::TImpactStorage& impact() const { return *manager().getImpactStorage(); }
    // The hits of one second, published by the storage's next refresh; the view hears them at the
    // end of the event loop's pass.
    void dealAndRefresh(qint64 time = 1000)
    {
        // Sums used by the tests: 1,000 fire plus 200 agony make 1,200 damage, the largest single
        // hit is 500, and healing is 300.
        impact().addDamage(500, FIRE, time);
        impact().addDamage(500, FIRE, time);
        impact().addDamage(200, AGONY, time);
        impact().addHealing(300, time);
        // The refresh falls half a second after the hits, still inside their second when `time` is
        // a full second.
        impact().update(time + 500);
        // Runs the event loop once, so that the notifications gathered for the view are delivered
        // before the caller looks at it.
        QTest::qWait(1);
    }
};

// Session totals, all-time maxima and the damage types come from the same four calls in
// dealAndRefresh(). The second half checks that clearing the maxima leaves the session's sum
// alone.
TEST_F(ImpactAnalyserTest, ShowsTheSessionTotalsTheAllTimeMaximaAndTheTypesWithoutZerosAndAgony)
{
    // A stored record of 400 lies below the single hit of 500, so the maximum expected below shows
    // that a new record replaces the loaded one.
    impact().fromJson(QJsonObject{{"maxDamageImpact", 400}});
    auto& analyser = open<TImpactWidgetController>(WIDGET_IMPACT_ANALYSER);
    dealAndRefresh();

    // The text carries three spellings of one number, from long to short, for the view to choose
    // from. The short ones are rounded to thousands: 1,200 becomes "1 k".
    EXPECT_EQ(variants(analyser.damageSumString()), (QStringList{"1,200", "1 k", "1k"}));
    EXPECT_EQ(shownValue(analyser, "impactTotal"), analyser.damageSumString());
    // The record is the largest single hit, 500, and not the 1,200 dealt in that second.
    EXPECT_EQ(analyser.damageAllTimeMaxString(), QStringLiteral("500"));
    EXPECT_EQ(analyser.healingSumString(), QStringLiteral("300"));
    // Agony has no row although it is part of the total. The share of fire is therefore taken from
    // all damage: 1,000 / 1,200 = 83.3 percent, not 100.
    EXPECT_EQ(column(analyser.typedDamageModel(), "typeIdentifier"), (std::vector<QString>{"1"}));
    EXPECT_EQ(column(analyser.typedDamageModel(), "valueString"), (std::vector<QString>{"1,000"}));
    EXPECT_EQ(column(analyser.typedDamageModel(), "percentageFromTotalString"), (std::vector<QString>{"83.3"}));
    EXPECT_EQ(shownText(analyser, QStringLiteral("impactTypeValue")),
              englishText("impact_typed_damage").arg("1,000", "83.3"));
    // The graph's canvas paints on the next frame.
    QTest::qWait(100);
    saveScreenshot(QStringLiteral("analysers"), QStringLiteral("impact_analyser"));

    // The all-time entry clears the records, not the session.
    analyser.onShowContextMenu();
    choose("impact_reset_all_time");
    EXPECT_EQ(analyser.damageAllTimeMaxString(), QStringLiteral("0"));
    EXPECT_EQ(analyser.healingAllTimeMaxString(), QStringLiteral("0"));
    EXPECT_EQ(variants(analyser.damageSumString()).first(), QStringLiteral("1,200"));
}

// Hits, heals and refreshes in one pass of the event loop: the view re-reads each group of figures
// once, after the pass, and shows the last values.
TEST_F(ImpactAnalyserTest, TheViewHearsTheFiguresOfAPassOnceAfterIt)
{
    auto& analyser = open<TImpactWidgetController>(WIDGET_IMPACT_ANALYSER);
    // Lets the notifications caused by opening the widget run out before the spies exist, so that
    // the counts below belong to dealAndRefresh() alone.
    QTest::qWait(1);
    // sessionLengthChanged stands for the refresh of the rates here: the test checks the shown
    // rate per second together with it.
    QSignalSpy rates(&analyser, &TImpactWidgetController::sessionLengthChanged);
    QSignalSpy damage(&analyser, &TImpactWidgetController::damageValuesChanged);
    QSignalSpy healing(&analyser, &TImpactWidgetController::healingValuesChanged);
    QSignalSpy records(&analyser, &TImpactWidgetController::allTimeValuesChanged);
    dealAndRefresh();
    // Three hits, one heal and one refresh happen before the event loop runs, yet each of the four
    // signals arrives once. One signal per call would give damage a count of at least three.
    EXPECT_EQ(std::vector<int>({rates.count(), damage.count(), healing.count(), records.count()}),
              std::vector<int>({1, 1, 1, 1}));
    EXPECT_EQ(shownValue(analyser, "impactTotal"), analyser.damageSumString());
    EXPECT_EQ(shownValue(analyser, "impactPerSecond"), analyser.dpsString());
    // The damage and healing parts both hold an item called "impactTotal", and the plain lookup
    // above finds the one for damage. The healing total is therefore searched for below its own
    // parent.
    QQuickItem* pHealing = findItem(analyser.getWidgetQuickItem(), QStringLiteral("impactHealing"));
    ASSERT_NE(pHealing, nullptr);
    EXPECT_EQ(findItem(findItem(pHealing, QStringLiteral("impactTotal")), QStringLiteral("analyserValue"))
                  ->property("text")
                  .toString(),
              QStringLiteral("300"));

    // A pass without changes says nothing.
    QTest::qWait(1);
    EXPECT_EQ(rates.count(), 1);
}

// The rates and maxima read the same through most refreshes: the view hears of each only when its
// text changed in the pass, and always shows the analyser's text.
TEST_F(ImpactAnalyserTest, TheRatesAndMaximaAreToldOfOnlyWhenTheirTextsChange)
{
    // The steps run one after another on the same storage, so each begins with the texts its
    // predecessor left. What is compared is the text before and after a step, not a fixed number,
    // which keeps the test independent of how the rates are computed.
    auto& analyser = open<TImpactWidgetController>(WIDGET_IMPACT_ANALYSER);
    using TI = TImpactWidgetController;
    // Ties one shown figure, given by its part of the widget and its row, to the controller's
    // getter and to the signal that has to announce it.
    struct TShownText
    {
        const char* view;
        const char* row;
        QString (TI::*text)() const;
        void (TI::*changed)();
    };
    const std::vector<TShownText> texts = {
        {"impactDamage", "impactPerSecond", &TI::dpsString, &TI::dpsStringChanged},
        {"impactDamage", "impactMaximum", &TI::maxDpsString, &TI::maxDpsStringChanged},
        {"impactHealing", "impactPerSecond", &TI::hpsString, &TI::hpsStringChanged},
        {"impactHealing", "impactMaximum", &TI::maxHpsString, &TI::maxHpsStringChanged}};
    struct TStep
    {
        const char* name;
        std::function<void()> act;
    };
    // The times rise from step to step. The list mixes refreshes that add nothing, healing without
    // damage, repeated hits and a long silence: 70000 is 65 seconds after the last hits at 5000,
    // long enough for old hits to lose their influence on the rates.
    const std::vector<TStep> steps = {
        {"the first hits", [this] { dealAndRefresh(1000); }},
        {"a refresh in the same second", [this] { impact().update(1700); }},
        {"a refresh a second on", [this] { impact().update(2500); }},
        {"healing alone",
         [this] {
             // 900 is three times the healing of the first step, which gives the healing figures a
             // reason to move while no damage is added.
             impact().addHealing(900, 3000);
             impact().update(3500);
         }},
        {"the same hits again", [this] { dealAndRefresh(4000); }},
        {"the same hits a second on", [this] { dealAndRefresh(5000); }},
        {"a quiet minute", [this] { impact().update(70000); }},
    };
    // Both counters guard the test against passing without proof: the loop would also succeed if
    // no text had changed at all, or if no text had stayed the same during a refresh.
    int unchangedWhileTheRatesWereRefreshed = 0;
    int changed = 0;
    for (const TStep& step : steps) {
        // The old text is read from the view, not from the controller, so a change the view missed
        // in an earlier step would show up as well.
        std::vector<QString> before;
        // QSignalSpy can be neither copied nor moved, so the vector holds pointers. New spies for
        // each step let the counts start from zero.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (const TShownText& text : texts) {
            before.push_back(shownValue(analyser, text.view, text.row));
            spies.push_back(std::make_unique<QSignalSpy>(&analyser, text.changed));
        }
        // Tells whether the rates were refreshed in this step at all. An unchanged text proves
        // something only if they were.
        QSignalSpy rates(&analyser, &TI::sessionLengthChanged);
        step.act();
        QTest::qWait(1);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const QString after = (analyser.*texts[i].text)();
            const std::string name = std::string(step.name) + ", " + texts[i].view + " " + texts[i].row;
            // A changed text has to be told of exactly once, even if several hits in the step
            // moved it; an unchanged one not at all.
            EXPECT_EQ(spies[i]->count(), after == before[i] ? 0 : 1) << name << ": " << after.toStdString();
            EXPECT_EQ(shownValue(analyser, texts[i].view, texts[i].row), after) << name;
            changed += after == before[i] ? 0 : 1;
            // The condition groups as (same text && rates refreshed) ? 1 : 0, so this counts the
            // figures that stayed silent although a refresh took place.
            unchangedWhileTheRatesWereRefreshed += after == before[i] && rates.count() > 0 ? 1 : 0;
        }
    }
    EXPECT_GT(changed, 0);
    EXPECT_GT(unchangedWhileTheRatesWereRefreshed, 0);
}

// Each second of a fight changes the types' figures: a type that overtakes another moves up, and
// the rows re-read their figures, not their names and images.
TEST_F(ImpactAnalyserTest, ATypeThatOvertakesAnotherMovesUpAndTheRowsRedrawOnlyTheirFigures)
{
    constexpr int EARTH = 2;
    auto& analyser = open<TImpactWidgetController>(WIDGET_IMPACT_ANALYSER);
    // Fire leads with 500 to 300. The 400 earth damage of the next second brings earth to 700 and
    // past it, which has to turn the order of the rows round.
    impact().addDamage(500, FIRE, 1000);
    impact().addDamage(300, EARTH, 1000);
    impact().update(1500);
    // Without fire on top at the start, the swapped order further down would prove nothing.
    ASSERT_EQ(column(analyser.typedDamageModel(), "typeIdentifier"), (std::vector<QString>{"1", "2"}));

    auto* pTypes = qobject_cast<QAbstractItemModel*>(analyser.typedDamageModel());
    // Created after the first refresh, so it records just the changes made by the overtaking
    // second.
    QSignalSpy changed(pTypes, &QAbstractItemModel::dataChanged);
    impact().addDamage(400, EARTH, 2000);
    impact().update(2500);
    EXPECT_EQ(column(analyser.typedDamageModel(), "typeIdentifier"), (std::vector<QString>{"2", "1"}));
    EXPECT_EQ(column(analyser.typedDamageModel(), "valueString"), (std::vector<QString>{"700", "500"}));
    ASSERT_FALSE(changed.isEmpty());
    const QHash<int, QByteArray> roleNames = pTypes->roleNames();
    // The third argument of dataChanged lists the changed roles. By Qt's convention an empty list
    // means that all roles may have changed, which would make the rows read their names and images
    // again, so it fails here as well.
    for (const QList<QVariant>& change : changed) {
        QStringList roles;
        for (const int role : change.at(2).value<QVector<int>>())
            roles << QString::fromLatin1(roleNames.value(role));
        EXPECT_FALSE(roles.isEmpty() || roles.contains("typeName") || roles.contains("typeImage"))
            << roles.join(',').toStdString();
    }
    // A row's item is named after its type identifier, so "impactType2" is earth wherever the
    // model puts it.
    QQuickItem* pEarth = findItem(analyser.getWidgetQuickItem(), QStringLiteral("impactType2"));
    QQuickItem* pFire = findItem(analyser.getWidgetQuickItem(), QStringLiteral("impactType1"));
    ASSERT_TRUE(pEarth && pFire);
    // The items may take their new places some frames after the model has changed, hence the wait
    // of up to a second instead of a direct comparison.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pEarth->y() < pFire->y(); }, 1000)) << "the larger type is drawn on top";
}

// A gauge or graph shows if it is wished for and the character has premium. The wish is stored
// apart from what is shown, so it outlives a time without premium and takes effect again as soon
// as premium starts.
TEST_F(ImpactAnalyserTest, WithoutPremiumGaugesAndGraphsHideAndTheirEntriesOpenTheStore)
{
    auto& analyser = open<TImpactWidgetController>(WIDGET_IMPACT_ANALYSER);
    struct TCase
    {
        bool premium;
        bool desired;
        bool shown;
    };
    // All four combinations of premium and wish. The last one leaves the character without premium
    // and with every option off, and the menu checks after the loop start from that state.
    for (const TCase& row :
         {TCase{true, true, true}, TCase{true, false, false}, TCase{false, true, false}, TCase{false, false, false}}) {
        m_pPremium->setPremiumData(row.premium, 0);
        impact().setDesiredDpsGaugeVisible(row.desired);
        impact().setDesiredHpsGaugeVisible(row.desired);
        impact().setDesiredDpsGraphVisible(row.desired);
        impact().setDesiredHpsGraphVisible(row.desired);
        impact().setDesiredDamageTypesVisible(row.desired);
        const std::vector<bool> shown{analyser.isDpsGaugeVisible(), analyser.isHpsGaugeVisible(),
                                      analyser.isDpsGraphVisible(), analyser.isHpsGraphVisible()};
        // On failure the two flags are printed side by side: "10" is premium without the wish,
        // "01" the wish without premium.
        EXPECT_EQ(shown, std::vector<bool>(4, row.shown)) << row.premium << row.desired;
        EXPECT_EQ(analyser.isDamageTypesVisible(), row.desired) << "the types need no premium";
        EXPECT_EQ(findItem(analyser.getWidgetQuickItem(), QStringLiteral("impactGraph"))->isVisible(), row.shown);
    }

    analyser.onShowContextMenu();
    EXPECT_EQ(sharedMenuTexts(),
              englishTexts({"impact_reset", "impact_reset_all_time", "impact_show_session_values", "-",
                            "impact_show_dps_gauge", "impact_show_dps_graph", "-", "impact_show_damage_types", "-",
                            "impact_show_hps_gauge", "impact_show_hps_graph"}));
    // The entry's shortcut column carries the premium hint. The damage types, which need no
    // premium, leave it empty.
    EXPECT_EQ(menuEntry("impact_show_dps_gauge")->shortcutString(), englishText("context_premium_feature"));
    EXPECT_TRUE(menuEntry("impact_show_damage_types")->shortcutString().isEmpty());
    // With one wish on and the others off, the checks below can tell an untouched option from one
    // that was merely switched off: the DPS gauge has to stay false and the HPS graph true.
    impact().setDesiredHpsGraphVisible(true);
    choose("impact_show_dps_gauge");
    choose("impact_show_hps_graph");
    // The controller's setter follows the same rule as the menu: without premium it leads to the
    // store and leaves the stored wish as it is.
    analyser.setDesiredIsDpsGraphVisible(true);
    // Three attempts, two by menu and one by setter, give three published actions. The assertion
    // has to hold before the last one is read as a store action.
    ASSERT_EQ(publishedTypes(), (std::vector<int>{223, 223, 223}));
    const auto* pStore = lastPublished<gameactions::TGameActionOpenStore>();
    EXPECT_EQ(pStore->getParameters().openType, 1);
    EXPECT_EQ(pStore->getParameters().categoryDeeplink, 0);
    EXPECT_FALSE(impact().getDesiredDpsGaugeVisible());
    EXPECT_TRUE(impact().getDesiredHpsGraphVisible());
    EXPECT_FALSE(impact().getDesiredDpsGraphVisible());

    // Premium starting shows the wished gauge at once, and the menu offers the targets.
    impact().setDesiredDpsGaugeVisible(true);
    // The wish is stored before the spy exists, so what it counts comes from premium starting and
    // not from the wish.
    QSignalSpy options(&analyser, &TImpactWidgetController::optionsChanged);
    m_pPremium->setPremiumData(true, 0);
    EXPECT_GE(options.count(), 1);
    EXPECT_TRUE(findItem(analyser.getWidgetQuickItem(), QStringLiteral("impactGauge"))->isVisible());
    // A graph's own menu offers just its toggle, whereas the gauge's menu also offers the target.
    analyser.onShowHpsGraphContextMenu();
    EXPECT_EQ(sharedMenuTexts(), englishTexts({"impact_show_hps_graph"}));
    click(analyser, "analyserGaugeMouseArea", Qt::RightButton);
    EXPECT_EQ(sharedMenuTexts(), englishTexts({"impact_set_dps_target", "impact_show_dps_gauge"}));
    // With premium the same entry that opened the store before now changes the stored wish, here
    // from true to false.
    choose("impact_show_dps_gauge");
    EXPECT_FALSE(impact().getDesiredDpsGaugeVisible());
}

// The stored target is a floating point number while the dialog takes whole ones. The test covers
// the conversion both ways, the lower bound and input that has to be refused.
TEST_F(ImpactAnalyserTest, TheTargetDialogsTakeWholeNumbersWithinTheStoredRange)
{
    auto& analyser = open<TImpactWidgetController>(WIDGET_IMPACT_ANALYSER);
    // The signal is emitted by hand with no dialog open: the controller listens to the dialog's
    // controller, not to the window. The later openings show what it makes of the stored value.
    Q_EMIT analyser.dpsTargetDialog().textEntered(QStringLiteral("250"));
    EXPECT_EQ(impact().getDpsGaugeTargetValue(), 250.0);
    analyser.showDpsTargetSelectionDialog();
    ASSERT_NE(analyser.dpsTargetDialog().dialogItem(), nullptr);
    EXPECT_EQ(analyser.dpsTargetDialog().dialogItem()->property("enteredText").toString(), QStringLiteral("250"));
    EXPECT_TRUE(analyser.dpsTargetDialog().dialogItem()->property("intOnly").toBool());
    saveScreenshot(QStringLiteral("analysers"), QStringLiteral("impact_target_dialog"));
    analyser.dpsTargetDialog().closeDialog();

    // A fractional target shows the two directions of rounding: the dialog cuts 99.9 down to 99,
    // the label rounds it up to 100.
    impact().setHpsGaugeTargetValue(99.9);
    analyser.showHpsTargetSelectionDialog();
    EXPECT_EQ(analyser.hpsTargetDialog().dialogItem()->property("enteredText").toString(), QStringLiteral("99"));
    EXPECT_EQ(analyser.hpsTargetValueString(), QStringLiteral("100"));
    analyser.hpsTargetDialog().closeDialog();

    // A 0 is raised to the least the section loads, so that it reads back the same.
    Q_EMIT analyser.hpsTargetDialog().textEntered(QStringLiteral("0"));
    // The lower bound is 0.1, and because the label rounds up, it reads "1" and not "0".
    EXPECT_EQ(impact().getHpsGaugeTargetValue(), 0.1);
    EXPECT_EQ(analyser.hpsTargetValueString(), QStringLiteral("1"));
    for (const char* bad : {"abc", "-3", "inf", "nan"}) {
        Q_EMIT analyser.dpsTargetDialog().textEntered(QString::fromLatin1(bad));
        EXPECT_EQ(impact().getDpsGaugeTargetValue(), 250.0) << bad;
    }
    takeQmlWarnings();
}

// Without premium the graphs hide, while their series still change with every refresh: a hidden
// graph draws nothing, and once it shows it draws the line of that moment, once.
TEST_F(ImpactAnalyserTest, AHiddenGraphDrawsNothingUntilItShowsAndThenDrawsOnce)
{
    auto& analyser = open<TImpactWidgetController>(WIDGET_IMPACT_ANALYSER);
    m_pPremium->setPremiumData(false, 0);
    ASSERT_FALSE(findItem(analyser.getWidgetQuickItem(), QStringLiteral("impactGraph"))->isVisible());
    // Painting is measured as a difference to this count, since opening the widget may already
    // have painted the graph.
    const int paintedBefore = shownGraph(analyser, "impactDamage").paintCount;
    impact().addDamage(5000, FIRE, 1000);
    impact().update(1500);
    impact().update(6000);
    // Makes sure that the series really changed while the graph was hidden; otherwise an unchanged
    // paint count would mean nothing.
    ASSERT_GT(analyser.dpsGraphMaxY(), 1.0);
    EXPECT_EQ(shownGraph(analyser, "impactDamage").paintCount, paintedBefore);

    m_pPremium->setPremiumData(true, 0);
    const TShownGraph shown = shownGraph(analyser, "impactDamage");
    // Exactly one more, although two refreshes went by unseen: the missed ones are not made up
    // for. The label has to show the maximum of now, not that of the time before hiding.
    EXPECT_EQ(shown.paintCount, paintedBefore + 1);
    EXPECT_EQ(shown.maximum, axisText(analyser.dpsGraphMaxY()));
}

// Follows both graphs through a fight, a repeated notification, a reset and the switch to session
// values, comparing the controller's series with what the graph items drew.
TEST_F(ImpactAnalyserTest, TheResetStartsBothGraphsFromAYRangeOfOneAndTheModeSwitchesTheSpan)
{
    auto& analyser = open<TImpactWidgetController>(WIDGET_IMPACT_ANALYSER);
    impact().addDamage(5000, FIRE, 1000);
    impact().addHealing(3000, 1000);
    impact().update(1500);
    impact().update(6000);
    // Both maxima have to be above 1 first, because 1 is what the reset is expected to bring.
    ASSERT_GT(analyser.dpsGraphMaxY(), 1.0);
    ASSERT_GT(analyser.hpsGraphMaxY(), 1.0);
    ASSERT_EQ(analyser.dpsGraphData().size(), 60);
    // The series starts at -4 here. At the end of the test, with the session values switched on,
    // the first point lies at -60.
    EXPECT_FLOAT_EQ(analyser.dpsGraphData().first().value<QVector2D>().x(), -4.0f);
    // The graph items draw and label what the controller holds, and draw again on a change.
    const TShownGraph damageBefore = shownGraph(analyser, "impactDamage");
    EXPECT_EQ(damageBefore.maximum, axisText(analyser.dpsGraphMaxY()));
    EXPECT_EQ(shownGraph(analyser, "impactHealing").maximum, axisText(analyser.hpsGraphMaxY()));
    // The storage tells of its graph values at every refresh: unchanged values draw nothing again.
    Q_EMIT impact().graphValuesChanged();
    EXPECT_EQ(shownGraph(analyser, "impactDamage").paintCount, damageBefore.paintCount);

    analyser.onShowContextMenu();
    choose("impact_reset");
    // An emptied graph keeps a Y range of 1 instead of 0, which leaves its axis a height to scale
    // by and the label "1".
    EXPECT_EQ(analyser.dpsGraphMaxY(), 1.0);
    EXPECT_EQ(analyser.hpsGraphMaxY(), 1.0);
    EXPECT_EQ(analyser.damageSumString(), QStringLiteral("0"));
    const TShownGraph damageAfter = shownGraph(analyser, "impactDamage");
    EXPECT_EQ(damageAfter.maximum, QStringLiteral("1"));
    // At least one new drawing is required, not exactly one: a reset may change several properties
    // of the graph.
    EXPECT_GT(damageAfter.paintCount, damageBefore.paintCount);

    analyser.onShowContextMenu();
    choose("impact_show_session_values");
    EXPECT_TRUE(analyser.showSessionValues());
    EXPECT_FLOAT_EQ(analyser.hpsGraphData().first().value<QVector2D>().x(), -60.0f);
}

// With no session connected the getters have no storage to ask and answer with neutral values:
// zero, false or an empty list. Menu requests and entered targets then have no effect.
TEST_F(ImpactAnalyserTest, WithoutASessionTheFiguresReadZeroAndTheMenuIsRefused)
{
    auto& analyser = open<TImpactWidgetController>(WIDGET_IMPACT_ANALYSER);
    analyser.connectToGameSession(nullptr);
    EXPECT_EQ(analyser.damageSumString(), QStringLiteral("0"));
    EXPECT_EQ(analyser.dpsTargetValue(), 0.0);
    EXPECT_FALSE(analyser.isDamageTypesVisible());
    EXPECT_TRUE(analyser.dpsGraphData().isEmpty());
    // The menu controller is shared, so entries of an earlier menu could still be in it. Emptied
    // first, it shows that the request added nothing.
    contextMenuControllerInstance->clearEntries();
    analyser.onShowContextMenu();
    EXPECT_TRUE(sharedMenuTexts().empty());
    Q_EMIT analyser.dpsTargetDialog().textEntered(QStringLiteral("250"));
    // Connecting the session again before reading the target also shows that the text entered in
    // between was not kept and applied later.
    analyser.connectToGameSession(m_pSession);
    EXPECT_NE(impact().getDpsGaugeTargetValue(), 250.0);
}

// --- the progress analyser -----------------------------------------------------------------------

class ProgressAnalyserTest : public AnalyserWidgetsTest
{
protected:
    void SetUp() override
    {
        AnalyserWidgetsTest::SetUp();
        // The section as a character's first stored one gives it.
        progress().fromJson(QJsonObject());
    }
    cyclopedia::TProgressStorage& progress() const { return *manager().getProgressStorage(); }
    game::TPlayerData& player() const { return *m_pSession->getPlayerData(); }
    // `actual` experience in the second at `time`, counted complete one second later.
    void gain(quint64 actual, qint64 time)
    {
        // The same amount is passed for both experience figures, so the tests using this helper do
        // not depend on which of the two the analyser shows.
        progress().onExperienceGained(actual, actual, time);
        progress().update(time + 1000);
    }
};

// Derives each shown text from one gain of 3,600 experience at level 8, then takes away what the
// time to the next level needs: first a level within reach, then the rate.
TEST_F(ProgressAnalyserTest, ShowsTheRateTheTimeToTheNextLevelAndTheLevelsProgress)
{
    player().setLevel(8);
    player().setExperience(4200);
    // The percentage is set independently of the experience. The expected progress of 0.4 is this
    // value divided by 100, not a figure worked out from the 4,200 points.
    player().setLevelPercent(40);
    m_services.pClock->setMilliseconds(100000);
    auto& analyser = open<TProgressWidgetController>(WIDGET_PROGRESS_ANALYSER);
    gain(3600, 100000);
    // The widget opened at 100000 and its texts follow at most once a second, so the clock has to
    // move on before the signal below can bring them up to date.
    m_services.pClock->setMilliseconds(102000);
    Q_EMIT progress().experienceDataChanged();

    // The single second's 3,600 points are not projected to 12,960,000 an hour: the rate spreads
    // the gain over a longer time. Its short forms are rounded, 28,768 to "29 k".
    EXPECT_EQ(variants(analyser.xpPerHourString()).first(), QStringLiteral("28,768"));
    EXPECT_EQ(variants(analyser.xpPerHourString()).mid(1), (QStringList{"29 k", "29k"}));
    EXPECT_EQ(analyser.experiencePointsNeededForNextLevel(), QStringLiteral("2,200"));
    // 2,200 points at 28,768 an hour take about 4.6 minutes, and the text cuts this down to 4.
    EXPECT_EQ(analyser.timeToNextLevel(), englishText("time_minutes_short").arg(4));
    EXPECT_DOUBLE_EQ(analyser.playerLevelProgress(), 0.4);
    // The target is stored per second and shown per hour: 100 per second times 3,600.
    EXPECT_EQ(analyser.xpGaugeTargetValueString(), QStringLiteral("360,000"));
    EXPECT_EQ(shownValue(analyser, "progressTimeToNextLevel"), analyser.timeToNextLevel());
    // The graph's canvas paints on the next frame.
    QTest::qWait(100);
    saveScreenshot(QStringLiteral("analysers"), QStringLiteral("progress_analyser"));

    // A level so far away that the time reads beyond 5999 minutes, and no rate at all.
    player().setLevel(100);
    // At 28,768 an hour, 5999 minutes are enough for about 2.9 million points; from 4,200 points
    // the next level now lies beyond that, so a dash takes the place of the time.
    EXPECT_EQ(analyser.timeToNextLevel(), QStringLiteral("-"));
    progress().reset();
    // With a rate of zero there is nothing to divide by, and the same dash is shown.
    EXPECT_EQ(analyser.timeToNextLevel(), QStringLiteral("-"));
}

// The time to the next level reads in minutes: with the texts every second, the view hears of it
// only when it reads differently, and always shows the analyser's time.
TEST_F(ProgressAnalyserTest, TheTimeToTheNextLevelIsToldOfOnlyWhenItReadsDifferently)
{
    player().setLevel(8);
    player().setExperience(4200);
    m_services.pClock->setMilliseconds(100000);
    auto& analyser = open<TProgressWidgetController>(WIDGET_PROGRESS_ANALYSER);
    gain(3600, 100000);
    struct TStep
    {
        qint64 time;
        std::function<void()> act;
    };
    // The times lie one second apart, so the texts are due at every step. Empty actions let time
    // pass without a new rate; level 100 puts the time out of reach, level 8 brings it back, and
    // the reset takes the rate away.
    const std::vector<TStep> steps = {
        {102000, [] {}},
        {103000, [] {}},
        {104000, [this] { gain(3600, 103000); }},
        {105000, [] {}},
        {106000, [this] { player().setLevel(100); }},
        {107000, [] {}},
        {108000, [this] { player().setLevel(8); }},
        {109000, [this] { progress().reset(); }},
    };
    int unchangedWithTheTexts = 0;
    int changed = 0;
    for (const TStep& step : steps) {
        const QString before = shownValue(analyser, "progressTimeToNextLevel");
        QSignalSpy told(&analyser, &TProgressWidgetController::timeToNextLevelChanged);
        QSignalSpy texts(&analyser, &TProgressWidgetController::experienceDataChangedForTexts);
        // The action runs while the clock still stands at the previous step, whose second has
        // already had its texts. They follow once the clock has moved and the signal is emitted.
        step.act();
        m_services.pClock->setMilliseconds(step.time);
        Q_EMIT progress().experienceDataChanged();
        const QString after = analyser.timeToNextLevel();
        // If the texts had not been told of, a silent time to the next level would prove nothing,
        // so the step stops here in that case.
        ASSERT_EQ(texts.count(), 1) << step.time;
        EXPECT_EQ(told.count(), after == before ? 0 : 1) << step.time << ": " << after.toStdString();
        EXPECT_EQ(shownValue(analyser, "progressTimeToNextLevel"), after) << step.time;
        changed += after == before ? 0 : 1;
        unchangedWithTheTexts += after == before ? 1 : 0;
    }
    // More than one change is required, so that the first appearance of a time is not the only
    // case covered.
    EXPECT_GT(changed, 1);
    EXPECT_GT(unchangedWithTheTexts, 0);
}

// One storage signal feeds three controller signals, each with its own interval: 50 ms for the
// gauge, a second for the texts and ten seconds for the graph. The gauge also needs a rate that
// differs from the one it shows.
TEST_F(ProgressAnalyserTest, TheFiguresFollowAtMostEvery50MsEverySecondAndEveryTenSeconds)
{
    m_services.pClock->setMilliseconds(50000);
    auto& analyser = open<TProgressWidgetController>(WIDGET_PROGRESS_ANALYSER);
    QSignalSpy gauge(&analyser, &TProgressWidgetController::experienceDataChangedForGauge);
    QSignalSpy texts(&analyser, &TProgressWidgetController::experienceDataChangedForTexts);
    QSignalSpy graph(&analyser, &TProgressWidgetController::experienceDataChangedForGraph);
    // CHANGE refreshes the storage and announces it, GAIN just books experience, RESET empties the
    // storage and relies on its own signals.
    enum EAction { CHANGE, GAIN, RESET };
    struct TStep
    {
        qint64 time;
        EAction action;
        // The three numbers are totals since the start of the loop, not counts per step: a row
        // that repeats its predecessor's numbers expects silence.
        int gauges;
        int texts;
        int graphs;
    };
    // Opening showed everything at 50000. The rate moves when a second with a gain is over; a
    // gain in the running second changes no rate, so the gauge hears of nothing.
    for (const TStep& step :
         {TStep{50500, GAIN, 0, 0, 0}, TStep{50530, CHANGE, 0, 0, 0}, TStep{51000, CHANGE, 1, 1, 0},
          TStep{51010, GAIN, 1, 1, 0}, TStep{52000, CHANGE, 2, 2, 0},
          // A new rate 30 ms after the last shown one waits for the next step.
          TStep{52030, RESET, 2, 2, 1}, TStep{52060, CHANGE, 3, 2, 1},
          // Due, but the gauge shows this rate already.
          TStep{52200, CHANGE, 3, 2, 1}, TStep{53000, CHANGE, 3, 3, 1}, TStep{40000, CHANGE, 3, 3, 1},
          TStep{60000, CHANGE, 3, 4, 2}, TStep{60040, CHANGE, 3, 4, 2}}) {
        // The clock is set before the action, because the controller measures its intervals when
        // the storage's signals arrive.
        m_services.pClock->setMilliseconds(step.time);
        switch (step.action) {
        case CHANGE:
            progress().update(step.time);
            Q_EMIT progress().experienceDataChanged();
            break;
        case GAIN:
            progress().onExperienceGained(3600, 3600, step.time);
            break;
        case RESET:
            progress().reset();
            break;
        }
        EXPECT_EQ(gauge.count(), step.gauges) << step.time;
        EXPECT_EQ(texts.count(), step.texts) << step.time;
        EXPECT_EQ(graph.count(), step.graphs) << step.time;
    }
}

// Targets are entered per hour and stored per second. After that the graph is filled, emptied by a
// reset and filled once more with equal values.
TEST_F(ProgressAnalyserTest, TheTargetIsPerHourWithinTheStoredRangeAndTheResetRefillsTheGraph)
{
    auto& analyser = open<TProgressWidgetController>(WIDGET_PROGRESS_ANALYSER);
    analyser.onShowContextMenu();
    EXPECT_EQ(sharedMenuTexts(),
              englishTexts({"progress_reset", "-", "progress_show_base_xp", "-", "progress_set_gauge_target",
                            "progress_show_gauge", "progress_show_graph"}));
    choose("progress_set_gauge_target");
    ASSERT_NE(analyser.targetDialog().dialogItem(), nullptr);
    // The input field gets plain digits, "360000", without the separators used in the label.
    EXPECT_EQ(analyser.targetDialog().dialogItem()->property("enteredText").toString(), QStringLiteral("360000"));
    analyser.targetDialog().closeDialog();

    // 0.5 per hour would load as 0.1 per second: it is stored so at once.
    Q_EMIT analyser.targetDialog().textEntered(QStringLiteral("0.5"));
    // 0.5 an hour is about 0.00014 per second, far below the bound of 0.1. Raised to it, the label
    // reads 0.1 * 3,600 = 360.
    EXPECT_DOUBLE_EQ(progress().getExperienceGaugeTargetValue(), 0.1);
    EXPECT_EQ(analyser.xpGaugeTargetValueString(), QStringLiteral("360"));
    for (const char* bad : {"abc", "-3", "inf", "nan"}) {
        Q_EMIT analyser.targetDialog().textEntered(QString::fromLatin1(bad));
        EXPECT_DOUBLE_EQ(progress().getExperienceGaugeTargetValue(), 0.1) << bad;
    }

    // Two minutes of steady gains cover more than the 60 points of the graph. The storage takes
    // its time from the arguments; the session's clock stands still meanwhile.
    for (int second = 0; second < 120; ++second)
        gain(5000, 1000 + second * 1000);
    // The graph follows the rate on the session's clock, ten seconds after it last did.
    m_services.pClock->setMilliseconds(m_services.pClock->currentTimestampMilliseconds()
                                       + TProgressWidgetController::GRAPH_INTERVAL_MILLISECONDS);
    // One more gain after the clock has moved makes the storage report a change at a moment when
    // the graph is due.
    gain(5000, 121000);
    const TShownGraph before = shownGraph(analyser, "progressGraph");
    EXPECT_EQ(before.maximum, axisText(analyser.xpGraphMaxY()));
    // The maximum has to differ from "1" here, or the reset could not be told from a graph that
    // was empty all along.
    EXPECT_NE(before.maximum, QStringLiteral("1"));
    analyser.onShowContextMenu();
    // The clock is not moved before this: the reset empties the graph at once instead of waiting
    // for the ten seconds.
    choose("progress_reset");
    const TShownGraph after = shownGraph(analyser, "progressGraph");
    EXPECT_EQ(after.maximum, QStringLiteral("1"));
    EXPECT_GT(after.paintCount, before.paintCount);
    const QVariantList points = analyser.xpHistory();
    // An empty history is still a full series of 60 points starting at -60, all of them zero, so
    // the graph shows a flat line and not nothing.
    ASSERT_EQ(points.size(), 60);
    EXPECT_FLOAT_EQ(points.first().value<QVector2D>().x(), -60.0f);
    for (const QVariant& point : points)
        EXPECT_EQ(point.value<QVector2D>().y(), 0.0f);
    EXPECT_EQ(analyser.xpGraphMaxY(), 1.0);

    // Ten seconds on the emptied graph is filled again with the same zeros: its line is not
    // drawn again.
    QSignalSpy refilled(&analyser, &TProgressWidgetController::experienceDataChangedForGraph);
    m_services.pClock->setMilliseconds(m_services.pClock->currentTimestampMilliseconds()
                                       + TProgressWidgetController::GRAPH_INTERVAL_MILLISECONDS);
    Q_EMIT progress().experienceDataChanged();
    // The controller did announce the refill, so the unchanged paint count below is due to the
    // graph item finding equal values.
    ASSERT_EQ(refilled.count(), 1);
    EXPECT_EQ(shownGraph(analyser, "progressGraph").paintCount, after.paintCount);
    takeQmlWarnings();
}

// The same premium rule as in the impact analyser, here for a character who loses premium while
// the widget is open.
TEST_F(ProgressAnalyserTest, WithoutPremiumTheGaugeAndGraphHideAndTheirTogglesOpenTheStore)
{
    auto& analyser = open<TProgressWidgetController>(WIDGET_PROGRESS_ANALYSER);
    // Gauge and graph are wished for by default, so with premium the gauge is visible before
    // anything has been chosen.
    EXPECT_TRUE(analyser.isGaugeVisible());
    m_pPremium->setPremiumData(false, 0);
    EXPECT_FALSE(analyser.isGaugeVisible());
    EXPECT_FALSE(analyser.isGraphVisible());
    EXPECT_FALSE(findItem(analyser.getWidgetQuickItem(), QStringLiteral("progressGauge"))->isVisible());

    analyser.onShowXPGraphContextMenu();
    EXPECT_EQ(sharedMenuTexts(), englishTexts({"progress_show_graph"}));
    EXPECT_EQ(menuEntry("progress_show_graph")->shortcutString(), englishText("context_premium_feature"));
    choose("progress_show_graph");
    EXPECT_EQ(publishedTypes(), (std::vector<int>{223}));
    // The wish is still on: without premium the entry opened the store and did not switch the
    // option off.
    EXPECT_TRUE(progress().getDesiredXPGraphVisible());

    analyser.onShowContextMenu();
    // Showing the base experience needs no premium, so this entry changes the storage and the view
    // although premium is still off.
    choose("progress_show_base_xp");
    EXPECT_TRUE(progress().getShowBaseXp());
    EXPECT_TRUE(findItem(analyser.getWidgetQuickItem(), QStringLiteral("progressBaseXpGain"))->isVisible());
}

}  // namespace impactandprogress_test

}  // namespace marok::gamewindow::test
