/*
 * Stands between QML and the session for one bar: the properties feed the bar's QML item, the
 * slots take button numbers from buttons, menus and dialogs, and publishGameAction hands actions
 * out to the owning manager. Slots that store an action go through editMapping, while hotkeys take
 * a two-step path through the shortcut dialog and are kept in the hotkey options instead. The
 * manager makes a bar, sets whether its scroll position may be saved, and then connects it to the
 * session, in that order. One bar can be connected again later, when the manager receives another
 * session.
 */
#pragma once

#include "appearances/objectappearanceinstancetypeid.h"
#include "config/clientoption.h"
#include "config/hotkeyactionsetting.h"
#include "config/hotkeyset.h"
#include "gameactions/gameaction.h"
#include "gamewindow/actionbars/actionbuttoncontroller.h"
#include "gamewindow/actionbars/assignobjectactiondialogcontroller.h"
#include "gamewindow/actionbars/assignpassiveabilityactiondialogcontroller.h"
#include "gamewindow/actionbars/assignspellactiondialogcontroller.h"
#include "gamewindow/actionbars/assigntextactiondialogcontroller.h"
#include "gamewindow/actionbars/recordkeyboardshortcutdialogcontroller.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>
#include <QtGlobal>

#include <memory>
#include <set>
#include <vector>

class QQmlEngine;

namespace marok::appearances {
class TAppearanceInstanceFactory;
}
namespace marok::chat {
class TChatModeManager;
}
namespace marok::config {
class TActionBarOptions;
class TActionBarsQMLOptionsPage;
class TClientOptions;
}  // namespace marok::config
namespace marok::container {
class TInventoryContainer;
class TObjectAppearanceInstanceInfoStorage;
}  // namespace marok::container
namespace marok::game {
class IGameSession;
class TPassiveAbilityInfoStorage;
class TPlayerData;
class TSpellInfoStorage;
}  // namespace marok::game
namespace marok::input {
class TEventFilterManager;
}

namespace marok::gamewindow {

// One action bar: a row (or column) of buttons filled from the action-bar mappings of the current
// hotkey set. It keeps the buttons' hotkeys, counts, names, enabled and equipped states and
// cooldowns current from the session. The player's edits never touch a button: they write a
// changed copy of the mappings or hotkeys back into the options, whose change signal reloads
// every bar before the edit returns.
class TActionBarController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int actionBarId READ getActionBarId CONSTANT)
    Q_PROPERTY(bool vertical READ isVertical CONSTANT)
    Q_PROPERTY(QList<QObject*> actionButtonModel READ getActionButtonModel CONSTANT)
    Q_PROPERTY(QQuickItem* gameWindowQuickItem READ getGameWindowQuickItem CONSTANT)
    Q_PROPERTY(int firstVisibleButtonId READ getFirstVisibleButtonId WRITE setFirstVisibleButtonId NOTIFY
                   firstVisibleButtonIdChanged)
    Q_PROPERTY(bool locked READ isLocked NOTIFY lockedChanged)
    Q_PROPERTY(QObject* buttonsDisplayOptions READ getButtonsDisplayOptions NOTIFY buttonsDisplayOptionsChanged)

