/*
 * Copies an asset set into a temporary directory and runs the asset loading road over it while
 * recording what it reports. The recorders are connected in the pipeline's constructor, before a
 * test calls start(), so they hear whatever the run emits. Signals of the manager fill the states,
 * progress values, errors and completion count, while three loader signals raise one shared answer
 * counter. The two wait functions run the event loop and poll these members until their condition
 * holds or the time limit passes.
 */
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
    EXPECT_TRUE(m_directory.isValid());
    for (const QString& directory : {QStringLiteral("assets"), QStringLiteral("sounds")}) {
        const QDir source(QDir(sourceBaseDirectory).filePath(directory));
        // QFile::copy does not create directories, so the target must exist first. A source
        // directory without files still leaves an empty one here.
        QDir().mkpath(QDir(m_directory.path()).filePath(directory));
        for (const QString& name : source.entryList(QDir::Files))
            EXPECT_TRUE(QFile::copy(source.filePath(name), QDir(m_directory.path()).filePath(directory + "/" + name)))
                << name.toStdString();
    }
    // Files the asset set keeps beside the two directories (a name that leads out of them).
    for (const QString& name : QDir(sourceBaseDirectory).entryList(QDir::Files))
        QFile::copy(QDir(sourceBaseDirectory).filePath(name), QDir(m_directory.path()).filePath(name));
}

QString TAssetDirectoryCopy::assetsPath(const QString& name) const
{
    return QDir(m_directory.path()).filePath(QStringLiteral("assets/") + name);
}

QString TAssetDirectoryCopy::soundsPath(const QString& name) const
{
    return QDir(m_directory.path()).filePath(QStringLiteral("sounds/") + name);
}

TAssetPipeline::TAssetPipeline(const QString& baseDirectory, int idealThreadCount)
    : TAssetLoadingRoad(baseDirectory, idealThreadCount, 16)
{
    TAssetManager* pManager = m_pManager.get();

    // Skips a state equal to the last one recorded, so A, A, B, A is kept as A, B, A. The state is
    // sampled only here at the start and on progress or completion, so one entered and left
    // between two signals does not show up.
    const auto recordState = [this, pManager] {
        if (m_states.empty() || m_states.back() != pManager->getState())
            m_states.push_back(pManager->getState());
    };
    recordState();
    QObject::connect(pManager, &TAssetManager::normalizedProgress, pManager,
                     [this, recordState](::shared::NormalizedProgress progress) {
                         m_progress.push_back(progress);
                         recordState();
                     });
    QObject::connect(pManager, &TAssetManager::assetsComplete, pManager, [this, recordState] {
        ++m_completeCount;
        recordState();
    });
    // No state is recorded on an error, so m_states can end with the state before it.
    QObject::connect(pManager, &TAssetManager::error, pManager, [this](const QString& text) { m_errors.append(text); });
    // With pManager as context the lambdas run in the manager's thread, even for a signal emitted
    // by another one, so the plain int needs no lock.
    QObject::connect(m_pLoader.get(), &TAssetAsyncLoader::assetLoaded, pManager, [this] { ++m_answeredRequests; });
    QObject::connect(m_pLoader.get(), &TAssetAsyncLoader::assetLoadError, pManager, [this] { ++m_answeredRequests; });
    QObject::connect(m_pLoader.get(), &TAssetAsyncLoader::assetLoadErrorIgnored, pManager,
                     [this] { ++m_answeredRequests; });
}

TAssetPipeline::~TAssetPipeline() = default;

bool TAssetPipeline::waitForCompletionOrError()
{
    // True also means an error arrived, so a caller that needs success has to look at m_errors or
    // m_completeCount.
    return QTest::qWaitFor([this] { return m_completeCount > 0 || !m_errors.isEmpty(); },
                           marok::test::waitLimitMilliseconds());
}

bool TAssetPipeline::waitUntilEveryRequestHasAnswered()
{
    // The expected count is read again at each poll. With 10 expected assets, 12 answers are
    // needed, as the counter includes the catalogues.
    return QTest::qWaitFor([this] { return m_answeredRequests >= 2 + m_pManager->getExpectedAssetCount(); },
                           marok::test::waitLimitMilliseconds());
}

}  // namespace marok::assets::test
