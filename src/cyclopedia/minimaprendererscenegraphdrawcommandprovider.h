#pragma once

#include "renderer/scenegraphdrawcommandprovider.h"

#include <memory>

namespace marok::renderer {
class TScenegraphDrawCommandWithChilds;
class TWorldMapCamera;
}  // namespace marok::renderer

namespace marok::minimap {

class TMinimapRenderInfoStorage;

// Turns what the cyclopedia map shows into one draw-command tree: the background of the tile
// type, the floors' image tiles deepest first under the camera with their darkening layers, the
// pulsing highlight of selected sub-areas, and the icons in view pixels, so that they keep
// their size at every zoom. Every build replaces the whole tree.
class TMinimapRendererScenegraphDrawCommandProvider : public renderer::IScenegraphDrawCommandProvider
{
public:
    explicit TMinimapRendererScenegraphDrawCommandProvider(std::shared_ptr<TMinimapRenderInfoStorage> pStorage);
    ~TMinimapRendererScenegraphDrawCommandProvider() override;

    std::unique_ptr<renderer::IScenegraphDrawCommand>& getScenegraphDrawCommands() override { return m_pTree; }

    // Throws std::runtime_error for the tile type after the last one, with an empty root in
    // place.
    void updateSpriteDrawCommands();

    // Kept for the item's property; the tree does not depend on it.
    bool showExploreOverlay = false;
    bool showZones = false;
    // Opacity (0..1) of the dark layer over each floor below the camera's.
    float levelSeparator = 0.0f;

private:
    void appendZones(renderer::TScenegraphDrawCommandWithChilds& pulseGroup) const;
    void appendIcons(renderer::TScenegraphDrawCommandWithChilds& iconGroup, int cameraFloor) const;

    std::shared_ptr<TMinimapRenderInfoStorage> m_pStorage;
    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera;
    std::unique_ptr<renderer::IScenegraphDrawCommand> m_pTree;
};

}  // namespace marok::minimap
