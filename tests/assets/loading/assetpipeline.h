#pragma once

#include "appearances/appearancesmanager.h"
#include "appearances/traderstorage.h"
#include "assets/assetasyncloader.h"
#include "assets/assetfilesystemhelper.h"
#include "assets/assethandler.h"
#include "assets/assetloadingroad.h"
#include "assets/assetmanager.h"
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "shared/progress/normalizedprogress.h"
#include "sound/soundmanager.h"
#include "sound/soundmetadatamanager.h"
#include "sprites/spritesheetmanager.h"

#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace marok::assets::test {

// A copy of an asset set (the kit's, or one of its error variants) in a temporary base
// directory, so that a test may change it.
class TAssetDirectoryCopy
{
public:
    explicit TAssetDirectoryCopy(const QString& sourceBaseDirectory);

    QString basePath() const { return m_directory.path(); }
    QString assetsPath(const QString& name = QString()) const;
    QString soundsPath(const QString& name = QString()) const;

private:
    QTemporaryDir m_directory;
};

// The loading road as the client builds it, over real worker threads and files, with
// recorders of what it reports: every state it passes through, the progress values, errors.
struct TAssetPipeline : TAssetLoadingRoad
{
    explicit TAssetPipeline(const QString& baseDirectory, int idealThreadCount = 2);
    ~TAssetPipeline();

    void start() { m_pManager->start(); }
    // Runs the event loop until completion or an error; false when neither came in time.
    bool waitForCompletionOrError();
    // Runs the event loop until every requested asset has come back from the loader.
    bool waitUntilEveryRequestHasAnswered();

    std::vector<int> m_states;
    std::vector<::shared::NormalizedProgress> m_progress;
    QStringList m_errors;
    int m_completeCount = 0;
    int m_answeredRequests = 0;  // deliveries and failures from the loader, catalogues included
};

}  // namespace marok::assets::test
