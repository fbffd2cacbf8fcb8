/*
 * Runs the hotkeys page on its own copy of the hotkey options and shows the current set and chat
 * mode as row objects. Data goes in a circle: buildHotkeyList makes rows from the stored bindings,
 * an edit changes a row, writeHotkeyListToOptions stores the rows again, and updateHotkeyListModel
 * replaces them with new ones. Rows die at each rebuild, so menus and assign dialogs carry a
 * position in m_entries and not a pointer. The key recorder does hold a pointer, m_pCurrentEntry,
 * which a rebuild clears. The client options are written only by applyToClientOptions.
 */
#include "gamewindow/options/hotkeysqmloptionspage.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/liquidobjectappearanceinstance.h"
#include "appearances/upgradeableobjectappearanceinstance.h"
#include "config/clientoptions.h"
#include "config/defaulthotkeysets.h"
#include "game/spellinfostorage.h"
#include "gamewindow/actionbars/actionbarcontextmenutext.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/options/hotkeyactionsettingqmlwrapper.h"
#include "input/hotkeyactiontable.h"

#include <QTimer>
#include <QtDebug>

#include <algorithm>

namespace marok::config {

namespace {

using THotkeyEntry = TMarokHotkeyActionSettingQmlWrapper;

// Tested both for the sort order and for the mode a row is shown in, so the two split the actions
// alike.
constexpr int ACTION_BUTTON_TRIGGERED_ACTION = 234;

// The numbers are the sort order: custom rows first, then action button rows, then the remaining
// actions.
enum EHotkeyEntryKind : int { CustomEntry = 0, ActionButtonEntry = 1, StaticEntry = 2 };

// The cast is unchecked. It holds because buildHotkeyList and assignSetting, which add to the
// list, put only THotkeyEntry objects in it.
THotkeyEntry& hotkeyEntryOf(QObject* pObject)
{
    return *static_cast<THotkeyEntry*>(pObject);
}

// A row without an action name is custom. A name that the table lacks, or that has no action
// behind it, counts as static.
EHotkeyEntryKind hotkeyEntryKind(const THotkeyEntry& entry)
{
    const QString& name = entry.actionSetting().gameActionName;
    if (name.isEmpty())
        return CustomEntry;
    const auto& table = input::hotkeyActionTable();
    const auto found = table.find(name);
    return found != table.end() && found->second && found->second->getType() == ACTION_BUTTON_TRIGGERED_ACTION
        ? ActionButtonEntry
        : StaticEntry;
}

// Orders by the number of key strokes first and then stroke by stroke, so a single stroke comes
// before a two-stroke sequence. Equal sequences give false, which the sort needs for a valid
// ordering.
bool lessKeySequence(const QKeySequence& x, const QKeySequence& y)
{
    if (x.count() != y.count())
        return x.count() < y.count();
    for (int index = 0; index < x.count(); ++index)
        if (x[static_cast<uint>(index)] != y[static_cast<uint>(index)])
            return x[static_cast<uint>(index)] < y[static_cast<uint>(index)];
    return false;
}

// Orders by kind, then action rows by their shown text and custom rows by their keys.
bool lessHotkeyEntry(const THotkeyEntry& a, const THotkeyEntry& b)
{
    const EHotkeyEntryKind kindA = hotkeyEntryKind(a);
    const EHotkeyEntryKind kindB = hotkeyEntryKind(b);
    if (kindA != kindB)
        return kindA < kindB;
    if (kindA != CustomEntry)
        return a.descriptionText() < b.descriptionText();
    // Equal first keys, two empty ones included, leave the decision to the second key.
    if (a.firstKeySequence() == b.firstKeySequence())
        return lessKeySequence(a.secondKeySequence(), b.secondKeySequence());
    // An empty sequence has no strokes and lessKeySequence would put it first; this test and the
    // next one move custom rows without a first key to the end.
    if (a.firstKeySequence().isEmpty())
        return false;
    if (b.firstKeySequence().isEmpty())
        return true;
    return lessKeySequence(a.firstKeySequence(), b.firstKeySequence());
}

// The default bindings a reset takes: a vocation preset's own, else the global shortcuts.
QString defaultsPresetOf(const QString& setName)
{
    // The match is exact, so a renamed vocation preset or one written in other case takes the
    // global shortcuts.
    for (const char* vocation : {"Knight", "Paladin", "Sorcerer", "Druid"})
        if (setName == QLatin1String(vocation))
            return setName;
    return QStringLiteral("GlobalShortcuts");
}

}  // namespace

// Sets up the dialogs and their signals but builds no rows; the list stays empty until
// loadFromClientOptions runs.
THotkeysQMLOptionsPage::THotkeysQMLOptionsPage(
    QQmlEngine* pEngine, QQuickItem* pDialogParentItem, game::TSpellInfoStorage* pSpellSource,
    std::shared_ptr<input::TEventFilterManager> pEventFilterManager,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory, QObject* pParent)
    : TOptionPageQMLWrapperBase(pParent)
    , m_pQmlEngine(pEngine)
    , m_pDialogParentItem(pDialogParentItem)
    , m_pSpellSource(pSpellSource)
    , m_pAppearanceInstanceFactory(pAppearanceInstanceFactory)
    , m_enterTextDialog(pEngine, pDialogParentItem)
    , m_messageDialog(pEngine, pDialogParentItem)
    , m_assignSpellDialog(pSpellSource, HOTKEY_DIALOG_BUTTON_ID, pEngine, pDialogParentItem)
    , m_assignObjectDialog(HOTKEY_DIALOG_BUTTON_ID, pEngine, pDialogParentItem)
    , m_assignTextDialog(HOTKEY_DIALOG_BUTTON_ID, pEngine, pDialogParentItem)
    , m_recordShortcutDialog(std::move(pEventFilterManager), pEngine, pDialogParentItem)
{
    m_messageDialog.m_CloseDialogOnButtonClick = true;
    // The keys are not bound to an action bar: the dialogs name none.
    m_assignObjectDialog.setShowActionBarTarget(false);
    m_assignTextDialog.setShowActionBarTarget(false);
    m_assignSpellDialog.setShowActionBarTarget(false);
    // The page took its own share of the factory in the initialiser list, so the parameter can be
    // moved away here.
    m_assignObjectDialog.setAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory));

    using namespace gamewindow;
    // The connections are collected so that the destructor can cut them before anything else is
    // taken down.
    m_connections.addConnection(connect(&m_enterTextDialog, &TGenericEnterTextDialogController::textEntered, this,
                                        &THotkeysQMLOptionsPage::onPresetTextEntered));
    m_connections.addConnection(connect(&m_messageDialog, &TMessageDialogController::acceptClicked, this,
                                        &THotkeysQMLOptionsPage::onMessageDialogConfirmed));
    m_connections.addConnection(connect(&m_assignObjectDialog, &TAssignObjectActionDialogController::publishGameAction,
                                        this, &THotkeysQMLOptionsPage::publishGameAction));
    m_connections.addConnection(connect(&m_assignObjectDialog,
                                        &TAssignObjectActionDialogController::requestAssignObject, this,
                                        &THotkeysQMLOptionsPage::onObjectAssignedToHotkeyAction));
    m_connections.addConnection(connect(&m_assignTextDialog, &TAssignTextActionDialogController::requestAssignText,
                                        this, &THotkeysQMLOptionsPage::onTextAssignedToHotkeyAction));
    m_connections.addConnection(connect(&m_assignSpellDialog, &TAssignSpellActionDialogController::requestAssignSpell,
                                        this, &THotkeysQMLOptionsPage::onSpellAssignedToHotkeyAction));
    m_connections.addConnection(
        connect(&m_recordShortcutDialog, &TRecordKeyboardShortcutDialogController::keySequenceSelected, this,
                &THotkeysQMLOptionsPage::onNewKeySequenceSelectedForCurrentHotkeyActionSetting));
}

