/*
 * Turns the current character's experience counts into the figures, gauge rate and graph points of
 * a sidebar widget. A change in the storage leads to one handler, which checks on the session's
 * clock which outputs are due and emits their signals; the getters then read the storage afresh.
 * The graph is the exception, as its points are kept here and refilled in place. User input runs
 * the other way, from the menus and the target dialog into the storage, and comes back to the view
 * as optionsChanged. Until a session is connected the getters give neutral values and the menus do
 * not open.
 */
#include "gamewindow/analysers/progresswidgetcontroller.h"

#include "cyclopedia/experiencechangetracker.h"
#include "cyclopedia/progressstorage.h"
#include "game/characterconfigurationmanager.h"
#include "game/experienceforlevel.h"
#include "game/igamesession.h"
#include "game/playerdata.h"
#include "gamewindow/analysers/analyserhelpers.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/contextmenu/contextmenuentries.h"
#include "gamewindow/dialogs/genericentertextdialogcontroller.h"
#include "shared/clock/clockservice.h"
#include "shared/text/durationtext.h"
#include "shared/text/multilengthnumbertext.h"
#include "shared/text/numbertext.h"

#include <QLoggingCategory>
#include <QVector2D>

#include <cmath>
#include <limits>

namespace marok::gamewindow {

namespace {

Q_LOGGING_CATEGORY(lcProgress, "marok.gamewindow.progress")

constexpr int PROGRESS_TARGET_LENGTH = 9;
constexpr int PROGRESS_GRAPH_POINTS = 60;
constexpr double SECONDS_PER_HOUR = 3600.0;
// The storage's section loads a target per second in this range; the dialog speaks per hour.
constexpr double PROGRESS_MINIMUM_TARGET_PER_SECOND = 0.1;
constexpr double PROGRESS_MAXIMUM_TARGET_PER_SECOND = 999999999.9;

// The x values run from -60 to -1 with y at zero, which gives the view a flat line of full length
// before the storage fills in values.
QVariantList initialGraphPoints()
{
    QVariantList points;
    points.reserve(PROGRESS_GRAPH_POINTS);
    for (int i = 0; i < PROGRESS_GRAPH_POINTS; ++i)
        points.append(QVariant::fromValue(QVector2D(float(i - PROGRESS_GRAPH_POINTS), 0.0f)));
    return points;
}

QString accumulatedText(const cyclopedia::TExperienceChangeTracker& tracker)
{
    return shared::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(qint64(tracker.getTotal()),
                                                                                       false);
}

QString perHourText(const cyclopedia::TExperienceChangeTracker& tracker)
{
    return shared::formatFractionalNumberAsMultiString(tracker.getExperiencePerHour());
}

// At or past the interval since the last time; a clock that went back updates nothing.
bool isDue(qint64 now, qint64& last, qint64 interval)
{
    // The last time may be half of the smallest qint64, set on a session change. Half leaves room
    // for the subtraction; with the smallest value itself it would overflow for a clock at zero or
    // above.
    const qint64 elapsed = now - last;
    if (elapsed < interval)
        return false;
    // The time moves on only when the step is spent: with an interval of 1000 and a last time of
    // 5000, 5999 is refused and leaves 5000 standing, and 6000 is accepted.
    last = now;
    return true;
}

}  // namespace

const char* const TProgressWidgetController::WIDGET_URL = "qrc:/qml/ProgressWidget.qml";

TProgressWidgetController::TProgressWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TContentOptionsWidgetController(
        QUrl(QString::fromLatin1(WIDGET_URL)), pGameWindowQuickItem, pQmlEngine,
        widgetContentOptionsAccess(&config::TSidebarOptions::progressAnalyserWidgetOptionsChanged,
                                   &config::TSidebarOptions::getProgressAnalyserWidgetOptions,
                                   &config::TSidebarOptions::setProgressAnalyserWidgetOptions))
    , m_pTargetDialog(std::make_shared<TGenericEnterTextDialogController>(
          qtTrId("progress_gaugetarget_caption"), qtTrId("progress_gaugetarget_description"), PROGRESS_TARGET_LENGTH,
          pQmlEngine, dialogPlaceholderOf(pGameWindowQuickItem)))
{
    m_graph.editablePoints() = initialGraphPoints();
    m_pTargetDialog->m_digitsOnly = true;
    // Kept apart from the session's connections, because the dialog belongs to the widget and not
    // to one session.
    m_dialogConnections.addConnection(connect(m_pTargetDialog.get(), &TGenericEnterTextDialogController::textEntered,
                                              this, &TProgressWidgetController::onXPGaugeTargetValueSelected));
    // Comes last, so that an item reading the properties finds the graph points and the dialog in
    // place.
    publishControllerToItem();
}

// The dialog is held by a shared pointer and could outlive this widget through another holder, so
// it is closed and its signal cut here.
TProgressWidgetController::~TProgressWidgetController()
{
    m_pTargetDialog->closeDialog();
    m_dialogConnections.disconnectAll();
}

// Looked up again on each call instead of being kept, so a getter or a menu action works on the
// present session's storage. Callers must test the result for null.
std::shared_ptr<cyclopedia::TProgressStorage> TProgressWidgetController::storage() const
{
    return characterStorage(m_pGameSession, &config::TCharacterConfigurationManager::getProgressStorage);
}

// An open target dialog is closed first: its text is stored through storage() at the moment of
// entry, so a number typed for one character could otherwise land with the next.
void TProgressWidgetController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    m_pTargetDialog->closeDialog();
    // Without a clock onExperienceInProgressStorageChanged returns at once, so nothing is timed
    // against the old session's clock during the switch or when no session follows.
    m_pClockService.reset();
    TContentOptionsWidgetController::connectToGameSession(pGameSession);
    if (!m_pGameSession)
        return;
    m_pClockService = m_pGameSession->getClockService();
    if (const auto pStorage = storage()) {
        using TP = TProgressWidgetController;
        using TStorage = cyclopedia::TProgressStorage;
        m_SessionConnections.addConnection(
            connect(pStorage.get(), &TStorage::experienceDataChanged, this, &TP::onExperienceInProgressStorageChanged));
        // A reset goes straight to the graph and skips the interval test, so the old curve does
        // not stand for up to ten seconds.
        m_SessionConnections.addConnection(
            connect(pStorage.get(), &TStorage::experienceDataReset, this, &TP::updateXPGraphData));
        m_SessionConnections.addConnection(
            connect(pStorage.get(), &TStorage::configurationChangedFromUserInput, this, &TP::optionsChanged));
        m_SessionConnections.addConnection(connect(
            m_pGameSession->getCharacterConfigurationManager().get(),
            &config::TCharacterConfigurationManagerBase::configurationLoadedForCharacter, this, &TP::optionsChanged));
    }
    // A new session's clock may start anywhere: everything shows at once.
    m_lastTextsUpdate = m_lastGaugeUpdate = m_lastGraphUpdate = std::numeric_limits<qint64>::min() / 2;
    // Emptied so that no value of the former session is left to compare the new session's first
    // values with.
    m_shownGaugeValue.reset();
    m_shownTimeToNextLevel.reset();
    Q_EMIT optionsChanged();
    onExperienceInProgressStorageChanged();
}

