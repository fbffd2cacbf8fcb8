#pragma once

#include <QObject>

#include <memory>

namespace marok::minimap {

// The minimap tiles of the client; sessions draw the world into them.
class TMinimapTileStorage : public QObject
{
    Q_OBJECT

public:
    explicit TMinimapTileStorage(QObject* pParent = nullptr);
    ~TMinimapTileStorage() override;
};

}  // namespace marok::minimap