// Cuts the dialogs off first, so that none of their signals reaches a page that is being
// destroyed.
THotkeysQMLOptionsPage::~THotkeysQMLOptionsPage()
{
    m_connections.disconnectAll();
    const QList<QObject*> entries = m_entries;
    // The list is emptied and announced before the rows are deleted, so a view that reads the
    // model again finds no dying objects.
    m_entries.clear();
    Q_EMIT hotkeyListModelChanged();
    qDeleteAll(entries);
}

// Starts the page afresh from the given options; edits made since the last apply are lost.
void THotkeysQMLOptionsPage::loadFromClientOptions(const TClientOptions& options)
{
    m_hotkeyOptions = options.getHotkeyOptions();
    m_chatModeOn = options.getChatOptions().chatModeOn;
    m_rotateWithAlt = options.getBoolOption(EClientOption::RotateWithAlt);
    m_rotateWithShift = options.getBoolOption(EClientOption::RotateWithShift);
    m_rotateWithCtrl = options.getBoolOption(EClientOption::RotateWithCtrl);
    m_assignObjectDialog.setClientSettingSmoothFiltering(options.getIntOption(EClientOption::AntialiasingMode) == 1);
    // Filter and current row are reset before the rebuild at the end: the rebuild reads the
    // filter, and the row it pointed to is about to be deleted.
    m_nameFilter.clear();
    m_pCurrentEntry = nullptr;
    Q_EMIT hotkeySetsChanged();
    Q_EMIT autoswitchHotkeyPresetChanged();
    updateHotkeyListModel();
}

// Const by its signature only: it rewrites the page's bindings and replaces the rows, so a row
// pointer taken before the call is dead after it.
void THotkeysQMLOptionsPage::applyToClientOptions(TClientOptions& options) const
{
    // Storing is no edit: unbound custom entries are dropped, so a copy is written.
    THotkeysQMLOptionsPage& self = const_cast<THotkeysQMLOptionsPage&>(*this);
    self.writeHotkeyListToOptions(false);
    options.setHotkeyOptions(m_hotkeyOptions);
    // The unbound custom entries have just left the options, and the rebuild takes their rows off
    // the page as well.
    self.updateHotkeyListModel();
}

void THotkeysQMLOptionsPage::setHotkeyMode(EHotkeyMode mode)
{
    if (mode == m_hotkeyMode)
        return;
    m_hotkeyMode = mode;
    Q_EMIT hotkeyModeChanged();
    // The mode decides which rows are visible, and visibility is worked out while the rows are
    // built, so a change of mode needs a rebuild.
    updateHotkeyListModel();
}

