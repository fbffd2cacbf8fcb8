/*
 * Shows the damage a character took by turning the storage's figures into three sorted models, two
 * figure strings and graph points for QML. Signals from the storage start updateDamageTakenValues
 * and updateDamageTakenGraph, which refill the models or points and then emit the notify signals
 * that make the view read again. The storage is looked up through the session at each use and may
 * be null. One switch in it, session or recent values, decides which totals, types, sources and
 * graph span are taken. The attacker picked for the detail list is remembered here by display
 * name, and is dropped once the current source list no longer holds it.
 */
#include "gamewindow/analysers/damageinputwidgetcontroller.h"

#include "cyclopedia/damageinputstorage.h"
#include "game/characterconfigurationmanager.h"
#include "game/igamesession.h"
#include "gameactions/clipboardactions.h"
#include "gamewindow/analysers/analyserhelpers.h"
#include "gamewindow/analysers/typeddamagemodel.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/contextmenu/contextmenuentries.h"
#include "shared/models/partialupdatevectorabstractlistmodel.h"
#include "shared/text/numbertext.h"
#include "uihelpers/texts.h"

#include <QLoggingCategory>

namespace marok::gamewindow {

namespace {

Q_LOGGING_CATEGORY(lcDamageInput, "marok.gamewindow.damageinput")

constexpr float DAMAGE_INPUT_SESSION_MINUTES = 60.0f;
// The graph's points are laid out over one of these two spans, chosen by the same switch that
// chooses the totals.
constexpr float DAMAGE_INPUT_RECENT_MINUTES = 4.0f;
// Both typed models are given these names, which equal the names TDamageSourceModel uses for its
// values, so a QML delegate reads either list in the same way. A rename has to be made in both
// places and in the QML.
const char* const DAMAGE_INPUT_VALUE_ROLE_NAME = "damageValue";
const char* const DAMAGE_INPUT_VALUE_STRING_ROLE_NAME = "damageValueString";

// A row of the attacker list. The display name is the row's identity from one update to the next;
// the total and the share are what may change in it.
struct TDamageWithSource
{
    QString name;
    quint32 value = 0;
    double fraction = 0.0;

