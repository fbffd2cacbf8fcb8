/*
 * Turns the analyser storages of the session's character into the texts, line models and exports
 * of the hunting session widget. Connecting to a game session wires the storages' signals to the
 * widget's notify signals, and the getters look their storage up again at each read, so the rows
 * of the two models are the only copies kept here. The loot model is refilled by direct calls, the
 * kill model by the widget's own killedMonstersChanged. Copying and saving both take a snapshot
 * from currentFigures, build text or JSON from it and publish a game action; the clipboard and the
 * disk are not touched here.
 */
#include "gamewindow/analysers/huntingsessionwidgetcontroller.h"

#include "chat/chatmessagemode.h"
#include "cyclopedia/experiencechangetracker.h"
#include "cyclopedia/gainwastestorage.h"
#include "cyclopedia/huntingsessionstorage.h"
#include "cyclopedia/impactstorage.h"
#include "cyclopedia/progressstorage.h"
#include "game/characterconfigurationmanager.h"
#include "game/igamesession.h"
#include "gameactions/clipboardactions.h"
#include "gameactions/gameaction.h"
#include "gameactions/messageactions.h"
#include "gamewindow/analysers/analyserhelpers.h"
#include "gamewindow/analysers/huntingsessionlinesmodel.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/contextmenu/contextmenuentries.h"
#include "shared/clock/clockservice.h"
#include "shared/product/marokfilesystemhelper.h"
#include "shared/text/multilengthnumbertext.h"

#include <QLoggingCategory>

#include <algorithm>

namespace marok::gamewindow {

namespace {

Q_LOGGING_CATEGORY(lcHuntingSession, "marok.gamewindow.huntingsession")

const QString HUNTING_SESSION_ZERO = QStringLiteral("0");

// The multi-length text of the value's own width and sign.
template <typename TValue>
QString huntingShown(TValue value)
{
    return shared::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(value);
}

}  // namespace

const char* const THuntingSessionWidgetController::WIDGET_URL = "qrc:/qml/HuntingSessionWidget.qml";

// Publishing the controller comes last because the two model properties are CONSTANT: a binding
// that read them before the models existed would get no signal to read them again.
THuntingSessionWidgetController::THuntingSessionWidgetController(QQuickItem* pGameWindowQuickItem,
                                                                 QQmlEngine* pQmlEngine)
    : TContentOptionsWidgetController(
        QUrl(QString::fromLatin1(WIDGET_URL)), pGameWindowQuickItem, pQmlEngine,
        widgetContentOptionsAccess(&config::TSidebarOptions::huntingSessionAnalyserWidgetOptionsChanged,
                                   &config::TSidebarOptions::getHuntingSessionAnalyserWidgetOptions,
                                   &config::TSidebarOptions::setHuntingSessionAnalyserWidgetOptions))
    , m_pLootedItemsModel(std::make_unique<THuntingSessionLinesModel>())
    , m_pKilledMonstersModel(std::make_unique<THuntingSessionLinesModel>())
{
    // Direct slots run in the order they were connected. Connecting before the controller is
    // published lets the model refill ahead of listeners that join the same signal later.
    connect(this, &THuntingSessionWidgetController::killedMonstersChanged, this,
            &THuntingSessionWidgetController::refreshKilledMonstersModel);
    publishControllerToItem();
}

// Defined here because the header only forward-declares THuntingSessionLinesModel, and destroying
// the unique_ptr members needs the complete type.
THuntingSessionWidgetController::~THuntingSessionWidgetController() = default;

// The helper is shared, and a null one is accepted: exportFilePath then returns an empty path and
// both save entries stop with a log line.
void THuntingSessionWidgetController::setMarokFileSystemHelper(
    std::shared_ptr<shared::TMarokFileSystemHelper> pFileSystemHelper)
{
    m_pFileSystemHelper = std::move(pFileSystemHelper);
}

// The base call goes first, since everything after it reads m_pGameSession. With a null session no
// storage is connected, yet the signals below are still emitted, so the view reads the fallbacks
// of the getters, such as "0" and empty lists, instead of keeping the figures of the former
// session.
void THuntingSessionWidgetController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    TContentOptionsWidgetController::connectToGameSession(pGameSession);
    if (m_pGameSession) {
        connectStorages();
        Q_EMIT characterConfigurationChanged();
    }
    // The loot model does not listen to lootedItemsChanged, so it is refilled by hand, before the
    // signal tells the view.
    refreshLootedItemsModel();
    Q_EMIT lootedItemsChanged();
    Q_EMIT gainOrWasteChanged();
    Q_EMIT sessionLengthChanged();
    Q_EMIT damageOrHealingChanged();
    Q_EMIT experienceChanged();
    // This emission also refills the kill model through the connection made in the constructor,
    // which is why no direct call stands beside the one for the loot.
    Q_EMIT killedMonstersChanged();
}