void THotkeysQMLOptionsPage::setAutoSwitchHotkeyPreset(bool enabled)
{
    if (enabled == m_hotkeyOptions.autoSwitchHotkeyPreset())
        return;
    m_hotkeyOptions.setAutoSwitchHotkeyPreset(enabled);
    Q_EMIT autoswitchHotkeyPresetChanged();
}

// Each chat mode has its own bindings within a set, so the switch puts another list on the page.
void THotkeysQMLOptionsPage::setChatModeOn(bool on)
{
    if (on == m_chatModeOn)
        return;
    m_chatModeOn = on;
    Q_EMIT hotkeySetsChanged();
    updateHotkeyListModel();
}

int THotkeysQMLOptionsPage::hotkeySetNamesIndex() const
{
    // Gives -1 if the current name is not in the model.
    return hotkeySetNamesModel().indexOf(m_hotkeyOptions.currentHotkeySetName());
}

void THotkeysQMLOptionsPage::setHotkeySetNamesIndex(int index)
{
    const QStringList names = hotkeySetNamesModel();
    // A negative row or one beyond the end is ignored, so the lookup by index below stays within
    // the list.
    if (index == hotkeySetNamesIndex() || index < 0 || index >= names.size())
        return;
    m_hotkeyOptions.setCurrentHotkeySetName(names.at(index));
    Q_EMIT hotkeySetsChanged();
    updateHotkeyListModel();
}

// Leaves out hidden rows, so a row number from the view is not a position in m_entries. Convert it
// with positionOfVisibleIndex before using it.
QList<QObject*> THotkeysQMLOptionsPage::hotkeyModel() const
{
    QList<QObject*> visible;
    for (QObject* pEntry : m_entries)
        if (hotkeyEntryOf(pEntry).isVisible())
            visible << pEntry;
    return visible;
}

void THotkeysQMLOptionsPage::setNameFilter(const QString& filter)
{
    if (filter == m_nameFilter)
        return;
    m_nameFilter = filter;
    updateHotkeyListModel();
}

quint8 THotkeysQMLOptionsPage::chatMode() const
{
    return m_chatModeOn ? CHAT_MODE_ON : CHAT_MODE_OFF;
}

// Replaces the rows in a fixed order: build the new ones, drop a current row that is gone, tell
// the view, and only then delete the old ones.
void THotkeysQMLOptionsPage::updateHotkeyListModel()
{
    const QList<QObject*> oldEntries = m_entries;
    m_entries = buildHotkeyList();
    // The rebuild makes new objects while the old ones still exist, so a current row from the old
    // list is not found here and the pointer is cleared before it can dangle.
    if (m_pCurrentEntry != nullptr && !m_entries.contains(m_pCurrentEntry))
        m_pCurrentEntry = nullptr;
    Q_EMIT hotkeyListModelChanged();
    // Deleting before the signal would leave the view bound to destroyed rows.
    qDeleteAll(oldEntries);
}

bool THotkeysQMLOptionsPage::matchesFilter(const THotkeyEntry& entry) const
{
    if (m_nameFilter.isEmpty())
        return true;
    // Action rows are searched by their description and custom rows by their chat text. The text
    // of an object row is empty, so such a row is found by its keys alone: the filter f1 finds F1,
    // and F10 to F12 too.
    const QString text = entry.isStaticAction() ? entry.descriptionText() : entry.chatText();
    for (const QString& candidate : {text, entry.firstHotkeyText(), entry.secondHotkeyText()})
        if (candidate.contains(m_nameFilter, Qt::CaseInsensitive))
            return true;
    return false;
}

// Creates the object shown in a row, or gives null if the setting has none, no factory is there or
// the creation fails.
std::shared_ptr<appearances::TAppearanceInstance> THotkeysQMLOptionsPage::objectOf(
    const TMarokHotkeyActionSetting& setting) const
{
    if (setting.objectTypeId == 0 || !m_pAppearanceInstanceFactory)
        return nullptr;
    // An object that cannot be created costs the row its picture and logs a warning, but must not
    // stop the whole list from being built.
    try {
        // The liquid is tested before the tier, so a setting that has both is shown as a liquid;
        // openObjectDialog uses the same order.
        if (setting.liquidTypePresent)
            return m_pAppearanceInstanceFactory->createLiquidObject(
                setting.objectTypeId, static_cast<appearances::ELiquidType>(setting.liquidType), {});
        if (setting.upgradeTierPresent)
            return m_pAppearanceInstanceFactory->createUpgradeableObject(setting.objectTypeId, setting.upgradeTier, {});
        return m_pAppearanceInstanceFactory->createObject(setting.objectTypeId, worldmap::TWorldMapCoordinate(), {});
    } catch (const std::exception& error) {
        qWarning() << "The hotkey's object" << setting.objectTypeId << "cannot be shown:" << error.what();
        return nullptr;
    }
}

