/*
 * Drives the highscores dialog between QML and the session's highscores storage. The chosen
 * filters live here as list positions; when a page button or the filter button is used they are
 * translated into ids and names and sent as a request. The answer arrives in the storage, whose
 * signals bring the positions, the world type rows and the entries here into line with it. Page
 * numbers and list contents are read from the storage on demand, so the getters must cope with a
 * missing session.
 */
#include "gamewindow/highscores/highscoresdialogcontroller.h"

#include "game/gameactionrouter.h"
#include "game/igamesession.h"
#include "gameactions/dialogactions.h"
#include "highscores/highscoresentriesmodel.h"
#include "highscores/highscoresprotocolmessagehandler.h"
#include "highscores/highscoresstorage.h"
#include "shared/clock/clockservice.h"
#include "shared/models/simplevectorabstractlistmodel.h"
#include "shared/text/waitdurationtext.h"
#include "uihelpers/highscoreworldfilter.h"

#include <QtDebug>
#include <QtQml>

#include <algorithm>
#include <exception>
#include <utility>

namespace marok::gamewindow {

namespace {

struct TWorldTypeInfo
{
    int worldType = 0;
    QString name;

    bool operator==(const TWorldTypeInfo& other) const { return worldType == other.worldType && name == other.name; }
};

using TWorldTypeRow = std::pair<TWorldTypeInfo, bool>;

// The position of `value` in `values`; `fallback` when it is not there.
template <typename TValues, typename TValue, typename TKey>
int positionOf(const TValues& values, const TValue& value, TKey key, int fallback)
{
    const auto found = std::find_if(values.begin(), values.end(),
                                    [&](const auto& entry) { return key(entry) == value; });
    return found == values.end() ? fallback : int(found - values.begin());
}

// Keeps the order of the choices, so a position in the names shown by QML is also the position
// chosenVocation and chosenCategory look up.
QStringList choiceNames(const std::vector<highscores::THighscoresFilterChoice>& choices)
{
    QStringList names;
    for (const auto& choice : choices)
        names << choice.name;
    return names;
}

// Stores an index and announces it only when it changed.
template <typename TSignal>
void setIndex(int& stored, int index, THighscoresDialogController* pController, TSignal changed)
{
    // When QML writes back the value it has just been told, the call ends here and no further
    // signal is raised.
    if (stored == index)
        return;
    stored = index;
    Q_EMIT(pController->*changed)();
}

}  // namespace

// The world types as check boxes: (type, name) and whether it is checked.
class THighscoresDialogController::TWorldTypeModel : public ::shared::TSimpleVectorAbstractListModel<TWorldTypeRow>
{
public:
    // The values begin one above Qt::UserRole (256), clear of the roles Qt uses itself.
    enum ERole { WorldTypeRole = 257, NameRole = 258, CheckedRole = 259 };

    QHash<int, QByteArray> roleNames() const override
    {
        return {{WorldTypeRole, "worldType"}, {NameRole, "name"}, {CheckedRole, "checked"}};
    }

protected:
    QVariant entryData(const TWorldTypeRow& row, int role) const override
    {
        switch (role) {
        case WorldTypeRole:
            return row.first.worldType;
        case NameRole:
            return row.first.name;
        case CheckedRole:
            return row.second;
        default:
            return {};
        }
    }
};

const QUrl THighscoresDialogController::DIALOG_URL(QStringLiteral("qrc:/qml/HighscorePage.qml"));

THighscoresDialogController::THighscoresDialogController(std::shared_ptr<::shared::IClockService> pClock,
                                                         QQmlEngine* pEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pEngine, pParentItem)
    , m_pClock(std::move(pClock))
    , m_pWorldTypeModel(std::make_unique<TWorldTypeModel>())
{
}

THighscoresDialogController::~THighscoresDialogController()
{
    m_storageConnections.disconnectAll();
}

// Asked anew on each use instead of being cached, so it follows the current session. The result is
// null without a session, and callers test for that.
std::shared_ptr<highscores::THighscoresStorage> THighscoresDialogController::storage() const
{
    return m_pGameSession ? m_pGameSession->getHighscoresStorage() : nullptr;
}

void THighscoresDialogController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    closeDialog();
    // The old connections go before the new session is stored, so signals of the former session's
    // storage no longer reach this controller.
    m_storageConnections.disconnectAll();
    m_pGameSession = pGameSession;
    const auto pStorage = storage();
    if (!pStorage)
        return;
    m_storageConnections.addConnection(connect(pStorage.get(), &highscores::THighscoresStorage::highScoresError, this,
                                               &THighscoresDialogController::onHighScoresError));
    m_storageConnections.addConnection(connect(pStorage.get(), &highscores::THighscoresStorage::highScoresUpdated, this,
                                               &THighscoresDialogController::onHighScoresUpdated));
    // Fills the check boxes from what the storage already holds, without waiting for its next
    // update.
    rebuildWorldTypeModel();
}