// Connects whichever storages the session offers and skips the absent ones. The connections are
// collected in m_SessionConnections so that they can be cut together; one made outside it would go
// on delivering signals of a former session's storage.
void THuntingSessionWidgetController::connectStorages()
{
    using THC = THuntingSessionWidgetController;
    auto& connections = m_SessionConnections;
    if (const auto pGainWaste = gainWaste()) {
        using TGW = cyclopedia::TGainWasteStorage;
        // This signal goes to a slot rather than straight to the widget's signal: it carries the
        // object type, and the model has to be updated before the view is told.
        connections.addConnection(
            connect(pGainWaste.get(), &TGW::lootedItemsChanged, this, &THC::onLootedItemsChanged));
        connections.addConnection(
            connect(pGainWaste.get(), &TGW::lootedItemsMetricsChanged, this, &THC::gainOrWasteChanged));
        // Gain and waste share one notify signal because the balance depends on both.
        connections.addConnection(
            connect(pGainWaste.get(), &TGW::wastedItemsMetricsChanged, this, &THC::gainOrWasteChanged));
    }
    if (const auto pImpact = impact()) {
        using TI = cyclopedia::TImpactStorage;
        connections.addConnection(connect(pImpact.get(), &TI::damageDataChanged, this, &THC::damageOrHealingChanged));
        connections.addConnection(connect(pImpact.get(), &TI::healingDataChanged, this, &THC::damageOrHealingChanged));
    }
    if (const auto pHunting = huntingSession()) {
        using THS = cyclopedia::THuntingSessionStorage;
        connections.addConnection(
            connect(pHunting.get(), &THS::sessionLengthChanged, this, &THC::sessionLengthChanged));
        connections.addConnection(
            connect(pHunting.get(), &THS::killedMonstersChanged, this, &THC::killedMonstersChanged));
        connections.addConnection(connect(pHunting.get(), &THS::configurationChangedFromUserInput, this,
                                          &THC::characterConfigurationChanged));
    }
    if (const auto pProgress = progress())
        connections.addConnection(connect(pProgress.get(), &cyclopedia::TProgressStorage::experienceDataChanged, this,
                                          &THC::experienceChanged));
    // A freshly loaded configuration can bring another base experience setting without any input
    // of the user, so it raises the same signal as a change made by hand.
    if (const auto pManager = configurationManager())
        connections.addConnection(connect(pManager.get(),
                                          &config::TCharacterConfigurationManagerBase::configurationLoadedForCharacter,
                                          this, &THC::characterConfigurationChanged));
}

// Null without a session. The storage lookups below can be null as well, so each caller tests the
// pointer it gets and holds it as a shared_ptr while reading.
std::shared_ptr<config::TCharacterConfigurationManager> THuntingSessionWidgetController::configurationManager() const
{
    return m_pGameSession ? m_pGameSession->getCharacterConfigurationManager() : nullptr;
}

std::shared_ptr<cyclopedia::THuntingSessionStorage> THuntingSessionWidgetController::huntingSession() const
{
    return characterStorage(m_pGameSession, &config::TCharacterConfigurationManager::getHuntingSessionStorage);
}

std::shared_ptr<cyclopedia::TProgressStorage> THuntingSessionWidgetController::progress() const
{
    return characterStorage(m_pGameSession, &config::TCharacterConfigurationManager::getProgressStorage);
}

std::shared_ptr<cyclopedia::TGainWasteStorage> THuntingSessionWidgetController::gainWaste() const
{
    return characterStorage(m_pGameSession, &config::TCharacterConfigurationManager::getGainWasteStorage);
}

