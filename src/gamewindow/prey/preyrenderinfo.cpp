/*
 * Turns the data of one prey slot into values a panel can bind to, and the panel's clicks into
 * signals. Most getters compute from m_pPreyData at each call, and the constructor forwards the
 * data's change signals so that bindings read them again. The offered creatures and the bestiary
 * entries are cached instead, and two slots rebuild them whole when their source lists change.
 * Clicks leave either as a request with the prey id or as a finished game action; the prey data is
 * not changed here.
 */
#include "gamewindow/prey/preyrenderinfo.h"

#include "gameactions/dialogactions.h"
#include "gamewindow/prey/preybestiaryselectionmodel.h"
#include "prey/preydata.h"
#include "store/storegameactions.h"
#include "uihelpers/staticmonsters.h"
#include "uihelpers/texts.h"

#include <QLoggingCategory>

#include <algorithm>
#include <stdexcept>

namespace marok::gamewindow {

namespace {

Q_LOGGING_CATEGORY(preyPanelLog, "marok.gamewindow.prey.panel")

using prey::EPreyBonusType;
using prey::EPreyState;

// The length of a full prey period, for the time-left bar.
constexpr double FULL_PREY_SECONDS = 7200.0;

// One row per bonus type. The members point at string literals, so they stay valid for the whole
// run.
struct TBonusTexts
{
    // Fills the %1 of an image path in bonusImage.
    const char* imagePart;
    const char* typeTextId;
    // Its placeholder takes the bonus value in preyDescription.
    const char* descriptionTextId;
};

// The bonus types 0 to 4; type 4 has images but the none texts.
const TBonusTexts* bonusTexts(EPreyBonusType type)
{
    // A row's position is the number of its bonus type, so rows must not be reordered, and a new
    // type needs its row at its own number.
    static const TBonusTexts TABLE[] = {
        {"damage-boost", "prey_bonus_type_damage_boost", "prey_bonus_description_damage_boost"},
        {"damage-reduction", "prey_bonus_type_damage_reduction", "prey_bonus_description_damage_reduction"},
        {"improved-xp", "prey_bonus_type_bonus_xp", "prey_bonus_description_bonus_xp"},
        {"improved-loot", "prey_bonus_type_improved_loot", "prey_bonus_description_improved_loot"},
        {"none", "prey_bonus_type_name_none", "prey_bonus_description_name_none"},
    };
    // The range is checked because the enumeration may hold a number the table lacks: 4 gives the
    // last row, 5 gives null, and callers must handle the null.
    const int index = static_cast<int>(type);
    return index >= 0 && index < int(std::size(TABLE)) ? &TABLE[index] : nullptr;
}

// The pattern needs one %1: type 2 with "/images/prey-bonus-%1.png" gives
// "/images/prey-bonus-improved-xp.png". A type outside the table gives an empty string instead of
// a broken path.
QString bonusImage(EPreyBonusType type, const char* pattern)
{
    const TBonusTexts* pTexts = bonusTexts(type);
    return pTexts ? QString::fromLatin1(pattern).arg(QLatin1String(pTexts->imagePart)) : QString();
}

}  // namespace

// Takes the name and the finished look at once and keeps no reference to the monster, so a changed
// list needs new entries.
TListRerollEntryInfo::TListRerollEntryInfo(const prey::TPreyMonsterInfo& monster, QObject* pParent)
    : QObject(pParent)
    , m_name(monster.Name)
    , m_look(preyCreatureLook(monster.Outfit))
{
}

TListRerollEntryInfo::~TListRerollEntryInfo() = default;

TPreyRenderInfo::TPreyRenderInfo(std::shared_ptr<prey::TPreyData> pPreyData,
                                 std::shared_ptr<::shared::IClockService> pClock, QObject* pParent)
    : QObject(pParent)
    , m_pPreyData(std::move(pPreyData))
    , m_pClock(std::move(pClock))
{
    // Tests the member, since the parameter was moved from. It comes first because the connections
    // and both fills below dereference the data.
    if (!m_pPreyData)
        throw std::invalid_argument("PreyRenderInfo created without PreyData");
    // Must exist before onMonsterRaceListChanged runs, which writes into it without a null check.
    m_pBestiarySelection = std::make_unique<TPreyBestiarySelectionSortProxyModel>();
    prey::TPreyData* pData = m_pPreyData.get();
    using D = prey::TPreyData;
    using Self = TPreyRenderInfo;
    // Signal joined to signal: nothing is cached for these values, so passing the change on is
    // enough to make bindings call the getters again.
    m_connections.addConnection(connect(pData, &D::stateChanged, this, &Self::stateChanged));
    m_connections.addConnection(connect(pData, &D::unlockOptionChanged, this, &Self::unlockOptionChanged));
    m_connections.addConnection(connect(pData, &D::timeLeftChanged, this, &Self::timeLeftChanged));
    m_connections.addConnection(
        connect(pData, &D::timeUntilFreeListRerollChanged, this, &Self::timeUntilFreeListRerollChanged));
    m_connections.addConnection(
        connect(pData, &D::automaticExtendTypeChanged, this, &Self::automaticExtendTypeChanged));
    m_connections.addConnection(connect(pData, &D::bonusChanged, this, &Self::bonusChanged));
    m_connections.addConnection(connect(pData, &D::monsterInformationChanged, this, &Self::monsterChanged));
    // The list changes go to slots instead, because the cached lists must be rebuilt before QML
    // hears of them.
    m_connections.addConnection(connect(pData, &D::monsterListChanged, this, &Self::onMonsterListChanged));
    m_connections.addConnection(connect(pData, &D::monsterRaceListChanged, this, &Self::onMonsterRaceListChanged));
    // The hunting-task races share the race list's slot, since each bestiary entry carries a mark
    // that depends on them.
    m_connections.addConnection(connect(pData, &D::huntingTaskRacesChanged, this, &Self::onMonsterRaceListChanged));
    // First fill from what the data already holds; without it both lists would stay empty until
    // the next change signal.
    onMonsterRaceListChanged();
    onMonsterListChanged();
}

TPreyRenderInfo::~TPreyRenderInfo()
{
    // Cuts the connections while the members still exist. QObject's own destructor would do so
    // only after the bestiary model and the lists are gone.
    m_connections.disconnectAll();
}

uint TPreyRenderInfo::preyId() const
{
    return static_cast<uint>(m_pPreyData->getPreyId());
}

bool TPreyRenderInfo::isLocked() const
{
    return m_pPreyData->getState() == EPreyState::LOCKED;
}

bool TPreyRenderInfo::isInactive() const
{
    // Choosing a creature for an empty slot still counts as inactive, so this and isSelecting can
    // both be true. In the two CHANGE_MONSTER states neither isInactive nor isActive is true.
    const EPreyState state = m_pPreyData->getState();
    return state == EPreyState::INACTIVE || state == EPreyState::GRID_SELECTION
        || state == EPreyState::BESTIARY_SELECTION;
}

bool TPreyRenderInfo::isActive() const
{
    return m_pPreyData->getState() == EPreyState::ACTIVE;
}

bool TPreyRenderInfo::isSelecting() const
{
    return isGridSelecting() || isBestiarySelecting();
}

bool TPreyRenderInfo::isGridSelecting() const
{
    // Covers both ways into the grid, with and without a creature to replace; isBestiarySelecting
    // pairs its two states likewise.
    const EPreyState state = m_pPreyData->getState();
    return state == EPreyState::GRID_SELECTION || state == EPreyState::GRID_SELECTION_CHANGE_MONSTER;
}

bool TPreyRenderInfo::isBestiarySelecting() const
{
    const EPreyState state = m_pPreyData->getState();
    return state == EPreyState::BESTIARY_SELECTION || state == EPreyState::BESTIARY_SELECTION_CHANGE_MONSTER;
}

TPreyRenderInfo::EQmlPreyUnlockOption TPreyRenderInfo::unlockOption() const
{
    // Translated by name, so the QML numbers need not match those of the prey enumeration. A value
    // not listed becomes UNLOCK_OPTION_NONE.
    switch (m_pPreyData->getUnlockOption()) {
    case prey::EPreyUnlockOption::PREMIUM_OR_STORE:
        return UNLOCK_OPTION_PREMIUM_OR_STORE;
    case prey::EPreyUnlockOption::STORE:
        return UNLOCK_OPTION_STORE;
    default:
        return UNLOCK_OPTION_NONE;
    }
}

QString TPreyRenderInfo::timeLeft() const
{
    const qint64 seconds = m_pPreyData->getTimeLeft();
    // Nothing left gives an empty text, 1 to 59 seconds give the "less than one minute" text, and
    // from 60 on the hour and minute clock is used.
    if (seconds <= 0)
        return QString();
    if (seconds < 60)
        return qtTrId("time_less_than_one_minute");
    return uihelpers::hourMinuteClockText(seconds);
}

double TPreyRenderInfo::timeLeftProgress() const
{
    // A fraction of the full period: 7200 seconds give 1.0 and 1800 give 0.25.
    return static_cast<double>(m_pPreyData->getTimeLeft()) / FULL_PREY_SECONDS;
}

QString TPreyRenderInfo::bonusIcon() const
{
    return bonusImage(m_pPreyData->getBonusType(), "/images/prey-bonus-%1.png");
}

QString TPreyRenderInfo::bonusIconSmall() const
{
    return bonusImage(m_pPreyData->getBonusType(), "/images/prey-bonus-%1-small.png");
}

QString TPreyRenderInfo::bonusValueText() const
{
    // Without a bonus type there is no value worth showing, so question marks take its place;
    // otherwise a value of 25 reads "+25%".
    if (m_pPreyData->getBonusType() == EPreyBonusType::NONE)
        return QStringLiteral("+??%");
    return QStringLiteral("+%1%").arg(m_pPreyData->getBonusValue());
}

uint TPreyRenderInfo::bonusGrade() const
{
    return m_pPreyData->getBonusGrade();
}

QString TPreyRenderInfo::bonusGradeText() const
{
    const uint grade = bonusGrade();
    // One star per possible grade, filled up to the current one: grade 3 gives three filled and
    // seven hollow stars. The text is always MAXIMUM_BONUS_GRADE characters long, even if the
    // grade is higher.
    QString stars;
    for (uint position = 0; position < MAXIMUM_BONUS_GRADE; ++position)
        stars += position < grade ? QChar(0x2605) : QChar(0x2606);
    return stars;
}

QString TPreyRenderInfo::bonusTypeText() const
{
    const TBonusTexts* pTexts = bonusTexts(m_pPreyData->getBonusType());
    // A type outside the table reads the same as no bonus.
    return qtTrId(pTexts ? pTexts->typeTextId : "prey_bonus_type_name_none");
}

QString TPreyRenderInfo::preyDescription() const
{
    const TBonusTexts* pTexts = bonusTexts(m_pPreyData->getBonusType());
    // Leaves before the value is filled in, because the none text goes out without one.
    if (!pTexts || m_pPreyData->getBonusType() == EPreyBonusType::NONE)
        return qtTrId("prey_bonus_description_name_none");
    return qtTrId(pTexts->descriptionTextId).arg(m_pPreyData->getBonusValue());
}

QString TPreyRenderInfo::monsterName() const
{
    return m_pPreyData->getMonsterInformation().Name;
}

// Built anew from the current outfit at each call, so the look getters in the header cannot show a
// stale creature.
TPreyCreatureLook TPreyRenderInfo::look() const
{
    return preyCreatureLook(m_pPreyData->getMonsterInformation().Outfit);
}

// The one source for the flag, the text and the progress of the free reroll, so that the three
// rest on the same rule and clock.
qint64 TPreyRenderInfo::secondsUntilFreeReroll() const
{
    return secondsUntilFreeListReroll(m_pPreyData->getFreeListRerollTime(), m_pClock);
}

bool TPreyRenderInfo::hasFreeListReroll() const
{
    // Free means exactly zero seconds remaining.
    return secondsUntilFreeReroll() == 0;
}

QString TPreyRenderInfo::timeToFreeListReroll() const
{
    return uihelpers::preyRerollTimeText(secondsUntilFreeReroll());
}

double TPreyRenderInfo::timeToFreeListRerollProgress() const
{
    return freeListRerollProgress(secondsUntilFreeReroll());
}

// The default branch makes any other extend type show as not extending.
TPreyRenderInfo::EQMLPreyAutomaticExtendType TPreyRenderInfo::automaticPreyExtendType() const
{
    switch (m_pPreyData->getAutomaticExtendType()) {
    case prey::EPreyAutomaticExtendType::BONUS_REROLL:
        return BONUS_REROLL;
    case prey::EPreyAutomaticExtendType::LOCK_PREY:
        return LOCK_PREY;
    default:
        return NOT_EXTENDING;
    }
}

QString TPreyRenderInfo::automaticExtendTypeText() const
{
    // Switches on the QML value rather than the raw one, so the text and the
    // automaticPreyExtendType property cannot disagree.
    switch (automaticPreyExtendType()) {
    case BONUS_REROLL:
        // Both texts go into one arg call, which replaces them in a single pass; a percent sign in
        // the first translation cannot be taken for the second placeholder.
        return QStringLiteral("%1: %2").arg(qtTrId("prey_auto_reroll"), qtTrId("enabled"));
    case LOCK_PREY:
        return QStringLiteral("%1: %2").arg(qtTrId("prey_lock_prey"), qtTrId("enabled"));
    default:
        return QStringLiteral("%1: %2").arg(qtTrId("prey_auto_extend"), qtTrId("disabled"));
    }
}

QObject* TPreyRenderInfo::bestiarySelectionModel() const
{
    return m_pBestiarySelection.get();
}

void TPreyRenderInfo::rerollPreyBonusClicked()
{
    // Only asks, naming the slot by its id; whoever is connected decides what happens. The next
    // two handlers work the same way.
    Q_EMIT requestBonusReroll(m_pPreyData->getPreyId());
}

void TPreyRenderInfo::listRerollClicked()
{
    Q_EMIT requestListReroll(m_pPreyData->getPreyId());
}

void TPreyRenderInfo::choosePreyClicked()
{
    Q_EMIT requestChoosePrey(m_pPreyData->getPreyId());
}

void TPreyRenderInfo::confirmGridPreyCreatureClicked(int Index)
{
    const auto offered = m_pPreyData->getMonsterList();
    // Checked against the list as it is now, since it may have changed after the view drew it.
    // With nine creatures 0 to 8 pass; the negative test also protects the cast to unsigned below.
    if (Index < 0 || Index >= static_cast<int>(offered.size())) {
        qCWarning(preyPanelLog) << "Prey slot" << preyId() << "offers no creature" << Index << "of" << offered.size();
        return;
    }
    // The action carries the position in the list, not a race id, so it has meaning only for the
    // list of this slot.
    Q_EMIT publishGameAction(
        std::make_shared<gameactions::TGameActionSelectPreyMonsterFromList>(preyId(), static_cast<quint32>(Index)));
}

void TPreyRenderInfo::confirmBestiaryPreyCreatureClicked(int MonsterRaceID)
{
    const auto races = m_pPreyData->getMonsterRaceList();
    // Searches the slot's whole race list, not the filtered model, so the current filter text has
    // no influence on what may be confirmed.
    if (std::find(races.begin(), races.end(), MonsterRaceID) == races.end()) {
        qCWarning(preyPanelLog) << "Prey slot" << preyId() << "does not offer race" << MonsterRaceID;
        return;
    }
    // Here the race id itself is sent, unlike the grid choice with its list position.
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionSelectPreyMonsterFromBestiary>(
        preyId(), static_cast<quint32>(MonsterRaceID)));
}

