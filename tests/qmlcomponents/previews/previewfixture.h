#pragma once

#include "assets/assetloadingroad.h"

#include <QImage>
#include <QPoint>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QRect>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace marok::appearances {
class TAppearanceInstanceGenericStoragesManager;
}
namespace marok::renderer {
class TSpriteTextureProvider;
}
namespace marok::sprites {
class TSpriteResolver;
}
namespace marok::qmlcomponents {
class TAppearanceInstanceRendererBase;
}

namespace marok::test::previews {

// The previews as the game client shows them: the kit's assets loaded once, a window with the
// module's QML engine and the client's two root-context properties. MAROK_TEST_SCENEGRAPH=gl
// selects OpenGL (under Xvfb), anything else the software scene graph. QML warnings fail the
// test.
class PreviewTest : public ::testing::Test
{
protected:
    PreviewTest();
    ~PreviewTest() override;

    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    static bool openGlRequested();
    // `withStorageManager` false leaves the storage manager out of the root context.
    template <typename T>
    T* create(const QByteArray& qml, bool withStorageManager = true)
    {
        return qobject_cast<T*>(createItem(qml, withStorageManager));
    }
    QObject* createItem(const QByteArray& qml, bool withStorageManager);
    void showWindow(const QSize& size);
    // Polishes, waits until every sprite of the tree is decoded, and grabs the window.
    QImage render(qmlcomponents::TAppearanceInstanceRendererBase& renderer, const QString& screenshotName);

    // The colour the kit marks a sprite with in the 4 x 4 square at its bottom right.
    static QColor markerColour(quint32 spriteId);
    // The kit sprite id of the sprite a renderer's tree draws as its `index`-th command; 0 when
    // there is none.
    static quint32 spriteIdOfCommand(qmlcomponents::TAppearanceInstanceRendererBase& renderer, int index);
    // The target rectangle of that command, in world pixels.
    static QRect targetOfCommand(qmlcomponents::TAppearanceInstanceRendererBase& renderer, int index);

    static std::unique_ptr<marok::assets::TAssetLoadingRoad> s_pRoad;
    std::shared_ptr<marok::sprites::TSpriteResolver> m_pResolver;
    std::unique_ptr<QQuickWindow> m_pWindow;
    std::unique_ptr<marok::renderer::TSpriteTextureProvider> m_pTextureProvider;
    std::unique_ptr<marok::appearances::TAppearanceInstanceGenericStoragesManager> m_pStoragesManager;
    std::unique_ptr<QQmlEngine> m_pEngine;
    std::unique_ptr<QObject> m_pItem;
    QStringList m_qmlWarnings;
};

}  // namespace marok::test::previews
