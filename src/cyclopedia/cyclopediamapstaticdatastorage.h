#pragma once

#include <QObject>

#include <memory>

namespace marok::cyclopedia {

// The cyclopedia map's areas and markers from the map asset.
class TCyclopediaMapStaticDataStorage : public QObject
{
    Q_OBJECT

public:
    explicit TCyclopediaMapStaticDataStorage(QObject* pParent = nullptr);
    ~TCyclopediaMapStaticDataStorage() override;
};

}  // namespace marok::cyclopedia
