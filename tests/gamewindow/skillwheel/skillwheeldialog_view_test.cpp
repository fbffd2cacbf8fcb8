// The skill wheel dialog with its real views and the real grid library: what it shows of a
// wheel, clicks on the drawn tiles and corners reaching the controller, the open modes against
// every point operation, the promotion-point budget, the notices, a wheel that may not be saved,
// and input from QML or the server that the wheel cannot hold.
#include "dialogviewfixture.h"
#include "skillwheeltestsupport.h"

#include "gameactions/dialogactions.h"
#include "gamewindow/qmlregistrations/everyfeatureqml.h"
#include "gamewindow/skillwheel/skillwheeldialogcontroller.h"
#include "main/casenames.h"
#include "main/checkoutpaths.h"
#include "main/messagecapture.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace skillwheeldialog_view_test {

using marok::gameactions::IGameAction;
using marok::gameactions::TGameActionOpenOrUpdateSkillWheelDialog;
using marok::gamewindow::TMessageDialogButton;
using marok::gamewindow::TPerkInfoModel;
using marok::gamewindow::TSkillWheelDialogController;
using marok::gamewindow::TSkillWheelLargePerkQMLInfo;
using marok::gamewindow::TSkillWheelTileQMLInfo;
using marok::gamewindow::TTileInformation;
using marok::gamewindow::test::dialogShows;
using skillwheeltest::scenarioWheel;

// The tile most tests work on, drawn as the item "tile12". It starts with 40 of its 100 points, so
// points can be both added and removed, and no other tile leans on it, so it may be cleared.
constexpr int QTL2 = 12;

// Drives one controller from both ends: tests call its slots directly or send mouse events to the
// items it draws, then compare controller state with the texts and visibility in the scene. No
// session is connected here, so whatever the controller wants done shows up in m_published.
class SkillWheelDialogView : public marok::gamewindow::test::DialogViewTest
{
protected:
    void SetUp() override
    {
        DialogViewTest::SetUp();
        // A failed assertion leaves SetUp early and gtest skips the test body, but TearDown still
        // runs. The controller pointer is still null then, which reset() accepts.
        ASSERT_TRUE(marok::test::installClientTranslation()) << "build the client's translation first";
        provideDialogImages(marok::test::graphicsResourcesFile());
        marok::gamewindow::registerEveryFeatureQml();
        // The placeholder has the same size as the window shown below, so the dialog's items lie
        // where simulated mouse events can reach them.
        m_pDialogPlaceholder->setSize(QSizeF(1060, 720));
        m_pController = std::make_unique<TSkillWheelDialogController>(&engine(), m_pDialogPlaceholder);
        // The connection has no context object, so it lasts until the controller is destroyed. The
        // lambda writes to m_published through this, which is why the controller must go before
        // the fixture's members do.
        QObject::connect(m_pController.get(), &TSkillWheelDialogController::publishGameAction,
                         [this](std::shared_ptr<IGameAction> pAction) { m_published.push_back(std::move(pAction)); });
        showWindow(QSize(1060, 720));
    }

    void TearDown() override
    {
        // The controller was built with the base fixture's engine and placeholder, so it is
        // destroyed before the base class tears down.
        m_pController.reset();
        DialogViewTest::TearDown();
    }

    // Hands the wheel over as a game action, so it passes the controller's own checks. A second
    // call in the same test gives the same controller another wheel, which it may refuse, as it
    // does with an overfull one.
    void open(const marok::gameactions::TSkillWheelDialogData& data)
    {
        m_pController->handleGameAction(std::make_shared<TGameActionOpenOrUpdateSkillWheelDialog>(data));
    }

    QQuickItem* item(const QString& name) const { return findItem(m_pController->dialogItem(), name); }
    // A missing item gives a text such as "<missing tilePoints>", so a failed comparison names the
    // item instead of crashing on a null pointer.
    QString itemText(const QString& name) const
    {
        QQuickItem* pItem = item(name);
        return pItem ? pItem->property("text").toString() : QStringLiteral("<missing %1>").arg(name);
    }
    // The centre in scene coordinates, which are also the window's, rounded to whole pixels.
    // Dereferences the item, so callers check for null first.
    QPoint centreOf(QQuickItem* pItem) const
    {
        return pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint();
    }
    void rightClickItem(QQuickItem* pItem)
    {
        // A fatal assertion in a helper returns from the helper only. The calling test goes on and
        // fails at its next expectations as well.
        ASSERT_NE(pItem, nullptr);
        // Grabbing renders a frame, which brings pending layout up to date before the position is
        // computed. Without it the click could land where the item used to be.
        window().grabWindow();
        QTest::mouseClick(&window(), Qt::RightButton, Qt::NoModifier, centreOf(pItem));
    }
    void hoverItem(QQuickItem* pItem)
    {
        ASSERT_NE(pItem, nullptr);
        window().grabWindow();
        QTest::mouseMove(&window(), centreOf(pItem));
    }
    // Dereferences the cast unchecked, so the controller must already offer tile information.
    // Tests call it afresh for each check rather than keep the reference across another open().
    const TTileInformation& selectedTile() const
    {
        return *qobject_cast<TTileInformation*>(m_pController->selectedTileInformation());
    }

