/*
 * Presents the character's impact storage as damage and healing totals, rates, gauges, graphs and
 * a list of damage types, and lets the user change targets and visibility through menus and
 * dialogs. Getters read the storage at each call, while most change signals are gathered in a bit
 * mask and emitted together in a later event loop pass. Damage and healing share their graph,
 * dialog and menu code, steered by two constant tables of member pointers. Gauges and graphs show
 * only when they are wanted and premium is active. A change of session closes the dialogs, forgets
 * the announced texts and tells of every value at once.
 */
#include "gamewindow/analysers/impactwidgetcontroller.h"

#include "cyclopedia/impactstorage.h"
#include "game/characterconfigurationmanager.h"
#include "game/igamesession.h"
#include "gamewindow/analysers/analyserhelpers.h"
#include "gamewindow/analysers/typeddamagemodel.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/contextmenu/contextmenuentries.h"
#include "gamewindow/dialogs/genericentertextdialogcontroller.h"
#include "shared/text/multilengthnumbertext.h"
#include "uihelpers/texts.h"

#include <QLoggingCategory>

#include <cmath>
#include <utility>

namespace marok::gamewindow {

namespace {

Q_LOGGING_CATEGORY(lcImpact, "marok.gamewindow.impact")

constexpr int IMPACT_TARGET_LENGTH = 9;
// The span of the graph while session values are shown; the constant below is its counterpart for
// recent values. onGraphValuesChanged picks between them.
constexpr float IMPACT_SESSION_MINUTES = 60.0f;
constexpr float IMPACT_RECENT_MINUTES = 4.0f;
// The range the storage's section loads a target in, so that an entered target survives a restart.
constexpr double IMPACT_MINIMUM_TARGET = 0.1;
// Nine digits, the length given to the target dialogs, reach 999999999 at most and so stay below
// this bound. An entered 0 lies under the minimum.
constexpr double IMPACT_MAXIMUM_TARGET = 999999999.9;

// A rate or target as the widget shows it: raised to the next whole number.
QString impactNumberText(double value)
{
    // A rate of 12.1 shows as 13, and any rate above zero shows as at least 1. The clamp comes
    // before the integer type, because converting a double beyond its range is undefined in C++.
    return shared::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
        clampedUnsigned32(std::ceil(value)));
}

// Totals take this overload and skip the rounding. An argument of plain int would be ambiguous
// between the two overloads, so callers pass a quint32, as in quint32(0).
QString impactNumberText(quint32 value)
{
    return shared::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(value);
}

// This function and the next have the signature that modeValue expects of its pick argument. Each
// chooses between the session's field and the recent one.
double modePerSecond(const cyclopedia::TImpactData& data, bool session)
{
    return session ? data.sessionAveragePerSecond : data.currentPerSecond;
}

double modeHighestPerSecond(const cyclopedia::TImpactData& data, bool session)
{
    return session ? data.bestSessionAveragePerSecond : data.bestCurrentPerSecond;
}

// Restricted to digits before anyone can show it, so signs and decimal points cannot be entered.
std::shared_ptr<TGenericEnterTextDialogController> wholeNumberDialog(const char* captionId, const char* descriptionId,
                                                                     QQuickItem* pGameWindowQuickItem,
                                                                     QQmlEngine* pQmlEngine)
{
    auto pDialog = std::make_shared<TGenericEnterTextDialogController>(qtTrId(captionId), qtTrId(descriptionId),
                                                                       IMPACT_TARGET_LENGTH, pQmlEngine,
                                                                       dialogPlaceholderOf(pGameWindowQuickItem));
    pDialog->m_digitsOnly = true;
    return pDialog;
}

}  // namespace

