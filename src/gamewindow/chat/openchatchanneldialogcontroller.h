#pragma once

#include "chat/chatprotocolmessagehandler.h"
#include "gamewindow/framework/dialogcontrollerbase.h"

#include <QStringList>
#include <QUrl>

#include <memory>
#include <vector>

namespace marok::gamewindow {

// The dialog in which the player picks a channel of the server's list to join, or names a
// character to open a private conversation with. A row outside the list is logged and opens
// nothing.
class TOpenChatChannelDialogController : public TDialogControllerBase
{
    Q_OBJECT

public:
    static const QUrl DIALOG_URL;

    TOpenChatChannelDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TOpenChatChannelDialogController() override;

    virtual void showChannelList(const marok::chat::TChatChannelIdentifierList& Channels);
    void createDialogItem() override;

    const QStringList& channelNames() const { return m_ChannelNames; }

Q_SIGNALS:
    void requestOpenChanel(std::shared_ptr<marok::chat::TChatChannelIdentifierBase> pChannelToOpen);

public Q_SLOTS:
    void onCancelClicked();
    virtual void onControllerFinished();
    void onOpenChannelFromList(int rowIndex);
    void onOpenPrivateChannelTo(QString Recipient);

private:
    std::vector<std::shared_ptr<marok::chat::TChatChannelIdentifierBase>> m_Channels;
    QStringList m_ChannelNames;
};

}  // namespace marok::gamewindow
