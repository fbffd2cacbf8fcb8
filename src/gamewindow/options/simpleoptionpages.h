/*
 * Holds the values that the option pages edit in QML, one class per page, as plain members exposed
 * through properties. A page is filled from a TClientOptions by loadFromClientOptions, then QML
 * reads and writes the members directly, and applyToClientOptions carries the result into a
 * TClientOptions again. Loading has to come first, because until then a page holds only false and
 * zero, not the user's settings. Within a page all properties share one changed signal, so a write
 * to one makes QML read the others again too. The pages share no state with each other.
 */
#pragma once

#include "gamewindow/framework/optionpageqmlwrapperbase.h"

namespace marok::config {

// The console: which messages it shows and how.
class TConsoleQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(bool showInfoMessages MEMBER m_showInfoMessages NOTIFY changed)
    Q_PROPERTY(bool showEventMessages MEMBER m_showEventMessages NOTIFY changed)
    Q_PROPERTY(bool showStatusMessages MEMBER m_showStatusMessages NOTIFY changed)
    Q_PROPERTY(bool showStatusMessagesOfOthers MEMBER m_showStatusMessagesOfOthers NOTIFY changed)
    Q_PROPERTY(bool showTimestamps MEMBER m_showTimestamps NOTIFY changed)
    Q_PROPERTY(bool showTimestampsSeconds MEMBER m_showTimestampsSeconds NOTIFY changed)
    Q_PROPERTY(bool showLevels MEMBER m_showLevels NOTIFY changed)
    Q_PROPERTY(bool openNewPrivateMessagesInNewTab MEMBER m_openNewPrivateMessagesInNewTab NOTIFY changed)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    // Assigning a member from C++ raises no signal by itself, unlike a write through the property.
    // QML bindings that were evaluated before a load therefore show the loaded values only once
    // changed has been emitted.
    void loadFromClientOptions(const TClientOptions& options) override;
    // Works on the caller's object in place. Being const, it can neither alter the page nor emit
    // changed, so applying leaves the page as the user sees it and can be repeated.
    void applyToClientOptions(TClientOptions& options) const override;

Q_SIGNALS:
    // Emitted by the code Qt generates for MEMBER properties, and only when the written value
    // differs: setting showTimestamps to true while it is true stays silent. It carries no
    // argument, so a receiver can't tell which of the properties was written.
    void changed();

private:
    // Static, so the table belongs to the class and not to one page object, and returned as a
    // const reference, so callers can't alter it. Being a member, it has access to the private
    // fields below. The template argument ties the table to this page's type; the table of another
    // page doesn't fit here.
    static const TOptionPageBindings<TConsoleQMLOptionsPage>& bindings();

    // The page inherits its constructors and has none of its own, so these initialisers alone give
    // the flags a defined start value.
    bool m_showInfoMessages = false;
    bool m_showEventMessages = false;
    bool m_showStatusMessages = false;
    // Stored independently of m_showStatusMessages. Writing showStatusMessages as false leaves
    // this flag as it was, so a true here survives switching the other off and on again.
    bool m_showStatusMessagesOfOthers = false;
    bool m_showTimestamps = false;
    // Also a value of its own: the page can hold true here while m_showTimestamps is false, and
    // nothing in the property write corrects that pair.
    bool m_showTimestampsSeconds = false;
    bool m_showLevels = false;
    bool m_openNewPrivateMessagesInNewTab = false;
};

// Questions before purchases and stowing, and the login.
class TMiscQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(bool askBeforeBuyingStoreProducts MEMBER m_askBeforeBuyingStoreProducts NOTIFY changed)
    Q_PROPERTY(bool askBeforeStowContainerContent MEMBER m_askBeforeStowContainerContent NOTIFY changed)
    Q_PROPERTY(bool stayLoggedInByDefault MEMBER m_stayLoggedInByDefault NOTIFY changed)
    Q_PROPERTY(bool optimizeConnectionStability MEMBER m_optimizeConnectionStability NOTIFY changed)
    Q_PROPERTY(bool quickLogin MEMBER m_quickLogin NOTIFY changed)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    // Takes the options as const: filling the page can't change the settings it is filled from.
    void loadFromClientOptions(const TClientOptions& options) override;
    void applyToClientOptions(TClientOptions& options) const override;

Q_SIGNALS:
    // Covers all five properties of this page, so a write to quickLogin also makes QML evaluate
    // again what it bound to askBeforeBuyingStoreProducts.
    void changed();

