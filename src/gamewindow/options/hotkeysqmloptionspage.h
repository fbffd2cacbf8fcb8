/*
 * Declares the object through which QML reads and edits hotkey sets and their entries. The
 * properties expose the state, the invokable requests take indices from QML, and the answers of
 * the member dialog controllers have slots of their own. Because a request and its answer are
 * separate calls, the page remembers in members which preset request, confirmation or entry is
 * still open. Two kinds of number run through the interface: indices among the visible entries, as
 * QML counts them, and positions in m_entries, as the private helpers take them.
 */
#pragma once

#include "appearances/objectappearanceinstancetypeid.h"
#include "config/hotkeyoptions.h"
#include "gameactions/gameaction.h"
#include "gamewindow/actionbars/assignobjectactiondialogcontroller.h"
#include "gamewindow/actionbars/assignspellactiondialogcontroller.h"
#include "gamewindow/actionbars/assigntextactiondialogcontroller.h"
#include "gamewindow/actionbars/recordkeyboardshortcutdialogcontroller.h"
#include "gamewindow/dialogs/genericentertextdialogcontroller.h"
#include "gamewindow/framework/optionpageqmlwrapperbase.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace marok::appearances {
// Forward declarations are enough here because these types appear only behind pointers, references
// and shared_ptr; a source file that dereferences one needs its full header.
class TAppearanceInstance;
class TAppearanceInstanceFactory;
}  // namespace marok::appearances
namespace marok::game {
class IGameSession;
class TSpellInfoStorage;
}  // namespace marok::game
namespace marok::input {
class TEventFilterManager;
}

namespace marok::config {

class TMarokHotkeyActionSettingQmlWrapper;

// The three hotkey pages of the options dialog in one object: the fixed game actions, the
// action-button keys and the custom keys (text, spell or object). Every edit goes at once into
// the page's copy of the hotkey options, so that switching page, chat mode or preset loses
// nothing; the copy reaches the client options when the dialog applies.
class THotkeysQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(EHotkeyMode hotkeyMode READ hotkeyMode NOTIFY hotkeyModeChanged)
    Q_PROPERTY(bool autoSwitchHotkeyPreset READ autoSwitchHotkeyPreset WRITE setAutoSwitchHotkeyPreset NOTIFY
                   autoswitchHotkeyPresetChanged)
    Q_PROPERTY(bool chatModeOn READ chatModeOn WRITE setChatModeOn NOTIFY hotkeySetsChanged)
    Q_PROPERTY(QStringList hotkeySetNamesModel READ hotkeySetNamesModel NOTIFY hotkeySetsChanged)
    Q_PROPERTY(int hotkeySetNamesIndex READ hotkeySetNamesIndex WRITE setHotkeySetNamesIndex NOTIFY hotkeySetsChanged)
    Q_PROPERTY(QList<QObject*> hotkeyModel READ hotkeyModel NOTIFY hotkeyListModelChanged)
    Q_PROPERTY(QString nameFilter READ nameFilter WRITE setNameFilter NOTIFY hotkeyListModelChanged)

public:
    // QML can read the mode but not assign it: the property has no WRITE, and setHotkeyMode is
    // neither a slot nor invokable, so the mode is switched from C++.
    enum EHotkeyMode : int { DefaultHotkeys = 0, ActionButtons = 1, CustomHotkeys = 2 };
    Q_ENUM(EHotkeyMode)

    // The button id the assign dialogs are opened with: no action bar is meant.
    static constexpr quint8 HOTKEY_DIALOG_BUTTON_ID = 255;
    static constexpr int PRESET_NAME_MAXIMUM_LENGTH = 29;

    // The engine, the dialog parent item and the spell source are kept as raw pointers, so they
    // must outlive their use by the page; the appearance factory is co-owned through its
    // shared_ptr.
    THotkeysQMLOptionsPage(QQmlEngine* pEngine, QQuickItem* pDialogParentItem, game::TSpellInfoStorage* pSpellSource,
                           std::shared_ptr<input::TEventFilterManager> pEventFilterManager,
                           std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
                           QObject* pParent = nullptr);
    ~THotkeysQMLOptionsPage() override;

    void loadFromClientOptions(const TClientOptions& options) override;
    // Being const, this writes into the options passed in and leaves the page's own copy as it is,
    // so editing can go on after an apply.
    void applyToClientOptions(TClientOptions& options) const override;

