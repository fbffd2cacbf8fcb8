/*
 * Builds the rows of the rule, score and reward tables and gives the list models that show them.
 * The rules come from the typed configuration record, while scores and rewards are parsed from
 * JSON text. Parsing is tolerant: text that is no JSON object gives an empty table, and an
 * unusable reward costs just its own row. The build and parse functions return their rows by value
 * and do not touch the models, which translate a row and a role into a value for QML.
 */
#include "gamewindow/tournament/tournamentinformationtables.h"

#include "uihelpers/texts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace marok::gamewindow {

namespace {

Q_LOGGING_CATEGORY(tournamentTablesLog, "marok.gamewindow.tournament.tables")

using marok::tournament::ETournamentPlaytimeType;
using marok::tournament::TTournamentReward;
using marok::tournament::TTournamentRule;
using marok::tournament::TTournamentScore;

QString tournamentYesNoText(bool value)
{
    // The words are translation ids; qtTrId returns the id itself when no translation is found.
    return QStringLiteral("%1").arg(qtTrId(value ? "yes" : "no"));
}

// A playtime limit arrives in minutes and reads as hours, minutes and seconds.
QString tournamentPlaytimeLimitText(bool limited, qint64 minutes)
{
    // The flag decides, not the number: a limited playtime of 0 minutes still reads as a clock. A
    // limit of 90 minutes is passed on as 5400 seconds.
    if (!limited)
        return qtTrId("tournament_information_rule_no_limit");
    return marok::uihelpers::hourMinuteSecondClockText(minutes * 60);
}

std::optional<QJsonObject> tournamentJsonObject(const QString& text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    // Valid JSON with an array at the top is refused too. Empty text also fails to parse, which is
    // why the callers check for it before they log a warning.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

// A JSON number with an integral value; a fraction or another type is none.
std::optional<double> tournamentIntegralNumber(const QJsonValue& value)
{
    // A missing key gives an undefined value and ends here as well, as does a number written as a
    // string, such as "12".
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // 3.0 passes, 3.5 does not.
    if (!std::isfinite(number) || std::floor(number) != number)
        return std::nullopt;
    return number;
}

// The integral number of a key when it fits the field (the amounts are kept in the signed fields
// the leaderboard's ranges share); otherwise none, with `outOfRange` set when the number was
// there but too large or negative.
template <typename TField>
std::optional<TField> tournamentRewardField(const QJsonObject& object, const char* key, bool& outOfRange)
{
    const std::optional<double> number = tournamentIntegralNumber(object.value(QLatin1String(key)));
    if (!number)
        return std::nullopt;
    // Checked before the cast, because converting a double that does not fit the integer type is
    // undefined behaviour. For a quint16 field 65535 is taken, while 65536 and -1 set the flag.
    // The flag is never cleared here, so one variable can collect the result of several calls.
    if (*number < 0 || *number > static_cast<double>(std::numeric_limits<TField>::max())) {
        outOfRange = true;
        return std::nullopt;
    }
    return static_cast<TField>(*number);
}

// Reads one entry of the score table. Missing texts become empty strings, and a "list" inside the
// object is left to the caller.
TTournamentScore tournamentScoreRow(const QJsonObject& object, bool subEntry)
{
    TTournamentScore row;
    row.Action = object.value(QStringLiteral("title")).toString();
    row.Description = object.value(QStringLiteral("description")).toString();
    row.SubEntry = subEntry;
    const std::optional<double> score = tournamentIntegralNumber(object.value(QStringLiteral("score")));
    // The bound lies just under 2^53, up to which a double holds whole numbers exactly, so the
    // cast neither overflows nor loses digits. A missing, fractional or larger score counts as 0.
    const qint64 value = score && std::abs(*score) < 9.0e15 ? static_cast<qint64>(*score) : 0;
    // A score of 0 leaves the text empty, so no "0" is shown. With the prefix "up to" a score of
    // 25 reads "up to 25", and without a prefix "25".
    if (value != 0) {
        const QString prefix = object.value(QStringLiteral("score_prefix")).toString();
        row.Score = prefix.isEmpty() ? QString::number(value) : QStringLiteral("%1 %2").arg(prefix).arg(value);
    }
    return row;
}

}  // namespace

TTournamentRuleModel::TTournamentRuleModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
}

