// The about box with its real view: what it tells about this client, the licences in the
// read-only text viewer and the website request.
#include "dialogviewfixture.h"

#include "gamewindow/dialogs/edittextcontroller.h"
#include "gamewindow/dialogs/edittextuidata.h"
#include "gamewindow/options/aboutdialogcontroller.h"
#include "shared/files/filesystemhelper.h"
#include "shared/product/clientversion.h"
#include "shared/product/marokfilesystemhelper.h"

#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace aboutdialog_test {

using marok::gamewindow::TAboutDialogController;

// The licences as the product folder would give them.
class TLicenceFileSystemHelper : public marok::shared::TMarokFileSystemHelper
{
public:
    // Only getAllLicenseTexts is replaced. The base class still works on the given folder through
    // a real TFileSystemHelper, so the controller gets a complete helper.
    explicit TLicenceFileSystemHelper(const QDir& base)
        : TMarokFileSystemHelper(base, std::make_shared<::shared::TFileSystemHelper>())
    {
    }
    // The angle brackets and the blank line make this text sensitive to being read as markup, so
    // comparing it in the viewer also shows that it arrives as plain text.
    QString getAllLicenseTexts() const override { return QStringLiteral("Library <one>: free to use\n\nLibrary two"); }
};

class AboutDialogViewTest : public marok::gamewindow::test::DialogViewTest
{
protected:
    void SetUp() override
    {
        DialogViewTest::SetUp();
        // qtTrId returns the bare id when no translation is loaded, so the texts compared below
        // need this first. A failure here skips the test body, but TearDown still runs, where
        // resetting an empty m_pDialog does nothing.
        ASSERT_TRUE(marok::test::installClientTranslation()) << "build the client's translation first";
        m_pDialog = std::make_unique<TAboutDialogController>(
            std::make_shared<TLicenceFileSystemHelper>(QDir(m_baseDirectory.path())), &engine(), m_pDialogPlaceholder);
        // The published actions are only noted by type, not carried out. The lambda captures the
        // fixture, so the dialog must not outlive it.
        QObject::connect(m_pDialog.get(), &TAboutDialogController::publishGameAction,
                         [this](std::shared_ptr<marok::gameactions::IGameAction> pAction) {
                             m_actionTypes.push_back(pAction->getType());
                         });
        showWindow();
    }

    void TearDown() override
    {
        // The dialog was built with the engine and the placeholder of the base fixture, so it has
        // to go before the base takes them down.
        m_pDialog.reset();
        DialogViewTest::TearDown();
    }

    QQuickItem* item(const char* objectName) const
    {
        return findItem(m_pDialog->dialogItem(), QString::fromLatin1(objectName));
    }

    void click(const char* objectName) { clickItem(item(objectName)); }

    QTemporaryDir m_baseDirectory;
    std::unique_ptr<TAboutDialogController> m_pDialog;
    std::vector<int> m_actionTypes;
};

TEST_F(AboutDialogViewTest, TellsTheClientsVersionAndRights)
{
    m_pDialog->showDialog();
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(*m_pDialog));
    EXPECT_EQ(item("clientTypeText")->property("text").toString(), qtTrId("aboutdialog_clientype_regular"));
    EXPECT_EQ(m_pDialog->getMarokVersion(), marok::shared::fullVersionText());
    EXPECT_TRUE(item("versionText")->property("text").toString().contains(marok::shared::CLIENT_VERSION));
    // This expects the Linux text, so the test passes only where the controller reports Linux.
    EXPECT_EQ(m_pDialog->getOperatingSystemName(), qtTrId("aboutdialog_linux"));
    EXPECT_EQ(m_pDialog->getCopyrightPeriod(),
              QStringLiteral("%1-%2")
                  .arg(TAboutDialogController::FIRST_RIGHTS_YEAR)
                  .arg(TAboutDialogController::LAST_RIGHTS_YEAR));
    saveScreenshot(QStringLiteral("dialogs"), QStringLiteral("about"));
    click("websiteButton");
    // Comparing the whole vector checks the count as well as the type: one click publishes exactly
    // one action.
    EXPECT_EQ(m_actionTypes, std::vector<int>{175});
    QTest::keyClick(&window(), Qt::Key_Escape);
    EXPECT_FALSE(m_pDialog->isDialogOpen());
}

TEST_F(AboutDialogViewTest, TheLicencesOpenReadOnlyInTheTextViewer)
{
    m_pDialog->showDialog();
    click("licensesButton");
    // The viewer belongs to the dialog controller, so a reference is enough as long as m_pDialog
    // lives.
    const auto& viewer = m_pDialog->licenseViewer();
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(viewer));
    QQuickItem* pArea = findItem(viewer.dialogItem(), QStringLiteral("textArea"));
    ASSERT_NE(pArea, nullptr);
    EXPECT_EQ(pArea->property("text").toString(), QStringLiteral("Library <one>: free to use\n\nLibrary two"));
    EXPECT_TRUE(pArea->property("readOnly").toBool());
    EXPECT_EQ(findItem(viewer.dialogItem(), QStringLiteral("captionText"))->property("text").toString(),
              qtTrId("aboutdialog_licenses"));
    saveScreenshot(QStringLiteral("dialogs"), QStringLiteral("about-licences"));
    QTest::keyClick(&window(), Qt::Key_Return);
    EXPECT_FALSE(viewer.isDialogOpen());
    // Reading the licences and closing the viewer with Return stays inside the client: no game
    // action may have been published on the way.
    EXPECT_TRUE(m_actionTypes.empty());
}

}  // namespace aboutdialog_test