    QString identifier() const { return name; }
    bool operator==(const TDamageWithSource& other) const
    {
        // The share depends on the overall total, so a row can differ although its own value
        // stayed: 50 of 100 damage, then 50 of 200.
        return name == other.name && value == other.value && fraction == other.fraction;
    }
};

// Starting after Qt::UserRole keeps these roles clear of the ones Qt reserves for itself.
enum EDamageSourceRole {
    DAMAGE_SOURCE_NAME_ROLE = Qt::UserRole + 1,
    DAMAGE_SOURCE_VALUE_ROLE,
    DAMAGE_SOURCE_VALUE_STRING_ROLE,
    DAMAGE_SOURCE_PERCENTAGE_ROLE,
    DAMAGE_SOURCE_IDENTIFIER_ROLE,
};

class TDamageSourceModel : public ::shared::TPartialUpdateVectorAbstractListModel<TDamageWithSource>
{
public:
    QHash<int, QByteArray> roleNames() const override
    {
        return {{DAMAGE_SOURCE_NAME_ROLE, "sourceName"},
                {DAMAGE_SOURCE_VALUE_ROLE, "damageValue"},
                {DAMAGE_SOURCE_VALUE_STRING_ROLE, "damageValueString"},
                {DAMAGE_SOURCE_PERCENTAGE_ROLE, "percentageFromTotalString"},
                {DAMAGE_SOURCE_IDENTIFIER_ROLE, "typeIdentifier"}};
    }

protected:
    // Texts are made when a role is read, not stored in the row.
    QVariant entryData(const TDamageWithSource& row, int role) const override
    {
        switch (role) {
        case DAMAGE_SOURCE_NAME_ROLE:
        case DAMAGE_SOURCE_IDENTIFIER_ROLE:
            return row.name;
        // The bare number is also the role handed to TSortedDamageModel; as text, "1,000" would
        // come before "999".
        case DAMAGE_SOURCE_VALUE_ROLE:
            return row.value;
        case DAMAGE_SOURCE_VALUE_STRING_ROLE:
            return shared::formatNumberWithThousandSeparators(row.value);
        case DAMAGE_SOURCE_PERCENTAGE_ROLE:
            return analyserPercentageText(row.fraction);
        default:
            return {};
        }
    }
};

using TSortedDamageSourceModel =
    TSortedDamageModel<TDamageSourceModel, DAMAGE_SOURCE_VALUE_ROLE, DAMAGE_SOURCE_IDENTIFIER_ROLE>;

// Attackers without a name appear under a translated collective name. The view sends this display
// name back when a row is clicked, so lookups must compare against it and not against the raw
// name.
QString sourceDisplayName(const cyclopedia::TDamageSource& source)
{
    return source.name.isEmpty() ? qtTrId("damageinput_other_damage_source") : source.name;
}

// `reference` is the total the shares are measured against: the span's total for the type list,
// the attacker's own total for the detail list.
std::vector<TTypedDamage> typedRows(const std::vector<std::pair<int, quint32>>& perType, quint64 reference)
{
    std::vector<TTypedDamage> rows;
    rows.reserve(perType.size());
    for (const auto& [type, value] : perType)
        rows.push_back({quint32(type), value, analyserFraction(value, reference)});
    return rows;
}

// Brings an attacker's map into the form typedRows takes, in ascending order of type.
std::vector<std::pair<int, quint32>> pairsOf(const std::map<int, quint32>& perType)
{
    return {perType.begin(), perType.end()};
}

// Reads through the roles of the sorted model, so the line carries the order and formatting of the
// list on screen. The three texts go into one arg call because chained calls would search inserted
// text again: a name containing "%2" would then swallow the value.
QString damageSummaryLine(const QAbstractItemModel& model, int row, int nameRole, int valueRole, int percentageRole)
{
    const QModelIndex index = model.index(row, 0);
    return QStringLiteral("  %1 %2 (%3%)")
        .arg(index.data(nameRole).toString(), index.data(valueRole).toString(), index.data(percentageRole).toString());
}

// The header knows the models only as QSortFilterProxyModel, so the real type is restored here
// without a check. That holds for m_pTypes and m_pTypesFromSource, which the constructor creates
// as TSortedTypedDamageModel; passing m_pSources would be undefined behaviour.
TTypedDamageModel& typedRowsOf(QSortFilterProxyModel& sorted)
{
    return static_cast<TSortedTypedDamageModel&>(sorted).source();
}

// The counterpart for m_pSources alone, whose row model is local to this source file and so cannot
// be named in the header.
TDamageSourceModel& sourceRowsOf(QSortFilterProxyModel& sorted)
{
    return static_cast<TSortedDamageSourceModel&>(sorted).source();
}

}  // namespace

const char* const TDamageInputWidgetController::WIDGET_URL = "qrc:/qml/DamageInputWidget.qml";

TDamageInputWidgetController::TDamageInputWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TContentOptionsWidgetController(
        QUrl(QString::fromLatin1(WIDGET_URL)), pGameWindowQuickItem, pQmlEngine,
        widgetContentOptionsAccess(&config::TSidebarOptions::damageInputAnalyserWidgetOptionsChanged,
                                   &config::TSidebarOptions::getDamageInputAnalyserWidgetOptions,
                                   &config::TSidebarOptions::setDamageInputAnalyserWidgetOptions))
    , m_pTypes(
          std::make_unique<TSortedTypedDamageModel>(DAMAGE_INPUT_VALUE_ROLE_NAME, DAMAGE_INPUT_VALUE_STRING_ROLE_NAME))
    , m_pSources(std::make_unique<TSortedDamageSourceModel>())
    , m_pTypesFromSource(
          std::make_unique<TSortedTypedDamageModel>(DAMAGE_INPUT_VALUE_ROLE_NAME, DAMAGE_INPUT_VALUE_STRING_ROLE_NAME))
{
    // Comes after the models are created, because their properties are CONSTANT: a binding that
    // read a null pointer would not be told of a later one.
    publishControllerToItem();
}

// Qt would drop these connections by itself only in the QObject destructor, which runs after the
// models and other members are destroyed. Cutting them here keeps a storage signal from reaching a
// half-destroyed controller.
TDamageInputWidgetController::~TDamageInputWidgetController()
{
    // The view's bindings read the models until the item is gone.
    m_SessionConnections.disconnectAll();
}

// Looked up anew on each call and not kept, so the controller follows the session's current
// character. The result may be null, and callers test it before use.
std::shared_ptr<cyclopedia::TDamageInputStorage> TDamageInputWidgetController::storage() const
{
    return characterStorage(m_pGameSession, &config::TCharacterConfigurationManager::getDamageInputStorage);
}

void TDamageInputWidgetController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    // The base class goes first, since the check below and storage() both rely on m_pGameSession.
    TContentOptionsWidgetController::connectToGameSession(pGameSession);
    if (!m_pGameSession)
        return;
    using TD = TDamageInputWidgetController;
    using TStorage = cyclopedia::TDamageInputStorage;
    if (const auto pStorage = storage()) {
        // A changed switch is passed on as a notification and rebuilds nothing here; rows and
        // graph follow the two data signals below.
        m_SessionConnections.addConnection(connect(pStorage.get(), &TStorage::configurationChangedFromUserInput, this,
                                                   &TD::widgetConfigurationChanged));
        m_SessionConnections.addConnection(
            connect(pStorage.get(), &TStorage::damageTakenDataChanged, this, &TD::updateDamageTakenValues));
        m_SessionConnections.addConnection(
            connect(pStorage.get(), &TStorage::damageTakenGraphChanged, this, &TD::updateDamageTakenGraph));
    }
    if (const auto pManager = m_pGameSession->getCharacterConfigurationManager())
        m_SessionConnections.addConnection(
            connect(pManager.get(), &config::TCharacterConfigurationManagerBase::configurationLoadedForCharacter, this,
                    &TD::widgetConfigurationChanged));
    // The signals report later changes only, so the first fill has to be done by hand. Without it
    // the view would show nothing of the new session until the next damage.
    updateDamageTakenValues();
    updateDamageTakenGraph();
    Q_EMIT widgetConfigurationChanged();
}

