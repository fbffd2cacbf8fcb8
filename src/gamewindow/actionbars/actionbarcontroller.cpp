/*
 * Keeps the buttons of one action bar in step with the saved mapping, the game session and the
 * clock, and shows them through a QML item. A mapping change rebuilds the buttons through
 * applyMapping and applyEntry, while session signals refresh names, counts, equipped marks and
 * enabled state. Cooldowns are polled in updateWithTimestamp, which also carries out the deferred
 * change of the first visible button. connectToGameSession swaps the session state and applies the
 * mapping after the new storages are in place. Objects without a known name are collected in one
 * set and asked for once the login has succeeded.
 */
#include "gamewindow/actionbars/actionbarcontroller.h"

#include "appearances/animationinfo.h"
#include "appearances/appearanceinstance.h"
#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancetype.h"
#include "chat/chatmodemanager.h"
#include "config/actionbaroptions.h"
#include "config/clientoptions.h"
#include "config/hotkeyoptions.h"
#include "container/containerprotocolmessagehandler.h"
#include "container/containerstorage.h"
#include "container/inventorycontainer.h"
#include "container/objectappearanceinstanceinfostorage.h"
#include "game/characterconfigurationmanager.h"
#include "game/cooldownstorage.h"
#include "game/igamesession.h"
#include "game/passiveabilityinfostorage.h"
#include "game/playerdata.h"
#include "game/runetable.h"
#include "game/spellinfostorage.h"
#include "gamewindow/actionbars/actionbarsqmloptionspage.h"
#include "input/hotkeyactiontable.h"
#include "qmlcomponents/quickitemfactory.h"
#include "shared/player/playerdataprovider.h"

#include <QtDebug>

#include <algorithm>
#include <stdexcept>

