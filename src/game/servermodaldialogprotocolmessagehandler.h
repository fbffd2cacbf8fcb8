#pragma once

#include <QObject>

#include <memory>

namespace marok::protobuf::protocol {
class GameclientMessageAnswerModalDialog;
class GameserverMessageShowModalDialog;
}  // namespace marok::protobuf::protocol

namespace marok::game {

// Opens the server's modal dialogs and sends the player's answers.
class TServerModalDialogProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TServerModalDialogProtocolMessageHandler(QObject* pParent = nullptr);
    ~TServerModalDialogProtocolMessageHandler() override;

public Q_SLOTS:
    // Server messages, as the session's queue passes them.
    virtual void handleShowModalDialogMessage(
        const marok::protobuf::protocol::GameserverMessageShowModalDialog& Message);

Q_SIGNALS:
    void sendAnswerModalDialog(const marok::protobuf::protocol::GameclientMessageAnswerModalDialog& Message);
};

}  // namespace marok::game