// Makes the rows in two passes, first one for each known action whether bound or not, then one for
// each custom setting that has a binding. The rows have no parent, so the caller owns them.
QList<QObject*> THotkeysQMLOptionsPage::buildHotkeyList() const
{
    const THotkeyBindingsPerChatMode bindingsPerMode = m_hotkeyOptions.getHotkeySet(
        m_hotkeyOptions.currentHotkeySetName());
    const auto mode = bindingsPerMode.find(chatMode());
    // A set with no bindings for this chat mode gives an empty list: the action rows still appear,
    // without keys, and there are no custom rows.
    const THotkeyBindingList bindings = mode != bindingsPerMode.end() ? mode->second : THotkeyBindingList();

    QList<QObject*> list;
    for (const auto& [name, pAction] : input::hotkeyActionTable()) {
        TMarokHotkeyActionSetting setting;
        setting.gameActionName = name;
        auto* pEntry = new THotkeyEntry();
        pEntry->setActionSetting(setting);
        // The whole setting is compared, so a binding belongs to this row only if it holds the
        // action name and nothing else. The first key found takes the first slot and the next one
        // the second slot.
        for (const THotkeyBinding& binding : bindings) {
            if (binding.second != setting)
                continue;
            if (pEntry->firstKeySequence().isEmpty())
                pEntry->setFirstKeySequence(binding.first);
            else if (pEntry->secondKeySequence().isEmpty())
                pEntry->setSecondKeySequence(binding.first);
        }
        // An action belongs to exactly one of these two modes; custom rows appear in the third.
        const EHotkeyMode entryMode = pAction && pAction->getType() == ACTION_BUTTON_TRIGGERED_ACTION ? ActionButtons
                                                                                                      : DefaultHotkeys;
        pEntry->setVisible(m_hotkeyMode == entryMode && matchesFilter(*pEntry));
        list << pEntry;
    }
    for (const THotkeyBinding& binding : bindings) {
        // Bindings with an action name were dealt with in the first pass.
        if (!binding.second.gameActionName.isEmpty())
            continue;
        // Looks for a row that already has this setting, so that two keys for one action share a
        // row: F1 and F2 both bound to the same text give one row with F2 as its second key.
        const auto same = std::find_if(list.begin(), list.end(), [&binding](QObject* pObject) {
            return hotkeyEntryOf(pObject).actionSetting() == binding.second;
        });
        if (same != list.end()) {
            hotkeyEntryOf(*same).setSecondKeySequence(binding.first);
            // The filter also searches the keys, so a row hidden so far can match through the key
            // it has just received.
            hotkeyEntryOf(*same).setVisible(m_hotkeyMode == CustomHotkeys && matchesFilter(hotkeyEntryOf(*same)));
            continue;
        }
        auto* pEntry = new THotkeyEntry(binding.first);
        pEntry->setActionSetting(binding.second);
        if (binding.second.objectTypeId != 0)
            pEntry->setAppearanceInstance(objectOf(binding.second));
        pEntry->setVisible(m_hotkeyMode == CustomHotkeys && matchesFilter(*pEntry));
        list << pEntry;
    }
    // A stable sort keeps rows that compare equal in the order they were built, so they do not
    // swap places from one rebuild to the next.
    std::stable_sort(list.begin(), list.end(),
                     [](QObject* pA, QObject* pB) { return lessHotkeyEntry(hotkeyEntryOf(pA), hotkeyEntryOf(pB)); });
    return list;
}

// Replaces the bindings of the current set and chat mode with what the rows hold. With
// keepUnbound, a row without keys is stored too.
void THotkeysQMLOptionsPage::writeHotkeyListToOptions(bool keepUnbound)
{
    const QString setName = m_hotkeyOptions.currentHotkeySetName();
    // The old bindings go first, so that a key or row removed on the page is gone from the options
    // as well.
    m_hotkeyOptions.setHotkeysOfMode(setName, chatMode(), {});
    // Walks through hidden rows too; skipping them would delete each binding that the mode or the
    // filter keeps out of sight.
    for (QObject* pObject : m_entries) {
        const THotkeyEntry& entry = hotkeyEntryOf(pObject);
        if (entry.actionSetting().isEmpty())
            continue;
        bool added = false;
        for (const QKeySequence& key : {entry.firstKeySequence(), entry.secondKeySequence()}) {
            if (key.isEmpty())
                continue;
            m_hotkeyOptions.addHotkey(setName, chatMode(), key, entry.actionSetting());
            added = true;
        }
        // An empty key stands for an action without a key. Without this entry a custom action that
        // has no key yet would vanish at the next rebuild, as custom rows are made from bindings
        // alone.
        if (keepUnbound && !added)
            m_hotkeyOptions.addHotkey(setName, chatMode(), QKeySequence(), entry.actionSetting());
    }
}

// Turns a row number of the view into a position in m_entries by moving one further for each
// hidden row on the way. With the rows hidden, visible, hidden, visible, index 1 becomes 2 at the
// first row and 3 at the third, which is the second visible one. An index beyond the visible rows
// ends at or past the size of the list.
int THotkeysQMLOptionsPage::positionOfVisibleIndex(int index) const
{
    if (index < 0)
        return -1;
    int position = index;
    for (int walked = 0; walked < m_entries.size() && walked <= position; ++walked)
        if (!hotkeyEntryOf(m_entries.at(walked)).isVisible())
            ++position;
    return position;
}