// Gauge and graph visibility depend on premium, so the options are announced for the new storage
// at once and again from the callback it is given.
void TProgressWidgetController::setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    m_premium.set(std::move(pPremiumTimeStorage), this, [this] { Q_EMIT optionsChanged(); });
    Q_EMIT optionsChanged();
}

// The data handler is called as well, but it keeps its intervals: a widget whose texts were sent
// 300 ms ago gets them again only with a later change.
void TProgressWidgetController::onWidgetOptionsChanged()
{
    TContentOptionsWidgetController::onWidgetOptionsChanged();
    if (!m_pSidebarOptions)
        return;
    Q_EMIT optionsChanged();
    onExperienceInProgressStorageChanged();
}

// Runs on each experience change and tests texts, gauge and graph separately, each against its own
// last time, so one being held back does not delay the others.
void TProgressWidgetController::onExperienceInProgressStorageChanged()
{
    if (!m_pClockService)
        return;
    const qint64 now = m_pClockService->currentTimestampMilliseconds();
    if (isDue(now, m_lastTextsUpdate, TEXTS_INTERVAL_MILLISECONDS)) {
        Q_EMIT experienceDataChangedForTexts();
        if (analyserShownValueChanges(m_shownTimeToNextLevel, timeToNextLevel()))
            Q_EMIT timeToNextLevelChanged();
    }
    // The gauge's step is spent only on a rate the gauge does not show yet; a change within the
    // step does not even read the rate.
    if (now - m_lastGaugeUpdate >= GAUGE_INTERVAL_MILLISECONDS) {
        if (analyserShownValueChanges(m_shownGaugeValue, xpGaugeValue())) {
            // The time is set only after a changed rate. With a gauge update at 1000, an unchanged
            // rate at 1050 and a new one at 1060, the new rate shows at 1060; setting the time at
            // 1050 would hold it back until 1100.
            m_lastGaugeUpdate = now;
            Q_EMIT experienceDataChangedForGauge();
        }
    }
    if (isDue(now, m_lastGraphUpdate, GRAPH_INTERVAL_MILLISECONDS))
        updateXPGraphData();
}

