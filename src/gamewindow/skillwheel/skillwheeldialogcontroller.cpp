/*
 * Turns a wheel received as a game action into a working copy, lets the view's slots change it and
 * publishes the complete set of tile points on OK. openOrUpdate sets the working copy and
 * m_savedPoints from the same data; later edits touch only the working copy, so comparing the two
 * shows unsaved changes. Tile edits pass through changePoints, where a rebuild renews the tally,
 * records, summaries and panels before dataChanged makes the view read them. m_valid tells whether
 * there is a wheel at all, and reset puts everything back to the state without one.
 */
#include "gamewindow/skillwheel/skillwheeldialogcontroller.h"

#include "config/rendererchoice.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "cyclopedia/characterinfostorage.h"
#include "game/igamesession.h"
#include "game/playerdata.h"
#include "game/premiumtimestorage.h"
#include "gameactions/dialogactions.h"
#include "gamewindow/framework/routedcontroller.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "gamewindow/skillwheel/skillwheeltiles.h"
#include "qmlcomponents/registerqmltypes.h"
#include "skillwheelgrid/gridconfiguration.h"
#include "store/storegameactions.h"

#include <QLoggingCategory>

#include <algorithm>
#include <exception>
#include <limits>

namespace marok::gamewindow {

namespace {

Q_LOGGING_CATEGORY(skillWheelLog, "marok.gamewindow.skillwheel")

using marok::qmlcomponents::TMarokEnumsQmlType;

// Bounds both the number of quarter records and the quarter indexes accepted from QML, 0 to 3.
constexpr int QUARTER_COUNT = 4;

// The grid counts vocations from 0 (knight); the server from 1, with 0 for none.
int vocationIndexOf(quint8 vocation)
{
    // Server value 4 becomes grid index 3. The default takes 1 and also 0 and anything above 4, so
    // a character without a vocation gets the wheel of index 0.
    switch (vocation) {
    case 2:
        return 1;
    case 3:
        return 2;
    case 4:
        return 3;
    default:
        return 0;
    }
}

}  // namespace

const QUrl TSkillWheelDialogController::DIALOG_URL(QStringLiteral("qrc:/qml/SkillWheelDialog.qml"));

// The panels and summary models live as long as the controller: their properties are CONSTANT, so
// QML keeps the pointers and only the contents may change.
TSkillWheelDialogController::TSkillWheelDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
    , m_pQuestionDialog(std::make_unique<TMessageDialogController>(pEngine, pParentItem))
    , m_pPreviewDialog(std::make_unique<TMessageDialogController>(pEngine, pParentItem))
    , m_playerName(qtTrId("skill_wheel_dialog_name_dummy"))
    , m_pSmallPerkSummary(std::make_unique<TPerkInfoModel>())
    , m_pLargePerkSummary(std::make_unique<TPerkInfoModel>())
    , m_pMediumPerkSummary(std::make_unique<TPerkInfoModel>())
{
    m_pQuestionDialog->m_CloseDialogOnButtonClick = true;
    // Accepting the question about unsaved changes runs the same code as the OK button, with all
    // its checks; discarding closes without publishing anything.
    connect(m_pQuestionDialog.get(), &TMessageDialogController::acceptClicked, this,
            &TSkillWheelDialogController::onOkClicked);
    connect(m_pQuestionDialog.get(), &TMessageDialogController::discardClicked, this,
            &TSkillWheelDialogController::closeDialog);
    m_pPreviewDialog->m_CloseDialogOnButtonClick = true;
    connect(m_pPreviewDialog.get(), &TMessageDialogController::acceptClicked, this,
            &TSkillWheelDialogController::requestSkillWheelPreview);
    // If no answer comes within the window, the saving state ends by itself and a later wheel
    // opens the dialog as usual.
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(SAVE_ANSWER_WINDOW_MS);
    connect(&m_saveTimer, &QTimer::timeout, this, &TSkillWheelDialogController::stopSaving);
    // Wheel and allocation each carry their own pointer to the shared configuration. reset zeroes
    // only the points, so both pointers hold for every later wheel.
    m_wheel.configuration = &::skillwheel::defaultGridConfiguration;
    m_wheel.allocation.configuration = &::skillwheel::defaultGridConfiguration;
    // reset, refreshInformation and the focus setters use these four panels without a null check,
    // so they must exist before any of those runs.
    m_selectedTile.pInformation = std::make_unique<TTileInformation>();
    m_hoveredTile.pInformation = std::make_unique<TTileInformation>();
    m_selectedQuarter.pInformation = std::make_unique<TLargePerkInformation>();
    m_hoveredQuarter.pInformation = std::make_unique<TLargePerkInformation>();
}

TSkillWheelDialogController::~TSkillWheelDialogController()
{
    QObject::disconnect(m_premiumConnection);
    m_pQuestionDialog->closeDialog();
    m_pPreviewDialog->closeDialog();
    // The view goes before the records it shows.
    destroyDialogItem();
    // reset emits dataChanged; with signals blocked, no listener reads a controller that is being
    // destroyed.
    QSignalBlocker blocker(this);
    reset();
}

void TSkillWheelDialogController::connectToGameSession(const std::shared_ptr<marok::game::IGameSession>& pGameSession)
{
    // Closing comes first, so no view of the former session stays open. The new session may be
    // null; the methods that use it test it.
    closeDialog();
    m_pGameSession = pGameSession;
}

void TSkillWheelDialogController::setPremiumTimeStorage(
    std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    // Without this, a replaced storage that is still alive elsewhere would go on raising
    // premiumStatusChanged.
    QObject::disconnect(m_premiumConnection);
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    if (m_pPremiumTimeStorage)
        m_premiumConnection = connect(m_pPremiumTimeStorage.get(),
                                      &marok::game::TPremiumTimeStorage::premiumTimeChanged, this,
                                      &TSkillWheelDialogController::premiumStatusChanged);
    // Emitted for a null storage too, since isPremium then turns false and the view has to read it
    // again.
    Q_EMIT premiumStatusChanged();
}

void TSkillWheelDialogController::createDialogItem()
{
    // An existing view is kept, so a caller that wants a fresh one must destroy the old one first,
    // as showDialog does through closeDialog.
    if (dialogItem() == nullptr)
        createDialogItemFromUrl(DIALOG_URL);
}

int TSkillWheelDialogController::spentSkillPoints() const
{
    return m_valid ? m_wheel.getTotalPoints() : 0;
}

TMarokEnumsQmlType::EVocation TSkillWheelDialogController::vocation() const
{
    // Reverses vocationIndexOf: grid index 3 is reported as 4. None therefore means that there is
    // no wheel; a wheel sent with vocation 0 is reported as 1.
    return m_valid ? static_cast<TMarokEnumsQmlType::EVocation>(m_wheel.vocation + 1)
                   : TMarokEnumsQmlType::EVocation::None;
}

bool TSkillWheelDialogController::isGridDirty() const
{
    // Compares tile by tile with the server's state, so adding a point and taking it away again
    // leaves the grid unchanged.
    return m_valid && m_wheel.allocation.points != m_savedPoints;
}

bool TSkillWheelDialogController::canBeIncreased() const
{
    return m_openMode == SKILL_GIRD_OPEN_MODE_EDIT || m_openMode == SKILL_GIRD_OPEN_MODE_ADD_POINTS;
}

bool TSkillWheelDialogController::isPremium() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

bool TSkillWheelDialogController::rendererSupportsGraphicEffects() const
{
    return marok::config::activeRenderer() != marok::config::EQtRenderer::Software;
}

// canBeSaved, requestClose and onOkClicked share this one rule, so the button, the question and
// the actual save agree. With a budget of 100, a wheel of 101 points is refused.
bool TSkillWheelDialogController::maySave() const
{
    // The server applies a saved grid to the player's own wheel, whichever wheel was shown: a
    // reset of another character's wheel must never reach it as zeros.
    if (!m_valid || !m_isLocalPlayer || !canBeIncreased() || m_wheel.getTotalPoints() > m_totalPoints)
        return false;
    // onResetClicked zeroes the wheel in every mode, so tiles can drop below their saved points
    // even here. A tile saved with 5 must be back at 5 or more before saving, however high the
    // total is.
    if (m_openMode == SKILL_GIRD_OPEN_MODE_ADD_POINTS) {
        for (std::size_t tile = 0; tile < m_savedPoints.size(); ++tile) {
            if (m_wheel.allocation.points[tile] < m_savedPoints[tile])
                return false;
        }
    }
    return true;
}

int TSkillWheelDialogController::pointsLeft() const
{
    // Only single tiles are checked when a wheel arrives, so its total may exceed the budget: 60
    // spent of 50 gives 0 here, not -10.
    return std::max(0, m_totalPoints - m_wheel.getTotalPoints());
}

int TSkillWheelDialogController::tilePoints(int tile) const
{
    // Has no range check; the callers pass an index that tileIndexOfQmlTile has already converted.
    return m_wheel.allocation.points[static_cast<std::size_t>(tile)];
}

void TSkillWheelDialogController::stopSaving()
{
    // Timer and flag are cleared together, so the timer runs only while an answer is awaited.
    m_saveTimer.stop();
    m_saving = false;
}

void TSkillWheelDialogController::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getType()) {
    case marok::gameactions::TGameActionOpenOrUpdateSkillWheelDialog::TYPE_ID:
        // The id selects the case and the cast confirms the class; an action with this id but
        // another class is dropped.
        if (const auto* pOpen = dynamic_cast<const marok::gameactions::TGameActionOpenOrUpdateSkillWheelDialog*>(
                pGameAction.get()))
            openOrUpdate(*pOpen);
        break;
    case marok::gameactions::NO_SKILL_WHEEL_ACTION_ID:
        showNoSkillWheelNotice(false);
        break;
    case marok::gameactions::NO_SKILL_WHEEL_PREVIEW_OFFERED_ACTION_ID:
        showNoSkillWheelNotice(true);
        break;
    case marok::gameactions::REQUEST_OWN_SKILL_WHEEL_ACTION_ID:
        // A wheel asked for explicitly has to open the dialog. If a save were still awaited,
        // openOrUpdate would take the wheel for its answer and leave the dialog closed.
        stopSaving();
        break;
    default:
        break;
    }
}

