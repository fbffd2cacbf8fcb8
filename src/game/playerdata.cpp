/*
 * Stores the values reported for the player, derives percentages, gold totals and experience gain
 * from them, and counts tournament playtime down. Most setters go through assign, which starts a
 * zero-interval timer only on a real change; when it fires, listeners are told once and the hit
 * points are checked for a low-health screenshot. A second, repeating timer takes a second off the
 * playtime per beat, and updateTournamentTimer decides whether it runs whenever the playtime, the
 * player states or the reduction flag is set.
 */
#include "game/playerdata.h"

#include "gameactions/interfaceactions.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace marok::game {

namespace {

// current x 100 / maximum, truncated, at most 100; 0 without a maximum. 64 bits keep the
// product of two 32-bit server values exact.
quint8 percentOf(quint32 current, quint32 maximum)
{
    if (maximum == 0)
        return 0;
    // 39 of 1000 gives 3, and 300 of 100 gives 300, which is capped to 100 before the cast;
    // without the cap the 8-bit result would wrap to 44.
    const quint64 percent = quint64(current) * 100 / maximum;
    return static_cast<quint8>(std::min<quint64>(percent, 100));
}

}  // namespace

TPlayerData::TPlayerData(QObject* pParent)
    : QObject(pParent)
{
    // getSkill and setSkill use at(), which throws for a missing key, so a kind has to be entered
    // here before it can be read or written.
    for (const int kind : {SkillKindMagicLevel, SkillKindShielding, SkillKindDistanceFighting, SkillKindClubFighting,
                           SkillKindSwordFighting, SkillKindAxeFighting, SkillKindFistFighting, SkillKindFishing,
                           SkillKindCriticalHitChance, SkillKindCriticalHitExtraDamage, SkillKindLifeLeechChance,
                           SkillKindLifeLeechAmount, SkillKindManaLeechChance, SkillKindManaLeechAmount}) {
        m_skills.emplace(kind, TSkillValue{});
    }
    m_changeTimer.setSingleShot(true);
    // With a zero interval the timer fires when control is back in the event loop, after the
    // setters called in the same run have finished, so their changes share one signal.
    m_changeTimer.setInterval(0);
    connect(&m_changeTimer, &QTimer::timeout, this, &TPlayerData::onChangeTimerFired);
    m_tournamentTimer.setSingleShot(false);
    m_tournamentTimer.setInterval(TOURNAMENT_TIMER_INTERVAL_MSEC);
    connect(&m_tournamentTimer, &QTimer::timeout, this,
            &TPlayerData::onAutomaticRemainingTournamentPlaytimeReductionTimerBeat);
}

TPlayerData::~TPlayerData() = default;

void TPlayerData::startChangeTimer()
{
    // A pending timer covers this change too, because listeners read the values only when it
    // fires.
    if (!m_changeTimer.isActive())
        m_changeTimer.start(0);
}

void TPlayerData::onChangeTimerFired()
{
    Q_EMIT playerDataChanged();
    // Once per fall: the percent is compared with the one evaluated here last time, so that a
    // later notification of another field does not repeat the screenshot.
    const quint8 percent = getHitpointsPercent();
    // With a maximum of 1000, going from 50 to 39 hit points gives 5 and then 3 percent, which
    // counts as a fall below 4; 40 gives exactly 4 and does not. A further drop to 20 counts
    // again, since 2 is below 3. Zero hit points or an unset maximum publish nothing.
    const bool fell = m_maxHitpoints != 0 && m_currentHitpoints != 0 && percent < m_previousHitpointsPercent
        && percent < LOW_HITPOINTS_PERCENT;
    // Stored after the comparison and also when the percent rose, so healing makes the next drop
    // count again.
    m_previousHitpointsPercent = percent;
    if (fell)
        Q_EMIT publishGameAction(
            std::make_shared<marok::gameactions::TGameActionTakeAutomaticScreenshot>(LOW_HITPOINTS_SCREENSHOT_EVENT));
}

TSkillValue TPlayerData::getSkill(int kind) const
{
    return m_skills.at(kind);
}

void TPlayerData::setSkill(int kind, double first, double second, double third, double fourth)
{
    // An unknown kind throws in at() before anything is stored or scheduled.
    assign(m_skills.at(kind), TSkillValue{first, second, third, fourth});
}