void THighscoresDialogController::createDialogItem()
{
    createDialogItemFromUrl(DIALOG_URL);
}

void THighscoresDialogController::setShowLoadingComponent(bool show)
{
    if (show == m_showLoadingComponent)
        return;
    m_showLoadingComponent = show;
    Q_EMIT showLoadingComponentChanged();
}

void THighscoresDialogController::setDataAvailable(bool available)
{
    if (available == m_dataAvailable)
        return;
    m_dataAvailable = available;
    Q_EMIT dataAvailableChanged();
}

void THighscoresDialogController::closeDialog()
{
    // The selections are reset directly, without their change signals. An answer gives each index
    // a value of at least 0, so setIndex sees a change from -1 and announces it, as long as
    // nothing has set the index in between.
    m_selectedWorldTypes.clear();
    m_indexOfSelectedWorld = -1;
    m_indexOfSelectedProtectionCategory = -1;
    m_indexOfSelectedVocation = -1;
    m_indexOfSelectedCategory = -1;
    setShowLoadingComponent(true);
    setDataAvailable(true);
    TDialogControllerBase::closeDialog();
}

void THighscoresDialogController::requestClose()
{
    closeDialog();
}

void THighscoresDialogController::showDialog()
{
    // Closing first resets the filters and ends a dialog that is already open, so each opening
    // starts from the same state.
    closeDialog();
    setShowLoadingComponent(true);
    setDataAvailable(true);
    createDialogItem();
    TDialogControllerBase::showDialog();
}

void THighscoresDialogController::handleGameAction(std::shared_ptr<gameactions::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->getType() != OPEN_HIGHSCORES_ACTION)
        return;
    // The dialog opens before the session is tested, so without a session it appears but nothing
    // is requested.
    showDialog();
    if (!m_pGameSession)
        return;
    // The own world first: the server answers with the character's list.
    highscores::THighscoresRequest request;
    request.world = QStringLiteral("OWN");
    sendRequest(request);
}

void THighscoresDialogController::sendRequest(const highscores::THighscoresRequest& request)
{
    // Without a session or handler nothing is sent, and the loading image is left as it was.
    const auto pHandler = m_pGameSession ? m_pGameSession->getHighscoresProtocolMessageHandler() : nullptr;
    if (!pHandler)
        return;
    // Set before the call, so that the catch block can take it back when the request throws.
    setShowLoadingComponent(true);
    try {
        pHandler->sendRequestHighscores(request);
    } catch (const std::exception& error) {
        // A value the server never offered; the page stays as it is.
        qWarning() << "Highscores: request not sent:" << error.what();
        setShowLoadingComponent(false);
    }
}

QString THighscoresDialogController::chosenWorld() const
{
    const auto pStorage = storage();
    // Position 0 is the "all worlds" entry that availableWorlds puts in front, so real worlds
    // start at 1. With three worlds, 1 to 3 are valid and 3 reads element 2; 0, -1 and anything
    // above 3 give an empty name.
    if (!pStorage || m_indexOfSelectedWorld < 1 || std::size_t(m_indexOfSelectedWorld) > pStorage->getWorlds().size())
        return QString();
    return pStorage->getWorlds()[std::size_t(m_indexOfSelectedWorld - 1)];
}

int THighscoresDialogController::chosenProtectionCategory() const
{
    const auto categories = marok::shared::highscoreProtectionCategoryFilterEntries();
    // The unset position -1, or one past the end, means no restriction. The sign is tested before
    // the cast, which would turn -1 into a huge number.
    if (m_indexOfSelectedProtectionCategory < 0
        || std::size_t(m_indexOfSelectedProtectionCategory) >= categories.size())
        return highscores::THighscoresStorage::ANY;
    return categories[std::size_t(m_indexOfSelectedProtectionCategory)].m_value;
}