    std::unique_ptr<TSkillWheelDialogController> m_pController;
    std::vector<std::shared_ptr<IGameAction>> m_published;
};

TEST_F(SkillWheelDialogView, showsTheWheelAndPassesClicksOnItsTiles)
{
    open(scenarioWheel(TSkillWheelDialogController::SKILL_GIRD_OPEN_MODE_EDIT));
    ASSERT_TRUE(dialogShows(*m_pController));
    EXPECT_EQ(
        itemText(QStringLiteral("captionText")),
        englishText("skill_wheel_dialog_caption")
            + englishText("skill_wheel_dialog_caption_name_postfix").arg(englishText("skill_wheel_dialog_name_dummy")));
    // Tile 12 contributes 40 and tile 13 contributes 75 of the 165 spent points, which leaves 35
    // of the 200 free.
    EXPECT_EQ(itemText(QStringLiteral("promotionPoints")), QStringLiteral("165 / 200"));
    // Without a session the wheel is nobody's own: the dialog says it only shows it.
    EXPECT_EQ(itemText(QStringLiteral("warningText")), englishText("skill_wheel_dialog_inspecting_info"));
    EXPECT_EQ(m_pController->vocation(), marok::qmlcomponents::TMarokEnumsQmlType::EVocation::Druid);
    // Fatal, because valid tile numbers run from 0 to 35 and quarters from 0 to 3, and the steps
    // below rely on both.
    ASSERT_EQ(m_pController->skillParameters().size(), 36);
    ASSERT_EQ(m_pController->largePerkParameters().size(), 4);

    clickItem(item(QStringLiteral("tile%1").arg(QTL2)));
    EXPECT_EQ(selectedTile().currentSkillPoints(), 40);
    EXPECT_EQ(itemText(QStringLiteral("tilePoints")), QStringLiteral("40 / 100"));
    EXPECT_TRUE(item(QStringLiteral("selectionFrameTile"))->isVisible());
    EXPECT_EQ(itemText(QStringLiteral("smallPerkInfo")), QStringLiteral("+40 ") + englishText("hit_points"));

    // A right click fills the open tile with the 35 points left.
    rightClickItem(item(QStringLiteral("tile%1").arg(QTL2)));
    // 165 + 35 = 200. The budget ends the fill at 75 points on the tile, short of the 100 it could
    // hold.
    EXPECT_EQ(m_pController->spentSkillPoints(), 200);
    EXPECT_EQ(itemText(QStringLiteral("promotionPoints")), QStringLiteral("200 / 200"));
    EXPECT_EQ(selectedTile().currentSkillPoints(), 75);

    hoverItem(item(QStringLiteral("tile13")));
    EXPECT_TRUE(item(QStringLiteral("informationFrameTile"))->isVisible());
    // Hovering has its own information object: tile 13 is described here while tile 12 stays
    // selected.
    EXPECT_EQ(qobject_cast<TTileInformation*>(m_pController->hoveredTileInformation())->currentSkillPoints(), 75);
    saveScreenshot(QStringLiteral("skillwheel"), QStringLiteral("dialog_tile_selected"));

    // Another character's wheel offers no buttons to change it.
    for (const char* button : {"clearButton", "removeOneButton", "addOneButton", "fillButton"})
        EXPECT_FALSE(findItem(item(QStringLiteral("selectionFrameTile")), QLatin1String(button))->isEnabled())
            << button;

    // A corner selects its quarter's large perk; the pointer on another one describes that.
    clickItem(item(QStringLiteral("corner0")));
    EXPECT_TRUE(item(QStringLiteral("selectionFrameLargePerk"))->isVisible());
    EXPECT_FALSE(item(QStringLiteral("selectionFrameTile"))->isVisible());
    // The large perk is still at level 0, because its quarter has 200 of the 250 points shown
    // below.
    EXPECT_EQ(itemText(QStringLiteral("largePerkName")),
              englishText("perk_name_GiftOfLife") + QStringLiteral(" (")
                  + englishText("skill_wheel_dialog_perk_level_0") + QStringLiteral(")"));
    // The whole budget of 200 lies in this one quarter, including the 35 points just added.
    EXPECT_EQ(itemText(QStringLiteral("largePerkPoints")), QStringLiteral("200 / 250"));
    hoverItem(item(QStringLiteral("corner3")));
    EXPECT_TRUE(item(QStringLiteral("informationFrameLargePerk"))->isVisible());
    saveScreenshot(QStringLiteral("skillwheel"), QStringLiteral("dialog_large_perk_selected"));

    // Reset works even on a wheel that is not the player's own, but it changes only the local
    // copy: nothing has been published by the end.
    clickItem(item(QStringLiteral("resetButton")));
    EXPECT_EQ(m_pController->spentSkillPoints(), 0);
    EXPECT_TRUE(m_published.empty());
}