namespace marok::gamewindow {

namespace {

// Upper bound for the count stored in an object's identity. The button gets the full number
// separately: with 300 carried, the identity holds 255 and the button's object count is 300.
constexpr qint32 MAXIMUM_IDENTITY_COUNT = 255;

}  // namespace

const QUrl TActionBarController::ACTION_BAR_URL(QStringLiteral("qrc:/qml/ActionBar.qml"));

// The client options and the chat mode manager may be null; their connections and the first load
// of display options are then left out. Buttons exist before the QML item is created, so the item
// finds a filled model.
TActionBarController::TActionBarController(quint8 actionBarId, bool vertical, config::EClientOption lockOption,
                                           std::shared_ptr<config::TClientOptions> pClientOptions,
                                           std::shared_ptr<chat::TChatModeManager> pChatModeManager,
                                           std::shared_ptr<input::TEventFilterManager> pEventFilterManager,
                                           game::TSpellInfoStorage* pSpellInfoStorage,
                                           game::TPassiveAbilityInfoStorage* pPassiveAbilityInfoStorage,
                                           int numberOfButtons, QQmlEngine* pEngine, QQuickItem* pContainerItem,
                                           QQuickItem* pGameWindowQuickItem)
    : m_actionBarId(actionBarId)
    , m_vertical(vertical)
    , m_lockOption(lockOption)
    , m_pButtonsDisplayOptions(std::make_unique<config::TActionBarsQMLOptionsPage>())
    , m_pClientOptions(std::move(pClientOptions))
    , m_pChatModeManager(std::move(pChatModeManager))
    , m_pSpellInfoStorage(pSpellInfoStorage)
    , m_pPassiveAbilityInfoStorage(pPassiveAbilityInfoStorage)
    , m_pEngine(pEngine)
    , m_pGameWindowQuickItem(pGameWindowQuickItem)
    , m_assignSpellDialog(pSpellInfoStorage, actionBarId, pEngine, pGameWindowQuickItem)
    , m_assignObjectDialog(actionBarId, pEngine, pGameWindowQuickItem)
    , m_assignTextDialog(actionBarId, pEngine, pGameWindowQuickItem)
    , m_assignPassiveAbilityDialog(actionBarId, pEngine, pGameWindowQuickItem, pPassiveAbilityInfoStorage)
    , m_recordShortcutDialog(std::move(pEventFilterManager), pEngine, pGameWindowQuickItem)
{
    // Interval 0 with single shot puts the request off until the event loop runs again, so several
    // starts in a row end in one timeout.
    m_requestObjectInfosTimer.setInterval(0);
    m_requestObjectInfosTimer.setSingleShot(true);

    // Numbers start at 1 and the vector at 0, so button n sits at m_buttons[n - 1]. isButtonNumber
    // and button rely on this order.
    for (int number = 1; number <= numberOfButtons; ++number) {
        auto pButton = std::make_shared<TActionButtonController>(pSpellInfoStorage, pPassiveAbilityInfoStorage,
                                                                 actionBarId, number);
        connect(pButton.get(), &TActionButtonController::publishGameAction, this,
                &TActionBarController::publishGameAction);
        connect(pButton.get(), &TActionButtonController::requestContextMenu, this,
                &TActionBarController::onRequestContextMenu);
        // The model gets the bare pointer while m_buttons holds a shared owner. The append has to
        // come before std::move, which leaves pButton null.
        m_actionButtonModel.append(pButton.get());
        m_buttons.push_back(std::move(pButton));
    }

    connect(&m_assignSpellDialog, &TAssignSpellActionDialogController::requestAssignSpell, this,
            &TActionBarController::onRequestAssignSpell);
    connect(&m_assignObjectDialog, &TAssignObjectActionDialogController::requestAssignObject, this,
            &TActionBarController::onRequestAssignObject);
    connect(&m_assignObjectDialog, &TAssignObjectActionDialogController::publishGameAction, this,
            &TActionBarController::publishGameAction);
    connect(&m_assignTextDialog, &TAssignTextActionDialogController::requestAssignText, this,
            &TActionBarController::onRequestAssignText);
    connect(&m_assignPassiveAbilityDialog, &TAssignPassiveAbilityActionDialogController::requestAssignPassiveAbility,
            this, &TActionBarController::onRequestAssignPassiveAbility);
    // These objects are shared and can outlive the bar, so their connections are collected in
    // m_connections, which the destructor cuts before the members are destroyed.
    if (m_pClientOptions) {
        m_connections.addConnection(connect(m_pClientOptions.get(), &config::TClientOptions::actionBarsOptionsChanged,
                                            this, &TActionBarController::lockedChanged));
        m_connections.addConnection(connect(m_pClientOptions.get(), &config::TClientOptions::actionBarsOptionsChanged,
                                            this, &TActionBarController::onActionBarsOptionsChanged));
        // Hotkey options hold both the button mapping and the key bindings, so the one signal
        // drives two slots: the first rebuilds the buttons, the second sets their key sequences.
        m_connections.addConnection(connect(m_pClientOptions.get(), &config::TClientOptions::hotkeyOptionsChanged, this,
                                            &TActionBarController::onActionBarOptionsChanged));
        m_connections.addConnection(connect(m_pClientOptions.get(), &config::TClientOptions::hotkeyOptionsChanged, this,
                                            &TActionBarController::onHotkeyOptionsChanged));
    }
    // Key bindings are looked up per chat mode, so a mode switch needs the same refresh as a
    // change of the bindings.
    if (m_pChatModeManager)
        m_connections.addConnection(connect(m_pChatModeManager.get(), &chat::TChatModeManager::chatModeChanged, this,
                                            &TActionBarController::onHotkeyOptionsChanged));
    connect(&m_requestObjectInfosTimer, &QTimer::timeout, this, &TActionBarController::onRequestGetObjectInfos);
    connect(&m_recordShortcutDialog, &TRecordKeyboardShortcutDialogController::keySequenceSelected, this,
            &TActionBarController::onAssignSelectedKeySequenceToActionButton);

    if (m_pClientOptions)
        m_pButtonsDisplayOptions->loadFromClientOptions(*m_pClientOptions);
    Q_EMIT buttonsDisplayOptionsChanged();

    m_pActionBarItem = qmlcomponents::createQuickItem(ACTION_BAR_URL, pEngine, pContainerItem, this);
    m_pActionBarItem->setProperty("controller", QVariant::fromValue<QObject*>(this));
}

// Hides the item and takes the controller away from it before deleting it, so that QML bindings do
// not reach into a controller that is being destroyed. The outside connections are cut last, while
// the members their slots use still exist.
TActionBarController::~TActionBarController()
{
    if (m_pActionBarItem) {
        m_pActionBarItem->setVisible(false);
        m_pActionBarItem->setProperty("controller", QVariant::fromValue<QObject*>(nullptr));
        m_pActionBarItem->setParentItem(nullptr);
        delete m_pActionBarItem.data();
    }
    m_sessionConnections.disconnectAll();
    m_connections.disconnectAll();
}

// Valid numbers run from 1 to the size: with 12 buttons, 1 and 12 pass while 0 and 13 fail.
bool TActionBarController::isButtonNumber(uint buttonId) const
{
    return buttonId >= 1 && buttonId <= m_buttons.size();
}

TActionButtonController* TActionBarController::button(int buttonId) const
{
    // The test against 1 comes before the cast to size_t, so a negative number gives null instead
    // of turning into a huge index.
    return buttonId >= 1 && size_t(buttonId) <= m_buttons.size() ? m_buttons[size_t(buttonId) - 1].get() : nullptr;
}

// Without client options the bar counts as unlocked.
bool TActionBarController::isLocked() const
{
    return m_pClientOptions && m_pClientOptions->getBoolOption(m_lockOption);
}

QObject* TActionBarController::getButtonsDisplayOptions() const
{
    return m_pButtonsDisplayOptions.get();
}

// Accepts null to detach the bar from its session. Old dialogs and connections go first, so no
// signal of the former session arrives while the members are being replaced. The steps at the end
// run for null too, which resets the dialogs and the buttons.
void TActionBarController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    closeAllDialogs();
    m_sessionConnections.disconnectAll();
    m_gameLoginSuccessful = false;
    m_pObjectInfoStorage.reset();
    m_pInventoryContainer.reset();
    m_pAppearanceInstanceFactory.reset();
    m_pPlayerData.reset();
    m_pActionBarOptions.reset();
    m_pGameSession = pGameSession;

