#include "worldmap/worldmapextent.h"

#include <QTextStream>

namespace marok::worldmap {

QTextStream& operator<<(QTextStream& stream, const TWorldMapExtent& extent)
{
    return stream << extent.dx() << ',' << extent.dy() << ',' << extent.dz();
}

}  // namespace marok::worldmap