// One row of the mode table. The operation must be a key of the map in the test body, and changes
// is the expected answer to all three checks there: points, signal and dirty flag.
struct TModeCase
{
    const char* name;
    int openMode;
    const char* operation;
    bool changes;
};

// The base fixture is already a gtest fixture, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class OpenModes
    : public SkillWheelDialogView
    , public ::testing::WithParamInterface<TModeCase>
{
};

TEST_P(OpenModes, allowOnlyTheirOperations)
{
    const TModeCase& row = GetParam();
    open(scenarioWheel(row.openMode));
    const std::map<std::string, std::function<void()>> operations{
        {"fill", [this] { m_pController->fillSkill(QTL2); }},
        {"addOne", [this] { m_pController->addOneToSkill(QTL2); }},
        {"clear", [this] { m_pController->clearSkill(QTL2); }},
        {"removeOne", [this] { m_pController->removeOneFromSkill(QTL2); }},
        {"rightClick", [this] { m_pController->onGridTileRightClicked(QTL2); }},
        {"reset", [this] { m_pController->onResetClicked(); }},
    };
    // Created after open(), so signals from loading the wheel are not counted as a change.
    QSignalSpy changed(m_pController.get(), &TSkillWheelDialogController::dataChanged);
    // at() throws for a name the map lacks, so a misspelt row fails instead of passing as an
    // operation without effect.
    operations.at(row.operation)();
    // Each allowed operation moves the total away from 165. Fill and right click give 200, one
    // more point 166, one less 164, clearing tile 12 gives 125 and reset 0.
    EXPECT_EQ(m_pController->spentSkillPoints() != 165, row.changes);
    EXPECT_EQ(!changed.isEmpty(), row.changes);
    EXPECT_EQ(m_pController->isGridDirty(), row.changes);
}

// Mode 0 refuses all changes to single tiles, mode 1 allows them, and mode 2 allows only those
// that add points. Right click counts as adding here because tile 12 is not full. Reset works in
// all three modes.
INSTANTIATE_TEST_SUITE_P(
    Rows, OpenModes,
    ::testing::Values(
        TModeCase{"ReadOnlyFill", 0, "fill", false}, TModeCase{"EditFill", 1, "fill", true},
        TModeCase{"AddPointsFill", 2, "fill", true}, TModeCase{"ReadOnlyAddOne", 0, "addOne", false},
        TModeCase{"EditAddOne", 1, "addOne", true}, TModeCase{"AddPointsAddOne", 2, "addOne", true},
        TModeCase{"ReadOnlyClear", 0, "clear", false}, TModeCase{"EditClear", 1, "clear", true},
        TModeCase{"AddPointsClear", 2, "clear", false}, TModeCase{"ReadOnlyRemoveOne", 0, "removeOne", false},
        TModeCase{"EditRemoveOne", 1, "removeOne", true}, TModeCase{"AddPointsRemoveOne", 2, "removeOne", false},
        TModeCase{"ReadOnlyRightClick", 0, "rightClick", false}, TModeCase{"EditRightClick", 1, "rightClick", true},
        TModeCase{"AddPointsRightClick", 2, "rightClick", true}, TModeCase{"ReadOnlyReset", 0, "reset", true},
        TModeCase{"EditReset", 1, "reset", true}, TModeCase{"AddPointsReset", 2, "reset", true}),
    marok::test::TCaseNameMember());

