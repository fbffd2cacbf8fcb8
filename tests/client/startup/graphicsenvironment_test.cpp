/*
 * Runs prepareGraphicsEnvironment() once with a config file and client options full of non-default
 * values, then looks each one up where Qt reads it: environment variables, the scene graph
 * backend, an application attribute and the default surface format. These are process-wide, so the
 * variables are saved by a guard object and the surface format by hand.
 */
#include "client/graphicsenvironment.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "config/marokconfig.h"
#include "config/rendererchoice.h"
#include "shared/files/filesystemhelper.h"
#include "shared/product/marokfilesystemhelper.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QSettings>
#include <QSurfaceFormat>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace marok::client {
namespace {

// Puts the process's graphics variables back, so that later tests in this process render as
// before.
class TEnvironmentRestorer
{
public:
    explicit TEnvironmentRestorer(QList<QByteArray> names)
    {
        for (const QByteArray& name : names)
            m_saved.append({name, qEnvironmentVariableIsSet(name.constData()), qgetenv(name.constData())});
    }
    ~TEnvironmentRestorer()
    {
        for (const TSaved& saved : m_saved) {
            // A variable that was not set is removed again; putting back an empty value would
            // leave it defined.
            if (saved.wasSet)
                qputenv(saved.name.constData(), saved.value);
            else
                qunsetenv(saved.name.constData());
        }
    }

private:
    struct TSaved
    {
        QByteArray name;
        bool wasSet;
        QByteArray value;
    };
    QList<TSaved> m_saved;
};

// The whole preparation as the application runs it: each configured value must reach the
// variable or the Qt setting it is meant for, the atlas width and height not swapped.
TEST(GraphicsEnvironmentTest, ConfiguredValuesReachQtsGraphicsSettings)
{
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QString iniPath = directory.filePath(QStringLiteral("config.ini"));
    {
        QSettings file(iniPath, QSettings::IniFormat);
        file.setValue(QStringLiteral("GRAPHICS/renderLoopType"), QStringLiteral("threaded"));
        // The two sizes differ after reading as well, 1024 kept and 100 raised to 512, so swapped
        // variables would be noticed.
        file.setValue(QStringLiteral("GRAPHICS/qsgAtlasWidth"), 1024);
        file.setValue(QStringLiteral("GRAPHICS/qsgAtlasHeight"), 100);
    }
    const config::TMarokConfig config(std::make_unique<QSettings>(iniPath, QSettings::IniFormat));
    auto fileSystemHelper = std::make_shared<shared::TMarokFileSystemHelper>(
        QDir(directory.path()), std::make_shared<::shared::TFileSystemHelper>());
    // Keeps the user data inside the temporary directory, and has to happen before the options are
    // created from this helper.
    fileSystemHelper->setUserDataDirectory(QDir(directory.filePath(QStringLiteral("userdata"))));
    config::TClientOptions options(fileSystemHelper);
    options.setIntOption(config::EClientOption::RendererIndex, int(config::EQtRenderer::Software));
    options.setBoolOption(config::EClientOption::VSyncEnabled, false);
    const QSurfaceFormat originalFormat = QSurfaceFormat::defaultFormat();
    // Must be created before the call below changes the variables, as it saves their values in its
    // constructor and restores them at the end of the test.
    const TEnvironmentRestorer restorer(
        {"QT_OPENGL_BUGLIST", "QSG_RENDER_LOOP", "QSG_ATLAS_WIDTH", "QSG_ATLAS_HEIGHT", "LIBGL_ALWAYS_SOFTWARE"});

    prepareGraphicsEnvironment(*fileSystemHelper, config, options);

    // The variable holds a path in the file system's encoding, hence encodeName() for the expected
    // value.
    EXPECT_EQ(qgetenv("QT_OPENGL_BUGLIST"),
              QFile::encodeName(fileSystemHelper->getConfigFilePath(shared::GPU_BLACKLIST_FILE_NAME)));
    EXPECT_EQ(qgetenv("QSG_RENDER_LOOP"), QByteArray("threaded"));
    EXPECT_EQ(qgetenv("QSG_ATLAS_WIDTH"), QByteArray("1024"));
    EXPECT_EQ(qgetenv("QSG_ATLAS_HEIGHT"), QByteArray("512"));
    EXPECT_EQ(config::activeRenderer(), config::EQtRenderer::Software);
    EXPECT_EQ(QQuickWindow::sceneGraphBackend(), QStringLiteral("software"));
    EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_Use96Dpi));
    // A swap interval of 0 is how Qt turns off waiting for vertical sync; its default is 1.
    EXPECT_EQ(QSurfaceFormat::defaultFormat().swapInterval(), 0);
    // The checks above are EXPECTs, which carry on after a failure, so this line is still reached
    // then.
    QSurfaceFormat::setDefaultFormat(originalFormat);
}

}  // namespace
}  // namespace marok::client