// Null for -1 and for a position past the end. The dialogs and assignSetting read that as a hotkey
// still to be created.
THotkeyEntry* THotkeysQMLOptionsPage::entryAt(int position) const
{
    return position >= 0 && position < m_entries.size() ? &hotkeyEntryOf(m_entries.at(position)) : nullptr;
}

void THotkeysQMLOptionsPage::requestEditActionForHotkey(int HotkeyActionSettingIndex)
{
    const int position = positionOfVisibleIndex(HotkeyActionSettingIndex);
    // The check has to come before the menu is opened, because the menu would take a position
    // without a row as a request for a new hotkey.
    if (entryAt(position) == nullptr) {
        qWarning() << "Ignored the hotkey row" << HotkeyActionSettingIndex << "beyond the list";
        return;
    }
    showHotkeyContextMenu(position);
}

void THotkeysQMLOptionsPage::requestAddNewCustomHotkey()
{
    // No row has position -1, so what the user picks is added as a new row.
    showHotkeyContextMenu(-1);
}

// Offers the three kinds of action for the row at this position, plus an entry to clear it if it
// holds one of them.
void THotkeysQMLOptionsPage::showHotkeyContextMenu(int position)
{
    const std::shared_ptr<gamewindow::TContextMenuController> pMenu = gamewindow::contextMenuControllerInstance;
    if (!pMenu)
        return;
    // The menu controller is a shared instance, so entries from an earlier use have to go first.
    pMenu->clearEntries();
    const THotkeyEntry* pEntry = entryAt(position);
    bool isText = pEntry != nullptr && pEntry->isChatText();
    bool isSpell = false;
    // A spell is stored as chat text and is told apart only by parsing it. A text with a spell id
    // counts as a spell and no longer as text, so at most one of the two flags is set.
    if (isText && m_pSpellSource != nullptr && m_pSpellSource->parseSpellFormula(pEntry->chatText()).spellId != 0) {
        isSpell = true;
        isText = false;
    }
    const bool isObject = pEntry != nullptr && pEntry->isUseObject();
    struct TMenuEntry
    {
        // True for the kind the row holds now; it goes into the wording of the entry.
        bool edit;
        const char* kind;
        void (THotkeysQMLOptionsPage::*open)(int);
    };
    const TMenuEntry entries[] = {
        {isSpell, "actionbar_contextmenu_spell", &THotkeysQMLOptionsPage::openSpellDialog},
        {isObject, "actionbar_contextmenu_object", &THotkeysQMLOptionsPage::openObjectDialog},
        {isText, "actionbar_contextmenu_text", &THotkeysQMLOptionsPage::openTextDialog},
    };
    for (const TMenuEntry& entry : entries) {
        gamewindow::TContextMenuEntryItem* pItem = pMenu->addEntry(
            gamewindow::assignActionMenuText(entry.edit, entry.kind));
        // The method pointer is copied out, because the table is gone by the time the user picks
        // an entry. The position is captured by value too, and the opened method looks it up again
        // with entryAt.
        const auto open = entry.open;
        connect(pItem, &gamewindow::TContextMenuEntryItem::triggered, this,
                [this, open, position] { (this->*open)(position); });
    }
    // Rows that hold only a game action have nothing to clear here; they come from the action
    // table, not from a custom binding.
    if (isSpell || isObject || isText) {
        pMenu->addSeparator();
        gamewindow::TContextMenuEntryItem* pClear = pMenu->addEntry(qtTrId("actionbar_contextmenu_clear_action"));
        connect(pClear, &gamewindow::TContextMenuEntryItem::triggered, this,
                [this, position] { clearActionAt(position); });
    }
    pMenu->showContextMenu();
}

void THotkeysQMLOptionsPage::openSpellDialog(int position)
{
    const THotkeyEntry* pEntry = entryAt(position);
    // The position goes through the dialog as its button id and comes back with the assigned
    // action, where it is cast to int again.
    const auto buttonId = static_cast<gamewindow::TActionButtonID>(position);
    if (pEntry != nullptr && pEntry->isChatText() && m_pSpellSource != nullptr) {
        const game::TParsedSpellFormula parsed = m_pSpellSource->parseSpellFormula(pEntry->chatText());
        // A text that is no spell falls through to the empty dialog below.
        if (parsed.spellId != 0) {
            m_assignSpellDialog.openWithAction(buttonId, parsed.spellId, parsed.parameter);
            return;
        }
    }
    m_assignSpellDialog.openForButton(buttonId);
}

void THotkeysQMLOptionsPage::openObjectDialog(int position)
{
    const THotkeyEntry* pEntry = entryAt(position);
    const auto buttonId = static_cast<gamewindow::TActionButtonID>(position);
    // A new hotkey, or a row that holds a text, starts with an empty dialog.
    if (pEntry == nullptr || !pEntry->isUseObject()) {
        m_assignObjectDialog.openForButton(buttonId);
        return;
    }
    const TMarokHotkeyActionSetting& setting = pEntry->actionSetting();
    // Stays at its default kind for an object without liquid or tier.
    appearances::TObjectAppearanceInstanceTypeID identity;
    identity.typeId = setting.objectTypeId;
    if (setting.liquidTypePresent) {
        identity.kind = appearances::TObjectAppearanceInstanceTypeID::Liquid;
        identity.liquidType = setting.liquidType;
    } else if (setting.upgradeTierPresent) {
        identity.kind = appearances::TObjectAppearanceInstanceTypeID::Upgradeable;
        identity.tier = setting.upgradeTier;
    }
    m_assignObjectDialog.openWithObject(buttonId, identity, setting.useType, setting.smartMode, false);
}