private:
    static const TOptionPageBindings<TMiscQMLOptionsPage>& bindings();

    // QML reaches this field by the property name, looked up at run time. Renaming the member
    // needs a change in its MEMBER clause only, while renaming the property also breaks any QML
    // that uses the old name, without a C++ compile error.
    bool m_askBeforeBuyingStoreProducts = false;
    bool m_askBeforeStowContainerContent = false;
    bool m_stayLoggedInByDefault = false;
    bool m_optimizeConnectionStability = false;
    bool m_quickLogin = false;
};

// Inspection, chasing and looting.
class TGameplayQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(bool allowAllToInspectPlayer MEMBER m_allowAllToInspectPlayer NOTIFY changed)
    Q_PROPERTY(bool autoChaseOff MEMBER m_autoChaseOff NOTIFY changed)
    Q_PROPERTY(bool quickLootAllCorpsesOnCoordinate MEMBER m_quickLootAllCorpsesOnCoordinate NOTIFY changed)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    void loadFromClientOptions(const TClientOptions& options) override;
    // Edits made in QML stay in the members of this page until they are applied; a property write
    // by itself touches no TClientOptions.
    void applyToClientOptions(TClientOptions& options) const override;

Q_SIGNALS:
    void changed();

private:
    static const TOptionPageBindings<TGameplayQMLOptionsPage>& bindings();

    // Written by QML without a setter in between, so there is no place here that checks or adjusts
    // a value. An option that needs such a step needs a WRITE method in place of MEMBER.
    bool m_allowAllToInspectPlayer = false;
    bool m_autoChaseOff = false;
    bool m_quickLootAllCorpsesOnCoordinate = false;
};

// The tournament indicator and tracking channel.
class TTournamentQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(bool showDailyRemainingTournamentPlaytimeIndicator MEMBER m_showDailyRemainingTournamentPlaytimeIndicator
                   NOTIFY changed)
    Q_PROPERTY(bool openCharacterTrackingChannelOnLogin MEMBER m_openCharacterTrackingChannelOnLogin NOTIFY changed)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    void loadFromClientOptions(const TClientOptions& options) override;
    void applyToClientOptions(TClientOptions& options) const override;

Q_SIGNALS:
    // Needed although the page has only two flags: without a NOTIFY signal QML would read each
    // property once and not follow later changes.
    void changed();

private:
    static const TOptionPageBindings<TTournamentQMLOptionsPage>& bindings();

    // False here means "not loaded yet" as much as "switched off"; the page keeps no mark that
    // tells the two apart.
    bool m_showDailyRemainingTournamentPlaytimeIndicator = false;
    bool m_openCharacterTrackingChannelOnLogin = false;
};

// What the client takes screenshots of, and when.
class TScreenshotsQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(bool onlyGameWindow MEMBER m_onlyGameWindow NOTIFY changed)
    Q_PROPERTY(bool useBacklog MEMBER m_useBacklog NOTIFY changed)
    Q_PROPERTY(bool autoScreenshotsEnabled MEMBER m_autoScreenshotsEnabled NOTIFY changed)
    Q_PROPERTY(bool achievementEnabled MEMBER m_achievementEnabled NOTIFY changed)
    Q_PROPERTY(bool bestiaryFullEnabled MEMBER m_bestiaryFullEnabled NOTIFY changed)
    Q_PROPERTY(bool bestiaryPartlyEnabled MEMBER m_bestiaryPartlyEnabled NOTIFY changed)
    Q_PROPERTY(bool bossKillEnabled MEMBER m_bossKillEnabled NOTIFY changed)
    Q_PROPERTY(bool deathPvEEnabled MEMBER m_deathPvEEnabled NOTIFY changed)
    Q_PROPERTY(bool deathPvPEnabled MEMBER m_deathPvPEnabled NOTIFY changed)
    Q_PROPERTY(bool levelUpEnabled MEMBER m_levelUpEnabled NOTIFY changed)
    Q_PROPERTY(bool lowHitPointsEnabled MEMBER m_lowHitPointsEnabled NOTIFY changed)
    Q_PROPERTY(bool newMaxDamageEnabled MEMBER m_newMaxDamageEnabled NOTIFY changed)
    Q_PROPERTY(bool newMaxHealingEnabled MEMBER m_newMaxHealingEnabled NOTIFY changed)
    Q_PROPERTY(bool playerKillAssistEnabled MEMBER m_playerKillAssistEnabled NOTIFY changed)
    Q_PROPERTY(bool playerKillFullEnabled MEMBER m_playerKillFullEnabled NOTIFY changed)
    Q_PROPERTY(bool pvPAttackEnabled MEMBER m_pvPAttackEnabled NOTIFY changed)
    Q_PROPERTY(bool rewardChestEnabled MEMBER m_rewardChestEnabled NOTIFY changed)
    Q_PROPERTY(bool skillUpEnabled MEMBER m_skillUpEnabled NOTIFY changed)
    Q_PROPERTY(bool giftOfLifeEnabled MEMBER m_giftOfLifeEnabled NOTIFY changed)
    Q_PROPERTY(bool trackedLootEnabled MEMBER m_trackedLootEnabled NOTIFY changed)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    void loadFromClientOptions(const TClientOptions& options) override;
    void applyToClientOptions(TClientOptions& options) const override;