// Takes the getter as a member pointer so that the four switches share one null check; the &&
// keeps the getter from being called without a storage.
bool TDamageInputWidgetController::storageFlag(bool (cyclopedia::TDamageInputStorage::*get)() const) const
{
    const auto pStorage = storage();
    return pStorage && ((*pStorage).*get)();
}

bool TDamageInputWidgetController::showDamageGraph() const
{
    return storageFlag(&cyclopedia::TDamageInputStorage::getShowDamageGraph);
}

bool TDamageInputWidgetController::showDamageTypeList() const
{
    return storageFlag(&cyclopedia::TDamageInputStorage::getShowDamageTypes);
}

bool TDamageInputWidgetController::showDamageSourceList() const
{
    return storageFlag(&cyclopedia::TDamageInputStorage::getShowDamageSources);
}

bool TDamageInputWidgetController::showSessionValues() const
{
    return storageFlag(&cyclopedia::TDamageInputStorage::getShowSessionValues);
}

// Must choose its span the way updateDamageTakenValues does, or the total would not fit the
// percentages listed under it.
QString TDamageInputWidgetController::totalDamageString() const
{
    const auto pStorage = storage();
    if (!pStorage)
        return qtTrId("dummy_unknown");
    return shared::formatNumberWithThousandSeparators(pStorage->getShowSessionValues() ? pStorage->getSessionTotal()
                                                                                       : pStorage->getRecentTotal());
}

// Unlike the total, the peak does not depend on the session or recent switch.
QString TDamageInputWidgetController::maxDpsTakenString() const
{
    const auto pStorage = storage();
    return pStorage ? shared::formatNumberWithThousandSeparators(pStorage->getPeakSecond()) : qtTrId("dummy_unknown");
}

// The controller keeps ownership of the model. As the property is CONSTANT, new data must go into
// this object; replacing the object would leave the view with a dangling pointer. The same goes
// for the two models below.
QObject* TDamageInputWidgetController::damageSourcesModel() const
{
    return m_pSources.get();
}

QObject* TDamageInputWidgetController::damageTypesModel() const
{
    return m_pTypes.get();
}

QObject* TDamageInputWidgetController::damageTypesFromSourceModel() const
{
    return m_pTypesFromSource.get();
}

// Hands out a reference and no copy, so a caller has to hold the storage's shared pointer for as
// long as it uses the list.
const std::vector<cyclopedia::TDamageSource>& TDamageInputWidgetController::currentSources(
    const cyclopedia::TDamageInputStorage& storage) const
{
    return storage.getShowSessionValues() ? storage.getTopSessionSources() : storage.getRecentSources();
}