void THotkeysQMLOptionsPage::openTextDialog(int position)
{
    const THotkeyEntry* pEntry = entryAt(position);
    const auto buttonId = static_cast<gamewindow::TActionButtonID>(position);
    // Also true for a spell, so changing a spell to a text starts from its formula.
    if (pEntry != nullptr && pEntry->isChatText())
        m_assignTextDialog.openWithAction(buttonId, pEntry->chatText(), pEntry->sendAutomatically());
    else
        m_assignTextDialog.openForButton(buttonId);
}

// Removes the row at this position with its keys and stores the rest.
void THotkeysQMLOptionsPage::clearActionAt(int position)
{
    if (entryAt(position) == nullptr)
        return;
    // Taken out before the write, so its bindings are not stored again, and before the rebuild,
    // which deletes what is still in the list and would delete this row a second time.
    QObject* pRemoved = m_entries.takeAt(position);
    writeHotkeyListToOptions(true);
    updateHotkeyListModel();
    // The row no longer belongs to a list and needs its own deletion. It waits for the event loop,
    // since this runs inside a signal handler and the view may still be using the row.
    pRemoved->deleteLater();
}

// The common end of the three assign dialogs: puts the setting into the row at this position, or
// into a new row if there is none, and stores the list.
void THotkeysQMLOptionsPage::assignSetting(int position, const TMarokHotkeyActionSetting& setting,
                                           std::shared_ptr<appearances::TAppearanceInstance> pInstance)
{
    THotkeyEntry* pEntry = entryAt(position);
    const bool appended = pEntry == nullptr;
    if (appended) {
        pEntry = new THotkeyEntry();
        m_entries << pEntry;
    }
    pEntry->setActionSetting(setting);
    // An object setting passes its instance on even if that is null, so a failed creation does not
    // leave the picture of the previous object in the row.
    if (pInstance || setting.objectTypeId != 0)
        pEntry->setAppearanceInstance(std::move(pInstance));
    // Unbound rows are kept, since a new row has no key at this point.
    writeHotkeyListToOptions(true);
    // An existing row announces its own change. A new one still has to be sorted in, tested for
    // visibility and shown to the view.
    if (appended)
        updateHotkeyListModel();
}

void THotkeysQMLOptionsPage::onObjectAssignedToHotkeyAction(
    gamewindow::TActionButtonID HotkeyActionSettingIndex,
    appearances::TObjectAppearanceInstanceTypeID ObjectAppearanceInstanceTypeID, EHotkeyUseObjectType UseObjectType,
    bool UseEquipSmartMode)
{
    TMarokHotkeyActionSetting setting;
    // The kind decides which extra value is stored with the object: a liquid type, an upgrade tier
    // or none.
    if (ObjectAppearanceInstanceTypeID.kind == appearances::TObjectAppearanceInstanceTypeID::Liquid)
        setting.setObjectWithLiquidType(ObjectAppearanceInstanceTypeID.typeId,
                                        ObjectAppearanceInstanceTypeID.liquidType);
    else if (ObjectAppearanceInstanceTypeID.kind == appearances::TObjectAppearanceInstanceTypeID::Upgradeable)
        setting.setObjectWithUpgradeTier(ObjectAppearanceInstanceTypeID.typeId, ObjectAppearanceInstanceTypeID.tier);
    else
        setting.setObject(ObjectAppearanceInstanceTypeID.typeId);
    setting.useType = UseObjectType;
    setting.smartMode = UseEquipSmartMode;
    // The instance is made from the finished setting, so the row shows the same object that is
    // stored.
    assignSetting(static_cast<int>(HotkeyActionSettingIndex), setting, objectOf(setting));
}

void THotkeysQMLOptionsPage::onTextAssignedToHotkeyAction(gamewindow::TActionButtonID HotkeyActionSettingIndex,
                                                          const QString& Text, bool SendAutomatically)
{
    TMarokHotkeyActionSetting setting;
    setting.chatText = Text;
    setting.sendAutomatically = SendAutomatically;
    assignSetting(static_cast<int>(HotkeyActionSettingIndex), setting, nullptr);
}

void THotkeysQMLOptionsPage::onSpellAssignedToHotkeyAction(gamewindow::TActionButtonID HotkeyActionSettingIndex,
                                                           quint16 Spell, const QString& Parameters)
{
    if (m_pSpellSource == nullptr)
        return;
    TMarokHotkeyActionSetting setting;
    // Stored as plain chat text; showHotkeyContextMenu and openSpellDialog find the spell again by
    // parsing it.
    setting.chatText = m_pSpellSource->composeSpellFormula(Spell, Parameters);
    // The spell dialog offers no such choice to this handler, so a spell is marked to be sent at
    // once.
    setting.sendAutomatically = true;
    assignSetting(static_cast<int>(HotkeyActionSettingIndex), setting, nullptr);
}

