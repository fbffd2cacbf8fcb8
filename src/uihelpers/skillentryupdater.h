#pragma once

#include <QtGlobal>

#include <memory>

namespace marok::cyclopedia {
class IExperiencePerHourProvider;
}
namespace marok::game {
class IPlayerDataProvider;
class IPremiumStatusProvider;
class TSkillsWidgetEntryData;
}  // namespace marok::game

namespace marok::shared {

class IExperienceGainChangeTracker;

// Fills the rows of the skills widget, the character information dialog and the tournament
// page from the player's data: value text and colour class, bar, tooltip, icon, visibility.
class TSkillEntryUpdater
{
public:
    TSkillEntryUpdater(std::shared_ptr<marok::game::IPlayerDataProvider> pPlayerDataProvider,
                       std::shared_ptr<marok::cyclopedia::IExperiencePerHourProvider> pExperiencePerHourProvider,
                       std::shared_ptr<marok::game::IPremiumStatusProvider> pPremiumTimeStorage,
                       std::shared_ptr<IExperienceGainChangeTracker> pExperienceGainChangeTracker,
                       quint8 skillDisplayOption = 0);
    ~TSkillEntryUpdater();

    void setPlayerDataProvider(std::shared_ptr<marok::game::IPlayerDataProvider> pPlayerDataProvider);
    void setExperiencePerHourProvider(
        std::shared_ptr<marok::cyclopedia::IExperiencePerHourProvider> pExperiencePerHourProvider);
    void setPremiumTimeStorage(std::shared_ptr<marok::game::IPremiumStatusProvider> pPremiumTimeStorage);

    // Skill tooltips give the missing percentage with two decimals rather than rounded; the
    // skills widget asks for it, every other user keeps the rounded form.
    void setPrecisePercentage(bool precise) { m_precisePercentage = precise; }

    // Does nothing until the player data, the per-hour provider and the change tracker are set.
    void updateEntry(marok::game::TSkillsWidgetEntryData& entry) const;

private:
    std::shared_ptr<marok::game::IPlayerDataProvider> m_pPlayerDataProvider;
    std::shared_ptr<marok::cyclopedia::IExperiencePerHourProvider> m_pExperiencePerHourProvider;
    std::shared_ptr<marok::game::IPremiumStatusProvider> m_pPremiumTimeStorage;
    std::shared_ptr<IExperienceGainChangeTracker> m_pExperienceGainChangeTracker;
    // For the skills widget's layouts; the rows themselves do not depend on it.
    [[maybe_unused]] quint8 m_skillDisplayOption = 0;
    bool m_precisePercentage = false;
};

}  // namespace marok::shared