void TDamageInputWidgetController::updateDamageTakenValues()
{
    const auto pStorage = storage();
    if (!pStorage)
        return;
    const bool session = pStorage->getShowSessionValues();
    // Types and attackers are both measured against the total of the chosen span: with 400 damage
    // in all, a type or attacker of 100 stands for a quarter.
    const quint64 reference = session ? pStorage->getSessionTotal() : pStorage->getRecentTotal();
    typedRowsOf(*m_pTypes).setEntries(
        typedRows(session ? pStorage->getSessionPerType() : pStorage->getRecentPerType(), reference));
    const std::vector<cyclopedia::TDamageSource>& sources = currentSources(*pStorage);
    std::vector<TDamageWithSource> sourceRows;
    sourceRows.reserve(sources.size());
    for (const cyclopedia::TDamageSource& source : sources)
        sourceRows.push_back({sourceDisplayName(source), source.total, analyserFraction(source.total, reference)});
    sourceRowsOf(*m_pSources).setEntries(sourceRows);
    // The detail is refreshed from the same list as the attacker rows, so both show the same
    // state, and a picked attacker who left the list loses the detail in the same update.
    updateDetailedDamageSource(sources);
    Q_EMIT damageTakenValuesChanged();
}

// Fills the detail list for the picked attacker, or empties it. Shares are of that attacker's own
// total: if it dealt 200 of 1000 damage and 50 of that was of one type, the type shows a quarter,
// not a twentieth.
void TDamageInputWidgetController::updateDetailedDamageSource(const std::vector<cyclopedia::TDamageSource>& sources)
{
    if (!m_detailedDamageSource.isEmpty()) {
        for (const cyclopedia::TDamageSource& source : sources) {
            if (sourceDisplayName(source) == m_detailedDamageSource) {
                typedRowsOf(*m_pTypesFromSource).setEntries(typedRows(pairsOf(source.perType), source.total));
                return;
            }
        }
    }
    // Reached when no attacker is picked or the picked one is not in the list, for example after a
    // switch from session to recent values. The name is cleared before the signal, so that whoever
    // reads it on the signal finds it empty.
    if (!m_detailedDamageSource.isEmpty()) {
        m_detailedDamageSource.clear();
        Q_EMIT detailedDamageSourceChanged();
    }
    typedRowsOf(*m_pTypesFromSource).setEntries({});
}

void TDamageInputWidgetController::onDamageSourceDetailsRequested(const QString& DamageSourceName)
{
    // Asking for the attacker already shown closes the detail: a first click on "Rat" picks it, a
    // second turns the name into an empty string, which empties the list below.
    const QString name = DamageSourceName == m_detailedDamageSource ? QString() : DamageSourceName;
    const auto pStorage = storage();
    if (!pStorage) {
        qCInfo(lcDamageInput) << "No damage source detail without a game session";
        return;
    }
    // The pick is stored first because updateDetailedDamageSource searches by it. If the search
    // fails, that method clears the pick and emits the signal a second time.
    m_detailedDamageSource = name;
    Q_EMIT detailedDamageSourceChanged();
    const std::vector<cyclopedia::TDamageSource>& sources = currentSources(*pStorage);
    updateDetailedDamageSource(sources);
    // The local `name` still holds the request, so an empty member at this point means that the
    // attacker was not found.
    if (!name.isEmpty() && m_detailedDamageSource.isEmpty())
        qCInfo(lcDamageInput) << "No damage source named" << name << "to show the detail of";
}

void TDamageInputWidgetController::updateDamageTakenGraph()
{
    const auto pStorage = storage();
    if (!pStorage)
        return;
    const std::vector<quint32>& values = pStorage->getGraph();
    updateAnalyserGraphPoints(m_graphPoints, values,
                              pStorage->getShowSessionValues() ? DAMAGE_INPUT_SESSION_MINUTES
                                                               : DAMAGE_INPUT_RECENT_MINUTES);
    // The previous maximum goes in along with the new peak, so the scale may depend on the one now
    // shown. Points and maximum share one notify signal, hence both are set before it is emitted.
    m_graphMaximum = uihelpers::adjustChartMaximum(m_graphMaximum, analyserLargestValue(values));
    Q_EMIT damageTakenGraphChanged();
}