int THighscoresDialogController::chosenVocation() const
{
    const auto pStorage = storage();
    // The position is checked against the storage's present list, as a later answer may bring a
    // shorter one than the position was chosen from.
    if (!pStorage || m_indexOfSelectedVocation < 0
        || std::size_t(m_indexOfSelectedVocation) >= pStorage->getVocations().size())
        return highscores::THighscoresStorage::ANY;
    return pStorage->getVocations()[std::size_t(m_indexOfSelectedVocation)].id;
}

int THighscoresDialogController::chosenCategory() const
{
    const auto pStorage = storage();
    // Unlike the vocation, which falls back to ANY, a category that cannot be looked up is sent as
    // 0.
    if (!pStorage || m_indexOfSelectedCategory < 0
        || std::size_t(m_indexOfSelectedCategory) >= pStorage->getCategories().size())
        return 0;
    return pStorage->getCategories()[std::size_t(m_indexOfSelectedCategory)].id;
}

// Reads the filters as they are chosen now, not as the shown page was made. A filter changed
// without applyFilters therefore takes effect with the next page button too. The request's kind is
// left at its default.
highscores::THighscoresRequest THighscoresDialogController::chosenRequest(int page) const
{
    highscores::THighscoresRequest request;
    request.page = page;
    request.category = chosenCategory();
    request.world = chosenWorld();
    request.vocation = chosenVocation();
    request.worldTypes = m_selectedWorldTypes;
    request.worldProtectionFilter = chosenProtectionCategory();
    return request;
}

void THighscoresDialogController::onClickedFirstPage()
{
    sendRequest(chosenRequest(1));
}

void THighscoresDialogController::onClickedPreviousPage()
{
    // Neither page 1 nor the 0 reported without a storage has a page before it, so no request goes
    // out.
    if (selectedPage() > 1)
        sendRequest(chosenRequest(selectedPage() - 1));
}

void THighscoresDialogController::onClickedNextPage()
{
    // On page 2 of 3 this asks for page 3; on page 3 of 3 it sends nothing. Without a storage both
    // numbers are 0 and the test fails as well.
    if (selectedPage() < totalPages())
        sendRequest(chosenRequest(selectedPage() + 1));
}

void THighscoresDialogController::onClickedLastPage()
{
    // A total of 0 means there is no last page to ask for.
    if (totalPages() > 0)
        sendRequest(chosenRequest(totalPages()));
}

void THighscoresDialogController::applyFilters()
{
    // Starts at page 1, because the current page number may not exist in the newly filtered list.
    sendRequest(chosenRequest(1));
}

void THighscoresDialogController::onClickedShowMyPlaceButton()
{
    // selectedPage can be 0 before there is a page, so the number sent is raised to at least 1.
    highscores::THighscoresRequest request = chosenRequest(std::max(selectedPage(), 1));
    // Kind 1 asks for the own character's place. The world type and protection filters are dropped
    // for it, while world, vocation and category stay as chosen.
    request.kind = 1;
    request.worldTypes.clear();
    request.worldProtectionFilter = highscores::THighscoresStorage::ANY;
    sendRequest(request);
}

void THighscoresDialogController::toggleSelectedWorldType(int RawWorldType)
{
    if (RawWorldType < 0 || RawWorldType > 4) {
        qWarning() << "Highscores: no world type" << RawWorldType;
        return;
    }
    // Changes the selection only; nothing is sent until a request is made. Starting from an empty
    // selection, toggling 2, 0 and 2 again leaves just 0. The next answer replaces the selection
    // through rebuildWorldTypeModel.
    const auto found = std::find(m_selectedWorldTypes.begin(), m_selectedWorldTypes.end(), RawWorldType);
    if (found != m_selectedWorldTypes.end())
        m_selectedWorldTypes.erase(found);
    else
        m_selectedWorldTypes.push_back(RawWorldType);
}

