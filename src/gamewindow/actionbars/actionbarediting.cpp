// How the player changes a bar: every edit writes a changed copy of the mappings or hotkeys back
// into the options, whose change signal reloads every bar before the edit returns.
#include "gamewindow/actionbars/actionbarcontroller.h"

#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "config/hotkeyoptions.h"
#include "game/spellinfostorage.h"
#include "gameactions/objectactions.h"
#include "gamewindow/actionbars/actionbarcontextmenutext.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/draganddrop/draganddropcontroller.h"

#include <QQmlEngine>
#include <QtDebug>

#include <utility>

namespace marok::gamewindow {

namespace {

using TBarMapping = std::map<uint8_t, config::TMarokHotkeyActionSetting>;

// Looks at the four fields that can carry an action. Left-over settings such as useType or
// smartMode do not count, so an entry holding nothing else is still empty and can be removed.
bool isEmptyEntry(const config::TMarokHotkeyActionSetting& entry)
{
    return entry.chatText.isEmpty() && entry.gameActionName.isEmpty() && entry.objectTypeId == 0
        && entry.passiveAbility == 0;
}

// Removes the entry, and the bar's map with it when that was its last entry.
void removeEntry(config::TActionBarMappings& mappings, uint8_t bar, uint8_t button)
{
    // Searches with find, because operator[] would add an empty map for a bar that has no entries.
    const auto barMapping = mappings.find(bar);
    if (barMapping == mappings.end())
        return;
    barMapping->second.erase(button);
    // Without this, a cleared bar would stay in the mappings as an empty map and differ from a bar
    // that was never filled.
    if (barMapping->second.empty())
        mappings.erase(barMapping);
}

// Keeps an entry to one kind of action: text that is not empty pushes out an object or passive
// ability. Empty text clears the old text and leaves the other kinds as they are. Spells come
// through here too, as their formula.
void setChatText(config::TMarokHotkeyActionSetting& entry, const QString& text, bool sendAutomatically)
{
    entry.chatText = text;
    entry.sendAutomatically = sendAutomatically;
    if (!text.isEmpty()) {
        entry.objectTypeId = 0;
        entry.liquidTypePresent = false;
        entry.upgradeTierPresent = false;
        entry.passiveAbility = 0;
    }
}

}  // namespace

// A template whose body is in this source file, so it can be used from here but not from another
// source file without an explicit instantiation. The callers pass lambdas that change the copy in
// place.
template <typename TEdit>
void TActionBarController::editMapping(TEdit edit)
{
    if (!m_pClientOptions)
        return;
    // A copy, not a reference: the options must still hold the old mappings when the new ones are
    // set, or there would be no difference to notice.
    config::TActionBarMappings mappings = m_pClientOptions->getActionBarMappings();
    edit(mappings);
    // Set first and save second, so the file receives the new mappings. By the time the save runs,
    // the bars have been reloaded.
    m_pClientOptions->setActionBarMappings(mappings);
    m_pClientOptions->saveToJsonFile();
}

// Stores the spell as the chat text that casts it, sent automatically; the spell number itself is
// not written to the entry. Blanks around the parameters are cut off before the formula is
// composed. Does nothing without the spell storage.
void TActionBarController::storeSpell(TActionButtonID buttonId, quint16 spell, const QString& parameters)
{
    if (m_pSpellInfoStorage == nullptr)
        return;
    const QString chatText = m_pSpellInfoStorage->composeSpellFormula(spell, parameters.trimmed());
    editMapping([&](config::TActionBarMappings& mappings) {
        // operator[] creates the bar's map and the button's entry when they are missing, so a
        // first assignment needs no separate step.
        setChatText(mappings[m_actionBarId][uint8_t(buttonId)], chatText, true);
    });
}

void TActionBarController::onRequestAssignSpell(TActionButtonID ButtonId, quint16 Spell, const QString& Parameters)
{
    if (!isButtonNumber(ButtonId))
        return;
    storeSpell(ButtonId, Spell, Parameters);
}

void TActionBarController::onRequestAssignText(TActionButtonID ButtonId, const QString& Text, bool SendAutomatically)
{
    if (!isButtonNumber(ButtonId))
        return;
    editMapping([&](config::TActionBarMappings& mappings) {
        setChatText(mappings[m_actionBarId][uint8_t(ButtonId)], Text, SendAutomatically);
    });
}

void TActionBarController::onRequestAssignObject(TActionButtonID ButtonId, const TIdentity& Identity,
                                                 config::EHotkeyUseObjectType UseObjectType, bool UseEquipSmartMode)
{
    if (!isButtonNumber(ButtonId))
        return;
    editMapping([&](config::TActionBarMappings& mappings) {
        config::TMarokHotkeyActionSetting& entry = mappings[m_actionBarId][uint8_t(ButtonId)];
        // Type 0 means no object. It then clears the object fields but leaves text and passive
        // ability alone, as there is nothing to take their place.
        if (Identity.typeId != 0) {
            entry.chatText.clear();
            entry.passiveAbility = 0;
        }
        entry.objectTypeId = Identity.typeId;
        // The identity's kind decides which extra value counts. For an upgradeable object of tier
        // 2, upgradeTierPresent becomes true and upgradeTier 2, while liquidTypePresent becomes
        // false and liquidType 0. An object of neither kind gets both flags false and both values
        // 0.
        entry.liquidTypePresent = Identity.kind == TIdentity::Liquid;
        entry.liquidType = entry.liquidTypePresent ? Identity.liquidType : 0;
        entry.upgradeTierPresent = Identity.kind == TIdentity::Upgradeable;
        entry.upgradeTier = entry.upgradeTierPresent ? Identity.tier : 0;
        entry.useType = UseObjectType;
        entry.smartMode = UseEquipSmartMode;
    });
}

void TActionBarController::onRequestAssignPassiveAbility(TActionButtonID ButtonId, quint8 PassiveAbility)
{
    if (!isButtonNumber(ButtonId))
        return;
    editMapping([&](config::TActionBarMappings& mappings) {
        config::TMarokHotkeyActionSetting& entry = mappings[m_actionBarId][uint8_t(ButtonId)];
        entry.passiveAbility = PassiveAbility;
        // As with objects, 0 stands for none and pushes nothing out; another value takes the entry
        // over from an object or text.
        if (PassiveAbility != 0) {
            entry.objectTypeId = 0;
            entry.liquidTypePresent = false;
            entry.upgradeTierPresent = false;
            entry.chatText.clear();
        }
    });
}

void TActionBarController::onClearAction(TActionButtonID ButtonId)
{
    if (!isButtonNumber(ButtonId))
        return;
    // Removes the entry instead of blanking it, so a cleared button leaves nothing behind in the
    // mappings. A button without an entry is left as it is.
    editMapping([&](config::TActionBarMappings& mappings) { removeEntry(mappings, m_actionBarId, uint8_t(ButtonId)); });
}

void TActionBarController::onSwapActions(uint SourceActionBarId, uint SourceButtonId, uint DestinationActionBarId,
                                         uint DestinationButtonId)
{
    // Tests both ends before the numbers are cut down to eight bits below; bar 257 would otherwise
    // become bar 1. The button test uses this bar's buttons for both ends, which fits because the
    // manager gives its bars the same number of buttons.
    const auto valid = [this](uint bar, uint button) { return bar >= 1 && bar <= 9 && isButtonNumber(button); };
    if (!valid(SourceActionBarId, SourceButtonId) || !valid(DestinationActionBarId, DestinationButtonId)) {
        qWarning() << "Action bar: no swap between bar" << SourceActionBarId << "button" << SourceButtonId << "and bar"
                   << DestinationActionBarId << "button" << DestinationButtonId;
        return;
    }
    // A button dropped on itself changes nothing, so the options are neither set nor saved.
    if (SourceActionBarId == DestinationActionBarId && SourceButtonId == DestinationButtonId)
        return;
    editMapping([&](config::TActionBarMappings& mappings) {
        const auto sourceBar = uint8_t(SourceActionBarId);
        const auto sourceButton = uint8_t(SourceButtonId);
        const auto destinationBar = uint8_t(DestinationActionBarId);
        const auto destinationButton = uint8_t(DestinationButtonId);
        // operator[] adds a blank entry for an unused button, which turns the swap into a move.
        // With a spell on button 2 and nothing on button 5, button 5 ends up with the spell and
        // button 2 with the blank, which is removed below. Both references stay valid, as
        // inserting into a std::map does not move its elements.
        std::swap(mappings[sourceBar][sourceButton], mappings[destinationBar][destinationButton]);
        if (isEmptyEntry(mappings[sourceBar][sourceButton]))
            removeEntry(mappings, sourceBar, sourceButton);
        // Looked up afresh, since removing the source entry may have erased a whole bar map.
        if (isEmptyEntry(mappings[destinationBar][destinationButton]))
            removeEntry(mappings, destinationBar, destinationButton);
    });
}

void TActionBarController::onDropped(uint ButtonId)
{
    // These tests come before the drag data is taken, so a drop that this bar cannot use does not
    // consume it.
    if (!m_pGameSession || !isButtonNumber(ButtonId) || m_pEngine == nullptr)
        return;
    TDragAndDropController* pDragAndDrop = TDragAndDropController::fromQmlContext(m_pEngine->rootContext());
    if (pDragAndDrop == nullptr)
        return;
    const auto pPayload = pDragAndDrop->takeDragData();
    if (!pPayload)
        return;
    // Uses the modifiers recorded with the drop, not the keyboard state at this moment. Alt held
    // at the drop makes the last argument true.
    const bool apply = pDragAndDrop->dropModifiers().testFlag(Qt::AltModifier);
    m_assignObjectDialog.assignFromObjectContext(ButtonId, pPayload->getTarget(), apply);
}

void TActionBarController::onSpellIconDropped(uint ButtonId, int SpellEnumId)
{
    // Only spells of the table: 0, the gaps and ids beyond it are no spells.
    if (!isButtonNumber(ButtonId) || SpellEnumId <= 0 || SpellEnumId > 0xFFFF
        || game::getStaticSpellInfoMap().count(quint16(SpellEnumId)) == 0 || m_pSpellInfoStorage == nullptr)
        return;
    // The cast is exact because the range was tested first; 65537 would otherwise pass for spell
    // 1.
    const auto spell = quint16(SpellEnumId);
    const auto info = m_pSpellInfoStorage->findSpellInfo(spell);
    // A spell with parameter hints needs input from the player, so its dialog opens and nothing is
    // stored yet. A spell without hints, or without info, goes straight into the mapping with
    // empty parameters.
    if (info && !info->parameterHints.isEmpty())
        m_assignSpellDialog.openWithAction(ButtonId, spell, QString());
    else
        storeSpell(ButtonId, spell, QString());
}

// First half of a hotkey change: collects the button's present keys and the occupied ones,
// remembers button and key, and opens the dialog. Nothing is written until
// onAssignSelectedKeySequenceToActionButton runs.
void TActionBarController::onAssignHotkey(TActionButtonID ButtonId)
{
    if (!isButtonNumber(ButtonId) || !m_pClientOptions)
        return;
    const config::THotkeyOptions& hotkeys = m_pClientOptions->getHotkeyOptions();
    const uint8_t chatMode = currentChatMode();
    const config::TMarokHotkeyActionSetting trigger = triggerSetting(int(ButtonId));
    const std::vector<QKeySequence> current = hotkeys.keySequencesForAction(chatMode, trigger);
    std::set<QKeySequence> occupied = hotkeys.blockedKeySequences(
        hotkeys.currentHotkeySetName(), chatMode,
        m_pClientOptions->getBoolOption(config::EClientOption::RotateWithCtrl),
        m_pClientOptions->getBoolOption(config::EClientOption::RotateWithShift),
        m_pClientOptions->getBoolOption(config::EClientOption::RotateWithAlt));
    // The button's own keys are no other action's.
    for (const QKeySequence& own : current)
        occupied.erase(own);
    // Remembered because the dialog's answer brings just the key sequence.
    m_hotkeyAssignButtonId = int(ButtonId);
    // With several keys on one button, the first is the one being replaced. For a button with F1
    // and F2, choosing F3 removes F1 and keeps F2.
    m_hotkeyAssignOriginalSequence = current.empty() ? QKeySequence() : current.front();
    m_recordShortcutDialog.showDialog(chatMode == config::CHAT_MODE_ON, false, m_hotkeyAssignOriginalSequence,
                                      trigger.descriptionText(), occupied);
}

void TActionBarController::onAssignSelectedKeySequenceToActionButton(const QKeySequence& NewKeySequence)
{
    if (!m_pClientOptions || !isButtonNumber(uint(m_hotkeyAssignButtonId)))
        return;
    // A copy again, so that the removals and the addition reach the options as one change and no
    // bar reloads halfway through.
    config::THotkeyOptions hotkeys = m_pClientOptions->getHotkeyOptions();
    const QString setName = hotkeys.currentHotkeySetName();
    const uint8_t chatMode = currentChatMode();
    // The old binding goes first, so an empty new sequence simply takes the key away from the
    // button.
    if (!m_hotkeyAssignOriginalSequence.isEmpty())
        hotkeys.removeHotkey(setName, chatMode, m_hotkeyAssignOriginalSequence);
    if (!NewKeySequence.isEmpty()) {
        // Frees the new key from whatever action it had in this set and chat mode, so it ends up
        // bound to this button alone. Choosing the old key again removes it and adds it back.
        hotkeys.removeHotkey(setName, chatMode, NewKeySequence);
        hotkeys.addHotkey(setName, chatMode, NewKeySequence, triggerSetting(m_hotkeyAssignButtonId));
    }
    m_pClientOptions->setHotkeyOptions(hotkeys);
    m_pClientOptions->saveToJsonFile();
}

void TActionBarController::onOpenAssignSpellActionDialog(TActionButtonID ButtonId)
{
    const TActionButtonController* pButton = button(int(ButtonId));
    // Offers the present spell for editing when the button holds one; a button with another kind
    // of action, or none, starts a fresh assignment.
    if (pButton != nullptr && pButton->getType() == TActionButtonController::SPELL)
        m_assignSpellDialog.openWithAction(ButtonId, pButton->getSpell(), pButton->getRawText());
    else
        m_assignSpellDialog.openForButton(ButtonId);
}

void TActionBarController::onOpenAssignObjectActionDialog(TActionButtonID ButtonId)
{
    // Passed on at each opening, so a changed option shows the next time the dialog opens. Without
    // options the filtering is off.
    m_assignObjectDialog.setClientSettingSmoothFiltering(
        m_pClientOptions && m_pClientOptions->getIntOption(config::EClientOption::AntialiasingMode) == 1);
    const TActionButtonController* pButton = button(int(ButtonId));
    // The object is tested as well as the type, since building an identity needs an actual object.
    // A button of type OBJECT without one opens the dialog afresh.
    if (pButton != nullptr && pButton->getType() == TActionButtonController::OBJECT && pButton->getObject())
        m_assignObjectDialog.openWithObject(ButtonId, TIdentity(pButton->getObject()), pButton->getUseObjectType(),
                                            pButton->getUseEquipSmartMode(), false);
    else
        m_assignObjectDialog.openForButton(ButtonId);
}

void TActionBarController::onOpenAssignTextActionDialog(TActionButtonID ButtonId)
{
    const TActionButtonController* pButton = button(int(ButtonId));
    if (pButton != nullptr && pButton->getType() == TActionButtonController::TEXT)
        m_assignTextDialog.openWithAction(ButtonId, pButton->getRawText(), pButton->getSendAutomatically());
    else
        m_assignTextDialog.openForButton(ButtonId);
}

void TActionBarController::onOpenAssignPassiveAbilityActionDialog(TActionButtonID ButtonId)
{
    const TActionButtonController* pButton = button(int(ButtonId));
    if (pButton != nullptr && pButton->getType() == TActionButtonController::PASSIVEABILITY)
        m_assignPassiveAbilityDialog.openWithAction(ButtonId, pButton->getPassiveAbility());
    else
        m_assignPassiveAbilityDialog.openForButton(ButtonId);
}

void TActionBarController::onRequestContextMenu(TActionButtonID ButtonId)
{
    const std::shared_ptr<TContextMenuController> pMenu = contextMenuControllerInstance;
    const TActionButtonController* pButton = button(int(ButtonId));
    if (!pMenu || pButton == nullptr)
        return;
    // The menu is one shared instance, so entries from its previous use must go before new ones
    // are added.
    pMenu->clearEntries();
    const auto type = pButton->getType();
    struct TEntry
    {
        // True when the button already has this kind of action, which selects the wording of the
        // entry. On a button with a spell and no key, the spell entry gets true and the other four
        // false.
        bool edit;
        const char* kind;
        void (TActionBarController::*open)(TActionButtonID);
    };
    const TEntry entries[] = {
        {type == TActionButtonController::SPELL, "actionbar_contextmenu_spell",
         &TActionBarController::onOpenAssignSpellActionDialog},
        {type == TActionButtonController::OBJECT, "actionbar_contextmenu_object",
         &TActionBarController::onOpenAssignObjectActionDialog},
        {type == TActionButtonController::TEXT, "actionbar_contextmenu_text",
         &TActionBarController::onOpenAssignTextActionDialog},
        {type == TActionButtonController::PASSIVEABILITY, "actionbar_contextmenu_passiveability",
         &TActionBarController::onOpenAssignPassiveAbilityActionDialog},
        {!pButton->getKeySequences().empty(), "actionbar_contextmenu_hotkey", &TActionBarController::onAssignHotkey},
    };
    for (const TEntry& entry : entries) {
        TContextMenuEntryItem* pItem = pMenu->addEntry(assignActionMenuText(entry.edit, entry.kind));
        const auto open = entry.open;
        // The menu fires after this function has returned, so the lambda copies the member pointer
        // and the button number instead of referring to the local table. Passing this as the
        // context ends the connection when the bar is destroyed.
        connect(pItem, &TContextMenuEntryItem::triggered, this, [this, open, ButtonId] { (this->*open)(ButtonId); });
    }
    // A button without an action gets no clear entry, even if it has a hotkey.
    if (type != TActionButtonController::EMPTY) {
        pMenu->addSeparator();
        TContextMenuEntryItem* pClear = pMenu->addEntry(qtTrId("actionbar_contextmenu_clear_action"));
        connect(pClear, &TContextMenuEntryItem::triggered, this, [this, ButtonId] { onClearAction(ButtonId); });
    }
    pMenu->showContextMenu();
}

}  // namespace marok::gamewindow
