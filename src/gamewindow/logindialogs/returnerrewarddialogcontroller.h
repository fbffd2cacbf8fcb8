#pragma once

#include "gamewindow/framework/dialogcontrollerbase.h"

#include <QString>
#include <QUrl>

#include <memory>

namespace marok::config {
class TClientOptions;
}

namespace marok::gamewindow {

// The welcome-back notice for a player who returns after a long absence, shown once after
// login; continue closes it and the login goes on.
class TReturnerRewardDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString dialogText READ dialogText CONSTANT)

public:
    static const QUrl DIALOG_URL;

    // The options are kept for the notice's settings; the notice reads none today.
    TReturnerRewardDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                    std::shared_ptr<config::TClientOptions> pClientOptions, QObject* pParent = nullptr);
    ~TReturnerRewardDialogController() override;

    void createDialogItem() override;

    // Our own translated text, with its markup.
    QString dialogText() const;

public Q_SLOTS:
    void onContinueClicked();

private:
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
};

}  // namespace marok::gamewindow
