#pragma once

#include "config/sidebarwidgetoptions.h"

#include <QJsonObject>
#include <QString>

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace marok::config {

// Maps an enumeration's values to the texts stored in JSON; texts match exactly, case included.
class TEnumTextTable
{
public:
    TEnumTextTable(std::initializer_list<std::pair<qint32, const char*>> entries);

    std::optional<QString> text(qint32 value) const;
    std::optional<qint32> value(const QString& text) const;

private:
    std::vector<std::pair<qint32, QString>> m_entries;
};

const TEnumTextTable& sidebarWidgetTypeTexts();
const TEnumTextTable& sidebarPanelTypeTexts();
const TEnumTextTable& vipSortOrderTexts();
const TEnumTextTable& battleListSortOrderTexts();
const TEnumTextTable& battleListFilterTexts();
const TEnumTextTable& skillProgressBarTexts();
const TEnumTextTable& npcTradeSortFieldTexts();
const TEnumTextTable& bestiaryTrackerSortKeyTexts();
const TEnumTextTable& sortDirectionTexts();
const TEnumTextTable& bossTrackerSortKeyTexts();
const TEnumTextTable& tournamentLeaderboardRangeTexts();

// The JSON objects of the sidebar section's records. Writers write every member; readers start
// from the stored defaults, read each member on its own and never fail: wrong types, unknown
// texts and missing members keep the default.
QJsonObject writeWidgetContentOptions(const TWidgetContentOptions& options);
TWidgetContentOptions readWidgetContentOptions(const QJsonObject& object);

QJsonObject writeSkillsWidgetOptions(const TSkillsWidgetOptions& options);
TSkillsWidgetOptions readSkillsWidgetOptions(const QJsonObject& object);

QJsonObject writeVipWidgetOptions(const TVipWidgetOptions& options);
TVipWidgetOptions readVipWidgetOptions(const QJsonObject& object);

QJsonObject writeBattleListWidgetOptions(const TBattleListWidgetOptions& options);
TBattleListWidgetOptions readBattleListWidgetOptions(const QJsonObject& object);
// Member names are the lists' numbers in decimal.
QJsonObject writeBattleListsOptions(const TBattleListsOptions& battleLists);
TBattleListsOptions readBattleListsOptions(const QJsonObject& object);

QJsonObject writeSpellListWidgetOptions(const TSpellListWidgetOptions& options);
TSpellListWidgetOptions readSpellListWidgetOptions(const QJsonObject& object);

QJsonObject writeNpcTradeOptions(const TNpcTradeOptions& options);
TNpcTradeOptions readNpcTradeOptions(const QJsonObject& object);

QJsonObject writeBestiaryTrackerWidgetOptions(const TBestiaryTrackerWidgetOptions& options);
TBestiaryTrackerWidgetOptions readBestiaryTrackerWidgetOptions(const QJsonObject& object);

QJsonObject writeBossTrackerWidgetOptions(const TBossTrackerWidgetOptions& options);
TBossTrackerWidgetOptions readBossTrackerWidgetOptions(const QJsonObject& object);

QJsonObject writeTournamentLeaderboardWidgetOptions(const TTournamentLeaderboardWidgetOptions& options);
TTournamentLeaderboardWidgetOptions readTournamentLeaderboardWidgetOptions(const QJsonObject& object);

QJsonObject writeDepotSearchWidgetOptions(const TDepotSearchWidgetOptions& options);
TDepotSearchWidgetOptions readDepotSearchWidgetOptions(const QJsonObject& object);

QJsonObject writeImbuementTrackerWidgetOptions(const TImbuementTrackerWidgetOptions& options);
TImbuementTrackerWidgetOptions readImbuementTrackerWidgetOptions(const QJsonObject& object);

// Member names are the container numbers in decimal.
QJsonObject writeContainersOptions(const TContainersOptions& containers);
TContainersOptions readContainersOptions(const QJsonObject& object);

QJsonObject writeSidebarWidgetLayout(const TSidebarWidgetLayout& layout);
TSidebarWidgetLayout readSidebarWidgetLayout(const QJsonObject& object);

QJsonObject writeSidebarPanelsOrder(const std::vector<qint32>& panelsOrder);
std::vector<qint32> readSidebarPanelsOrder(const QJsonObject& object);

QJsonObject writeSidebarPanelsOptions(const TSidebarPanelsOptions& options);
// The two further tactics values are not stored and keep their defaults.
TSidebarPanelsOptions readSidebarPanelsOptions(const QJsonObject& object);

}  // namespace marok::config