void TSkillWheelDialogController::openOrUpdate(
    const marok::gameactions::TGameActionOpenOrUpdateSkillWheelDialog& action)
{
    const marok::gameactions::TSkillWheelDialogData& data = action.getDialogData();
    // A wheel the tiles cannot hold would break every rule the dialog applies to it.
    for (int tile = 0; tile < static_cast<int>(data.tilePoints.size()); ++tile) {
        // This check runs before reset, so a refused wheel leaves the present one and an open
        // dialog as they were.
        const int points = data.tilePoints[static_cast<std::size_t>(tile)];
        const int maximum = ::skillwheel::defaultGridConfiguration.getMaximumPoints(tile);
        if (points < 0 || points > maximum) {
            qCWarning(skillWheelLog).nospace()
                << "The skill wheel of creature " << data.creatureId << " holds " << points << " points on tile "
                << tile << " of at most " << maximum << "; it is ignored";
            return;
        }
    }
    // Must be read before reset, which clears both flags. They still describe the wheel that was
    // sent, not the arriving one.
    const bool answersSave = m_saving && m_isLocalPlayer;
    reset();
    if (m_pGameSession) {
        const auto pCreatureStorage = m_pGameSession->getCreatureStorage();
        const auto pCreature = pCreatureStorage ? pCreatureStorage->getCreature(data.creatureId) : nullptr;
        if (pCreature) {
            const auto pPlayer = m_pGameSession->getPlayerCreature().lock();
            m_isLocalPlayer = pPlayer && pPlayer->getId() == data.creatureId;
            m_playerName = pCreature->getName();
        } else if (const auto pCharacterInfo = m_pGameSession->getCharacterInfoStorage()) {
            // The creature is not in the storage, so only a name can be found and the wheel stays
            // marked as not the local player's. An empty name keeps the placeholder set by reset.
            const QString name = pCharacterInfo->getBaseInformation().name;
            if (!name.isEmpty())
                m_playerName = name;
        }
    }
    m_savedPoints = data.tilePoints;
    m_wheel.vocation = vocationIndexOf(data.vocation);
    m_wheel.allocation.points = data.tilePoints;
    // Has to be set before rebuild, which otherwise only empties the lists, models and panels.
    m_valid = true;
    // The total arrives unsigned and is capped to fit an int: 3000000000 becomes 2147483647
    // instead of a negative budget.
    m_totalPoints = static_cast<int>(std::min<quint32>(data.totalPoints, std::numeric_limits<int>::max()));
    m_openMode = data.openMode;
    try {
        rebuild();
    } catch (const std::exception& error) {
        qCWarning(skillWheelLog) << "The skill wheel cannot be shown:" << error.what();
        // Removes whatever the failed rebuild had finished and emits dataChanged itself, so the
        // view is told despite the early return.
        reset();
        return;
    }
    Q_EMIT dataChanged();
    // An open dialog simply takes the new data. A closed one opens, unless this wheel answers a
    // save: an answer after 300 ms only updates the data, one after 1500 ms finds the window over
    // and opens the dialog.
    if (!isDialogOpen() && !answersSave)
        showDialog();
    stopSaving();
}

