#pragma once

#include <QMetaType>
#include <QObject>

#include <cstdint>

namespace marok::cyclopedia {

// Names an area or a sub-area of the cyclopedia map; the two id ranges are apart only by the
// flag.
struct TAreaData
{
    Q_GADGET
    Q_PROPERTY(bool isArea MEMBER isArea FINAL)
    Q_PROPERTY(int areaId READ getAreaId FINAL)

public:
    bool isArea = false;
    std::uint16_t areaId = 0;

    int getAreaId() const { return areaId; }
    bool operator==(const TAreaData& other) const { return isArea == other.isArea && areaId == other.areaId; }
    bool operator!=(const TAreaData& other) const { return !(*this == other); }
};

}  // namespace marok::cyclopedia

Q_DECLARE_METATYPE(marok::cyclopedia::TAreaData)