std::shared_ptr<cyclopedia::TImpactStorage> THuntingSessionWidgetController::impact() const
{
    return characterStorage(m_pGameSession, &config::TCharacterConfigurationManager::getImpactStorage);
}

namespace {

// Passes a missing progress storage on as a missing tracker, so callers have a single null case to
// test.
std::shared_ptr<cyclopedia::TExperienceChangeTracker> experienceTrackerOf(
    const std::shared_ptr<cyclopedia::TProgressStorage>& pProgress, bool base)
{
    if (!pProgress)
        return nullptr;
    return base ? pProgress->getBaseExperienceTracker() : pProgress->getActualExperienceTracker();
}

// The cast fixes the type with which huntingShown is instantiated: a signed 64-bit number, the
// same type that currentFigures stores.
QString accumulatedExperienceText(const std::shared_ptr<cyclopedia::TExperienceChangeTracker>& pTracker)
{
    return pTracker ? huntingShown(qint64(pTracker->getTotal())) : HUNTING_SESSION_ZERO;
}

// Without a tracker the rate is an empty text, whereas the accumulated total falls back to "0".
// The damage and healing getters draw the same line between totals and hourly figures.
QString experiencePerHourText(const std::shared_ptr<cyclopedia::TExperienceChangeTracker>& pTracker)
{
    return pTracker ? shared::formatFractionalNumberAsMultiString(pTracker->getExperiencePerHour()) : QString();
}

}  // namespace

bool THuntingSessionWidgetController::showBaseXp() const
{
    const auto pHunting = huntingSession();
    return pHunting && pHunting->getShowBaseXp();
}

// Both session times are in milliseconds, as the division in currentFigures shows. Without a
// storage the length is that of 0 milliseconds.
QString THuntingSessionWidgetController::sessionLengthString() const
{
    const auto pHunting = huntingSession();
    return analyserSessionLengthText(pHunting ? pHunting->getSessionEnd() - pHunting->getSessionStart() : 0);
}

QString THuntingSessionWidgetController::accumulatedXpString() const
{
    return accumulatedExperienceText(experienceTrackerOf(progress(), false));
}

QString THuntingSessionWidgetController::xpPerHourString() const
{
    return experiencePerHourText(experienceTrackerOf(progress(), false));
}

QString THuntingSessionWidgetController::baseAccumulatedXpString() const
{
    return accumulatedExperienceText(experienceTrackerOf(progress(), true));
}

QString THuntingSessionWidgetController::baseXpPerHourString() const
{
    return experiencePerHourText(experienceTrackerOf(progress(), true));
}

QString THuntingSessionWidgetController::gainString() const
{
    const auto pGainWaste = gainWaste();
    return pGainWaste ? huntingShown(pGainWaste->getLootMetrics().totalValue) : HUNTING_SESSION_ZERO;
}

QString THuntingSessionWidgetController::wasteString() const
{
    const auto pGainWaste = gainWaste();
    return pGainWaste ? huntingShown(pGainWaste->getWasteMetrics().totalValue) : HUNTING_SESSION_ZERO;
}

// Both metrics are unsigned 64-bit totals while the balance is signed. The two are therefore
// handed to huntingSessionBalance: subtracting them here as they are would turn 100 - 150 into a
// huge positive number.
qlonglong THuntingSessionWidgetController::gainWasteSum() const
{
    const auto pGainWaste = gainWaste();
    return pGainWaste
        ? huntingSessionBalance(pGainWaste->getLootMetrics().totalValue, pGainWaste->getWasteMetrics().totalValue)
        : 0;
}

// Formats the result of gainWasteSum itself, so the number and the text offered to the view follow
// the same rule, including 0 without a storage.
QString THuntingSessionWidgetController::gainWasteSumString() const
{
    return huntingShown(qint64(gainWasteSum()));
}

QString THuntingSessionWidgetController::damageString() const
{
    const auto pImpact = impact();
    return pImpact ? huntingShown(pImpact->getDamageData().sessionTotal) : HUNTING_SESSION_ZERO;
}