void TProgressWidgetController::updateXPGraphData()
{
    // Every ten seconds the graph is filled again; a steady rate leaves it as it was, and an
    // unchanged line is not drawn again.
    bool changed = true;
    if (const auto pStorage = storage()) {
        // The present maximum goes in as a whole number of at least 1, so 0 becomes 1, and is read
        // back after the fill. The fill stands left of the || so that it runs whatever the maximum
        // does.
        quint64 maximum = quint64(std::max(1.0, m_graph.maximumY()));
        changed = pStorage->fillGraphValues(m_graph.editablePoints(), maximum) || double(maximum) != m_graph.maximumY();
        // Set before the change is announced, so that the graph item finds the new points together
        // with their maximum.
        m_graph.setMaximumY(double(maximum));
    }
    if (changed)
        m_graph.announceChange();
    Q_EMIT experienceDataChangedForGraph();
}

// The player's wish stays in the storage without premium and is merely not followed, so the gauge
// returns when premium does.
bool TProgressWidgetController::isGaugeVisible() const
{
    const auto pStorage = storage();
    return pStorage && pStorage->getDesiredExperienceGaugeVisible() && hasPremium();
}

bool TProgressWidgetController::isGraphVisible() const
{
    const auto pStorage = storage();
    return pStorage && pStorage->getDesiredXPGraphVisible() && hasPremium();
}

// The storage holds the target per second and the view shows it per hour: 2.5 becomes 9000.
double TProgressWidgetController::xpGaugeTargetValue() const
{
    const auto pStorage = storage();
    return pStorage ? pStorage->getExperienceGaugeTargetValue() * SECONDS_PER_HOUR : 0.0;
}

QString TProgressWidgetController::xpGaugeTargetValueString() const
{
    return storage() ? shared::formatNumberWithThousandSeparators(xpGaugeTargetValue()) : QString();
}

// Reports the choice and no more: no getter here switches tracker by it, and the actual and the
// base figures stay readable side by side.
bool TProgressWidgetController::showBaseXp() const
{
    const auto pStorage = storage();
    return pStorage && pStorage->getShowBaseXp();
}

double TProgressWidgetController::xpGaugeValue() const
{
    const auto pStorage = storage();
    return pStorage ? pStorage->getActualExperienceTracker()->getExperiencePerHour() : 0.0;
}

QString TProgressWidgetController::accumulatedXpString() const
{
    const auto pStorage = storage();
    return pStorage ? accumulatedText(*pStorage->getActualExperienceTracker()) : QString();
}

QString TProgressWidgetController::xpPerHourString() const
{
    const auto pStorage = storage();
    return pStorage ? perHourText(*pStorage->getActualExperienceTracker()) : QString();
}

QString TProgressWidgetController::baseAccumulatedXpString() const
{
    const auto pStorage = storage();
    return pStorage ? accumulatedText(*pStorage->getBaseExperienceTracker()) : QString();
}

QString TProgressWidgetController::baseXpPerHourString() const
{
    const auto pStorage = storage();
    return pStorage ? perHourText(*pStorage->getBaseExperienceTracker()) : QString();
}

qint64 TProgressWidgetController::remainingExperience() const
{
    const auto pPlayer = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    if (!pPlayer)
        return 0;
    // Capped before the cast, since a count above the qint64 maximum would turn negative and make
    // the remainder far too large.
    const qint64 experience = qint64(
        std::min<quint64>(pPlayer->getExperience(), quint64(std::numeric_limits<qint64>::max())));
    return game::remainingExperienceForLevel(quint16(pPlayer->getLevel() + 1), experience);
}

QString TProgressWidgetController::experiencePointsNeededForNextLevel() const
{
    return shared::formatNumberWithThousandSeparators(remainingExperience());
}

double TProgressWidgetController::playerLevelProgress() const
{
    const auto pPlayer = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    // A percentage of 37 gives 0.37, and one above 100 is held at 1.0. Dividing by 100.0 instead
    // of 100 keeps the fraction.
    return pPlayer ? std::min(100, int(pPlayer->getLevelPercent())) / 100.0 : 0.0;
}

QString TProgressWidgetController::timeToNextLevel() const
{
    const auto pStorage = storage();
    const double perMinute = pStorage ? pStorage->getActualExperienceTracker()->getExperiencePerMinute() : 0.0;
    // Written as a negated comparison so that a rate that is not a number also ends here, along
    // with zero and a falling rate.
    if (!(perMinute > 0.0))
        return QStringLiteral("-");
    // Compared before any conversion: a tiny rate gives minutes far beyond an int.
    const double minutes = std::floor(double(remainingExperience()) / perMinute);
    if (minutes > LONGEST_SHOWN_MINUTES)
        return QStringLiteral("-");
    // The cast is in range, as the value is at most 5999, which is 99 hours and 59 minutes. Part
    // minutes are dropped: 15000 points at 400 a minute are 37.5 minutes and count as 37.
    return uihelpers::hoursAndMinutesShortText(int(minutes));
}