void THotkeysQMLOptionsPage::requestEnterNewHotkeyForAction(int HotkeyActionSettingIndex, int KeySequenceIndex)
{
    THotkeyEntry* pEntry = entryAt(positionOfVisibleIndex(HotkeyActionSettingIndex));
    if (pEntry == nullptr) {
        qWarning() << "Ignored the hotkey row" << HotkeyActionSettingIndex << "beyond the list";
        return;
    }
    // 0 is the first key and 1 the second; another number opens nothing.
    if (KeySequenceIndex == 0)
        showRecordKeySequenceDialog(pEntry->firstKeySequence(), pEntry);
    else if (KeySequenceIndex == 1)
        showRecordKeySequenceDialog(pEntry->secondKeySequence(), pEntry);
}

// Remembers the row and the key it had, because the recorder later reports only the new sequence.
void THotkeysQMLOptionsPage::showRecordKeySequenceDialog(const QKeySequence& keySequence, THotkeyEntry* pEntry)
{
    m_pCurrentEntry = pEntry;
    m_recordedKeySequence = keySequence;
    std::set<QKeySequence> occupied = m_hotkeyOptions.blockedKeySequences(
        m_hotkeyOptions.currentHotkeySetName(), chatMode(), m_rotateWithCtrl, m_rotateWithShift, m_rotateWithAlt);
    // The key being replaced is taken off the occupied ones, so the user can confirm it unchanged.
    occupied.erase(keySequence);
    m_recordShortcutDialog.showDialog(m_chatModeOn, pEntry->actionSetting().isPlayerMovementAction(), keySequence,
                                      pEntry->descriptionText(), occupied);
}

// Puts the recorded key into the slot the recorder was opened for and takes it away from whichever
// row had it before.
void THotkeysQMLOptionsPage::onNewKeySequenceSelectedForCurrentHotkeyActionSetting(const QKeySequence& NewKeySequence)
{
    // The row is gone if the list was rebuilt while the recorder was open.
    if (m_pCurrentEntry == nullptr)
        return;
    // The slot is found by its old key, and this has to happen before the loop below clears keys.
    // If F1 is recorded again over F1, the loop empties the slot, and it is filled again only
    // because wasFirst was noted here. If both slots are empty, the first one gets the key.
    const bool wasFirst = m_pCurrentEntry->firstKeySequence() == m_recordedKeySequence;
    const bool wasSecond = m_pCurrentEntry->secondKeySequence() == m_recordedKeySequence;
    // An empty sequence removes the key of the slot, and there is no other owner to take it from.
    if (!NewKeySequence.isEmpty()) {
        for (QObject* pObject : m_entries) {
            THotkeyEntry& entry = hotkeyEntryOf(pObject);
            if (entry.firstKeySequence() == NewKeySequence)
                entry.setFirstKeySequence(QKeySequence());
            if (entry.secondKeySequence() == NewKeySequence)
                entry.setSecondKeySequence(QKeySequence());
        }
    }
    if (wasFirst)
        m_pCurrentEntry->setFirstKeySequence(NewKeySequence);
    else if (wasSecond)
        m_pCurrentEntry->setSecondKeySequence(NewKeySequence);
    else
        return;
    // Lets the recorder deliver a further sequence for the same slot, which is again found by the
    // key it holds now.
    m_recordedKeySequence = NewKeySequence;
    // Rows that lost their only key to this one stay on the page as unbound. The list is not
    // rebuilt, so m_pCurrentEntry stays valid.
    writeHotkeyListToOptions(true);
}

void THotkeysQMLOptionsPage::showPresetNameDialog(EPresetRequest request, const char* captionId, const char* textId,
                                                  const QString& initialText)
{
    // One dialog serves adding, copying and renaming; this note tells onPresetTextEntered which of
    // them the text is for.
    m_pendingPresetRequest = request;
    m_enterTextDialog.setCaption(qtTrId(captionId));
    m_enterTextDialog.setDescription(qtTrId(textId));
    m_enterTextDialog.setMaxInputLength(PRESET_NAME_MAXIMUM_LENGTH);
    m_enterTextDialog.showDialogWithText(initialText);
}

void THotkeysQMLOptionsPage::requestAddPreset()
{
    // The text ids are looked up exactly as spelled, so a change of spelling here has to be made
    // in the translations too.
    showPresetNameDialog(AddPreset, "add_hokey_preset_caption", "new_hokey_preset_name", QString());
}

void THotkeysQMLOptionsPage::requestCloneCurrentPreset()
{
    showPresetNameDialog(ClonePreset, "copy_hokey_preset_caption", "new_hokey_preset_name", QString());
}

void THotkeysQMLOptionsPage::requestRenameCurrentPreset()
{
    // Starts with the current name, so the user edits it instead of typing it anew.
    showPresetNameDialog(RenamePreset, "rename_hokey_preset_caption", "rename_hokey_preset_text",
                         m_hotkeyOptions.currentHotkeySetName());
}

void THotkeysQMLOptionsPage::requestRemoveCurrentPreset()
{
    // Marks the next accept of the message dialog as the consent to this removal; without the mark
    // an accept does nothing.
    m_pendingConfirmation = 1;
    m_messageDialog.showMessage(qtTrId("delete_hokey_caption"),
                                qtTrId("delete_hokey_text").arg(m_hotkeyOptions.currentHotkeySetName()),
                                gamewindow::createOkCancelButtons());
}

