/*
 * Puts two message dialogs behind calls that log a std::exception raised while showing, so the
 * purchase step that wanted the message carries on.
 */
#include "gamewindow/store/storenotices.h"

#include "gamewindow/messagedialog/messagedialogcontroller.h"

#include <QtDebug>

#include <exception>

namespace marok::gamewindow {

TStoreNotices::TStoreNotices(QQmlEngine* pEngine, QQuickItem* pParentItem)
    : m_pMessageDialog(std::make_shared<TMessageDialogController>(pEngine, pParentItem))
    , m_pInformationDialog(std::make_shared<TMessageDialogController>(pEngine, pParentItem))
{
    // Set once for the life of the dialogs, since the calls that show a message pass only caption,
    // text and buttons.
    m_pMessageDialog->m_CloseDialogOnButtonClick = true;
    m_pMessageDialog->m_TextCentered = true;
    m_pInformationDialog->m_CloseDialogOnButtonClick = true;
}

TStoreNotices::~TStoreNotices() = default;

// The caption is a translation id that is looked up here; the message is shown as given, so the
// caller translates it.
void TStoreNotices::showMessage(const char* captionId, const QString& message)
{
    try {
        m_pMessageDialog->showMessage(qtTrId(captionId), message, createOkButtons());
    } catch (const std::exception& error) {
        qWarning() << "The store message cannot be shown:" << error.what();
    }
}

// Uses the same box as showMessage, so closeMessage takes it down when the server answers.
void TStoreNotices::showProcessing()
{
    showMessage("store_processing_order_caption", qtTrId("store_processing_order"));
}

void TStoreNotices::showInformation(const QString& message)
{
    try {
        m_pInformationDialog->showMessage(qtTrId("store_information"), message, createOkButtons());
    } catch (const std::exception& error) {
        qWarning() << "The store information cannot be shown:" << error.what();
    }
}

void TStoreNotices::closeMessage()
{
    m_pMessageDialog->closeDialog();
}

void TStoreNotices::closeAll()
{
    m_pMessageDialog->closeDialog();
    m_pInformationDialog->closeDialog();
}

}  // namespace marok::gamewindow
