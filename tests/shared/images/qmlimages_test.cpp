/*
 * Loads QML Image items through the image providers registered on an engine and checks their
 * status and implicit size. The graphics resource file is registered once before the first test
 * and unregistered after the last, while each test gets a new engine that SetUp equips with the
 * providers. The last test goes round QML and opens the strip images straight from their
 * definitions.
 */
#include "main/checkoutpaths.h"
#include "shared/product/imageproviders.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QResource>

#include <memory>

namespace {

// QML images served by the registered providers from the client's graphics resource file.
class QmlImages : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(QResource::registerResource(marok::test::graphicsResourcesFile())); }
    static void TearDownTestSuite() { QResource::unregisterResource(marok::test::graphicsResourcesFile()); }

    void SetUp() override { marok::shared::registerImageProviders(&m_engine); }

    // An Image item of that source, loaded synchronously.
    std::unique_ptr<QObject> loadImage(const QString& properties)
    {
        // The item outlives the component that made it, but not the engine, which goes with the
        // fixture after the test body has released the item.
        QQmlComponent component(&m_engine);
        component.setData(
            QStringLiteral("import QtQuick 2.15\nImage { asynchronous: false; %1 }").arg(properties).toUtf8(), QUrl());
        std::unique_ptr<QObject> item(component.create());
        EXPECT_TRUE(item) << component.errorString().toStdString();
        return item;
    }

    QQmlEngine m_engine;
};

// Image.Ready in Qt Quick's status values; Null is 0, Loading 2 and Error 3.
constexpr int IMAGE_READY = 1;

TEST_F(QmlImages, AStripFrameHasTheStripsFrameWidth)
{
    const auto item = loadImage(QStringLiteral("source: \"image://store-button-animation/0\""));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->property("status").toInt(), IMAGE_READY);
    EXPECT_EQ(item->property("implicitWidth").toInt(), 106);
}

TEST_F(QmlImages, AOnePixelBorderImageComesAtTheRequestedSize)
{
    const auto item = loadImage(QStringLiteral("source: \"image://optimized1pixelborderimage/images/tiers-strip.png\"; "
                                               "sourceSize.width: 250; sourceSize.height: 40"));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->property("status").toInt(), IMAGE_READY);
    EXPECT_EQ(item->property("implicitWidth").toInt(), 250);
    EXPECT_EQ(item->property("implicitHeight").toInt(), 40);
}

TEST_F(QmlImages, EveryStripOfTheResourceFileHoldsWholeFrames)
{
    for (const auto& definition : marok::shared::imagestripDefinitions()) {
        const QImage strip(definition.m_resourcePath);
        ASSERT_FALSE(strip.isNull()) << definition.m_resourcePath.toStdString();
        // A definition without a positive frame width has square frames: a strip 20 pixels high is
        // then cut every 20 pixels.
        const int frameWidth = definition.m_frameWidth > 0 ? definition.m_frameWidth : strip.height();
        EXPECT_EQ(strip.width() % frameWidth, 0) << definition.m_resourcePath.toStdString();
        EXPECT_GE(strip.width() / frameWidth, 2) << definition.m_resourcePath.toStdString();
    }
    EXPECT_EQ(marok::shared::spellIcons20x20Count, 64);
}

}  // namespace