void THighscoresDialogController::onHighScoresUpdated()
{
    const auto pStorage = storage();
    if (pStorage) {
        // Each answer gets its own data object. The old one is deleted from the event loop, after
        // dataChanged below has let QML pick up the new pointer.
        auto pData = std::make_unique<highscores::THighscoresData>();
        pData->getHighscoreEntryModel()->setEntries(pStorage->getEntries());
        // QML may still read the old page until it takes the new one.
        if (auto* pOld = std::exchange(m_pHighscoreData, std::move(pData)).release())
            pOld->deleteLater();
    }
    setDataAvailable(true);
    setShowLoadingComponent(false);
    int world = 0;
    int protection = 0;
    int vocation = 0;
    int category = 0;
    if (pStorage) {
        // positionOf gives -1 for a name that is not listed, and adding 1 makes room for the "all
        // worlds" entry: a world at element 2 becomes position 3, an unlisted one becomes 0. An
        // empty name also stays at 0.
        if (!pStorage->getWorld().isEmpty())
            world = positionOf(
                        pStorage->getWorlds(), pStorage->getWorld(), [](const QString& name) { return name; }, -1)
                + 1;
        // For this filter and the two below, a value missing from its list selects the first
        // entry.
        protection = positionOf(
            marok::shared::highscoreProtectionCategoryFilterEntries(), pStorage->getWorldProtectionType(),
            [](const auto& entry) { return entry.m_value; }, 0);
        vocation = positionOf(
            pStorage->getVocations(), pStorage->getVocation(), [](const auto& choice) { return choice.id; }, 0);
        category = positionOf(
            pStorage->getCategories(), int(pStorage->getCategory()), [](const auto& choice) { return choice.id; }, 0);
    }
    setIndex(m_indexOfSelectedWorld, world, this, &THighscoresDialogController::indexOfSelectedWorldChanged);
    setIndex(m_indexOfSelectedProtectionCategory, protection, this,
             &THighscoresDialogController::indexOfSelectedProtectionCategoryChanged);
    setIndex(m_indexOfSelectedVocation, vocation, this, &THighscoresDialogController::indexOfSelectedVocationChanged);
    setIndex(m_indexOfSelectedCategory, category, this, &THighscoresDialogController::indexOfSelectedCategoryChanged);
    rebuildWorldTypeModel();
    // Comes last, when the data object, positions and world type rows all belong to the new
    // answer, so what QML reads on this signal fits together.
    Q_EMIT dataChanged();
}

void THighscoresDialogController::onHighScoresError()
{
    const auto pStorage = storage();
    if (!pStorage)
        return;
    // This is the one error that marks the data as unavailable. The next update, or closing and
    // reopening the dialog, makes it available again.
    if (pStorage->getStatus() == CONNECTION_OR_DATABASE_ERROR) {
        setDataAvailable(false);
        setShowLoadingComponent(false);
        return;
    }
    // Any other error (the own character not in the list) keeps the last page and ends the
    // loading image, which would else stay for good with every control disabled.
    setShowLoadingComponent(false);
}

void THighscoresDialogController::rebuildWorldTypeModel()
{
    const auto pStorage = storage();
    if (!pStorage)
        return;
    // The storage's answer replaces what the player had ticked. Only types that are both answered
    // and offered as a filter are selected: with 0, 1 and 2 offered and 1 and 7 answered, the
    // selection becomes just 1.
    m_selectedWorldTypes.clear();
    std::vector<TWorldTypeRow> rows;
    for (const auto& entry : marok::shared::highscoreWorldTypeFilterEntries()) {
        const auto& answered = pStorage->getWorldTypes();
        const bool checked = std::find(answered.begin(), answered.end(), entry.m_worldType) != answered.end();
        if (checked)
            m_selectedWorldTypes.push_back(entry.m_worldType);
        rows.push_back({{entry.m_worldType, entry.m_name}, checked});
    }
    // The rows are replaced in the same model object, since worldTypeModel is a CONSTANT property
    // and its pointer must not change.
    m_pWorldTypeModel->setEntries(rows);
}

QStringList THighscoresDialogController::availableWorlds() const
{
    const auto pStorage = storage();
    if (!pStorage)
        return {};
    // This extra first entry shifts the worlds by one. chosenWorld and onHighScoresUpdated both
    // reckon with the shift, so the three must change together.
    QStringList worlds{qtTrId("highscores_worlds_all")};
    for (const QString& world : pStorage->getWorlds())
        worlds << world;
    return worlds;
}

// Records the choice without sending anything; a page button or applyFilters makes the request.
void THighscoresDialogController::setIndexOfSelectedWorld(int index)
{
    setIndex(m_indexOfSelectedWorld, index, this, &THighscoresDialogController::indexOfSelectedWorldChanged);
}

QStringList THighscoresDialogController::availableProtectionCategories() const
{
    QStringList names;
    // The names come from a fixed table rather than the storage, but without a session the list is
    // empty like the other filters' lists.
    if (!m_pGameSession)
        return names;
    for (const auto& entry : marok::shared::highscoreProtectionCategoryFilterEntries())
        names << entry.m_name;
    return names;
}

