#pragma once

#include "shared/models/simplevectorabstractlistmodel.h"
#include "tournament/tournamentinformationtypes.h"
#include "tournament/tournamentleaderboardtypes.h"

#include <QObject>
#include <QString>

#include <vector>

namespace marok::gamewindow {

// The rules the tournament worlds play by, one row per rule.
class TTournamentRuleModel : public ::shared::TSimpleVectorAbstractListModel<marok::tournament::TTournamentRule>
{
    Q_OBJECT

public:
    enum ERole {
        RuleRole = Qt::UserRole + 1,
        SettingRole,
        DescriptionRole,
    };

    explicit TTournamentRuleModel(QObject* pParent = nullptr);
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant entryData(const marok::tournament::TTournamentRule& row, int role) const override;
};

// What scores how much; sub-entries follow the row they belong to.
class TTournamentScoreModel : public ::shared::TSimpleVectorAbstractListModel<marok::tournament::TTournamentScore>
{
    Q_OBJECT

public:
    enum ERole {
        ActionRole = Qt::UserRole + 1,
        ScoreRole,
        SubEntryRole,
        DescriptionRole,
    };

    explicit TTournamentScoreModel(QObject* pParent = nullptr);
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant entryData(const marok::tournament::TTournamentScore& row, int role) const override;
};

// The rewards per range of ranks, best ranks first.
class TTournamentRewardModel : public ::shared::TSimpleVectorAbstractListModel<marok::tournament::TTournamentReward>
{
    Q_OBJECT

public:
    enum ERole {
        RankingRangeBeginRole = Qt::UserRole + 1,
        RankingRangeEndRole,
        TournamentCoinsRole,
        MarokCoinsRole,
        VouchersRole,
        TrophyIdRole,
        RewardItemIdRole,
        DeedIdRole,
    };

    explicit TTournamentRewardModel(QObject* pParent = nullptr);
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant entryData(const marok::tournament::TTournamentReward& row, int role) const override;
};

// A multiplier in hundredths, as "1.50x".
QString tournamentMultiplierText(quint16 hundredths);

// The twelve rule rows of a configuration, in the order the page shows them.
std::vector<marok::tournament::TTournamentRule> buildTournamentRules(
    const marok::tournament::TTournamentConfigurationData& configuration);

// The score rows of the server's score JSON: its keys in case-sensitive order, each followed by
// the rows of its "list". A text that is not a JSON object gives no rows.
std::vector<marok::tournament::TTournamentScore> parseTournamentScoreTable(const QString& scoreJson);

struct TTournamentRewardTable
{
    std::vector<marok::tournament::TTournamentReward> Rewards;
    int VoucherWinProbability = 0;
};

// The reward ranges of the server's reward JSON sorted by their first rank, and the voucher win
// probability. An element missing one of its five amounts, or with a number its field cannot
// hold, is dropped with a log line rather than read as another number.
TTournamentRewardTable parseTournamentRewardTable(const QString& rewardJson);

}  // namespace marok::gamewindow