// What the damage half and the healing half read and write of the storage and the widget.
struct TImpactWidgetController::TImpactSide
{
    using TStorage = cyclopedia::TImpactStorage;
    // The storage members are applied as ((*pStorage).*side.graph)(): shared_ptr has no ->*
    // operator, so it is dereferenced first.
    const cyclopedia::TImpactData& (TStorage::*data)() const;
    quint32 (TStorage::*allTimeMaximum)() const;
    const std::vector<double>& (TStorage::*graph)() const;
    bool (TStorage::*gaugeDesired)() const;
    void (TStorage::*setGaugeDesired)(bool);
    bool (TStorage::*graphDesired)() const;
    void (TStorage::*setGraphDesired)(bool);
    double (TStorage::*target)() const;
    void (TStorage::*setTarget)(double);
    // Translation ids rather than texts: they are translated when a menu is built, not when the
    // tables are initialised.
    const char* setTargetTextId;
    const char* showGaugeTextId;
    const char* showGraphTextId;
    // This pointer and the next name members of the widget instead of the storage. They hold no
    // object, so one constant table serves every widget instance through this->*.
    std::shared_ptr<TGenericEnterTextDialogController> TImpactWidgetController::*dialog;
    TAnalyserGraphSeries TImpactWidgetController::*series;
};

using TImpactSideStorage = cyclopedia::TImpactStorage;

// The values are matched to the fields by position. Several neighbours share a type, so swapping,
// say, the gauge setter with the graph setter would still compile and switch the wrong feature.
const TImpactWidgetController::TImpactSide TImpactWidgetController::DAMAGE_SIDE{
    &TImpactSideStorage::getDamageData,
    &TImpactSideStorage::getMaxDamageImpact,
    &TImpactSideStorage::getDamageGraphValues,
    &TImpactSideStorage::getDesiredDpsGaugeVisible,
    &TImpactSideStorage::setDesiredDpsGaugeVisible,
    &TImpactSideStorage::getDesiredDpsGraphVisible,
    &TImpactSideStorage::setDesiredDpsGraphVisible,
    &TImpactSideStorage::getDpsGaugeTargetValue,
    &TImpactSideStorage::setDpsGaugeTargetValue,
    "impact_set_dps_target",
    "impact_show_dps_gauge",
    "impact_show_dps_graph",
    &TImpactWidgetController::m_pDpsTargetDialog,
    &TImpactWidgetController::m_dpsGraph};

// Mirrors DAMAGE_SIDE entry by entry. Menu callbacks capture a reference to one of the two tables,
// which is valid whenever they run because both have static lifetime.
const TImpactWidgetController::TImpactSide TImpactWidgetController::HEALING_SIDE{
    &TImpactSideStorage::getHealingData,
    &TImpactSideStorage::getMaxHealingImpact,
    &TImpactSideStorage::getHealingGraphValues,
    &TImpactSideStorage::getDesiredHpsGaugeVisible,
    &TImpactSideStorage::setDesiredHpsGaugeVisible,
    &TImpactSideStorage::getDesiredHpsGraphVisible,
    &TImpactSideStorage::setDesiredHpsGraphVisible,
    &TImpactSideStorage::getHpsGaugeTargetValue,
    &TImpactSideStorage::setHpsGaugeTargetValue,
    "impact_set_hps_target",
    "impact_show_hps_gauge",
    "impact_show_hps_graph",
    &TImpactWidgetController::m_pHpsTargetDialog,
    &TImpactWidgetController::m_hpsGraph};

const char* const TImpactWidgetController::WIDGET_URL = "qrc:/qml/ImpactWidget.qml";

