/*
 * Translates between the protobuf messages for modal dialogs and the plain data the client works
 * with. An incoming message is copied field by field into a TServerModalDialogData and emitted as
 * openModalDialog; an answer goes the other way, from three numbers into a message emitted as
 * sendAnswerModalDialog. No dialog is remembered between the two, so the caller has to bring the
 * dialog id back with the answer.
 */
#include "game/servermodaldialogprotocolmessagehandler.h"

#include "protobuf/protocol/gameclient_reports_requests.pb.h"
#include "protobuf/protocol/gameserver_dialogs_imbuing_questlog.pb.h"

namespace marok::game {

namespace {

// Serves choices and buttons alike, as it needs only size(), iteration, value() and label(). The
// order of the message is kept, so a row index can be used to look up its entry.
template <typename Pairs>
std::vector<TServerModalDialogEntry> dialogEntriesOf(const Pairs& pairs)
{
    std::vector<TServerModalDialogEntry> entries;
    entries.reserve(static_cast<std::size_t>(pairs.size()));
    for (const auto& pair : pairs)
        entries.push_back({pair.value(), QString::fromStdString(pair.label())});
    return entries;
}

}  // namespace

// Turns a row into the id the server gave it. With two entries, rows 0 and 1 give their ids; -1
// and 2 give NO_MODAL_DIALOG_ENTRY.
quint32 modalDialogEntryValue(const std::vector<TServerModalDialogEntry>& entries, int rowIndex)
{
    if (rowIndex < 0 || static_cast<std::size_t>(rowIndex) >= entries.size())
        return NO_MODAL_DIALOG_ENTRY;
    return entries[static_cast<std::size_t>(rowIndex)].m_id;
}

TServerModalDialogProtocolMessageHandler::TServerModalDialogProtocolMessageHandler(QObject* pParent)
    : QObject(pParent)
{
}

TServerModalDialogProtocolMessageHandler::~TServerModalDialogProtocolMessageHandler() = default;

void TServerModalDialogProtocolMessageHandler::handleShowModalDialogMessage(
    const marok::protobuf::protocol::GameserverMessageShowModalDialog& Message)
{
    TServerModalDialogData data;
    data.m_dialogId = Message.dialog_id();
    data.m_title = QString::fromStdString(Message.title());
    data.m_text = QString::fromStdString(Message.text());
    data.m_selectionEntries = dialogEntriesOf(Message.choices());
    data.m_answerButtons = dialogEntriesOf(Message.buttons());
    data.m_defaultEnterButtonIndex = static_cast<int>(Message.enter_button_id());
    data.m_defaultEscapeButtonIndex = Message.escape_button_id();
    data.m_keepOpen = Message.keep_open_on_session_end();
    // The dialog is a local passed by reference, so a directly connected slot that keeps it must
    // copy it.
    Q_EMIT openModalDialog(data);
}

void TServerModalDialogProtocolMessageHandler::sendModalDialogAnswer(quint32 dialogId, quint32 buttonValue,
                                                                     quint32 choiceValue)
{
    marok::protobuf::protocol::GameclientMessageAnswerModalDialog answer;
    answer.set_dialog_id(dialogId);
    answer.set_button_id(buttonValue);
    answer.set_choice_id(choiceValue);
    Q_EMIT sendAnswerModalDialog(answer);
}

}  // namespace marok::game
