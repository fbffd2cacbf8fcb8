// The sound settings as the controllers ask them: which numeric sound effects may play and how
// loud, the chat channel check, the category volumes and when the settings change.

#include "config/clientoption.h"
#include "sound/soundgamesessionsource.h"
#include "soundrig.h"

#include "main/testwaits.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>

#include <optional>
#include <string>
#include <vector>

namespace soundconfiguration_test {

using marok::config::EClientOption;
using marok::sound::ESoundSource;
using marok::sound::TSoundChatContextFacts;
using marok::sound::TSoundConfiguration;
using marok::sound::TSoundContext;
using marok::sound::TSoundEffectSettings;
namespace proto = marok::protobuf::sound;

// Answers the chat check as a session would, with the facts a test sets.
using TChatFactsSession = marok::sound::test::TSoundSessionDouble;

// Carries no data: the chat check needs a context that is not null, and what it refers to is
// answered by the session double.
class TAnyContext : public marok::sound::ISoundContext
{
};

// The switches that setSwitches() controls. One that is missing here would keep its default value
// in every row and could decide a result unnoticed, so a new sound switch that affects playing
// belongs in this list.
const std::vector<EClientOption> ALL_SWITCHES = {
    EClientOption::SoundBattleCreaturesAttacksEnabled,
    EClientOption::SoundBattleCreaturesDeathEnabled,
    EClientOption::SoundBattleCreaturesNoisesEnabled,
    EClientOption::SoundBattleOthersAttackSpellsEnabled,
    EClientOption::SoundBattleOthersHealingSpellsEnabled,
    EClientOption::SoundBattleOthersSpellsEnabled,
    EClientOption::SoundBattleOthersSupportSpellsEnabled,
    EClientOption::SoundBattleOthersWeaponsEnabled,
    EClientOption::SoundBattleOwnAttackSpellsEnabled,
    EClientOption::SoundBattleOwnHealingSpellsEnabled,
    EClientOption::SoundBattleOwnSpellsEnabled,
    EClientOption::SoundBattleOwnSupportSpellsEnabled,
    EClientOption::SoundBattleOwnWeaponsEnabled,
    EClientOption::SoundChatEnabled,
    EClientOption::SoundEatingEnabled,
    EClientOption::SoundGlobalMessagesEnabled,
    EClientOption::SoundGuildMessagesEnabled,
    EClientOption::SoundAnthemEnabled,
    EClientOption::SoundMoveItemEnabled,
    EClientOption::SoundNpcMessagesEnabled,
    EClientOption::SoundPartyEnabled,
    EClientOption::SoundPartyMessagesEnabled,
    EClientOption::SoundPrivateMessagesEnabled,
    EClientOption::SoundPrivateMessagesWithoutTabEnabled,
    EClientOption::SoundRaidMessagesEnabled,
    EClientOption::SoundSystemMessagesEnabled,
    EClientOption::SoundTeamFinderMessagesEnabled,
    EClientOption::SoundUiInteractionsEnabled,
    EClientOption::SoundVipEnabled,
};

// Names the volume a table row expects. The rows are built before any configuration exists, so
// they hold a category and volumeOf() turns it into a number during the test.
enum class ECategory { Master, Own, Others, Creatures, Ambience, Items, Events, Ui };

class TConfigurationFixture : public ::testing::Test
{
protected:
    // Under master 90 the categories come out as own 72, others 64, creatures 56, ambience 48,
    // items 40, events 32 and UI 24, for example 81 x 0.9 = 72.9, cut to 72. They differ from each
    // other and from the master's 90, so reading the wrong category can't pass.
    TConfigurationFixture()
    {
        // Distinct category volumes, so that a row names the category it reads.
        m_rig.setOption(EClientOption::SoundMasterVolume, 90);
        m_rig.setOption(EClientOption::SoundBattleOwnVolume, 81);
        m_rig.setOption(EClientOption::SoundBattleOthersVolume, 72);
        m_rig.setOption(EClientOption::SoundBattleCreaturesVolume, 63);
        m_rig.setOption(EClientOption::SoundAmbienceVolume, 54);
        m_rig.setOption(EClientOption::SoundItemsVolume, 45);
        m_rig.setOption(EClientOption::SoundEventsVolume, 36);
        m_rig.setOption(EClientOption::SoundUiVolume, 27);
        // Each test starts with the listed switches off and turns on what it needs.
        setSwitches({});
        // The chat check reads the channel through the session; without one it refuses every chat
        // message.
        m_rig.configuration->setGameSession(m_pSession);
    }

