#pragma once

#include "gamewindow/framework/dialogcontrollerbase.h"

#include <QJsonDocument>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <memory>

namespace marok::config {
class TClientOptions;
}

namespace marok::gamewindow {

// The important balancing news shown once during login, read from our own data file. With
// "don't show again" ticked, ok remembers the news' id so that the login skips this news later.
class TEmergencyDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool showAgain READ getShowAgain WRITE setShowAgain NOTIFY showAgainChanged)
    Q_PROPERTY(QVariant dialogData READ getDialogData NOTIFY dialogDataChanged)

public:
    static const QUrl DIALOG_URL;
    static const QString DATA_FILE;

    // Reads the data file once; a missing or damaged one gives empty data with id 0.
    TEmergencyDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                               std::shared_ptr<config::TClientOptions> pClientOptions,
                               const QString& dataFile = DATA_FILE);
    ~TEmergencyDialogController() override;

    void createDialogItem() override;

    bool getShowAgain() const { return m_showAgain; }
    void setShowAgain(bool showAgain);
    QVariant getDialogData() const;
    int getDialogId() const { return m_dialogId; }

public Q_SLOTS:
    // Remembers the id when the news is not to come again, then closes; dialogClosed follows
    // once.
    void onOKClicked();

Q_SIGNALS:
    void showAgainChanged();
    void dialogDataChanged();

private:
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    bool m_showAgain = true;
    QJsonDocument m_dialogData;
    int m_dialogId = 0;
};

}  // namespace marok::gamewindow
