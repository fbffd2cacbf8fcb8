// Field numbers, labels and value kinds of every shared protocol type, one row per type.
// Kinds: u uint32, b bool, e enum, i int32, I int64, U uint64, s string, m message,
// f float, d double; "*" marks a repeated field. Only the first member of a oneof is listed.

#include "schematable.h"

#include "protocol/shared_bestiary.pb.h"
#include "protocol/shared_chat.pb.h"
#include "protocol/shared_highscores.pb.h"
#include "protocol/shared_houses_teams.pb.h"
#include "protocol/shared_store_services.pb.h"
#include "protocol/shared_store_transactions.pb.h"

namespace mpp = marok::protobuf::protocol;

namespace marok::test {

const std::vector<TSchemaRow>& sharedSchemaRows()
{
  static const std::vector<TSchemaRow> rows = {
      {"Channel", &mpp::Channel::default_instance(), "1u 2s"},
      {"ChatChannelParticipants", &mpp::ChatChannelParticipants::default_instance(), "1s* 2s*"},
      {"BuddyInfo", &mpp::BuddyInfo::default_instance(), "1u 2s 3s 4u 5b 6e 7u*"},
      {"BuddyGroupInfo", &mpp::BuddyGroupInfo::default_instance(), "1u 2s 3b"},
      {"BuddyGroupAdd", &mpp::BuddyGroupAdd::default_instance(), "1s"},
      {"BuddyGroupEdit", &mpp::BuddyGroupEdit::default_instance(), "1u 2s"},
      {"BuddyGroupRemove", &mpp::BuddyGroupRemove::default_instance(), "1u"},
      {"QuestLine", &mpp::QuestLine::default_instance(), "1u 2s 3b"},
      {"QuestFlag", &mpp::QuestFlag::default_instance(), "1u 2s 3s"},
      {"AverageMarketPrice", &mpp::AverageMarketPrice::default_instance(), "1u 2U 3u"},
      {"MonsterClassification", &mpp::MonsterClassification::default_instance(), "1s 2u 3u"},
      {"MonsterInClassification", &mpp::MonsterInClassification::default_instance(), "1u 2e 3e"},
      {"CreatureResistance", &mpp::CreatureResistance::default_instance(), "1e 2i"},
      {"MonsterLoot", &mpp::MonsterLoot::default_instance(), "1u 2s 3e 4e 5b"},
      {"MonsterBonusAssignmentDetails", &mpp::MonsterBonusAssignmentDetails::default_instance(), "1u 2u"},
      {"MonsterBonusEffectDetails", &mpp::MonsterBonusEffectDetails::default_instance(), "1u 2s 3s 4e 5u 6b 7m"},
      {"MonsterBonusEffect", &mpp::MonsterBonusEffect::default_instance(), "1u 2s 3s 4e"},
      {"LootContainerInfo", &mpp::LootContainerInfo::default_instance(), "1u 2e"},
      {"BestiaryTrackerEntry", &mpp::BestiaryTrackerEntry::default_instance(), "1u 2u 3u 4u 5u 6b"},
      {"ExivaOptionsUpdate", &mpp::ExivaOptionsUpdate::default_instance(), "1b 2b 3b 4b 5b 6b 7s* 8s* 9s* 10s*"},
      {"WorldTransferTargetWorld", &mpp::WorldTransferTargetWorld::default_instance(), "1s 2b 3b 4e"},
      {"WorldTransferConditions", &mpp::WorldTransferConditions::default_instance(), "1b 2b 3b 4b 5b"},
      {"StoreServiceTypeCharacterWorldTransfer", &mpp::StoreServiceTypeCharacterWorldTransfer::default_instance(), "1b 2m* 3m"},
      {"StoreServiceTypeRestrictedTournamentTicket", &mpp::StoreServiceTypeRestrictedTournamentTicket::default_instance(), "1s 2s* 3e* 4s* 5b"},
      {"PossibleMainCharData", &mpp::PossibleMainCharData::default_instance(), "1s 2s 3s 4u"},
      {"SingleTransactionDetails", &mpp::SingleTransactionDetails::default_instance(), "1u 2s 3s 4i 5U 6I"},
      {"ChildTransactionDetails", &mpp::ChildTransactionDetails::default_instance(), "1u 2s 3e 4I"},
      {"MultiTransactionDetails", &mpp::MultiTransactionDetails::default_instance(), "1s 2u 3u 4u 5U 6U 7m*"},
      {"HighscoreVocationFilterInfo", &mpp::HighscoreVocationFilterInfo::default_instance(), "1e 2s"},
      {"HighscoreCategoryInfo", &mpp::HighscoreCategoryInfo::default_instance(), "1i 2s"},
      {"HighscoreEntry", &mpp::HighscoreEntry::default_instance(), "1u 2s 3s 4e 5b 6s 7u 8b 9U"},
      {"HouseData", &mpp::HouseData::default_instance(), "1u 2b 3e 4s 5b 6u 7u 8U 9U 10s 11u 12b 13u 14u 15u 16s 17b 18U 19b 20u 21u 22u 23u 24u"},
      {"PartyMemberStats", &mpp::PartyMemberStats::default_instance(), "1u 2b 3U 4U 5U 6U"},
      {"PartyMemberName", &mpp::PartyMemberName::default_instance(), "1u 2s"},
      {"PartyLootPrice", &mpp::PartyLootPrice::default_instance(), "1u 2U"},
      {"TeamFinderActivity", &mpp::TeamFinderActivity::default_instance(), "1e 2u 3u 4u 5u"},
      {"TeamFinderSettings", &mpp::TeamFinderSettings::default_instance(), "1u 2u 3u 4u 5u 6u 7m 8u"},
      {"TeamFinderMember", &mpp::TeamFinderMember::default_instance(), "1u 2s 3u 4e 5e"},
      {"TeamFinderTeam", &mpp::TeamFinderTeam::default_instance(), "1u 2s 3m 4e"},
  };
  return rows;
}

}  // namespace marok::test
