#pragma once

#include <QObject>

#include <memory>

namespace marok::sprites {

// Serves the sprites of the client's own resource images to QML (root-context property
// "ResourceSpritesManager"). Owned by a shared pointer that it can hand out of itself. It
// holds no image yet.
class TResourceSpritesManager
    : public QObject
    , public std::enable_shared_from_this<TResourceSpritesManager>
{
    Q_OBJECT

public:
    explicit TResourceSpritesManager(QObject* pParent = nullptr);
    ~TResourceSpritesManager() override;
};

}  // namespace marok::sprites