TEST_F(SkillWheelDialogView, pointsAreAddedOnlyWithinTheBudget)
{
    auto wheel = scenarioWheel(TSkillWheelDialogController::SKILL_GIRD_OPEN_MODE_EDIT);
    // Leaves 168 - 165 = 3 free points, fewer than the 60 the tile still has room for, so the fill
    // must stop at 40 + 3 = 43.
    wheel.totalPoints = 168;
    open(wheel);
    m_pController->fillSkill(QTL2);
    EXPECT_EQ(m_pController->workingWheel().allocation.points[QTL2], 43);

    // Nothing left: neither a fill nor one more point changes the wheel or tells the view.
    QSignalSpy changed(m_pController.get(), &TSkillWheelDialogController::dataChanged);
    m_pController->fillSkill(QTL2);
    m_pController->addOneToSkill(QTL2);
    EXPECT_EQ(m_pController->workingWheel().allocation.points[QTL2], 43);
    EXPECT_TRUE(changed.isEmpty());

    // A full tile whose neighbours lean on it is neither filled nor emptied by a right click.
    m_pController->onGridTileRightClicked(13);
    // Tile 13 is full at 75, so a right click would empty it, but the points on tile 12 depend on
    // it and the request is dropped.
    EXPECT_EQ(m_pController->workingWheel().allocation.points[13], 75);
    // A full tile that nothing leans on is emptied.
    m_pController->clearSkill(QTL2);
    m_pController->onGridTileRightClicked(13);
    EXPECT_EQ(m_pController->workingWheel().allocation.points[13], 0);
}

TEST_F(SkillWheelDialogView, inputTheWheelCannotHoldIsLoggedAndIgnored)
{
    open(scenarioWheel(TSkillWheelDialogController::SKILL_GIRD_OPEN_MODE_EDIT));
    // Starts after the valid wheel is open, so only warnings from the calls below are counted.
    marok::test::TMessageCapture capture;
    m_pController->onGridTileSelected(QTL2);
    m_pController->onGridTileSelected(36);
    m_pController->onGridTileHovered(-2);
    m_pController->fillSkill(-5);
    m_pController->addOneToSkill(99);
    m_pController->clearSkill(36);
    m_pController->removeOneFromSkill(1000);
    m_pController->onGridTileRightClicked(40);
    m_pController->onLargePerkSelected(4);
    m_pController->onLargePerkHovered(-7);
    // Ten calls, nine warnings: the first selection is valid, and each of the others logs exactly
    // once. Both ends of the range are tried, with 36 and 4 being the first numbers past the last
    // tile and quarter.
    EXPECT_EQ(capture.warnings().size(), 9) << capture.warnings().join('\n').toStdString();
    EXPECT_EQ(m_pController->spentSkillPoints(), 165);
    // The selection stays on the last tile the view could name.
    EXPECT_EQ(selectedTile().currentSkillPoints(), 40);

    // A wheel from the server with more points on a tile than it holds changes nothing.
    auto overfull = scenarioWheel(TSkillWheelDialogController::SKILL_GIRD_OPEN_MODE_EDIT);
    // One point above the tile's limit of 50. The wheel is refused as a whole, not trimmed to fit,
    // so the earlier one with its 165 points stays in place.
    overfull.tilePoints[14] = 51;
    open(overfull);
    EXPECT_TRUE(capture.warnings().last().contains(QStringLiteral("tile 14 of at most 50")))
        << capture.warnings().last().toStdString();
    EXPECT_EQ(m_pController->spentSkillPoints(), 165);
    EXPECT_TRUE(m_pController->isWheelValid());
}

TEST_F(SkillWheelDialogView, noticeWithoutPreviewClosesAndSavesNothing)
{
    open(scenarioWheel(TSkillWheelDialogController::SKILL_GIRD_OPEN_MODE_EDIT));
    m_pController->handleGameAction(
        std::make_shared<marok::gameactions::TGameActionSimple>(marok::gameactions::NO_SKILL_WHEEL_ACTION_ID));
    auto& notice = m_pController->questionDialog();
    ASSERT_TRUE(dialogShows(notice));
    ASSERT_EQ(notice.buttons().size(), 1u);
    // The button reads "ok" but carries the CANCEL identifier.
    EXPECT_EQ(notice.buttons()[0]->identifier(), TMessageDialogButton::CANCEL);
    EXPECT_EQ(notice.buttons()[0]->label(), englishText("ok"));
    EXPECT_EQ(findItem(notice.dialogItem(), QStringLiteral("messageText"))->property("text").toString(),
              englishText("skill_wheel_warning_no_skill_wheel").arg(51));
    saveScreenshot(QStringLiteral("skillwheel"), QStringLiteral("notice_no_skill_wheel"));
    // Escape on the notice must close the wheel dialog too, not just return to it.
    QTest::keyClick(&window(), Qt::Key_Escape);
    EXPECT_FALSE(notice.isDialogOpen());
    EXPECT_FALSE(m_pController->isDialogOpen());
    EXPECT_TRUE(m_published.empty());
}

