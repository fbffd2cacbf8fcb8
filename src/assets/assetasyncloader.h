#pragma once

#include "sprites/spritesheetmetadata.h"

#include <QObject>

#include <memory>

namespace marok::assets {

class TAssetFileSystemHelper;

// Opens asset files on worker threads and hands them to the GUI thread. The workers join this
// class when the asset loading is built; until then it opens nothing and reports nothing.
class TAssetAsyncLoader : public QObject
{
    Q_OBJECT

public:
    explicit TAssetAsyncLoader(std::shared_ptr<TAssetFileSystemHelper> pAssetFileSystemHelper,
                               QObject* pParent = nullptr);
    ~TAssetAsyncLoader() override;

public Q_SLOTS:
    // Moves a sheet that waits in the queue to the front.
    void priorityLoadOfSpritesheet(marok::sprites::TSpritesheetID SpritesheetID);

private:
    std::shared_ptr<TAssetFileSystemHelper> m_pAssetFileSystemHelper;
};

}  // namespace marok::assets
