#pragma once

#include "game/blessingdialogdata.h"

#include <QObject>

#include <memory>

namespace marok::protobuf::protocol {
class GameclientMessageBlessingsDialog;
class GameserverMessageBlessingsDialog;
}  // namespace marok::protobuf::protocol

namespace marok::game {

// Opens the blessings dialog with the server's data.
class TBlessingsProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TBlessingsProtocolMessageHandler(QObject* pParent = nullptr);
    ~TBlessingsProtocolMessageHandler() override;

    // Asks the server for the blessings dialog's data.
    void sendBlessingsDialogRequest();

public Q_SLOTS:
    // Server messages, as the session's queue passes them.
    virtual void handleBlessingsDialogMessage(
        const marok::protobuf::protocol::GameserverMessageBlessingsDialog& Message);

Q_SIGNALS:
    void sendBlessingsDialog(const marok::protobuf::protocol::GameclientMessageBlessingsDialog& Message);
    void requestBlessingsDialog(const marok::game::TBlessingDialogData& BlessingDialogData);
};

}  // namespace marok::game