TEST_F(SkillWheelDialogView, anotherCharactersWheelIsNeverSaved)
{
    open(scenarioWheel(TSkillWheelDialogController::SKILL_GIRD_OPEN_MODE_READ_ONLY, 0x10000002));
    // Reset is the one change a read-only wheel accepts, so it is used to make the grid dirty.
    m_pController->onResetClicked();
    EXPECT_EQ(m_pController->spentSkillPoints(), 0);
    EXPECT_TRUE(m_pController->isGridDirty());
    EXPECT_FALSE(item(QStringLiteral("okButton"))->isEnabled());
    // The grid is dirty, yet closing asks no question, since these changes could not be saved
    // anyway.
    m_pController->requestClose();
    EXPECT_FALSE(m_pController->questionDialog().isDialogOpen());
    EXPECT_FALSE(m_pController->isDialogOpen());
    // The same character in edit mode: the mode alone must not permit saving.
    open(scenarioWheel(TSkillWheelDialogController::SKILL_GIRD_OPEN_MODE_EDIT, 0x10000002));
    m_pController->onResetClicked();
    // Calls the slot directly, so the refusal is tested in the controller and does not rest on the
    // disabled button.
    m_pController->onOkClicked();
    EXPECT_TRUE(m_published.empty());
    EXPECT_FALSE(m_pController->isSaving());
}

TEST_F(SkillWheelDialogView, aChangeOfPointsReachesTheDrawnRecordsInPlace)
{
    auto wheel = scenarioWheel(TSkillWheelDialogController::SKILL_GIRD_OPEN_MODE_EDIT);
    // Leaves 135 free points, more than the 60 tile 12 lacks, so here the tile's own limit ends
    // the fill and it becomes full.
    wheel.totalPoints = 300;
    open(wheel);
    ASSERT_TRUE(dialogShows(*m_pController));
    // Keeps the record pointers from before the change. Comparing the lists later compares object
    // identity, and the spies below would stay silent if the controller replaced the records.
    const QList<QObject*> tiles = m_pController->skillParameters();
    const QList<QObject*> quarters = m_pController->largePerkParameters();
    ASSERT_EQ(tiles.size(), 36);
    ASSERT_EQ(quarters.size(), 4);
    // The string form of the signal is needed because the list holds plain QObject pointers, whose
    // type does not declare changed().
    QSignalSpy tileChanged(tiles[QTL2], SIGNAL(changed()));
    QSignalSpy untouchedTileChanged(tiles[35], SIGNAL(changed()));
    QSignalSpy quarterChanged(quarters[0], SIGNAL(changed()));
    QSignalSpy untouchedQuarterChanged(quarters[3], SIGNAL(changed()));
    QSignalSpy controllerChanged(m_pController.get(), &TSkillWheelDialogController::dataChanged);
    const auto rowsChanged = [](QObject* pModel) {
        return std::make_unique<QSignalSpy>(qobject_cast<TPerkInfoModel*>(pModel), &QAbstractItemModel::dataChanged);
    };
    const auto smallRowsChanged = rowsChanged(m_pController->smallPerkSummeryModel());
    const auto largeRowsChanged = rowsChanged(m_pController->largePerkSummeryModel());

    // The drawn marker of tile 12 and the bar of the top-left corner, as the view shows them.
    ASSERT_NE(item(QStringLiteral("tile12")), nullptr);
    // value(0) gives null for an item without children, which the assertion below catches. The
    // marker must remain the tile's first child.
    QQuickItem* pMarker = item(QStringLiteral("tile12"))->childItems().value(0);
    QQuickItem* pProgress = findItem(item(QStringLiteral("corner0")), QStringLiteral("progress"));
    ASSERT_NE(pMarker, nullptr);
    ASSERT_NE(pProgress, nullptr);
    QQuickItem* pBar = pProgress->childItems().value(0);
    ASSERT_NE(pBar, nullptr);
    EXPECT_DOUBLE_EQ(pMarker->opacity(), 0.75);
    // The full bar is 38 wide, and the quarter has 165 of 250 points, which is 0.66.
    EXPECT_NEAR(pBar->width(), 38 * 0.66, 1e-6);

    m_pController->fillSkill(QTL2);
    // The same records, each telling once what moved; the view follows them.
    EXPECT_EQ(m_pController->skillParameters(), tiles);
    EXPECT_EQ(m_pController->largePerkParameters(), quarters);
    EXPECT_EQ(controllerChanged.count(), 1);
    EXPECT_EQ(tileChanged.count(), 1);
    EXPECT_TRUE(untouchedTileChanged.isEmpty());
    EXPECT_EQ(quarterChanged.count(), 1);
    EXPECT_TRUE(untouchedQuarterChanged.isEmpty());
    EXPECT_DOUBLE_EQ(qobject_cast<TSkillWheelTileQMLInfo*>(tiles[QTL2])->fillPercent(), 1.0);
    // Filling tile 12 adds 60 points: 165 + 60 = 225, and 225 / 250 = 0.9.
    EXPECT_NEAR(qobject_cast<TSkillWheelLargePerkQMLInfo*>(quarters[0])->fillPercent(), 0.9, 1e-9);
    EXPECT_DOUBLE_EQ(pMarker->opacity(), 1.0);
    EXPECT_NEAR(pBar->width(), 38 * 0.9, 1e-6);
    // The hit points grew; no quarter reached another level, so the large perks' rows stay.
    EXPECT_EQ(smallRowsChanged->count(), 1);
    EXPECT_TRUE(largeRowsChanged->isEmpty());

    // Emptied again, the wheel looks as it did before: the records say so too.
    m_pController->clearSkill(QTL2);
    EXPECT_EQ(tileChanged.count(), 2);
    // An empty tile has the same opacity as one with 40 of 100 points, so this value tells a full
    // tile from one that is not, rather than how full it is.
    EXPECT_DOUBLE_EQ(pMarker->opacity(), 0.75);
    EXPECT_EQ(m_pController->skillParameters(), tiles);
}

