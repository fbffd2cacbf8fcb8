#include "config/marokconfig.h"
#include "main/checkoutpaths.h"
#include "main/testsupport.h"
#include "shared/files/filesystemhelper.h"
#include "shared/product/marokfilesystemhelper.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The configuration as the application builds it: over the settings that the product
// file-system helper opens for the installation.
class InstalledConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_baseDirectory.isValid());
        marok::config::initConfigResources();
        m_pHelper = std::make_shared<marok::shared::TMarokFileSystemHelper>(
            QDir(m_baseDirectory.path()), std::make_shared<shared::TFileSystemHelper>());
    }

    QString userConfigPath() const { return QDir(m_baseDirectory.path()).filePath(QStringLiteral("conf/config.ini")); }

    QTemporaryDir m_baseDirectory;
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> m_pHelper;
};

TEST_F(InstalledConfigTest, WithoutAUserFileTheEmbeddedDefaultIsRead)
{
    const marok::config::TMarokConfig config(m_pHelper->loadConfigIni());
    EXPECT_EQ(config.getFpsHistorySampleRate(), 30000);
    EXPECT_EQ(config.getUIntWithMinimum(marok::config::QSG_ATLAS_WIDTH_SETTING), 4096u);
    EXPECT_TRUE(config.getLoginWebServiceUrl().host().endsWith(QStringLiteral(".invalid")));
}

TEST_F(InstalledConfigTest, UserFileOverridesWithItsValuesClampedAndIsNeverWritten)
{
    ASSERT_TRUE(QDir(m_baseDirectory.path()).mkpath(QStringLiteral("conf")));
    QFile file(userConfigPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray contents = "[FPSHISTORY]\nsampleRateMsec=50\n[NETWORK]\nmaxConcurrentDownloads=0\n";
    file.write(contents);
    file.close();

    {
        auto pOwnedSettings = m_pHelper->loadConfigIni();
        QSettings* const pSettings = pOwnedSettings.get();
        const marok::config::TMarokConfig config(std::move(pOwnedSettings));
        EXPECT_EQ(config.getFpsHistorySampleRate(), 100);
        EXPECT_EQ(config.getFpsHistoryUploadRate(), 60);  // missing in the user's file
        EXPECT_EQ(config.getUIntWithMinimum(marok::config::MAX_CONCURRENT_DOWNLOADS_SETTING), 1u);
        pSettings->sync();
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), contents);
}

}  // namespace

namespace {

QByteArray readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the embedded file and the README tell the user must be what the program does: a user's
// config.ini replaces the embedded one whole (a key it lacks takes the program's default, as
// UserFileOverridesWithItsValuesClampedAndIsNeverWritten shows), it is not merged key by key.
TEST_F(InstalledConfigTest, TheDocumentedUserFileReplacesTheEmbeddedOneWhole)
{
    const QByteArray embedded = readText(marok::config::EMBEDDED_CONFIG_INI_PATH);
    ASSERT_FALSE(embedded.isEmpty());
    EXPECT_FALSE(embedded.contains("key by key")) << embedded.left(400).toStdString();
    EXPECT_TRUE(embedded.contains("replaces this embedded default whole")) << embedded.left(400).toStdString();

    const QByteArray readme = readText(marok::test::sourcePath(QStringLiteral("README.md")));
    ASSERT_FALSE(readme.isEmpty());
    EXPECT_TRUE(readme.contains("replaces the embedded one whole")) << "README.md";
}

}  // namespace
