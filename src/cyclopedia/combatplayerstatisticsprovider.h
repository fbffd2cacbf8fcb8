#pragma once

#include "protobuf/protocol/shared_character_info.pb.h"
#include "shared/player/playerdataprovider.h"

#include <QtGlobal>

#include <array>
#include <utility>
#include <vector>

namespace marok::cyclopedia {

// The combat statistics page of the character information dialog, read through the player
// data interface so that the skill rows show it like the player's own values; what the page
// does not hold reads as 0. Its further combat values are the rows of kinds 32 to 40.
class TCombatPlayerStatisticsProvider : public marok::game::IPlayerDataProvider
{
public:
    // Cleave percent, magic shield flat and percent bonus, perfect shot at ranges 1 to 5,
    // damage reflection.
    static constexpr int COMBAT_VALUE_COUNT = 9;
    using TCombatValues = std::array<qint32, COMBAT_VALUE_COUNT>;

    explicit TCombatPlayerStatisticsProvider(marok::protobuf::protocol::CharacterInfoCombatStatistics statistics);
    ~TCombatPlayerStatisticsProvider() override;

    quint32 getCurrentHitpoints() const override { return 0; }
    quint32 getMaxHitpoints() const override { return 0; }
    quint32 getCurrentMana() const override { return 0; }
    quint32 getMaxMana() const override { return 0; }
    quint8 getSoulpoints() const override { return 0; }
    marok::game::TSpeedRecord getSpeed() const override { return {}; }
    quint64 getExperience() const override { return 0; }
    quint16 getLevel() const override { return 0; }
    quint8 getLevelPercent() const override { return 0; }
    const marok::game::TExperienceGainFactors& getExperienceGainFactors() const override;
    quint32 getFreeCapacity() const override { return 0; }
    quint32 getTotalCapacity() const override { return 0; }
    quint32 getBaseCapacity() const override { return 0; }
    // Kinds 23 to 28 from the page; the two leech amounts are percentages sent in hundredths.
    // Every other kind gives zeros.
    marok::game::TSkillValue getSkill(int kind) const override;
    marok::game::TSkillValue getOnslaught() const override;
    marok::game::TSkillValue getRuse() const override;
    marok::game::TSkillValue getMomentum() const override;
    const marok::game::TDamageTypeValues& getDamageTypeValues() const override { return m_damageTypeValues; }
    marok::game::TMinutes32 getStamina() const override { return {}; }
    marok::game::TSeconds64 getFoodTime() const override { return {}; }
    marok::game::TMinutes32 getOfflineTrainingTime() const override { return {}; }
    int getTournamentPlaytimeType() const override { return 0; }
    ::shared::TSeconds getDailyRemainingTournamentPlaytime() const override { return 0; }
    ::shared::TSeconds getEntireRemainingTournamentPlaytime() const override { return 0; }
    void setTournamentPlaytime(int, ::shared::TSeconds, ::shared::TSeconds) override { }
    marok::game::TSeconds64 getStoreExperienceBoostTime() const override { return {}; }
    quint8 getStoreExperienceBoostByte() const override { return 0; }

    // The page as the server sent it.
    const marok::protobuf::protocol::CharacterInfoCombatStatistics& getStatistics() const { return m_statistics; }
    // Values past the signed 32-bit range are capped.
    const TCombatValues& getCombatValues() const { return m_combatValues; }
    // The concoctions' type ids and remaining seconds, in page order.
    std::vector<std::pair<quint16, int>> getConcoctions() const;

private:
    marok::protobuf::protocol::CharacterInfoCombatStatistics m_statistics;
    TCombatValues m_combatValues{};
    marok::game::TDamageTypeValues m_damageTypeValues;
};

}  // namespace marok::cyclopedia
