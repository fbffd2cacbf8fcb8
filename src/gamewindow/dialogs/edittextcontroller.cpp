/*
 * Runs one text dialog for several kinds of request. Each show function records in startRequest
 * how the answer must travel, fills the shared TEditTextUIData and then opens a fresh dialog, in
 * this order, because the view reads its data as constants. Submitting closes the dialog, cuts the
 * text to the limit and lets sendText choose the message by the recorded kind. Aborting closes it
 * without sending. The connections to the session's handler last until the next
 * connectToGameSession.
 */
#include "gamewindow/dialogs/edittextcontroller.h"

#include "appearances/appearancetype.h"
#include "appearances/objectappearanceinstance.h"
#include "appearances/specialappearances.h"
#include "game/igamesession.h"
#include "gameactions/reportactions.h"
#include "gamewindow/dialogs/edittextuidata.h"
#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_objects.pb.h"

#include <QtDebug>

#include <exception>
#include <limits>

namespace marok::gamewindow {

namespace edittextcontroller {

// Describes who wrote the text, then adds a prompt on a second line if it can be edited. A date
// counts only together with an author: text with a date but no author gives the "no author" line.
// An empty text ignores both and says only whether it can be written on.
QString objectTextDescription(const QString& author, const QString& date, bool textIsEmpty, bool editable)
{
    QString description;
    if (!textIsEmpty) {
        if (author.isEmpty())
            description = qtTrId("edit_text_no_author");
        else if (date.isEmpty())
            description = qtTrId("edit_text_name_only").arg(author);
        else
            description = qtTrId("edit_text_name_plus_date").arg(author, date);
    } else {
        description = qtTrId(editable ? "edit_text_writable" : "edit_text_unwritable");
    }
    if (editable)
        description += QLatin1Char('\n') + qtTrId("edit_text_enter_new_text");
    return description;
}

// Compares as size_t before converting, since a larger value would not survive the cast to int:
// 500 stays 500, while 3000000000 becomes 2147483647.
int clampedMaximumLength(size_t maximumLength)
{
    return maximumLength > size_t(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                   : int(maximumLength);
}

}  // namespace edittextcontroller

const QUrl TEditTextController::DIALOG_URL(QStringLiteral("qrc:/qml/EditTextDialog.qml"));

// The view data exists from construction on, so getModelData never returns null and uiData can
// always dereference it.
TEditTextController::TEditTextController(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
    , m_pUIData(std::make_unique<TEditTextUIData>())
{
}

// Defined here, where TEditTextUIData is complete; the header only declares that class, and the
// unique_ptr needs the full type to delete it.
TEditTextController::~TEditTextController() = default;

void TEditTextController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    closeDialog();
    // Without this the previous session's handler could still open dialogs here, whose answers
    // would then go to the new session.
    m_connections.disconnectAll();
    m_pGameSession = pGameSession;
    if (!m_pGameSession)
        return;
    // The session is kept even if it has no handler, so sendText has to ask for the handler and
    // check it again.
    const auto pHandler = m_pGameSession->getEditTextProtocolMessageHandler();
    if (!pHandler)
        return;
    using Handler = game::TEditTextProtocolMessageHandler;
    m_connections.addConnection(
        connect(pHandler.get(), &Handler::requestEditTextDialog, this, &TEditTextController::showEditTextDialog));
    m_connections.addConnection(
        connect(pHandler.get(), &Handler::requestEditListDialog, this, &TEditTextController::showEditListDialog));
    m_connections.addConnection(connect(pHandler.get(), &Handler::requestEditGuildMessageDialog, this,
                                        &TEditTextController::showEditGuildMessageDialog));
}

void TEditTextController::createDialogItem()
{
    createDialogItemFromUrl(DIALOG_URL);
}

QObject* TEditTextController::getModelData() const
{
    return m_pUIData.get();
}

// These four values outlive the dialog: submitNewText closes it first and sendText reads them
// afterwards. They must be set for each request, or an answer would go out under the previous
// one's identifier.
void TEditTextController::startRequest(EEditKind kind, game::TEditIdentifier identifier, game::EEditListType listType,
                                       const QString& author)
{
    m_editKind = kind;
    m_editIdentifier = identifier;
    m_listType = listType;
    m_textAuthor = author;
}

// Sets all the view data, including the parts only an object's text uses. Otherwise a house list
// opened after a letter would still show the letter's object and its warnings.
void TEditTextController::fillPlainEditableText(const QString& caption, const QString& text, const QString& description,
                                                int maximumLength)
{
    TEditTextUIData& data = *m_pUIData;
    data.m_dialogCaption = caption;
    data.m_editText = text;
    data.m_editDescription = description;
    data.m_maximumEditTextLength = maximumLength;
    data.m_textIsEditable = true;
    data.m_pObject.reset();
    data.m_showPhishingWarning = false;
    data.m_showRecentlyTradedWarning = false;
    data.m_showReportButton = false;
}

// Closing and creating anew is what brings new data to the screen: the properties of the view data
// have no notify signals, so an existing view would keep the old text. Fill the data before
// calling this.
void TEditTextController::openFreshDialog()
{
    closeDialog();
    createDialogItem();
    showDialog();
}

void TEditTextController::showEditTextDialog(
    game::TEditIdentifier EditIdentifier, const QString& Text, size_t MaximumTextLength,
    std::shared_ptr<appearances::TObjectAppearanceInstance> pAppearanceInstance, const QString& TextAuthor,
    bool RecentlyTraded, const QString& TextDate)
{
    startRequest(OBJECT_TEXT, EditIdentifier, game::EEditListType::UNKNOWN, TextAuthor);
    const appearances::TAppearanceType* pType = pAppearanceInstance ? &pAppearanceInstance->getAppearanceType()
                                                                    : nullptr;
    // A type that is writable once can be edited only while its text is empty, whereas a writable
    // type stays editable with text on it. Without an object the text is read-only.
    const bool editable = pType != nullptr && (pType->m_writable || (pType->m_writableOnce && Text.isEmpty()));
    const bool phishing = pType != nullptr && !TextAuthor.isEmpty()
        && pType->m_id == appearances::getSpecialMeaningAppearanceTypeIDs().m_stampedLetterID;
    // A report needs both a text and an author, so an empty or unsigned object offers no button
    // even if its type is reportable.
    const bool reportable = pType != nullptr && pType->m_reportable && !Text.isEmpty() && !TextAuthor.isEmpty();

    TEditTextUIData& data = *m_pUIData;
    data.m_dialogCaption = qtTrId(editable ? "edit_text_caption" : "edit_text_show_text");
    data.m_editText = Text;
    data.m_editDescription = edittextcontroller::objectTextDescription(TextAuthor, TextDate, Text.isEmpty(), editable);
    data.m_maximumEditTextLength = edittextcontroller::clampedMaximumLength(MaximumTextLength);
    data.m_textIsEditable = editable;
    // The parameter is empty after this move; whatever depends on the object has been worked out
    // above.
    data.m_pObject = std::move(pAppearanceInstance);
    data.m_showPhishingWarning = phishing;
    data.m_showRecentlyTradedWarning = RecentlyTraded;
    data.m_showReportButton = reportable;
    openFreshDialog();
}

void TEditTextController::showEditListDialog(game::TEditIdentifier EditIdentifier, const QString& Text,
                                             game::EEditListType EditListType)
{
    startRequest(HOUSE_LIST, EditIdentifier, EditListType, QString());
    fillPlainEditableText(qtTrId("edit_text_edit_list"), Text, qtTrId("edit_text_one_per_line"),
                          HOUSE_LIST_MAXIMUM_LENGTH);
    openFreshDialog();
}

void TEditTextController::showEditGuildMessageDialog(const QString& Text)
{
    // The identifier is 0 because the guild message is answered without one.
    startRequest(GUILD_MESSAGE, 0, game::EEditListType::UNKNOWN, QString());
    fillPlainEditableText(qtTrId("edit_text_caption"), Text, QString(), GUILD_MESSAGE_MAXIMUM_LENGTH);
    openFreshDialog();
}

void TEditTextController::showReadOnlyText(const QString& DialogCaption, const QString& Text)
{
    startRequest(OBJECT_TEXT, 0, game::EEditListType::UNKNOWN, QString());
    fillPlainEditableText(DialogCaption, Text, QString(), Text.length());
    // Has to follow fillPlainEditableText, which sets the flag to true. With it false,
    // submitNewText closes the dialog and sends nothing.
    m_pUIData->m_textIsEditable = false;
    openFreshDialog();
}

void TEditTextController::submitNewText(const QString& NewText)
{
    const bool editable = m_pUIData->m_textIsEditable;
    const int maximumLength = m_pUIData->m_maximumEditTextLength;
    closeDialog();
    // Lets go of the object as soon as the dialog is closed, instead of holding it until the next
    // request.
    m_pUIData->m_pObject.reset();
    // Nothing the player could change goes back to the server.
    if (!m_pGameSession || !editable)
        return;
    QString text = NewText;
    // The limit counts QString's UTF-16 units, not bytes. A guild message of 300 units is cut to
    // 255, and its UTF-8 form may still be longer than 255 bytes.
    if (text.length() > maximumLength) {
        qWarning() << "TEditTextController: the text is" << text.length() << "characters long, cut to" << maximumLength;
        text.truncate(maximumLength);
    }
    sendText(text);
}

// Requires a session, which submitNewText has checked. If the handler is gone, the text is dropped
// silently.
void TEditTextController::sendText(const QString& text)
{
    const auto pHandler = m_pGameSession->getEditTextProtocolMessageHandler();
    if (!pHandler)
        return;
    const std::string utf8 = text.toStdString();
    switch (m_editKind) {
    case OBJECT_TEXT: {
        protobuf::protocol::GameclientMessageEditText message;
        message.set_edit_id(m_editIdentifier);
        message.set_text(utf8);
        Q_EMIT pHandler->sendEditText(message);
        break;
    }
    case HOUSE_LIST:
        // An exception must not escape into Qt's event handling, so it ends here as a warning. The
        // dialog is closed by then, and the edited list is lost.
        try {
            pHandler->sendEditListAnswer(m_editIdentifier, text, m_listType);
        } catch (const std::exception& error) {
            qWarning() << "TEditTextController: the list is not sent:" << error.what();
        }
        break;
    case GUILD_MESSAGE: {
        protobuf::protocol::GameclientMessageEditGuildMessage message;
        message.set_text(utf8);
        Q_EMIT pHandler->sendEditGuildMessage(message);
        break;
    }
    }
}

void TEditTextController::abortEditing()
{
    closeDialog();
    m_pUIData->m_pObject.reset();
}

// Author and identifier come from startRequest. What the player has typed since is not included,
// as m_editText changes only when a request fills it.
void TEditTextController::reportText()
{
    Q_EMIT publishGameAction(
        std::make_shared<gameactions::TGameActionReportText>(m_textAuthor, m_editIdentifier, m_pUIData->m_editText));
}

}  // namespace marok::gamewindow
