#pragma once

#include "game/servermodaldialogdata.h"
#include "gamewindow/framework/dialogcontrollerbase.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QStringList>
#include <QUrl>

#include <memory>

namespace marok::game {
class IGameSession;
}

namespace marok::gamewindow {

// A dialog the game server designs: title, text, an optional list to choose from and a row of
// buttons. Every answer closes it; a new dialog replaces an open one without answering it.
class TServerModalDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString dialogTitle READ getDialogTitle CONSTANT)
    Q_PROPERTY(QString dialogText READ getDialogText CONSTANT)
    Q_PROPERTY(QStringList selectionList READ getSelectionList CONSTANT)
    Q_PROPERTY(QStringList answerButtons READ getAnswerButtons CONSTANT)
    Q_PROPERTY(int defaultEnterButtonIndex READ getDefaultEnterButtonIndex CONSTANT)
    Q_PROPERTY(int defaultEscapeButtonIndex READ getDefaultEscapeButtonIndex CONSTANT)

public:
    static const QUrl DIALOG_URL;

    TServerModalDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TServerModalDialogController() override;

    // The primary session; a dialog the server marked to stay open outlives the end of its
    // session, any other closes.
    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession);
    void createDialogItem() override;

    QString getDialogTitle() const { return m_data.m_title; }
    QString getDialogText() const { return m_data.m_text; }
    QStringList getSelectionList() const;
    QStringList getAnswerButtons() const;
    int getDefaultEnterButtonIndex() const { return m_data.m_defaultEnterButtonIndex; }
    // The server's value; one beyond int counts as no button.
    int getDefaultEscapeButtonIndex() const;

    // Sends the ids of the button and the row (255 for an index outside its list) and closes.
    Q_INVOKABLE void answerButtonClicked(int ButtonIndex, int SelectionIndex);

public Q_SLOTS:
    void showDialog(const marok::game::TServerModalDialogData& ModalDialogData);

private:
    using TDialogControllerBase::showDialog;

    std::shared_ptr<game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_connections;
    game::TServerModalDialogData m_data;
};

}  // namespace marok::gamewindow