    // Writes every listed switch, on or off, so the outcome doesn't depend on defaults or on an
    // earlier call. A repeated entry in `On` does no harm, as the list is only searched.
    void setSwitches(const std::vector<EClientOption>& On)
    {
        for (const EClientOption option : ALL_SWITCHES)
            m_rig.setSwitch(option, std::find(On.begin(), On.end(), option) != On.end());
    }

    // Asks the configuration for the scaled level instead of repeating the arithmetic, so rows
    // stay valid if the fixture's levels change. The scaling itself is checked with fixed numbers
    // in the volume tests further down.
    quint8 volumeOf(ECategory Category) const
    {
        const TSoundConfiguration& configuration = *m_rig.configuration;
        switch (Category) {
        case ECategory::Master:
            return configuration.masterVolume();
        case ECategory::Own:
            return configuration.ownVolume();
        case ECategory::Others:
            return configuration.othersVolume();
        case ECategory::Creatures:
            return configuration.creaturesVolume();
        case ECategory::Ambience:
            return configuration.ambienceVolume();
        case ECategory::Items:
            return configuration.itemsVolume();
        case ECategory::Events:
            return configuration.eventsVolume();
        case ECategory::Ui:
            return configuration.uiVolume();
        }
        // Reached only by a value outside the enumeration. 0 then fails the test for non-zero
        // volumes instead of passing as a real level.
        return 0;
    }

