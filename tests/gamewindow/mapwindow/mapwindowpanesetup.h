#pragma once
// What the map window's view tests share: the client's pane in a window with its part, and a
// software grab of one item.
#include "gamewindow/mapwindow/mapwindowpart.h"

#include "main/testwaits.h"
#include "shared/product/imageproviders.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace marok::test {

// MapWindowPane.qml over the window's content item at the map's own size (480 x 352), and the
// map window part on it; the pane is set even when the part is not (a QML error fails the test).
// The engine gets the client's image providers, which the overlays' views ask for.
inline std::unique_ptr<marok::gamewindow::TMapWindowPart> makeMapWindowPart(
    QQmlEngine& engine, QQuickWindow& window, const std::shared_ptr<marok::config::TClientOptions>& pOptions,
    const std::shared_ptr<marok::input::TMouseInputToGameActionMapper>& pMapper, QQuickItem*& pPane)
{
    marok::shared::registerImageProviders(&engine);
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/MapWindowPane.qml")));
    pPane = qobject_cast<QQuickItem*>(component.create());
    EXPECT_NE(pPane, nullptr) << component.errorString().toStdString();
    if (pPane == nullptr)
        return nullptr;
    pPane->setParentItem(window.contentItem());
    pPane->setSize(QSizeF(480, 352));
    return std::make_unique<marok::gamewindow::TMapWindowPart>(
        marok::gamewindow::TFeaturePartContext{&engine, window.contentItem(), window.contentItem(), nullptr}, pPane,
        pOptions, pMapper);
}

// The item as the software scene graph draws it; null when the grab fails or never comes.
inline QImage grabItemImage(QQuickItem* pItem)
{
    const QSharedPointer<QQuickItemGrabResult> pGrab = pItem->grabToImage();
    if (pGrab.isNull())
        return QImage();
    bool ready = false;
    QObject::connect(pGrab.data(), &QQuickItemGrabResult::ready, [&ready] { ready = true; });
    if (!QTest::qWaitFor([&ready] { return ready; }, waitLimitMilliseconds()))
        return QImage();
    return pGrab->image();
}

}  // namespace marok::test
