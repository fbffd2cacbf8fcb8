#include "config/clientoptions.h"

#include "config/defaulthotkeysets.h"
#include "config/hotkeyconstants.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

namespace marok::config {

namespace {

using O = EClientOption;

// Each area's signal, fired once at the next turn of the event loop after any of its options
// changed (an option may belong to several areas).
struct TOptionArea
{
    EClientOptionArea area;
    void (TClientOptions::*changed)();
    std::vector<EClientOption> options;
};

const std::vector<TOptionArea> OPTION_AREAS = {
    {EClientOptionArea::ActionBars,
     &TClientOptions::actionBarsOptionsChanged,
     {O::ActionBarBottomLocked,
      O::ActionBarLeftLocked,
      O::ActionBarRightLocked,
      O::ActionBarShowBottom1,
      O::ActionBarShowBottom2,
      O::ActionBarShowBottom3,
      O::ActionBarsShowBottom,
      O::ActionBarShowLeft1,
      O::ActionBarShowLeft2,
      O::ActionBarShowLeft3,
      O::ActionBarsShowLeft,
      O::ActionBarShowRight1,
      O::ActionBarShowRight2,
      O::ActionBarShowRight3,
      O::ActionBarsShowRight,
      O::ActionButtonAllowTooltip,
      O::ActionButtonShowAmount,
      O::ActionButtonShowCooldownNumbers,
      O::ActionButtonShowGraphicalCooldown,
      O::ActionButtonShowHotkey,
      O::ActionButtonShowSpellParameters}},
    {EClientOptionArea::ChatProtocolMessageHandler,
     &TClientOptions::chatProtocolMessageHandlerOptionsChanged,
     {O::OpenNewPrivateMessagesInNewTab, O::ConsoleShowJoinLeaveMessages, O::ConsoleShowEventMessages,
      O::ConsoleShowInfoMessages, O::ConsoleShowStatusMessagesOfOthers, O::ConsoleShowStatusMessagesOwn,
      O::GameWindowShowBoostedCreatureMessages, O::GameWindowShowHotkeyUsageMessages, O::GameWindowShowLootMessages,
      O::GameWindowShowMessages, O::GameWindowShowOfflineTrainingMessages, O::GameWindowShowOthersSpells,
      O::GameWindowShowOwnSpells, O::GameWindowShowPotionMessages, O::GameWindowShowPrivateMessages,
      O::GameWindowShowStoreMessages, O::GameWindowShowTextualEffects, O::ColorizeLootStyle}},
    {EClientOptionArea::ChatChannelController,
     &TClientOptions::chatChannelControllerOptionsChanged,
     {O::ConsoleShowLevels, O::ConsoleShowTimestamps, O::ConsoleShowTimestampsSeconds}},
    {EClientOptionArea::MapWindowController,
     &TClientOptions::mapWindowControllerOptionsChanged,
     {O::LightEffectsEnabled, O::GameWindowScaleOnlyByEvenMultiples, O::GameWindowShowTextualEffects,
      O::AntialiasingMode}},
    {EClientOptionArea::CreatureHUDRenderProvider,
     &TClientOptions::creatureHUDRenderProviderOptionsChanged,
     {O::CreatureHudEnabled, O::CreatureShowHealth, O::CreatureShowMarks, O::CreatureShowName, O::CreatureShowNpcIcon,
      O::PlayerHudArcDistance, O::PlayerHudArcHeight, O::PlayerHudArcOpacity, O::PlayerHudArcWidth, O::PlayerHudEnabled,
      O::PlayerHudShowArcs, O::PlayerHudShowBars, O::PlayerShowHealth, O::PlayerShowMana, O::PlayerShowMarks,
      O::PlayerShowName}},
    {EClientOptionArea::CreatureMarks,
     &TClientOptions::creatureMarksOptionsChanged,
     {O::CombatShowFrames, O::CombatShowPvpFrames, O::GameWindowShowTargetFrame}},
    {EClientOptionArea::ControlOrLootScheme,
     &TClientOptions::controlOrLootSchemeOptionsChanged,
     {O::ControlSchemeIndex, O::LootSchemeIndex}},
    {EClientOptionArea::RotateKey,
     &TClientOptions::rotateKeyOptionsChanged,
     {O::RotateWithAlt, O::RotateWithCtrl, O::RotateWithShift}},
    {EClientOptionArea::ScreenshotManager,
     &TClientOptions::screenshotMangerOptionsChanged,
     {O::ScreenshotsOnlyGameWindow, O::ScreenshotsUseBacklog}},
    {EClientOptionArea::StatusBarEnabled, &TClientOptions::statusBarEnabledChanged, {O::StatusBarEnabled}},
    {EClientOptionArea::StatusPanelEnabled, &TClientOptions::statusPanelEnabledChanged, {O::StatusPanelEnabled}},
    {EClientOptionArea::GameWindowController,
     &TClientOptions::gameWindowControllerOptionsChanged,
     {O::MapWindowHeight, O::AntialiasingMode, O::CooldownBarEnabled}},
    {EClientOptionArea::ItemTrackingStorage,
     &TClientOptions::itemTrackingStorageOptionsChanged,
     {O::ColorizeLootStyle}},
    {EClientOptionArea::ContainerStorageController,
     &TClientOptions::containerStorageControllerOptionsChanged,
     {O::ColorizeLootStyle, O::ShowExpireInInventory, O::ShowExpireWhenUnused}},
    {EClientOptionArea::CharacterSelectionController,
     &TClientOptions::characterSelectionControllerOptionsChanged,
     {O::CharacterSelectionShowHidden, O::CharacterSelectionShowOutfits, O::CharacterSelectionSortAscendingOrder,
      O::CharacterSelectionSortColumn}},
    {EClientOptionArea::DailyRemainingTournamentPlaytimeIndicatorController,
     &TClientOptions::dailyRemainingTournamentPlaytimeIndicatorControllerOptionsChanged,
     {O::ShowDailyRemainingTournamentPlaytimeIndicator}},
    {EClientOptionArea::AppearanceTypeListModel,
     &TClientOptions::appearanceTypeListModelOptionsChanged,
     {O::ColorizeLootStyle, O::ShowExpireInContainers, O::ShowExpireWhenUnused}},
    {EClientOptionArea::Market, &TClientOptions::marketOtpionsChanged, {O::MarketShowLockerOnly}},
    {EClientOptionArea::MouseCursorController,
     &TClientOptions::mouseCursorControllerOptionsChanged,
     {O::MouseAnimatedCursor, O::MouseBigCursor, O::MouseSystemCursor}},
    {EClientOptionArea::Sound,
     &TClientOptions::soundOptionsChanged,
     {O::SoundAmbienceVolume,
      O::SoundBattleCreaturesAttacksEnabled,
      O::SoundBattleCreaturesDeathEnabled,
      O::SoundBattleCreaturesNoisesEnabled,
      O::SoundBattleCreaturesVolume,
      O::SoundBattleOthersAttackSpellsEnabled,
      O::SoundBattleOthersHealingSpellsEnabled,
      O::SoundBattleOthersSpellsEnabled,
      O::SoundBattleOthersSupportSpellsEnabled,
      O::SoundBattleOthersVolume,
      O::SoundBattleOthersWeaponsEnabled,
      O::SoundBattleOwnAttackSpellsEnabled,
      O::SoundBattleOwnHealingSpellsEnabled,
      O::SoundBattleOwnSpellsEnabled,
      O::SoundBattleOwnSupportSpellsEnabled,
      O::SoundBattleOwnVolume,
      O::SoundBattleOwnWeaponsEnabled,
      O::SoundChatEnabled,
      O::SoundEatingEnabled,
      O::SoundEventsVolume,
      O::SoundGlobalMessagesEnabled,
      O::SoundGuildMessagesEnabled,
      O::SoundItemsVolume,
      O::SoundAnthemEnabled,
      O::SoundMasterVolume,
      O::SoundMoveItemEnabled,
      O::SoundMusicVolume,
      O::SoundNpcMessagesEnabled,
      O::SoundPartyEnabled,
      O::SoundPartyMessagesEnabled,
      O::SoundPrivateMessagesEnabled,
      O::SoundPrivateMessagesWithoutTabEnabled,
      O::SoundRaidMessagesEnabled,
      O::SoundSystemMessagesEnabled,
      O::SoundTeamFinderMessagesEnabled,
      O::SoundUiInteractionsEnabled,
      O::SoundUiVolume,
      O::SoundVipEnabled}},
};

const TOptionArea& optionArea(EClientOptionArea area)
{
    const auto found = std::find_if(OPTION_AREAS.cbegin(), OPTION_AREAS.cend(),
                                    [area](const TOptionArea& entry) { return entry.area == area; });
    if (found == OPTION_AREAS.cend()) {
        throw std::out_of_range("invalid unordered_map<K, T> key");
    }
    return *found;
}

template <typename T>
const T& typedValue(const std::unordered_map<EClientOption, T>& values, EClientOption option)
{
    const auto entry = values.find(option);
    if (entry == values.end()) {
        throw std::out_of_range("invalid unordered_map<K, T> key");
    }
    return entry->second;
}

// Returns whether the stored value changed. A float NaN never equals, so it always changes.
template <typename T>
bool storeTypedValue(std::unordered_map<EClientOption, T>& values, EClientOption option, T value)
{
    const auto entry = values.find(option);
    if (entry == values.end()) {
        throw std::out_of_range("invalid unordered_map<K, T> key");
    }
    if (entry->second == value) {
        return false;
    }
    entry->second = std::move(value);
    return true;
}

template <typename T>
void emitForEveryKey(const std::unordered_map<EClientOption, T>& values, TClientOptions& options)
{
    for (const auto& entry : values) {
        Q_EMIT options.optionChanged(entry.first);
    }
}

template <typename TRecord, typename TSignal>
void storeSection(TRecord& stored, const TRecord& value, TClientOptions& options, TSignal changed)
{
    if (stored == value) {
        return;
    }
    stored = value;
    Q_EMIT(options.*changed)();
}

void registerMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<EClientOption>("EClientOption");
        qRegisterMetaType<EClientOption>("marok::config::EClientOption");
        return true;
    }();
    Q_UNUSED(registered);
}

}  // namespace