    marok::sound::test::TSoundRig m_rig;
    // Shared with the configuration, so a test can change `facts` here after the session has been
    // set.
    std::shared_ptr<TChatFactsSession> m_pSession = std::make_shared<TChatFactsSession>();
};

// ---------------------------------------------------------------------------------------------
// The effect table

struct TEffectRow
{
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    std::string name;
    // An int rather than the enumeration, so that a row can also hold a number no type has, such
    // as 57.
    int type;
    ESoundSource source;
    // The switches that are on; setSwitches() turns the rest off.
    std::vector<EClientOption> on;
    bool enabled;
    // Holds for disabled rows too: an effect that may not play still reports the volume of its
    // category.
    ECategory category;
};

// GoogleTest prints a failing parameter with this operator, which it finds through the namespace
// of the row type; without it the output would be a dump of bytes.
std::ostream& operator<<(std::ostream& stream, const TEffectRow& row)
{
    return stream << row.name;
}

using O = EClientOption;
using S = ESoundSource;
using C = ECategory;

// For types 1 to 4 and 19 the source picks the side: own and others have their own switches and
// volumes, creatures follow the creature attack switch, and an unspecified source plays at the
// master volume whatever the switches say. Types 5 to 7 use creature switches and volume even when
// the source is Own or Others. Rows with the wrong or a missing switch show which one decides:
// OwnAttackSpellWithOthersGroup has its kind switch on but the other side's group, so it is
// disabled. Unknown types and sources fall back to enabled at master volume.
const std::vector<TEffectRow> EFFECT_ROWS = {
    {"UnknownTypePlaysAtMaster", 0, S::Own, {}, true, C::Master},
    // Spells: a spell switch counts only with its side's group switch.
    {"OwnAttackSpell", 1, S::Own, {O::SoundBattleOwnSpellsEnabled, O::SoundBattleOwnAttackSpellsEnabled}, true, C::Own},
    {"OwnAttackSpellWithoutGroup", 1, S::Own, {O::SoundBattleOwnAttackSpellsEnabled}, false, C::Own},
    {"OwnAttackSpellWithOthersGroup",
     1,
     S::Own,
     {O::SoundBattleOthersSpellsEnabled, O::SoundBattleOwnAttackSpellsEnabled},
     false,
     C::Own},
    {"OthersAttackSpell",
     1,
     S::Others,
     {O::SoundBattleOthersSpellsEnabled, O::SoundBattleOthersAttackSpellsEnabled},
     true,
     C::Others},
    {"OthersAttackSpellWithoutGroup", 1, S::Others, {O::SoundBattleOthersAttackSpellsEnabled}, false, C::Others},
    {"OthersAttackSpellWithOwnGroup",
     1,
     S::Others,
     {O::SoundBattleOwnSpellsEnabled, O::SoundBattleOthersAttackSpellsEnabled},
     false,
     C::Others},
    {"CreatureAttackSpell", 1, S::Creature, {O::SoundBattleCreaturesAttacksEnabled}, true, C::Creatures},
    {"CreatureAttackSpellOff", 1, S::Creature, {O::SoundBattleOwnSpellsEnabled}, false, C::Creatures},
    {"UnspecifiedAttackSpellIgnoresSwitches", 1, S::Unspecified, {}, true, C::Master},
    {"OwnHealingSpell",
     2,
     S::Own,
     {O::SoundBattleOwnSpellsEnabled, O::SoundBattleOwnHealingSpellsEnabled},
     true,
     C::Own},
    {"OwnHealingSpellWithoutGroup", 2, S::Own, {O::SoundBattleOwnHealingSpellsEnabled}, false, C::Own},
    {"OthersHealingSpell",
     2,
     S::Others,
     {O::SoundBattleOthersSpellsEnabled, O::SoundBattleOthersHealingSpellsEnabled},
     true,
     C::Others},
    {"CreatureHealingSpell", 2, S::Creature, {O::SoundBattleCreaturesAttacksEnabled}, true, C::Creatures},
    {"UnspecifiedHealingSpell", 2, S::Unspecified, {}, true, C::Master},
    {"OwnSupportSpell",
     3,
     S::Own,
     {O::SoundBattleOwnSpellsEnabled, O::SoundBattleOwnSupportSpellsEnabled},
     true,
     C::Own},
    {"OthersSupportSpell",
     3,
     S::Others,
     {O::SoundBattleOthersSpellsEnabled, O::SoundBattleOthersSupportSpellsEnabled},
     true,
     C::Others},
    {"OthersSupportSpellWithoutGroup", 3, S::Others, {O::SoundBattleOthersSupportSpellsEnabled}, false, C::Others},
    {"CreatureSupportSpell", 3, S::Creature, {}, false, C::Creatures},
    {"UnspecifiedSupportSpell", 3, S::Unspecified, {}, true, C::Master},
    // Weapons need no group switch.
    {"OwnWeapon", 4, S::Own, {O::SoundBattleOwnWeaponsEnabled}, true, C::Own},
    {"OwnWeaponOff", 4, S::Own, {O::SoundBattleOwnSpellsEnabled}, false, C::Own},
    {"OthersWeapon", 4, S::Others, {O::SoundBattleOthersWeaponsEnabled}, true, C::Others},
    {"CreatureWeapon", 4, S::Creature, {O::SoundBattleCreaturesAttacksEnabled}, true, C::Creatures},
    {"UnspecifiedWeapon", 4, S::Unspecified, {}, true, C::Master},
    {"CreatureNoise", 5, S::Own, {O::SoundBattleCreaturesNoisesEnabled}, true, C::Creatures},
    {"CreatureNoiseOff", 5, S::Creature, {}, false, C::Creatures},
    {"CreatureDeath", 6, S::Others, {O::SoundBattleCreaturesDeathEnabled}, true, C::Creatures},
    {"CreatureDeathOff", 6, S::Creature, {}, false, C::Creatures},
    {"CreatureAttack", 7, S::Unspecified, {O::SoundBattleCreaturesAttacksEnabled}, true, C::Creatures},
    {"CreatureAttackOff", 7, S::Creature, {}, false, C::Creatures},
    {"AmbienceAlwaysOn", 8, S::Creature, {}, true, C::Ambience},
    {"FoodAndDrink", 9, S::Own, {O::SoundEatingEnabled}, true, C::Items},
    {"FoodAndDrinkOff", 9, S::Own, {}, false, C::Items},
    {"ItemMovement", 10, S::Unspecified, {O::SoundMoveItemEnabled}, true, C::Items},
    {"ItemMovementOff", 10, S::Unspecified, {}, false, C::Items},
    {"EventWithMaster", 11, S::Unspecified, {}, true, C::Events},
    {"UiInteraction", 12, S::Unspecified, {O::SoundUiInteractionsEnabled}, true, C::Ui},
    {"UiInteractionOff", 12, S::Unspecified, {}, false, C::Ui},
    {"WhisperWithoutOpenChat",
     13,
     S::Unspecified,
     {O::SoundChatEnabled, O::SoundPrivateMessagesWithoutTabEnabled},
     true,
     C::Ui},
    {"WhisperWithoutChatSwitch", 13, S::Unspecified, {O::SoundPrivateMessagesWithoutTabEnabled}, false, C::Ui},
    {"ChatMessageWithoutContext", 14, S::Unspecified, {O::SoundChatEnabled}, false, C::Ui},
    {"Party", 15, S::Unspecified, {O::SoundPartyEnabled}, true, C::Ui},
    {"PartyOff", 15, S::Unspecified, {}, false, C::Ui},
    {"VipList", 16, S::Unspecified, {O::SoundVipEnabled}, true, C::Ui},
    {"VipListOff", 16, S::Unspecified, {}, false, C::Ui},
    {"RaidAnnouncement", 17, S::Unspecified, {O::SoundRaidMessagesEnabled}, true, C::Ui},
    {"RaidAnnouncementOff", 17, S::Unspecified, {}, false, C::Ui},
    {"ServerMessage", 18, S::Unspecified, {O::SoundSystemMessagesEnabled}, true, C::Ui},
    {"ServerMessageOff", 18, S::Unspecified, {}, false, C::Ui},
    // A generic spell plays when any of its side's spell kinds does.
    {"OwnGenericSpellByHealing",
     19,
     S::Own,
     {O::SoundBattleOwnSpellsEnabled, O::SoundBattleOwnHealingSpellsEnabled},
     true,
     C::Own},
    {"OwnGenericSpellBySupport",
     19,
     S::Own,
     {O::SoundBattleOwnSpellsEnabled, O::SoundBattleOwnSupportSpellsEnabled},
     true,
     C::Own},
    {"OwnGenericSpellGroupAlone", 19, S::Own, {O::SoundBattleOwnSpellsEnabled}, false, C::Own},
    {"OthersGenericSpellByAttack",
     19,
     S::Others,
     {O::SoundBattleOthersSpellsEnabled, O::SoundBattleOthersAttackSpellsEnabled},
     true,
     C::Others},
    {"OthersGenericSpellWithoutGroup",
     19,
     S::Others,
     {O::SoundBattleOthersAttackSpellsEnabled, O::SoundBattleOthersHealingSpellsEnabled},
     false,
     C::Others},
    {"CreatureGenericSpell", 19, S::Creature, {O::SoundBattleCreaturesAttacksEnabled}, true, C::Creatures},
    {"UnspecifiedGenericSpell", 19, S::Unspecified, {}, true, C::Master},
    {"SourceOutOfRangeOnASpell", 1, static_cast<S>(7), {}, true, C::Master},
    {"TypeOutOfRange", 57, S::Own, {}, true, C::Master},
};

// Takes the parameter through WithParamInterface because the fixture already derives from Test and
// also serves plain TEST_F cases.
class EffectSettings
    : public TConfigurationFixture
    , public ::testing::WithParamInterface<TEffectRow>
{
};

TEST_P(EffectSettings, FollowTheTypeTheSourceAndTheSwitches)
{
    const TEffectRow& row = GetParam();
    setSwitches(row.on);
    // The context is null in every row. Only the chat message type minds:
    // ChatMessageWithoutContext is disabled with its switch on, while the whisper row passes.
    const TSoundEffectSettings settings = m_rig.configuration->getEffectSettings(
        static_cast<proto::ENumericSoundType>(row.type), nullptr, row.source);
    EXPECT_EQ(settings.enabled, row.enabled);
    // Checked whether or not the effect is enabled, so a disabled row also proves which category
    // was read.
    EXPECT_EQ(settings.volume, volumeOf(row.category));
    // Guards the comparison above: if both sides were 0, it would hold for any category.
    EXPECT_NE(settings.volume, 0) << "every category has a volume in this fixture";
}

// The generator replaces the running number by the row's name, so a failure names its case.
INSTANTIATE_TEST_SUITE_P(Table, EffectSettings, ::testing::ValuesIn(EFFECT_ROWS),
                         [](const auto& info) { return info.param.name; });

TEST_F(TConfigurationFixture, MasterVolumeZeroDisablesEventAndUiSoundsAndSilencesTheOthers)
{
    // With every switch on, a disabled result can't come from a switch.
    setSwitches(ALL_SWITCHES);
    m_rig.setOption(EClientOption::SoundMasterVolume, 0);
    for (int type = 0; type <= 19; ++type) {
        SCOPED_TRACE(type);
        const auto settings = m_rig.configuration->getEffectSettings(static_cast<proto::ENumericSoundType>(type),
                                                                     nullptr, S::Own);
        // These two types depend on their volume and are disabled when it is 0. Others that use
        // the UI volume, such as the party type, stay enabled and are merely silent.
        const bool eventOrUi = type == proto::NUMERIC_SOUND_TYPE_EVENT || type == proto::NUMERIC_SOUND_TYPE_UI;
        // This one is disabled for another reason: the call passes no context, so the chat check
        // fails whatever the volume.
        const bool chatWithoutContext = type == proto::NUMERIC_SOUND_TYPE_CHAT_MESSAGE;
        EXPECT_EQ(settings.enabled, !eventOrUi && !chatWithoutContext);
        EXPECT_EQ(settings.volume, 0);
    }
}

// ---------------------------------------------------------------------------------------------
// The chat check

struct TChatRow
{
    std::string name;
    // What the session answers for the context; an empty value means that it is no chat channel.
    std::optional<TSoundChatContextFacts> facts;
    // Leaves out SoundChatEnabled, which the test adds to every row.
    std::vector<EClientOption> on;
    bool enabled;
};

std::ostream& operator<<(std::ostream& stream, const TChatRow& row)
{
    return stream << row.name;
}

// For conversations that are decided by their kind alone; the channel number is left at 0.
TSoundChatContextFacts kind(int Kind, bool Muted = false)
{
    return TSoundChatContextFacts{Kind, 0, Muted};
}

// Kind 3 is the numbered channel, the one kind in these rows whose number selects the switch.
TSoundChatContextFacts channel(quint16 ChannelId, bool Muted = false)
{
    return TSoundChatContextFacts{3, ChannelId, Muted};
}

// The rows pin the number ranges at their edges: 0 to 9 are global, 10 to 9999 private, 10000 to
// 19999 guild, 20000 to 29999 team finder and 30000 to 65533 party, while 65534 and 65535 never
// sound. Channel 9 with only the private switch on is refused, and channel 10 with the same switch
// plays. Rows that expect silence whatever the settings use ALL_SWITCHES, so that only the kind,
// the number or the muted flag can be the cause.
const std::vector<TChatRow> CHAT_ROWS = {
    {"LocalChat", kind(0), {O::SoundPrivateMessagesWithoutTabEnabled}, true},
    {"LocalChatWithoutItsSwitch", kind(0), {}, false},
    {"ServerLogNever", kind(1), ALL_SWITCHES, false},
    {"Npc", kind(2), {O::SoundNpcMessagesEnabled}, true},
    {"NpcOff", kind(2), {}, false},
    {"PrivateMessage", kind(4), {O::SoundPrivateMessagesEnabled}, true},
    {"PrivateMessageOff", kind(4), {}, false},
    {"OwnPrivateChannelNever", kind(5), ALL_SWITCHES, false},
    {"LootNever", kind(6), ALL_SWITCHES, false},
    {"CharacterTrackingNever", kind(7), ALL_SWITCHES, false},
    {"Channel0IsGlobal", channel(0), {O::SoundGlobalMessagesEnabled}, true},
    {"Channel9IsGlobal", channel(9), {O::SoundGlobalMessagesEnabled}, true},
    {"Channel9NotPrivate", channel(9), {O::SoundPrivateMessagesEnabled}, false},
    {"Channel10IsPrivate", channel(10), {O::SoundPrivateMessagesEnabled}, true},
    {"Channel10NotGlobal", channel(10), {O::SoundGlobalMessagesEnabled}, false},
    {"Channel9999IsPrivate", channel(9999), {O::SoundPrivateMessagesEnabled}, true},
    {"Channel10000IsGuild", channel(10000), {O::SoundGuildMessagesEnabled}, true},
    {"Channel10000NotPrivate", channel(10000), {O::SoundPrivateMessagesEnabled}, false},
    {"Channel19999IsGuild", channel(19999), {O::SoundGuildMessagesEnabled}, true},
    {"Channel20000IsTeamFinder", channel(20000), {O::SoundTeamFinderMessagesEnabled}, true},
    {"Channel29999IsTeamFinder", channel(29999), {O::SoundTeamFinderMessagesEnabled}, true},
    {"Channel30000IsParty", channel(30000), {O::SoundPartyMessagesEnabled}, true},
    {"Channel65533IsParty", channel(65533), {O::SoundPartyMessagesEnabled}, true},
    {"Channel65533NotTeamFinder", channel(65533), {O::SoundTeamFinderMessagesEnabled}, false},
    {"Channel65534Never", channel(65534), ALL_SWITCHES, false},
    {"Channel65535Never", channel(65535), ALL_SWITCHES, false},
    {"MutedChannel", channel(5, true), ALL_SWITCHES, false},
    {"MutedPrivateConversation", kind(4, true), ALL_SWITCHES, false},
    {"NotAChatChannel", std::nullopt, ALL_SWITCHES, false},
};

class ChatCheck
    : public TConfigurationFixture
    , public ::testing::WithParamInterface<TChatRow>
{
};

TEST_P(ChatCheck, FollowsTheChannelKindNumberAndMutedFlag)
{
    const TChatRow& row = GetParam();
    std::vector<EClientOption> on = row.on;
    // The general chat switch comes before all others; left off, it would make every row fail for
    // the same reason. Rows with ALL_SWITCHES then hold it twice, which setSwitches() ignores.
    on.push_back(O::SoundChatEnabled);
    setSwitches(on);
    // Must be set before the query, since the session double answers with the facts it holds at
    // that moment.
    m_pSession->facts = row.facts;
    const auto settings = m_rig.configuration->getEffectSettings(proto::NUMERIC_SOUND_TYPE_CHAT_MESSAGE,
                                                                 std::make_shared<TAnyContext>(), S::Unspecified);
    EXPECT_EQ(settings.enabled, row.enabled);
    // Chat sounds use the UI level, here 24, also when the message is refused.
    EXPECT_EQ(settings.volume, m_rig.configuration->uiVolume());
}

INSTANTIATE_TEST_SUITE_P(Table, ChatCheck, ::testing::ValuesIn(CHAT_ROWS),
                         [](const auto& info) { return info.param.name; });

TEST_F(TConfigurationFixture, TheChatCheckFailsWithoutChatSwitchContextOrSession)
{
    setSwitches(ALL_SWITCHES);
    // Channel 5 is global and not muted, so with all switches on the check passes. Each later step
    // removes one condition from this state.
    m_pSession->facts = channel(5);
    const auto play = [this](const TSoundContext& Context) {
        return m_rig.configuration->getEffectSettings(proto::NUMERIC_SOUND_TYPE_CHAT_MESSAGE, Context, S::Unspecified)
            .enabled;
    };
    const TSoundContext context = std::make_shared<TAnyContext>();
    EXPECT_TRUE(play(context));
    EXPECT_FALSE(play(nullptr)) << "no context";
    m_rig.setSwitch(O::SoundChatEnabled, false);
    EXPECT_FALSE(play(context)) << "chat switch off";
    // Switched back on, so that the missing session is the only reason left for the last refusal.
    m_rig.setSwitch(O::SoundChatEnabled, true);
    m_rig.configuration->setGameSession(nullptr);
    EXPECT_FALSE(play(context)) << "no session to read the channel";
}

// ---------------------------------------------------------------------------------------------
// Volumes and changes

struct TVolumeRow
{
    // Both levels are plain ints, so a row can go below 0 or beyond what a byte holds.
    int master;
    int category;
    quint8 expected;
};

// The exact product isn't always what comes out: 84 x 75 is 63 on paper, but single precision
// lands just below it and truncation gives 62. The same happens with 53 x 100, which gives 52.
// Computing in double precision or rounding would change these levels.
TEST(SoundConfigurationVolumes, ScaleInSinglePrecisionAndTruncate)
{
    const std::vector<TVolumeRow> rows = {
        {80, 50, 40},
        {53, 100, 52},
        {100, 53, 52},
        {59, 100, 58},
        {100, 59, 58},
        {84, 75, 62},
        {100, 100, 100},
        {0, 100, 0},
        {100, 0, 0},
        // Levels above the maximum count as the maximum; their product once overflowed the byte,
        // or a float beyond 2^32 was converted to an unsigned integer.
        {100, 101, 100},
        {100, 256, 100},
        {100, 300, 100},
        {100, 2147483647, 100},
        {255, 2147483647, 100},
        {200, 50, 50},
    };
    for (const TVolumeRow& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.master << " x " << row.category);
        // The masters in these rows go up to 255 and so survive the cast to a byte; 200 arrives
        // intact and is then limited to 100, which makes 200 x 50 come out as 50.
        EXPECT_EQ(TSoundConfiguration::scaledVolume(static_cast<quint8>(row.master), quint32(row.category)),
                  row.expected);
    }
}