// The figure is the storage's lastHourTotal, shown as it stands; it is not extrapolated from the
// session total and the session length.
QString THuntingSessionWidgetController::damagePerHourString() const
{
    const auto pImpact = impact();
    return pImpact ? huntingShown(pImpact->getDamageData().lastHourTotal) : QString();
}

QString THuntingSessionWidgetController::healingString() const
{
    const auto pImpact = impact();
    return pImpact ? huntingShown(pImpact->getHealingData().sessionTotal) : HUNTING_SESSION_ZERO;
}

QString THuntingSessionWidgetController::healingPerHourString() const
{
    const auto pImpact = impact();
    return pImpact ? huntingShown(pImpact->getHealingData().lastHourTotal) : QString();
}

namespace {

// Keeps the storage's order and drops the object type, which the text lines and the summary have
// no use for. The model's rows keep it, see huntingLootedItemLine.
std::vector<std::pair<QString, quint32>> huntingLootedItemCounts(const cyclopedia::TGainWasteStorage& storage)
{
    std::vector<std::pair<QString, quint32>> items;
    for (const cyclopedia::TGainWasteItemSummary& item : storage.getLootedItems())
        items.emplace_back(item.name, item.count);
    return items;
}

// The storage counts kills in a signed int, the summary in a quint32. Negative counts are raised
// to 0 before the cast, since -1 would otherwise become 4294967295.
std::vector<std::pair<QString, quint32>> huntingKillCounts(const cyclopedia::THuntingSessionStorage& storage)
{
    std::vector<std::pair<QString, quint32>> monsters;
    for (const auto& [name, count] : storage.getKilledMonsters())
        monsters.emplace_back(name, quint32(std::max(count, 0)));
    return monsters;
}

}  // namespace

// Builds the whole list of texts anew at each read. The model carries the same loot as rows and
// can take a change to a single one of them.
QStringList THuntingSessionWidgetController::lootedItems() const
{
    const auto pGainWaste = gainWaste();
    return pGainWaste ? huntingSessionItemLines(huntingLootedItemCounts(*pGainWaste)) : QStringList();
}

QStringList THuntingSessionWidgetController::killedMonsters() const
{
    const auto pHunting = huntingSession();
    return pHunting ? huntingSessionMonsterLines(huntingKillCounts(*pHunting)) : QStringList();
}

// The controller keeps ownership through its unique_ptr. The pointer stays the same for the
// controller's whole life, as the CONSTANT property promises; only the rows inside change.
QObject* THuntingSessionWidgetController::lootedItemsModel() const
{
    return m_pLootedItemsModel.get();
}

QObject* THuntingSessionWidgetController::killedMonstersModel() const
{
    return m_pKilledMonstersModel.get();
}

namespace {

// Used by the full refill and by the single-line update alike, so a row has the same content
// whichever way it reached the model.
THuntingSessionLine huntingLootedItemLine(const cyclopedia::TGainWasteItemSummary& item)
{
    return {THuntingSessionLine::LOOTED_ITEM, item.objectType, item.name, item.count};
}

}  // namespace

// ALL_ITEMS, or a storage that is gone, leads to a full refill, which empties the model in the
// latter case. Any other value names one looted object, and only its line is merged.
void THuntingSessionWidgetController::onLootedItemsChanged(quint16 ChangedObjectType)
{
    const auto pGainWaste = gainWaste();
    if (ChangedObjectType == cyclopedia::TGainWasteStorage::ALL_ITEMS || !pGainWaste) {
        refreshLootedItemsModel();
    } else {
        // A changed count touches its own line: the list of every looted object is not built for it.
        std::optional<THuntingSessionLine> line;
        // When the storage has no entry for the object, line stays empty. The model is called all
        // the same, because the type alone says which line is meant.
        if (const auto item = pGainWaste->getLootedItem(ChangedObjectType))
            line = huntingLootedItemLine(*item);
        m_pLootedItemsModel->mergeLootedItemLine(ChangedObjectType, line);
    }
    // Sent on both paths and after the model was updated: the string list property depends on this
    // signal.
    Q_EMIT lootedItemsChanged();
}

