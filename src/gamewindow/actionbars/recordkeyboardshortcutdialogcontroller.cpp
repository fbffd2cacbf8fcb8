/*
 * Runs the dialog in which the user presses a new hotkey. While it is shown, the event filter
 * manager records key presses and reports them to onKeySequenceEntered, which tidies the sequence
 * and keeps it as the candidate. OK and Clear announce a selection before closing, Cancel closes
 * without one. Recording is a state shared with the manager, so each way out of the dialog has to
 * switch it off again through finish or the destructor.
 */
#include "gamewindow/actionbars/recordkeyboardshortcutdialogcontroller.h"

#include "input/eventfiltermanager.h"

#include <QtDebug>

#include <stdexcept>

namespace marok::gamewindow {

namespace {

// Arrow keys, with and without the keypad, and four more keypad keys. "Num+Left" and "Left" are
// different sequences, so both are listed.
QList<QKeySequence> reservedKeySequences()
{
    QList<QKeySequence> sequences;
    for (const char* text : {"Left", "Right", "Up", "Down", "Num+Left", "Num+Right", "Num+Up", "Num+Down", "Num+PgUp",
                             "Num+PgDown", "Num+Home", "Num+End"})
        sequences.append(QKeySequence(QString::fromLatin1(text), QKeySequence::NativeText));
    return sequences;
}

// Every combination of the four modifiers, Meta counting lowest, without a key.
QList<QKeySequence> modifierOnlyKeySequences()
{
    const int modifiers[] = {Qt::MetaModifier, Qt::ShiftModifier, Qt::AltModifier, Qt::ControlModifier};
    QList<QKeySequence> sequences;
    // Starts at 1 because 0 would be no modifier at all. Each bit picks one array entry: 6 is
    // binary 0110, bits 1 and 2, and gives Shift+Alt.
    for (int combination = 1; combination < 16; ++combination) {
        int flags = 0;
        for (int bit = 0; bit < 4; ++bit)
            if ((combination & (1 << bit)) != 0)
                flags |= modifiers[bit];
        sequences.append(QKeySequence(flags));
    }
    return sequences;
}

}  // namespace

const QUrl TRecordKeyboardShortcutDialogController::DIALOG_URL(
    QStringLiteral("qrc:/qml/RecordKeyboardShortcutDialog.qml"));

TRecordKeyboardShortcutDialogController::TRecordKeyboardShortcutDialogController(
    std::shared_ptr<input::TEventFilterManager> pEventFilterManager, QQmlEngine* pEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pEngine, pParentItem)
    , m_hardcodedKeySequences(reservedKeySequences())
    , m_modifierOnlyKeySequences(modifierOnlyKeySequences())
    , m_pEventFilterManager(std::move(pEventFilterManager))
{
    // The connection lasts as long as the controller; showDialog and finish merely switch the
    // recording. Without a manager the dialog still opens, but no pressed keys arrive.
    if (m_pEventFilterManager)
        connect(m_pEventFilterManager.get(), &input::TEventFilterManager::keyboardShortcutRecorded, this,
                &TRecordKeyboardShortcutDialogController::onKeySequenceEntered);
}

TRecordKeyboardShortcutDialogController::~TRecordKeyboardShortcutDialogController()
{
    // A dialog that goes while open leaves no recording behind.
    if (isDialogOpen() && m_pEventFilterManager) {
        m_pEventFilterManager->setRecordingShortcut(false);
        m_pEventFilterManager->updateEventFilters();
    }
}

void TRecordKeyboardShortcutDialogController::createDialogItem()
{
    if (dialogItem() == nullptr)
        createDialogItemFromUrl(DIALOG_URL);
}

QString TRecordKeyboardShortcutDialogController::getKeySequenceText() const
{
    // Qt reports Shift+Tab as Backtab. Just the shown text is changed; the sequence itself keeps
    // Backtab for comparisons.
    return m_keySequence.toString(QKeySequence::NativeText).replace(QStringLiteral("Backtab"), QStringLiteral("Tab"));
}

bool TRecordKeyboardShortcutDialogController::isKeySequenceOccupied() const
{
    return m_occupiedKeys.count(m_keySequence) != 0;
}

bool TRecordKeyboardShortcutDialogController::isKeySequenceHardcoded() const
{
    return m_hardcodedKeySequences.contains(m_keySequence);
}

void TRecordKeyboardShortcutDialogController::showDialog(bool ChatModeOn, bool OnlySingleKey,
                                                         const QKeySequence& CurrentKeySequence,
                                                         const QString& ActionDescription,
                                                         const std::set<QKeySequence>& OccupiedKeys)
{
    // The state has to be complete before the item is created, since the item reads its constant
    // properties at that point.
    m_chatModeOn = ChatModeOn;
    m_onlySingleKey = OnlySingleKey;
    m_keySequence = CurrentKeySequence;
    m_originalKeySequence = CurrentKeySequence;
    m_actionDescription = ActionDescription;
    m_occupiedKeys = OccupiedKeys;
    // The item reads the constant properties once: an open one is made anew.
    destroyDialogItem();
    try {
        createDialogItem();
    } catch (const std::exception& error) {
        qWarning() << "The hotkey dialog cannot be shown:" << error.what();
        return;
    }
    if (m_pEventFilterManager) {
        // Placed after the creation, so that a dialog that failed to appear does not start the
        // recording.
        m_pEventFilterManager->setRecordingShortcut(true);
        m_pEventFilterManager->updateEventFilters();
    }
    TDialogControllerBase::showDialog();
}

void TRecordKeyboardShortcutDialogController::onKeySequenceEntered(const QKeySequence& NewKeySequence)
{
    // The recorder takes every key, so the dialog's own way out is looked for here.
    if (NewKeySequence == QKeySequence(Qt::Key_Escape) && isDialogOpen()) {
        onCancelButtonClicked();
        return;
    }
    QKeySequence sequence = NewKeySequence;
    // An empty sequence has no last key to read, hence the second test.
    if (m_onlySingleKey && !sequence.isEmpty()) {
        const int last = sequence[sequence.count() - 1];
        // Keeps the last key without its modifiers: Ctrl+K, Ctrl+C becomes C. The keypad modifier
        // is not in the mask, so Num+Left stays distinct from Left.
        sequence = QKeySequence(last
                                & ~int(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    }
    // Modifiers held without a key, such as Ctrl+Shift, are no usable hotkey and count as empty.
    m_keySequence = m_modifierOnlyKeySequences.contains(sequence) ? QKeySequence() : sequence;
    Q_EMIT keySequenceChanged(m_keySequence);
}

void TRecordKeyboardShortcutDialogController::onOkButtonClicked()
{
    Q_EMIT keySequenceSelected(m_keySequence);
    finish();
}

void TRecordKeyboardShortcutDialogController::onClearButtonClicked()
{
    // The empty sequence is announced as the selection, which is how a receiver tells clearing
    // from cancelling.
    Q_EMIT keySequenceSelected(QKeySequence());
    finish();
}

void TRecordKeyboardShortcutDialogController::onCancelButtonClicked()
{
    finish();
}

void TRecordKeyboardShortcutDialogController::onRecordEscapeButtonClicked()
{
    // A pressed Escape cancels the open dialog, so this button is the way to choose Escape as the
    // hotkey. The dialog stays open for OK.
    m_keySequence = QKeySequence(Qt::Key_Escape);
    Q_EMIT keySequenceChanged(m_keySequence);
}

void TRecordKeyboardShortcutDialogController::requestClose()
{
    finish();
}

void TRecordKeyboardShortcutDialogController::finish()
{
    if (m_pEventFilterManager) {
        m_pEventFilterManager->setRecordingShortcut(false);
        // The manager is told to update after each switch of the recording state, here before the
        // dialog closes.
        m_pEventFilterManager->updateEventFilters();
    }
    closeDialog();
}

}  // namespace marok::gamewindow