Q_SIGNALS:
    void changed();

private:
    // The type argument has to name this class. With 20 members of the same type bool, the
    // compiler can't notice when two of them are swapped, so each entry needs a check by eye.
    static const TOptionPageBindings<TScreenshotsQMLOptionsPage>& bindings();

    bool m_onlyGameWindow = false;
    bool m_useBacklog = false;
    // Doesn't touch the 17 event flags that follow. Setting it to false keeps their values, so a
    // user who switches it on again finds the same selection.
    bool m_autoScreenshotsEnabled = false;
    bool m_achievementEnabled = false;
    // Separate from m_bestiaryPartlyEnabled, so the page can hold all four combinations; neither
    // flag implies the other.
    bool m_bestiaryFullEnabled = false;
    bool m_bestiaryPartlyEnabled = false;
    bool m_bossKillEnabled = false;
    bool m_deathPvEEnabled = false;
    bool m_deathPvPEnabled = false;
    bool m_levelUpEnabled = false;
    bool m_lowHitPointsEnabled = false;
    bool m_newMaxDamageEnabled = false;
    bool m_newMaxHealingEnabled = false;
    bool m_playerKillAssistEnabled = false;
    bool m_playerKillFullEnabled = false;
    bool m_pvPAttackEnabled = false;
    bool m_rewardChestEnabled = false;
    bool m_skillUpEnabled = false;
    bool m_giftOfLifeEnabled = false;
    bool m_trackedLootEnabled = false;
};

// What the game window shows: messages, spells, frames.
class TGameWindowQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(bool showTextualEffects MEMBER m_showTextualEffects NOTIFY changed)
    Q_PROPERTY(bool showMessages MEMBER m_showMessages NOTIFY changed)
    Q_PROPERTY(bool showPrivateMessages MEMBER m_showPrivateMessages NOTIFY changed)
    Q_PROPERTY(bool showBoostedCreatureMessages MEMBER m_showBoostedCreatureMessages NOTIFY changed)
    Q_PROPERTY(bool showOfflineTrainingMessages MEMBER m_showOfflineTrainingMessages NOTIFY changed)
    Q_PROPERTY(bool showStoreMessages MEMBER m_showStoreMessages NOTIFY changed)
    Q_PROPERTY(bool showPotionMessages MEMBER m_showPotionMessages NOTIFY changed)
    Q_PROPERTY(bool showHotkeyUsageMessages MEMBER m_showHotkeyUsageMessages NOTIFY changed)
    Q_PROPERTY(bool showLootMessages MEMBER m_showLootMessages NOTIFY changed)
    Q_PROPERTY(bool showOwnSpells MEMBER m_showOwnSpells NOTIFY changed)
    Q_PROPERTY(bool showOthersSpells MEMBER m_showOthersSpells NOTIFY changed)
    Q_PROPERTY(bool showFrames MEMBER m_showFrames NOTIFY changed)
    Q_PROPERTY(bool showFramesPvp MEMBER m_showFramesPvp NOTIFY changed)
    Q_PROPERTY(bool showTargetFrame MEMBER m_showTargetFrame NOTIFY changed)
    Q_PROPERTY(bool showTargetHighlight MEMBER m_showTargetHighlight NOTIFY changed)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    void loadFromClientOptions(const TClientOptions& options) override;
    void applyToClientOptions(TClientOptions& options) const override;

    // Both target flags at once, announced once when either differs.
    Q_INVOKABLE void setShowTargetFrameHighlight(bool ShowFrame, bool ShowHighlight);

Q_SIGNALS:
    // Each property write that changes a value emits on its own. Going from frame on, highlight
    // off to the reverse by two writes gives two signals, with both flags off in between;
    // setShowTargetFrameHighlight is there to spare receivers that middle state.
    void changed();

