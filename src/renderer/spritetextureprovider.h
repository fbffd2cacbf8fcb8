#pragma once

#include "input/gameaction.h"

#include <QObject>

#include <memory>

class QQuickWindow;

namespace marok::sprites {
class TSpriteResolver;
}

namespace marok::renderer {

// Turns resolved sprites into textures of the main window's scene graph (root-context
// property "SpriteTextureProvider"). Until sprites are drawn it makes no texture;
// gameActionHandled tells which actions reached it.
class TSpriteTextureProvider : public QObject
{
    Q_OBJECT

public:
    TSpriteTextureProvider(QQuickWindow* pMainWindow, std::shared_ptr<sprites::TSpriteResolver> pSpriteResolver,
                           QObject* pParent = nullptr);
    ~TSpriteTextureProvider() override;

    QQuickWindow* getMainWindow() const { return m_pMainWindow; }
    std::shared_ptr<sprites::TSpriteResolver> getSpriteResolver() const { return m_pSpriteResolver; }

Q_SIGNALS:
    void gameActionHandled(std::shared_ptr<marok::input::IGameAction> pGameAction);

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction);

private:
    QQuickWindow* const m_pMainWindow;
    std::shared_ptr<sprites::TSpriteResolver> m_pSpriteResolver;
};

}  // namespace marok::renderer
