#include "kitspritesinview.h"

#include "assetkitfiles.h"
#include "kitassetroad.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearanceinstancegenericstoragesmanager.h"
#include "assets/assetloadingroad.h"
#include "main/testwaits.h"
#include "renderer/spritetextureprovider.h"
#include "sprites/spriteresolver.h"
#include "sprites/spritesheetmanager.h"

#include <QDir>
#include <QQmlContext>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

namespace marok::test::assetkit {

namespace {

// The names the views read, as the game client sets them.
const QString TEXTURE_PROVIDER_NAME = QStringLiteral("SpriteTextureProvider");
const QString STORAGES_NAME = QStringLiteral("AppearanceInstanceGenericStorageManager");

// A sheet is decoded in the background when a view first asks for it, and its pictures come a
// few frames later, after a test's screenshot. Every sheet of the (small) kit is decoded before
// the first view asks, so that views draw their objects on their first frame.
void decodeEverySheet(marok::sprites::TSpritesheetManager& sheets)
{
    const QStringList names = QDir(QDir(kitDirectory()).filePath(QStringLiteral("assets")))
                                  .entryList({QStringLiteral("sprites-*")}, QDir::Files);
    QSet<QString> waiting(names.begin(), names.end());
    const QMetaObject::Connection stored = QObject::connect(
        &sheets, &marok::sprites::TSpritesheetManager::spritesheetStored,
        [&waiting](const marok::sprites::TSpritesheetID& sheetId) { waiting.remove(sheetId); });
    for (const QString& name : names)
        sheets.requestSpritesheet(name);
    if (!QTest::qWaitFor([&waiting] { return waiting.isEmpty(); }, waitLimitMilliseconds()))
        ADD_FAILURE() << "the kit's sprite sheets were not decoded: "
                      << QStringList(waiting.values()).join(", ").toStdString();
    QObject::disconnect(stored);
}

// Read once and kept to the program's end: the managers are only read, and their Qt objects must
// not outlive the application at the end of the static objects.
marok::assets::TAssetLoadingRoad* programKitRoad()
{
    static marok::assets::TAssetLoadingRoad* pRoad = [] {
        marok::assets::TAssetLoadingRoad* pLoaded = loadKitAssetRoad().release();
        if (pLoaded != nullptr && pLoaded->m_pSpritesheetManager)
            decodeEverySheet(*pLoaded->m_pSpritesheetManager);
        return pLoaded;
    }();
    return pRoad;
}

}  // namespace

TKitSpritesInView::TKitSpritesInView(QQmlEngine& engine, QQuickWindow& window)
    : m_pEngine(&engine)
    , m_pRoad(programKitRoad())
{
    if (!m_pRoad)
        return;
    const auto pResolver = std::make_shared<marok::sprites::TSpriteResolver>(m_pRoad->m_pSpritesheetManager, nullptr);
    m_pTextures = std::make_unique<marok::renderer::TSpriteTextureProvider>(&window, pResolver);
    m_pStorages = std::make_unique<marok::appearances::TAppearanceInstanceGenericStoragesManager>(
        std::make_shared<marok::appearances::TAppearanceInstanceFactory>(m_pRoad->m_pAppearancesManager));
    engine.rootContext()->setContextProperty(TEXTURE_PROVIDER_NAME, m_pTextures.get());
    engine.rootContext()->setContextProperty(STORAGES_NAME, m_pStorages.get());
}

TKitSpritesInView::~TKitSpritesInView()
{
    if (!m_pRoad)
        return;
    m_pEngine->rootContext()->setContextProperty(STORAGES_NAME, nullptr);
    m_pEngine->rootContext()->setContextProperty(TEXTURE_PROVIDER_NAME, nullptr);
}

std::shared_ptr<marok::appearances::TAppearancesManager> TKitSpritesInView::appearances() const
{
    return m_pRoad ? m_pRoad->m_pAppearancesManager : nullptr;
}

}  // namespace marok::test::assetkit
