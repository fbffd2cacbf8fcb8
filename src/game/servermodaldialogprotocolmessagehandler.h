#pragma once

#include "game/servermodaldialogdata.h"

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

    // Builds the answer naming the dialog, the pressed button and the chosen entry, and sends it.
    void sendModalDialogAnswer(quint32 dialogId, quint32 buttonValue, quint32 choiceValue);

public Q_SLOTS:
    // Server messages, as the session's queue passes them.
    virtual void handleShowModalDialogMessage(
        const marok::protobuf::protocol::GameserverMessageShowModalDialog& Message);

Q_SIGNALS:
    void openModalDialog(const marok::game::TServerModalDialogData& RequestedDialog);
    void sendAnswerModalDialog(const marok::protobuf::protocol::GameclientMessageAnswerModalDialog& Message);
};

}  // namespace marok::game
