/*
 * Asks for the e-mailed code and reports the outcome as a signal: textEntered with the code, abort
 * for cancel or an empty input, or buttonClicked, which leaves the dialog open. The controller's
 * fields hold the state and the QML item shows it. createDialogItem copies the texts, the length
 * limit and the button's visibility into a new item, and the setters pass later changes on through
 * setItemProperty.
 */
#include "gamewindow/logindialogs/twofactoremailcodedialogcontroller.h"

#include "gamewindow/dialogs/genericentertextdialogcontroller.h"

#include <QQuickItem>
#include <QVariant>

namespace marok::gamewindow {

const QUrl TTwoFactorEMailCodeEnterTextDialogController::DIALOG_URL(
    QStringLiteral("qrc:/qml/TwoFactorEMailTextEnterDialog.qml"));

TTwoFactorEMailCodeEnterTextDialogController::TTwoFactorEMailCodeEnterTextDialogController(
    QString caption, QString description, QString buttonDescription, bool buttonVisible, int maxInputLength,
    QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
    , m_caption(std::move(caption))
    , m_description(std::move(description))
    , m_buttonDescription(std::move(buttonDescription))
    , m_buttonVisible(buttonVisible)
    , m_maxInputLength(maxInputLength)
{
}

TTwoFactorEMailCodeEnterTextDialogController::~TTwoFactorEMailCodeEnterTextDialogController() = default;

void TTwoFactorEMailCodeEnterTextDialogController::openDialog(const QString& text)
{
    // Stored first, because createDialogItem hands it to a new item.
    m_enteredText = text;
    createDialogItem();
    showDialog();
}

void TTwoFactorEMailCodeEnterTextDialogController::createDialogItem()
{
    if (dialogItem() != nullptr)
        return;
    createDialogItemFromUrl(DIALOG_URL);
    setItemProperty("buttonDescription", m_buttonDescription);
    setEnterTextItemProperties(dialogItem(), {m_caption, m_description, m_maxInputLength, m_enteredText, m_intOnly});
    setItemProperty("buttonVisible", m_buttonVisible);
}

void TTwoFactorEMailCodeEnterTextDialogController::setButtonVisible(bool visible)
{
    m_buttonVisible = visible;
    setItemProperty("buttonVisible", visible);
}

void TTwoFactorEMailCodeEnterTextDialogController::setAdditionalInfo(const QString& text)
{
    m_additionalInfo = text;
    setItemProperty("additionalInfo", text);
}

void TTwoFactorEMailCodeEnterTextDialogController::setAdditionalInfoTextVisible(bool visible)
{
    m_additionalInfoTextVisible = visible;
    setItemProperty("additionalInfoTextVisible", visible);
}

void TTwoFactorEMailCodeEnterTextDialogController::onCancelClicked()
{
    // Closed before the signal, so that a slot may open another dialog without this close
    // following it.
    closeDialog();
    Q_EMIT abort();
}

void TTwoFactorEMailCodeEnterTextDialogController::onOkClicked(const QString& EnteredText)
{
    closeDialog();
    // Ok on an empty input is an abort; the stored text is cleared so that an earlier code cannot
    // be taken for the answer.
    if (EnteredText.isEmpty()) {
        m_enteredText.clear();
        Q_EMIT abort();
        return;
    }
    m_enteredText = EnteredText;
    Q_EMIT textEntered(EnteredText);
}

void TTwoFactorEMailCodeEnterTextDialogController::onButtonClicked()
{
    Q_EMIT buttonClicked();
}

void TTwoFactorEMailCodeEnterTextDialogController::onControllerFinished()
{
    // Only the item goes. The fields stay, and the next openDialog builds a new item from them.
    destroyDialogItem();
}

void TTwoFactorEMailCodeEnterTextDialogController::setItemProperty(const char* name, const QVariant& value)
{
    // Without an item nothing happens here; the button's flag still reaches a later item through
    // its field.
    if (QQuickItem* pItem = dialogItem())
        pItem->setProperty(name, value);
}

}  // namespace marok::gamewindow
