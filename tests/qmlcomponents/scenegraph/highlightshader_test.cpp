// The highlight shader takes its sources from the graphics resources, and draws plain sprites
// with one error line when they are not there (its pixels are in highlightpixels_test.cpp).
#include "qmlcomponents/scenegraph/highlightshader.h"

#include "main/checkoutpaths.h"
#include "main/messagecapture.h"

#include <QResource>

#include <gtest/gtest.h>

namespace {

using marok::qmlcomponents::TSpriteDrawCommandHighlightShader;

QStringList shaderErrors(const marok::test::TMessageCapture& capture)
{
    return capture.messages(QtCriticalMsg).filter(QLatin1String(TSpriteDrawCommandHighlightShader::VERTEX_SHADER_PATH));
}

TEST(HighlightShader, DrawsTheHighlightOnlyWithItsSourcesAndNamesThemWhenTheyAreMissing)
{
    {
        marok::test::TMessageCapture capture;
        const TSpriteDrawCommandHighlightShader shader;
        EXPECT_FALSE(shader.drawsHighlight());
        EXPECT_EQ(shaderErrors(capture).size(), 1);
    }
    ASSERT_TRUE(QResource::registerResource(marok::test::graphicsResourcesFile()));
    {
        marok::test::TMessageCapture capture;
        const TSpriteDrawCommandHighlightShader shader;
        EXPECT_TRUE(shader.drawsHighlight());
        EXPECT_TRUE(capture.messages(QtCriticalMsg).isEmpty());
    }
    QResource::unregisterResource(marok::test::graphicsResourcesFile());
}

}  // namespace