    // Buttons may still hold objects built for the former session, so they are emptied before the
    // new storages are read.
    for (const auto& pButton : m_buttons)
        pButton->clearAction();

    if (m_pGameSession) {
        m_pObjectInfoStorage = m_pGameSession->getObjectAppearanceInstanceInfoStorage();
        if (const auto pContainers = m_pGameSession->getContainerStorage())
            m_pInventoryContainer = pContainers->getInventory();
        m_pAppearanceInstanceFactory = m_pGameSession->getAppearanceInstanceFactory();
        m_pPlayerData = m_pGameSession->getPlayerData();
        const auto pCharacterConfiguration = m_pGameSession->getCharacterConfigurationManager();
        if (pCharacterConfiguration)
            m_pActionBarOptions = pCharacterConfiguration->getActionBarOptions();
        if (m_pObjectInfoStorage) {
            // Slots connected to one signal run in the order of connection, so names are refreshed
            // first and counts and enabled state after them.
            m_sessionConnections.addConnection(connect(
                m_pObjectInfoStorage.get(), &container::TObjectAppearanceInstanceInfoStorage::objectInfosChanged, this,
                &TActionBarController::onObjectInfosChanged));
            m_sessionConnections.addConnection(connect(
                m_pObjectInfoStorage.get(), &container::TObjectAppearanceInstanceInfoStorage::objectInfosChanged, this,
                &TActionBarController::onEnableConditionsChanged));
        }
        if (m_pInventoryContainer)
            m_sessionConnections.addConnection(connect(m_pInventoryContainer.get(),
                                                       &container::TInventoryContainer::inventoryChanged, this,
                                                       &TActionBarController::onInventoryChanged));
        if (m_pPlayerData)
            m_sessionConnections.addConnection(connect(m_pPlayerData.get(), &game::TPlayerData::playerDataChanged, this,
                                                       &TActionBarController::onEnableConditionsChanged));
        if (pCharacterConfiguration)
            m_sessionConnections.addConnection(
                connect(pCharacterConfiguration.get(),
                        &config::TCharacterConfigurationManagerBase::configurationLoadedForCharacter, this,
                        &TActionBarController::onActionBarCharacterOptionsChanged));
        if (m_pActionBarOptions)
            m_sessionConnections.addConnection(
                connect(m_pActionBarOptions.get(), &config::TActionBarOptions::configurationChangedFromUserInput, this,
                        &TActionBarController::onActionBarCharacterOptionsChanged));
        // The login signal releases object requests that the mapping has queued before the login
        // was complete.
        m_sessionConnections.addConnection(connect(m_pGameSession.get(), &game::IGameSession::gameLoginSuccessful, this,
                                                   &TActionBarController::onGameLoginSuccessful));
        // A bar switched on during play comes after the login: it counts as logged in.
        m_gameLoginSuccessful = m_pGameSession->isLoginRampUpFinished();
        onObjectInfosChanged();
        onInventoryChanged();
        onEnableConditionsChanged();
        m_assignObjectDialog.setAppearanceInstanceFactory(m_pAppearanceInstanceFactory);
    } else {
        m_assignObjectDialog.setAppearanceInstanceFactory(nullptr);
    }
    m_assignSpellDialog.setGameSession(m_pGameSession);
    m_assignPassiveAbilityDialog.setGameSession(m_pGameSession);
    // Has to follow the assignment of the session and its appearance factory: applyEntry clears
    // object buttons as long as either is missing.
    onActionBarOptionsChanged();
    // The first visible button is not read here but in the next updateWithTimestamp that finds a
    // cooldown storage.
    m_characterOptionsChangePending = true;
    onHotkeyOptionsChanged();
}