const std::vector<EClientOption>& clientOptionsOfArea(EClientOptionArea area)
{
    return optionArea(area).options;
}

const std::vector<EClientOptionArea>& clientOptionAreas(EClientOption option)
{
    static const std::vector<std::vector<EClientOptionArea>> areasPerOption = [] {
        std::vector<std::vector<EClientOptionArea>> result(CLIENT_OPTION_COUNT);
        for (const TOptionArea& area : OPTION_AREAS) {
            for (const EClientOption member : area.options) {
                result[static_cast<std::size_t>(member)].push_back(area.area);
            }
        }
        // Ascending area order, whatever the table's.
        for (std::vector<EClientOptionArea>& areas : result) {
            std::sort(areas.begin(), areas.end());
        }
        return result;
    }();
    clientOptionDefinition(option);  // rejects ids outside the table
    return areasPerOption[static_cast<std::size_t>(option)];
}

TClientOptions::TClientOptions(std::shared_ptr<const IDefaultHotkeySets> defaultHotkeySets)
    : m_pDefaultHotkeySets(defaultHotkeySets ? std::move(defaultHotkeySets) : standardDefaultHotkeySets())
{
    registerMetaTypes();
    setDefaults(false);
    connectConsolidationTimers();
}

TClientOptions::TClientOptions(std::shared_ptr<marok::shared::TMarokFileSystemHelper> fileSystemHelper,
                               std::shared_ptr<const IDefaultHotkeySets> defaultHotkeySets)
    : TClientOptions(std::move(defaultHotkeySets))
{
    m_pFileSystemHelper = std::move(fileSystemHelper);
    loadFromFile();
}

