/*
 * Answers the about box's QML with texts worked out on each call and carries out its requests.
 * Showing runs through closeDialog and createDialogItem, which loads the item from DIALOG_URL,
 * before the base class shows it. The website request leaves as a signal for a receiver elsewhere,
 * while the licences go straight to a text viewer that the controller owns.
 */
#include "gamewindow/options/aboutdialogcontroller.h"

#include "gamewindow/dialogs/edittextcontroller.h"
#include "shared/product/clientversion.h"
#include "shared/product/marokfilesystemhelper.h"
#include "shared/survey/machineidentity.h"

namespace marok::gamewindow {

const QUrl TAboutDialogController::DIALOG_URL(QStringLiteral("qrc:/qml/AboutDialog.qml"));

TAboutDialogController::TAboutDialogController(std::shared_ptr<shared::TMarokFileSystemHelper> pFileSystemHelper,
                                               QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_pLicenseViewer(std::make_unique<TEditTextController>(pEngine, pParentItem))
{
}

// Defaulted here and not in the header, where TEditTextController is only declared: destroying the
// unique_ptr needs the complete type.
TAboutDialogController::~TAboutDialogController() = default;

void TAboutDialogController::createDialogItem()
{
    createDialogItemFromUrl(DIALOG_URL);
}

void TAboutDialogController::showDialog()
{
    // The old item goes first, and the new one reads the CONSTANT properties afresh; QML gets no
    // change signal for them.
    closeDialog();
    createDialogItem();
    TDialogControllerBase::showDialog();
}

QString TAboutDialogController::getClientType() const
{
    return qtTrId("aboutdialog_clientype_regular");
}

QString TAboutDialogController::getOperatingSystemName() const
{
    switch (::shared::currentOperatingSystem()) {
    case 1:
        return qtTrId("aboutdialog_windows");
    case 2:
        return qtTrId("aboutdialog_macosx");
    case 3:
        return qtTrId("aboutdialog_linux");
    // A number other than 1 to 3 gives an empty name, not an error.
    default:
        return QString();
    }
}

QString TAboutDialogController::getMarokVersion() const
{
    return shared::fullVersionText();
}

QString TAboutDialogController::getCopyrightPeriod() const
{
    // Gives "2024-2026": each arg() fills the lowest numbered marker left, so the first year must
    // come first.
    return QStringLiteral("%1-%2").arg(FIRST_RIGHTS_YEAR).arg(LAST_RIGHTS_YEAR);
}

void TAboutDialogController::requestClose()
{
    closeDialog();
}

void TAboutDialogController::requestOpenWebsite()
{
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionSimple>(OPEN_WEBSITE_ACTION));
}

void TAboutDialogController::requestShowLicensesDialog()
{
    // Without a helper the viewer still opens, with an empty text.
    const QString licenses = m_pFileSystemHelper ? m_pFileSystemHelper->getAllLicenseTexts() : QString();
    m_pLicenseViewer->showReadOnlyText(qtTrId("aboutdialog_licenses"), licenses);
}

}  // namespace marok::gamewindow