private:
    static const TOptionPageBindings<TGameWindowQMLOptionsPage>& bindings();

    bool m_showTextualEffects = false;
    bool m_showMessages = false;
    bool m_showPrivateMessages = false;
    bool m_showBoostedCreatureMessages = false;
    bool m_showOfflineTrainingMessages = false;
    bool m_showStoreMessages = false;
    bool m_showPotionMessages = false;
    bool m_showHotkeyUsageMessages = false;
    bool m_showLootMessages = false;
    bool m_showOwnSpells = false;
    bool m_showOthersSpells = false;
    // Independent of m_showFramesPvp and m_showTargetFrame as far as the page goes: writing one of
    // the three changes no other.
    bool m_showFrames = false;
    bool m_showFramesPvp = false;
    bool m_showTargetFrame = false;
    bool m_showTargetHighlight = false;
};

// The heads-up display over the player and the creatures.
class THudQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(bool playerHudEnabled MEMBER m_playerHudEnabled NOTIFY changed)
    Q_PROPERTY(bool playerHudShowBars MEMBER m_playerHudShowBars NOTIFY changed)
    Q_PROPERTY(bool playerHudShowArcs MEMBER m_playerHudShowArcs NOTIFY changed)
    Q_PROPERTY(double playerHudArcOpacity MEMBER m_playerHudArcOpacity NOTIFY changed)
    Q_PROPERTY(double playerHudArcDistance MEMBER m_playerHudArcDistance NOTIFY changed)
    Q_PROPERTY(double playerHudArcHeight MEMBER m_playerHudArcHeight NOTIFY changed)
    Q_PROPERTY(uint playerHudArcWidth MEMBER m_playerHudArcWidth NOTIFY changed)
    Q_PROPERTY(bool playerShowName MEMBER m_playerShowName NOTIFY changed)
    Q_PROPERTY(bool playerShowHealth MEMBER m_playerShowHealth NOTIFY changed)
    Q_PROPERTY(bool playerShowMana MEMBER m_playerShowMana NOTIFY changed)
    Q_PROPERTY(bool playerShowMarks MEMBER m_playerShowMarks NOTIFY changed)
    Q_PROPERTY(bool creatureHudEnabled MEMBER m_creatureHudEnabled NOTIFY changed)
    Q_PROPERTY(bool creatureShowName MEMBER m_creatureShowName NOTIFY changed)
    Q_PROPERTY(bool creatureShowHealth MEMBER m_creatureShowHealth NOTIFY changed)
    Q_PROPERTY(bool creatureShowMarks MEMBER m_creatureShowMarks NOTIFY changed)
    Q_PROPERTY(bool creatureNpcShowIcon MEMBER m_creatureNpcShowIcon NOTIFY changed)
    Q_PROPERTY(bool statusBarEnabled MEMBER m_statusBarEnabled NOTIFY changed)
    Q_PROPERTY(bool statusPanelEnabled MEMBER m_statusPanelEnabled NOTIFY changed)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    void loadFromClientOptions(const TClientOptions& options) override;
    void applyToClientOptions(TClientOptions& options) const override;

Q_SIGNALS:
    // Shared by 18 properties. A slider that writes the arc opacity while it is dragged emits this
    // for each new value, so receivers run often and should do little work.
    void changed();

private:
    static const TOptionPageBindings<THudQMLOptionsPage>& bindings();

    bool m_playerHudEnabled = false;
    // Bars and arcs are two flags and not one choice, so the page can hold both or neither. A QML
    // control that offers them as alternatives has to write both.
    bool m_playerHudShowBars = false;
    bool m_playerHudShowArcs = false;
    // The three doubles are stored just as QML writes them, with no clamping in this class. Limits
    // have to come from the control that writes them or from the code that uses them.
    double m_playerHudArcOpacity = 0.0;
    double m_playerHudArcDistance = 0.0;
    double m_playerHudArcHeight = 0.0;
    // Unlike the other arc values this is a whole number without a sign, so it can't keep a
    // fraction or a negative width.
    uint m_playerHudArcWidth = 0;
    bool m_playerShowName = false;
    bool m_playerShowHealth = false;
    bool m_playerShowMana = false;
    bool m_playerShowMarks = false;
    bool m_creatureHudEnabled = false;
    bool m_creatureShowName = false;
    bool m_creatureShowHealth = false;
    bool m_creatureShowMarks = false;
    bool m_creatureNpcShowIcon = false;
    bool m_statusBarEnabled = false;
    bool m_statusPanelEnabled = false;
};