void TSkillWheelDialogController::showNoSkillWheelNotice(bool offerPreview)
{
    const QString caption = qtTrId("info");
    const QString text = qtTrId("skill_wheel_warning_no_skill_wheel").arg(SKILL_WHEEL_LEVEL);
    try {
        if (offerPreview) {
            m_pPreviewDialog->showMessage(
                caption, text + qtTrId("skill_wheel_warning_no_skill_wheel_show_preview_part").arg(qtTrId("ok")),
                createOkCancelButtons());
        } else {
            // The button reads OK but carries CANCEL, because acceptClicked of this shared dialog
            // is connected to onOkClicked, which may save a wheel.
            m_pQuestionDialog->showMessage(
                caption, text,
                {TMessageDialogButton(TMessageDialogButton::CANCEL, qtTrId("ok"),
                                      TMessageDialogButton::RETURN_OR_ENTER | TMessageDialogButton::ESCAPE)});
        }
    } catch (const std::exception& error) {
        qCWarning(skillWheelLog) << "The skill wheel notice cannot be shown:" << error.what();
    }
}

void TSkillWheelDialogController::reset()
{
    stopSaving();
    m_savedPoints.fill(0);
    m_wheel.allocation.points.fill(0);
    m_valid = false;
    m_totalPoints = 0;
    m_openMode = SKILL_GIRD_OPEN_MODE_READ_ONLY;
    // This may emit dataChanged, so the points, m_valid and the mode are put back first; a binding
    // evaluated during it must not find a valid wheel without records.
    clearQmlLists();
    // The panels are emptied and never replaced, because QML holds their addresses.
    for (TTileFocus* pFocus : {&m_selectedTile, &m_hoveredTile}) {
        pFocus->set = false;
        pFocus->pInformation->clear();
    }
    for (TQuarterFocus* pFocus : {&m_selectedQuarter, &m_hoveredQuarter}) {
        pFocus->set = false;
        pFocus->pInformation->clear();
    }
    m_isLocalPlayer = false;
    m_playerName = qtTrId("skill_wheel_dialog_name_dummy");
    for (TPerkInfoModel* pModel : {m_pSmallPerkSummary.get(), m_pLargePerkSummary.get(), m_pMediumPerkSummary.get()})
        pModel->setEntries({});
    // Each wheel from the server starts with texts of the translation installed now.
    m_summaryTexts.clear();
    // Needed besides the signal in clearQmlLists: the name and the local player flag changed after
    // that one, and it is not sent when the lists were already empty.
    Q_EMIT dataChanged();
}