void TActionBarController::onActionBarOptionsChanged()
{
    if (!m_pClientOptions)
        return;
    // The mappings are held in a local, and applyMapping gets a pointer into it. That pointer is
    // valid for the length of the call and must not be kept.
    const config::TActionBarMappings mappings = m_pClientOptions->getActionBarMappings();
    const auto bar = mappings.find(m_actionBarId);
    applyMapping(bar == mappings.end() ? nullptr : &bar->second);
}

// Rebuilds every button from the bar's mapping. A null mapping empties the whole bar, and a button
// without an entry is emptied as well, so removed assignments do not linger.
void TActionBarController::applyMapping(const std::map<uint8_t, config::TMarokHotkeyActionSetting>* pBarMapping)
{
    // Requests queued for the former mapping are dropped; applyEntry fills the set again with what
    // the new one needs.
    m_pendingObjectInfos.clear();
    for (const auto& pButton : m_buttons) {
        if (pBarMapping == nullptr) {
            pButton->clearAction();
            continue;
        }
        const auto entry = pBarMapping->find(uint8_t(pButton->getActionButtonId()));
        if (entry == pBarMapping->end())
            pButton->clearAction();
        else
            applyEntry(*pButton, entry->second);
    }
    // Freshly assigned buttons lack names, equipped marks and enabled state. These calls fill them
    // from the current data instead of waiting for the next signal.
    onObjectInfosChanged();
    onInventoryChanged();
    onEnableConditionsChanged();
    if (!m_pendingObjectInfos.empty())
        m_requestObjectInfosTimer.start();
}