void TProgressWidgetController::onXPGaugeTargetValueSelected(const QString& GaugeTargetString)
{
    const auto pStorage = storage();
    if (!pStorage) {
        qCInfo(lcProgress) << "The experience target is not stored without a game session";
        return;
    }
    // The text is per hour, so the limits are converted to match, the lower one being 0.1 * 3600 =
    // 360. Text that yields no target leaves the stored one as it was.
    const std::optional<double> perHour = analyserGaugeTargetFromText(
        GaugeTargetString, PROGRESS_MINIMUM_TARGET_PER_SECOND * SECONDS_PER_HOUR,
        PROGRESS_MAXIMUM_TARGET_PER_SECOND * SECONDS_PER_HOUR);
    if (!perHour)
        return;
    // Back to the storage's unit: 9000 per hour is stored as 2.5 per second.
    pStorage->setExperienceGaugeTargetValue(*perHour / SECONDS_PER_HOUR);
    Q_EMIT optionsChanged();
}

// The storage is fetched when the entry is clicked, so a click after the session has gone changes
// nothing. No signal is sent from here; the view hears of it through the storage's
// configurationChangedFromUserInput.
void TProgressWidgetController::setDesired(void (cyclopedia::TProgressStorage::*set)(bool), bool visible)
{
    if (const auto pStorage = storage())
        ((*pStorage).*set)(visible);
}

// The entry for the target exists only with premium, while the toggle is added either way and also
// carries the action that leads to the store.
void TProgressWidgetController::appendXPGaugeContextMenuEntries(TContextMenuController& menu, bool premium)
{
    if (premium)
        addMenuEntry(menu, qtTrId("progress_set_gauge_target"), this,
                     [this] { m_pTargetDialog->showDialogWithText(QString::number(xpGaugeTargetValue(), 'g', 6)); });
    addPremiumToggleMenuEntry(
        menu, qtTrId("progress_show_gauge"), isGaugeVisible(), premium, this,
        [this](bool Checked) { setDesired(&cyclopedia::TProgressStorage::setDesiredExperienceGaugeVisible, Checked); },
        [this] { Q_EMIT publishGameAction(premiumStoreAction()); });
}

void TProgressWidgetController::appendXPGraphContextMenuEntries(TContextMenuController& menu, bool premium)
{
    addPremiumToggleMenuEntry(
        menu, qtTrId("progress_show_graph"), isGraphVisible(), premium, this,
        [this](bool Checked) { setDesired(&cyclopedia::TProgressStorage::setDesiredXPGraphVisible, Checked); },
        [this] { Q_EMIT publishGameAction(premiumStoreAction()); });
}

void TProgressWidgetController::onShowContextMenu()
{
    const auto pStorage = storage();
    if (!pStorage) {
        qCInfo(lcProgress) << "No experience analyser menu without a game session";
        return;
    }
    TContextMenuController* pMenu = clearedSharedContextMenu();
    if (pMenu == nullptr)
        return;
    // Read once, so that the gauge and graph entries are built for the same premium state.
    const bool premium = hasPremium();
    // The entries capture this and not pStorage, which would keep the storage alive in the menu
    // and act on it after a change of session.
    addMenuEntry(*pMenu, qtTrId("progress_reset"), this, [this] {
        if (const auto pCurrent = storage())
            pCurrent->reset();
    });
    pMenu->addSeparator();
    addToggleMenuEntry(*pMenu, qtTrId("progress_show_base_xp"), pStorage->getShowBaseXp(), this, [this](bool Checked) {
        if (const auto pCurrent = storage())
            pCurrent->setShowBaseXp(Checked);
    });
    pMenu->addSeparator();
    appendXPGaugeContextMenuEntries(*pMenu, premium);
    appendXPGraphContextMenuEntries(*pMenu, premium);
    pMenu->showContextMenu();
}

// Opens a menu with one section of the full menu, built by the same append method, so the entries
// stay alike in both places.
void TProgressWidgetController::showMenu(void (TProgressWidgetController::*append)(TContextMenuController&, bool))
{
    if (!storage()) {
        qCInfo(lcProgress) << "No experience analyser menu without a game session";
        return;
    }
    TContextMenuController* pMenu = clearedSharedContextMenu();
    if (pMenu == nullptr)
        return;
    (this->*append)(*pMenu, hasPremium());
    pMenu->showContextMenu();
}

void TProgressWidgetController::onShowXPGaugeContextMenu()
{
    showMenu(&TProgressWidgetController::appendXPGaugeContextMenuEntries);
}

void TProgressWidgetController::onShowXPGraphContextMenu()
{
    showMenu(&TProgressWidgetController::appendXPGraphContextMenuEntries);
}

}  // namespace marok::gamewindow