void TSkillWheelDialogController::clearQmlLists()
{
    if (m_skillParameters.isEmpty() && m_largePerkParameters.isEmpty())
        return;
    // QML lets go of the old records before they go.
    const QList<QObject*> oldTiles = std::exchange(m_skillParameters, {});
    const QList<QObject*> oldQuarters = std::exchange(m_largePerkParameters, {});
    Q_EMIT dataChanged();
    qDeleteAll(oldTiles);
    qDeleteAll(oldQuarters);
}

void TSkillWheelDialogController::updateQmlLists()
{
    // The records stay while the dialog shows a wheel: QML keeps what it holds of them, and they
    // tell it themselves which of their values moved.
    if (m_skillParameters.isEmpty()) {
        // Records are appended in ascending order, so a record's position in the list is its tile
        // index; the quarters below follow the same rule.
        m_skillParameters.reserve(::skillwheel::TILE_COUNT);
        for (int tile = 0; tile < ::skillwheel::TILE_COUNT; ++tile)
            m_skillParameters.append(new TSkillWheelTileQMLInfo(m_wheel, m_tally, tile, this));
    } else {
        // The cast needs no check because this method alone fills the list, with this one type.
        // qAsConst keeps the loop from detaching the list, whose data may be shared with copies
        // returned to QML.
        for (QObject* pRecord : qAsConst(m_skillParameters))
            static_cast<TSkillWheelTileQMLInfo*>(pRecord)->update(m_wheel, m_tally);
    }
    if (m_largePerkParameters.isEmpty()) {
        m_largePerkParameters.reserve(QUARTER_COUNT);
        for (int quarter = 0; quarter < QUARTER_COUNT; ++quarter)
            m_largePerkParameters.append(new TSkillWheelLargePerkQMLInfo(m_tally, quarter, this));
    } else {
        for (QObject* pRecord : qAsConst(m_largePerkParameters))
            static_cast<TSkillWheelLargePerkQMLInfo*>(pRecord)->update(m_tally);
    }
}

