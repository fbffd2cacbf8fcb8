#include "assetpipeline.h"

#include "assets/staticdata.h"
#include "main/testwaits.h"
#include "shared/files/filesystemhelper.h"
#include "shared/product/marokfilesystemhelper.h"
#include "sprites/spritesheetcache.h"
#include "sprites/spritesheetdecompressorthreadpool.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

namespace marok::assets::test {

TAssetDirectoryCopy::TAssetDirectoryCopy(const QString& sourceBaseDirectory)
{
    EXPECT_TRUE(m_Directory.isValid());
    for (const QString& directory : {QStringLiteral("assets"), QStringLiteral("sounds")}) {
        const QDir source(QDir(sourceBaseDirectory).filePath(directory));
        QDir().mkpath(QDir(m_Directory.path()).filePath(directory));
        for (const QString& name : source.entryList(QDir::Files))
            EXPECT_TRUE(QFile::copy(source.filePath(name), QDir(m_Directory.path()).filePath(directory + "/" + name)))
                << name.toStdString();
    }
    // Files the asset set keeps beside the two directories (a name that leads out of them).
    for (const QString& name : QDir(sourceBaseDirectory).entryList(QDir::Files))
        QFile::copy(QDir(sourceBaseDirectory).filePath(name), QDir(m_Directory.path()).filePath(name));
}

QString TAssetDirectoryCopy::assetsPath(const QString& name) const
{
    return QDir(m_Directory.path()).filePath(QStringLiteral("assets/") + name);
}

QString TAssetDirectoryCopy::soundsPath(const QString& name) const
{
    return QDir(m_Directory.path()).filePath(QStringLiteral("sounds/") + name);
}

TAssetPipeline::TAssetPipeline(const QString& baseDirectory, int idealThreadCount)
    : TAssetLoadingRoad(baseDirectory, idealThreadCount, 16)
{
    TAssetManager* pManager = m_pManager.get();

    const auto recordState = [this, pManager] {
        if (m_States.empty() || m_States.back() != pManager->getState())
            m_States.push_back(pManager->getState());
    };
    recordState();
    QObject::connect(pManager, &TAssetManager::normalizedProgress, pManager,
                     [this, recordState](::shared::NormalizedProgress progress) {
                         m_Progress.push_back(progress);
                         recordState();
                     });
    QObject::connect(pManager, &TAssetManager::assetsComplete, pManager, [this, recordState] {
        ++m_CompleteCount;
        recordState();
    });
    QObject::connect(pManager, &TAssetManager::error, pManager, [this](const QString& text) { m_Errors.append(text); });
    QObject::connect(m_pLoader.get(), &TAssetAsyncLoader::assetLoaded, pManager, [this] { ++m_AnsweredRequests; });
    QObject::connect(m_pLoader.get(), &TAssetAsyncLoader::assetLoadError, pManager, [this] { ++m_AnsweredRequests; });
    QObject::connect(m_pLoader.get(), &TAssetAsyncLoader::assetLoadErrorIgnored, pManager,
                     [this] { ++m_AnsweredRequests; });
}

TAssetPipeline::~TAssetPipeline() = default;

bool TAssetPipeline::waitForCompletionOrError()
{
    return QTest::qWaitFor([this] { return m_CompleteCount > 0 || !m_Errors.isEmpty(); },
                           marok::test::waitLimitMilliseconds());
}

bool TAssetPipeline::waitUntilEveryRequestHasAnswered()
{
    return QTest::qWaitFor([this] { return m_AnsweredRequests >= 2 + m_pManager->getExpectedAssetCount(); },
                           marok::test::waitLimitMilliseconds());
}

}  // namespace marok::assets::test
