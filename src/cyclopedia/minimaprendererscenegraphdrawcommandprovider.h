#pragma once

#include "renderer/scenegraphdrawcommandprovider.h"

#include <QMatrix4x4>

#include <memory>
#include <optional>

namespace marok::renderer {
class TOpacityScenegraphDrawCommand;
class TScenegraphDrawCommandWithChilds;
class TWorldMapCamera;
}  // namespace marok::renderer

namespace marok::minimap {

class TMinimapRenderInfoStorage;

// Turns what the cyclopedia map shows into one draw-command tree: the background of the tile
// type, the floors' image tiles deepest first under the camera with their darkening layers, the
// pulsing highlight of selected sub-areas, and the icons in view pixels, so that they keep
// their size at every zoom. A build replaces the whole tree when anything it was made from
// changed (the storage's revision, the map, the camera, the options below); otherwise it only
// moves the pulse, so that a frame of a still map allocates nothing.
class TMinimapRendererScenegraphDrawCommandProvider : public renderer::IScenegraphDrawCommandProvider
{
public:
    explicit TMinimapRendererScenegraphDrawCommandProvider(std::shared_ptr<TMinimapRenderInfoStorage> pStorage);
    ~TMinimapRendererScenegraphDrawCommandProvider() override;

    std::unique_ptr<renderer::IScenegraphDrawCommand>& getScenegraphDrawCommands() override { return m_pTree; }

    // Throws std::runtime_error for the tile type after the last one, with an empty root in
    // place; the next build tries again.
    void updateSpriteDrawCommands();

    // Kept for the item's property; the tree does not depend on it.
    bool showExploreOverlay = false;
    bool showZones = false;
    // Opacity (0..1) of the dark layer over each floor below the camera's.
    float levelSeparator = 0.0f;

private:
    // What a tree was made from.
    struct TBuiltFrom
    {
        quint64 storageRevision = 0;
        quint64 mapRevision = 0;
        QMatrix4x4 viewMatrix;
        int viewportWidth = 0;
        int viewportHeight = 0;
        int cameraFloor = 0;
        int tileType = 0;
        float levelSeparator = 0.0f;
        bool showZones = false;

        bool operator==(const TBuiltFrom& other) const;
    };

    TBuiltFrom currentInputs() const;
    void rebuild(const TBuiltFrom& inputs);
    void appendZones(renderer::TScenegraphDrawCommandWithChilds& pulseGroup) const;
    void appendIcons(renderer::TScenegraphDrawCommandWithChilds& iconGroup, int cameraFloor) const;

    std::shared_ptr<TMinimapRenderInfoStorage> m_pStorage;
    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera;
    std::unique_ptr<renderer::IScenegraphDrawCommand> m_pTree;
    // Set while m_pTree is the tree made from these inputs.
    std::optional<TBuiltFrom> m_builtFrom;
    // The tree's pulsing group.
    renderer::TOpacityScenegraphDrawCommand* m_pPulseGroup = nullptr;
};

}  // namespace marok::minimap