// Both dialogs are created with the widget and kept for its whole life, so the other methods use
// them without a null test. The controller is published last, once dialogs, model and connections
// are in place.
TImpactWidgetController::TImpactWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TContentOptionsWidgetController(
        QUrl(QString::fromLatin1(WIDGET_URL)), pGameWindowQuickItem, pQmlEngine,
        widgetContentOptionsAccess(&config::TSidebarOptions::impactAnalyserWidgetOptionsChanged,
                                   &config::TSidebarOptions::getImpactAnalyserWidgetOptions,
                                   &config::TSidebarOptions::setImpactAnalyserWidgetOptions))
    , m_pDpsTargetDialog(wholeNumberDialog("impact_dps_target_input_caption", "impact_dps_target_input_description",
                                           pGameWindowQuickItem, pQmlEngine))
    , m_pHpsTargetDialog(wholeNumberDialog("impact_hps_target_input_caption", "impact_hps_target_input_description",
                                           pGameWindowQuickItem, pQmlEngine))
    , m_pTypedDamage(std::make_unique<TSortedTypedDamageModel>("value", "valueString"))
{
    using TI = TImpactWidgetController;
    // Dialog connections have a list of their own because they outlast a change of session, unlike
    // those in m_SessionConnections.
    m_dialogConnections.addConnection(connect(m_pDpsTargetDialog.get(), &TGenericEnterTextDialogController::textEntered,
                                              this, &TI::onDpsTargetValueSelected));
    m_dialogConnections.addConnection(connect(m_pHpsTargetDialog.get(), &TGenericEnterTextDialogController::textEntered,
                                              this, &TI::onHpsTargetValueSelected));
    publishControllerToItem();
}

// The dialogs are closed and their connections cut before the members are destroyed, so no entered
// text can reach a widget that is half gone.
TImpactWidgetController::~TImpactWidgetController()
{
    m_pDpsTargetDialog->closeDialog();
    m_pHpsTargetDialog->closeDialog();
    m_dialogConnections.disconnectAll();
    // The view's bindings read the model until the item is gone.
    m_SessionConnections.disconnectAll();
}

// Null without a session. Callers test the result and fall back to zero, false or doing nothing.
std::shared_ptr<cyclopedia::TImpactStorage> TImpactWidgetController::storage() const
{
    return characterStorage(m_pGameSession, &config::TCharacterConfigurationManager::getImpactStorage);
}

// The dialogs are closed first: a target typed for the former character could otherwise be stored
// for the next one. The base call must precede the storage lookup, which goes through
// m_pGameSession. Without a storage only the connections are skipped; the steps after them still
// run and bring the view back to zeros and empty graphs.
void TImpactWidgetController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    m_pDpsTargetDialog->closeDialog();
    m_pHpsTargetDialog->closeDialog();
    TContentOptionsWidgetController::connectToGameSession(pGameSession);
    if (const auto pStorage = storage()) {
        using TI = TImpactWidgetController;
        using TStorage = cyclopedia::TImpactStorage;
        // Accepts a member function or a lambda as slot. Holding pStorage by reference is enough,
        // since the helper is used only inside this block.
        auto follow = [this, &pStorage](auto signal, auto slot) {
            m_SessionConnections.addConnection(connect(pStorage.get(), signal, this, slot));
        };
        // Damage needs a slot of its own because the rows per type are rebuilt first; the healing,
        // length and all-time signals merely mark a notification.
        follow(&TStorage::damageDataChanged, &TI::onDamageValuesChanged);
        follow(&TStorage::healingDataChanged, [this] { notifyOncePerPass(HEALING_VALUES); });
        follow(&TStorage::sessionLengthChanged, [this] { notifyOncePerPass(SESSION_LENGTH); });
        follow(&TStorage::configurationChangedFromUserInput, &TI::optionsChanged);
        follow(&TStorage::graphValuesChanged, &TI::onGraphValuesChanged);
        follow(&TStorage::allTimeMaxChanged, [this] { notifyOncePerPass(ALL_TIME_VALUES); });
        m_SessionConnections.addConnection(connect(
            m_pGameSession->getCharacterConfigurationManager().get(),
            &config::TCharacterConfigurationManagerBase::configurationLoadedForCharacter, this, &TI::optionsChanged));
    }
    // Another session's figures are told of whole.
    for (std::optional<QString>* pShown : {&m_shownMaxDps, &m_shownDps, &m_shownMaxHps, &m_shownHps})
        pShown->reset();
    // Emitted directly instead of being queued, so the view need not wait for the next pass to
    // leave the old session's figures.
    emitNotifications(ALL_VALUES);
    Q_EMIT optionsChanged();
    onGraphValuesChanged();
    // A widget opened mid-hunt, or bound to another character, lists the types at once rather
    // than at the storage's next change.
    onDamageValuesChanged();
}

