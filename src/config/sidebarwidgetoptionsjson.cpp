/*
 * Converts the sidebar records to JSON objects and back, one write and read pair for each kind of
 * record. Numbers that stand for a choice pass through a TEnumTextTable, so the file holds texts
 * and the code holds numbers. Writers leave out most values without a text, and readers skip
 * unknown texts or fall back to a default, so a partly unusable object still yields a complete
 * record. The height and the maximised state lie flat beside a widget's own members, and therefore
 * withContent() and readWidgetContentOptions() work on the same object as the widget's code. Keys
 * and texts form the stored format: changing one on one side loses the stored setting.
 */
#include "config/sidebarwidgetoptionsjson.h"

#include "shared/json/jsonvalidators.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QtDebug>
#include <QtMath>

#include <cmath>
#include <limits>

namespace marok::config {

// Keeps the order of the entries. Texts are converted once here, so lookups compare QStrings; they
// have to be Latin-1.
TEnumTextTable::TEnumTextTable(std::initializer_list<std::pair<qint32, const char*>> entries)
{
    for (const auto& [value, text] : entries)
        m_entries.emplace_back(value, QString::fromLatin1(text));
}

// A linear search in which the first match wins. The result is empty for a number without an
// entry, and the caller decides whether to drop it or replace it.
std::optional<QString> TEnumTextTable::text(qint32 value) const
{
    for (const auto& entry : m_entries) {
        if (entry.first == value)
            return entry.second;
    }
    return std::nullopt;
}

// The reverse lookup matches exactly, including case: "byName" is found, "byname" is not.
std::optional<qint32> TEnumTextTable::value(const QString& text) const
{
    for (const auto& entry : m_entries) {
        if (entry.second == text)
            return entry.first;
    }
    return std::nullopt;
}

// Built on the first call, as are the tables below, so they do not depend on the order in which
// static objects are initialised. The numbers have gaps: 2, 7 and 9 have no text, and a layout
// entry of such a type is not written.
const TEnumTextTable& sidebarWidgetTypeTexts()
{
    static const TEnumTextTable table{{0, "skills"},
                                      {1, "battleList"},
                                      {3, "vip"},
                                      {4, "unjustifiedPoints"},
                                      {5, "prey"},
                                      {6, "spellList"},
                                      {8, "container"},
                                      {10, "questTracker"},
                                      {11, "bestiaryTracker"},
                                      {12, "bossCooldowns"},
                                      {13, "lootTracker"},
                                      {14, "xpAnalyser"},
                                      {15, "lootAnalyser"},
                                      {16, "wasteAnalyser"},
                                      {17, "impactAnalyser"},
                                      {18, "damageInputAnalyser"},
                                      {19, "huntingSessionAnalyser"},
                                      {20, "analyticsSelector"},
                                      {21, "tournamentLeaderboard"},
                                      {22, "partyHuntAnalyser"},
                                      {23, "imbuementTracker"}};
    return table;
}

const TEnumTextTable& sidebarPanelTypeTexts()
{
    static const TEnumTextTable table{{0, "minimap"}, {1, "inventoryStatus"}, {2, "hitpointManabar"}, {3, "buttons"}};
    return table;
}

// The position in a stored list is the rank of the criterion, so ["byState", "byName"] reads as
// {2, 0}.
const TEnumTextTable& vipSortOrderTexts()
{
    static const TEnumTextTable table{{0, "byName"}, {1, "byType"}, {2, "byState"}};
    return table;
}

// Ascending and descending are separate values here, with no direction member beside them; entry 0
// must stay the one that BATTLE_LIST_SORT_BY_AGE_ASCENDING names.
const TEnumTextTable& battleListSortOrderTexts()
{
    static const TEnumTextTable table{{0, "byAgeAscending"},       {1, "byAgeDescending"},
                                      {2, "byDistanceAscending"},  {3, "byDistanceDescending"},
                                      {4, "byHitpointsAscending"}, {5, "byHitpointsDescending"},
                                      {6, "byNameAscending"},      {7, "byNameDescending"}};
    return table;
}

const TEnumTextTable& battleListFilterTexts()
{
    static const TEnumTextTable table{{0, "hidePlayers"},       {1, "hideKnights"},           {2, "hidePaladins"},
                                      {3, "hideDruids"},        {4, "hideSorcerers"},         {5, "hideNPCs"},
                                      {6, "hideMonsters"},      {7, "hideNonSkulledPlayers"}, {8, "hidePartyMembers"},
                                      {9, "hidePlayerSummons"}, {10, "hideMembersOfOwnGuild"}};
    return table;
}

// The numbers are not contiguous, so they cannot serve as indexes into this table.
const TEnumTextTable& skillProgressBarTexts()
{
    static const TEnumTextTable table{
        {1, "experience"},        {2, "level"},         {4, "magiclevel"},     {10, "shielding"},
        {11, "distancefighting"}, {12, "clubfighting"}, {13, "swordfighting"}, {14, "axefighting"},
        {15, "fistfighting"},     {16, "fishing"},      {19, "stamina"},       {22, "offlinetraining"}};
    return table;
}

const TEnumTextTable& npcTradeSortFieldTexts()
{
    static const TEnumTextTable table{{0, "name"}, {1, "price"}, {2, "weight"}, {3, "amount"}};
    return table;
}

const TEnumTextTable& bestiaryTrackerSortKeyTexts()
{
    static const TEnumTextTable table{{0, "name"}, {1, "completion"}, {2, "remaining"}};
    return table;
}

const TEnumTextTable& sortDirectionTexts()
{
    static const TEnumTextTable table{{0, "ascending"}, {1, "descending"}};
    return table;
}

// Not interchangeable with the bestiary table, although both are stored under SORT_KEY: "name" is
// 1 here and 0 there.
const TEnumTextTable& bossTrackerSortKeyTexts()
{
    static const TEnumTextTable table{{0, "remainingCooldown"}, {1, "name"}};
    return table;
}

const TEnumTextTable& tournamentLeaderboardRangeTexts()
{
    static const TEnumTextTable table{{0, "ownRank"}, {1, "topRank"}};
    return table;
}

namespace {

// Shared by writers and readers, so that a key cannot differ between the two directions.
const QString CONTENT_HEIGHT = QStringLiteral("contentHeight");
const QString CONTENT_MAXIMIZED = QStringLiteral("contentMaximized");
const QString SORT_KEY = QStringLiteral("sortKey");
const QString INSTANCE = QStringLiteral("instance");
const QString TYPE = QStringLiteral("type");

// Keeps order and duplicates and drops values without a text: with the VIP table {2, 9, 0} becomes
// ["byState", "byName"].
QJsonArray writeTexts(const std::vector<qint32>& values, const TEnumTextTable& table)
{
    QJsonArray texts;
    for (const qint32 value : values) {
        if (const auto text = table.text(value))
            texts.append(*text);
    }
    return texts;
}

// The counterpart of writeTexts(): an unknown element is logged and skipped while the rest keep
// their order, so one bad entry does not cost the whole list.
std::vector<qint32> readTexts(const QJsonObject& object, const QString& key, const TEnumTextTable& table)
{
    std::vector<qint32> values;
    for (const QJsonValue& element : ::shared::readJsonArray(object, key)) {
        // Going through QVariant turns a number into its digits, so a stored 5 shows up in the
        // warning as "5" instead of an empty text.
        const QString text = element.toVariant().toString();
        if (const auto value = table.value(text))
            values.push_back(*value);
        else
            qWarning() << "Skipping the unknown value" << text << "of" << key;
    }
    return values;
}

// A missing text or one the table does not know keeps the default.
qint32 readText(const QString& text, const TEnumTextTable& table, qint32 defaultValue)
{
    return table.value(text).value_or(defaultValue);
}

// Leaves the key out when the value has no text; readText() then gets an empty text on loading and
// returns the default.
void writeOptionalText(QJsonObject& object, const QString& key, qint32 value, const TEnumTextTable& table)
{
    if (const auto text = table.text(value))
        object.insert(key, *text);
}

// Takes the object by value and returns the extended copy, which lets callers pass a braced list
// of their own members. insert() replaces an existing key, so a widget must not use these two
// names for itself.
QJsonObject withContent(QJsonObject object, const TWidgetContentOptions& content)
{
    object.insert(CONTENT_HEIGHT, content.contentHeight);
    object.insert(CONTENT_MAXIMIZED, content.contentMaximized);
    return object;
}

// Member names that are no decimal number count as 0; larger numbers keep their low eight bits.
quint8 numberedMemberKey(const QString& name)
{
    // toInt() returns 0 on failure and the cast keeps the remainder modulo 256: "7" gives 7, "300"
    // gives 44 and "abc" gives 0.
    return static_cast<quint8>(name.toInt(nullptr, 10));
}

}  // namespace

QJsonObject writeWidgetContentOptions(const TWidgetContentOptions& options)
{
    return withContent({}, options);
}

// Also called by the widget readers on their own object, as the two members are not nested. The
// fallbacks are those of a plain content record, height 0 and maximised, whichever widget is being
// read.
TWidgetContentOptions readWidgetContentOptions(const QJsonObject& object)
{
    TWidgetContentOptions options;
    options.contentHeight = ::shared::readJsonInt(object, CONTENT_HEIGHT, 0, std::numeric_limits<qint32>::max(),
                                                  options.contentHeight);
    options.contentMaximized = ::shared::readJsonBool(object, CONTENT_MAXIMIZED, options.contentMaximized);
    return options;
}

QJsonObject writeSkillsWidgetOptions(const TSkillsWidgetOptions& options)
{
    // writeTexts() wants a vector; copying from the set yields ascending numbers, so equal sets
    // are written alike.
    const std::vector<qint32> bars(options.invisibleProgressBars.begin(), options.invisibleProgressBars.end());
    return withContent({{QStringLiteral("invisibleProgressBars"), writeTexts(bars, skillProgressBarTexts())}},
                       options.content);
}

TSkillsWidgetOptions readSkillsWidgetOptions(const QJsonObject& object)
{
    TSkillsWidgetOptions options;
    options.content = readWidgetContentOptions(object);
    // Inserting into the set removes duplicates that a file may hold.
    for (const qint32 bar : readTexts(object, QStringLiteral("invisibleProgressBars"), skillProgressBarTexts()))
        options.invisibleProgressBars.insert(bar);
    return options;
}

QJsonObject writeVipWidgetOptions(const TVipWidgetOptions& options)
{
    return withContent({{QStringLiteral("vipSortOrder"), writeTexts(options.sortOrder, vipSortOrderTexts())},
                        {QStringLiteral("hideOfflineVips"), options.hideOfflineVips},
                        {QStringLiteral("showGrouped"), options.showGrouped}},
                       options.content);
}

// A missing order gives an empty vector; no criterion is filled in here.
TVipWidgetOptions readVipWidgetOptions(const QJsonObject& object)
{
    TVipWidgetOptions options;
    options.content = readWidgetContentOptions(object);
    options.sortOrder = readTexts(object, QStringLiteral("vipSortOrder"), vipSortOrderTexts());
    options.hideOfflineVips = ::shared::readJsonBool(object, QStringLiteral("hideOfflineVips"), false);
    options.showGrouped = ::shared::readJsonBool(object, QStringLiteral("showGrouped"), false);
    return options;
}

// Writes the whole sort order, although the reader uses just its first known criterion. The id is
// not part of this object; writeBattleListsOptions() stores it as the key.
QJsonObject writeBattleListWidgetOptions(const TBattleListWidgetOptions& options)
{
    return withContent(
        {{QStringLiteral("battleListSortOrder"), writeTexts(options.sortOrder, battleListSortOrderTexts())},
         {QStringLiteral("battleListFilters"), writeTexts(options.filters, battleListFilterTexts())},
         {QStringLiteral("showFilters"), options.showFilters},
         {QStringLiteral("isPartyView"), options.isPartyView},
         {QStringLiteral("isPrimary"), options.isPrimary},
         {QStringLiteral("name"), options.name}},
        options.content);
}

// Builds a complete record even from an empty object, which is what readBattleListsOptions()
// passes for a member that is not an object.
TBattleListWidgetOptions readBattleListWidgetOptions(const QJsonObject& object)
{
    TBattleListWidgetOptions options;
    // Replaces the content as a whole, including the initial height of 38.
    options.content = readWidgetContentOptions(object);
    // The widget keeps exactly two criteria: the first known one, then the age.
    const std::vector<qint32> sortOrder = readTexts(object, QStringLiteral("battleListSortOrder"),
                                                    battleListSortOrderTexts());
    // front() needs a non-empty list. ["byNameAscending", "byDistanceAscending"] becomes {6, 0},
    // and an empty or wholly unknown list becomes {0, 0}.
    options.setSortOrder(sortOrder.empty() ? BATTLE_LIST_SORT_BY_AGE_ASCENDING : sortOrder.front());
    options.filters = readTexts(object, QStringLiteral("battleListFilters"), battleListFilterTexts());
    // The fallback is true here, whereas a record created in memory starts with false.
    options.showFilters = ::shared::readJsonBool(object, QStringLiteral("showFilters"), true);
    options.isPartyView = ::shared::readJsonBool(object, QStringLiteral("isPartyView"), false);
    options.isPrimary = ::shared::readJsonBool(object, QStringLiteral("isPrimary"), false);
    options.name = ::shared::readJsonString(object, QStringLiteral("name"));
    return options;
}

// The id becomes the member name in decimal, as JSON has no numeric keys; list 3 is stored under
// "3".
QJsonObject writeBattleListsOptions(const TBattleListsOptions& battleLists)
{
    QJsonObject object;
    for (const auto& [id, options] : battleLists)
        object.insert(QString::number(id), writeBattleListWidgetOptions(options));
    return object;
}

// Reads each member on its own and settles nothing between the lists: several may come back as
// primary or party view, or none.
TBattleListsOptions readBattleListsOptions(const QJsonObject& object)
{
    TBattleListsOptions battleLists;
    // Assigning through [] lets a later member replace an earlier one with the same number, as "0"
    // and "256" have.
    for (auto member = object.begin(); member != object.end(); ++member)
        battleLists[numberedMemberKey(member.key())] = readBattleListWidgetOptions(member.value().toObject());
    return battleLists;
}

QJsonObject writeSpellListWidgetOptions(const TSpellListWidgetOptions& options)
{
    // The member names here must match those in readSpellListWidgetOptions() letter by letter,
    // "showUnkownSpells" included, since files are looked up by that spelling.
    return withContent({{QStringLiteral("showOnlyCurrentVocation"), options.showOnlyCurrentVocation},
                        {QStringLiteral("showOnlyCurrentLevel"), options.showOnlyCurrentLevel},
                        {QStringLiteral("showUnkownSpells"), options.showUnknownSpells},
                        {QStringLiteral("showDruidSpells"), options.showDruidSpells},
                        {QStringLiteral("showKnightSpells"), options.showKnightSpells},
                        {QStringLiteral("showPaladinSpells"), options.showPaladinSpells},
                        {QStringLiteral("showSorcererSpells"), options.showSorcererSpells},
                        {QStringLiteral("showAttackSpellGroup"), options.showAttackSpellGroup},
                        {QStringLiteral("showHealingSpellGroup"), options.showHealingSpellGroup},
                        {QStringLiteral("showSupportSpellGroup"), options.showSupportSpellGroup},
                        {QStringLiteral("showPremiumOnlySpells"), options.showPremiumOnlySpells},
                        {QStringLiteral("showFreeSpells"), options.showFreeSpells}},
                       options.content);
}

TSpellListWidgetOptions readSpellListWidgetOptions(const QJsonObject& object)
{
    TSpellListWidgetOptions options;
    options.content = readWidgetContentOptions(object);
    // Shortens the calls below; it captures the object by reference, which is fine as it is used
    // within this function alone.
    const auto read = [&object](const char* key, bool defaultValue) {
        return ::shared::readJsonBool(object, QString::fromLatin1(key), defaultValue);
    };
    // The fallbacks repeat the initialisers of TSpellListWidgetOptions, so an empty object yields
    // a default record.
    options.showOnlyCurrentVocation = read("showOnlyCurrentVocation", false);
    options.showOnlyCurrentLevel = read("showOnlyCurrentLevel", false);
    options.showUnknownSpells = read("showUnkownSpells", false);
    options.showDruidSpells = read("showDruidSpells", true);
    options.showKnightSpells = read("showKnightSpells", true);
    options.showPaladinSpells = read("showPaladinSpells", true);
    options.showSorcererSpells = read("showSorcererSpells", true);
    options.showAttackSpellGroup = read("showAttackSpellGroup", true);
    options.showHealingSpellGroup = read("showHealingSpellGroup", true);
    options.showSupportSpellGroup = read("showSupportSpellGroup", true);
    options.showPremiumOnlySpells = read("showPremiumOnlySpells", true);
    options.showFreeSpells = read("showFreeSpells", true);
    return options;
}

QJsonObject writeNpcTradeOptions(const TNpcTradeOptions& options)
{
    // A value without a text is written as the default, so that saving never fails.
    const TEnumTextTable& fields = npcTradeSortFieldTexts();
    // value_or() evaluates its argument even when a text was found, so the default fields are
    // looked up and dereferenced on each save. Both must be in the table: 0 gives "name" and 3
    // gives "amount".
    const TNpcTradeOptions defaults;
    return withContent(
        {{QStringLiteral("allowSellingEquippedItems"), options.allowSellingEquippedItems},
         {QStringLiteral("ignoreCapacityWhenBuying"), options.ignoreCapacityWhenBuying},
         {QStringLiteral("purchaseShoppingBagWhenBuying"), options.purchaseShoppingBagWhenBuying},
         {QStringLiteral("showNameFilter"), options.showNameFilter},
         {QStringLiteral("allowLargeTradesWithoutWarning"), options.allowLargeTradesWithoutWarning},
         {QStringLiteral("sortFieldWhenBuying"),
          fields.text(options.sortFieldWhenBuying).value_or(*fields.text(defaults.sortFieldWhenBuying))},
         {QStringLiteral("sortFieldWhenSelling"),
          fields.text(options.sortFieldWhenSelling).value_or(*fields.text(defaults.sortFieldWhenSelling))}},
        options.content);
}

TNpcTradeOptions readNpcTradeOptions(const QJsonObject& object)
{
    TNpcTradeOptions options;
    options.content = readWidgetContentOptions(object);
    const auto read = [&object](const char* key, bool defaultValue) {
        return ::shared::readJsonBool(object, QString::fromLatin1(key), defaultValue);
    };
    options.allowSellingEquippedItems = read("allowSellingEquippedItems", false);
    options.ignoreCapacityWhenBuying = read("ignoreCapacityWhenBuying", false);
    options.purchaseShoppingBagWhenBuying = read("purchaseShoppingBagWhenBuying", false);
    options.showNameFilter = read("showNameFilter", true);
    options.allowLargeTradesWithoutWarning = read("allowLargeTradesWithoutWarning", false);
    // Each field falls back to the value already in the fresh record, so an unknown text means
    // name when buying and amount when selling.
    options.sortFieldWhenBuying = readText(::shared::readJsonString(object, QStringLiteral("sortFieldWhenBuying")),
                                           npcTradeSortFieldTexts(), options.sortFieldWhenBuying);
    options.sortFieldWhenSelling = readText(::shared::readJsonString(object, QStringLiteral("sortFieldWhenSelling")),
                                            npcTradeSortFieldTexts(), options.sortFieldWhenSelling);
    return options;
}

// Unlike the NPC trade writer, this one omits a sort value that has no text instead of writing the
// default; after loading, the result is the same.
QJsonObject writeBestiaryTrackerWidgetOptions(const TBestiaryTrackerWidgetOptions& options)
{
    QJsonObject object;
    writeOptionalText(object, SORT_KEY, options.sortKey, bestiaryTrackerSortKeyTexts());
    // The direction is stored as "sortOrder", a name that differs from the member.
    writeOptionalText(object, QStringLiteral("sortOrder"), options.sortDirection, sortDirectionTexts());
    return withContent(object, options.content);
}

TBestiaryTrackerWidgetOptions readBestiaryTrackerWidgetOptions(const QJsonObject& object)
{
    TBestiaryTrackerWidgetOptions options;
    options.content = readWidgetContentOptions(object);
    // The string forms are read without a type check; anything that is no known text keeps the default.
    options.sortKey = readText(object.value(SORT_KEY).toString(), bestiaryTrackerSortKeyTexts(), options.sortKey);
    options.sortDirection = readText(object.value(QStringLiteral("sortOrder")).toString(), sortDirectionTexts(),
                                     options.sortDirection);
    return options;
}

QJsonObject writeBossTrackerWidgetOptions(const TBossTrackerWidgetOptions& options)
{
    QJsonObject object;
    writeOptionalText(object, SORT_KEY, options.sortKey, bossTrackerSortKeyTexts());
    return withContent(object, options.content);
}

TBossTrackerWidgetOptions readBossTrackerWidgetOptions(const QJsonObject& object)
{
    TBossTrackerWidgetOptions options;
    options.content = readWidgetContentOptions(object);
    // toString() gives an empty text for a missing or non-string value, which no table entry
    // matches, so the default key stays.
    options.sortKey = readText(object.value(SORT_KEY).toString(), bossTrackerSortKeyTexts(), options.sortKey);
    return options;
}

QJsonObject writeTournamentLeaderboardWidgetOptions(const TTournamentLeaderboardWidgetOptions& options)
{
    QJsonObject object;
    // With the value 1 this writes "topRank"; a value outside the table writes no member at all.
    writeOptionalText(object, QStringLiteral("displayRange"), options.displayRange, tournamentLeaderboardRangeTexts());
    return withContent(object, options.content);
}

TTournamentLeaderboardWidgetOptions readTournamentLeaderboardWidgetOptions(const QJsonObject& object)
{
    TTournamentLeaderboardWidgetOptions options;
    options.content = readWidgetContentOptions(object);
    options.displayRange = readText(object.value(QStringLiteral("displayRange")).toString(),
                                    tournamentLeaderboardRangeTexts(), options.displayRange);
    return options;
}

// The content members join showLockerOnly in the same object, so the result is flat.
QJsonObject writeDepotSearchWidgetOptions(const TDepotSearchWidgetOptions& options)
{
    return withContent({{QStringLiteral("showLockerOnly"), options.showLockerOnly}}, options.content);
}

TDepotSearchWidgetOptions readDepotSearchWidgetOptions(const QJsonObject& object)
{
    TDepotSearchWidgetOptions options;
    options.content = readWidgetContentOptions(object);
    options.showLockerOnly = ::shared::readJsonBool(object, QStringLiteral("showLockerOnly"), false);
    return options;
}

QJsonObject writeImbuementTrackerWidgetOptions(const TImbuementTrackerWidgetOptions& options)
{
    return withContent({{QStringLiteral("showAlmostGone"), options.showAlmostGone},
                        {QStringLiteral("showUsed"), options.showUsed},
                        {QStringLiteral("showAlmostNew"), options.showAlmostNew},
                        {QStringLiteral("showEmptySlots"), options.showEmptySlots}},
                       options.content);
}

// An absent switch counts as on, so an object without these members shows the full tracker.
TImbuementTrackerWidgetOptions readImbuementTrackerWidgetOptions(const QJsonObject& object)
{
    TImbuementTrackerWidgetOptions options;
    options.content = readWidgetContentOptions(object);
    options.showAlmostGone = ::shared::readJsonBool(object, QStringLiteral("showAlmostGone"), true);
    options.showUsed = ::shared::readJsonBool(object, QStringLiteral("showUsed"), true);
    options.showAlmostNew = ::shared::readJsonBool(object, QStringLiteral("showAlmostNew"), true);
    options.showEmptySlots = ::shared::readJsonBool(object, QStringLiteral("showEmptySlots"), true);
    return options;
}

QJsonObject writeContainersOptions(const TContainersOptions& containers)
{
    QJsonObject object;
    // The quint8 prints as a decimal number, because QString::number() has no character overload
    // and the value is promoted to an integer.
    for (const auto& [number, options] : containers)
        object.insert(QString::number(number), writeWidgetContentOptions(options));
    return object;
}

// Shares the key rule of the battle lists: a name that is no number lands on container 0, and of
// two names with the same number the later one in iteration stays.
TContainersOptions readContainersOptions(const QJsonObject& object)
{
    TContainersOptions containers;
    for (auto member = object.begin(); member != object.end(); ++member)
        containers[numberedMemberKey(member.key())] = readWidgetContentOptions(member.value().toObject());
    return containers;
}

namespace {

// Used by both layout functions, which must agree on it: an instance is written for exactly the
// types for which the reader demands one.
bool isMultiInstanceWidgetType(qint32 widgetType)
{
    return widgetType == SIDEBAR_WIDGET_TYPE_BATTLE_LIST || widgetType == SIDEBAR_WIDGET_TYPE_CONTAINER;
}

}  // namespace

// Writes an array of arrays whose outer index is the sidebar. Entries without a text are dropped,
// but the sidebar itself is written even when nothing is left in it.
QJsonObject writeSidebarWidgetLayout(const TSidebarWidgetLayout& layout)
{
    QJsonArray sidebars;
    for (const auto& sidebar : layout.sidebars) {
        QJsonArray entries;
        for (const auto& [widgetType, instance] : sidebar) {
            const auto text = sidebarWidgetTypeTexts().text(widgetType);
            if (!text)
                continue;
            QJsonObject entry{{TYPE, *text}};
            // Other types lose their instance here and get 0 on reading, so a skills entry (0, 5)
            // comes back as (0, 0).
            if (isMultiInstanceWidgetType(widgetType))
                entry.insert(INSTANCE, instance);
            entries.append(entry);
        }
        sidebars.append(entries);
    }
    return {{QStringLiteral("openWidgetsOrderPerSidebar"), sidebars},
            {QStringLiteral("leftSidebarCount"), layout.leftSidebarCount}};
}

// Unusable entries are skipped one by one, so the remaining widgets keep their sidebar and their
// relative order.
TSidebarWidgetLayout readSidebarWidgetLayout(const QJsonObject& object)
{
    TSidebarWidgetLayout layout;
    for (const QJsonValue& sidebarValue :
         ::shared::readJsonArray(object, QStringLiteral("openWidgetsOrderPerSidebar"))) {
        std::vector<TSidebarWidgetLayout::TEntry> sidebar;
        for (const QJsonValue& entryValue : sidebarValue.toArray()) {
            // toObject() on another kind of value would give an empty object; it has no type
            // either, and this test ends the case early.
            if (!entryValue.isObject())
                continue;
            const QJsonObject entry = entryValue.toObject();
            const auto widgetType = sidebarWidgetTypeTexts().value(entry.value(TYPE).toString());
            if (!widgetType)
                continue;
            qint32 instance = 0;
            if (isMultiInstanceWidgetType(*widgetType)) {
                ::shared::TJsonObjectValidator validator(entry);
                // Checked before the conversion because toInt() turns a missing value, a text or
                // 2.5 into 0, which would pass for a real instance.
                if (!validator.value(INSTANCE).isInteger().isValid())
                    continue;
                instance = entry.value(INSTANCE).toInt();
                // The actions that reopen it carry the instance in 8 bits.
                if (instance < 0 || instance > 255)
                    continue;
            }
            sidebar.emplace_back(*widgetType, instance);
        }
        // Appended even when empty or when the stored value was no array, since leaving it out
        // would move the following sidebars one place to the left.
        layout.sidebars.push_back(std::move(sidebar));
    }
    // The bounds fit a quint8, so the cast loses nothing within them. The count is read
    // independently of the sidebars above and is not compared with their number.
    layout.leftSidebarCount = static_cast<quint8>(
        ::shared::readJsonInt(object, QStringLiteral("leftSidebarCount"), 0, 253, 0));
    return layout;
}

// Wraps the list in an object with a single member. A panel type without a text disappears from
// the stored order and the others close up.
QJsonObject writeSidebarPanelsOrder(const std::vector<qint32>& panelsOrder)
{
    return {{QStringLiteral("panelsOrder"), writeTexts(panelsOrder, sidebarPanelTypeTexts())}};
}

// Returns what the file names, in its order: duplicates stay, and panels it does not mention are
// not added.
std::vector<qint32> readSidebarPanelsOrder(const QJsonObject& object)
{
    return readTexts(object, QStringLiteral("panelsOrder"), sidebarPanelTypeTexts());
}

QJsonObject writeSidebarPanelsOptions(const TSidebarPanelsOptions& options)
{
    // A zoom that is no number, or too large for a whole number, must not reach the conversion.
    const double zoom = std::isfinite(options.minimapZoomLevel) ? options.minimapZoomLevel * 100.0 : 0.0;
    // The multiplication is done in double, so even the largest float does not overflow before the
    // clamp. 1.256 becomes 126, and the bounds keep qRound() within the range of int.
    return {{QStringLiteral("minimapZoomLevel"), qRound(qBound(-1.0e6, zoom, 1.0e6))},
            {QStringLiteral("controlButtonsVisible"), options.controlButtonsVisible},
            {QStringLiteral("minimizeInventory"), options.minimizeInventory},
            {QStringLiteral("combatMode"), options.combatMode},
            {QStringLiteral("chaseModeEnabled"), options.chaseModeEnabled}};
}

// The two further tactics members are not stored, so they keep their initial values true and 0
// here.
TSidebarPanelsOptions readSidebarPanelsOptions(const QJsonObject& object)
{
    TSidebarPanelsOptions options;
    // Undoes the scaling of the writer: 50 becomes 0.5, and the bounds -100 and 200 stand for zoom
    // levels from -1.0 to 2.0.
    options.minimapZoomLevel =
        static_cast<float>(::shared::readJsonInt(object, QStringLiteral("minimapZoomLevel"), -100, 200, 0)) / 100.0f;
    // The fallbacks from here on belong to the reader: without stored values the buttons are
    // hidden and the combat mode is 1, whereas a record created in memory has them visible and
    // mode 2.
    options.controlButtonsVisible = ::shared::readJsonBool(object, QStringLiteral("controlButtonsVisible"), false);
    options.minimizeInventory = ::shared::readJsonBool(object, QStringLiteral("minimizeInventory"), false);
    options.combatMode = ::shared::readJsonInt(object, QStringLiteral("combatMode"), 1, 3, 1);
    options.chaseModeEnabled = ::shared::readJsonBool(object, QStringLiteral("chaseModeEnabled"), true);
    return options;
}

}  // namespace marok::config