// Takes the first kind that is set, in the order chat text, object, game action name, passive
// ability. An entry with chat text and an object type therefore becomes a spell or text button,
// and its object is ignored.
void TActionBarController::applyEntry(TActionButtonController& button, const config::TMarokHotkeyActionSetting& entry)
{
    if (!entry.chatText.isEmpty()) {
        const game::TParsedSpellFormula spell = m_pSpellInfoStorage != nullptr
            ? m_pSpellInfoStorage->parseSpellFormula(entry.chatText)
            : game::TParsedSpellFormula();
        // A formula becomes a spell button only if it is also sent automatically. The same words
        // without automatic sending stay a text button, as does text in which no spell is
        // recognized.
        if (spell.spellId != 0 && entry.sendAutomatically)
            button.assignSpell(spell.spellId, spell.parameter);
        else
            button.assignText(entry.chatText, entry.sendAutomatically);
        return;
    }
    if (entry.gameActionName.isEmpty() && entry.objectTypeId == 0 && entry.passiveAbility == 0) {
        button.clearAction();
        return;
    }
    if (entry.objectTypeId != 0) {
        if (!m_pGameSession || !m_pAppearanceInstanceFactory) {
            button.clearAction();
            return;
        }
        // Saved entries can name a type that the loaded appearances do not have. The check comes
        // before getAppearanceType, and such a button is emptied with a warning.
        if (!m_pAppearanceInstanceFactory->hasAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECTS,
                                                             entry.objectTypeId)) {
            qWarning() << "Action bar" << m_actionBarId << "button" << button.getActionButtonId()
                       << ": the appearances have no object type" << entry.objectTypeId;
            button.clearAction();
            return;
        }
        const appearances::TAppearanceType& type = m_pAppearanceInstanceFactory->getAppearanceType(
            appearances::APPEARANCE_CATEGORY_OBJECTS, entry.objectTypeId);
        TIdentity identity;
        identity.typeId = entry.objectTypeId;
        quint32 count = 0;
        // The kinds exclude one another and the first match wins: a stored liquid type goes before
        // an upgrade classification, and that before stacking. If none applies, the identity keeps
        // its default kind.
        if (entry.liquidTypePresent) {
            identity.kind = TIdentity::Liquid;
            identity.liquidType = entry.liquidType;
        } else if (type.m_upgradeClassification.has_value()) {
            identity.kind = TIdentity::Upgradeable;
            identity.tier = entry.upgradeTier;
        } else if (type.m_cumulative) {
            identity.kind = TIdentity::Cumulative;
            // Looked up before identity.count is set, so the storage is asked with the default
            // count. The uncapped result is kept for the button.
            count = carriedCount(identity);
            identity.count = qint32(std::min<quint32>(count, MAXIMUM_IDENTITY_COUNT));
        }
        button.assignObject(makeObject(identity), entry.useType, entry.smartMode);
        if (identity.kind == TIdentity::Cumulative)
            button.setObjectCount(count);
        // An empty name means that the storage does not know the object yet. The identity is
        // queued, and onObjectInfosChanged sets the name when the storage reports a change.
        if (m_pObjectInfoStorage && m_pObjectInfoStorage->getName(identity).isEmpty())
            m_pendingObjectInfos.insert(identity);
        return;
    }
    if (!entry.gameActionName.isEmpty()) {
        button.assignText(entry.gameActionName, false);
        return;
    }
    // An ability id that is not in the static table, for example from an old configuration, leaves
    // the button empty.
    if (game::getPassiveAbilityTable().count(entry.passiveAbility) != 0)
        button.assignPassiveAbility(entry.passiveAbility);
    else
        button.clearAction();
}

// Returns null without an appearance factory, so callers have to reckon with a missing object.
std::shared_ptr<appearances::TAppearanceInstance> TActionBarController::makeObject(const TIdentity& identity) const
{
    return m_pAppearanceInstanceFactory
        ? m_pAppearanceInstanceFactory->createObjectFromTypeID(identity, appearances::TAnimationInfo())
        : nullptr;
}

// Adds up the carried objects of a type and of its expiry counterpart, since both stand for the
// same item in different states. With 3 of the type and 2 of its counterpart the result is 5.
// Without an info storage it is 0.
quint32 TActionBarController::carriedCount(const TIdentity& identity) const
{
    if (!m_pObjectInfoStorage)
        return 0;
    // Negative counts are treated as 0. The sum is kept in 64 bits because two large 32-bit counts
    // added together could overflow a signed 32-bit value.
    qint64 count = std::max<qint32>(m_pObjectInfoStorage->getInventoryCount(identity), 0);
    if (m_pAppearanceInstanceFactory
        && m_pAppearanceInstanceFactory->hasAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECTS, identity.typeId)) {
        const auto& type = m_pAppearanceInstanceFactory->getAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECTS,
                                                                           identity.typeId);
        if (type.m_expiryCounterpartID.has_value()) {
            TIdentity partner = identity;
            partner.typeId = *type.m_expiryCounterpartID;
            count += std::max<qint32>(m_pObjectInfoStorage->getInventoryCount(partner), 0);
        }
    }
    return quint32(std::min<qint64>(count, std::numeric_limits<quint32>::max()));
}

void TActionBarController::onObjectInfosChanged()
{
    if (!m_pObjectInfoStorage)
        return;
    for (const auto& pButton : m_buttons)
        if (pButton->getType() == TActionButtonController::OBJECT && pButton->getObject())
            pButton->setObjectName(m_pObjectInfoStorage->getName(TIdentity(pButton->getObject())));
}

// Needs both the info storage and the player data; updateButtonEnabled uses the player data
// without checking it again, so it must not be called without them.
void TActionBarController::onEnableConditionsChanged()
{
    if (!m_pObjectInfoStorage || !m_pPlayerData)
        return;
    const double magicLevel = m_pPlayerData->getSkill(game::SkillKindMagicLevel)[0];
    for (const auto& pButton : m_buttons)
        updateButtonEnabled(*pButton, magicLevel);
}