void TImpactWidgetController::setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    // The callback serves later changes within the premium storage, while the emission below
    // covers the exchange of the storage itself.
    m_premium.set(std::move(pPremiumTimeStorage), this, [this] { Q_EMIT optionsChanged(); });
    Q_EMIT optionsChanged();
}

// The first pointer selects damage or healing, the second the rate or its highest value, and the
// storage's display mode decides between session and recent. For example, getHealingData with
// modeHighestPerSecond in session mode yields bestSessionAveragePerSecond.
double TImpactWidgetController::modeValue(const cyclopedia::TImpactData& (cyclopedia::TImpactStorage::*data)() const,
                                          double (*pick)(const cyclopedia::TImpactData&, bool)) const
{
    const auto pStorage = storage();
    return pStorage ? pick(((*pStorage).*data)(), pStorage->getShowSessionValues()) : 0.0;
}

// The stored wish is only read here. It stays as it is while premium is missing, so a gauge or
// graph the user once switched on appears again when premium returns.
bool TImpactWidgetController::isPremiumFeatureVisible(bool (cyclopedia::TImpactStorage::*desired)() const) const
{
    const auto pStorage = storage();
    return pStorage && ((*pStorage).*desired)() && hasPremium();
}

// The session's total in both display modes; the switch between recent and session values affects
// the rates and the damage types, not this sum.
QString TImpactWidgetController::damageSumString() const
{
    const auto pStorage = storage();
    return impactNumberText(pStorage ? pStorage->getDamageData().sessionTotal : quint32(0));
}

QString TImpactWidgetController::maxDpsString() const
{
    return impactNumberText(modeValue(&cyclopedia::TImpactStorage::getDamageData, &modeHighestPerSecond));
}

// The unrounded rate, for use as a number; dpsString turns the same value into the text raised to
// the next whole number.
double TImpactWidgetController::damagePerSecond() const
{
    return modeValue(&cyclopedia::TImpactStorage::getDamageData, &modePerSecond);
}

QString TImpactWidgetController::dpsString() const
{
    return impactNumberText(damagePerSecond());
}

bool TImpactWidgetController::isDpsGaugeVisible() const
{
    return isPremiumFeatureVisible(&cyclopedia::TImpactStorage::getDesiredDpsGaugeVisible);
}

double TImpactWidgetController::dpsTargetValue() const
{
    const auto pStorage = storage();
    return pStorage ? pStorage->getDpsGaugeTargetValue() : 0.0;
}

// Raised like the rates, whereas the target dialog truncates: a stored target of 12.5 reads 13
// here and 12 in the dialog.
QString TImpactWidgetController::dpsTargetValueString() const
{
    return impactNumberText(dpsTargetValue());
}

bool TImpactWidgetController::isDpsGraphVisible() const
{
    return isPremiumFeatureVisible(&cyclopedia::TImpactStorage::getDesiredDpsGraphVisible);
}

QString TImpactWidgetController::damageAllTimeMaxString() const
{
    const auto pStorage = storage();
    return impactNumberText(pStorage ? pStorage->getMaxDamageImpact() : quint32(0));
}

// Depends on the stored wish alone; unlike the gauges and graphs, the list of damage types needs
// no premium.
bool TImpactWidgetController::isDamageTypesVisible() const
{
    const auto pStorage = storage();
    return pStorage && pStorage->getDesiredDamageTypesVisible();
}

QString TImpactWidgetController::healingSumString() const
{
    const auto pStorage = storage();
    return impactNumberText(pStorage ? pStorage->getHealingData().sessionTotal : quint32(0));
}

QString TImpactWidgetController::maxHpsString() const
{
    return impactNumberText(modeValue(&cyclopedia::TImpactStorage::getHealingData, &modeHighestPerSecond));
}

