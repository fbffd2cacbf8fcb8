#pragma once

#include "game/edittextprotocolmessagehandler.h"
#include "gameactions/gameaction.h"
#include "gamewindow/framework/dialogcontrollerbase.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QString>
#include <QUrl>

#include <cstddef>
#include <memory>

namespace marok::game {
class IGameSession;
}

namespace marok::gamewindow {

class TEditTextUIData;

// Reads and writes the texts the server hands out (an object's text, a house list, the guild
// message) and sends the result back the way the request came; other dialogs show read-only
// texts through it. One request at a time: a new one rebuilds the view and drops the old one.
class TEditTextController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QObject* modelData READ getModelData CONSTANT)

public:
    static const QUrl DIALOG_URL;
    static constexpr int HOUSE_LIST_MAXIMUM_LENGTH = 1999;
    static constexpr int GUILD_MESSAGE_MAXIMUM_LENGTH = 255;

    TEditTextController(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TEditTextController() override;

    // The primary session; a new one closes the dialog.
    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession);
    void createDialogItem() override;

    QObject* getModelData() const;
    const TEditTextUIData& uiData() const { return *m_pUIData; }

    // Sends the text for the open request (read-only texts send nothing) and closes.
    Q_INVOKABLE void submitNewText(const QString& NewText);
    Q_INVOKABLE void abortEditing();
    // Reports the text as received; the dialog stays.
    Q_INVOKABLE void reportText();

public Q_SLOTS:
    void showEditTextDialog(marok::game::TEditIdentifier EditIdentifier, const QString& Text, size_t MaximumTextLength,
                            std::shared_ptr<marok::appearances::TObjectAppearanceInstance> pAppearanceInstance,
                            const QString& TextAuthor, bool RecentlyTraded, const QString& TextDate);
    void showEditListDialog(marok::game::TEditIdentifier EditIdentifier, const QString& Text,
                            marok::game::EEditListType EditListType);
    void showEditGuildMessageDialog(const QString& Text);
    void showReadOnlyText(const QString& DialogCaption, const QString& Text);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    enum EEditKind { OBJECT_TEXT = 0, HOUSE_LIST = 1, GUILD_MESSAGE = 2 };

    void startRequest(EEditKind kind, game::TEditIdentifier identifier, game::EEditListType listType,
                      const QString& author);
    void fillPlainEditableText(const QString& caption, const QString& text, const QString& description,
                               int maximumLength);
    void openFreshDialog();
    void sendText(const QString& text);

    std::shared_ptr<game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_connections;
    EEditKind m_editKind = OBJECT_TEXT;
    game::TEditIdentifier m_editIdentifier = 0;
    game::EEditListType m_listType = game::EEditListType::UNKNOWN;
    QString m_textAuthor;
    std::unique_ptr<TEditTextUIData> m_pUIData;
};

}  // namespace marok::gamewindow
