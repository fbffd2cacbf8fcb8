#pragma once

#include "config/qtrenderer.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace marok::config {
class TClientOptions;
class TMarokConfig;
}  // namespace marok::config

namespace marok::shared {
class TMarokFileSystemHelper;
}

namespace marok::client {

// The renderer that is set up for the option "rendererIndex": an explicit choice as it is
// (supported or not, the user changes it in the options), the automatic one falling back from
// desktop OpenGL to the older ANGLE build to the software renderer.
config::EQtRenderer chooseRenderer(int requestedRendererIndex, quint32 capabilityFlags);

// What setting a renderer up changes.
struct TRendererSetUp
{
    enum class EBackend { None, OpenGL, Software };

    EBackend sceneGraphBackend = EBackend::None;
    std::optional<Qt::ApplicationAttribute> applicationAttribute;
    // The ANGLE builds' library directory; nothing is loaded from it on this platform.
    std::optional<bool> angleDirectoryIsV1;
    QByteArray d3dCompilerDll;
    // This platform's stand-in for the software OpenGL emulator: Mesa's software rasteriser.
    bool mesaSoftwareRendering = false;
};

// The set-up of a renderer; nothing for a value outside the renderers.
TRendererSetUp rendererSetUp(config::EQtRenderer renderer);

// GRAPHICS "qsgAtlasWidth" and "qsgAtlasHeight" (default 2048, minimum 512, a smaller stored
// value is written back as 512). The height is read first.
struct TAtlasSize
{
    quint32 width = 0;
    quint32 height = 0;
};
TAtlasSize readAtlasSize(const config::TMarokConfig& config);

// Makes the default surface format swap every frame with vsync, else never wait.
void applySwapInterval(bool vSyncEnabled);

// Prepares Qt's graphics before the QML engine and any window exist: the GPU bug list, the
// renderer (capability probe, choice, set-up), the process-wide active renderer, the render
// loop, the atlas size, 96 DPI and the swap interval.
void prepareGraphicsEnvironment(const shared::TMarokFileSystemHelper& fileSystemHelper,
                                const config::TMarokConfig& config, const config::TClientOptions& options);

}  // namespace marok::client