void TPlayerData::setTournamentPlaytime(int type, ::shared::TSeconds daily, ::shared::TSeconds entire)
{
    // An unchanged report returns before updateTournamentTimer, whose start() would begin the
    // running second anew.
    if (type == m_tournamentPlaytimeType && daily == m_dailyRemainingTournamentPlaytime
        && entire == m_entireRemainingTournamentPlaytime)
        return;
    m_tournamentPlaytimeType = type;
    m_dailyRemainingTournamentPlaytime = daily;
    m_entireRemainingTournamentPlaytime = entire;
    startChangeTimer();
    updateTournamentTimer();
}

void TPlayerData::updateTournamentTimer()
{
    bool run = false;
    // With no playtime left the timer stays off whatever the flag says. Otherwise it runs freely
    // while the flag is off, and only during a fight while it is on.
    if (m_dailyRemainingTournamentPlaytime <= 0 && m_entireRemainingTournamentPlaytime <= 0)
        run = false;
    else if (!m_playtimeReductionOnActiveBattleSign)
        run = true;
    else
        run = isInFight();
    if (run)
        m_tournamentTimer.start();
    else
        m_tournamentTimer.stop();
}

void TPlayerData::onAutomaticRemainingTournamentPlaytimeReductionTimerBeat()
{
    // The decrements are guarded, so a counter stops at zero, and only a beat that changed
    // something schedules a notification.
    if (m_dailyRemainingTournamentPlaytime > 0) {
        --m_dailyRemainingTournamentPlaytime;
        startChangeTimer();
    }
    if (m_tournamentPlaytimeType == TournamentPlaytimeDailyAndEntire) {
        if (m_entireRemainingTournamentPlaytime > 0 && m_dailyRemainingTournamentPlaytime > 0) {
            --m_entireRemainingTournamentPlaytime;
            startChangeTimer();
        }
    } else if (m_tournamentPlaytimeType == TournamentPlaytimeEntireOnly) {
        if (m_entireRemainingTournamentPlaytime > 0) {
            --m_entireRemainingTournamentPlaytime;
            startChangeTimer();
        }
    }
    if (m_dailyRemainingTournamentPlaytime == 0 && m_entireRemainingTournamentPlaytime == 0)
        m_tournamentTimer.stop();
}

void TPlayerData::setCurrentHitpoints(quint32 value)
{
    assign(m_currentHitpoints, value);
}

void TPlayerData::setMaxHitpoints(quint32 value)
{
    assign(m_maxHitpoints, value);
}

void TPlayerData::setFreeCapacity(quint32 value)
{
    assign(m_freeCapacity, value);
}

void TPlayerData::setTotalCapacity(quint32 value)
{
    assign(m_totalCapacity, value);
}

void TPlayerData::setBaseCapacity(quint32 value)
{
    assign(m_baseCapacity, value);
}

void TPlayerData::setExperience(quint64 value)
{
    assign(m_experience, value);
}

void TPlayerData::setLevel(quint16 value)
{
    assign(m_level, value);
}

void TPlayerData::setLevelPercent(quint8 value)
{
    assign(m_levelPercent, value);
}

void TPlayerData::setExperienceGainFactors(double base, double lowLevel, double storeBoost, double hunting,
                                           double tournament)
{
    assign(m_experienceGainFactors, TExperienceGainFactors{base, lowLevel, storeBoost, hunting, tournament});
}

void TPlayerData::setCurrentMana(quint32 value)
{
    assign(m_currentMana, value);
}

void TPlayerData::setMaxMana(quint32 value)
{
    assign(m_maxMana, value);
}

void TPlayerData::setSoulpoints(quint8 value)
{
    assign(m_soulpoints, value);
}

void TPlayerData::setSpeedValue(quint16 speed)
{
    setSpeed(speed, m_speed.baseSpeed);
}

void TPlayerData::setBaseSpeed(quint16 baseSpeed)
{
    setSpeed(m_speed.speed, baseSpeed);
}

// The two single-value setters end here and pass the stored other half along, so the record is
// compared and replaced as a whole.
void TPlayerData::setSpeed(quint16 speed, quint16 baseSpeed)
{
    assign(m_speed, TSpeedRecord{speed, baseSpeed, baseSpeed, 0.0});
}

void TPlayerData::setStamina(quint32 minutes)
{
    assign(m_stamina, minutes);
}

void TPlayerData::setFoodTime(quint64 seconds)
{
    assign(m_foodTime, seconds);
}

void TPlayerData::setOfflineTrainingTime(quint32 minutes)
{
    assign(m_offlineTrainingTime, minutes);
}

void TPlayerData::setPlayerStates(const std::vector<int>& states)
{
    assign(m_playerStates, states);
    // Has to follow the assignment, because isInFight reads the list just stored.
    updateTournamentTimer();
}