// Without a storage the empty list is still set, which clears the rows of a former session. No
// signal is emitted here; that is left to the callers.
void THuntingSessionWidgetController::refreshLootedItemsModel()
{
    std::vector<THuntingSessionLine> lines;
    if (const auto pGainWaste = gainWaste()) {
        const std::vector<cyclopedia::TGainWasteItemSummary> items = pGainWaste->getLootedItems();
        lines.reserve(items.size());
        for (const cyclopedia::TGainWasteItemSummary& item : items)
            lines.push_back(huntingLootedItemLine(item));
    }
    m_pLootedItemsModel->setLines(lines);
}

// Runs on every killedMonstersChanged, so it must not emit that signal itself or it would call
// itself without end. Kills carry no object type, hence the 0, and are told apart by name.
void THuntingSessionWidgetController::refreshKilledMonstersModel()
{
    std::vector<THuntingSessionLine> lines;
    if (const auto pHunting = huntingSession()) {
        for (const auto& [name, count] : huntingKillCounts(*pHunting))
            lines.push_back({THuntingSessionLine::KILLED_MONSTER, 0, name, count});
    }
    m_pKilledMonstersModel->setLines(lines);
}

// The menu is shared, so it is taken cleared before entries are added, and nothing is shown if
// there is none. The entries' actions run later, when one is chosen, and read the state of that
// moment.
void THuntingSessionWidgetController::requestConfigurationContextMenu()
{
    if (!m_pGameSession) {
        qCInfo(lcHuntingSession) << "No hunting session menu without a game session";
        return;
    }
    TContextMenuController* pMenu = clearedSharedContextMenu();
    if (pMenu == nullptr)
        return;
    addMenuEntry(*pMenu, qtTrId("huntinganalyser_reset_session"), this, [this] {
        // Nothing is reset here. The action is only published, and the figures follow once the
        // storages report their change.
        Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionSimple>(RESET_HUNTING_SESSION_ACTION));
    });
    pMenu->addSeparator();
    // The check mark is the state at opening time, whereas the callback reverses the value the
    // storage holds when the entry is chosen.
    addCheckableMenuEntry(*pMenu, "huntinganalyser_show_base_xp", showBaseXp(), this, [this] { toggleBaseXp(); });
    pMenu->addSeparator();
    addMenuEntry(*pMenu, qtTrId("huntinganalyser_copy_data"), this, [this] { copySummary(); });
    addMenuEntry(*pMenu, qtTrId("huntinganalyser_save_data_to_file"), this, [this] { saveSummaryAsText(); });
    addMenuEntry(*pMenu, qtTrId("huntinganalyser_save_data_to_json"), this, [this] { saveSummaryAsJson(); });
    pMenu->showContextMenu();
}

// No signal is emitted here: the widget hears of the new setting through the storage's
// configurationChangedFromUserInput, which connectStorages ties to characterConfigurationChanged.
void THuntingSessionWidgetController::toggleBaseXp()
{
    if (const auto pHunting = huntingSession())
        pHunting->setShowBaseXp(!pHunting->getShowBaseXp());
}