// The master volume and the sounds of the world.
class TSoundQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(bool soundEnabled READ soundEnabled NOTIFY changed)
    Q_PROPERTY(uint masterVolume MEMBER m_masterVolume NOTIFY changed)
    Q_PROPERTY(uint musicVolume MEMBER m_musicVolume NOTIFY changed)
    Q_PROPERTY(bool anthemEnabled MEMBER m_anthemEnabled NOTIFY changed)
    Q_PROPERTY(uint ambienceVolume MEMBER m_ambienceVolume NOTIFY changed)
    Q_PROPERTY(uint itemsVolume MEMBER m_itemsVolume NOTIFY changed)
    Q_PROPERTY(bool eatingEnabled MEMBER m_eatingEnabled NOTIFY changed)
    Q_PROPERTY(bool moveItemEnabled MEMBER m_moveItemEnabled NOTIFY changed)
    Q_PROPERTY(uint eventsVolume MEMBER m_eventsVolume NOTIFY changed)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    void loadFromClientOptions(const TClientOptions& options) override;
    // soundEnabled has no field of its own, so m_masterVolume alone carries that state into the
    // options.
    void applyToClientOptions(TClientOptions& options) const override;

    // Derived at each call and read-only for QML: a volume of 0 gives false, 1 or more gives true.
    // It can share changed because a new masterVolume emits that signal; going from 40 to 60 emits
    // too, though the result stays true.
    bool soundEnabled() const { return m_masterVolume != 0; }

Q_SIGNALS:
    void changed();

private:
    static const TOptionPageBindings<TSoundQMLOptionsPage>& bindings();

    // Setting this to 0 is the way to switch sound off here, and it overwrites the former level.
    // The page doesn't remember that level, so a control that wants to restore it has to keep it.
    uint m_masterVolume = 0;
    // Not part of soundEnabled: with a master volume of 50 and this at 0, sound still counts as
    // enabled.
    uint m_musicVolume = 0;
    bool m_anthemEnabled = false;
    uint m_ambienceVolume = 0;
    uint m_itemsVolume = 0;
    bool m_eatingEnabled = false;
    bool m_moveItemEnabled = false;
    uint m_eventsVolume = 0;
};

// The sounds of fights: the own, the others' and the creatures'.
class TBattleSoundsQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(uint ownVolume MEMBER m_ownVolume NOTIFY changed)
    Q_PROPERTY(bool ownSpellsEnabled MEMBER m_ownSpellsEnabled NOTIFY changed)
    Q_PROPERTY(bool ownAttackSpellsEnabled MEMBER m_ownAttackSpellsEnabled NOTIFY changed)
    Q_PROPERTY(bool ownHealingSpellsEnabled MEMBER m_ownHealingSpellsEnabled NOTIFY changed)
    Q_PROPERTY(bool ownSupportSpellsEnabled MEMBER m_ownSupportSpellsEnabled NOTIFY changed)
    Q_PROPERTY(bool ownWeaponsEnabled MEMBER m_ownWeaponsEnabled NOTIFY changed)
    Q_PROPERTY(uint othersVolume MEMBER m_othersVolume NOTIFY changed)
    Q_PROPERTY(bool othersSpellsEnabled MEMBER m_othersSpellsEnabled NOTIFY changed)
    Q_PROPERTY(bool othersAttackSpellsEnabled MEMBER m_othersAttackSpellsEnabled NOTIFY changed)
    Q_PROPERTY(bool othersHealingSpellsEnabled MEMBER m_othersHealingSpellsEnabled NOTIFY changed)
    Q_PROPERTY(bool othersSupportSpellsEnabled MEMBER m_othersSupportSpellsEnabled NOTIFY changed)
    Q_PROPERTY(bool othersWeaponsEnabled MEMBER m_othersWeaponsEnabled NOTIFY changed)
    Q_PROPERTY(uint creaturesVolume MEMBER m_creaturesVolume NOTIFY changed)
    Q_PROPERTY(bool creaturesNoisesEnabled MEMBER m_creaturesNoisesEnabled NOTIFY changed)
    Q_PROPERTY(bool creaturesDeathEnabled MEMBER m_creaturesDeathEnabled NOTIFY changed)
    Q_PROPERTY(bool creaturesAttacksEnabled MEMBER m_creaturesAttacksEnabled NOTIFY changed)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    void loadFromClientOptions(const TClientOptions& options) override;
    void applyToClientOptions(TClientOptions& options) const override;