void TPreyRenderInfo::unlockPermanentlyClicked()
{
    // Opens the store at the permanent slot offer; unlockWithPermiumClicked opens a whole category
    // instead. Neither changes the slot's state here.
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionOpenStore>(
        store::TStoreOpenParameters::openByOfferType(0, PREY_STORE_OFFER_PERMANENT_PREY_SLOT)));
}

void TPreyRenderInfo::unlockWithPermiumClicked()
{
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionOpenStore>(
        store::TStoreOpenParameters::openByCategoryType(0, PREY_STORE_CATEGORY_PREMIUM_TIME)));
}

void TPreyRenderInfo::autoExtendPreydClicked(int QMLAutoExtendType)
{
    // Starts from NOT_EXTENDING, so a number from QML that matches neither enumerator asks for
    // extension to be switched off.
    prey::EPreyAutomaticExtendType type = prey::EPreyAutomaticExtendType::NOT_EXTENDING;
    if (QMLAutoExtendType == BONUS_REROLL)
        type = prey::EPreyAutomaticExtendType::BONUS_REROLL;
    else if (QMLAutoExtendType == LOCK_PREY)
        type = prey::EPreyAutomaticExtendType::LOCK_PREY;
    Q_EMIT requestChangeAutoExtendType(m_pPreyData->getPreyId(), type);
}