public:
    static const QUrl ACTION_BAR_URL;

    // Throws what making "ActionBar.qml" throws; the bar then does not exist.
    TActionBarController(quint8 actionBarId, bool vertical, config::EClientOption lockOption,
                         std::shared_ptr<config::TClientOptions> pClientOptions,
                         std::shared_ptr<chat::TChatModeManager> pChatModeManager,
                         std::shared_ptr<input::TEventFilterManager> pEventFilterManager,
                         game::TSpellInfoStorage* pSpellInfoStorage,
                         game::TPassiveAbilityInfoStorage* pPassiveAbilityInfoStorage, int numberOfButtons,
                         QQmlEngine* pEngine, QQuickItem* pContainerItem, QQuickItem* pGameWindowQuickItem);
    // Declared here and defined in a source file, because the unique_ptr member deletes a
    // TActionBarsQMLOptionsPage, which is merely forward declared in this header.
    ~TActionBarController() override;

    // Has to accept a null pointer: the manager passes on whatever session it holds when it makes
    // a bar, and that is null until one has been connected. It can also run more than once on the
    // same bar.
    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession);
    // The frame's cooldowns and the scroll position the character's settings ask for.
    void updateWithTimestamp(qint64 now);
    // The manager sets this before it connects a new bar to the session, so the bar does not start
    // the session with the default, which allows saving.
    void setFirstVisibleButtonIdCanBeSaved(bool canBeSaved) { m_firstVisibleButtonIdCanBeSaved = canBeSaved; }

    int getActionBarId() const { return m_actionBarId; }
    bool isVertical() const { return m_vertical; }
    // Raw pointers for QML, which own nothing. The property is CONSTANT and has no change signal,
    // so bindings are not told of a later change to the list.
    QList<QObject*> getActionButtonModel() const { return m_actionButtonModel; }
    QQuickItem* getGameWindowQuickItem() const { return m_pGameWindowQuickItem; }
    int getFirstVisibleButtonId() const { return m_firstVisibleButtonId; }
    void setFirstVisibleButtonId(int buttonId);
    bool isLocked() const;
    QObject* getButtonsDisplayOptions() const;

    // Null for a number that names no button.
    TActionButtonController* button(int buttonId) const;
    // Null once the item has been deleted, as the bar follows it through a QPointer.
    QQuickItem* actionBarItem() const { return m_pActionBarItem; }
    // The dialogs are members of the bar, so these references must not be kept beyond its life.
    TAssignSpellActionDialogController& assignSpellDialog() { return m_assignSpellDialog; }
    TAssignObjectActionDialogController& assignObjectDialog() { return m_assignObjectDialog; }
    TAssignTextActionDialogController& assignTextDialog() { return m_assignTextDialog; }
    TAssignPassiveAbilityActionDialogController& assignPassiveAbilityDialog() { return m_assignPassiveAbilityDialog; }
    TRecordKeyboardShortcutDialogController& recordShortcutDialog() { return m_recordShortcutDialog; }

Q_SIGNALS:
    // The manager connects this to its own signal of the same name and cuts that link when it
    // removes the bar.
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void firstVisibleButtonIdChanged();
    void lockedChanged();
    void buttonsDisplayOptionsChanged();

public Q_SLOTS:
    // Parameter types in the signals and slots carry their full namespaces, since Qt's meta-object
    // system records and compares them as text. A shortened name would not match in connections
    // made by name or in queued calls.
    void onRequestContextMenu(marok::gamewindow::TActionButtonID ButtonId);
    void onOpenAssignSpellActionDialog(marok::gamewindow::TActionButtonID ButtonId);
    void onOpenAssignObjectActionDialog(marok::gamewindow::TActionButtonID ButtonId);
    void onOpenAssignTextActionDialog(marok::gamewindow::TActionButtonID ButtonId);
    void onOpenAssignPassiveAbilityActionDialog(marok::gamewindow::TActionButtonID ButtonId);
    void onAssignHotkey(marok::gamewindow::TActionButtonID ButtonId);
    void onClearAction(marok::gamewindow::TActionButtonID ButtonId);
    void onObjectInfosChanged();
    void onEnableConditionsChanged();
    void onInventoryChanged();
    void onActionBarOptionsChanged();
    void onActionBarCharacterOptionsChanged();
    void onActionBarCharacterOptionsChangedAsync();
    void onHotkeyOptionsChanged();
    void onActionBarsOptionsChanged();
    void onRequestAssignSpell(marok::gamewindow::TActionButtonID ButtonId, quint16 Spell, const QString& Parameters);
    void onRequestAssignObject(marok::gamewindow::TActionButtonID ButtonId,
                               const marok::appearances::TObjectAppearanceInstanceTypeID& Identity,
                               marok::config::EHotkeyUseObjectType UseObjectType, bool UseEquipSmartMode);
    void onRequestAssignText(marok::gamewindow::TActionButtonID ButtonId, const QString& Text, bool SendAutomatically);
    void onRequestAssignPassiveAbility(marok::gamewindow::TActionButtonID ButtonId, quint8 PassiveAbility);
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void onRequestGetObjectInfos();
    void onGameLoginSuccessful();
    void closeAllDialogs();
    void onDropped(uint ButtonId);
    // Takes bar numbers as well, since the two buttons may sit on different bars. The swap is done
    // in the shared mappings, so neither bar needs a pointer to the other.
    void onSwapActions(uint SourceActionBarId, uint SourceButtonId, uint DestinationActionBarId,
                       uint DestinationButtonId);
    void onSpellIconDropped(uint ButtonId, int SpellEnumId);
    // Carries no button number; the button is the one that onAssignHotkey remembered when it
    // opened the dialog.
    void onAssignSelectedKeySequenceToActionButton(const QKeySequence& NewKeySequence);