// The caller tells the view with one dataChanged once the whole rebuild is done.
void TSkillWheelDialogController::rebuild()
{
    if (!m_valid) {
        clearQmlLists();
        for (TPerkInfoModel* pModel :
             {m_pSmallPerkSummary.get(), m_pLargePerkSummary.get(), m_pMediumPerkSummary.get()})
            pModel->setEntries({});
        refreshInformation();
        return;
    }
    // Comes first because the records and all three summaries read the tally; an old one would
    // show the points from before the change.
    m_tally.count(m_wheel);
    updateQmlLists();
    // Each summary's rows are put together from texts made before where they exist; a model
    // whose rows came out the same is left alone.
    smallPerkSummary(m_tally, m_summaryTexts, m_summaryRows);
    // m_summaryRows is one buffer for all three summaries, so each model must take its rows before
    // the next summary is built.
    m_pSmallPerkSummary->setEntriesIfChanged(m_summaryRows);
    largePerkSummary(m_tally, m_summaryTexts, m_summaryRows);
    m_pLargePerkSummary->setEntriesIfChanged(m_summaryRows);
    mediumPerkSummary(m_tally, m_summaryTexts, m_summaryRows);
    m_pMediumPerkSummary->setEntriesIfChanged(m_summaryRows);
    refreshInformation();
}

// A focus outlasts an edit, so its panel is filled again after each rebuild; otherwise a selected
// tile would go on showing its former points.
void TSkillWheelDialogController::refreshInformation()
{
    // A focus that is not set was cleared when it went.
    for (TTileFocus* pFocus : {&m_selectedTile, &m_hoveredTile}) {
        if (!pFocus->set)
            continue;
        if (m_valid)
            pFocus->pInformation->fill(m_wheel, pFocus->tile);
        else
            pFocus->pInformation->clear();
    }
    for (TQuarterFocus* pFocus : {&m_selectedQuarter, &m_hoveredQuarter}) {
        if (!pFocus->set)
            continue;
        if (m_valid)
            pFocus->pInformation->fill(m_wheel, pFocus->quarter);
        else
            pFocus->pInformation->clear();
    }
}

// The change receives the converted tile index and returns whether the points moved. On false, as
// when addOneToSkill finds no points left, neither a rebuild nor a signal follows.
template <typename TChange>
void TSkillWheelDialogController::changePoints(const char* operation, int qmlTile, TChange change)
{
    // Called from QML: nothing may leave this slot.
    try {
        const int tile = tileIndexOfQmlTile(qmlTile);
        // m_valid is tested here on behalf of all callers, and before the change runs, since the
        // change may already alter the wheel.
        if (!m_valid || !change(tile))
            return;
        rebuild();
    } catch (const std::exception& error) {
        qCWarning(skillWheelLog) << operation << "ignores the tile" << qmlTile << ":" << error.what();
        return;
    }
    Q_EMIT dataChanged();
}

void TSkillWheelDialogController::fillSkill(int GridTileQML)
{
    changePoints("fillSkill", GridTileQML, [this](int tile) {
        if (!canBeIncreased() || !m_wheel.canFillTile(tile))
            return false;
        // Limited by both the tile and the budget: with a tile maximum of 50, 30 points left ask
        // for 30 and 80 left ask for 50. With none left the change is refused.
        const int amount = std::min(m_wheel.configuration->getMaximumPoints(tile), pointsLeft());
        return amount > 0 && m_wheel.changeTilePoints(tile, amount);
    });
}

void TSkillWheelDialogController::addOneToSkill(int GridTileQML)
{
    changePoints("addOneToSkill", GridTileQML, [this](int tile) {
        // changeTilePoints stands last because it alone alters the wheel; all the permissions must
        // hold before it is reached.
        return canBeIncreased() && pointsLeft() > 0 && m_wheel.canFillTile(tile) && m_wheel.changeTilePoints(tile, 1);
    });
}