QHash<int, QByteArray> TTournamentRuleModel::roleNames() const
{
    // QML delegates bind to these strings, so a renamed role has to be renamed there too.
    return {{RuleRole, "rule"}, {SettingRole, "setting"}, {DescriptionRole, "description"}};
}

QVariant TTournamentRuleModel::entryData(const TTournamentRule& row, int role) const
{
    switch (role) {
    case RuleRole:
        return row.Rule;
    case SettingRole:
        return row.Setting;
    case DescriptionRole:
        return row.Description;
    // An unknown role gives an invalid QVariant.
    default:
        return {};
    }
}

TTournamentScoreModel::TTournamentScoreModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
}

QHash<int, QByteArray> TTournamentScoreModel::roleNames() const
{
    // The score is ready-made text, not a number, so a view cannot calculate with it.
    return {{ActionRole, "action"}, {ScoreRole, "score"}, {SubEntryRole, "subentry"}, {DescriptionRole, "description"}};
}

QVariant TTournamentScoreModel::entryData(const TTournamentScore& row, int role) const
{
    switch (role) {
    case ActionRole:
        return row.Action;
    case ScoreRole:
        return row.Score;
    case SubEntryRole:
        return row.SubEntry;
    case DescriptionRole:
        return row.Description;
    default:
        return {};
    }
}

TTournamentRewardModel::TTournamentRewardModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
}

QHash<int, QByteArray> TTournamentRewardModel::roleNames() const
{
    // These names differ from the JSON keys the rewards are parsed from: "rankingrangebegin" is
    // filled from "level_range_start" and "vouchers" from "voucher". A change on one side does not
    // carry over to the other.
    return {{RankingRangeBeginRole, "rankingrangebegin"},
            {RankingRangeEndRole, "rankingrangeend"},
            {TournamentCoinsRole, "tournamentcoins"},
            {MarokCoinsRole, "marokcoins"},
            {VouchersRole, "vouchers"},
            {TrophyIdRole, "trophyid"},
            {RewardItemIdRole, "rewarditemid"},
            {DeedIdRole, "deedid"}};
}

QVariant TTournamentRewardModel::entryData(const TTournamentReward& row, int role) const
{
    // The amounts are kept signed, and a negative one would wrap to a huge number in these casts.
    // The reward parser drops rows with negative numbers, so its rows convert unchanged.
    switch (role) {
    case RankingRangeBeginRole:
        return static_cast<uint>(row.RankRangeStart);
    case RankingRangeEndRole:
        return static_cast<uint>(row.RankRangeEnd);
    case TournamentCoinsRole:
        return static_cast<uint>(row.TournamentCoins);
    case MarokCoinsRole:
        return static_cast<uint>(row.MarokCoins);
    case VouchersRole:
        return static_cast<uint>(row.Vouchers);
    // For trophy, item and deed, 0 also stands for a value the JSON did not give.
    case TrophyIdRole:
        return static_cast<uint>(row.Trophy);
    case RewardItemIdRole:
        return static_cast<uint>(row.RewardItem);
    case DeedIdRole:
        return static_cast<uint>(row.Deed);
    default:
        return {};
    }
}

QString tournamentMultiplierText(quint16 hundredths)
{
    // Dividing by 100.0 keeps the fraction that an integer division would lose: 150 reads "1.50x"
    // and 5 reads "0.05x".
    return QStringLiteral("%1x").arg(hundredths / 100.0, 0, 'f', 2);
}