bool TPlayerData::isInFight() const
{
    return std::find(m_playerStates.begin(), m_playerStates.end(), PLAYER_STATE_FIGHTING) != m_playerStates.end();
}

void TPlayerData::setCombatMode(int mode)
{
    assign(m_combatMode, mode);
}

void TPlayerData::setChaseMode(quint8 mode)
{
    assign(m_chaseMode, mode);
}

void TPlayerData::setSecureMode(quint8 mode)
{
    assign(m_secureMode, mode);
}

void TPlayerData::setExpertModeButtonEnabled(quint8 enabled)
{
    assign(m_expertModeButtonEnabled, enabled);
}

void TPlayerData::setPvpMode(int mode)
{
    assign(m_pvpMode, mode);
}

void TPlayerData::setVocation(quint8 vocation)
{
    // Stored without assign, so a new vocation alone announces nothing; setSkillWheelFlag works
    // the same way.
    m_vocation = vocation;
}

void TPlayerData::setSkillWheelFlag(quint8 flag)
{
    m_skillWheelFlag = flag;
}

void TPlayerData::setBlessings(const std::set<int>& blessings)
{
    assign(m_blessings, blessings);
}

bool TPlayerData::hasFirstBlessing() const
{
    return m_blessings.count(1) != 0;
}

void TPlayerData::setBlessingCompletion(int completion)
{
    assign(m_blessingCompletion, completion);
}

void TPlayerData::setStoreExperienceBoostTime(quint64 seconds)
{
    assign(m_storeExperienceBoostTime, seconds);
}

void TPlayerData::setStoreExperienceBoostByte(quint8 value)
{
    assign(m_storeExperienceBoostByte, value);
}

void TPlayerData::setBankGoldBalance(quint64 value)
{
    assign(m_bankGoldBalance, value);
}

void TPlayerData::setInventoryGoldBalance(quint64 value)
{
    assign(m_inventoryGoldBalance, value);
}

quint64 TPlayerData::getTotalGoldBalance() const
{
    // The server's balances are not ours to wrap: a sum beyond 64 bits stays at the largest.
    const quint64 total = m_bankGoldBalance + m_inventoryGoldBalance;
    // Unsigned addition wraps, and a wrapped sum is smaller than either operand: the largest
    // 64-bit value plus 5 gives 4, which is below the bank balance.
    return total < m_bankGoldBalance ? std::numeric_limits<quint64>::max() : total;
}

void TPlayerData::setGuildBankGoldBalance(quint64 value)
{
    // The first balance is news even when it equals the zero the record starts with: the views
    // that wait for it show it only once they are told.
    assign(m_guildBankBalanceReceived, true);
    assign(m_guildBankGoldBalance, value);
}

void TPlayerData::setReachedMain(quint8 value)
{
    assign(m_reachedMain, value);
}

void TPlayerData::clearKnownSpells()
{
    m_knownSpells.clear();
    // Scheduled even if the set was already empty. When spells are added again in the same pass,
    // listeners see only the refilled set.
    startChangeTimer();
}

void TPlayerData::addKnownSpell(quint16 spellId)
{
    m_knownSpells.insert(spellId);
    startChangeTimer();
}

quint8 TPlayerData::getHitpointsPercent() const
{
    return percentOf(m_currentHitpoints, m_maxHitpoints);
}

quint8 TPlayerData::getManaPercent() const
{
    return percentOf(m_currentMana, m_maxMana);
}

quint8 TPlayerData::getManaShieldPercent() const
{
    return percentOf(m_currentManaShield, m_maxManaShield);
}

void TPlayerData::setPlaytimeReductionOnActiveBattleSign(bool enabled)
{
    // The flag must be stored first, since updateTournamentTimer reads it to decide whether the
    // countdown goes on outside fights.
    m_playtimeReductionOnActiveBattleSign = enabled;
    updateTournamentTimer();
}

void TPlayerData::setCurrentManaShield(quint32 value)
{
    assign(m_currentManaShield, value);
}

void TPlayerData::setMaxManaShield(quint32 value)
{
    assign(m_maxManaShield, value);
}

void TPlayerData::setShowManaShield(quint8 value)
{
    assign(m_showManaShield, value);
}

double TPlayerData::getTotalExperienceGainPercent() const
{
    const TExperienceGainFactors& f = m_experienceGainFactors;
    // The indices follow the argument order of setExperienceGainFactors, so the multiplier f[3]
    // stands between two summands. Factors 1.0, 0.5, 0.5, 1.5 and 0.0 give 2.0 x 1.5 x 100 = 300.
    return (f[0] + f[1] + f[2] + f[4]) * f[3] * 100.0;
}

}  // namespace marok::game
