#pragma once

#include "gamewindow/framework/dialogcontrollerbase.h"

#include <QKeySequence>
#include <QList>
#include <QString>

#include <memory>
#include <set>

namespace marok::input {
class TEventFilterManager;
}

namespace marok::gamewindow {

// Records the key combination of a hotkey. While it is open the event filter manager records
// every combination pressed instead of letting it act; the dialog shows it with notes on keys
// in use or reserved, and hands the chosen one (or an empty one, to clear) to its owner. Escape
// pressed alone cancels, as in every dialog; a button records Escape as the key.
class TRecordKeyboardShortcutDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString keySequence READ getKeySequenceText NOTIFY keySequenceChanged)
    Q_PROPERTY(bool keySequenceOccupied READ isKeySequenceOccupied NOTIFY keySequenceChanged)
    Q_PROPERTY(bool keySequenceHardcoded READ isKeySequenceHardcoded NOTIFY keySequenceChanged)
    Q_PROPERTY(QString actionDescription READ getActionDescription CONSTANT)
    Q_PROPERTY(bool chatModeOn READ isChatModeOn CONSTANT)
    Q_PROPERTY(bool onlySingleKey READ isOnlySingleKey CONSTANT)

public:
    static const QUrl DIALOG_URL;

    TRecordKeyboardShortcutDialogController(std::shared_ptr<input::TEventFilterManager> pEventFilterManager,
                                            QQmlEngine* pEngine, QQuickItem* pParentItem);
    ~TRecordKeyboardShortcutDialogController() override;

    void createDialogItem() override;

    QString getKeySequenceText() const;
    bool isKeySequenceOccupied() const;
    bool isKeySequenceHardcoded() const;
    QString getActionDescription() const { return m_actionDescription; }
    bool isChatModeOn() const { return m_chatModeOn; }
    bool isOnlySingleKey() const { return m_onlySingleKey; }
    const QKeySequence& getKeySequence() const { return m_keySequence; }

Q_SIGNALS:
    void keySequenceChanged(QKeySequence NewKeySequence);
    void keySequenceSelected(QKeySequence NewKeySequence);

public Q_SLOTS:
    void showDialog(bool ChatModeOn, bool OnlySingleKey, const QKeySequence& CurrentKeySequence,
                    const QString& ActionDescription, const std::set<QKeySequence>& OccupiedKeys);
    void onKeySequenceEntered(const QKeySequence& NewKeySequence);
    void onOkButtonClicked();
    void onClearButtonClicked();
    void onCancelButtonClicked();
    // Escape itself leaves the dialog, so it is recorded by a button of its own.
    void onRecordEscapeButtonClicked();
    Q_INVOKABLE void requestClose();

private:
    using TDialogControllerBase::showDialog;
    // Every way out: recording off, then the dialog closed.
    void finish();

    QList<QKeySequence> m_hardcodedKeySequences;
    QList<QKeySequence> m_modifierOnlyKeySequences;
    bool m_chatModeOn = false;
    bool m_onlySingleKey = false;
    QKeySequence m_keySequence;
    QKeySequence m_originalKeySequence;
    QString m_actionDescription;
    std::set<QKeySequence> m_occupiedKeys;
    std::shared_ptr<input::TEventFilterManager> m_pEventFilterManager;
};

}  // namespace marok::gamewindow