TClientOptions::~TClientOptions() = default;

TClientOptions& TClientOptions::defaults()
{
    static TClientOptions instance;
    return instance;
}

void TClientOptions::connectConsolidationTimers()
{
    for (const TOptionArea& area : OPTION_AREAS) {
        QTimer& timer = m_areaTimers[static_cast<std::size_t>(area.area)];
        timer.setInterval(0);
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, this, area.changed);
    }
    connect(this, &TClientOptions::optionChanged, this,
            &TClientOptions::consolidateSignalsAndEnqueueOptionSetSignalsForEmit);
}

void TClientOptions::consolidateSignalsAndEnqueueOptionSetSignalsForEmit(EClientOption OptionID)
{
    // Each area's signal fires once at the next turn of the event loop, however many of its
    // options changed: a timer already waiting is left as it is instead of being registered
    // again for every option of a load.
    for (const EClientOptionArea area : clientOptionAreas(OptionID)) {
        QTimer& timer = m_areaTimers[static_cast<std::size_t>(area)];
        if (!timer.isActive()) {
            timer.start();
        }
    }
}

void TClientOptions::setDefaults(bool keepSoundOptions)
{
    for (const TClientOptionDefinition& definition : clientOptionDefinitions()) {
        const EClientOption option = definition.id;
        const bool keep = keepSoundOptions && isSoundClientOption(option);
        switch (definition.type) {
        case EClientOptionType::Bool:
            if (!keep || !m_boolOptions.count(option)) {
                m_boolOptions[option] = definition.defaultValue != 0.0;
            }
            break;
        case EClientOptionType::Int:
            if (!keep || !m_intOptions.count(option)) {
                m_intOptions[option] = static_cast<int>(definition.defaultValue);
            }
            break;
        case EClientOptionType::Float:
            if (!keep || !m_floatOptions.count(option)) {
                m_floatOptions[option] = static_cast<float>(definition.defaultValue);
            }
            break;
        case EClientOptionType::String:
            if (!keep || !m_stringOptions.count(option)) {
                m_stringOptions[option] = QString();
            }
            break;
        case EClientOptionType::DateTime:
            if (!keep || !m_dateTimeOptions.count(option)) {
                m_dateTimeOptions[option] = QDateTime();
            }
            break;
        }
    }
    m_buttonBarOptions = TButtonBarOptions();
}