double TImpactWidgetController::healingPerSecond() const
{
    return modeValue(&cyclopedia::TImpactStorage::getHealingData, &modePerSecond);
}

QString TImpactWidgetController::hpsString() const
{
    return impactNumberText(healingPerSecond());
}

bool TImpactWidgetController::isHpsGaugeVisible() const
{
    return isPremiumFeatureVisible(&cyclopedia::TImpactStorage::getDesiredHpsGaugeVisible);
}

double TImpactWidgetController::hpsTargetValue() const
{
    const auto pStorage = storage();
    return pStorage ? pStorage->getHpsGaugeTargetValue() : 0.0;
}

QString TImpactWidgetController::hpsTargetValueString() const
{
    return impactNumberText(hpsTargetValue());
}

bool TImpactWidgetController::isHpsGraphVisible() const
{
    return isPremiumFeatureVisible(&cyclopedia::TImpactStorage::getDesiredHpsGraphVisible);
}

QString TImpactWidgetController::healingAllTimeMaxString() const
{
    const auto pStorage = storage();
    return impactNumberText(pStorage ? pStorage->getMaxHealingImpact() : quint32(0));
}

// The widget keeps ownership, and the same object is returned for as long as it lives.
QObject* TImpactWidgetController::typedDamageModel() const
{
    return m_pTypedDamage.get();
}

bool TImpactWidgetController::showSessionValues() const
{
    const auto pStorage = storage();
    return pStorage && pStorage->getShowSessionValues();
}

// Builds one row for each damage type that has a value, the index in the array being the type.
// With a total of 400 and values of 0, 300 and 100, the rows are type 1 with 300 and type 2 with
// 100, each with its share of 400. Without a storage the empty list clears the model.
void TImpactWidgetController::onDamageValuesChanged()
{
    std::vector<TTypedDamage> rows;
    if (const auto pStorage = storage()) {
        const cyclopedia::TImpactData& damage = pStorage->getDamageData();
        const bool session = pStorage->getShowSessionValues();
        const cyclopedia::TImpactPerType& perType = session ? damage.sessionPerType : damage.lastHourPerType;
        // The total has to cover the same period as the values per type, or the shares would
        // relate to the wrong sum.
        const quint32 total = session ? damage.sessionTotal : damage.lastHourTotal;
        for (std::size_t type = 0; type < perType.size(); ++type) {
            if (perType[type] != 0)
                rows.push_back({quint32(type), perType[type], analyserFraction(perType[type], total)});
        }
    }
    // The proxy sorts dynamically: a changed row moves alone, and the view keeps its other rows.
    static_cast<TSortedTypedDamageModel&>(*m_pTypedDamage).source().setEntries(rows);
    // The rows are already up to date at this point; only the signal for the totals and rates
    // waits for the pass.
    notifyOncePerPass(DAMAGE_VALUES);
}

// Only the first mark on an empty mask queues a call, later ones just add their bit. Three damage
// changes and one healing change in a pass thus give one call with two bits. The test must come
// before the mask is altered, or nothing would ever be queued. Qt discards the queued call if the
// widget is destroyed first.
void TImpactWidgetController::notifyOncePerPass(ENotification notification)
{
    if (m_pendingNotifications == 0)
        QMetaObject::invokeMethod(this, &TImpactWidgetController::emitPendingNotifications, Qt::QueuedConnection);
    m_pendingNotifications |= notification;
}

void TImpactWidgetController::emitPendingNotifications()
{
    // The mask is emptied before anything is emitted. A slot that marks a new notification
    // meanwhile finds it at zero and queues another pass; clearing it afterwards would lose that
    // mark.
    emitNotifications(std::exchange(m_pendingNotifications, 0u));
}

