#pragma once

#include "gameactions/gameaction.h"

#include <QObject>

#include <memory>

namespace marok::minimap {

class TMinimapMarkerStorage;

// Carries out the game actions on minimap markers (create, edit, remove) on the marker
// storage. The actions' handling joins this class with the minimap-marker dialog.
class TMinimapMarkerGameActionHandler : public QObject
{
    Q_OBJECT

public:
    explicit TMinimapMarkerGameActionHandler(std::shared_ptr<TMinimapMarkerStorage> pMarkerStorage,
                                             QObject* pParent = nullptr);
    ~TMinimapMarkerGameActionHandler() override;

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    std::shared_ptr<TMinimapMarkerStorage> m_pMarkerStorage;
};

}  // namespace marok::minimap
