#pragma once

#include <QObject>

#include <memory>

namespace marok::minimap {

// The player's minimap markers, kept by the client.
class TMinimapMarkerStorage : public QObject
{
    Q_OBJECT

public:
    explicit TMinimapMarkerStorage(QObject* pParent = nullptr);
    ~TMinimapMarkerStorage() override;
};

}  // namespace marok::minimap
