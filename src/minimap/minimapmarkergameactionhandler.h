#pragma once

#include "gameactions/gameaction.h"

#include <QObject>

#include <memory>

namespace marok::minimap {

class TMinimapMarkerStorage;

// Carries out the removal of a minimap marker (game action 89) on the marker storage; creating
// and editing go through the marker dialog.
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