    EHotkeyMode hotkeyMode() const { return m_hotkeyMode; }
    void setHotkeyMode(EHotkeyMode mode);
    // Read straight from the options copy instead of from a flag of its own, so the two cannot
    // drift apart. Chat mode, in contrast, is state of the page.
    bool autoSwitchHotkeyPreset() const { return m_hotkeyOptions.autoSwitchHotkeyPreset(); }
    void setAutoSwitchHotkeyPreset(bool enabled);
    // Shares hotkeySetsChanged with the preset names and the preset index, so a single emission
    // makes QML read all three again.
    bool chatModeOn() const { return m_chatModeOn; }
    void setChatModeOn(bool on);
    QStringList hotkeySetNamesModel() const { return m_hotkeyOptions.hotkeySetNameList(); }
    int hotkeySetNamesIndex() const;
    void setHotkeySetNamesIndex(int index);
    // Holds only what the name filter lets through, so an index into this list is not an index
    // into entries().
    QList<QObject*> hotkeyModel() const;
    QString nameFilter() const { return m_nameFilter; }
    // The filter has the same notify signal as the model, so bindings to the list refresh when
    // that signal reports a new filter.
    void setNameFilter(const QString& filter);

    void resetCurrentHotkeySetToDefaults();
    void removeActionBarFromCurrentHotkeySet(quint8 actionBarNumber);
    // The controls page's rotation keys, which block walk keys with those modifiers.
    void setRotationKeys(bool rotateWithAlt, bool rotateWithShift, bool rotateWithCtrl);
    // The spell dialog lists the session's spells.
    void setGameSession(const std::shared_ptr<game::IGameSession>& pGameSession);
    void closeDialogs();

    // Refers to the live copy, whose contents move with every later edit; copy it if a snapshot is
    // needed.
    const THotkeyOptions& hotkeyOptions() const { return m_hotkeyOptions; }
    // Every entry, hidden ones included, in display order.
    const QList<QObject*>& entries() const { return m_entries; }
    // This and the following accessors hand out members by reference, valid only as long as the
    // page exists.
    gamewindow::TGenericEnterTextDialogController& enterTextDialog() { return m_enterTextDialog; }
    gamewindow::TMessageDialogController& messageDialog() { return m_messageDialog; }
    gamewindow::TAssignSpellActionDialogController& assignSpellDialog() { return m_assignSpellDialog; }
    gamewindow::TAssignObjectActionDialogController& assignObjectDialog() { return m_assignObjectDialog; }
    gamewindow::TAssignTextActionDialogController& assignTextDialog() { return m_assignTextDialog; }
    gamewindow::TRecordKeyboardShortcutDialogController& recordShortcutDialog() { return m_recordShortcutDialog; }

    // Add, rename and clone share one text dialog; the name comes back later through
    // onPresetTextEntered.
    Q_INVOKABLE void requestAddPreset();
    Q_INVOKABLE void requestRenameCurrentPreset();
    Q_INVOKABLE void requestCloneCurrentPreset();
    Q_INVOKABLE void requestRemoveCurrentPreset();
    // The index counts visible entries and must be translated before m_entries is touched. With
    // entries A, B and C and a filter that hides A, index 0 means B, which is at position 1.
    Q_INVOKABLE void requestEditActionForHotkey(int HotkeyActionSettingIndex);
    // The second index picks one of the key sequences of the action, since an action can have more
    // than one.
    Q_INVOKABLE void requestEnterNewHotkeyForAction(int HotkeyActionSettingIndex, int KeySequenceIndex);
    Q_INVOKABLE void requestAddNewCustomHotkey();

Q_SIGNALS:
    void hotkeyModeChanged();
    void autoswitchHotkeyPresetChanged();
    void hotkeySetsChanged();
    void hotkeyListModelChanged();
    // The type is spelled with its full namespace because moc records signal and slot signatures
    // as written, and string-based connections and queued metatype lookups compare that text.
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    // The signal brings no argument, so m_pendingConfirmation has to be set before the message
    // dialog is shown to tell what is being confirmed.
    void onMessageDialogConfirmed();
    // Only the text arrives; m_pendingPresetRequest decides whether it names an added, cloned or
    // renamed preset.
    void onPresetTextEntered(const QString& EnteredText);
    // Only the sequence arrives, so the entry it belongs to must come from m_pCurrentEntry.
    void onNewKeySequenceSelectedForCurrentHotkeyActionSetting(const QKeySequence& NewKeySequence);
    // The assign dialogs speak in action button ids, so here the entry's index travels inside a
    // TActionButtonID instead of a plain int.
    void onObjectAssignedToHotkeyAction(
        marok::gamewindow::TActionButtonID HotkeyActionSettingIndex,
        marok::appearances::TObjectAppearanceInstanceTypeID ObjectAppearanceInstanceTypeID,
        marok::config::EHotkeyUseObjectType UseObjectType, bool UseEquipSmartMode);
    void onTextAssignedToHotkeyAction(marok::gamewindow::TActionButtonID HotkeyActionSettingIndex, const QString& Text,
                                      bool SendAutomatically);
    void onSpellAssignedToHotkeyAction(marok::gamewindow::TActionButtonID HotkeyActionSettingIndex, quint16 Spell,
                                       const QString& Parameters);

private:
    enum EPresetRequest : int { NoPresetRequest = 0, AddPreset = 1, ClonePreset = 2, RenamePreset = 3 };

