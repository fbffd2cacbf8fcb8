/*
 * Finds out which graphics back-ends can run, keeps that answer and the active back-end for the
 * whole process, and derives the offered list, the names and the crash report fields from them.
 * The probe only returns its flags; they count once setRendererCapabilities has stored them, and
 * the overloads without a flags argument read that store.
 */
#include "config/rendererchoice.h"

#include "shared/crash/crashhandler.h"
#include "shared/product/clientversion.h"
#include "shared/survey/machineidentity.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QSysInfo>
#include <QThread>

#include <atomic>
#include <stdexcept>

namespace marok::config {

namespace {

// Zero until the application stores the probe's result; up to then only the automatic choice and
// the software back-end count as supported.
std::atomic<quint32> s_rendererCapabilities{0};
std::atomic<int> s_activeRenderer{int(EQtRenderer::Auto)};

bool hasAnyFlag(quint32 flags, quint32 wanted)
{
    return (flags & wanted) != 0;
}

}  // namespace

quint32 probeRendererCapabilities()
{
    // The cast gives null both without an application object and for one without a GUI, and the
    // early exit then keeps instance() from being dereferenced.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())
        || QThread::currentThread() != QCoreApplication::instance()->thread())
        return 0;
    QOpenGLContext context;
    context.setFormat(QSurfaceFormat::defaultFormat());
    // Creation can succeed with an OpenGL ES context, which does not count as desktop OpenGL.
    if (!context.create() || context.isOpenGLES())
        return 0;
    QOffscreenSurface surface;
    // The surface takes the format the context really got, not the one asked for, because
    // makeCurrent needs the two to be compatible.
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return 0;
    // The surface is declared last and so destroyed first; the context has to let go of it before
    // that.
    context.doneCurrent();
    return RENDERER_CAPABILITY_DESKTOP_OPENGL;
}

void setRendererCapabilities(quint32 flags)
{
    s_rendererCapabilities.store(flags);
}

quint32 rendererCapabilities()
{
    return s_rendererCapabilities.load();
}

void setActiveRenderer(EQtRenderer renderer)
{
    s_activeRenderer.store(int(renderer));
}

EQtRenderer activeRenderer()
{
    return EQtRenderer(s_activeRenderer.load());
}

bool isRendererSupported(EQtRenderer renderer, quint32 flags)
{
    switch (renderer) {
    case EQtRenderer::Auto:
    case EQtRenderer::Software:
        return true;
    case EQtRenderer::OpenGL:
        return hasAnyFlag(flags, RENDERER_CAPABILITY_DESKTOP_OPENGL);
    case EQtRenderer::OpenGLEmulator:
        return hasAnyFlag(flags, RENDERER_CAPABILITY_SOFTWARE_OPENGL);
    case EQtRenderer::AngleV1:
    case EQtRenderer::AngleV2:
        // Either Direct3D flag is enough: the mask is 2 | 4 = 6, so flags of 5 leave 4 and pass,
        // while flags of 1 leave 0.
        return hasAnyFlag(flags, RENDERER_CAPABILITY_ANGLE_D3D11 | RENDERER_CAPABILITY_ANGLE_D3D9);
    }
    // Reached only by a number cast to the enum without being one of its values, such as 9.
    throw std::invalid_argument("illegal value for EQtRenderer");
}

bool isRendererSupported(EQtRenderer renderer)
{
    return isRendererSupported(renderer, rendererCapabilities());
}

QList<EQtRenderer> offeredRenderers(quint32 flags)
{
    // Flags of 1 give Auto, OpenGL, Software; flags of 3 give Auto, OpenGL, AngleV2, AngleV1,
    // Software.
    QList<EQtRenderer> renderers{EQtRenderer::Auto};
    if (isRendererSupported(EQtRenderer::OpenGL, flags))
        renderers << EQtRenderer::OpenGL;
    // Both ANGLE versions depend on the same flags, so one test covers the pair.
    if (isRendererSupported(EQtRenderer::AngleV2, flags))
        renderers << EQtRenderer::AngleV2 << EQtRenderer::AngleV1;
    renderers << EQtRenderer::Software;
    return renderers;
}

QList<EQtRenderer> offeredRenderers()
{
    return offeredRenderers(rendererCapabilities());
}

QString rendererTypeText(EQtRenderer renderer)
{
    switch (renderer) {
    case EQtRenderer::Auto:
        return qtTrId("renderer_auto");
    case EQtRenderer::OpenGL:
        return qtTrId("renderer_opengl");
    case EQtRenderer::OpenGLEmulator:
        return qtTrId("renderer_opengl_emulator");
    case EQtRenderer::Software:
        return qtTrId("renderer_software");
    case EQtRenderer::AngleV1:
        return qtTrId("renderer_anglev1");
    case EQtRenderer::AngleV2:
        return qtTrId("renderer_anglev2");
    }
    return qtTrId("dummy_unknown");
}

QString antialiasingModeText(int mode)
{
    switch (mode) {
    case ANTIALIASING_MODE_NONE:
        return qtTrId("antialiasingmode_none");
    case ANTIALIASING_MODE_ANTIALIASING:
        return qtTrId("antialiasingmode_antialiasing");
    case ANTIALIASING_MODE_RETRO:
        return qtTrId("antialiasingmode_retro");
    default:
        return qtTrId("dummy_unknown");
    }
}

void setUpCrashHandler(const QString& crashDumpDirectory)
{
    ::shared::TCrashHandler& crashHandler = ::shared::TCrashHandler::instance();
    crashHandler.setUp(QStringLiteral("%1.%2").arg(marok::shared::CLIENT_VERSION, marok::shared::BUILD_NUMBER),
                       crashDumpDirectory);
    crashHandler.setReportField(QStringLiteral("HardwareID"), ::shared::machineIdentifier());
    crashHandler.setReportField(QStringLiteral("OperatingSystem"), QSysInfo::prettyProductName());
    // The number is copied at this moment; a later setActiveRenderer does not reach the report
    // field.
    crashHandler.setReportField(QStringLiteral("EngineID"), QString::number(int(activeRenderer())));
}

void setCrashReportCharacterAndServer(const QString& characterName, const QString& worldName)
{
    ::shared::TCrashHandler& crashHandler = ::shared::TCrashHandler::instance();
    crashHandler.setReportField(QStringLiteral("Character"), characterName);
    crashHandler.setReportField(QStringLiteral("Server"), worldName);
}

}  // namespace marok::config
