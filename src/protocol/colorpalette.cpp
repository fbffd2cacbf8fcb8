/*
 * Reads a code as three base-6 digits, red first: 123 is 3, 2, 3, giving 153, 102, 153.
 */
#include "protocol/colorpalette.h"

namespace marok::protocol {

QColor colorFromEightBitCode(quint8 code)
{
    constexpr int CubeSize = 216;
    constexpr int LevelStep = 51;
    if (code >= CubeSize)
        return QColor(0, 0, 0, 255);
    return QColor((code / 36) * LevelStep, ((code / 6) % 6) * LevelStep, (code % 6) * LevelStep, 255);
}

}  // namespace marok::protocol
