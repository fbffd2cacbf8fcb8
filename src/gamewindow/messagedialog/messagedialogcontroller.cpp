/*
 * Shows a message with a set of buttons in a QML dialog and turns clicks and key presses into
 * signals. Callers build buttons as values, mostly with the create functions, and pass them to
 * showMessage, which keeps heap copies in m_Buttons and gives those to the dialog item. Mouse and
 * keyboard input meet in onDialogButtonClicked, which emits the signals and then closes the dialog
 * if so configured. A new message replaces the copies, even from inside a signal handler, so
 * pointers to them must not be kept across an emission.
 */
#include "gamewindow/messagedialog/messagedialogcontroller.h"

#include <QQuickItem>

namespace marok::gamewindow {

const QUrl TMessageDialogController::DIALOG_URL(QStringLiteral("qrc:/qmlcomponents/MarokMessageDialog.qml"));

namespace {

// The static local makes the registration run once, when the first button is built.
void registerIdentifierTypeName()
{
    // For queued connections that name the type without its class.
    static const int typeId = qRegisterMetaType<EMessageDialogButtonIdentifier>("EMessageDialogButtonIdentifier");
    Q_UNUSED(typeId)
}

// Each flag is tested on its own, so they combine: RETURN_OR_ENTER | ESCAPE gives Return, Enter
// and Esc. With no flag set the list is empty and the button answers to clicks only.
std::vector<QKeySequence> keysOfFlags(int keyFlags)
{
    std::vector<QKeySequence> keys;
    // Qt treats Return and the keypad's Enter as different keys, so one flag has to add both.
    if ((keyFlags & TMessageDialogButton::RETURN_OR_ENTER) != 0) {
        keys.emplace_back(QStringLiteral("Return"));
        keys.emplace_back(QStringLiteral("Enter"));
    }
    if ((keyFlags & TMessageDialogButton::ESCAPE) != 0)
        keys.emplace_back(QStringLiteral("Esc"));
    return keys;
}

// The label is translated at the moment of the call and does not follow a later language change.
// Without a matching translation qtTrId returns the id itself, such as "ok".
TMessageDialogButton button(EMessageDialogButtonIdentifier identifier, const char* labelTextId, int keyFlags)
{
    return TMessageDialogButton(identifier, qtTrId(labelTextId), keyFlags);
}

}  // namespace

TMessageDialogButton::TMessageDialogButton(EMessageDialogButtonIdentifier identifier, QString label, int keyFlags)
    : m_identifier(identifier)
    , m_label(std::move(label))
    , m_keys(keysOfFlags(keyFlags))
{
    registerIdentifierTypeName();
}

TMessageDialogButton::TMessageDialogButton(EMessageDialogButtonIdentifier identifier, QString label,
                                           const QKeySequence& keySequence)
    : m_identifier(identifier)
    , m_label(std::move(label))
    , m_keys{keySequence}
{
    registerIdentifierTypeName();
}

// QObject cannot be copied, so this builds a new one under the same parent. Signal connections and
// dynamic properties stay with the source.
TMessageDialogButton::TMessageDialogButton(const TMessageDialogButton& other)
    : QObject(other.parent())
    , m_identifier(other.m_identifier)
    , m_label(other.m_label)
    , m_keys(other.m_keys)
{
}

TMessageDialogButton& TMessageDialogButton::operator=(const TMessageDialogButton& other)
{
    if (this != &other) {
        setParent(other.parent());
        m_identifier = other.m_identifier;
        m_label = other.m_label;
        m_keys = other.m_keys;
    }
    return *this;
}

TMessageDialogButton::~TMessageDialogButton() = default;

std::vector<TMessageDialogButton> createOkButtons()
{
    // A vector built from a braced list copies its elements, which is why the button needs a copy
    // constructor.
    return {
        button(TMessageDialogButton::OK, "ok", TMessageDialogButton::RETURN_OR_ENTER | TMessageDialogButton::ESCAPE)};
}

std::vector<TMessageDialogButton> createCancelButtons()
{
    return {button(TMessageDialogButton::CANCEL, "cancel",
                   TMessageDialogButton::RETURN_OR_ENTER | TMessageDialogButton::ESCAPE)};
}

std::vector<TMessageDialogButton> createOkCancelButtons()
{
    // The keys are split between the buttons, so that one key press matches only one of them.
    return {button(TMessageDialogButton::OK, "ok", TMessageDialogButton::RETURN_OR_ENTER),
            button(TMessageDialogButton::CANCEL, "cancel", TMessageDialogButton::ESCAPE)};
}

std::vector<TMessageDialogButton> createYesNoButtons()
{
    return {button(TMessageDialogButton::YES, "yes", TMessageDialogButton::RETURN_OR_ENTER),
            button(TMessageDialogButton::NO, "no", TMessageDialogButton::ESCAPE)};
}

TMessageDialogController::TMessageDialogController(QQmlEngine* engine, QQuickItem* parentItem, QObject* parent)
    : TDialogControllerBase(engine, parentItem, parent)
{
}

TMessageDialogController::~TMessageDialogController()
{
    // Uses deleteLater, so the buttons can briefly outlive the controller until the event loop
    // runs.
    deleteButtons();
}

void TMessageDialogController::showMessage(const QString& caption, const QString& message,
                                           const std::vector<TMessageDialogButton>& buttons)
{
    createDialogItem();
    QQuickItem* pItem = dialogItem();
    if (pItem != nullptr) {
        pItem->setProperty("textCentered", m_TextCentered);
        pItem->setProperty("useStyledText", m_UseStyledText);
        pItem->setProperty("caption", caption);
        pItem->setProperty("message", message);
    }
    // Runs even without an item, so no buttons of a former message remain. The old objects survive
    // until the event loop runs, by which time the item has its new list.
    deleteButtons();
    if (pItem == nullptr)
        return;
    QList<QObject*> buttonObjects;
    for (const TMessageDialogButton& given : buttons) {
        // Copies are needed because the caller's vector may be a temporary, while QML goes on
        // using the buttons after this call.
        auto* pCopy = new TMessageDialogButton(given);
        m_Buttons.push_back(pCopy);
        buttonObjects.append(pCopy);
    }
    // Emptied first, so that the view rebuilds its buttons even from an equal list.
    pItem->setProperty("buttons", QVariant::fromValue(QList<QObject*>()));
    pItem->setProperty("buttons", QVariant::fromValue(buttonObjects));
    showDialog();
}

void TMessageDialogController::setCheckBox(const QString& text, bool checked)
{
    // Creates the item if needed, so this can be called before showMessage, which leaves the check
    // box properties as they are.
    createDialogItem();
    if (QQuickItem* pItem = dialogItem()) {
        pItem->setProperty("checkBoxText", text);
        pItem->setProperty("checkBoxIsChecked", checked);
    }
}

bool TMessageDialogController::isCheckBoxChecked() const
{
    const QQuickItem* pItem = dialogItem();
    // Without an item, or when the property is missing, the result is false.
    return pItem != nullptr && pItem->property("checkBoxIsChecked").toBool();
}

void TMessageDialogController::createDialogItem()
{
    createDialogItemFromUrl(DIALOG_URL);
}

void TMessageDialogController::onDialogButtonClicked(QVariant Identifier, bool CheckBoxIsChecked)
{
    const int identifier = Identifier.toInt();
    // Sent for every identifier, before the narrower signal. An identifier outside the four cases
    // below is reported by this signal alone.
    Q_EMIT buttonClicked(EMessageDialogButtonIdentifier(identifier), CheckBoxIsChecked);
    switch (identifier) {
    case TMessageDialogButton::OK:
    case TMessageDialogButton::YES:
        Q_EMIT acceptClicked(CheckBoxIsChecked);
        break;
    case TMessageDialogButton::CANCEL:
    case TMessageDialogButton::NO:
        Q_EMIT discardClicked(CheckBoxIsChecked);
        break;
    default:
        break;
    }
    // Read after the signals, so a handler that changes the flag decides about this very click.
    if (m_CloseDialogOnButtonClick)
        closeDialog();
}

void TMessageDialogController::onDialogReturnKeyPressed()
{
    onKeySequencePressed(QKeySequence(QStringLiteral("Return")));
}

void TMessageDialogController::onDialogEscapeKeyPressed()
{
    onKeySequencePressed(QKeySequence(QStringLiteral("Esc")));
}

void TMessageDialogController::onDialogKeyPressed(int Key, int Modifiers)
{
    onKeySequencePressed(QKeySequence(Key, Modifiers));
}

void TMessageDialogController::onKeySequencePressed(const QKeySequence& keySequence)
{
    // Sizes and buttons are read again each time: a handler may show another message.
    for (std::size_t index = 0; index < m_Buttons.size(); ++index) {
        // A local copy, because the click below can replace m_Buttons while this loop is still
        // running.
        const std::vector<QKeySequence> keys = m_Buttons[index]->keys();
        for (const QKeySequence& key : keys) {
            // The size is checked again for each key. If a handler at index 1 shows a message with
            // one button, the size drops to 1 and the old button's remaining keys are skipped.
            if (key != keySequence || index >= m_Buttons.size())
                continue;
            onDialogButtonClicked(int(m_Buttons[index]->identifier()), isCheckBoxChecked());
        }
    }
}

void TMessageDialogController::deleteButtons()
{
    // Deletion is deferred because a click on one of these buttons may still be in progress and
    // QML may still refer to them. The list itself is empty at once.
    for (TMessageDialogButton* pButton : m_Buttons)
        pButton->deleteLater();
    m_Buttons.clear();
}

}  // namespace marok::gamewindow