void TActionBarController::updateButtonEnabled(TActionButtonController& button, double magicLevel)
{
    // Shared by spells and runes: mana, level and vocation must all fit. A negative mana cost is
    // raised to 0 before the unsigned cast, since -1 would otherwise become 4294967295 and could
    // hardly be paid.
    const auto meets = [this](const game::TSpellCommonInfo& info) {
        return m_pPlayerData->getCurrentMana() >= quint32(std::max(info.manaCost, 0))
            && m_pPlayerData->getLevel() >= info.minimumCasterLevel
            && info.allowedVocations.count(m_pPlayerData->getVocation()) != 0;
    };
    switch (button.getType()) {
    case TActionButtonController::SPELL: {
        const auto info = m_pSpellInfoStorage ? m_pSpellInfoStorage->findSpellInfo(button.getSpell()) : std::nullopt;
        // The test of info comes first because findSpellInfo may give nothing. Meeting the
        // requirements is not enough: the player must also know the spell.
        button.setEnabled(info && meets(*info) && m_pPlayerData->getKnownSpells().count(button.getSpell()) != 0);
        return;
    }
    case TActionButtonController::OBJECT: {
        if (!button.getObject())
            return;
        TIdentity identity(button.getObject());
        const quint32 count = carriedCount(identity);
        if (count != button.getObjectCount()) {
            // The count is part of a stackable object's identity, so a changed count needs a new
            // object. Going from 40 to 300 builds one with count 255, and setObjectCount below
            // then stores 300.
            if (identity.kind == TIdentity::Cumulative) {
                identity.count = qint32(std::min<quint32>(count, MAXIMUM_IDENTITY_COUNT));
                const auto pObject = makeObject(identity);
                // Replaces the object only if the new one has the same appearance type, and passes
                // the use type and smart mode on so that the player's settings survive.
                if (pObject && pObject->getAppearanceType().m_id == button.getObject()->getAppearanceType().m_id)
                    button.assignObject(pObject, button.getUseObjectType(), button.getUseEquipSmartMode());
                if (m_pObjectInfoStorage)
                    button.setObjectName(m_pObjectInfoStorage->getName(identity));
            }
            button.setObjectCount(count);
        }
        // An object that is not carried is disabled whatever else holds. Runes must also meet the
        // caster requirements and their own magic level.
        bool enabled = count != 0;
        if (enabled && game::isRuneObjectType(identity.typeId)) {
            const game::TRuneInfo& rune = game::getRuneTable().at(identity.typeId);
            enabled = meets(rune) && magicLevel >= rune.magicLevel;
        }
        button.setEnabled(enabled);
        return;
    }
    case TActionButtonController::PASSIVEABILITY: {
        const auto pCooldowns = m_pGameSession ? m_pGameSession->getCooldownStorage() : nullptr;
        const auto info = m_pPassiveAbilityInfoStorage
            ? m_pPassiveAbilityInfoStorage->findPassiveAbilityInfo(button.getPassiveAbility())
            : std::nullopt;
        if (!pCooldowns || !info) {
            button.setEnabled(false);
            return;
        }
        // The two progress kinds keep their data in different places. An interrupted cooldown is
        // usable once its total is not 0, other kinds once the second counter value is not 0: a
        // counter of 2 and 5 passes, 0 and 0 does not.
        const bool usable = info->progressKind == game::PassiveAbilityProgressInterruptedCooldown
            ? pCooldowns->getPassiveAbilityCooldown(info->id).total != 0
            : pCooldowns->getPassiveAbilityCounter(info->id).secondValue != 0;
        button.setEnabled(usable && info->allowedVocations.count(m_pPlayerData->getVocation()) != 0);
        return;
    }
    // Text and empty buttons have no conditions, so their enabled state is left as it is.
    case TActionButtonController::TEXT:
    case TActionButtonController::EMPTY:
        return;
    }
}