void TDamageInputWidgetController::onShowContextMenu()
{
    const auto pStorage = storage();
    if (!pStorage) {
        qCInfo(lcDamageInput) << "No damage input menu without a game session";
        return;
    }
    // The menu object is shared with other users and comes back emptied; without one there is
    // nothing to show.
    TContextMenuController* pMenu = clearedSharedContextMenu();
    if (pMenu == nullptr)
        return;
    // The entries reach the storage through the session at the time of the click.
    addMenuEntry(*pMenu, qtTrId("damageinput_reset"), this, [this] {
        if (const auto pCurrent = storage())
            pCurrent->reset();
    });
    // The mode is fixed when the menu opens, so the entry does what its label says even if the
    // mode changes meanwhile: with session values shown it reads "recent" and sets the display
    // mode to false.
    const bool session = pStorage->getShowSessionValues();
    addMenuEntry(*pMenu, qtTrId(session ? "damageinput_show_recent_values" : "damageinput_show_session_values"), this,
                 [this, session] {
                     if (const auto pCurrent = storage())
                         pCurrent->setDisplayMode(!session);
                 });
    pMenu->addSeparator();
    using TStorage = cyclopedia::TDamageInputStorage;
    // The outer lambda may capture by reference because it runs only within this method. The inner
    // one runs on a later click, when these locals are gone, so it takes the setter by value.
    auto addFlag = [&](const char* textId, bool checked, void (TStorage::*set)(bool)) {
        addToggleMenuEntry(*pMenu, qtTrId(textId), checked, this, [this, set](bool Checked) {
            if (const auto pCurrent = storage())
                ((*pCurrent).*set)(Checked);
        });
    };
    addFlag("damageinput_show_graph", pStorage->getShowDamageGraph(), &TStorage::setShowDamageGraph);
    addFlag("damageinput_show_types_list", pStorage->getShowDamageTypes(), &TStorage::setShowDamageTypes);
    addFlag("damageinput_show_sources_list", pStorage->getShowDamageSources(), &TStorage::setShowDamageSources);
    pMenu->addSeparator();
    // The text is put together on the click, not when the menu opens, so it holds the figures of
    // that moment.
    addMenuEntry(*pMenu, qtTrId("damageinput_copy_data"), this, [this] {
        Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionCopyTrustedTextToClipboard>(summaryText()));
    });
    pMenu->showContextMenu();
}

// Writes the totals, both lists and any open detail from the models the view uses. The lists are
// included even when their switches hide them in the widget.
QString TDamageInputWidgetController::summaryText() const
{
    if (!storage())
        return QString();
    QStringList lines{qtTrId("damageinput_summary_caption"),
                      QStringLiteral("%1 %2").arg(qtTrId("damageinput_total"), totalDamageString()),
                      QStringLiteral("%1 %2").arg(qtTrId("damageinput_maximum"), maxDpsTakenString()),
                      qtTrId("damageinput_damagetype_caption")};
    const QAbstractItemModel& types = *m_pTypes;
    for (int row = 0; row < types.rowCount(); ++row)
        lines.append(damageSummaryLine(types, row, TYPED_DAMAGE_NAME_ROLE, TYPED_DAMAGE_VALUE_STRING_ROLE,
                                       TYPED_DAMAGE_PERCENTAGE_ROLE));
    if (types.rowCount() == 0)
        lines.append(qtTrId("damageinput_nodata"));
    lines.append(qtTrId("damageinput_damagesource_caption"));
    const QAbstractItemModel& sources = *m_pSources;
    for (int row = 0; row < sources.rowCount(); ++row)
        lines.append(damageSummaryLine(sources, row, DAMAGE_SOURCE_NAME_ROLE, DAMAGE_SOURCE_VALUE_STRING_ROLE,
                                       DAMAGE_SOURCE_PERCENTAGE_ROLE));
    if (sources.rowCount() == 0)
        lines.append(qtTrId("damageinput_nodata"));
    // The detail section has no line for missing data; without a picked attacker its model is
    // empty and the section, heading included, is left out.
    const QAbstractItemModel& detail = *m_pTypesFromSource;
    if (detail.rowCount() > 0) {
        lines.append(m_detailedDamageSource);
        for (int row = 0; row < detail.rowCount(); ++row)
            lines.append(damageSummaryLine(detail, row, TYPED_DAMAGE_NAME_ROLE, TYPED_DAMAGE_VALUE_STRING_ROLE,
                                           TYPED_DAMAGE_PERCENTAGE_ROLE));
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace marok::gamewindow
