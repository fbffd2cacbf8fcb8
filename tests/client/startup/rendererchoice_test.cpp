/*
 * Pins how the client settles on a renderer in two steps: chooseRenderer turns the requested
 * number and a mask of capability flags into an EQtRenderer, and rendererSetUp turns that into a
 * description of what has to be set. Both are checked through their return values alone, one table
 * row per case. The swap interval test differs, because applySwapInterval changes Qt's
 * process-wide default surface format, which the test has to put back.
 */
#include "client/graphicsenvironment.h"
#include "config/rendererchoice.h"
#include "main/casenames.h"

#include <QSurfaceFormat>
#include <gtest/gtest.h>

namespace marok::client {
namespace {

using config::EQtRenderer;

struct TChoiceCase
{
    const char* name;
    // A plain int rather than the enum, so that a row can request a number outside the named
    // renderers, such as 9.
    int requested;
    quint32 flags;
    EQtRenderer expected;
};
MAROK_PRINT_CASE_AS(TChoiceCase, testCase.name)

class RendererChoiceTest : public ::testing::TestWithParam<TChoiceCase>
{
};

TEST_P(RendererChoiceTest, ChoosesTheRendererToSetUp)
{
    const TChoiceCase& testCase = GetParam();
    EXPECT_EQ(chooseRenderer(testCase.requested, testCase.flags), testCase.expected);
}

// Request 0 lets the flags decide, and bit 0x01 wins over the others: 0x05, which is 0x01 and 0x04
// together, gives OpenGL, while 0x04 alone gives AngleV1. Any other request in the table is kept
// whatever the flags say, so 5 with 0x00 still gives AngleV2 and 9 comes back as 9.
INSTANTIATE_TEST_SUITE_P(
    Table, RendererChoiceTest,
    ::testing::Values(TChoiceCase{"AutoWithoutAnyCapabilityEndsAtSoftware", 0, 0x00, EQtRenderer::Software},
                      TChoiceCase{"AutoWithPluginLackingTheQueryTakesOpenGL", 0, 0x05, EQtRenderer::OpenGL},
                      TChoiceCase{"AutoWithOpenGLTakesOpenGL", 0, 0x01, EQtRenderer::OpenGL},
                      TChoiceCase{"AutoWithOlderAngleOnlyTakesAngleV1", 0, 0x04, EQtRenderer::AngleV1},
                      TChoiceCase{"AutoWithNewerAngleOnlyTakesAngleV1", 0, 0x02, EQtRenderer::AngleV1},
                      TChoiceCase{"AutoNeverChoosesTheEmulator", 0, 0x20, EQtRenderer::Software},
                      TChoiceCase{"ExplicitAngleV2IsSetUpWithoutSupport", 5, 0x00, EQtRenderer::AngleV2},
                      TChoiceCase{"ExplicitOpenGLIsSetUpWithoutSupport", 1, 0x00, EQtRenderer::OpenGL},
                      TChoiceCase{"ExplicitEmulatorIsKept", 2, 0x01, EQtRenderer::OpenGLEmulator},
                      TChoiceCase{"ExplicitSoftwareIsKeptWithOpenGL", 3, 0x01, EQtRenderer::Software},
                      TChoiceCase{"UnknownValueIsKeptAsItIs", 9, 0x01, EQtRenderer(9)}),
    marok::test::TCaseNameMember());

struct TSetUpCase
{
    const char* name;
    EQtRenderer renderer;
    TRendererSetUp::EBackend backend;
    std::optional<Qt::ApplicationAttribute> attribute;
    // Has three states: true for AngleV1, false for AngleV2, and empty for renderers that use no
    // ANGLE directory. False and empty must therefore not be treated alike.
    std::optional<bool> angleDirectoryIsV1;
    QByteArray d3dCompilerDll;
};
MAROK_PRINT_CASE_AS(TSetUpCase, testCase.name)

class RendererSetUpTest : public ::testing::TestWithParam<TSetUpCase>
{
};

TEST_P(RendererSetUpTest, DescribesWhatTheRendererChanges)
{
    const TSetUpCase& testCase = GetParam();
    const TRendererSetUp setUp = rendererSetUp(testCase.renderer);
    EXPECT_EQ(setUp.sceneGraphBackend, testCase.backend);
    EXPECT_EQ(setUp.applicationAttribute, testCase.attribute);
    EXPECT_EQ(setUp.angleDirectoryIsV1, testCase.angleDirectoryIsV1);
    EXPECT_EQ(setUp.d3dCompilerDll, testCase.d3dCompilerDll);
}

using EBackend = TRendererSetUp::EBackend;

// A renderer is selected either by a scene graph backend or by an application attribute, never by
// both in this table. Auto and the unknown value 7 leave every field unset, and AngleV1 is the
// only row that names a compiler DLL.
INSTANTIATE_TEST_SUITE_P(
    Table, RendererSetUpTest,
    ::testing::Values(
        TSetUpCase{"Auto", EQtRenderer::Auto, EBackend::None, std::nullopt, std::nullopt, {}},
        TSetUpCase{"OpenGL", EQtRenderer::OpenGL, EBackend::OpenGL, std::nullopt, std::nullopt, {}},
        TSetUpCase{"Emulator", EQtRenderer::OpenGLEmulator, EBackend::None, Qt::AA_UseSoftwareOpenGL, std::nullopt, {}},
        TSetUpCase{"Software", EQtRenderer::Software, EBackend::Software, std::nullopt, std::nullopt, {}},
        TSetUpCase{"AngleV1", EQtRenderer::AngleV1, EBackend::None, Qt::AA_UseOpenGLES, true, "d3dcompiler_43.dll"},
        TSetUpCase{"AngleV2", EQtRenderer::AngleV2, EBackend::None, Qt::AA_UseOpenGLES, false, {}},
        TSetUpCase{"UnknownValue", EQtRenderer(7), EBackend::None, std::nullopt, std::nullopt, {}}),
    marok::test::TCaseNameMember());

TEST(SwapIntervalTest, FollowsTheVSyncOption)
{
    // The default format outlives the test, so it is saved here and restored at the end. The
    // checks between are EXPECTs, which do not return early, so a failed one still reaches the
    // restore.
    const QSurfaceFormat original = QSurfaceFormat::defaultFormat();
    applySwapInterval(false);
    EXPECT_EQ(QSurfaceFormat::defaultFormat().swapInterval(), 0);
    applySwapInterval(true);
    EXPECT_EQ(QSurfaceFormat::defaultFormat().swapInterval(), 1);
    QSurfaceFormat::setDefaultFormat(original);
}

}  // namespace
}  // namespace marok::client
