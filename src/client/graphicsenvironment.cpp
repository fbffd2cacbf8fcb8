/*
 * Turns the renderer option and the configuration into process-wide Qt settings: environment
 * variables, application attributes, the scene graph backend and the default surface format.
 * prepareGraphicsEnvironment drives it: the probed capabilities and the requested index go to
 * chooseRenderer, rendererSetUp describes the needed changes as plain data, and applyRendererSetUp
 * carries them out. Choosing and describing change nothing themselves, so they can be called at
 * any time, while the applying steps have to run before Qt reads the settings.
 */
#include "client/graphicsenvironment.h"

#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "config/marokconfig.h"
#include "config/rendererchoice.h"
#include "shared/product/marokfilesystemhelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSurfaceFormat>
#include <QtDebug>

namespace marok::client {

using config::EQtRenderer;

namespace {

const QString GRAPHICS_SECTION = QStringLiteral("GRAPHICS");
constexpr quint32 DEFAULT_ATLAS_EXTENT = 2048;
constexpr quint32 MINIMUM_ATLAS_EXTENT = 512;

// Relies on Auto being the lowest and AngleV2 the highest enumerator; a renderer added outside
// that range would get no set-up until the bounds are moved.
bool isKnownRenderer(int index)
{
    return index >= int(EQtRenderer::Auto) && index <= int(EQtRenderer::AngleV2);
}

void applySceneGraphBackend(TRendererSetUp::EBackend backend)
{
    switch (backend) {
    // The emulator and both ANGLE renderers arrive here with None, which leaves Qt's own choice of
    // backend in place.
    case TRendererSetUp::EBackend::None:
        break;
    case TRendererSetUp::EBackend::OpenGL:
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::OpenGL);
        break;
    case TRendererSetUp::EBackend::Software:
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        break;
    }
}

// Qt reads the OpenGL-flavour attributes only while the application object is constructed;
// they come too late here, which Qt would warn about on every start.
void applyApplicationAttribute(Qt::ApplicationAttribute attribute)
{
    if (QCoreApplication::instance() == nullptr) {
        QCoreApplication::setAttribute(attribute);
        return;
    }
    qInfo() << "Renderer attribute" << attribute << "takes effect only before start-up; left unset";
}

void applyRendererSetUp(const TRendererSetUp& setUp)
{
    applySceneGraphBackend(setUp.sceneGraphBackend);
    // Tests whether a value is present, not the value itself: false is a real choice and means the
    // V2 directory.
    if (setUp.angleDirectoryIsV1.has_value()) {
        // The directory is only logged. canonicalPath() gives an empty string when it does not
        // exist, so an empty path in the log means a missing directory.
        const QDir angleDirectory = shared::getAngleDirectory(*setUp.angleDirectoryIsV1);
        qInfo().noquote() << "No library search directory is set on this platform; ANGLE directory:"
                          << angleDirectory.canonicalPath();
    }
    if (!setUp.d3dCompilerDll.isEmpty())
        qputenv("QT_D3DCOMPILER_DLL", setUp.d3dCompilerDll);
    // Mesa looks at this variable when OpenGL is initialised, so it must be set before the first
    // context is created.
    if (setUp.mesaSoftwareRendering)
        qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
    if (setUp.applicationAttribute.has_value())
        applyApplicationAttribute(*setUp.applicationAttribute);
}

}  // namespace

EQtRenderer chooseRenderer(int requestedRendererIndex, quint32 capabilityFlags)
{
    const auto requested = EQtRenderer(requestedRendererIndex);
    // Any value but Auto is returned without a range or capability check, so a stored index
    // outside the enum comes back as it is; the caller filters it with isKnownRenderer before the
    // set-up.
    if (requested != EQtRenderer::Auto)
        return requested;
    const EQtRenderer candidate = config::isRendererSupported(EQtRenderer::OpenGL, capabilityFlags)
        ? EQtRenderer::OpenGL
        : EQtRenderer::AngleV1;
    // For OpenGL this repeats a test already passed; it decides only for AngleV1. With neither
    // supported the result is Software, which is not tested, so the automatic choice always ends
    // in a concrete renderer.
    return config::isRendererSupported(candidate, capabilityFlags) ? candidate : EQtRenderer::Software;
}

