#include "recordingreceivers.h"

namespace marok::test {

TRecordingCreature::~TRecordingCreature() = default;
TRecordingWorldmap::~TRecordingWorldmap() = default;
TRecordingEffect::~TRecordingEffect() = default;
TRecordingChat::~TRecordingChat() = default;
TRecordingPlayer::~TRecordingPlayer() = default;
TRecordingGame::~TRecordingGame() = default;
TRecordingSound::~TRecordingSound() = default;
TRecordingMarket::~TRecordingMarket() = default;
TRecordingNPCTrade::~TRecordingNPCTrade() = default;
TRecordingPlayerTrade::~TRecordingPlayerTrade() = default;
TRecordingVip::~TRecordingVip() = default;
TRecordingQuestLog::~TRecordingQuestLog() = default;
TRecordingFriends::~TRecordingFriends() = default;
TRecordingServerModalDialog::~TRecordingServerModalDialog() = default;
TRecordingRuleViolation::~TRecordingRuleViolation() = default;
TRecordingEditText::~TRecordingEditText() = default;
TRecordingUnjustifiedPoints::~TRecordingUnjustifiedPoints() = default;
TRecordingStore::~TRecordingStore() = default;
TRecordingNews::~TRecordingNews() = default;
TRecordingPremium::~TRecordingPremium() = default;
TRecordingTutorial::~TRecordingTutorial() = default;
TRecordingPrey::~TRecordingPrey() = default;
TRecordingImbuing::~TRecordingImbuing() = default;
TRecordingBlessings::~TRecordingBlessings() = default;
TRecordingDailyReward::~TRecordingDailyReward() = default;
TRecordingCyclopedia::~TRecordingCyclopedia() = default;
TRecordingBestiaryTracker::~TRecordingBestiaryTracker() = default;
TRecordingQuickLoot::~TRecordingQuickLoot() = default;
TRecordingExivaOptions::~TRecordingExivaOptions() = default;
TRecordingScreenshot::~TRecordingScreenshot() = default;
TRecordingTournament::~TRecordingTournament() = default;
TRecordingHighscores::~TRecordingHighscores() = default;
TRecordingTeamFinder::~TRecordingTeamFinder() = default;
TRecordingCharacterTrade::~TRecordingCharacterTrade() = default;
TRecordingBossBestiary::~TRecordingBossBestiary() = default;
TRecordingExaltation::~TRecordingExaltation() = default;
TRecordingSkillWheel::~TRecordingSkillWheel() = default;
TRecordingMinimap::~TRecordingMinimap() = default;
TRecordingContainer::~TRecordingContainer() = default;
TRecordingTextStorage::~TRecordingTextStorage() = default;
TRecordingCyclopediaMapStorage::~TRecordingCyclopediaMapStorage() = default;
TRecordingChatChannelStorage::~TRecordingChatChannelStorage() = default;

}  // namespace marok::test