void THotkeysQMLOptionsPage::onPresetTextEntered(const QString& EnteredText)
{
    // Spaces alone show as no name in the preset box, so they count as none.
    if (EnteredText.trimmed().isEmpty())
        return;
    // Read before the switch, since copying and renaming both start from the set that is current
    // now.
    const QString current = m_hotkeyOptions.currentHotkeySetName();
    switch (m_pendingPresetRequest) {
    case AddPreset:
        // A new preset starts with the global shortcuts and not with an empty set.
        m_hotkeyOptions.setAllHotkeys(EnteredText, defaultGlobalShortcutsBindings(QStringLiteral("GlobalShortcuts")));
        break;
    case ClonePreset:
        m_hotkeyOptions.setHotkeySet(EnteredText, m_hotkeyOptions.getCompleteHotkeySet(current));
        break;
    case RenamePreset:
        // Confirming the old name unchanged renames nothing.
        if (EnteredText != current)
            m_hotkeyOptions.renameHotkeySet(current, EnteredText);
        break;
    case NoPresetRequest:
        return;
    }
    // Comes after the switch, so the name refers to a set that has been created or renamed by
    // then.
    m_hotkeyOptions.setCurrentHotkeySetName(EnteredText);
    Q_EMIT hotkeySetsChanged();
    updateHotkeyListModel();
}

// Removes the current set by filling new options with all the others. A further option kept beside
// the sets has to be carried over here as well, or a removal resets it.
void THotkeysQMLOptionsPage::onMessageDialogConfirmed()
{
    if (m_pendingConfirmation != 1)
        return;
    // Cleared at once, so a second accept cannot remove the set that becomes current next.
    m_pendingConfirmation = 0;
    THotkeyOptions remaining;
    remaining.setAutoSwitchHotkeyPreset(m_hotkeyOptions.autoSwitchHotkeyPreset());
    remaining.setShowStaticHotkeysFirst(m_hotkeyOptions.showStaticHotkeysFirst());
    const QString removed = m_hotkeyOptions.currentHotkeySetName();
    for (const QString& name : m_hotkeyOptions.hotkeySetNameList())
        if (name != removed)
            remaining.setHotkeySet(name, m_hotkeyOptions.getCompleteHotkeySet(name));
    const QStringList names = remaining.hotkeySetNameList();
    // The first remaining set becomes current. With no set left, the name stays as a new
    // THotkeyOptions has it.
    if (!names.isEmpty())
        remaining.setCurrentHotkeySetName(names.first());
    m_hotkeyOptions = remaining;
    Q_EMIT hotkeySetsChanged();
    updateHotkeyListModel();
}

// Resets only the chat mode being shown; bindings of the other mode are left out of the call.
void THotkeysQMLOptionsPage::resetCurrentHotkeySetToDefaults()
{
    const QString current = m_hotkeyOptions.currentHotkeySetName();
    const THotkeyBindingsPerChatMode defaults = defaultGlobalShortcutsBindings(defaultsPresetOf(current));
    const auto mode = defaults.find(chatMode());
    // If the defaults have nothing for this chat mode, its bindings become empty.
    m_hotkeyOptions.setHotkeysOfMode(current, chatMode(), mode != defaults.end() ? mode->second : THotkeyBindingList());
    updateHotkeyListModel();
}

void THotkeysQMLOptionsPage::removeActionBarFromCurrentHotkeySet(quint8 actionBarNumber)
{
    const QString current = m_hotkeyOptions.currentHotkeySetName();
    TActionBarMappings mappings = m_hotkeyOptions.getActionBarMappings(current);
    // The mappings are edited in a local copy and written back only if the bar had one. The rows
    // do not depend on them, so no rebuild follows.
    if (mappings.erase(actionBarNumber) != 0)
        m_hotkeyOptions.setActionBarMappings(current, mappings);
}

// The rotation keys count when the recorder collects its blocked sequences, so a change takes
// effect the next time it is opened.
void THotkeysQMLOptionsPage::setRotationKeys(bool rotateWithAlt, bool rotateWithShift, bool rotateWithCtrl)
{
    m_rotateWithAlt = rotateWithAlt;
    m_rotateWithShift = rotateWithShift;
    m_rotateWithCtrl = rotateWithCtrl;
}

void THotkeysQMLOptionsPage::setGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    m_assignSpellDialog.setGameSession(pGameSession);
}

void THotkeysQMLOptionsPage::closeDialogs()
{
    // The element type is written out because the dialogs are of different classes, and a list
    // type cannot be deduced from their mixed pointers.
    for (gamewindow::TDialogControllerBase* pDialog : std::initializer_list<gamewindow::TDialogControllerBase*>{
             &m_enterTextDialog, &m_messageDialog, &m_assignSpellDialog, &m_assignObjectDialog, &m_assignTextDialog,
             &m_recordShortcutDialog})
        pDialog->closeDialog();
}

void THotkeysQMLOptionsPage::handleGameAction(std::shared_ptr<gameactions::IGameAction> pGameAction)
{
    // The way back for the object dialog, whose own actions leave through publishGameAction; the
    // other dialogs get none of these.
    m_assignObjectDialog.handleGameAction(std::move(pGameAction));
}

}  // namespace marok::config
