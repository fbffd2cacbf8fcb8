/*
 * Builds a sprite command for one piece of an image resource: the source rectangle picks the
 * pixels, and its size alone also sizes the target rectangle around the given point, so callers
 * pass no target size.
 */
#include "renderer/imageresourcespritedrawcommand.h"

#include "sprites/resourcespriteidentifier.h"
#include "sprites/resourcespritesmanager.h"

namespace marok::renderer {

std::unique_ptr<TSpriteScenegraphDrawCommand> makeImageResourceSpriteDrawCommand(const QString& resourcePath,
                                                                                 const QRect& sourceRect, double x,
                                                                                 double y)
{
    return std::make_unique<TSpriteScenegraphDrawCommand>(
        std::make_shared<sprites::TImageResourceSpriteIdentifier>(resourcePath, sourceRect),
        sprites::rectCenteredAt(sourceRect.size(), x, y));
}

}  // namespace marok::renderer