void TSkillWheelDialogController::clearSkill(int GridTileQML)
{
    changePoints("clearSkill", GridTileQML, [this](int tile) {
        // Takes away exactly what the tile holds: 40 points become a change of -40. The budget
        // needs no check, as a decrease only frees points.
        return canBeDecreased() && m_wheel.canClearTile(tile) && m_wheel.changeTilePoints(tile, -tilePoints(tile));
    });
}

void TSkillWheelDialogController::removeOneFromSkill(int GridTileQML)
{
    changePoints("removeOneFromSkill", GridTileQML, [this](int tile) {
        return canBeDecreased() && m_wheel.canClearTile(tile) && m_wheel.changeTilePoints(tile, -1);
    });
}

void TSkillWheelDialogController::onGridTileRightClicked(int GridTileQML)
{
    if (!m_valid)
        return;
    int tile = 0;
    try {
        tile = tileIndexOfQmlTile(GridTileQML);
        const int current = tilePoints(tile);
        const int maximum = m_wheel.configuration->getMaximumPoints(tile);
        // Not clamped, unlike pointsLeft: a wheel over its budget gives a negative number, which
        // counts below as nothing left.
        const int left = m_totalPoints - m_wheel.getTotalPoints();
        // A right click fills while there is room and budget, and otherwise clears. With a maximum
        // of 100, a tile at 40 and 10 points left goes to 50; the next click finds nothing left
        // and clears it. Both slots check the open mode and convert the number themselves, so they
        // get the QML number.
        if (m_wheel.canFillTile(tile) && current < maximum && left > 0)
            fillSkill(GridTileQML);
        else if (m_wheel.canClearTile(tile) && (current == maximum || left <= 0))
            clearSkill(GridTileQML);
    } catch (const std::exception& error) {
        qCWarning(skillWheelLog) << "A right click ignores the tile" << GridTileQML << ":" << error.what();
    }
}

void TSkillWheelDialogController::setTileFocus(TTileFocus& focus, int qmlTile)
{
    // QML passes -1 when no tile is meant, which drops the focus and empties its panel.
    if (qmlTile == -1) {
        focus.set = false;
    } else {
        try {
            // If the conversion throws, neither field has been changed yet, so the former focus
            // and its panel stay.
            focus.tile = tileIndexOfQmlTile(qmlTile);
            focus.set = true;
        } catch (const std::exception& error) {
            qCWarning(skillWheelLog) << "The skill wheel ignores the tile" << qmlTile << ":" << error.what();
            return;
        }
    }
    if (m_valid && focus.set)
        focus.pInformation->fill(m_wheel, focus.tile);
    else
        focus.pInformation->clear();
}

void TSkillWheelDialogController::setQuarterFocus(TQuarterFocus& focus, int quarter)
{
    if (quarter == -1) {
        focus.set = false;
    } else if (quarter >= 0 && quarter < QUARTER_COUNT) {
        // Quarters are counted from 0 on both sides, so they need a range check but no conversion
        // as tiles do.
        focus.quarter = quarter;
        focus.set = true;
    } else {
        qCWarning(skillWheelLog) << "The skill wheel ignores the quarter" << quarter;
        return;
    }
    if (m_valid && focus.set)
        focus.pInformation->fill(m_wheel, focus.quarter);
    else
        focus.pInformation->clear();
}

void TSkillWheelDialogController::onGridTileSelected(int GridTileQML)
{
    setTileFocus(m_selectedTile, GridTileQML);
}

// Hover and selection have separate focuses, so the end of a hover does not disturb the selected
// tile's panel.
void TSkillWheelDialogController::onGridTileHovered(int GridTileQML)
{
    setTileFocus(m_hoveredTile, GridTileQML);
}

void TSkillWheelDialogController::onLargePerkSelected(int QuarterQML)
{
    setQuarterFocus(m_selectedQuarter, QuarterQML);
}

void TSkillWheelDialogController::onLargePerkHovered(int QuarterQML)
{
    setQuarterFocus(m_hoveredQuarter, QuarterQML);
}

void TSkillWheelDialogController::onOkClicked()
{
    // An allocation that breaks the wheel's own rules leaves the dialog open, while a wheel that
    // merely may not be saved closes it below without sending.
    if (!m_valid || !m_wheel.allocation.isValid())
        return;
    if (!maySave()) {
        qCInfo(skillWheelLog)
            << "The skill wheel is not saved: it is not the player's own editable wheel within its points";
        closeDialog();
        return;
    }
    // Set before publishing, so that an answer handled while the signal is still running is
    // recognised. m_savedPoints is left alone; only a wheel that arrives through openOrUpdate
    // replaces it.
    m_saving = true;
    m_saveTimer.start();
    Q_EMIT publishGameAction(
        std::make_shared<marok::gameactions::TGameActionSaveSkillWheel>(m_wheel.allocation.points));
    // Closes the view only: the wheel and the saving state remain for the answer.
    closeDialog();
}