void TPreyRenderInfo::setMonsterRacesFilter(const QString& NameFilter)
{
    // The same text again is dropped here, which spares a rebuild of all entries.
    if (NameFilter == m_nameFilter)
        return;
    m_nameFilter = NameFilter;
    // Rebuilds the entries first, then applies the new text to the model.
    onMonsterRaceListChanged();
    m_pBestiarySelection->setFilterText(NameFilter);
}

void TPreyRenderInfo::onMonsterListChanged()
{
    // The old entries are taken out before new ones are appended; the callback lets the helper
    // announce the change.
    replaceQmlObjectList(m_listRerollData, [this] { Q_EMIT listRerollDataChanged(); });
    // Entries follow the order of the offered list. confirmGridPreyCreatureClicked relies on that,
    // because QML hands back a position. Each entry is a child of this object.
    for (const prey::TPreyMonsterInfo& monster : m_pPreyData->getMonsterList())
        m_listRerollData.append(new TListRerollEntryInfo(monster, this));
    // A second signal after the appends, so that QML reads the filled list and not just the
    // emptied one.
    Q_EMIT listRerollDataChanged();
}

void TPreyRenderInfo::onMonsterRaceListChanged()
{
    // Fetched once before the loop, for the lookup made with each race.
    const auto huntingTaskRaces = m_pPreyData->getHuntingTaskRaces();
    std::vector<TPreyBestiarySelectionEntry> entries;
    const auto raceIds = m_pPreyData->getMonsterRaceList();
    entries.reserve(raceIds.size());
    for (const prey::TMonsterRaceID raceId : raceIds) {
        TPreyBestiarySelectionEntry entry;
        entry.raceId = raceId;
        // The race list holds only ids, so names come from the static monster data, with their
        // words capitalized for display.
        entry.name = uihelpers::capitalizeWords(uihelpers::staticMonsterData(raceId).m_name);
        // Lowered once here, so it need not be done again for each comparison.
        entry.lowerCaseName = entry.name.toLower();
        entry.isHuntingTaskSelected = huntingTaskRaces.count(raceId) > 0;
        entries.push_back(std::move(entry));
    }
    // The source gets its complete new entries before the proxy is refreshed; the other way round
    // the refresh would work on the old ones.
    m_pBestiarySelection->source().setEntries(entries);
    m_pBestiarySelection->refresh();
    Q_EMIT bestiarySelectionDataChanged();
}

}  // namespace marok::gamewindow
