#include "worldmap/worldmapextent.h"

#include <QString>
#include <QTextStream>

#include <stdexcept>

namespace marok::worldmap {

int TWorldMapExtent::toDirection() const
{
    // Indexed by dy + 1, then dx + 1; -1 where the extent is no step.
    static constexpr int Directions[3][3] = {{7, 0, 1}, {6, -1, 2}, {5, 4, 3}};
    const bool singleStep = m_dz == 0 && m_dx >= -1 && m_dx <= 1 && m_dy >= -1 && m_dy <= 1;
    const int direction = singleStep ? Directions[m_dy + 1][m_dx + 1] : -1;
    if (direction < 0) {
        QString text;
        QTextStream stream(&text);
        stream << *this << " cannot be mapped to a single step!";
        stream.flush();
        throw std::invalid_argument(text.toStdString());
    }
    return direction;
}

QTextStream& operator<<(QTextStream& stream, const TWorldMapExtent& extent)
{
    return stream << extent.dx() << ',' << extent.dy() << ',' << extent.dz();
}

}  // namespace marok::worldmap
