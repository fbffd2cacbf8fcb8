/*
 * Runs a text prompt whose settings stay in the controller and are copied into a QML item when
 * that item is made. Opening stores the text, makes the item if there is none, and shows it. The
 * ok and cancel slots close the dialog before they emit, so a directly connected owner may open it
 * again from its slot.
 */
#include "gamewindow/dialogs/genericentertextdialogcontroller.h"

#include <QQuickItem>

#include <algorithm>

namespace marok::gamewindow {

void setEnterTextItemProperties(QQuickItem* pItem, const TEnterTextItemProperties& properties)
{
    if (pItem == nullptr)
        return;
    pItem->setProperty("caption", properties.caption);
    pItem->setProperty("description", properties.description);
    // Clamped before the cast: a length of -1 becomes 0 here instead of 4294967295.
    pItem->setProperty("maxInputLength", uint(std::max(properties.maxInputLength, 0)));
    pItem->setProperty("enteredText", properties.enteredText);
    pItem->setProperty("intOnly", properties.intOnly);
}

const QUrl TGenericEnterTextDialogController::DIALOG_URL(QStringLiteral("qrc:/qml/GenericEnterTextDialog.qml"));

TGenericEnterTextDialogController::TGenericEnterTextDialogController(QString caption, QString description,
                                                                     int maxInputLength, QQmlEngine* pEngine,
                                                                     QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
    , m_caption(std::move(caption))
    , m_description(std::move(description))
    , m_maxInputLength(maxInputLength)
{
}

TGenericEnterTextDialogController::TGenericEnterTextDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem)
    : TGenericEnterTextDialogController(QString(), QString(), 0, pEngine, pParentItem)
{
}

TGenericEnterTextDialogController::~TGenericEnterTextDialogController() = default;

void TGenericEnterTextDialogController::showDialogWithText(const QString& text)
{
    // Must be stored before createDialogItem(), which copies m_enteredText into a new item.
    m_enteredText = text;
    createDialogItem();
    showDialog();
}

void TGenericEnterTextDialogController::setCaption(const QString& caption)
{
    m_caption = caption;
    if (QQuickItem* pItem = dialogItem())
        pItem->setProperty("caption", m_caption);
}

void TGenericEnterTextDialogController::createDialogItem()
{
    // With an item still there nothing is copied, so a changed description, length or digits flag
    // has to wait for a newly made one.
    if (dialogItem() != nullptr)
        return;
    createDialogItemFromUrl(DIALOG_URL);
    setEnterTextItemProperties(dialogItem(), {m_caption, m_description, m_maxInputLength, m_enteredText, m_digitsOnly});
}

void TGenericEnterTextDialogController::onOkClicked(const QString& EnteredText)
{
    closeDialog();
    // Spaces alone show as no text, in a caption or a list, so they count as none.
    if (EnteredText.trimmed().isEmpty() && !m_acceptEmpty) {
        // Without m_acceptEmpty, an entry of three spaces ends here as an abort; with it, the
        // spaces are passed on untrimmed.
        m_enteredText.clear();
        Q_EMIT abort();
        return;
    }
    m_enteredText = EnteredText;
    Q_EMIT textEntered(EnteredText);
}

void TGenericEnterTextDialogController::onCancelClicked()
{
    // m_enteredText is not touched, so getEnteredText() still returns what was stored before the
    // cancel.
    closeDialog();
    Q_EMIT abort();
}

void TGenericEnterTextDialogController::onControllerFinished()
{
    destroyDialogItem();
}

}  // namespace marok::gamewindow
