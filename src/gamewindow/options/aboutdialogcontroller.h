#pragma once

#include "gameactions/gameaction.h"
#include "gamewindow/framework/dialogcontrollerbase.h"

#include <QString>
#include <QUrl>

#include <memory>

namespace marok::shared {
class TMarokFileSystemHelper;
}

namespace marok::gamewindow {

class TEditTextController;

// The about box of the options menu: client type, version, operating system and rights period,
// with the libraries' licences in the read-only text viewer and a link to the website.
class TAboutDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString clientType READ getClientType CONSTANT)
    Q_PROPERTY(QString operatingSystemName READ getOperatingSystemName CONSTANT)
    Q_PROPERTY(QString marokVersion READ getMarokVersion CONSTANT)
    Q_PROPERTY(QString copyrightPeriod READ getCopyrightPeriod CONSTANT)

public:
    static const QUrl DIALOG_URL;
    static constexpr int FIRST_RIGHTS_YEAR = 2024;
    static constexpr int LAST_RIGHTS_YEAR = 2026;
    // The open-website handler opens the operator's page for it.
    static constexpr int OPEN_WEBSITE_ACTION = 175;

    TAboutDialogController(std::shared_ptr<shared::TMarokFileSystemHelper> pFileSystemHelper, QQmlEngine* pEngine,
                           QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TAboutDialogController() override;

    void createDialogItem() override;
    const TEditTextController& licenseViewer() const { return *m_pLicenseViewer; }

    QString getClientType() const;
    QString getOperatingSystemName() const;
    QString getMarokVersion() const;
    QString getCopyrightPeriod() const;

    Q_INVOKABLE void requestClose();
    Q_INVOKABLE void requestOpenWebsite();
    Q_INVOKABLE void requestShowLicensesDialog();

public Q_SLOTS:
    void showDialog() override;

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    std::shared_ptr<shared::TMarokFileSystemHelper> m_pFileSystemHelper;
    std::unique_ptr<TEditTextController> m_pLicenseViewer;
};

}  // namespace marok::gamewindow