// Several bits may be set, so each is tested by itself. Texts with a signal of their own pass
// through announceIfChanged, the rest is announced without comparison.
void TImpactWidgetController::emitNotifications(unsigned notifications)
{
    using TI = TImpactWidgetController;
    if (notifications & DAMAGE_VALUES) {
        Q_EMIT damageValuesChanged();
        announceIfChanged(m_shownMaxDps, maxDpsString(), &TI::maxDpsStringChanged);
    }
    if (notifications & HEALING_VALUES) {
        Q_EMIT healingValuesChanged();
        announceIfChanged(m_shownMaxHps, maxHpsString(), &TI::maxHpsStringChanged);
    }
    if (notifications & SESSION_LENGTH) {
        Q_EMIT sessionLengthChanged();
        // The rate texts go with the session length rather than with the damage and healing
        // values, since an average also falls while time passes without a hit.
        announceIfChanged(m_shownDps, dpsString(), &TI::dpsStringChanged);
        announceIfChanged(m_shownHps, hpsString(), &TI::hpsStringChanged);
    }
    if (notifications & ALL_TIME_VALUES)
        Q_EMIT allTimeValuesChanged();
}

// shown belongs to one text and is emptied when the session changes. Because texts are compared
// and not numbers, a rate moving from 12.1 to 12.8 reads 13 both times and raises no signal.
void TImpactWidgetController::announceIfChanged(std::optional<QString>& shown, QString text,
                                                void (TImpactWidgetController::*changed)())
{
    if (analyserShownValueChanges(shown, std::move(text)))
        Q_EMIT(this->*changed)();
}

// Brings both graphs in line with the storage. The flag changed gathers whether points or y range
// moved, and only then is that series redrawn.
void TImpactWidgetController::onGraphValuesChanged()
{
    const auto pStorage = storage();
    for (const TImpactSide* pSide : {&DAMAGE_SIDE, &HEALING_SIDE}) {
        TAnalyserGraphSeries& graph = this->*pSide->series;
        // The storage tells of its graph values at every refresh, while the points move only
        // when a value of the graph's span changed: an unchanged line is not drawn again.
        bool changed = false;
        if (pStorage) {
            const std::vector<double>& values = ((*pStorage).*pSide->graph)();
            // Edits the series' points in place. Switching between session and recent values
            // changes the span that is passed along with them.
            changed = updateAnalyserGraphPoints(graph.editablePoints(), values,
                                                pStorage->getShowSessionValues() ? IMPACT_SESSION_MINUTES
                                                                                 : IMPACT_RECENT_MINUTES);
            // The new maximum is worked out from the present one and the largest value, so what an
            // earlier call set influences the result.
            const double maximum = uihelpers::adjustChartMaximum(graph.maximumY(), analyserLargestValue(values));
            // The comparison has to come before setMaximumY, after which old and new would be
            // equal. A changed range calls for a redraw even if no point moved.
            changed = changed || maximum != graph.maximumY();
            graph.setMaximumY(maximum);
        } else {
            // Asked before clearing: a graph that was empty already needs no redraw.
            changed = !graph.editablePoints().isEmpty();
            graph.editablePoints().clear();
        }
        if (changed)
            graph.announceChange();
    }
    // Sent even if neither series changed, unlike the announcements of the series themselves.
    Q_EMIT graphValuesChanged();
}

// The wish is written only if premium is active and a storage exists. Otherwise the stored value
// is left alone and the store action is published instead.
void TImpactWidgetController::setPremiumFeature(void (cyclopedia::TImpactStorage::*set)(bool), bool visible)
{
    const auto pStorage = storage();
    if (hasPremium() && pStorage)
        ((*pStorage).*set)(visible);
    else
        Q_EMIT publishGameAction(premiumStoreAction());
}

// This setter and the three after it differ only in the table entry they pass on, so the premium
// rule stands in one place.
void TImpactWidgetController::setDesiredIsDpsGaugeVisible(bool Visible)
{
    setPremiumFeature(DAMAGE_SIDE.setGaugeDesired, Visible);
}

void TImpactWidgetController::setDesiredIsHpsGaugeVisible(bool Visible)
{
    setPremiumFeature(HEALING_SIDE.setGaugeDesired, Visible);
}

