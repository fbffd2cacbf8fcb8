#include "config/rendererchoice.h"

#include "main/casenames.h"
#include "shared/crash/crashhandler.h"
#include "shared/survey/machineidentity.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using marok::config::EQtRenderer;

struct TCapabilityCase
{
    const char* name;
    quint32 flags;
    QList<EQtRenderer> supported;  // of all six renderers
    QList<EQtRenderer> offered;
};
MAROK_PRINT_CASE_AS(TCapabilityCase, testCase.name)

class RendererCapabilities : public ::testing::TestWithParam<TCapabilityCase>
{
};

TEST_P(RendererCapabilities, DecideWhatIsSupportedAndOffered)
{
    QList<EQtRenderer> supported;
    for (int value = 0; value <= 5; ++value) {
        if (marok::config::isRendererSupported(EQtRenderer(value), GetParam().flags))
            supported << EQtRenderer(value);
    }
    EXPECT_EQ(supported, GetParam().supported);
    EXPECT_EQ(marok::config::offeredRenderers(GetParam().flags), GetParam().offered);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, RendererCapabilities,
    ::testing::Values(
        TCapabilityCase{
            "none", 0, {EQtRenderer::Auto, EQtRenderer::Software}, {EQtRenderer::Auto, EQtRenderer::Software}},
        TCapabilityCase{"desktopOpenGL",
                        1,
                        {EQtRenderer::Auto, EQtRenderer::OpenGL, EQtRenderer::Software},
                        {EQtRenderer::Auto, EQtRenderer::OpenGL, EQtRenderer::Software}},
        TCapabilityCase{
            "openGLAndAngleD3D9",
            5,
            {EQtRenderer::Auto, EQtRenderer::OpenGL, EQtRenderer::Software, EQtRenderer::AngleV1, EQtRenderer::AngleV2},
            {EQtRenderer::Auto, EQtRenderer::OpenGL, EQtRenderer::AngleV2, EQtRenderer::AngleV1,
             EQtRenderer::Software}},
        TCapabilityCase{"angleD3D11",
                        2,
                        {EQtRenderer::Auto, EQtRenderer::Software, EQtRenderer::AngleV1, EQtRenderer::AngleV2},
                        {EQtRenderer::Auto, EQtRenderer::AngleV2, EQtRenderer::AngleV1, EQtRenderer::Software}},
        TCapabilityCase{"softwareOpenGL",
                        0x20,
                        {EQtRenderer::Auto, EQtRenderer::OpenGLEmulator, EQtRenderer::Software},
                        {EQtRenderer::Auto, EQtRenderer::Software}}),
    marok::test::TCaseNameMember());

TEST(RendererChoice, ValuesOutsideTheEnumerationAreRejected)
{
    for (int value : {-1, 6}) {
        try {
            marok::config::isRendererSupported(EQtRenderer(value), 0xFFFFFFFFu);
            ADD_FAILURE() << "accepted " << value;
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "illegal value for EQtRenderer");
        }
    }
}

TEST(RendererChoice, TextsUseTheTranslationIds)
{
    // Without a loaded translation an id translates to itself.
    EXPECT_EQ(marok::config::rendererTypeText(EQtRenderer::AngleV2), QStringLiteral("renderer_anglev2"));
    EXPECT_EQ(marok::config::rendererTypeText(EQtRenderer::OpenGLEmulator), QStringLiteral("renderer_opengl_emulator"));
    EXPECT_EQ(marok::config::rendererTypeText(EQtRenderer(6)), QStringLiteral("dummy_unknown"));
    EXPECT_EQ(marok::config::antialiasingModeText(0), QStringLiteral("antialiasingmode_none"));
    EXPECT_EQ(marok::config::antialiasingModeText(2), QStringLiteral("antialiasingmode_retro"));
    EXPECT_EQ(marok::config::antialiasingModeText(3), QStringLiteral("dummy_unknown"));
}

TEST(RendererChoice, PageOffersWhatThisMachineCanRun)
{
    // Independently of the probe: can a desktop OpenGL context be made current here?
    bool desktopOpenGL = false;
    {
        QOpenGLContext context;
        QOffscreenSurface surface;
        if (context.create() && !context.isOpenGLES()) {
            surface.setFormat(context.format());
            surface.create();
            desktopOpenGL = surface.isValid() && context.makeCurrent(&surface);
        }
    }
    const quint32 flags = marok::config::probeRendererCapabilities();
    marok::config::setRendererCapabilities(flags);
    QList<EQtRenderer> expected{EQtRenderer::Auto};
    if (desktopOpenGL)
        expected << EQtRenderer::OpenGL;
    expected << EQtRenderer::Software;
    EXPECT_EQ(marok::config::offeredRenderers(), expected);
    EXPECT_EQ(flags & ~marok::config::RENDERER_CAPABILITY_DESKTOP_OPENGL, 0u) << "a renderer this platform lacks";
}

TEST(RendererChoice, CrashHandlerCarriesVersionMachineAndRenderer)
{
    QTemporaryDir directory;
    marok::config::setActiveRenderer(EQtRenderer::Software);
    marok::config::setUpCrashHandler(directory.path());
    marok::config::setCrashReportCharacterAndServer(QStringLiteral("Knight"), QStringLiteral("Northmere"));

    const shared::TCrashReportData data = shared::TCrashHandler::instance().crashReportData();
    EXPECT_EQ(data.value(QStringLiteral("ProductName")), QStringLiteral("Marok Client"));
    EXPECT_EQ(data.value(QStringLiteral("Version")), QStringLiteral("13.10.12892"));
    EXPECT_EQ(data.value(QStringLiteral("HardwareID")), shared::machineIdentifier());
    EXPECT_EQ(data.value(QStringLiteral("OperatingSystem")), QSysInfo::prettyProductName());
    EXPECT_EQ(data.value(QStringLiteral("EngineID")), QStringLiteral("3"));
    EXPECT_EQ(data.value(QStringLiteral("Character")), QStringLiteral("Knight"));
    EXPECT_EQ(data.value(QStringLiteral("Server")), QStringLiteral("Northmere"));
}

}  // namespace
