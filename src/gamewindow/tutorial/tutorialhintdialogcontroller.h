#pragma once

#include "gamewindow/framework/dialogcontrollerbase.h"

#include <QString>
#include <QUrl>

#include <memory>

namespace marok::gameactions {
class IGameAction;
}

namespace marok::gamewindow {

// The tutorial's picture hints: a dialog with a caption and a picture for each of six fixed
// hints, shown when the tutorial asks for one. The dialog is made on the first hint and reused.
class TTutorialHintDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption NOTIFY displayDataChanged)
    Q_PROPERTY(QString imagePath READ imagePath WRITE setImagePath NOTIFY displayDataChanged)

public:
    static const QUrl DIALOG_URL;

    TTutorialHintDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem);
    ~TTutorialHintDialogController() override;

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    QString imagePath() const { return m_imagePath; }
    void setImagePath(const QString& imagePath);

    void createDialogItem() override;
    // Every action of the client's router; only the show-hint action counts.
    void handleGameAction(const std::shared_ptr<marok::gameactions::IGameAction>& pGameAction);

    Q_INVOKABLE void requestClose();

Q_SIGNALS:
    void displayDataChanged();

private:
    void showHint(quint32 hint);

    QString m_caption;
    QString m_imagePath;
};

}  // namespace marok::gamewindow
