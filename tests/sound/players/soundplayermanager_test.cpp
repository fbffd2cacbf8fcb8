// The two player pools over the scripted backend: lending, giving back and cleaning lists of
// handles.

#include "fakeaudiobackend.h"
#include "sound/soundplayer.h"
#include "sound/soundplayermanager.h"
#include "testsounds.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using marok::sound::TSoundPlayerHandle;
using marok::sound::TSoundPlayerManager;
using marok::sound::test::TFakeAudioBackend;
using marok::sound::test::TTestSounds;

class SoundPlayerManagerTest : public ::testing::Test
{
protected:
    TSoundPlayerHandle borrow()
    {
        // An EXPECT, since ASSERT does not work in a function that returns a value. The handle is
        // moved out of the optional, so the loan passes to the caller and does not end with this
        // local.
        auto handle = m_manager.acquireFreePlayer();
        EXPECT_TRUE(handle);
        return handle ? std::move(*handle) : TSoundPlayerHandle();
    }

    // A borrowed player that plays `id`.
    TSoundPlayerHandle playing(marok::sound::TSoundEffectID id)
    {
        TSoundPlayerHandle handle = borrow();
        handle->setSound(m_sounds.effect(id));
        handle->play();
        return handle;
    }

    TTestSounds m_sounds;
    // Handles give their players back to this manager, so it has to outlive them; the tests hold
    // them as locals, which go before the fixture's members. Declared after m_sounds, it is also
    // destroyed while the sounds still exist.
    TSoundPlayerManager m_manager{64, nullptr, std::make_shared<TFakeAudioBackend>()};
};

TEST_F(SoundPlayerManagerTest, AFreshManagerLendsItsLowestEntriesFirst)
{
    const TSoundPlayerHandle first = borrow();
    const TSoundPlayerHandle second = borrow();
    EXPECT_EQ(first.entryNumber(), 1);
    EXPECT_EQ(second.entryNumber(), 2);
    // 64 - 2 = 62. Borrowing a stream player below leaves this number alone, and that pool counts
    // its entries from 1 separately.
    EXPECT_EQ(m_manager.countFreePlayers(), 62);

    const auto stream = m_manager.acquireFreeStreamPlayer();
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->entryNumber(), 1);
    EXPECT_EQ(m_manager.countFreePlayers(), 62);
}

TEST_F(SoundPlayerManagerTest, AFullPoolLendsNothingUntilAHandleIsReleased)
{
    // The handles have to be kept: one that is dropped returns its player at once, and the pool
    // would never fill up.
    std::vector<TSoundPlayerHandle> handles;
    for (int index = 0; index < 64; ++index)
        handles.push_back(borrow());
    EXPECT_FALSE(m_manager.acquireFreePlayer());
    EXPECT_EQ(m_manager.countFreePlayers(), 0);

    // Overwriting a handle with an empty one releases its player. Index 40 holds entry 41 because
    // entries are numbered from 1, and as the only free one it is lent next.
    handles[40] = TSoundPlayerHandle();
    EXPECT_EQ(m_manager.countFreePlayers(), 1);
    const auto again = m_manager.acquireFreePlayer();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->entryNumber(), 41);
    EXPECT_FALSE(m_manager.acquireFreePlayer());
}

TEST_F(SoundPlayerManagerTest, TheStreamPoolHoldsTenPlayers)
{
    std::vector<TSoundPlayerHandle> handles;
    // Ends when the pool returns an empty optional; storing each handle keeps its player out of
    // the pool, so the loop cannot run on.
    while (auto handle = m_manager.acquireFreeStreamPlayer())
        handles.push_back(std::move(*handle));
    EXPECT_EQ(handles.size(), 10u);
    EXPECT_EQ(handles.back().entryNumber(), 10);
    EXPECT_EQ(m_manager.countFreePlayers(), 64);
}

TEST_F(SoundPlayerManagerTest, ReleasingAHandleResetsItsPlayer)
{
    TSoundPlayerHandle handle = playing(3);
    handle->setLooping(true);
    // The pool owns the player, so this reference stays usable after the handle is gone and shows
    // what the release did to it.
    marok::sound::TSoundPlayer& player = handle.player();
    TSoundPlayerHandle moved = std::move(handle);
    // Moving passes the loan on without a release: the old handle is empty and the sound plays on.
    // The player is reset only when the last holder lets go.
    EXPECT_TRUE(handle.isEmpty());
    EXPECT_TRUE(player.isPlaying());
    moved = TSoundPlayerHandle();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_TRUE(player.hasSound(0));
    EXPECT_FALSE(player.isLooping());
    EXPECT_EQ(m_manager.countFreePlayers(), 64);
}

TEST_F(SoundPlayerManagerTest, FinishedPlayersLeaveTheListInOrder)
{
    std::vector<TSoundPlayerHandle> handles;
    handles.push_back(playing(1));
    handles.push_back(playing(2));
    handles.push_back(playing(3));
    // Stopped on the source, which leaves the player in the state of a sound that ran out while
    // its handle is still in the list.
    handles[1]->soundSource().stop();
    m_manager.releaseFinishedPlayers(handles);
    ASSERT_EQ(handles.size(), 2u);
    EXPECT_TRUE(handles[0]->hasSound(1));
    EXPECT_TRUE(handles[1]->hasSound(3));
    EXPECT_EQ(handles[0].entryNumber(), 1);
    EXPECT_EQ(handles[1].entryNumber(), 3);
    // The stopped one's entry is free again.
    EXPECT_EQ(m_manager.countFreePlayers(), 62);
    // Three were lent and one came back, so entries 2 and 4 to 64 are free, and the lowest is lent
    // first. The temporary handle returns it at the end of the statement.
    EXPECT_EQ(borrow().entryNumber(), 2);
}

}  // namespace