// The result is empty only without a session. A single missing storage leaves its figures at the
// zero defaults of the struct, so a summary can still be written.
std::optional<THuntingSessionFigures> THuntingSessionWidgetController::currentFigures() const
{
    if (!m_pGameSession)
        return std::nullopt;
    THuntingSessionFigures figures;
    const auto pClock = m_pGameSession->getClockService();
    QDateTime now = pClock ? pClock->currentDateTime() : QDateTime::currentDateTime();
    now = now.toLocalTime();
    // Drops the milliseconds, so 14:05:09.730 becomes 14:05:09 and start and end lie whole seconds
    // apart.
    now.setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
    figures.end = now;
    // Start equals end until a storage supplies a length, so both times are valid even without
    // one.
    figures.start = now;
    if (const auto pHunting = huntingSession()) {
        // The session's own clock gives its length; the start is that far before now, so a
        // saved session never ends before it starts.
        const qint64 length = std::max<qint64>(pHunting->getSessionEnd() - pHunting->getSessionStart(), 0);
        // The division cuts to whole seconds: a length of 90500 ms puts the start 90 seconds
        // before now.
        figures.start = now.addSecs(-(length / 1000));
        figures.showBaseXp = pHunting->getShowBaseXp();
        figures.killedMonsters = huntingKillCounts(*pHunting);
    }
    figures.lengthText = sessionLengthString();
    if (const auto pTracker = experienceTrackerOf(progress(), false)) {
        figures.experience = qint64(pTracker->getTotal());
        figures.experiencePerHour = pTracker->getExperiencePerHour();
    }
    if (const auto pTracker = experienceTrackerOf(progress(), true)) {
        figures.baseExperience = qint64(pTracker->getTotal());
        figures.baseExperiencePerHour = pTracker->getExperiencePerHour();
    }
    if (const auto pGainWaste = gainWaste()) {
        figures.gain = pGainWaste->getLootMetrics().totalValue;
        figures.waste = pGainWaste->getWasteMetrics().totalValue;
        figures.lootedItems = huntingLootedItemCounts(*pGainWaste);
    }
    if (const auto pImpact = impact()) {
        figures.damage = pImpact->getDamageData().sessionTotal;
        figures.damagePerHour = pImpact->getDamageData().lastHourTotal;
        figures.healing = pImpact->getHealingData().sessionTotal;
        figures.healingPerHour = pImpact->getHealingData().lastHourTotal;
    }
    return figures;
}

// Takes its snapshot when the entry is chosen, not when the menu opened, and hands the finished
// text to the action.
void THuntingSessionWidgetController::copySummary()
{
    const auto figures = currentFigures();
    if (!figures) {
        qCInfo(lcHuntingSession) << "Nothing to copy without a game session";
        return;
    }
    Q_EMIT publishGameAction(
        std::make_shared<gameactions::TGameActionCopyTrustedTextToClipboard>(huntingSessionSummaryText(*figures)));
}

// An empty path tells the callers that saving is impossible. The time in the name comes from the
// session's clock, or the system's if it has none, and is read anew rather than taken from the
// figures.
QString THuntingSessionWidgetController::exportFilePath(const QString& extension) const
{
    if (!m_pFileSystemHelper || !m_pGameSession)
        return QString();
    const auto pClock = m_pGameSession->getClockService();
    const QDateTime now = (pClock ? pClock->currentDateTime() : QDateTime::currentDateTime()).toLocalTime();
    return m_pFileSystemHelper->getLogFilePath(huntingSessionExportFileName(now, extension));
}

namespace {

// Puts the path into the translated sentence and gives it the colour of status messages.
gameactions::TSavedFileConfirmation huntingSavedConfirmation(const QString& path)
{
    return {qtTrId("huntinganalyser_session_saved").arg(path),
            chat::getChatChannelColor(chat::EChatmessageMode::STATUS)};
}

}  // namespace

// The path is already empty without a session or a helper, so one condition covers both reasons,
// and the figures are dereferenced only after it.
void THuntingSessionWidgetController::saveSummaryAsText()
{
    const auto figures = currentFigures();
    const QString path = exportFilePath(QStringLiteral("txt"));
    if (!figures || path.isEmpty()) {
        qCInfo(lcHuntingSession) << "The hunting session is not saved: no session or no file system";
        return;
    }
    auto pSave = std::make_shared<gameactions::TGameActionSaveTextToFile>(huntingSessionSummaryText(*figures), path);
    // Set before publishing, since a directly connected receiver may carry the action out during
    // the emission.
    pSave->setConfirmation(huntingSavedConfirmation(path));
    Q_EMIT publishGameAction(pSave);
}

// Follows the same steps as saveSummaryAsText, with a JSON document in place of the text and its
// own extension.
void THuntingSessionWidgetController::saveSummaryAsJson()
{
    const auto figures = currentFigures();
    const QString path = exportFilePath(QStringLiteral("json"));
    if (!figures || path.isEmpty()) {
        qCInfo(lcHuntingSession) << "The hunting session is not saved: no session or no file system";
        return;
    }
    auto pSave = std::make_shared<gameactions::TGameActionSaveJsonDocumentToFile>(huntingSessionSummaryJson(*figures),
                                                                                  path);
    pSave->setConfirmation(huntingSavedConfirmation(path));
    Q_EMIT publishGameAction(pSave);
}

}  // namespace marok::gamewindow