void THighscoresDialogController::setIndexOfSelectedProtectionCategory(int index)
{
    setIndex(m_indexOfSelectedProtectionCategory, index, this,
             &THighscoresDialogController::indexOfSelectedProtectionCategoryChanged);
}

QStringList THighscoresDialogController::availableVocations() const
{
    const auto pStorage = storage();
    return pStorage ? choiceNames(pStorage->getVocations()) : QStringList();
}

void THighscoresDialogController::setIndexOfSelectedVocation(int index)
{
    setIndex(m_indexOfSelectedVocation, index, this, &THighscoresDialogController::indexOfSelectedVocationChanged);
}

QStringList THighscoresDialogController::availableCategories() const
{
    const auto pStorage = storage();
    return pStorage ? choiceNames(pStorage->getCategories()) : QStringList();
}

void THighscoresDialogController::setIndexOfSelectedCategory(int index)
{
    setIndex(m_indexOfSelectedCategory, index, this, &THighscoresDialogController::indexOfSelectedCategoryChanged);
}

int THighscoresDialogController::selectedPage() const
{
    const auto pStorage = storage();
    // The cap is applied while the number is still unsigned, so a huge value cannot turn negative
    // as an int: 70000 is reported as 65535.
    return pStorage ? int(std::min<quint32>(pStorage->getPage(), 0xFFFF)) : 0;
}

int THighscoresDialogController::totalPages() const
{
    const auto pStorage = storage();
    return pStorage ? int(std::min<quint32>(pStorage->getTotalPages(), 0xFFFF)) : 0;
}

int THighscoresDialogController::selectedIndex() const
{
    const auto pStorage = storage();
    return pStorage ? pStorage->getSelectedIndex() : 0;
}

QObject* THighscoresDialogController::worldTypeModel() const
{
    return m_pWorldTypeModel.get();
}

bool THighscoresDialogController::showLoyaltyTitle() const
{
    const auto pStorage = storage();
    return pStorage && pStorage->getShowLoyaltyTitle();
}

THighscoresDialogController::EValueType THighscoresDialogController::valueType() const
{
    const auto pStorage = storage();
    if (!pStorage)
        return Points;
    // The storage's number is matched against the enumerators, so a value outside them is shown as
    // Points instead of reaching QML as an unknown one.
    switch (pStorage->getValueType()) {
    case Skill:
        return Skill;
    case Score:
        return Score;
    default:
        return Points;
    }
}

QString THighscoresDialogController::dataActualisationText() const
{
    const auto pStorage = storage();
    // Before the first answer there is no data to tell the age of: the zero time would read as
    // decades.
    if (!pStorage || !m_pClock || pStorage->getDataTimestamp() == 0)
        return QString();
    // The timestamp is in seconds and is widened before the multiplication, so the product is
    // formed in 64 bits. With the clock at 1000300000 ms and a timestamp of 1000000, the age is
    // 300000 ms, or five minutes.
    const qint64 ageMilliseconds = m_pClock->currentDateTime().toMSecsSinceEpoch()
        - qint64(pStorage->getDataTimestamp()) * 1000;
    return qtTrId("highscores_refreshtext")
        .arg(marok::shared::formatWaitDuration(ageMilliseconds), 0, QLatin1Char(' '));
}

void registerHighscoresMetaTypes()
{
    // A local static is initialized once, even with several threads calling, which keeps repeated
    // calls from registering again.
    static const bool registered = [] {
        qRegisterMetaType<highscores::THighscoresData*>();
        qRegisterMetaType<highscores::THighscoresEntriesModel*>();
        return true;
    }();
    static_cast<void>(registered);
}

std::unique_ptr<THighscoresDialogPart> createHighscoresDialogPart(const TFeaturePartContext& context,
                                                                  std::shared_ptr<::shared::IClockService> pClock)
{
    // Registered before the controller exists, so the types are known by the time QML reads its
    // properties.
    registerHighscoresMetaTypes();
    auto pPart = std::make_unique<THighscoresDialogPart>(
        std::make_unique<THighscoresDialogController>(std::move(pClock), context.pEngine, context.pDialogPlaceholder));
    // The router is optional: without one the part is still returned, but no game action reaches
    // it through this function. The part keeps ownership of the controller, and the router is
    // handed a plain pointer.
    if (context.pGameActionRouter != nullptr)
        context.pGameActionRouter->connectGameActionHandler(&pPart->controller());
    return pPart;
}

}  // namespace marok::gamewindow
