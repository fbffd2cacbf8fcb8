// marok-assetprobe DIR [--type CATEGORY ID] [--sprite ID]
//
// Loads the asset set below DIR ("assets" and "sounds") through the client's loader, then
// prints the states the run passed, the number of types per appearance category, the fields
// of one appearance type, and the sheet, rectangle and marker colour of one decoded sprite.
// Exits 1 when the run reports an error or does not end, 2 on bad arguments.

#include "appearances/appearances.pb.h"
#include "appearances/appearancesmanager.h"
#include "appearances/spriteinfoconversion.h"
#include "assets/assetloadingroad.h"
#include "assets/assetmanager.h"
#include "assets/contentcatalog.h"
#include "sprites/spritesheetmanager.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>
#include <map>

namespace {

constexpr int WAIT_LIMIT_MSEC = 120000;

const std::map<QString, int> CATEGORIES{{"object", 0}, {"outfit", 1}, {"effect", 2}, {"missile", 3}};

void print(const QString& text)
{
    std::printf("%s\n", qPrintable(text));
}

// Runs the event loop until `done` holds or the limit passes.
bool spinUntil(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > WAIT_LIMIT_MSEC)
            return false;
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

void printType(const marok::appearances::TAppearancesManager& manager, const QString& category, const QString& id)
{
    const auto found = CATEGORIES.find(category);
    bool numeric = false;
    const uint typeID = id.toUInt(&numeric);
    if (found == CATEGORIES.end() || !numeric || typeID > 0xFFFF
        || !manager.hasAppearanceType(found->second, static_cast<quint16>(typeID))) {
        print(QStringLiteral("type %1 %2: not found").arg(category, id));
        return;
    }
    const auto& type = manager.getAppearanceType(found->second, static_cast<quint16>(typeID));
    print(QStringLiteral("type %1 %2").arg(category).arg(type.m_id));
    print(QStringLiteral("  name: %1").arg(type.m_name));
    print(QStringLiteral("  description: %1").arg(type.m_description));
    print(QStringLiteral("  frame groups: %1").arg(type.m_frameGroups.size()));
    print(QStringLiteral("  container: %1, cumulative: %2, take: %3, unpass: %4, unmove: %5")
              .arg(type.m_container)
              .arg(type.m_cumulative)
              .arg(type.m_take)
              .arg(type.m_unpass)
              .arg(type.m_unmove));
    print(QStringLiteral("  market: %1, npc offers: %2")
              .arg(type.m_pMarketProperties != nullptr)
              .arg(type.m_pNpcTradeData ? type.m_pNpcTradeData->size() : 0));
    print(QStringLiteral("  light: %1 %2, elevation: %3")
              .arg(type.m_lightBrightness)
              .arg(type.m_lightColor.isValid() ? type.m_lightColor.name() : QStringLiteral("none"))
              .arg(type.m_elevation));
}

bool printSprite(marok::assets::TAssetLoadingRoad& road, quint32 spriteID)
{
    marok::protobuf::appearances::SpriteInfo message;
    message.add_sprite_id(spriteID);
    auto& metadata = *road.m_pManager->getContentCatalog()->getSpritesheetsMetadataManager();
    const auto located = marok::appearances::makeSpritesFromSpritesheetInfos(message, metadata);
    const auto& sprite = *located.front();
    if (sprite.m_spritesheetID == marok::sprites::INVALID_SPRITESHEET_ID) {
        print(QStringLiteral("sprite %1: on no sheet").arg(spriteID));
        return false;
    }
    marok::sprites::TSpritesheetPointer pSheet;
    if (!spinUntil(
            [&] { return (pSheet = road.m_pSpritesheetManager->getSpritesheet(sprite.m_spritesheetID)) != nullptr; }))
        return false;
    const QRect& rect = sprite.m_rect;
    // The kit paints each sprite's own colour in a small square at the bottom right.
    const QColor marker = pSheet->pixelColor(rect.right() - 2, rect.bottom() - 2);
    print(QStringLiteral("sprite %1: sheet %2 rect %3,%4 %5x%6 marker %7,%8,%9,%10")
              .arg(spriteID)
              .arg(sprite.m_spritesheetID)
              .arg(rect.x())
              .arg(rect.y())
              .arg(rect.width())
              .arg(rect.height())
              .arg(marker.red())
              .arg(marker.green())
              .arg(marker.blue())
              .arg(marker.alpha()));
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Loads an asset directory through the client's loader."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("DIR"), QStringLiteral("base directory holding assets/ and sounds/"));
    parser.addOption({QStringLiteral("type"),
                      QStringLiteral("print the type CATEGORY ID (object, outfit, effect, "
                                     "missile)"),
                      QStringLiteral("CATEGORY")});
    parser.addOption(
        {QStringLiteral("sprite"), QStringLiteral("decode and print the sprite ID"), QStringLiteral("ID")});
    parser.process(application);
    QStringList positional = parser.positionalArguments();
    if (positional.isEmpty() || (parser.isSet("type") && positional.size() < 2)) {
        std::fprintf(stderr, "usage: marok-assetprobe DIR [--type CATEGORY ID] [--sprite ID]\n");
        return 2;
    }
    const QString directory = positional.takeFirst();
    if (!QDir(directory).exists()) {
        std::fprintf(stderr, "no such directory: %s\n", qPrintable(directory));
        return 2;
    }

    marok::assets::TAssetLoadingRoad road(directory);
    QStringList states{QString::number(road.m_pManager->getState())};
    QStringList errors;
    bool complete = false;
    QObject::connect(road.m_pManager.get(), &marok::assets::TAssetManager::normalizedProgress, [&] {
        const QString state = QString::number(road.m_pManager->getState());
        if (states.last() != state)
            states.append(state);
    });
    QObject::connect(road.m_pManager.get(), &marok::assets::TAssetManager::assetsComplete, [&] {
        complete = true;
        states.append(QString::number(road.m_pManager->getState()));
    });
    QObject::connect(road.m_pManager.get(), &marok::assets::TAssetManager::error,
                     [&](const QString& text) { errors.append(text); });
    road.m_pManager->start();
    const bool ended = spinUntil([&] { return complete || !errors.isEmpty(); });

    print(QStringLiteral("states: %1").arg(states.join(QStringLiteral(" -> "))));
    for (const QString& error : errors)
        print(QStringLiteral("error: %1").arg(error));
    print(QStringLiteral("assets: %1 of %2 expected")
              .arg(road.m_pManager->getLoadedAssetCount())
              .arg(road.m_pManager->getExpectedAssetCount()));
    print(QStringLiteral("spritesheets: %1").arg(road.m_pSpritesheetManager->compressedSpritesheetCount()));
    for (const auto& [name, category] : CATEGORIES) {
        int count = 0;
        road.m_pAppearancesManager->forEachAppearanceType([&, category = category](const auto& type) {
            count += type.m_category == category ? 1 : 0;
            return true;
        });
        print(QStringLiteral("%1: %2").arg(name).arg(count));
    }
    if (parser.isSet("type"))
        printType(*road.m_pAppearancesManager, parser.value("type"), positional.first());
    bool spriteShown = true;
    if (parser.isSet("sprite"))
        spriteShown = printSprite(road, parser.value("sprite").toUInt());
    return ended && errors.isEmpty() && spriteShown ? 0 : 1;
}