    quint8 chatMode() const;
    void updateHotkeyListModel();
    // Const, so it can only return a new list; putting that list into m_entries is left to a
    // non-const caller.
    QList<QObject*> buildHotkeyList() const;
    bool matchesFilter(const TMarokHotkeyActionSettingQmlWrapper& entry) const;
    std::shared_ptr<appearances::TAppearanceInstance> objectOf(const TMarokHotkeyActionSetting& setting) const;
    void writeHotkeyListToOptions(bool keepUnbound);
    // The position in the list of QML's index among the visible entries; at or beyond the end
    // for an index beyond them.
    int positionOfVisibleIndex(int index) const;
    // Expects a position in m_entries. An index straight from QML would reach the wrong entry as
    // soon as the filter hides an earlier one.
    TMarokHotkeyActionSettingQmlWrapper* entryAt(int position) const;
    void showHotkeyContextMenu(int position);
    void openSpellDialog(int position);
    void openObjectDialog(int position);
    void openTextDialog(int position);
    void clearActionAt(int position);
    // Assigns a fresh setting to the entry at the position (a new entry outside the list).
    void assignSetting(int position, const TMarokHotkeyActionSetting& setting,
                       std::shared_ptr<appearances::TAppearanceInstance> pInstance);
    void showPresetNameDialog(EPresetRequest request, const char* captionId, const char* textId,
                              const QString& initialText);
    void showRecordKeySequenceDialog(const QKeySequence& keySequence, TMarokHotkeyActionSettingQmlWrapper* pEntry);

    ::shared::TQtConnectionManager m_connections;
    EHotkeyMode m_hotkeyMode = DefaultHotkeys;
    QQmlEngine* m_pQmlEngine;
    QQuickItem* m_pDialogParentItem;
    game::TSpellInfoStorage* m_pSpellSource;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    gamewindow::TGenericEnterTextDialogController m_enterTextDialog;
    // NoPresetRequest is the idle state; the other values say what the open text dialog is for.
    EPresetRequest m_pendingPresetRequest = NoPresetRequest;
    gamewindow::TMessageDialogController m_messageDialog;
    int m_pendingConfirmation = 0;
    gamewindow::TAssignSpellActionDialogController m_assignSpellDialog;
    gamewindow::TAssignObjectActionDialogController m_assignObjectDialog;
    gamewindow::TAssignTextActionDialogController m_assignTextDialog;
    gamewindow::TRecordKeyboardShortcutDialogController m_recordShortcutDialog;
    // Does not own the entry. It must be reset whenever that entry is destroyed, since a raw
    // pointer does not notice the deletion.
    TMarokHotkeyActionSettingQmlWrapper* m_pCurrentEntry = nullptr;
    QKeySequence m_recordedKeySequence;
    THotkeyOptions m_hotkeyOptions;
    // QList does not delete the objects its pointers refer to, so dropping an entry from the list
    // does not free it.
    QList<QObject*> m_entries;
    QString m_nameFilter;
    bool m_chatModeOn = true;
    // These three hold the rotation modifiers and start out false, so no walk key is blocked on
    // their account until setRotationKeys is called.
    bool m_rotateWithAlt = false;
    bool m_rotateWithShift = false;
    bool m_rotateWithCtrl = false;
};

}  // namespace marok::config
