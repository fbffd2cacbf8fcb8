/*
 * Turns the protocol's combat statistics into the figures the skill rows read. The constructor
 * takes over the message and works out the capped combat values once, while the skills and
 * concoctions are converted from the stored message at each call. Three small helpers cover the
 * ways a skill is sent: plain levels, hundredths of a percent, and whole percents.
 */
#include "cyclopedia/combatplayerstatisticsprovider.h"

#include "protobuf/protocol/shared_creatures.pb.h"

#include <algorithm>
#include <limits>

namespace marok::cyclopedia {

namespace {

namespace protocol = marok::protobuf::protocol;

// getExperienceGainFactors returns a reference, so the empty factors need an object that outlives
// the call.
const marok::game::TExperienceGainFactors NO_EXPERIENCE_GAIN_FACTORS{};

// The order is level, base, extra, progress, and it has to match the fields of TSkillValue,
// because the braces fill them by position.
marok::game::TSkillValue skillValue(const protocol::SkillInfo& skill)
{
    return {double(skill.level()), double(skill.base_level()), double(skill.extra_level()),
            double(skill.progress_percent())};
}

// A percentage sent in hundredths: (value, base, base, 0).
marok::game::TSkillValue hundredthsValue(const protocol::SkillInfo& skill)
{
    // Dividing by 100.0 keeps the fraction: 1250 becomes 12.5, where a whole-number division would
    // give 12.
    const double base = skill.base_level() / 100.0;
    return {skill.level() / 100.0, base, base, 0.0};
}

// Already whole percents, so nothing is divided. The base fills the third place too, and there is
// no progress to show.
marok::game::TSkillValue percentValue(const protocol::PercentSkillInfo& skill)
{
    return {double(skill.value()), double(skill.base_value()), double(skill.base_value()), 0.0};
}

// The comparison is made unsigned, before the cast. 3000000000 becomes 2147483647 and not a
// negative number.
qint32 capped(quint32 value)
{
    return qint32(std::min<quint32>(value, quint32(std::numeric_limits<qint32>::max())));
}

}  // namespace

// The values are read from m_statistics and not from the parameter, which has been moved from by
// then. This needs m_statistics to stay declared before m_combatValues in the class, since members
// are initialised in that order.
TCombatPlayerStatisticsProvider::TCombatPlayerStatisticsProvider(protocol::CharacterInfoCombatStatistics statistics)
    : m_statistics(std::move(statistics))
    , m_combatValues{capped(m_statistics.cleave_percent()),
                     capped(m_statistics.magic_shield_capacity_flat()),
                     capped(m_statistics.magic_shield_capacity_percent()),
                     capped(m_statistics.perfect_shot_damage_range_1()),
                     capped(m_statistics.perfect_shot_damage_range_2()),
                     capped(m_statistics.perfect_shot_damage_range_3()),
                     capped(m_statistics.perfect_shot_damage_range_4()),
                     capped(m_statistics.perfect_shot_damage_range_5()),
                     capped(m_statistics.damage_reflection())}
{
}

TCombatPlayerStatisticsProvider::~TCombatPlayerStatisticsProvider() = default;

const marok::game::TExperienceGainFactors& TCombatPlayerStatisticsProvider::getExperienceGainFactors() const
{
    return NO_EXPERIENCE_GAIN_FACTORS;
}

// Only the two leech amounts go through hundredthsValue; sending another kind that way would show
// it a hundred times too small.
marok::game::TSkillValue TCombatPlayerStatisticsProvider::getSkill(int kind) const
{
    switch (kind) {
    case marok::game::SkillKindCriticalHitChance:
        return skillValue(m_statistics.critical_hit_chance());
    case marok::game::SkillKindCriticalHitExtraDamage:
        return skillValue(m_statistics.critical_hit_damage());
    case marok::game::SkillKindLifeLeechChance:
        return skillValue(m_statistics.life_leech_chance());
    case marok::game::SkillKindLifeLeechAmount:
        return hundredthsValue(m_statistics.life_leech_amount());
    case marok::game::SkillKindManaLeechChance:
        return skillValue(m_statistics.mana_leech_chance());
    case marok::game::SkillKindManaLeechAmount:
        return hundredthsValue(m_statistics.mana_leech_amount());
    default:
        return {};
    }
}

marok::game::TSkillValue TCombatPlayerStatisticsProvider::getOnslaught() const
{
    return percentValue(m_statistics.onslaught());
}

marok::game::TSkillValue TCombatPlayerStatisticsProvider::getRuse() const
{
    return percentValue(m_statistics.ruse());
}

marok::game::TSkillValue TCombatPlayerStatisticsProvider::getMomentum() const
{
    return percentValue(m_statistics.momentum());
}

// Builds a new list at each call. A type id above 65535 becomes 65535 and is not cut to its low 16
// bits, and the seconds are capped like the combat values.
std::vector<std::pair<quint16, int>> TCombatPlayerStatisticsProvider::getConcoctions() const
{
    std::vector<std::pair<quint16, int>> concoctions;
    concoctions.reserve(std::size_t(m_statistics.concoction_information_size()));
    for (const auto& concoction : m_statistics.concoction_information())
        concoctions.emplace_back(quint16(std::min<quint32>(concoction.type_id(), std::numeric_limits<quint16>::max())),
                                 int(capped(concoction.seconds_remaining())));
    return concoctions;
}

}  // namespace marok::cyclopedia
