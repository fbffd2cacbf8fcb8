/*
 * Takes the selected text of a QML text field, reached by property and method names, and publishes
 * it as a game action. Copying and cutting share one visibility test and one publishing step;
 * cutting also removes the text from the field.
 */
#include "gamewindow/framework/textcopycontroller.h"

#include "gameactions/clipboardactions.h"

#include <QVariant>

namespace marok::gamewindow {

const QString TEXT_COPY_CONTROLLER_PROPERTY_NAME = QStringLiteral("marokTextCopyController");

std::shared_ptr<TTextCopyController> textCopyControllerInstance;

namespace {

// A selection in a field that shows its text: echo mode 0 is the normal one.
bool hasVisibleSelection(const QObject& textInput)
{
    // An object without these properties counts as having no selection: a missing property is an
    // invalid QVariant, which reads as false.
    return textInput.property("hasSelection").toBool() && textInput.property("echoMode").toInt() == 0;
}

}  // namespace

TTextCopyController::TTextCopyController(QObject* pParent)
    : QObject(pParent)
{
}

TTextCopyController::~TTextCopyController() = default;

void TTextCopyController::cutFromTextInputQmlItemIfPossible(QObject* pTextInput)
{
    if (pTextInput == nullptr || !hasVisibleSelection(*pTextInput) || pTextInput->property("readOnly").toBool())
        return;
    // The text must be read before the removal below, which takes the selected characters out of
    // the field.
    const QString text = pTextInput->property("selectedText").toString();
    QMetaObject::invokeMethod(pTextInput, "remove", Q_ARG(int, pTextInput->property("selectionStart").toInt()),
                              Q_ARG(int, pTextInput->property("selectionEnd").toInt()));
    QMetaObject::invokeMethod(pTextInput, "deselect");
    publishCopy(text);
}

void TTextCopyController::copyFromTextInputQmlItemIfPossible(QObject* pTextInput)
{
    if (pTextInput != nullptr && hasVisibleSelection(*pTextInput))
        publishCopy(pTextInput->property("selectedText").toString());
}

void TTextCopyController::publishCopy(const QString& text)
{
    Q_EMIT publishGameAction(
        std::make_shared<gameactions::TGameActionCopyTextToClipboard>(COPY_TEXT_TO_CLIPBOARD_ACTION, text));
}

}  // namespace marok::gamewindow
