/*
 * Links each screenshot event type to its file name text and to the client option that switches it
 * on. Both lookups go through one table and fall back on a default when the type has no row, so
 * neither fails on an unknown number.
 */
#include "screenshot/screenshotevents.h"

#include "config/clientoption.h"
#include "config/clientoptions.h"

#include <optional>

namespace marok::screenshot {

namespace {

using marok::config::EClientOption;

struct TScreenshotEventRow
{
    int eventType;
    const char* fileNameText;
    // Empty for a type that no option can switch off.
    std::optional<EClientOption> option;
};

// Each type appears once, as the search stops at its first match. The numbers have gaps (13 is
// followed by 50), so a row's position says nothing about its type.
const TScreenshotEventRow SCREENSHOT_EVENT_ROWS[] = {
    {1, "Achievement", EClientOption::ScreenshotsAchievementEnabled},
    {2, "BestiaryEntryCompleted", EClientOption::ScreenshotsBestiaryFullEnabled},
    {3, "BestiaryEntryUnlocked", EClientOption::ScreenshotsBestiaryPartlyEnabled},
    {4, "BossDefeated", EClientOption::ScreenshotsBossKillEnabled},
    {5, "DeathPvE", EClientOption::ScreenshotsDeathPvEEnabled},
    {6, "DeathPvP", EClientOption::ScreenshotsDeathPvPEnabled},
    {7, "LevelUp", EClientOption::ScreenshotsLevelUpEnabled},
    {8, "PlayerKillAssist", EClientOption::ScreenshotsPlayerKillAssistEnabled},
    {9, "PlayerKill", EClientOption::ScreenshotsPlayerKillFullEnabled},
    {10, "PlayerAttacking", EClientOption::ScreenshotsPvPAttackEnabled},
    {11, "TreasureFound", EClientOption::ScreenshotsRewardChestEnabled},
    {12, "SkillUp", EClientOption::ScreenshotsSkillUpEnabled},
    {13, "GiftOfLife", EClientOption::ScreenshotsGiftOfLifeEnabled},
    {50, "HighestDamageDealt", EClientOption::ScreenshotsNewMaxDamageEnabled},
    {51, "HighestHealingDone", EClientOption::ScreenshotsNewMaxHealingEnabled},
    {52, "ValuableLoot", EClientOption::ScreenshotsTrackedLootEnabled},
    {53, "LowHealth", EClientOption::ScreenshotsLowHitPointsEnabled},
    {screenshotevent::MANUAL, "Hotkey", std::nullopt},
};

const TScreenshotEventRow* findScreenshotEventRow(int eventType)
{
    for (const TScreenshotEventRow& row : SCREENSHOT_EVENT_ROWS) {
        if (row.eventType == eventType)
            return &row;
    }
    return nullptr;
}

}  // namespace

QString screenshotEventFileNameText(int eventType)
{
    const TScreenshotEventRow* pRow = findScreenshotEventRow(eventType);
    return QString::fromLatin1(pRow != nullptr ? pRow->fileNameText : "Screenshot");
}

bool isScreenshotEventEnabled(const marok::config::TClientOptions& options, int eventType)
{
    const TScreenshotEventRow* pRow = findScreenshotEventRow(eventType);
    // Type 100, a backlog frame, has no row, and type 101, a manual request, has a row without an
    // option. Both pass here even while the master switch is off.
    if (pRow == nullptr || !pRow->option)
        return true;
    return options.getBoolOption(EClientOption::ScreenshotsAutoScreenshotsEnabled)
        && options.getBoolOption(*pRow->option);
}

}  // namespace marok::screenshot