void TSkillWheelDialogController::onResetClicked()
{
    if (!m_valid || m_wheel.getTotalPoints() == 0)
        return;
    // Zeroes the whole array at once, without asking canClearTile for each tile. Whether the
    // result may be sent is left to maySave.
    m_wheel.allocation.points.fill(0);
    try {
        rebuild();
    } catch (const std::exception& error) {
        qCWarning(skillWheelLog) << "The skill wheel cannot be shown:" << error.what();
    }
    // Sent even when the rebuild failed: the points are already zero, so the spent points and the
    // changed state must be read again.
    Q_EMIT dataChanged();
}

void TSkillWheelDialogController::getPremiumClicked()
{
    Q_EMIT publishGameAction(std::make_shared<marok::gameactions::TGameActionOpenStore>(
        marok::store::TStoreOpenParameters::openByCategoryType(0, 0)));
    // Goes through requestClose and not closeDialog, so unsaved changes still raise the question
    // while the store is being opened.
    requestClose();
}

void TSkillWheelDialogController::requestClose()
{
    // Changes alone are not enough, because a yes leads to onOkClicked, which would send nothing
    // for a wheel that may not be saved.
    if (m_valid && isGridDirty() && maySave()) {
        try {
            m_pQuestionDialog->showMessage(qtTrId("skill_wheel_warning_closing_without_saving_title"),
                                           qtTrId("skill_wheel_warning_closing_without_saving"), createYesNoButtons());
            // The dialog stays open behind the question; the accept or discard connection closes
            // it later.
            return;
        } catch (const std::exception& error) {
            // Falls through to closeDialog: without a question the dialog still closes, and the
            // changes are not published.
            qCWarning(skillWheelLog) << "The unsaved-changes question cannot be shown:" << error.what();
        }
    }
    closeDialog();
}

void TSkillWheelDialogController::showDialog()
{
    // Destroys an old view first, since createDialogItem would otherwise keep it.
    closeDialog();
    try {
        createDialogItem();
    } catch (const std::exception& error) {
        qCWarning(skillWheelLog) << "The skill wheel dialog could not load its view:" << error.what();
        return;
    }
    TDialogControllerBase::showDialog();
}

void TSkillWheelDialogController::closeDialog()
{
    m_pQuestionDialog->closeDialog();
    m_pPreviewDialog->closeDialog();
    destroyDialogItem();
    // Emitted even when nothing was open, for instance on each showDialog, so a listener has to
    // bear repeated signals.
    Q_EMIT dialogClosed();
}

void TSkillWheelDialogController::requestSkillWheelPreview()
{
    if (!m_pGameSession)
        return;
    // Only the mode, vocation and creature are filled in here; the other fields keep the defaults
    // of the structure.
    marok::gameactions::TSkillWheelDialogData data;
    data.openMode = SKILL_GIRD_OPEN_MODE_READ_ONLY;
    if (const auto pPlayerData = m_pGameSession->getPlayerData())
        data.vocation = pPlayerData->getVocation();
    // With the player's own id the preview counts as the local player's wheel. The read-only mode
    // is what keeps maySave false for it.
    if (const auto pPlayer = m_pGameSession->getPlayerCreature().lock())
        data.creatureId = pPlayer->getId();
    Q_EMIT publishGameAction(std::make_shared<marok::gameactions::TGameActionOpenOrUpdateSkillWheelDialog>(data));
}

std::unique_ptr<TSkillWheelPart> createSkillWheelPart(
    const TFeaturePartContext& context, std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    auto pPart = std::make_unique<TSkillWheelPart>(
        std::make_unique<TSkillWheelDialogController>(context.pEngine, context.pDialogPlaceholder));
    // Set before the router is connected, so a dialog opened by the first action already reads the
    // right premium status.
    pPart->controller().setPremiumTimeStorage(std::move(pPremiumTimeStorage));
    connectControllerToRouter(context, pPart->controller());
    return pPart;
}

}  // namespace marok::gamewindow