TEST_F(TConfigurationFixture, EveryCategoryReadsItsOwnOptionUnderTheMaster)
{
    m_rig.setOption(EClientOption::SoundMasterVolume, 80);
    // The fixture leaves the music volume alone, so it is set here.
    m_rig.setOption(EClientOption::SoundMusicVolume, 50);
    const TSoundConfiguration& configuration = *m_rig.configuration;
    EXPECT_EQ(configuration.masterVolume(), 80);
    EXPECT_EQ(configuration.musicVolume(), 40);
    EXPECT_EQ(configuration.ownVolume(), 64);        // 81
    EXPECT_EQ(configuration.othersVolume(), 57);     // 72
    EXPECT_EQ(configuration.creaturesVolume(), 50);  // 63
    EXPECT_EQ(configuration.ambienceVolume(), 43);   // 54
    EXPECT_EQ(configuration.itemsVolume(), 36);      // 45
    EXPECT_EQ(configuration.eventsVolume(), 28);     // 36
    EXPECT_EQ(configuration.uiVolume(), 21);         // 27
}

// An option set outside its range after reading is no level the sound can take either.
TEST_F(TConfigurationFixture, OptionsOutsideTheirRangeGiveTheNearestLevel)
{
    // The limit has to apply to the signed value before it is narrowed. As a byte, 256 would turn
    // into 0 and -1 into 255; as an unsigned number, -5 would be huge and count as 100 instead of
    // 0.
    const TVolumeRow rows[] = {{300, 50, 50},          {256, 100, 100},     {-1, 100, 0},
                               {100, 2147483647, 100}, {2147483647, -5, 0}, {100, 300, 100}};
    for (const TVolumeRow& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.master << " x " << row.category);
        m_rig.setOption(EClientOption::SoundMasterVolume, row.master);
        m_rig.setOption(EClientOption::SoundMusicVolume, row.category);
        EXPECT_EQ(m_rig.configuration->masterVolume(), std::clamp(row.master, 0, 100));
        EXPECT_EQ(m_rig.configuration->musicVolume(), row.expected);
    }
}

