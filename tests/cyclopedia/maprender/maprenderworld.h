#pragma once

// A small world for the cyclopedia map's render tests, built as a map asset: three areas, two
// of them with three sub-areas, two NPCs, and image tiles of both kinds at three scales on floors 5, 6, 7
// and 9, 256 x 256 fields each from (0, 0). Header-only, shared by the render tests of the
// storage, the provider and the map item.

#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "map/map.pb.h"
#include "minimap/minimapmarkerstorage.h"
#include "sprites/assetspritesheetidentifier.h"
#include "sprites/sprite.h"
#include "sprites/spritegameactions.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>

#include <memory>
#include <string>

namespace marok::test::maprender {

namespace protomap = marok::protobuf::map;

inline void setMapRenderCoordinate(marok::protobuf::shared::Coordinate* pCoordinate, quint32 x, quint32 y, quint32 z)
{
    pCoordinate->set_x(x);
    pCoordinate->set_y(y);
    pCoordinate->set_z(z);
}

inline void addMapRenderArea(protomap::Map& message, quint32 id, const char* name, protomap::AREA_TYPE type,
                             std::initializer_list<quint32> subAreaIds = {})
{
    protomap::Area* pArea = message.add_areas();
    pArea->set_area_id(id);
    pArea->set_name(name);
    pArea->set_area_type(type);
    for (const quint32 subAreaId : subAreaIds)
        pArea->add_subarea_ids(subAreaId);
}

inline void addMapRenderFile(protomap::Map& message, protomap::MAP_FILE_TYPE type, const std::string& fileName,
                             quint32 x, quint32 y, quint32 z, quint32 side, double scale, quint32 areaId = 0)
{
    protomap::MapFile* pFile = message.add_resource_files();
    pFile->set_file_type(type);
    pFile->set_file_name(fileName);
    setMapRenderCoordinate(pFile->mutable_top_left_coordinate(), x, y, z);
    pFile->set_fields_width(side);
    pFile->set_fields_height(side);
    pFile->set_scale_factor(scale);
    pFile->set_area_id(areaId);
}

inline void addMapRenderNpc(protomap::Map& message, const char* name, quint32 x, quint32 y, quint32 z,
                            quint32 subAreaId)
{
    protomap::Npc* pNpc = message.add_npcs();
    pNpc->set_name(name);
    setMapRenderCoordinate(pNpc->mutable_tile_coordinate(), x, y, z);
    pNpc->set_subarea_id(subAreaId);
}

// The scales every floor has images of.
inline const double MAP_RENDER_TILE_SCALES[] = {0.25, 0.5, 1.0};
inline const quint32 MAP_RENDER_TILE_FLOORS[] = {5, 6, 7, 9};

inline QByteArray mapRenderWorldAsset()
{
    protomap::Map message;
    addMapRenderArea(message, 1, "Harbour", protomap::AREA_TYPE_AREA, {11, 12});
    addMapRenderArea(message, 11, "Docks", protomap::AREA_TYPE_SUBAREA);
    addMapRenderArea(message, 12, "Market", protomap::AREA_TYPE_SUBAREA);
    addMapRenderArea(message, 2, "Hills", protomap::AREA_TYPE_AREA, {21});
    addMapRenderArea(message, 21, "Pasture", protomap::AREA_TYPE_SUBAREA);
    // An area whose id is also a sub-area's: the map keys its captions by the number alone.
    addMapRenderArea(message, 21, "Cape", protomap::AREA_TYPE_AREA);
    setMapRenderCoordinate(message.mutable_areas(message.areas_size() - 1)->mutable_label_coordinate(), 40, 200, 7);
    addMapRenderFile(message, protomap::MAP_FILE_TYPE_SUBAREA, "subarea-11.png", 96, 96, 7, 32, 0.03125, 11);
    addMapRenderFile(message, protomap::MAP_FILE_TYPE_SUBAREA, "subarea-12.png", 128, 96, 7, 32, 0.03125, 12);
    addMapRenderFile(message, protomap::MAP_FILE_TYPE_SUBAREA, "subarea-21.png", 96, 160, 7, 32, 0.03125, 21);
    addMapRenderNpc(message, "Ferryman", 100, 100, 7, 11);
    addMapRenderNpc(message, "Shepherd", 100, 170, 7, 21);
    for (const quint32 floor : MAP_RENDER_TILE_FLOORS) {
        for (const double scale : MAP_RENDER_TILE_SCALES) {
            const std::string suffix = std::to_string(floor) + "-" + std::to_string(int(scale * 100)) + ".png";
            addMapRenderFile(message, protomap::MAP_FILE_TYPE_SATELLITE, "satellite-" + suffix, 0, 0, floor, 256,
                             scale);
            addMapRenderFile(message, protomap::MAP_FILE_TYPE_MINIMAP, "minimap-" + suffix, 0, 0, floor, 256, scale);
        }
    }
    setMapRenderCoordinate(message.mutable_top_left_tile_coordinate(), 0, 0, 0);
    setMapRenderCoordinate(message.mutable_bottom_right_tile_coordinate(), 256, 256, 15);
    const std::string bytes = message.SerializeAsString();
    return QByteArray(bytes.data(), int(bytes.size()));
}

// A sub-area's mask, one texel per field: opaque only in its top-left 8 x 8 fields.
inline QImage mapRenderSubAreaMask()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, 8, 8), Qt::white);
    return image;
}

// Hands the storage every sub-area's mask as the sprite system would once it resolved them.
inline void resolveMapRenderMasks(marok::cyclopedia::TCyclopediaMapStaticDataStorage& storage)
{
    for (const char* fileName : {"subarea-11.png", "subarea-12.png", "subarea-21.png"})
        storage.handleGameAction(std::make_shared<marok::gameactions::TGameActionSpriteResolved>(
            std::make_unique<marok::sprites::TAssetSpritesheetIdentifier>(QString::fromLatin1(fileName), 0.03125f),
            std::make_shared<marok::sprites::TSingleSprite>(mapRenderSubAreaMask())));
}

}  // namespace marok::test::maprender
