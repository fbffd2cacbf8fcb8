/*
 * Shows a list of chat channels and turns the player's choice into the requestOpenChanel signal.
 * showChannelList fills the two member lists, whose equal indices let a row number from the view
 * find its channel again. Choosing, naming a recipient and cancelling close the dialog before
 * their signal goes out; an invalid row leaves it as it is.
 */
#include "gamewindow/chat/openchatchanneldialogcontroller.h"

#include "chat/chatchannelidentifier.h"

#include <QQuickItem>
#include <QtDebug>

namespace marok::gamewindow {

const QUrl TOpenChatChannelDialogController::DIALOG_URL(QStringLiteral("qrc:/qml/OpenChatChannelDialog.qml"));

TOpenChatChannelDialogController::TOpenChatChannelDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                                                   QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
{
}

TOpenChatChannelDialogController::~TOpenChatChannelDialogController() = default;

void TOpenChatChannelDialogController::createDialogItem()
{
    // An existing item is reused, so showing the list again does not load the view twice.
    if (dialogItem() == nullptr)
        createDialogItemFromUrl(DIALOG_URL);
}

void TOpenChatChannelDialogController::showChannelList(const marok::chat::TChatChannelIdentifierList& Channels)
{
    createDialogItem();
    m_Channels = Channels;
    m_ChannelNames.clear();
    // A null channel still gets an empty name: left out, it would shift the rows after it against
    // m_Channels.
    for (const auto& pChannel : m_Channels)
        m_ChannelNames << (pChannel ? pChannel->getDisplayName() : QString());
    if (dialogItem() != nullptr)
        dialogItem()->setProperty("channelsModel", m_ChannelNames);
    showDialog();
}

void TOpenChatChannelDialogController::onOpenChannelFromList(int rowIndex)
{
    // With three channels, rows 0 to 2 pass, while -1 and 3 are logged.
    if (rowIndex < 0 || rowIndex >= int(m_Channels.size())) {
        qWarning() << "The open-channel dialog chose row" << rowIndex << "of" << m_Channels.size()
                   << "channels: nothing is opened";
        return;
    }
    closeDialog();
    Q_EMIT requestOpenChanel(m_Channels[size_t(rowIndex)]);
}

void TOpenChatChannelDialogController::onOpenPrivateChannelTo(QString Recipient)
{
    closeDialog();
    Q_EMIT requestOpenChanel(std::make_shared<marok::chat::TMessageToChatChannelIdentifier>(Recipient));
}

void TOpenChatChannelDialogController::onCancelClicked()
{
    closeDialog();
    Q_EMIT abort();
}

void TOpenChatChannelDialogController::onControllerFinished()
{
    destroyDialogItem();
}

}  // namespace marok::gamewindow