// Starts with all three conditions met and then breaks one at a time, restoring it before the
// next.
TEST_F(TConfigurationFixture, MusicPlaysOnlyWithMasterMusicAndAnthem)
{
    m_rig.setOption(EClientOption::SoundMusicVolume, 50);
    m_rig.setSwitch(EClientOption::SoundAnthemEnabled, true);
    EXPECT_TRUE(m_rig.configuration->shouldPlayMusic());
    m_rig.setSwitch(EClientOption::SoundAnthemEnabled, false);
    EXPECT_FALSE(m_rig.configuration->shouldPlayMusic());
    m_rig.setSwitch(EClientOption::SoundAnthemEnabled, true);
    // The option itself is not 0. What counts is the level after scaling by the master, 0.9 here,
    // which is cut to 0.
    m_rig.setOption(EClientOption::SoundMusicVolume, 1);
    EXPECT_FALSE(m_rig.configuration->shouldPlayMusic()) << "90 x 1 truncates to 0";
    m_rig.setOption(EClientOption::SoundMusicVolume, 50);
    m_rig.setOption(EClientOption::SoundMasterVolume, 0);
    EXPECT_FALSE(m_rig.configuration->shouldPlayMusic());
}

TEST_F(TConfigurationFixture, OneOptionChangeTellsTheControllersOnce)
{
    // The options gather their changes per event-loop pass; the fixture's own settings go first.
    QCoreApplication::processEvents();
    // Created after the pending events have run; otherwise the fixture's own changes would be
    // counted as well.
    QSignalSpy changed(m_rig.configuration.get(), &TSoundConfiguration::soundConfigurationChanged);
    m_rig.setOption(EClientOption::SoundMusicVolume, 12);
    // An assertion rather than an expectation, because the counts below mean nothing if the signal
    // never came.
    ASSERT_TRUE(changed.wait(marok::test::waitLimitMilliseconds()));
    // Gives a second, unwanted signal the chance to arrive before the count is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 1);

    // Inverts the current value, so it is a real change whatever the switch was before.
    m_rig.setSwitch(EClientOption::SoundVipEnabled, !m_rig.options->getBoolOption(EClientOption::SoundVipEnabled));
    ASSERT_TRUE(changed.wait(marok::test::waitLimitMilliseconds()));
    EXPECT_EQ(changed.count(), 2);

    // Each soundOptionsChanged is passed on once.
    Q_EMIT m_rig.options->soundOptionsChanged();
    // Counted right after the emit with no event loop in between, so the signal is passed on
    // directly and not gathered like the option changes above.
    EXPECT_EQ(changed.count(), 3);
}

// Without options each volume reads as 0, which also rules out music, and an effect is reported as
// disabled at volume 0. The calls must cope with the null pointer themselves, as an exception
// would fail the test.
TEST(SoundConfigurationWithoutOptions, IsSilentAndNeverThrows)
{
    const TSoundConfiguration configuration(marok::config::TSoundSettings{}, nullptr);
    EXPECT_EQ(configuration.masterVolume(), 0);
    EXPECT_EQ(configuration.musicVolume(), 0);
    EXPECT_FALSE(configuration.shouldPlayMusic());
    EXPECT_EQ(configuration.getEffectSettings(proto::NUMERIC_SOUND_TYPE_CREATURE_NOISE, nullptr, S::Own),
              (TSoundEffectSettings{false, 0}));
}

}  // namespace soundconfiguration_test