private:
    using TIdentity = appearances::TObjectAppearanceInstanceTypeID;
    using TPendingIdentities = std::set<TIdentity, TIdentity::TCompareWithoutCount>;

    // Buttons and bars from QML are checked: a number of no button, or of no bar, changes nothing.
    bool isButtonNumber(uint buttonId) const;
    // Takes a pointer because a bar may have no map at all: clearing its last entry also removes
    // the bar's own map from the mappings.
    void applyMapping(const std::map<uint8_t, config::TMarokHotkeyActionSetting>* pBarMapping);
    void applyEntry(TActionButtonController& button, const config::TMarokHotkeyActionSetting& entry);
    // The setting that a hotkey of this button is bound to.
    config::TMarokHotkeyActionSetting triggerSetting(int buttonId) const;
    uint8_t currentChatMode() const;
    // The objects of the identity that the player carries, with its partner type's.
    quint32 carriedCount(const TIdentity& identity) const;
    std::shared_ptr<appearances::TAppearanceInstance> makeObject(const TIdentity& identity) const;
    void updateButtonEnabled(TActionButtonController& button, double magicLevel);
    // Writes a changed copy of the mappings back; the options reload every bar when it differs.
    template <typename TEdit>
    void editMapping(TEdit edit);
    // Does not check the number itself, so callers must have tested it with isButtonNumber first.
    void storeSpell(TActionButtonID buttonId, quint16 spell, const QString& parameters);

    QTimer m_requestObjectInfosTimer;
    bool m_characterOptionsChangePending = false;
    // Starts as true, but the manager overwrites it with its own value right after making the bar.
    bool m_firstVisibleButtonIdCanBeSaved = true;
    // Runs from 1 to 9 and is the outer key of the action-bar mappings; the button number is the
    // inner key.
    quint8 m_actionBarId;
    bool m_vertical;
    // Bars of the same place are given the same option, so they lock and unlock together.
    config::EClientOption m_lockOption;
    std::unique_ptr<config::TActionBarsQMLOptionsPage> m_pButtonsDisplayOptions;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<chat::TChatModeManager> m_pChatModeManager;
    // The storages and the engine are plain pointers that the bar does not own. They have to
    // outlive it, and the editing code tests them for null before use.
    game::TSpellInfoStorage* m_pSpellInfoStorage;
    game::TPassiveAbilityInfoStorage* m_pPassiveAbilityInfoStorage;
    QQmlEngine* m_pEngine;
    // The QPointers turn null when QML deletes the items, so a test before use is enough to avoid
    // a dangling pointer.
    QPointer<QQuickItem> m_pGameWindowQuickItem;
    QPointer<QQuickItem> m_pActionBarItem;
    ::shared::TQtConnectionManager m_connections;
    ::shared::TQtConnectionManager m_sessionConnections;
    TAssignSpellActionDialogController m_assignSpellDialog;
    TAssignObjectActionDialogController m_assignObjectDialog;
    TAssignTextActionDialogController m_assignTextDialog;
    TAssignPassiveAbilityActionDialogController m_assignPassiveAbilityDialog;
    TRecordKeyboardShortcutDialogController m_recordShortcutDialog;
    // With the next field, this is the state between onAssignHotkey and the accepted key sequence.
    // There is one pair for the whole bar, so opening the dialog for another button replaces it.
    int m_hotkeyAssignButtonId = 0;
    // The first key sequence the button had when the dialog opened, or an empty one when it had
    // none. This is the binding that the new sequence replaces.
    QKeySequence m_hotkeyAssignOriginalSequence;
    int m_firstVisibleButtonId = 0;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<container::TObjectAppearanceInstanceInfoStorage> m_pObjectInfoStorage;
    std::shared_ptr<container::TInventoryContainer> m_pInventoryContainer;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<game::TPlayerData> m_pPlayerData;
    std::shared_ptr<config::TActionBarOptions> m_pActionBarOptions;
    // Shared ownership of the buttons; the model list below holds raw pointers and keeps nothing
    // alive.
    std::vector<std::shared_ptr<TActionButtonController>> m_buttons;
    QList<QObject*> m_actionButtonModel;
    // Ordered by its own comparer, so identities that the comparer holds equal are kept once.
    TPendingIdentities m_pendingObjectInfos;
    bool m_gameLoginSuccessful = false;
};

}  // namespace marok::gamewindow