TRendererSetUp rendererSetUp(EQtRenderer renderer)
{
    // Fields a case does not touch keep their defaults, which applyRendererSetUp reads as leave
    // alone.
    TRendererSetUp setUp;
    switch (renderer) {
    case EQtRenderer::Auto:
        break;
    case EQtRenderer::OpenGL:
        setUp.sceneGraphBackend = TRendererSetUp::EBackend::OpenGL;
        break;
    case EQtRenderer::OpenGLEmulator:
        setUp.applicationAttribute = Qt::AA_UseSoftwareOpenGL;
        setUp.mesaSoftwareRendering = true;
        break;
    case EQtRenderer::Software:
        setUp.sceneGraphBackend = TRendererSetUp::EBackend::Software;
        break;
    case EQtRenderer::AngleV1:
        setUp.angleDirectoryIsV1 = true;
        // Only V1 names a compiler library; for V2 the empty name leaves the environment variable
        // untouched.
        setUp.d3dCompilerDll = "d3dcompiler_43.dll";
        setUp.applicationAttribute = Qt::AA_UseOpenGLES;
        break;
    case EQtRenderer::AngleV2:
        setUp.angleDirectoryIsV1 = false;
        setUp.applicationAttribute = Qt::AA_UseOpenGLES;
        break;
    }
    return setUp;
}

TAtlasSize readAtlasSize(const config::TMarokConfig& config)
{
    TAtlasSize size;
    size.height = config.getUIntWithMinimum(GRAPHICS_SECTION, QStringLiteral("qsgAtlasHeight"), DEFAULT_ATLAS_EXTENT,
                                            MINIMUM_ATLAS_EXTENT);
    size.width = config.getUIntWithMinimum(GRAPHICS_SECTION, QStringLiteral("qsgAtlasWidth"), DEFAULT_ATLAS_EXTENT,
                                           MINIMUM_ATLAS_EXTENT);
    return size;
}

void applySwapInterval(bool vSyncEnabled)
{
    // Starts from the current default so that its other settings, such as depth or samples,
    // survive. Only windows and contexts created later pick up the change.
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(vSyncEnabled ? 1 : 0);
    QSurfaceFormat::setDefaultFormat(format);
}

void prepareGraphicsEnvironment(const shared::TMarokFileSystemHelper& fileSystemHelper,
                                const config::TMarokConfig& config, const config::TClientOptions& options)
{
    // Set first, so that it is already in place when the capability probe below runs.
    qputenv("QT_OPENGL_BUGLIST",
            QFile::encodeName(fileSystemHelper.getConfigFilePath(shared::GPU_BLACKLIST_FILE_NAME)));

    const int requestedRendererIndex = options.getIntOption(config::EClientOption::RendererIndex);
    // The probe result is merged with OR, so flags recorded earlier are never lost: 1 combined
    // with 2 gives 3. The merged value must be stored before chooseRenderer reads it back.
    config::setRendererCapabilities(config::rendererCapabilities() | config::probeRendererCapabilities());
    const EQtRenderer renderer = chooseRenderer(requestedRendererIndex, config::rendererCapabilities());
    if (isKnownRenderer(int(renderer)))
        applyRendererSetUp(rendererSetUp(renderer));
    // Records the resolved renderer, not the request: with Auto requested and nothing else
    // supported, this holds Software.
    config::setActiveRenderer(renderer);
    qInfo() << "Renderer requested:" << requestedRendererIndex << "capabilities:" << config::rendererCapabilities()
            << "active:" << int(renderer);

    // Qt Quick reads the render loop and atlas variables when it sets up its rendering, so later
    // changes would have no effect. These calls also replace values already present in the
    // environment.
    qputenv("QSG_RENDER_LOOP", config.getRenderLoopType().toLocal8Bit());
    const TAtlasSize atlasSize = readAtlasSize(config);
    qputenv("QSG_ATLAS_WIDTH", QByteArray::number(atlasSize.width));
    qputenv("QSG_ATLAS_HEIGHT", QByteArray::number(atlasSize.height));
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    applySwapInterval(options.getBoolOption(config::EClientOption::VSyncEnabled));
}

}  // namespace marok::client