std::vector<TTournamentRule> buildTournamentRules(const marok::tournament::TTournamentConfigurationData& configuration)
{
    const ETournamentPlaytimeType playtime = configuration.PlaytimeType;
    // DailyAndEntire sets both flags. A type that is none of the three named here sets neither,
    // and both playtime rows then say that there is no limit.
    const bool dailyLimited = playtime == ETournamentPlaytimeType::DailyOnly
        || playtime == ETournamentPlaytimeType::DailyAndEntire;
    const bool entireLimited = playtime == ETournamentPlaytimeType::EntireOnly
        || playtime == ETournamentPlaytimeType::DailyAndEntire;
    // The caption is a translation id, but setting and description have to arrive as finished
    // text.
    const auto rule = [](const char* caption, const QString& setting, const QString& description = QString()) {
        return TTournamentRule{qtTrId(caption), setting, description};
    };
    // The list order is the row order, and the rows are always the same, whatever the
    // configuration holds. The multipliers and the loot probability are in hundredths, whereas the
    // rent is used as it stands: 10 reads "10%", since the second percent sign has no number after
    // it and stays literal.
    return {
        rule("tournament_information_rule_pvp_type_caption",
             marok::uihelpers::worldPvpTypeName(static_cast<unsigned int>(configuration.PvpType))),
        rule("tournament_information_rule_daily_playtime_caption",
             tournamentPlaytimeLimitText(dailyLimited, configuration.DailyPlaytime)),
        rule("tournament_information_rule_entire_playtime_caption",
             tournamentPlaytimeLimitText(entireLimited, configuration.EntirePlaytime)),
        rule("tournament_information_rule_playtime_reduction_on_active_battlesign",
             tournamentYesNoText(configuration.PlaytimeReductionOnActiveBattleSign)),
        rule("tournament_information_rule_death_penalty_modifier_caption",
             tournamentMultiplierText(configuration.DeathPenaltyModifier)),
        rule("tournament_information_rule_experience_multiplier_caption",
             tournamentMultiplierText(configuration.ExperienceMultiplier)),
        rule("tournament_information_rule_skill_multiplier_caption",
             tournamentMultiplierText(configuration.SkillMultiplier),
             qtTrId("tournament_information_rule_skill_multiplier_description")),
        rule("tournament_information_rule_spawn_rate_multiplier_caption",
             tournamentMultiplierText(configuration.SpawnRateMultiplier)),
        rule("tournament_information_rule_loot_probability_caption",
             tournamentMultiplierText(configuration.LootProbability)),
        rule("tournament_information_rule_rent_percentage_caption",
             QStringLiteral("%1%").arg(configuration.RentPercentage)),
        rule("tournament_information_rule_house_auction_durations_caption",
             QStringLiteral("%1").arg(configuration.HouseAuctionDurations)),
        rule("tournament_information_rule_shared_experience_active",
             tournamentYesNoText(configuration.SharedExperienceActive)),
    };
}

std::vector<TTournamentScore> parseTournamentScoreTable(const QString& scoreJson)
{
    std::vector<TTournamentScore> rows;
    const std::optional<QJsonObject> table = tournamentJsonObject(scoreJson);
    if (!table) {
        // Empty text gives an empty table without a warning; only text that is there but unusable
        // is logged.
        if (!scoreJson.isEmpty())
            qCWarning(tournamentTablesLog) << "The tournament's score table is not a JSON object; it stays empty";
        return rows;
    }
    QStringList keys = table->keys();
    // The keys are compared as text, so "10" comes before "2".
    std::sort(keys.begin(), keys.end());
    for (const QString& key : keys) {
        // A value that is not an object turns into an empty one and still adds a row, with empty
        // texts.
        const QJsonObject entry = table->value(key).toObject();
        rows.push_back(tournamentScoreRow(entry, false));
        const QJsonValue list = entry.value(QStringLiteral("list"));
        // The list is optional; without it the entry stands alone.
        if (!list.isArray())
            continue;
        // Sub-entries follow their parent directly, and the flag on the row is what tells them
        // apart in the flat list. Just one level is read: a list inside a sub-entry is ignored.
        for (const QJsonValue& element : list.toArray())
            rows.push_back(tournamentScoreRow(element.toObject(), true));
    }
    return rows;
}