TEST_F(SkillWheelDialogView, aNewWheelShowsTheTextsOfTheTranslationInstalledThen)
{
    open(scenarioWheel(TSkillWheelDialogController::SKILL_GIRD_OPEN_MODE_EDIT));
    m_pController->onGridTileSelected(QTL2);
    const auto firstLabel = [this](QObject* pModel) {
        return qobject_cast<TPerkInfoModel*>(pModel)->index(0).data(TPerkInfoModel::LabelRole).toString();
    };
    EXPECT_EQ(firstLabel(m_pController->smallPerkSummeryModel()), englishText("hit_points"));
    // Multi-length texts: the longest variant comes first.
    EXPECT_EQ(selectedTile().smallPerkSumInfo().section(QChar(0x9c), 0, 0),
              QStringLiteral("+40 ") + englishText("hit_points"));

    skillwheeltest::TTextIds textIds;
    // Qt asks the translator installed last first, so texts looked up from here on come from
    // textIds. Its answers can be read back as text ids.
    QCoreApplication::installTranslator(&textIds);
    // The same wheel again: only the translation differs, so changed texts prove that they were
    // looked up anew.
    open(scenarioWheel(TSkillWheelDialogController::SKILL_GIRD_OPEN_MODE_EDIT));
    m_pController->onGridTileSelected(QTL2);
    const QString summaryLabel = skillwheeltest::TTextIds::read(firstLabel(m_pController->smallPerkSummeryModel()));
    const QString tileEffect = skillwheeltest::TTextIds::read(
        selectedTile().smallPerkSumInfo().section(QChar(0x9c), 0, 0));
    const QString mediumLabel = skillwheeltest::TTextIds::read(firstLabel(m_pController->mediumPerkSummeryModel()));
    // All three texts are read before this, so the test holds even if a model translates only when
    // asked. Removing the translator before the expectations keeps it out of whatever follows.
    QCoreApplication::removeTranslator(&textIds);
    EXPECT_EQ(summaryLabel, QStringLiteral("hit_points"));
    EXPECT_EQ(tileEffect, QStringLiteral("+40 hit_points"));
    EXPECT_EQ(mediumLabel, QStringLiteral("perk_name_SkillBonusMagic"));
}

}  // namespace skillwheeldialog_view_test