void TClientOptions::emitAllOptionsChanged()
{
    emitForEveryKey(m_boolOptions, *this);
    emitForEveryKey(m_intOptions, *this);
    emitForEveryKey(m_floatOptions, *this);
    emitForEveryKey(m_stringOptions, *this);
    emitForEveryKey(m_dateTimeOptions, *this);
}

bool TClientOptions::getBoolOption(EClientOption option) const
{
    return typedValue(m_boolOptions, option);
}

void TClientOptions::setBoolOption(EClientOption option, bool value)
{
    if (storeTypedValue(m_boolOptions, option, value)) {
        Q_EMIT optionChanged(option);
    }
}

int TClientOptions::getIntOption(EClientOption option) const
{
    return typedValue(m_intOptions, option);
}

void TClientOptions::setIntOption(EClientOption option, int value)
{
    if (storeTypedValue(m_intOptions, option, value)) {
        Q_EMIT optionChanged(option);
    }
}

float TClientOptions::getFloatOption(EClientOption option) const
{
    return typedValue(m_floatOptions, option);
}

void TClientOptions::setFloatOption(EClientOption option, float value)
{
    if (storeTypedValue(m_floatOptions, option, value)) {
        Q_EMIT optionChanged(option);
    }
}

QString TClientOptions::getStringOption(EClientOption option) const
{
    return typedValue(m_stringOptions, option);
}

void TClientOptions::setStringOption(EClientOption option, QString value)
{
    if (storeTypedValue(m_stringOptions, option, std::move(value))) {
        Q_EMIT optionChanged(option);
    }
}

QDateTime TClientOptions::getDateTimeOption(EClientOption option) const
{
    return typedValue(m_dateTimeOptions, option);
}

void TClientOptions::setDateTimeOption(EClientOption option, QDateTime value)
{
    if (storeTypedValue(m_dateTimeOptions, option, std::move(value))) {
        Q_EMIT optionChanged(option);
    }
}

bool TClientOptions::isRendererChangeConfirmationRequired() const
{
    return m_rendererChangeConfirmationRequired;
}

void TClientOptions::setRendererChangeConfirmationRequired(bool required)
{
    m_rendererChangeConfirmationRequired = required;
}

EQtRenderer TClientOptions::getRenderer() const
{
    return static_cast<EQtRenderer>(getIntOption(EClientOption::RendererIndex));
}

void TClientOptions::setRenderer(EQtRenderer renderer)
{
    setIntOption(EClientOption::RendererIndex, static_cast<int>(renderer));
}

int TClientOptions::getAntialiasingMode() const
{
    return getIntOption(EClientOption::AntialiasingMode);
}

void TClientOptions::setAntialiasingMode(int mode)
{
    setIntOption(EClientOption::AntialiasingMode, mode);
}