void TImpactWidgetController::setDesiredIsDpsGraphVisible(bool Visible)
{
    setPremiumFeature(DAMAGE_SIDE.setGraphDesired, Visible);
}

void TImpactWidgetController::setDesiredIsHpsGraphVisible(bool Visible)
{
    setPremiumFeature(HEALING_SIDE.setGraphDesired, Visible);
}

// Without a storage the dialog still opens and shows 0; what is entered then is dropped by
// onTargetValueSelected.
void TImpactWidgetController::showTargetDialog(const TImpactSide& side)
{
    const auto pStorage = storage();
    // The dialog takes whole numbers: the target shows truncated.
    const quint32 target = pStorage ? clampedUnsigned32(((*pStorage).*side.target)()) : 0;
    (this->*side.dialog)->showDialogWithText(QString::number(target));
}

void TImpactWidgetController::showDpsTargetSelectionDialog()
{
    showTargetDialog(DAMAGE_SIDE);
}

void TImpactWidgetController::showHpsTargetSelectionDialog()
{
    showTargetDialog(HEALING_SIDE);
}

// A text from which no target within the given limits can be made yields an empty optional, and
// the stored target stays as it was. The storage is looked up again because the session may have
// changed since the dialog opened.
void TImpactWidgetController::onTargetValueSelected(const TImpactSide& side, const QString& text)
{
    const auto pStorage = storage();
    if (!pStorage) {
        qCInfo(lcImpact) << "The impact target is not stored without a game session";
        return;
    }
    if (const std::optional<double> target = analyserGaugeTargetFromText(text, IMPACT_MINIMUM_TARGET,
                                                                         IMPACT_MAXIMUM_TARGET))
        ((*pStorage).*side.setTarget)(*target);
}

// Each dialog has its own slot because the signal carries only the text, not which of the two
// targets was meant.
void TImpactWidgetController::onDpsTargetValueSelected(const QString& DpsTargetString)
{
    onTargetValueSelected(DAMAGE_SIDE, DpsTargetString);
}

void TImpactWidgetController::onHpsTargetValueSelected(const QString& HpsTargetString)
{
    onTargetValueSelected(HEALING_SIDE, HpsTargetString);
}

// The target entry appears only with premium, the gauge toggle in either case. Its check mark
// shows the visible state, so without premium it is unchecked even if the wish is stored.
void TImpactWidgetController::appendGaugeEntries(TContextMenuController& menu, const TImpactSide& side, bool premium)
{
    if (premium)
        addMenuEntry(menu, qtTrId(side.setTargetTextId), this, [this, &side] { showTargetDialog(side); });
    addPremiumToggleMenuEntry(
        menu, qtTrId(side.showGaugeTextId), isPremiumFeatureVisible(side.gaugeDesired), premium, this,
        [this, &side](bool Checked) { setPremiumFeature(side.setGaugeDesired, Checked); },
        [this] { Q_EMIT publishGameAction(premiumStoreAction()); });
}

// Takes the same parameters as appendGaugeEntries so that showGroupMenu can call either through
// one pointer type. A graph has no target, so the toggle stands alone.
void TImpactWidgetController::appendGraphEntries(TContextMenuController& menu, const TImpactSide& side, bool premium)
{
    addPremiumToggleMenuEntry(
        menu, qtTrId(side.showGraphTextId), isPremiumFeatureVisible(side.graphDesired), premium, this,
        [this, &side](bool Checked) { setPremiumFeature(side.setGraphDesired, Checked); },
        [this] { Q_EMIT publishGameAction(premiumStoreAction()); });
}

// Clears the session's impact but not the all-time maxima, which have a menu entry of their own.
void TImpactWidgetController::reset()
{
    const auto pStorage = storage();
    if (!pStorage)
        return;
    // The emptied graphs start again from a y range of 1.
    m_dpsGraph.setMaximumY(1.0);
    m_hpsGraph.setMaximumY(1.0);
    // Runs after the ranges are set to 1: if the storage reports its graphs during the reset,
    // onGraphValuesChanged derives the new maximum from the present one and must not start from
    // the old peak.
    pStorage->reset();
    // Both series are announced unconditionally, because onGraphValuesChanged compares against the
    // range that was just set here and may see no change in it.
    m_dpsGraph.announceChange();
    m_hpsGraph.announceChange();
    Q_EMIT graphValuesChanged();
}

