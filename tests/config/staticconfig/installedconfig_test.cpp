#include "config/marokconfig.h"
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

TEST_F(InstalledConfigTest, UserFileOverridesAndReceivesCorrections)
{
    ASSERT_TRUE(QDir(m_baseDirectory.path()).mkpath(QStringLiteral("conf")));
    QFile file(userConfigPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[FPSHISTORY]\nsampleRateMsec=50\n[NETWORK]\nmaxConcurrentDownloads=0\n");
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
    const auto python = marok::test::runPython(
        QStringLiteral("import configparser, sys\n"
                       "parser = configparser.ConfigParser(interpolation=None)\n"
                       "parser.optionxform = str\n"
                       "parser.read(sys.argv[1])\n"
                       "print(parser['FPSHISTORY']['sampleRateMsec'], parser['NETWORK']['maxConcurrentDownloads'])\n"),
        {userConfigPath()});
    ASSERT_EQ(python.exitCode, 0) << python.standardError.toStdString();
    EXPECT_EQ(python.standardOutput.trimmed(), "100 1");
}

}  // namespace