TTournamentRewardTable parseTournamentRewardTable(const QString& rewardJson)
{
    TTournamentRewardTable table;
    const std::optional<QJsonObject> root = tournamentJsonObject(rewardJson);
    if (!root) {
        if (!rewardJson.isEmpty())
            qCWarning(tournamentTablesLog) << "The tournament's reward table is not a JSON object; it stays empty";
        return table;
    }
    const QJsonValue rewardSet = root->value(QStringLiteral("reward_set"));
    // Without a reward array the rewards stay empty, but the win probability below is still read.
    if (rewardSet.isArray()) {
        for (const QJsonValue& element : rewardSet.toArray()) {
            const QJsonObject object = element.toObject();
            // Starts anew for each reward, so a bad number in one does not drop the next.
            bool outOfRange = false;
            // The eight fields are read before any is judged. A number outside its field in an
            // optional one, such as a deed of 70000, therefore drops the whole reward.
            const auto begin = tournamentRewardField<qint32>(object, "level_range_start", outOfRange);
            const auto end = tournamentRewardField<qint32>(object, "level_range_end", outOfRange);
            const auto coins = tournamentRewardField<qint32>(object, "marok_coins", outOfRange);
            const auto tournamentCoins = tournamentRewardField<qint32>(object, "tournament_coins", outOfRange);
            const auto vouchers = tournamentRewardField<qint32>(object, "voucher", outOfRange);
            const auto trophy = tournamentRewardField<quint16>(object, "trophy", outOfRange);
            const auto item = tournamentRewardField<quint16>(object, "rewarditem", outOfRange);
            const auto deed = tournamentRewardField<quint16>(object, "deed", outOfRange);
            if (outOfRange) {
                qCWarning(tournamentTablesLog) << "A tournament reward holds a number outside its field; it is dropped";
                continue;
            }
            // The range and the three amounts are required; a reward that lacks one, or gives it
            // as a fraction or a string, is skipped without a warning. An amount of 0 is present
            // and passes.
            if (!begin || !end || !coins || !tournamentCoins || !vouchers)
                continue;
            TTournamentReward reward;
            reward.RankRangeStart = *begin;
            reward.RankRangeEnd = *end;
            reward.MarokCoins = *coins;
            reward.TournamentCoins = *tournamentCoins;
            reward.Vouchers = *vouchers;
            // These three are optional, so an absent or fractional value becomes 0 and the reward
            // is kept.
            reward.Trophy = trophy.value_or(0);
            reward.RewardItem = item.value_or(0);
            reward.Deed = deed.value_or(0);
            table.Rewards.push_back(reward);
        }
    }
    if (const auto probability = tournamentIntegralNumber(root->value(QStringLiteral("voucherwinprobability")))) {
        // Compared while still a double, so that the cast cannot overflow. Negative values pass
        // here, unlike in the reward fields, and a value out of range leaves the field as it was
        // created.
        if (*probability >= std::numeric_limits<int>::min() && *probability <= std::numeric_limits<int>::max())
            table.VoucherWinProbability = static_cast<int>(*probability);
        else
            qCWarning(tournamentTablesLog) << "The tournament's voucher win probability is out of range; it reads 0";
    }
    // The rows end up ordered by the start of their rank range, whatever order the JSON had:
    // starts 11, 1, 4 become 1, 4, 11. The stable sort keeps rewards with the same start in the
    // order they arrived.
    std::stable_sort(
        table.Rewards.begin(), table.Rewards.end(),
        [](const TTournamentReward& a, const TTournamentReward& b) { return a.RankRangeStart < b.RankRangeStart; });
    return table;
}

}  // namespace marok::gamewindow
