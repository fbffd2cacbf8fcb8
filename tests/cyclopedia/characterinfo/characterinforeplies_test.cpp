// The cyclopedia handler's character information share: pages stored and announced, errors
// announced alone, unknown kill kinds and the skill wheel page refused, and the page requests.
#include "cyclopedia/characterinfostorage.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/generalplayerstatisticsprovider.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/gameserver_cyclopedia.pb.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

namespace characterinforeplies_test {

using namespace marok::cyclopedia;
using namespace marok::protobuf::protocol;

// Drives the handler directly, with no session or bytes between. What a reply does shows in the
// storage and in the two spies, and an exception from the handler reaches the test itself.
class CharacterInfoReplies : public ::testing::Test
{
protected:
    // Sets the page type only; each test fills in the matching part of the message, or leaves it
    // out on purpose.
    GameserverMessageCyclopediaCharacterInfo page(CharacterInfoData type)
    {
        GameserverMessageCyclopediaCharacterInfo message;
        message.set_data_type(type);
        return message;
    }

    // Must stay the first member: the handler and both spies are initialised from it, and members
    // are built in the order they are declared.
    std::shared_ptr<TCharacterInfoStorage> m_pStorage = std::make_shared<TCharacterInfoStorage>();
    // Only the character information storage is supplied. The other arguments are empty, so tests
    // here must keep to calls that do not need them.
    TCyclopediaProtocolMessageHandler m_handler{{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, m_pStorage, {}, {}};
    QSignalSpy m_updated{m_pStorage.get(), &TCharacterInfoStorage::infoUpdated};
    QSignalSpy m_errors{m_pStorage.get(), &TCharacterInfoStorage::errorReceived};
};

TEST_F(CharacterInfoReplies, PagesAreStoredAndAnnouncedOnePerMessage)
{
    GameserverMessageCyclopediaCharacterInfo base = page(CHARACTERINFO_DATA_CHARACTER);
    base.mutable_base_information()->set_name("Ayla");
    base.mutable_base_information()->set_title("Wanderer");
    base.mutable_base_information()->set_vocation("Knight");
    base.mutable_base_information()->mutable_outfit()->set_outfit_id(128);
    // The addons are bit flags: 2 is binary 10, so the second addon is on and the first is off, as
    // checked below.
    base.mutable_base_information()->mutable_outfit()->set_addons(2);
    GameserverMessageCyclopediaCharacterInfo general = page(CHARACTERINFO_DATA_GENERALSTATS);
    general.mutable_general_statistics()->set_level(120);
    GameserverMessageCyclopediaCharacterInfo deaths = page(CHARACTERINFO_DATA_DEATHS);
    deaths.add_deaths()->set_description("Died to a rat.");
    deaths.set_current_page(2);
    deaths.set_number_of_pages(5);
    GameserverMessageCyclopediaCharacterInfo achievements = page(CHARACTERINFO_DATA_ACHIEVEMENTS);
    achievements.mutable_achievements()->set_achievement_points(30);
    AchievementData* pSecret = achievements.mutable_achievements()->add_achievement_data();
    pSecret->set_achievement_id(9);
    pSecret->set_is_secret(true);
    pSecret->set_name("Hidden Door");

    // The order matters: the spy records one signal per message, so index 1 below is the general
    // statistics page.
    for (const auto& message : {base, general, deaths, achievements})
        m_handler.handleCyclopediaCharacterInfoMessage(message);

    ASSERT_EQ(m_updated.count(), 4);
    EXPECT_EQ(m_updated.at(1).at(0).value<ECharacterInfoDataType>(), CharacterInfoPageGeneralStatistics);
    const TCharacterBaseInformation information = m_pStorage->getBaseInformation();
    EXPECT_EQ(std::make_tuple(information.name, information.title, information.vocation),
              std::make_tuple(QString("Ayla"), QString("Wanderer"), QString("Knight")));
    EXPECT_EQ(information.outfitId, 128);
    EXPECT_TRUE(information.secondAddon && !information.firstAddon);
    ASSERT_TRUE(m_pStorage->getGeneralStatistics());
    EXPECT_EQ(m_pStorage->getGeneralStatistics()->getLevel(), 120);
    ASSERT_TRUE(m_pStorage->getDeaths());
    EXPECT_EQ(m_pStorage->getDeaths()->size(), 1u);
    // The deaths page set the first pair, page 2 of 5. The other pair stays at 1 and 1, since no
    // message here carried paging for it.
    EXPECT_EQ(m_pStorage->getPagingNumbers(), (std::array<int, 4>{2, 5, 1, 1}));
    EXPECT_TRUE(m_pStorage->hasData(CharacterInfoPageAchievements));
    EXPECT_EQ(m_pStorage->getAchievements()->getAchievementPoints(), 30);
    EXPECT_EQ(m_pStorage->getAchievements()->getAchievements().at(0).name, "Hidden Door");
    EXPECT_EQ(m_errors.count(), 0);
}

TEST_F(CharacterInfoReplies, AnErrorIsAnnouncedAloneAndTheSkillWheelPageChangesNothing)
{
    GameserverMessageCyclopediaCharacterInfo refused = page(CHARACTERINFO_DATA_ACCOUNTINFOS);
    refused.set_error(CHARACTERINFO_ERROR_NO_PERMISSIONS_FOR_INSPECT);
    // The payload is filled in next to the error to show that the error wins: the account
    // information must stay unset even though the message holds some.
    refused.mutable_account_infos()->set_is_premium(true);
    m_handler.handleCyclopediaCharacterInfoMessage(refused);
    m_handler.handleCyclopediaCharacterInfoMessage(page(CHARACTERINFO_DATA_INSPECT_CHARACTER_SKILLWHEEL));

    // One error from two messages also shows that the skill wheel page raised none, and the zero
    // updates below cover both messages.
    ASSERT_EQ(m_errors.count(), 1);
    EXPECT_EQ(m_errors.first().at(0).value<ECharacterInfoErrorType>(), CharacterInfoNoPermissionForInspection);
    EXPECT_EQ(m_updated.count(), 0);
    EXPECT_FALSE(m_pStorage->getAccountInfos());
}

TEST_F(CharacterInfoReplies, AKillOfAnUnknownKindRejectsThePage)
{
#ifndef NDEBUG
    GTEST_SKIP() << "the generated setter refuses the value before the handler can";
#else
    GameserverMessageCyclopediaCharacterInfo kills = page(CHARACTERINFO_DATA_KILLS);
    // The first kill is of a known kind and the second, 5, is not. The page is taken whole or not
    // at all, so the good entry must not be stored either.
    kills.add_kills()->set_status(UNJUSTIFIED_STATUS_ARENA);
    kills.add_kills()->set_status(static_cast<UNJUSTIFIED_STATUS>(5));
    // A try block is used rather than EXPECT_THROW because the exception's text is checked too;
    // reaching ADD_FAILURE means nothing was thrown.
    try {
        m_handler.handleCyclopediaCharacterInfoMessage(kills);
        ADD_FAILURE() << "no exception";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Invalid enum value");
    }
    EXPECT_FALSE(m_pStorage->getKills());
    EXPECT_EQ(m_updated.count(), 0);
#endif
}

TEST_F(CharacterInfoReplies, TheGeneralStatisticsPageIsAskedForWithTheAccountInformation)
{
    std::vector<GameclientMessageOpenCyclopediaCharacterInfo> sent;
    // Bounds the connection. The handler outlives this test body while the lambda refers to the
    // local list; context is declared after sent, so it is destroyed first and disconnects the
    // lambda while the list still exists.
    QObject context;
    QObject::connect(&m_handler, &TCyclopediaProtocolMessageHandler::sendOpenCyclopediaCharacterInfo, &context,
                     [&sent](const GameclientMessageOpenCyclopediaCharacterInfo& message) { sent.push_back(message); });

    // This one call accounts for sent[0] and sent[1], and the deaths request for sent[2], which
    // makes three in all.
    m_handler.requestCharacterInfo(77, CharacterInfoPageGeneralStatistics, 0, 0);
    m_handler.requestCharacterInfo(77, CharacterInfoPageDeaths, 30, 2);

    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].data_type(), CHARACTERINFO_DATA_GENERALSTATS);
    // Presence is checked, not value: the general statistics request carries its paging field
    // although it is 0, while the account information request that follows it has neither field
    // set.
    EXPECT_TRUE(sent[0].has_entries_per_page());
    EXPECT_EQ(sent[1].data_type(), CHARACTERINFO_DATA_ACCOUNTINFOS);
    EXPECT_FALSE(sent[1].has_entries_per_page() || sent[1].has_page());
    EXPECT_EQ(sent[1].character_id(), 77u);
    EXPECT_EQ(std::make_pair(sent[2].entries_per_page(), sent[2].page()), std::make_pair(30u, 2u));
    // A page type of 13 is refused with an exception rather than sent; the paging arguments are
    // left to their defaults.
    EXPECT_THROW(m_handler.requestCharacterInfo(77, 13), std::runtime_error);
}

}  // namespace characterinforeplies_test
