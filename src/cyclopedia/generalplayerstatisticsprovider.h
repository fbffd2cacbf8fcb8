#pragma once

#include "protobuf/protocol/shared_character_info.pb.h"
#include "shared/player/playerdataprovider.h"

#include <QtGlobal>

namespace marok::cyclopedia {

// The general statistics page of the character information dialog, read through the player
// data interface so that the skill rows show it like the player's own values; what the page
// does not hold reads as 0.
class TGeneralPlayerStatisticsProvider : public marok::game::IPlayerDataProvider
{
public:
    // Throws std::runtime_error "unhandled enum value" for a magic boost of a damage type the
    // client does not know.
    explicit TGeneralPlayerStatisticsProvider(marok::protobuf::protocol::CharacterInfoGeneralStatistics statistics);
    ~TGeneralPlayerStatisticsProvider() override;

    quint32 getCurrentHitpoints() const override { return m_statistics.hit_points(); }
    quint32 getMaxHitpoints() const override { return m_statistics.max_hit_points(); }
    quint32 getCurrentMana() const override { return m_statistics.mana(); }
    quint32 getMaxMana() const override { return m_statistics.max_mana(); }
    quint8 getSoulpoints() const override { return static_cast<quint8>(m_statistics.soul_points()); }
    marok::game::TSpeedRecord getSpeed() const override;
    quint64 getExperience() const override { return m_statistics.experience(); }
    quint16 getLevel() const override { return static_cast<quint16>(m_statistics.level()); }
    quint8 getLevelPercent() const override { return static_cast<quint8>(m_statistics.level_percent()); }
    const marok::game::TExperienceGainFactors& getExperienceGainFactors() const override { return m_gainFactors; }
    quint32 getFreeCapacity() const override { return m_statistics.free_capacity(); }
    quint32 getTotalCapacity() const override { return m_statistics.capacity().level(); }
    quint32 getBaseCapacity() const override { return m_statistics.capacity().base_level(); }
    // The classic skills from the page; every other kind gives zeros.
    marok::game::TSkillValue getSkill(int kind) const override;
    marok::game::TSkillValue getOnslaught() const override { return {}; }
    marok::game::TSkillValue getRuse() const override { return {}; }
    marok::game::TSkillValue getMomentum() const override { return {}; }
    // The magic level boosts by damage type.
    const marok::game::TDamageTypeValues& getDamageTypeValues() const override { return m_magicBoosts; }
    marok::game::TMinutes32 getStamina() const override;
    marok::game::TSeconds64 getFoodTime() const override;
    marok::game::TMinutes32 getOfflineTrainingTime() const override;
    int getTournamentPlaytimeType() const override { return 0; }
    ::shared::TSeconds getDailyRemainingTournamentPlaytime() const override { return 0; }
    ::shared::TSeconds getEntireRemainingTournamentPlaytime() const override { return 0; }
    void setTournamentPlaytime(int, ::shared::TSeconds, ::shared::TSeconds) override { }
    marok::game::TSeconds64 getStoreExperienceBoostTime() const override;
    quint8 getStoreExperienceBoostByte() const override { return m_statistics.xp_boost_flag() ? 1 : 0; }

private:
    marok::protobuf::protocol::CharacterInfoGeneralStatistics m_statistics;
    marok::game::TExperienceGainFactors m_gainFactors{};
    marok::game::TDamageTypeValues m_magicBoosts;
};

}  // namespace marok::cyclopedia
