/*
 * Keeps a character's sidebar and widget settings as records in memory, moves them to and from one
 * JSON section and signals changes. fromJson fills the records, repairs the battle lists,
 * publishes the tactics action and only then emits change signals. Most setters run through
 * storeRecord, which also reports a change made by the user; the battle lists have setters of
 * their own, because their signal carries a list id. The tactics factory has to be set before
 * fromJson for the action to go out.
 */
#include "config/sidebaroptions.h"

#include "config/sidebarwidgetoptionsjson.h"
#include "shared/json/jsonvalidators.h"

#include <QMetaType>

#include <stdexcept>

namespace marok::config {

namespace {

// These strings are the member names of the stored section, shared by toJson and fromJson. With
// another spelling, the values in existing files would no longer be found, so names such as
// "sidebarPanelsMangerOptions" and "deoptSearchWidgetOptions" have to stay exactly as they are.
const QString PANELS_ORDER = QStringLiteral("sidebarPanelsMangerOptions");
const QString PANELS_OPTIONS = QStringLiteral("sidebarPanelsOptions");
const QString WIDGET_LAYOUT = QStringLiteral("sidebarWidgetsMangerOptions");
const QString PREY = QStringLiteral("preyWidgetOptions");
const QString BATTLE_LISTS = QStringLiteral("battleListsOptions");
const QString SKILLS = QStringLiteral("skillsWidgetOptions");
const QString SPELL_LIST = QStringLiteral("spellListWidgetOptions");
const QString VIP = QStringLiteral("vipWidgetOptions");
const QString HUNTING_SESSION = QStringLiteral("huntingSessionAnalyserWidgetOptions");
const QString IMPACT = QStringLiteral("impactAnalyserWidgetOptions");
const QString DAMAGE_INPUT = QStringLiteral("damageInputAnalyserWidgetOptions");
const QString LOOT_ANALYSER = QStringLiteral("lootAnalyserWidgetOptions");
// The stored name differs from the one used in the code: the waste analyser is filed as
// supplyAnalyser, and the progress analyser below as xpAnalyser.
const QString WASTE = QStringLiteral("supplyAnalyserWidgetOptions");
const QString LOOT_TRACKER = QStringLiteral("lootTrackerWidgetOptions");
const QString PROGRESS = QStringLiteral("xpAnalyserWidgetOptions");
const QString QUEST_TRACKER = QStringLiteral("questTrackerWidgetOptions");
const QString BESTIARY_TRACKER = QStringLiteral("bestiaryTrackerWidgetOptions");
const QString BOSS_TRACKER = QStringLiteral("bossTrackerWidgetOptions");
const QString NPC_TRADE = QStringLiteral("npcTradeOptions");
const QString CONTAINERS = QStringLiteral("containersOptions");
const QString UNJUSTIFIED_POINTS = QStringLiteral("unjustifiedPointsOptions");
const QString ANALYTICS_SELECTOR = QStringLiteral("analyticsSelectorOptions");
const QString TOURNAMENT_LEADERBOARD = QStringLiteral("tournamentLeaderboardWidgetOptions");
const QString DEPOT_SEARCH = QStringLiteral("deoptSearchWidgetOptions");
const QString PARTY_HUNT = QStringLiteral("partyHuntAnalyserOptions");
const QString IMBUEMENT_TRACKER = QStringLiteral("imbuementTrackerWidgetOptions");

// Replaces the record only when the section holds the member as an object.
template <typename TRecord>
void readMember(const QJsonObject& section, const QString& key, TRecord& stored, TRecord (*reader)(const QJsonObject&))
{
    ::shared::TJsonObjectValidator validator(section);
    // A member that is missing or of another type leaves the record as it was: the defaults on a
    // first read, or the values of an earlier read or setter on a later one.
    if (validator.value(key).hasType(QJsonValue::Object).isValid())
        stored = reader(section.value(key).toObject());
}

// Used when no list carries the party view flag, both by the normalisation and by
// makePartyViewBattleList; apart from that flag the record has its default values.
TBattleListWidgetOptions defaultPartyViewBattleList()
{
    TBattleListWidgetOptions options;
    options.isPartyView = true;
    return options;
}

TBattleListWidgetOptions defaultPrimaryBattleList()
{
    TBattleListWidgetOptions options;
    options.isPrimary = true;
    return options;
}

// The first entry in ascending id order that carries the flag; null when none does.
const TBattleListWidgetOptions* firstFlagged(const TBattleListsOptions& battleLists,
                                             bool TBattleListWidgetOptions::*flag)
{
    // The pointer leads into the container passed in, so it is good only while that entry exists.
    // The callers that go on to change the lists copy the record first.
    for (const auto& [id, options] : battleLists) {
        if (options.*flag)
            return &options;
    }
    return nullptr;
}

void dropFlagged(TBattleListsOptions& battleLists, bool TBattleListWidgetOptions::*flag)
{
    // erase returns the entry after the removed one, so each turn advances either by erase or by
    // the increment, not by both. The whole entry goes, not just its flag.
    for (auto entry = battleLists.begin(); entry != battleLists.end();) {
        if (entry->second.*flag)
            entry = battleLists.erase(entry);
        else
            ++entry;
    }
}

// The first flagged entry keeps the flag, later ones lose it; with none, `id` gets `fallback`.
void keepFirstFlag(TBattleListsOptions& battleLists, bool TBattleListWidgetOptions::*flag,
                   marok::gamewindow::TBattleListID id, const TBattleListWidgetOptions& fallback)
{
    // With the flag on lists 3 and 7, list 3 keeps it and list 7 stays as a list without it; no
    // entry is removed here.
    bool found = false;
    for (auto& [listId, options] : battleLists) {
        if (options.*flag) {
            if (found)
                options.*flag = false;
            found = true;
        }
    }
    // The assignment creates the entry or replaces the one standing at `id`.
    if (!found)
        battleLists[id] = fallback;
}

}  // namespace

TSidebarOptions::TSidebarOptions(QObject* pParent)
    : ICharacterConfigurationBase(pParent)
{
    // Under the name the battle-list signal carries, so that queued connections and spies know it.
    qRegisterMetaType<marok::gamewindow::TBattleListID>("marok::gamewindow::TBattleListID");
    // The default layout shows the primary battle list in the first sidebar, under the same id at
    // which the normalisation below files its options. The two have to agree, or the widget would
    // refer to a list without options.
    m_sidebarWidgetLayout.appendToFirstSidebar(SIDEBAR_WIDGET_TYPE_BATTLE_LIST,
                                               marok::gamewindow::DEFAULT_PRIMARY_BATTLE_LIST_ID);
    // The map is still empty, so this call creates both default lists. It emits no signal.
    normaliseBattleLists();
}

TSidebarOptions::~TSidebarOptions() = default;

// An empty factory is allowed; fromJson tests for it and then publishes nothing. Setting a factory
// after a read does not publish the options already loaded.
void TSidebarOptions::setTacticsActionFactory(TTacticsActionFactory factory)
{
    m_tacticsActionFactory = std::move(factory);
}

QString TSidebarOptions::getKey() const
{
    return QStringLiteral("sidebars");
}

QJsonObject TSidebarOptions::toJson() const
{
    // Every record is written, defaults included, so a later read finds each member. QJsonObject
    // keeps its members sorted by key, so the order here has no effect on the file.
    // m_hasPlayersWidgetLayout is not written; fromJson works it out anew.
    return {{PANELS_ORDER, writeSidebarPanelsOrder(m_sidebarPanelsOrder)},
            {PANELS_OPTIONS, writeSidebarPanelsOptions(m_sidebarPanelsOptions)},
            {WIDGET_LAYOUT, writeSidebarWidgetLayout(m_sidebarWidgetLayout)},
            {PREY, writeWidgetContentOptions(m_preyWidgetOptions)},
            {BATTLE_LISTS, writeBattleListsOptions(m_battleLists)},
            {SKILLS, writeSkillsWidgetOptions(m_skillsWidgetOptions)},
            {SPELL_LIST, writeSpellListWidgetOptions(m_spellListWidgetOptions)},
            {VIP, writeVipWidgetOptions(m_vipWidgetOptions)},
            {HUNTING_SESSION, writeWidgetContentOptions(m_huntingSessionAnalyserWidgetOptions)},
            {IMPACT, writeWidgetContentOptions(m_impactAnalyserWidgetOptions)},
            {DAMAGE_INPUT, writeWidgetContentOptions(m_damageInputAnalyserWidgetOptions)},
            {LOOT_ANALYSER, writeWidgetContentOptions(m_lootAnalyserWidgetOptions)},
            {WASTE, writeWidgetContentOptions(m_wasteAnalyserWidgetOptions)},
            {LOOT_TRACKER, writeWidgetContentOptions(m_lootTrackerWidgetOptions)},
            {PROGRESS, writeWidgetContentOptions(m_progressAnalyserWidgetOptions)},
            {QUEST_TRACKER, writeWidgetContentOptions(m_questTrackerWidgetOptions)},
            {BESTIARY_TRACKER, writeBestiaryTrackerWidgetOptions(m_bestiaryTrackerWidgetOptions)},
            {BOSS_TRACKER, writeBossTrackerWidgetOptions(m_bossTrackerWidgetOptions)},
            {NPC_TRADE, writeNpcTradeOptions(m_npcTradeOptions)},
            {CONTAINERS, writeContainersOptions(m_containersOptions)},
            {UNJUSTIFIED_POINTS, writeWidgetContentOptions(m_unjustifiedPointsWidgetOptions)},
            {ANALYTICS_SELECTOR, writeWidgetContentOptions(m_analyticsSelectorWidgetOptions)},
            {TOURNAMENT_LEADERBOARD, writeTournamentLeaderboardWidgetOptions(m_tournamentLeaderboardWidgetOptions)},
            {DEPOT_SEARCH, writeDepotSearchWidgetOptions(m_depotSearchWidgetOptions)},
            {PARTY_HUNT, writeWidgetContentOptions(m_partyHuntAnalyserWidgetOptions)},
            {IMBUEMENT_TRACKER, writeImbuementTrackerWidgetOptions(m_imbuementTrackerWidgetOptions)}};
}

void TSidebarOptions::fromJson(const QJsonObject& section)
{
    readMember(section, PANELS_ORDER, m_sidebarPanelsOrder, &readSidebarPanelsOrder);
    readMember(section, PANELS_OPTIONS, m_sidebarPanelsOptions, &readSidebarPanelsOptions);
    readMember(section, WIDGET_LAYOUT, m_sidebarWidgetLayout, &readSidebarWidgetLayout);
    // Assigned afresh on each read, so a true left by an earlier setSidebarWidgetsManagerOptions
    // does not carry over to the newly read layout.
    m_hasPlayersWidgetLayout = isStoredOnDisk();
    readMember(section, PREY, m_preyWidgetOptions, &readWidgetContentOptions);
    // The battle lists come from the file alone; normalisation adds what it lacks.
    m_battleLists.clear();
    // Unlike the other records, the lists do not keep earlier values when the member is missing:
    // the map then stays empty until normaliseBattleLists fills in the defaults.
    readMember(section, BATTLE_LISTS, m_battleLists, &readBattleListsOptions);
    readMember(section, SKILLS, m_skillsWidgetOptions, &readSkillsWidgetOptions);
    readMember(section, SPELL_LIST, m_spellListWidgetOptions, &readSpellListWidgetOptions);
    readMember(section, VIP, m_vipWidgetOptions, &readVipWidgetOptions);
    readMember(section, HUNTING_SESSION, m_huntingSessionAnalyserWidgetOptions, &readWidgetContentOptions);
    readMember(section, IMPACT, m_impactAnalyserWidgetOptions, &readWidgetContentOptions);
    readMember(section, DAMAGE_INPUT, m_damageInputAnalyserWidgetOptions, &readWidgetContentOptions);
    readMember(section, LOOT_ANALYSER, m_lootAnalyserWidgetOptions, &readWidgetContentOptions);
    readMember(section, WASTE, m_wasteAnalyserWidgetOptions, &readWidgetContentOptions);
    readMember(section, LOOT_TRACKER, m_lootTrackerWidgetOptions, &readWidgetContentOptions);
    readMember(section, PROGRESS, m_progressAnalyserWidgetOptions, &readWidgetContentOptions);
    readMember(section, QUEST_TRACKER, m_questTrackerWidgetOptions, &readWidgetContentOptions);
    readMember(section, BESTIARY_TRACKER, m_bestiaryTrackerWidgetOptions, &readBestiaryTrackerWidgetOptions);
    readMember(section, BOSS_TRACKER, m_bossTrackerWidgetOptions, &readBossTrackerWidgetOptions);
    readMember(section, NPC_TRADE, m_npcTradeOptions, &readNpcTradeOptions);
    readMember(section, CONTAINERS, m_containersOptions, &readContainersOptions);
    readMember(section, UNJUSTIFIED_POINTS, m_unjustifiedPointsWidgetOptions, &readWidgetContentOptions);
    readMember(section, ANALYTICS_SELECTOR, m_analyticsSelectorWidgetOptions, &readWidgetContentOptions);
    readMember(section, TOURNAMENT_LEADERBOARD, m_tournamentLeaderboardWidgetOptions,
               &readTournamentLeaderboardWidgetOptions);
    readMember(section, DEPOT_SEARCH, m_depotSearchWidgetOptions, &readDepotSearchWidgetOptions);
    readMember(section, PARTY_HUNT, m_partyHuntAnalyserWidgetOptions, &readWidgetContentOptions);
    readMember(section, IMBUEMENT_TRACKER, m_imbuementTrackerWidgetOptions, &readImbuementTrackerWidgetOptions);
    // This has to come before the action and the signals, since a receiver may call
    // getPrimaryBattleListOptions, which throws when no list is primary.
    normaliseBattleLists();

    // The server learns the character's tactics before any widget shows them.
    if (m_tacticsActionFactory)
        Q_EMIT publishGameAction(m_tacticsActionFactory(m_sidebarPanelsOptions));

    // The signals wait until all records are read, so that the receiver of one may also look at
    // another. configurationChangedFromUserInput is not among them, because these values come from
    // the stored section and not from the user.
    Q_EMIT sidebarPanelsManagerOptionsChanged();
    Q_EMIT sidebarPanelsOptionsChanged();
    Q_EMIT sidebarWidgetsManagerOptionsChanged();
    Q_EMIT preyWidgetOptionsChanged();
    // A copy: a receiver may change the lists.
    const TBattleListsOptions battleLists = m_battleLists;
    // The loop runs after the normalisation, so default lists that the section lacked are
    // announced as well.
    for (const auto& entry : battleLists)
        Q_EMIT battleListWidgetOptionsChanged(entry.first);
    Q_EMIT skillsWidgetOptionsChanged();
    Q_EMIT spellListWidgetOptionsChanged();
    Q_EMIT vipWidgetOptionsChanged();
    Q_EMIT huntingSessionAnalyserWidgetOptionsChanged();
    Q_EMIT impactAnalyserWidgetOptionsChanged();
    Q_EMIT lootAnalyserWidgetOptionsChanged();
    Q_EMIT wasteAnalyserWidgetOptionsChanged();
    Q_EMIT lootTrackerWidgetOptionsChanged();
    Q_EMIT progressAnalyserWidgetOptionsChanged();
    Q_EMIT questTrackerWidgetOptionsChanged();
    Q_EMIT bestiaryTrackerWidgetOptionsChanged();
    Q_EMIT npcTradeOptionsChanged();
    Q_EMIT optionsForAllContainersChanged();
    Q_EMIT unjustifiedPointsWidgetOptionsChanged();
    Q_EMIT analyticsSelectorWidgetOptionsChanged();
    Q_EMIT tournamentLeaderboardWidgetOptionsChanged();
    Q_EMIT depotSearchWidgetOptionsChanged();
    Q_EMIT partyHuntAnalyserhWidgetOptionsChanged();
}

// The common path of the setters. An equal value ends without a signal, so a receiver that writes
// back what it has just read starts no endless round. Otherwise the record is stored first, so
// that a receiver of `changed` already gets the new value from the getter, and the general change
// signal follows last. `changed` points to the signal that belongs to the record.
template <typename TRecord>
void TSidebarOptions::storeRecord(TRecord& stored, const TRecord& options, void (TSidebarOptions::*changed)())
{
    if (options == stored)
        return;
    stored = options;
    // Signals are ordinary member functions and Q_EMIT expands to nothing, so a signal can be
    // called through a member pointer like any other method.
    Q_EMIT(this->*changed)();
    Q_EMIT configurationChangedFromUserInput();
}

// Runs in the constructor and in fromJson; the setters store the flags as they are given. The
// primary flag is settled last, so whatever the party view step writes, a primary list exists at
// the end, as getPrimaryBattleListOptions requires.
void TSidebarOptions::normaliseBattleLists()
{
    keepFirstFlag(m_battleLists, &TBattleListWidgetOptions::isPartyView,
                  marok::gamewindow::DEFAULT_PARTY_VIEW_BATTLE_LIST_ID, defaultPartyViewBattleList());
    keepFirstFlag(m_battleLists, &TBattleListWidgetOptions::isPrimary,
                  marok::gamewindow::DEFAULT_PRIMARY_BATTLE_LIST_ID, defaultPrimaryBattleList());
}

// The reference shows the live record, as with the other getters here that return one: a later
// setter or read changes what it shows, so a caller that needs the old value has to copy it.
const std::vector<qint32>& TSidebarOptions::getSidebarPanelsManagerOptions() const
{
    return m_sidebarPanelsOrder;
}

void TSidebarOptions::setSidebarPanelsManagerOptions(const std::vector<qint32>& panelsOrder)
{
    storeRecord(m_sidebarPanelsOrder, panelsOrder, &TSidebarOptions::sidebarPanelsManagerOptionsChanged);
}

const TSidebarPanelsOptions& TSidebarOptions::getSidebarPanelsOptions() const
{
    return m_sidebarPanelsOptions;
}

void TSidebarOptions::setSidebarPanelsOptions(const TSidebarPanelsOptions& options)
{
    storeRecord(m_sidebarPanelsOptions, options, &TSidebarOptions::sidebarPanelsOptionsChanged);
}

const TSidebarWidgetLayout& TSidebarOptions::getSidebarWidgetsManagerOptions() const
{
    return m_sidebarWidgetLayout;
}

void TSidebarOptions::setSidebarWidgetsManagerOptions(const TSidebarWidgetLayout& layout)
{
    // Before the announcement: a restore it starts keeps this layout's sizes.
    m_hasPlayersWidgetLayout = true;
    // An equal layout emits nothing, but the flag above is set all the same: handing in the
    // current default layout turns it into the player's own.
    storeRecord(m_sidebarWidgetLayout, layout, &TSidebarOptions::sidebarWidgetsManagerOptionsChanged);
}

const TWidgetContentOptions& TSidebarOptions::getPreyWidgetOptions() const
{
    return m_preyWidgetOptions;
}

void TSidebarOptions::setPreyWidgetOptions(const TWidgetContentOptions& options)
{
    storeRecord(m_preyWidgetOptions, options, &TSidebarOptions::preyWidgetOptionsChanged);
}

// A caller that wants to edit several lists takes a copy, changes it and hands it to
// setBattleListsOptions, as makePrimaryBattleList does; that way the change is compared and
// announced.
const TBattleListsOptions& TSidebarOptions::getBattleListsOptions() const
{
    return m_battleLists;
}

const TBattleListWidgetOptions& TSidebarOptions::getPrimaryBattleListOptions() const
{
    // A primary list exists after construction and after each read. The exception is met when a
    // setter or a removal has since taken it away. The returned reference belongs to the map
    // entry, so it should not be kept across a change of the lists.
    const TBattleListWidgetOptions* pPrimary = firstFlagged(m_battleLists, &TBattleListWidgetOptions::isPrimary);
    if (pPrimary == nullptr)
        throw std::runtime_error("there are no options for the primary battle list");
    return *pPrimary;
}

void TSidebarOptions::setBattleListsOptions(const TBattleListsOptions& battleLists)
{
    // storeRecord does not fit here, since it takes a signal without arguments and this one
    // carries an id.
    if (battleLists == m_battleLists)
        return;
    m_battleLists = battleLists;
    // Each list of the new set is announced, even one whose options stayed the same. The loop runs
    // over the argument because a receiver may change m_battleLists meanwhile; an argument that is
    // the member itself has already left as equal.
    for (const auto& entry : battleLists)
        Q_EMIT battleListWidgetOptionsChanged(entry.first);
    Q_EMIT configurationChangedFromUserInput();
}

void TSidebarOptions::setBattleListWidgetOptions(marok::gamewindow::TBattleListID id,
                                                 const TBattleListWidgetOptions& options)
{
    // A new id creates an entry, a known one is replaced whole. There is no comparison, so both
    // signals go out even for equal options.
    m_battleLists[id] = options;
    Q_EMIT battleListWidgetOptionsChanged(id);
    Q_EMIT configurationChangedFromUserInput();
}

void TSidebarOptions::removeBattleListWidgetOptions(marok::gamewindow::TBattleListID id)
{
    // An unknown id erases nothing, yet the change is still reported. The removal is told by the
    // general signal alone, not by battleListWidgetOptionsChanged.
    m_battleLists.erase(id);
    Q_EMIT configurationChangedFromUserInput();
}

// Moves the primary record to another number instead of setting a flag there. With the primary
// list at 2 and an ordinary list at 5, a call with 5 drops entry 2 and puts its record at 5, where
// it replaces the ordinary list's options. If `id` is already the only primary list, the result
// equals the current lists and no signal goes out.
void TSidebarOptions::makePrimaryBattleList(marok::gamewindow::TBattleListID id)
{
    const TBattleListWidgetOptions* pPrimary = firstFlagged(m_battleLists, &TBattleListWidgetOptions::isPrimary);
    const TBattleListWidgetOptions record = pPrimary != nullptr ? *pPrimary : defaultPrimaryBattleList();
    // The work is done on a copy, because setBattleListsOptions compares its argument with
    // m_battleLists; after an edit in place it would see no difference and stay silent.
    TBattleListsOptions battleLists = m_battleLists;
    dropFlagged(battleLists, &TBattleListWidgetOptions::isPrimary);
    battleLists[id] = record;
    setBattleListsOptions(battleLists);
}

// Works like makePrimaryBattleList, with one more step for a primary list that stands in the way.
void TSidebarOptions::makePartyViewBattleList(marok::gamewindow::TBattleListID id)
{
    const TBattleListWidgetOptions* pPartyView = firstFlagged(m_battleLists, &TBattleListWidgetOptions::isPartyView);
    const TBattleListWidgetOptions record = pPartyView != nullptr ? *pPartyView : defaultPartyViewBattleList();
    TBattleListsOptions battleLists = m_battleLists;
    // Dropping comes before the lookup, so a call with the party view's present number finds
    // nothing to displace and ends with unchanged lists.
    dropFlagged(battleLists, &TBattleListWidgetOptions::isPartyView);
    // The primary list standing at `id` moves aside to the primary list's own number.
    const auto displaced = battleLists.find(id);
    // This has to happen before `record` is written to `id`, which overwrites the entry. With the
    // party view at 4 and the primary list at 6, where 6 is not the primary list's own number, a
    // call with 6 drops entry 4, copies the primary record to its own number and then makes 6 the
    // party view.
    if (displaced != battleLists.end() && displaced->second.isPrimary)
        battleLists[marok::gamewindow::DEFAULT_PRIMARY_BATTLE_LIST_ID] = displaced->second;
    battleLists[id] = record;
    setBattleListsOptions(battleLists);
}

// Defines the getter and setter of one record; the class still has to declare both. `Type` must be
// the very type of `member`, since storeRecord deduces a single record type from its two
// arguments. The signal has to be one without parameters.
#define MAROK_SIDEBAR_RECORD(Name, Type, member, signal)                                                               \
    const Type& TSidebarOptions::get##Name() const                                                                     \
    {                                                                                                                  \
        return member;                                                                                                 \
    }                                                                                                                  \
    void TSidebarOptions::set##Name(const Type& options)                                                               \
    {                                                                                                                  \
        storeRecord(member, options, &TSidebarOptions::signal);                                                        \
    }

// The signal is passed in full instead of being built from the name, because the two do not always
// match: ContainersOptions announces itself through optionsForAllContainersChanged.
MAROK_SIDEBAR_RECORD(SkillsWidgetOptions, TSkillsWidgetOptions, m_skillsWidgetOptions, skillsWidgetOptionsChanged)
MAROK_SIDEBAR_RECORD(SpellListWidgetOptions, TSpellListWidgetOptions, m_spellListWidgetOptions,
                     spellListWidgetOptionsChanged)
MAROK_SIDEBAR_RECORD(VipWidgetOptions, TVipWidgetOptions, m_vipWidgetOptions, vipWidgetOptionsChanged)
MAROK_SIDEBAR_RECORD(HuntingSessionAnalyserWidgetOptions, TSidebarWidgetOptions, m_huntingSessionAnalyserWidgetOptions,
                     huntingSessionAnalyserWidgetOptionsChanged)
MAROK_SIDEBAR_RECORD(ImpactAnalyserWidgetOptions, TSidebarWidgetOptions, m_impactAnalyserWidgetOptions,
                     impactAnalyserWidgetOptionsChanged)
MAROK_SIDEBAR_RECORD(DamageInputAnalyserWidgetOptions, TSidebarWidgetOptions, m_damageInputAnalyserWidgetOptions,
                     damageInputAnalyserWidgetOptionsChanged)
MAROK_SIDEBAR_RECORD(LootAnalyserWidgetOptions, TSidebarWidgetOptions, m_lootAnalyserWidgetOptions,
                     lootAnalyserWidgetOptionsChanged)
MAROK_SIDEBAR_RECORD(WasteAnalyserWidgetOptions, TSidebarWidgetOptions, m_wasteAnalyserWidgetOptions,
                     wasteAnalyserWidgetOptionsChanged)
MAROK_SIDEBAR_RECORD(LootTrackerWidgetOptions, TSidebarWidgetOptions, m_lootTrackerWidgetOptions,
                     lootTrackerWidgetOptionsChanged)
MAROK_SIDEBAR_RECORD(ProgressAnalyserWidgetOptions, TSidebarWidgetOptions, m_progressAnalyserWidgetOptions,
                     progressAnalyserWidgetOptionsChanged)
MAROK_SIDEBAR_RECORD(QuestTrackerWidgetOptions, TWidgetContentOptions, m_questTrackerWidgetOptions,
                     questTrackerWidgetOptionsChanged)
MAROK_SIDEBAR_RECORD(BestiaryTrackerWidgetOptions, TBestiaryTrackerWidgetOptions, m_bestiaryTrackerWidgetOptions,
                     bestiaryTrackerWidgetOptionsChanged)
MAROK_SIDEBAR_RECORD(BossTrackerWidgetOptions, TBossTrackerWidgetOptions, m_bossTrackerWidgetOptions,
                     bossTrackerWidgetOptionsChanged)
MAROK_SIDEBAR_RECORD(NpcTradeOptions, TNpcTradeOptions, m_npcTradeOptions, npcTradeOptionsChanged)
MAROK_SIDEBAR_RECORD(ContainersOptions, TContainersOptions, m_containersOptions, optionsForAllContainersChanged)
MAROK_SIDEBAR_RECORD(UnjustifiedPointsWidgetOptions, TWidgetContentOptions, m_unjustifiedPointsWidgetOptions,
                     unjustifiedPointsWidgetOptionsChanged)
MAROK_SIDEBAR_RECORD(AnalyticsSelectorWidgetOptions, TWidgetContentOptions, m_analyticsSelectorWidgetOptions,
                     analyticsSelectorWidgetOptionsChanged)
MAROK_SIDEBAR_RECORD(TournamentLeaderboardWidgetOptions, TTournamentLeaderboardWidgetOptions,
                     m_tournamentLeaderboardWidgetOptions, tournamentLeaderboardWidgetOptionsChanged)
MAROK_SIDEBAR_RECORD(DepotSearchWidgetOptions, TDepotSearchWidgetOptions, m_depotSearchWidgetOptions,
                     depotSearchWidgetOptionsChanged)
MAROK_SIDEBAR_RECORD(PartyHuntAnalyserWidgetOptions, TSidebarWidgetOptions, m_partyHuntAnalyserWidgetOptions,
                     partyHuntAnalyserhWidgetOptionsChanged)
MAROK_SIDEBAR_RECORD(ImbuementTrackerWidgetOptions, TImbuementTrackerWidgetOptions, m_imbuementTrackerWidgetOptions,
                     imbuementTrackerWidgetOptionsChanged)

#undef MAROK_SIDEBAR_RECORD

}  // namespace marok::config