Q_SIGNALS:
    // A handler may write a property of this page again: once the written value equals the stored
    // one, no further signal follows and the chain ends.
    void changed();

private:
    static const TOptionPageBindings<TBattleSoundsQMLOptionsPage>& bindings();

    // Each of the three groups has a volume and its own switches. A volume of 0 doesn't clear the
    // switches, so they are still there when the volume is raised.
    uint m_ownVolume = 0;
    // Kept apart from the attack, healing and support flags below it. Clearing it leaves those
    // three unchanged, and clearing all three leaves it set.
    bool m_ownSpellsEnabled = false;
    bool m_ownAttackSpellsEnabled = false;
    bool m_ownHealingSpellsEnabled = false;
    bool m_ownSupportSpellsEnabled = false;
    bool m_ownWeaponsEnabled = false;
    uint m_othersVolume = 0;
    bool m_othersSpellsEnabled = false;
    bool m_othersAttackSpellsEnabled = false;
    bool m_othersHealingSpellsEnabled = false;
    bool m_othersSupportSpellsEnabled = false;
    bool m_othersWeaponsEnabled = false;
    // Has no on/off property like soundEnabled beside it; QML that needs one has to compare the
    // volume with 0 itself.
    uint m_creaturesVolume = 0;
    bool m_creaturesNoisesEnabled = false;
    bool m_creaturesDeathEnabled = false;
    bool m_creaturesAttacksEnabled = false;
};

// The sounds of the interface, the party, the VIP list and the chat.
class TUISoundsQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(uint uiVolume MEMBER m_uiVolume NOTIFY changed)
    Q_PROPERTY(bool uiInteractionsEnabled MEMBER m_uiInteractionsEnabled NOTIFY changed)
    Q_PROPERTY(bool partyEnabled MEMBER m_partyEnabled NOTIFY changed)
    Q_PROPERTY(bool vipEnabled MEMBER m_vipEnabled NOTIFY changed)
    Q_PROPERTY(bool chatEnabled MEMBER m_chatEnabled NOTIFY changed)
    Q_PROPERTY(bool partyMessagesEnabled MEMBER m_partyMessagesEnabled NOTIFY changed)
    Q_PROPERTY(bool guildMessagesEnabled MEMBER m_guildMessagesEnabled NOTIFY changed)
    Q_PROPERTY(bool privateMessagesWithoutTabEnabled MEMBER m_privateMessagesWithoutTabEnabled NOTIFY changed)
    Q_PROPERTY(bool privateMessagesEnabled MEMBER m_privateMessagesEnabled NOTIFY changed)
    Q_PROPERTY(bool npcMessageseEnabled MEMBER m_npcMessageseEnabled NOTIFY changed)
    Q_PROPERTY(bool globalMessagesEnabled MEMBER m_globalMessagesEnabled NOTIFY changed)
    Q_PROPERTY(bool teamFinderMessagesEnabled MEMBER m_teamFinderMessagesEnabled NOTIFY changed)
    Q_PROPERTY(bool raidMessagesEnabled MEMBER m_raidMessagesEnabled NOTIFY changed)
    Q_PROPERTY(bool systemMessagesEnabled MEMBER m_systemMessagesEnabled NOTIFY changed)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    void loadFromClientOptions(const TClientOptions& options) override;
    // Only what the members hold at the moment of the call can go out, so edits made in QML
    // afterwards need another call.
    void applyToClientOptions(TClientOptions& options) const override;

Q_SIGNALS:
    void changed();

private:
    static const TOptionPageBindings<TUISoundsQMLOptionsPage>& bindings();

    uint m_uiVolume = 0;
    bool m_uiInteractionsEnabled = false;
    bool m_partyEnabled = false;
    bool m_vipEnabled = false;
    // The message flags below are separate values. Setting chatEnabled to false leaves, for
    // example, guildMessagesEnabled at true.
    bool m_chatEnabled = false;
    bool m_partyMessagesEnabled = false;
    bool m_guildMessagesEnabled = false;
    bool m_privateMessagesWithoutTabEnabled = false;
    bool m_privateMessagesEnabled = false;
    bool m_npcMessageseEnabled = false;
    bool m_globalMessagesEnabled = false;
    bool m_teamFinderMessagesEnabled = false;
    bool m_raidMessagesEnabled = false;
    bool m_systemMessagesEnabled = false;
};

}  // namespace marok::config