EControlScheme TClientOptions::getControlScheme() const
{
    return FindControlSchemeForListModelIndex(getIntOption(EClientOption::ControlSchemeIndex));
}

void TClientOptions::setControlScheme(EControlScheme scheme)
{
    setIntOption(EClientOption::ControlSchemeIndex, FindControlSchemeListModelIndex(scheme));
}

void TClientOptions::resetControlScheme()
{
    setControlScheme(EControlScheme::LeftSmartClick);
}

ELootScheme TClientOptions::getLootScheme() const
{
    return FindLootSchemeForListModelIndex(getIntOption(EClientOption::LootSchemeIndex));
}

void TClientOptions::setLootScheme(ELootScheme scheme)
{
    setIntOption(EClientOption::LootSchemeIndex, FindLootSchemeListModelIndex(scheme));
}

const TClientWindowOptions& TClientOptions::getClientWindowOptions() const
{
    return m_clientWindowOptions;
}

void TClientOptions::setClientWindowOptions(const TClientWindowOptions& options)
{
    storeSection(m_clientWindowOptions, options, *this, &TClientOptions::clientWindowOptionsChanged);
}

const TButtonBarOptions& TClientOptions::getButtonBarOptions() const
{
    return m_buttonBarOptions;
}

void TClientOptions::setButtonBarOptions(const TButtonBarOptions& options)
{
    storeSection(m_buttonBarOptions, options, *this, &TClientOptions::buttonBarOptionsChanged);
}

void TClientOptions::setHotkeyOptions(const THotkeyOptions& options)
{
    storeSection(m_hotkeyOptions, options, *this, &TClientOptions::hotkeyOptionsChanged);
}

const THotkeyOptions& TClientOptions::getHotkeyOptions() const
{
    return m_hotkeyOptions;
}

void TClientOptions::setCurrentHotkeySetBindings(const THotkeyBindingsPerChatMode& bindings)
{
    const QString currentSet = m_hotkeyOptions.currentHotkeySetName();
    if (m_hotkeyOptions.getHotkeySet(currentSet) == bindings) {
        return;
    }
    m_hotkeyOptions.setAllHotkeys(currentSet, bindings);
    Q_EMIT hotkeyOptionsChanged();
}

TActionBarMappings TClientOptions::getActionBarMappings() const
{
    return m_hotkeyOptions.getActionBarMappings(m_hotkeyOptions.currentHotkeySetName());
}

void TClientOptions::setActionBarMappings(const TActionBarMappings& mappings)
{
    THotkeyOptions changed = m_hotkeyOptions;
    changed.setActionBarMappings(changed.currentHotkeySetName(), mappings);
    setHotkeyOptions(changed);
}

THotkeyBindingsPerChatMode TClientOptions::getCurrentHotkeySetBindings() const
{
    return m_hotkeyOptions.getHotkeySet(m_hotkeyOptions.currentHotkeySetName());
}

void TClientOptions::setChatOptions(const TChatOptions& options)
{
    storeSection(m_chatOptions, options, *this, &TClientOptions::chatOptionsChanged);
}

const TChatOptions& TClientOptions::getChatOptions() const
{
    return m_chatOptions;
}

void TClientOptions::setWhiteBlacklistOptions(const TWhiteBlacklistOptions& options)
{
    storeSection(m_whiteBlacklistOptions, options, *this, &TClientOptions::whiteBlacklistOptionsChanged);
}

const TWhiteBlacklistOptions& TClientOptions::getWhiteBlacklistOptions() const
{
    return m_whiteBlacklistOptions;
}

void TClientOptions::setSurveyInvitationOptions(const TSurveyInvitationOptions& options)
{
    storeSection(m_surveyInvitationOptions, options, *this, &TClientOptions::surveyInvitationOptionsChanged);
}

const TSurveyInvitationOptions& TClientOptions::getSurveyInvitationOptions() const
{
    return m_surveyInvitationOptions;
}

void TClientOptions::setPinnedCharacters(const std::set<QByteArray>& characters)
{
    storeSection(m_pinnedCharacters, characters, *this, &TClientOptions::characterSelectionControllerOptionsChanged);
}

const std::set<QByteArray>& TClientOptions::getPinnedCharacters() const
{
    return m_pinnedCharacters;
}

