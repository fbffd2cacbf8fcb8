#pragma once

#include "input/gameaction.h"

#include <QObject>

#include <memory>

namespace marok::minimap {
class TMinimapTileManager;
}

namespace marok::sprites {

class TSpritesheetManager;

// Finds the image of a sprite: in a decoded spritesheet or, for minimap tiles, through the
// minimap tile manager. Until sprites are drawn it resolves nothing and publishes nothing;
// gameActionHandled tells which actions reached it.
class TSpriteResolver : public QObject
{
    Q_OBJECT

public:
    TSpriteResolver(std::shared_ptr<TSpritesheetManager> pSpritesheetManager,
                    std::shared_ptr<minimap::TMinimapTileManager> pMinimapTileManager, QObject* pParent = nullptr);
    ~TSpriteResolver() override;

    std::shared_ptr<TSpritesheetManager> getSpritesheetManager() const { return m_pSpritesheetManager; }
    std::shared_ptr<minimap::TMinimapTileManager> getMinimapTileManager() const { return m_pMinimapTileManager; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction);
    void gameActionHandled(std::shared_ptr<marok::input::IGameAction> pGameAction);

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction);

private:
    std::shared_ptr<TSpritesheetManager> m_pSpritesheetManager;
    std::shared_ptr<minimap::TMinimapTileManager> m_pMinimapTileManager;
};

}  // namespace marok::sprites