// Check marks and texts reflect the moment of opening. The callbacks look the storage up again
// instead of holding pStorage, since the session may have ended by the time an entry is chosen.
void TImpactWidgetController::onShowContextMenu()
{
    const auto pStorage = storage();
    if (!pStorage) {
        qCInfo(lcImpact) << "No impact analyser menu without a game session";
        return;
    }
    TContextMenuController* pMenu = clearedSharedContextMenu();
    if (pMenu == nullptr)
        return;
    // Read once, so all entries of one menu agree on it.
    const bool premium = hasPremium();
    addMenuEntry(*pMenu, qtTrId("impact_reset"), this, [this] { reset(); });
    addMenuEntry(*pMenu, qtTrId("impact_reset_all_time"), this, [this] {
        if (const auto pCurrent = storage())
            pCurrent->resetAllTimeMax();
    });
    const bool session = pStorage->getShowSessionValues();
    // The mode is captured by value, so the entry switches to the mode its text promised even if
    // the mode changed while the menu was open.
    addMenuEntry(*pMenu, qtTrId(session ? "impact_show_recent_values" : "impact_show_session_values"), this,
                 [this, session] {
                     if (const auto pCurrent = storage())
                         pCurrent->setDisplayMode(!session);
                 });
    pMenu->addSeparator();
    appendGaugeEntries(*pMenu, DAMAGE_SIDE, premium);
    appendGraphEntries(*pMenu, DAMAGE_SIDE, premium);
    pMenu->addSeparator();
    // A plain toggle without the premium check, in keeping with isDamageTypesVisible.
    addToggleMenuEntry(*pMenu, qtTrId("impact_show_damage_types"), pStorage->getDesiredDamageTypesVisible(), this,
                       [this](bool Checked) {
                           if (const auto pCurrent = storage())
                               pCurrent->setDesiredDamageTypesVisible(Checked);
                       });
    pMenu->addSeparator();
    appendGaugeEntries(*pMenu, HEALING_SIDE, premium);
    appendGraphEntries(*pMenu, HEALING_SIDE, premium);
    pMenu->showContextMenu();
}

// Shows one part of the full menu for a single side. append points to appendGaugeEntries or
// appendGraphEntries, so these short menus have the same entries and premium rules as the full
// one.
void TImpactWidgetController::showGroupMenu(void (TImpactWidgetController::*append)(TContextMenuController&,
                                                                                    const TImpactSide&, bool),
                                            const TImpactSide& side)
{
    if (!storage()) {
        qCInfo(lcImpact) << "No impact analyser menu without a game session";
        return;
    }
    TContextMenuController* pMenu = clearedSharedContextMenu();
    if (pMenu == nullptr)
        return;
    (this->*append)(*pMenu, side, hasPremium());
    pMenu->showContextMenu();
}

// This method and the three below pair one kind of entries with one side; the session and menu
// checks happen in showGroupMenu.
void TImpactWidgetController::onShowDpsGaugeContextMenu()
{
    showGroupMenu(&TImpactWidgetController::appendGaugeEntries, DAMAGE_SIDE);
}

void TImpactWidgetController::onShowHpsGaugeContextMenu()
{
    showGroupMenu(&TImpactWidgetController::appendGaugeEntries, HEALING_SIDE);
}

void TImpactWidgetController::onShowDpsGraphContextMenu()
{
    showGroupMenu(&TImpactWidgetController::appendGraphEntries, DAMAGE_SIDE);
}

void TImpactWidgetController::onShowHpsGraphContextMenu()
{
    showGroupMenu(&TImpactWidgetController::appendGraphEntries, HEALING_SIDE);
}

}  // namespace marok::gamewindow