void TClientOptions::copyOptionValuesFrom(const TClientOptions& other)
{
    if (&other == this) {
        return;
    }
    m_boolOptions = other.m_boolOptions;
    m_intOptions = other.m_intOptions;
    m_floatOptions = other.m_floatOptions;
    m_stringOptions = other.m_stringOptions;
    m_dateTimeOptions = other.m_dateTimeOptions;
    m_rendererChangeConfirmationRequired = other.m_rendererChangeConfirmationRequired;
}

void TClientOptions::mergeDefaultGlobalShortcuts()
{
    const THotkeyBindingsPerChatMode& globalShortcuts = m_pDefaultHotkeySets->defaultBindings(
        GLOBAL_SHORTCUTS_HOTKEY_SET_NAME);
    const bool rotateWithCtrl = getBoolOption(EClientOption::RotateWithCtrl);
    const bool rotateWithShift = getBoolOption(EClientOption::RotateWithShift);
    const bool rotateWithAlt = getBoolOption(EClientOption::RotateWithAlt);

    for (const QString& setName : m_hotkeyOptions.hotkeySetNames()) {
        for (const uint8_t chatMode : {CHAT_MODE_OFF, CHAT_MODE_ON}) {
            const auto defaults = globalShortcuts.find(chatMode);
            if (defaults == globalShortcuts.end()) {
                continue;
            }
            // What the set binds before the defaults are added; the bindings themselves are not
            // looked at again once a default is added to them.
            const THotkeyBindingList& bindings = m_hotkeyOptions.hotkeysOfMode(setName, chatMode);
            std::vector<QString> boundActions;
            boundActions.reserve(bindings.size());
            for (const THotkeyBinding& binding : bindings) {
                boundActions.push_back(binding.second.gameActionName);
            }
            std::sort(boundActions.begin(), boundActions.end());
            // The keys the set takes (with the rotation variants of its walk keys, parsed from
            // text) are worked out only when a default's action is missing from the set: a set
            // that was loaded once holds every default whose key was free, so most loads add
            // none. They are worked out before the first default is added.
            std::optional<std::set<QKeySequence>> usedKeys;
            for (const auto& [keySequence, setting] : defaults->second) {
                if (setting.gameActionName.isEmpty()
                    || std::binary_search(boundActions.begin(), boundActions.end(), setting.gameActionName)) {
                    continue;
                }
                if (!usedKeys) {
                    usedKeys = occupiedKeySequences(bindings, rotateWithCtrl, rotateWithShift, rotateWithAlt);
                }
                if (!usedKeys->count(keySequence)) {
                    m_hotkeyOptions.addHotkey(setName, chatMode, keySequence, setting);
                }
            }
        }
    }

    if (!m_hotkeyOptions.hasHotkeySets()) {
        for (const QString& presetName :
             {KNIGHT_HOTKEY_SET_NAME, PALADIN_HOTKEY_SET_NAME, SORCERER_HOTKEY_SET_NAME, DRUID_HOTKEY_SET_NAME}) {
            m_hotkeyOptions.setHotkeySet(presetName, m_pDefaultHotkeySets->defaultHotkeySet(presetName));
        }
        m_hotkeyOptions.setCurrentHotkeySetName(DEFAULT_HOTKEY_SET_NAME);
    }
}

bool TClientOptions::hasLoadFailed() const
{
    return m_loadFailed;
}

QString TClientOptions::getLoadErrorText() const
{
    return m_loadErrorText;
}

bool TClientOptions::isOptionsModeSet() const
{
    return m_optionsMode != 0;
}

void TClientOptions::setOptionsMode(int mode)
{
    m_optionsMode = mode;
}

int TClientOptions::getOptionsMode() const
{
    return m_optionsMode;
}

bool TClientOptions::hasEqualOptionValues(const TClientOptions& other) const
{
    return m_boolOptions == other.m_boolOptions && m_intOptions == other.m_intOptions
        && m_floatOptions == other.m_floatOptions && m_stringOptions == other.m_stringOptions;
}

int TClientOptions::getColorizeLootStyle() const
{
    return getIntOption(EClientOption::ColorizeLootStyle);
}

void TClientOptions::setColorizeLootStyle(int style)
{
    setIntOption(EClientOption::ColorizeLootStyle, style);
}

}  // namespace marok::config