// Marks equip buttons whose object is worn. In smart mode a button also follows its object when
// that changes into its expiry counterpart, for instance an item that gets another type while
// worn.
void TActionBarController::onInventoryChanged()
{
    if (!m_pGameSession || !m_pInventoryContainer)
        return;
    for (const auto& pButton : m_buttons) {
        if (pButton->getType() != TActionButtonController::OBJECT || !pButton->isEquipeAction()
            || !pButton->getObject())
            continue;
        const TIdentity identity(pButton->getObject());
        // The tier takes part in the lookup for upgradeable objects only; for others it stays
        // unset.
        container::TObjectKey key{identity.typeId, std::nullopt};
        if (identity.kind == TIdentity::Upgradeable)
            key.tier = identity.tier;
        bool equipped = m_pInventoryContainer->hasEquipped(key);
        const appearances::TAppearanceType& type = pButton->getObject()->getAppearanceType();
        if (pButton->getUseEquipSmartMode() && type.m_expiryCounterpartID.has_value() && !equipped) {
            // The partner shows while it is the one worn; otherwise the base type stays.
            const container::TObjectKey partner{*type.m_expiryCounterpartID, key.tier};
            if (m_pInventoryContainer->hasEquipped(partner)) {
                equipped = true;
                // Copies the identity and changes just the type, so tier and kind carry over to
                // the object shown.
                TIdentity shown = identity;
                shown.typeId = partner.typeId;
                pButton->assignObject(makeObject(shown), config::EHotkeyUseObjectType::Equip, true);
            }
        }
        pButton->setObjectIsEquiped(equipped);
    }
}

// Meant to be called again and again with a current timestamp. Without a cooldown storage nothing
// is updated, and a pending change of the first visible button stays pending.
void TActionBarController::updateWithTimestamp(qint64 now)
{
    const auto pCooldowns = m_pGameSession ? m_pGameSession->getCooldownStorage() : nullptr;
    if (!pCooldowns)
        return;
    // Read once before the loop so that all buttons are drawn against the same wall clock value.
    const qint64 wallClockNow = pCooldowns->wallClockNow();
    for (const auto& pButton : m_buttons) {
        switch (pButton->getType()) {
        case TActionButtonController::SPELL: {
            const game::TCooldownProgress cooldown = pCooldowns->getEffectiveSpellCooldown(pButton->getSpell(), now);
            // Passes on a running cooldown, and also an end of 0 if the button still shows one,
            // which clears it. At now = 5000 an end of 7000 is set; an end of 4000 is not, and the
            // button keeps its former values.
            if (cooldown.end >= now || (pButton->getCooldownEnd() != 0 && cooldown.end == 0))
                pButton->setCooldown(cooldown.total, cooldown.end);
            break;
        }
        case TActionButtonController::OBJECT: {
            // Equipping shows no cooldown here, so equip buttons are skipped along with buttons
            // that have no object.
            if (pButton->getUseObjectType() == config::EHotkeyUseObjectType::Equip || !pButton->getObject())
                break;
            const appearances::TAppearanceType& type = pButton->getObject()->getAppearanceType();
            game::TCooldownProgress cooldown;
            // Runes are tested first because they have a cooldown of their own by type id. Other
            // multi-use objects share one cooldown, and the remaining objects have none.
            if (game::isRuneObjectType(type.m_id))
                cooldown = pCooldowns->getEffectiveObjectCooldown(type.m_id, now);
            else if (type.m_multiUse)
                cooldown = pCooldowns->getMultiUseCooldown(now);
            else
                break;
            if (cooldown.end >= now)
                pButton->setCooldown(cooldown.total, cooldown.end);
            break;
        }
        case TActionButtonController::PASSIVEABILITY: {
            // The static table by reference: a copy of the record would allocate every frame.
            const auto& table = game::getPassiveAbilityTable();
            const auto entry = table.find(pButton->getPassiveAbility());
            if (entry == table.end())
                break;
            if (entry->second.progressKind == game::PassiveAbilityProgressInterruptedCooldown) {
                pButton->setAnchoredCooldown(pCooldowns->getPassiveAbilityCooldown(entry->first));
            } else {
                const game::TPassiveAbilityCounter counter = pCooldowns->getPassiveAbilityCounter(entry->first);
                pButton->setCounter(counter.firstValue, counter.secondValue);
            }
            break;
        }
        case TActionButtonController::TEXT:
        case TActionButtonController::EMPTY:
            break;
        }
        // Runs for every kind of button, also after a case that set nothing, so a cooldown already
        // running keeps advancing.
        pButton->updateCooldownDisplay(now, wallClockNow);
    }
    if (m_characterOptionsChangePending)
        onActionBarCharacterOptionsChangedAsync();
}

// Only sets a flag. Several signals before the next update thus lead to one read of the options.
void TActionBarController::onActionBarCharacterOptionsChanged()
{
    m_characterOptionsChangePending = true;
}

