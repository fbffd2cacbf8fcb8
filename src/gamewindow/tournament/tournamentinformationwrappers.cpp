/*
 * Turns tournament records into QObjects whose getters give plain ints, date texts and list
 * models. Each wrapper copies its record at construction and its getters read that copy. The
 * configuration wrapper does its work once, in its constructor: it builds the rule rows, parses
 * two JSON texts and fills three models, so later reads only hand out pointers.
 */
#include "gamewindow/tournament/tournamentinformationwrappers.h"

#include "gamewindow/tournament/tournamentinformationtables.h"
#include "uihelpers/texts.h"

#include <algorithm>
#include <limits>

namespace marok::gamewindow {

namespace {

// Forces a 64-bit amount into the range of a non-negative int: -5 becomes 0 and 3000000000 becomes
// 2147483647. The clamp must come before the cast, which on its own would not keep such values in
// range.
int tournamentClampedToInt(qint64 value)
{
    return static_cast<int>(std::clamp<qint64>(value, 0, std::numeric_limits<int>::max()));
}

}  // namespace

TTournamentInfoPurchaseDataWrapper::TTournamentInfoPurchaseDataWrapper(
    const marok::tournament::TTournamentInfoPurchaseData& data, QObject* pParent)
    : QObject(pParent)
    , m_data(data)
{
}

int TTournamentInfoPurchaseDataWrapper::regularTicketGoldPrice() const
{
    return tournamentClampedToInt(m_data.RegularTicketGoldPrice);
}

int TTournamentInfoPurchaseDataWrapper::restrictedTicketCoinPrice() const
{
    return tournamentClampedToInt(m_data.RestrictedTicketCoinPrice);
}

TTournamentInfoPhaseDataWrapper::TTournamentInfoPhaseDataWrapper(
    const marok::tournament::TTournamentInfoPhaseData& data, QObject* pParent)
    : QObject(pParent)
    , m_data(data)
{
}

QString TTournamentInfoPhaseDataWrapper::registrationBeginDate() const
{
    return marok::uihelpers::dateText(m_data.RegistrationBeginDate);
}

QString TTournamentInfoPhaseDataWrapper::cycleBeginDate() const
{
    return marok::uihelpers::dateText(m_data.CycleBeginDate);
}

QString TTournamentInfoPhaseDataWrapper::cycleEndDate() const
{
    return marok::uihelpers::dateText(m_data.CycleEndDate);
}

int TTournamentInfoPhaseDataWrapper::completePhaseSeconds() const
{
    return tournamentClampedToInt(m_data.CompletePhaseSeconds);
}

// The models get this object as their parent, so Qt deletes them together with the wrapper.
TTournamentInfoConfigurationDataWrapper::TTournamentInfoConfigurationDataWrapper(
    const marok::tournament::TTournamentConfigurationData& data, QObject* pParent)
    : QObject(pParent)
    , m_data(data)
    , m_pRuleModel(new TTournamentRuleModel(this))
    , m_pScoreModel(new TTournamentScoreModel(this))
    , m_pRewardModel(new TTournamentRewardModel(this))
{
    m_pRuleModel->setEntries(buildTournamentRules(m_data));
    m_pScoreModel->setEntries(parseTournamentScoreTable(m_data.ScoreRules));
    // One parse yields both the reward rows and the probability, so the two always stem from the
    // same text.
    TTournamentRewardTable rewards = parseTournamentRewardTable(m_data.Rewards);
    m_pRewardModel->setEntries(rewards.Rewards);
    m_voucherWinProbability = rewards.VoucherWinProbability;
}

TTournamentInfoConfigurationDataWrapper::~TTournamentInfoConfigurationDataWrapper() = default;

QObject* TTournamentInfoConfigurationDataWrapper::ruleModel() const
{
    return m_pRuleModel;
}

QObject* TTournamentInfoConfigurationDataWrapper::scoreModel() const
{
    return m_pScoreModel;
}

QObject* TTournamentInfoConfigurationDataWrapper::rewardModel() const
{
    return m_pRewardModel;
}

}  // namespace marok::gamewindow
