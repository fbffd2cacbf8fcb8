/*
 * Turns the user's percentage levels and switches into one answer for a numeric sound: whether it
 * may play and how loud. getEffectSettings picks the switch and category by sound type, and for
 * spells and weapons also by who caused the sound; scaledVolume then applies the master volume to
 * the category level. Chat messages take a detour through the game session, which describes the
 * channel behind a context. No result is cached, so a query reads the options as they are at that
 * moment, and soundConfigurationChanged tells listeners that the answers may differ now.
 */
#include "sound/soundconfiguration.h"

#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "sound/soundgamesessionsource.h"

#include <algorithm>

namespace marok::sound {

namespace {

using marok::config::EClientOption;
namespace proto = marok::protobuf::sound;

// The kinds of chat channel identifiers, as the session describes them.
enum EChatContextKind : int {
    // Plain integers, because the kind reported by the session is compared with them in
    // isChatSoundEnabled. A value without a name here, such as 1, keeps the chat sound off.
    LOCAL_CHAT = 0,
    NPC = 2,
    CHANNEL_WITH_ID = 3,
    PRIVATE_MESSAGE = 4,
};

}  // namespace

TSoundConfiguration::TSoundConfiguration(const marok::config::TSoundSettings& Settings,
                                         std::shared_ptr<marok::config::TClientOptions> pClientOptions,
                                         QObject* pParent)
    : QObject(pParent)
    , m_settings(Settings)
    , m_pClientOptions(std::move(pClientOptions))
{
    // The options are shared and may outlive this object; with this as the receiver, Qt drops the
    // connection when either side is destroyed.
    if (m_pClientOptions)
        connect(m_pClientOptions.get(), &marok::config::TClientOptions::soundOptionsChanged, this,
                &TSoundConfiguration::onSoundOptionsChanged);
    // Nobody listens yet; the emission is kept so that a subclass or a direct connection made
    // during construction sees the first state.
    Q_EMIT soundConfigurationChanged();
}

TSoundConfiguration::~TSoundConfiguration() = default;

void TSoundConfiguration::onSoundOptionsChanged()
{
    Q_EMIT soundConfigurationChanged();
}

void TSoundConfiguration::setGameSession(std::shared_ptr<ISoundGameSessionSource> pGameSession)
{
    // Held weakly, so the caller has to keep the session alive; once it is gone, chat message
    // sounds are off. No signal is emitted for the change, the next chat query simply sees it.
    m_pGameSession = std::move(pGameSession);
}

bool TSoundConfiguration::isOn(EClientOption Option) const
{
    return m_pClientOptions && m_pClientOptions->getBoolOption(Option);
}

quint8 TSoundConfiguration::scaledVolume(quint8 Master, quint32 Category)
{
    // Percentages: a larger level would make the product overflow the byte it ends in.
    const quint32 master = std::min<quint32>(Master, MAXIMUM_VOLUME);
    const quint32 category = std::min<quint32>(Category, MAXIMUM_VOLUME);
    // Single precision on purpose: it is what decides the pinned results such as 53 × 100 → 52.
    const float scaled = float(master) / 100.0f * float(category) / 100.0f * 100.0f;
    // The cast drops the fraction and never rounds up. For 50 and 50 the steps are 0.5, 25, 0.25
    // and finally 25.
    return static_cast<quint8>(static_cast<quint32>(scaled));
}

quint8 TSoundConfiguration::volumeOption(EClientOption Option) const
{
    // The options are read into their range; one set to another value still is no level.
    return m_pClientOptions
        ? static_cast<quint8>(std::clamp(m_pClientOptions->getIntOption(Option), 0, static_cast<int>(MAXIMUM_VOLUME)))
        : 0;
}

quint8 TSoundConfiguration::masterVolume() const
{
    return volumeOption(EClientOption::SoundMasterVolume);
}

// Both levels are clamped before they are multiplied: a master option of 150 and a category option
// of 50 count as 100 and 50 and give 50.
quint8 TSoundConfiguration::categoryVolume(EClientOption Option) const
{
    if (!m_pClientOptions)
        return 0;
    return scaledVolume(masterVolume(), volumeOption(Option));
}

quint8 TSoundConfiguration::musicVolume() const
{
    return categoryVolume(EClientOption::SoundMusicVolume);
}

quint8 TSoundConfiguration::ambienceVolume() const
{
    return categoryVolume(EClientOption::SoundAmbienceVolume);
}

quint8 TSoundConfiguration::itemsVolume() const
{
    return categoryVolume(EClientOption::SoundItemsVolume);
}

quint8 TSoundConfiguration::uiVolume() const
{
    return categoryVolume(EClientOption::SoundUiVolume);
}

quint8 TSoundConfiguration::eventsVolume() const
{
    return categoryVolume(EClientOption::SoundEventsVolume);
}

quint8 TSoundConfiguration::ownVolume() const
{
    return categoryVolume(EClientOption::SoundBattleOwnVolume);
}

quint8 TSoundConfiguration::othersVolume() const
{
    return categoryVolume(EClientOption::SoundBattleOthersVolume);
}

quint8 TSoundConfiguration::creaturesVolume() const
{
    return categoryVolume(EClientOption::SoundBattleCreaturesVolume);
}

bool TSoundConfiguration::shouldPlayMusic() const
{
    // The music volume is tested after scaling, so music can be off although both levels are above
    // 0: master 5 and music 10 scale to 0.5, which truncates to 0.
    return masterVolume() != 0 && musicVolume() != 0 && isOn(EClientOption::SoundAnthemEnabled);
}

// The flags arrive already evaluated; the source only selects one of them together with the
// matching volume. A weapon attack by Others with its switch on, a master of 100 and an others
// level of 50 gives enabled at 50.
TSoundEffectSettings TSoundConfiguration::battleSettings(ESoundSource Source, bool OwnEnabled, bool OthersEnabled,
                                                         bool CreaturesEnabled) const
{
    switch (Source) {
    case ESoundSource::Own:
        return {OwnEnabled, ownVolume()};
    case ESoundSource::Others:
        return {OthersEnabled, othersVolume()};
    case ESoundSource::Creature:
        return {CreaturesEnabled, creaturesVolume()};
    default:
        // Any other source has neither a switch nor a category here and follows the master volume
        // alone.
        return {true, masterVolume()};
    }
}

// The two parts of the result are independent: an ambience stream is enabled even when its volume
// is 0, and a disabled effect still carries the volume of its category.
TSoundEffectSettings TSoundConfiguration::getEffectSettings(proto::ENumericSoundType Type, const TSoundContext& Context,
                                                            ESoundSource Source) const
{
    // Only the switches a type needs are read: this runs for every effect of a combat batch.
    const auto ownSpell = [this](EClientOption Option) {
        // The group switch and the switch of the spell kind must both be on, so turning the group
        // off silences all own spells and leaves the options of the kinds as they were.
        return isOn(EClientOption::SoundBattleOwnSpellsEnabled) && isOn(Option);
    };
    const auto othersSpell = [this](EClientOption Option) {
        return isOn(EClientOption::SoundBattleOthersSpellsEnabled) && isOn(Option);
    };
    // One switch covers what creatures do in a fight: their spells and weapon attacks as well as
    // the creature attack type.
    const auto creatureAttacks = [this] { return isOn(EClientOption::SoundBattleCreaturesAttacksEnabled); };
    const auto chatOn = [this] { return isOn(EClientOption::SoundChatEnabled); };

    switch (Type) {
    case proto::NUMERIC_SOUND_TYPE_SPELL_ATTACK:
        return battleSettings(Source, ownSpell(EClientOption::SoundBattleOwnAttackSpellsEnabled),
                              othersSpell(EClientOption::SoundBattleOthersAttackSpellsEnabled), creatureAttacks());
    case proto::NUMERIC_SOUND_TYPE_SPELL_HEALING:
        return battleSettings(Source, ownSpell(EClientOption::SoundBattleOwnHealingSpellsEnabled),
                              othersSpell(EClientOption::SoundBattleOthersHealingSpellsEnabled), creatureAttacks());
    case proto::NUMERIC_SOUND_TYPE_SPELL_SUPPORT:
        return battleSettings(Source, ownSpell(EClientOption::SoundBattleOwnSupportSpellsEnabled),
                              othersSpell(EClientOption::SoundBattleOthersSupportSpellsEnabled), creatureAttacks());
    case proto::NUMERIC_SOUND_TYPE_WEAPON_ATTACK:
        return battleSettings(Source, isOn(EClientOption::SoundBattleOwnWeaponsEnabled),
                              isOn(EClientOption::SoundBattleOthersWeaponsEnabled), creatureAttacks());
    case proto::NUMERIC_SOUND_TYPE_SPELL_GENERIC:
        // A generic spell names no kind, so one enabled kind is enough: with healing and attack
        // off and support on, it may play. With the group switch off all three terms are false.
        return battleSettings(Source,
                              ownSpell(EClientOption::SoundBattleOwnHealingSpellsEnabled)
                                  || ownSpell(EClientOption::SoundBattleOwnAttackSpellsEnabled)
                                  || ownSpell(EClientOption::SoundBattleOwnSupportSpellsEnabled),
                              othersSpell(EClientOption::SoundBattleOthersHealingSpellsEnabled)
                                  || othersSpell(EClientOption::SoundBattleOthersAttackSpellsEnabled)
                                  || othersSpell(EClientOption::SoundBattleOthersSupportSpellsEnabled),
                              creatureAttacks());
    case proto::NUMERIC_SOUND_TYPE_CREATURE_NOISE:
        return {isOn(EClientOption::SoundBattleCreaturesNoisesEnabled), creaturesVolume()};
    case proto::NUMERIC_SOUND_TYPE_CREATURE_DEATH:
        return {isOn(EClientOption::SoundBattleCreaturesDeathEnabled), creaturesVolume()};
    case proto::NUMERIC_SOUND_TYPE_CREATURE_ATTACK:
        return {creatureAttacks(), creaturesVolume()};
    case proto::NUMERIC_SOUND_TYPE_AMBIENCE_STREAM:
        return {true, ambienceVolume()};
    case proto::NUMERIC_SOUND_TYPE_FOOD_AND_DRINK:
        return {isOn(EClientOption::SoundEatingEnabled), itemsVolume()};
    case proto::NUMERIC_SOUND_TYPE_ITEM_MOVEMENT:
        return {isOn(EClientOption::SoundMoveItemEnabled), itemsVolume()};
    case proto::NUMERIC_SOUND_TYPE_EVENT:
        // The only switch read for events is the master volume; an events level of 0 leaves them
        // enabled at volume 0.
        return {masterVolume() != 0, eventsVolume()};
    case proto::NUMERIC_SOUND_TYPE_UI:
        return {masterVolume() != 0 && isOn(EClientOption::SoundUiInteractionsEnabled), uiVolume()};
    // The general chat switch comes first for both chat types; when it is off, the session is not
    // asked to describe the channel.
    case proto::NUMERIC_SOUND_TYPE_WHISPER_WITHOUT_OPEN_CHAT:
        return {chatOn() && isOn(EClientOption::SoundPrivateMessagesWithoutTabEnabled), uiVolume()};
    case proto::NUMERIC_SOUND_TYPE_CHAT_MESSAGE:
        return {chatOn() && isChatSoundEnabled(Context), uiVolume()};
    case proto::NUMERIC_SOUND_TYPE_PARTY:
        return {isOn(EClientOption::SoundPartyEnabled), uiVolume()};
    case proto::NUMERIC_SOUND_TYPE_VIP_LIST:
        return {isOn(EClientOption::SoundVipEnabled), uiVolume()};
    case proto::NUMERIC_SOUND_TYPE_RAID_ANNOUNCEMENT:
        return {isOn(EClientOption::SoundRaidMessagesEnabled), uiVolume()};
    case proto::NUMERIC_SOUND_TYPE_SERVER_MESSAGE:
        return {isOn(EClientOption::SoundSystemMessagesEnabled), uiVolume()};
    // A type without a case is enabled at the master volume, so a newly added type is heard
    // without a switch until it gets a case above.
    default:
        return {true, masterVolume()};
    }
}

bool TSoundConfiguration::isChatSoundEnabled(const TSoundContext& Context) const
{
    // Only the session can read a chat channel identifier, so without one the sound stays off.
    const auto pGameSession = m_pGameSession.lock();
    if (!Context || !pGameSession)
        return false;
    const std::optional<TSoundChatContextFacts> facts = pGameSession->describeChatContext(Context);
    // A muted channel is settled before any option is read, and a context the session cannot
    // describe is treated the same way.
    if (!facts || facts->muted)
        return false;
    switch (facts->kind) {
    case LOCAL_CHAT:
        return isOn(EClientOption::SoundChatEnabled) && isOn(EClientOption::SoundPrivateMessagesWithoutTabEnabled);
    case NPC:
        return isOn(EClientOption::SoundNpcMessagesEnabled);
    case CHANNEL_WITH_ID:
        return isChannelSoundEnabled(facts->channelId);
    case PRIVATE_MESSAGE:
        return isOn(EClientOption::SoundPrivateMessagesEnabled);
    default:
        return false;
    }
}

bool TSoundConfiguration::isChannelSoundEnabled(quint16 ChannelId) const
{
    // Later tests rely on earlier ones. The ranges come out as 0 to 9 global, 10 to 9999 private,
    // 10000 to 19999 guild, 20000 to 29999 team finder and 30000 to 65533 party. If the guild test
    // moved below the one for 29999, channel 12000 would follow the team finder switch.
    if (ChannelId <= 9)
        return isOn(EClientOption::SoundGlobalMessagesEnabled);
    if (ChannelId >= 10000 && ChannelId <= 19999)
        return isOn(EClientOption::SoundGuildMessagesEnabled);
    if (ChannelId <= 9999)
        return isOn(EClientOption::SoundPrivateMessagesEnabled);
    if (ChannelId <= 29999)
        return isOn(EClientOption::SoundTeamFinderMessagesEnabled);
    if (ChannelId <= 65533)
        return isOn(EClientOption::SoundPartyMessagesEnabled);
    // Reached by the two highest identifiers only, 65534 and 65535.
    return false;
}

}  // namespace marok::sound
