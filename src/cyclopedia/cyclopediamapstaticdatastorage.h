#pragma once

#include "input/gameaction.h"
#include "shared/assets/asset.h"

#include <QByteArray>

#include <QObject>

#include <memory>

namespace marok::minimap {
class TMinimapMarkerStorage;
}

namespace marok::cyclopedia {

// The cyclopedia map's static data from the assets: areas, sub-areas and their markers. The
// data joins this class when the cyclopedia map is built; until then it holds none, publishes
// nothing, and gameActionHandled tells which actions reached it.
class TCyclopediaMapStaticDataStorage : public QObject
{
    Q_OBJECT

public:
    // Without a marker storage the map's markers stay the assets' alone.
    explicit TCyclopediaMapStaticDataStorage(QObject* pParent = nullptr);
    explicit TCyclopediaMapStaticDataStorage(std::shared_ptr<minimap::TMinimapMarkerStorage> pMarkerStorage,
                                             QObject* pParent = nullptr);
    ~TCyclopediaMapStaticDataStorage() override;

    // Takes the data of the "map" asset. The map index joins this operation when the
    // cyclopedia map is built; until then it only keeps the number of bytes it was given.
    virtual void readMapAssetData(const QByteArray& Data);
    // -1 until a map asset was read.
    qsizetype getMapAssetByteCount() const { return m_mapAssetByteCount; }

    bool isMainWindowInitialized() const { return m_mainWindowInitialized; }

Q_SIGNALS:
    // An image file that the map asset names, to be loaded as asset type 8.
    void newAssetDataToLoad(marok::assets::TAsset AssetToLoad, bool Prioritized);
    void publishGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction);
    void gameActionHandled(std::shared_ptr<marok::input::IGameAction> pGameAction);

public Q_SLOTS:
    // The main window exists: data that waited for it can go on.
    void onGameClientMainWindowInitialized();
    void handleGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction);

private:
    std::shared_ptr<minimap::TMinimapMarkerStorage> m_pMarkerStorage;
    bool m_mainWindowInitialized = false;
    qsizetype m_mapAssetByteCount = -1;
};

}  // namespace marok::cyclopedia
