/*
 * Turns one page of character statistics into the values the player data interface returns. The
 * constructor takes over the message and works out the gain factors and magic boosts up front,
 * while the getters here read the stored message on each call and wrap or convert its numbers. The
 * message is not changed after construction, so an object shows one snapshot and a newer page
 * needs a new object.
 */
#include "cyclopedia/generalplayerstatisticsprovider.h"

#include "protobuf/protocol/shared_creatures.pb.h"
#include "protocol/protocolenumconversions.h"

#include <utility>

namespace marok::cyclopedia {

namespace generalplayerstatistics {

namespace protocol = marok::protobuf::protocol;

// The page's skill for a skill row kind; none for the rows the page has no skill for.
protocol::CHARACTERINFO_SKILLTYPE pageSkillOf(int kind)
{
    // A kind without a case ends as NONE, which getSkill answers with zeros, so another page skill
    // needs its case here before its row shows a value.
    switch (kind) {
    case marok::game::SkillKindMagicLevel:
        return protocol::CHARACTERINFO_SKILLTYPE_MAGIC;
    case marok::game::SkillKindShielding:
        return protocol::CHARACTERINFO_SKILLTYPE_SHIELDING;
    case marok::game::SkillKindDistanceFighting:
        return protocol::CHARACTERINFO_SKILLTYPE_DISTANCE;
    case marok::game::SkillKindClubFighting:
        return protocol::CHARACTERINFO_SKILLTYPE_CLUB;
    case marok::game::SkillKindSwordFighting:
        return protocol::CHARACTERINFO_SKILLTYPE_SWORD;
    case marok::game::SkillKindAxeFighting:
        return protocol::CHARACTERINFO_SKILLTYPE_AXE;
    case marok::game::SkillKindFistFighting:
        return protocol::CHARACTERINFO_SKILLTYPE_FIST;
    case marok::game::SkillKindFishing:
        return protocol::CHARACTERINFO_SKILLTYPE_FISHING;
    default:
        return protocol::CHARACTERINFO_SKILLTYPE_NONE;
    }
}

}  // namespace generalplayerstatistics

// Members are initialised in the order the header declares them, so m_statistics must stay
// declared before m_gainFactors, which is read from it. The parameter is already moved from by
// then and must not be used. A rate of 150 becomes the factor 1.5; dividing by 100.0 keeps the
// fraction.
TGeneralPlayerStatisticsProvider::TGeneralPlayerStatisticsProvider(
    marok::protobuf::protocol::CharacterInfoGeneralStatistics statistics)
    : m_statistics(std::move(statistics))
    // Percentages sent in hundredths: base rate, low-level bonus, store boost, stamina, tournament.
    , m_gainFactors{m_statistics.base_xp_gain_rate() / 100.0, m_statistics.low_level_xp_bonus() / 100.0,
                    m_statistics.xp_boost_percent() / 100.0, m_statistics.stamina_xp_factor() / 100.0,
                    m_statistics.tournament_xp_factor() / 100.0}
{
    for (const auto& boost : m_statistics.magic_skill_boosts()) {
        m_magicBoosts.emplace_back(marok::protocol::damageTypeConversion.toClient(boost.damage_type()), boost.boost());
    }
}

TGeneralPlayerStatisticsProvider::~TGeneralPlayerStatisticsProvider() = default;

marok::game::TSpeedRecord TGeneralPlayerStatisticsProvider::getSpeed() const
{
    const auto& speed = m_statistics.speed();
    return {static_cast<quint16>(speed.level()), static_cast<quint16>(speed.base_level()),
            static_cast<quint16>(speed.base_level()), double(speed.progress_percent())};
}

marok::game::TSkillValue TGeneralPlayerStatisticsProvider::getSkill(int kind) const
{
    const auto pageSkill = generalplayerstatistics::pageSkillOf(kind);
    // Leaves before the search, so that a page entry typed NONE is never returned for a kind the
    // page does not cover.
    if (pageSkill == marok::protobuf::protocol::CHARACTERINFO_SKILLTYPE_NONE)
        return {};
    // The first entry of the type wins; a skill absent from the page falls through to zeros.
    for (const auto& entry : m_statistics.character_info_skills()) {
        if (entry.skill_type() == pageSkill) {
            const auto& skill = entry.skill();
            return {double(skill.level()), double(skill.base_level()), double(skill.extra_level()),
                    double(skill.progress_percent())};
        }
    }
    return {};
}

marok::game::TMinutes32 TGeneralPlayerStatisticsProvider::getStamina() const
{
    return marok::game::TMinutes32(m_statistics.stamina_minutes());
}

marok::game::TSeconds64 TGeneralPlayerStatisticsProvider::getFoodTime() const
{
    return marok::game::TSeconds64(m_statistics.food_seconds());
}

marok::game::TMinutes32 TGeneralPlayerStatisticsProvider::getOfflineTrainingTime() const
{
    return marok::game::TMinutes32(m_statistics.offline_training_minutes());
}

marok::game::TSeconds64 TGeneralPlayerStatisticsProvider::getStoreExperienceBoostTime() const
{
    return marok::game::TSeconds64(m_statistics.xp_boost_remaining_seconds());
}

}  // namespace marok::cyclopedia