void TActionBarController::onActionBarCharacterOptionsChangedAsync()
{
    // Cleared before the signal below, so a change reported by one of its receivers is picked up
    // by a later update.
    m_characterOptionsChangePending = false;
    if (!m_pActionBarOptions) {
        if (m_firstVisibleButtonId != 0) {
            m_firstVisibleButtonId = 0;
            Q_EMIT firstVisibleButtonIdChanged();
        }
        return;
    }
    const int stored = m_pActionBarOptions->getFirstVisibleButton(m_actionBarId);
    if (stored == m_firstVisibleButtonId)
        return;
    // Sets the member directly instead of calling setFirstVisibleButtonId, which could write the
    // value just loaded back to the options.
    m_firstVisibleButtonId = stored;
    Q_EMIT firstVisibleButtonIdChanged();
}

void TActionBarController::setFirstVisibleButtonId(int buttonId)
{
    // An unchanged value ends here, which stops a loop when a receiver of the signal sets the same
    // value again.
    if (buttonId == m_firstVisibleButtonId)
        return;
    m_firstVisibleButtonId = buttonId;
    if (m_pActionBarOptions && m_firstVisibleButtonIdCanBeSaved)
        m_pActionBarOptions->setFirstVisibleButton(m_actionBarId, buttonId);
    Q_EMIT firstVisibleButtonIdChanged();
}

// Builds the setting that stands for pressing this button, independent of what is assigned to it.
// It serves as the key for finding the bound key sequences.
config::TMarokHotkeyActionSetting TActionBarController::triggerSetting(int buttonId) const
{
    config::TMarokHotkeyActionSetting setting;
    setting.gameActionName = input::actionButtonTriggerActionName(m_actionBarId, buttonId);
    return setting;
}

// Maps the chat manager's modes to the two that hotkeys know: any mode other than off counts as
// on, and a missing manager counts as off.
uint8_t TActionBarController::currentChatMode() const
{
    return m_pChatModeManager && m_pChatModeManager->getChatMode() != chat::TChatModeManager::CHAT_MODE_OFF
        ? config::CHAT_MODE_ON
        : config::CHAT_MODE_OFF;
}

void TActionBarController::onHotkeyOptionsChanged()
{
    if (!m_pClientOptions)
        return;
    const config::THotkeyOptions& hotkeys = m_pClientOptions->getHotkeyOptions();
    const uint8_t chatMode = currentChatMode();
    for (const auto& pButton : m_buttons)
        pButton->setKeySequences(
            hotkeys.keySequencesForAction(chatMode, triggerSetting(int(pButton->getActionButtonId()))));
}

void TActionBarController::onActionBarsOptionsChanged()
{
    if (m_pClientOptions)
        m_pButtonsDisplayOptions->loadFromClientOptions(*m_pClientOptions);
    Q_EMIT buttonsDisplayOptionsChanged();
}

void TActionBarController::handleGameAction(std::shared_ptr<gameactions::IGameAction> pGameAction)
{
    m_assignObjectDialog.handleGameAction(std::move(pGameAction));
}

void TActionBarController::onRequestGetObjectInfos()
{
    // Before the login the queued identities stay in the set; onGameLoginSuccessful starts the
    // timer again and the request goes out then.
    if (!m_pGameSession || !m_gameLoginSuccessful || m_pendingObjectInfos.empty())
        return;
    if (const auto pHandler = m_pGameSession->getContainerProtocolMessageHandler()) {
        container::TContainerProtocolMessageHandler::TObjectAppearanceInstanceTypeIDs identities(
            m_pendingObjectInfos.begin(), m_pendingObjectInfos.end());
        pHandler->requestGetObjectsInfo(identities);
    }
}

void TActionBarController::onGameLoginSuccessful()
{
    m_gameLoginSuccessful = true;
    m_requestObjectInfosTimer.start();
}

// Called when the session changes, so that no dialog stays open with choices that belong to the
// former character.
void TActionBarController::closeAllDialogs()
{
    m_assignSpellDialog.closeDialog();
    m_assignObjectDialog.closeDialog();
    m_assignTextDialog.closeDialog();
    m_assignPassiveAbilityDialog.closeDialog();
    m_recordShortcutDialog.closeDialog();
}

}  // namespace marok::gamewindow
