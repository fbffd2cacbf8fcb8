/*
 * Paints the pieces of a wheel dialog as separate transparent layers and returns them with their
 * relative paths. drawSkillWheelArt builds the names and calls one helper for each picture,
 * looping over four corners and two stages. The pieces share the geometry of WHEEL_SIDE and
 * CORNER_SIDE, so that disc, rim and corners fit together when stacked. Each helper starts from
 * transparentImage and keeps no state between calls.
 */
#include "skillwheelart.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace {

// The wheel's radius follows from this as 220, less a margin of 2. The corner pieces are cut with
// the same radius of 218, so change the margins in drawBackdrop and cornerShape together.
constexpr int WHEEL_SIDE = 440;
constexpr int CORNER_SIDE = 120;

// The fill matters because a new QImage has undefined pixels, and the helpers paint only part of
// their canvas.
QImage transparentImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A dark disc with a faint radial sheen: what shows through tiles that hold no points.
QImage drawBackdrop()
{
    QImage image = transparentImage(WHEEL_SIDE, WHEEL_SIDE);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient sheen(QPointF(WHEEL_SIDE / 2.0, WHEEL_SIDE / 2.0), WHEEL_SIDE / 2.0);
    sheen.setColorAt(0.0, QColor(0x3a, 0x34, 0x2c));
    sheen.setColorAt(0.7, QColor(0x22, 0x1f, 0x1b));
    sheen.setColorAt(1.0, QColor(0x14, 0x12, 0x10));
    painter.setBrush(sheen);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(2, 2, WHEEL_SIDE - 4, WHEEL_SIDE - 4));
    return image;
}

// The rim and the hub over the tiles; the middle stays clear.
QImage drawFront()
{
    QImage image = transparentImage(WHEEL_SIDE, WHEEL_SIDE);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x8a, 0x6d, 0x3b), 4));
    // The 4 pixel pen is centred on radius 216 and so covers 214 to 218, ending exactly at the
    // edge of the backdrop's disc.
    painter.drawEllipse(QRectF(4, 4, WHEEL_SIDE - 8, WHEEL_SIDE - 8));
    painter.setPen(QPen(QColor(0xe0, 0xc0, 0x68, 160), 1));
    painter.drawEllipse(QRectF(8, 8, WHEEL_SIDE - 16, WHEEL_SIDE - 16));
    return image;
}

// The corner piece of a quarter, curved along the wheel: `corner` 0 top left, 1 top right,
// 2 bottom left, 3 bottom right.
QPainterPath cornerShape(int corner)
{
    const bool right = corner == 1 || corner == 3;
    const bool bottom = corner == 2 || corner == 3;
    const double side = CORNER_SIDE;
    // The wheel's centre in the corner image's own coordinates, taking that image to sit flush in
    // the corner of the wheel's square. Top left gives (220, 220); top right gives x = 120 - 220 =
    // -100 and y = 220.
    const QPointF wheelCentre(right ? side - WHEEL_SIDE / 2.0 : WHEEL_SIDE / 2.0,
                              bottom ? side - WHEEL_SIDE / 2.0 : WHEEL_SIDE / 2.0);
    QPainterPath square;
    square.addRect(QRectF(0, 0, side, side));
    QPainterPath wheel;
    wheel.addEllipse(wheelCentre, WHEEL_SIDE / 2.0 - 2, WHEEL_SIDE / 2.0 - 2);
    // What remains is the part of the square outside the wheel. For top left, (0, 0) is about 311
    // from the centre and stays, while (120, 120) is about 141 away and is cut off.
    return square.subtracted(wheel);
}

// Both states use the same shape, so swapping one image for the other moves no edge. Only the
// brightness of `base` and the outline colour differ.
QImage drawCorner(int corner, const QColor& base, bool lit)
{
    QImage image = transparentImage(CORNER_SIDE, CORNER_SIDE);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(lit ? base.lighter(150) : base.darker(220));
    painter.setPen(QPen(lit ? QColor(0xf0, 0xe0, 0xb0) : QColor(0x8a, 0x6d, 0x3b), 2));
    painter.drawPath(cornerShape(corner));
    return image;
}

// The level face: as many gems along the corner's outer edges as the level.
QImage drawCornerLevel(int corner, int level)
{
    QImage image = transparentImage(CORNER_SIDE, CORNER_SIDE);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool right = corner == 1 || corner == 3;
    const bool bottom = corner == 2 || corner == 3;
    painter.setPen(QPen(QColor(0x30, 0x20, 0x10), 1));
    // Three gems are drawn at any level and `level` only decides how many are bright: 0 leaves all
    // dim, 2 lights the first two.
    for (int gem = 0; gem < 3; ++gem) {
        // Gems are counted from the outer side inwards. On the left they sit at x 14, 30 and 46,
        // on the right at 106, 90 and 74, so the two sides mirror each other.
        const double along = 14 + gem * 16;
        const QPointF centre(right ? CORNER_SIDE - along : along, bottom ? CORNER_SIDE - 10 : 10);
        painter.setBrush(gem < level ? QColor(0xf0, 0xd0, 0x50) : QColor(0x40, 0x38, 0x30));
        painter.drawEllipse(centre, 5, 5);
    }
    return image;
}

QImage drawMarker()
{
    QImage image = transparentImage(24, 24);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x30, 0x20, 0x10), 1));
    painter.setBrush(QColor(0xf0, 0xd0, 0x50));
    // A four-pointed star about (12, 12): the tips lie 11 pixels out, and the notches between them
    // at 9 and 15.
    painter.drawPolygon(QPolygonF({{12, 1}, {15, 9}, {23, 12}, {15, 15}, {12, 23}, {9, 15}, {1, 12}, {9, 9}}));
    return image;
}

// A ring with one or two bars: the stage of the augmentation, lit or dim.
QImage drawAugmentationIcon(int stage, bool active)
{
    QImage image = transparentImage(16, 16);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = active ? QColor(0x70, 0xd0, 0xff) : QColor(0x60, 0x60, 0x60);
    painter.setPen(QPen(colour, 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    painter.setBrush(colour);
    painter.setPen(Qt::NoPen);
    // Any stage other than 1 gets two bars. Both layouts are centred on x 8, the middle of the
    // ring.
    if (stage == 1) {
        painter.drawRect(QRectF(7, 4, 2, 8));
    } else {
        painter.drawRect(QRectF(5, 4, 2, 8));
        painter.drawRect(QRectF(9, 4, 2, 8));
    }
    return image;
}

}  // namespace

std::vector<std::pair<QString, QImage>> drawSkillWheelArt()
{
    const QString folder = QStringLiteral("images/skillwheel/");
    std::vector<std::pair<QString, QImage>> art{
        {folder + QStringLiteral("backdrop_skillwheel.png"), drawBackdrop()},
        {folder + QStringLiteral("backdrop_skillwheel_front.png"), drawFront()},
        {folder + QStringLiteral("marker_largeperk.png"), drawMarker()},
    };
    // The order must follow the corner numbers that cornerShape and drawCornerLevel expect,
    // because the index picks the name, the colour and the shape alike.
    const char* const corners[] = {"TL", "TR", "BL", "BR"};
    const QColor colours[] = {QColor(0x3c, 0x8c, 0x5a), QColor(0x8c, 0x3c, 0x3c), QColor(0x3c, 0x5a, 0x8c),
                              QColor(0x8c, 0x78, 0x3c)};
    for (int corner = 0; corner < 4; ++corner) {
        const QString base = folder + QStringLiteral("backdrop_skillwheel_largebonus_")
            + QLatin1String(corners[corner]);
        art.emplace_back(base + QStringLiteral(".png"), drawCorner(corner, colours[corner], false));
        art.emplace_back(base + QStringLiteral("_light.png"), drawCorner(corner, colours[corner], true));
        // Level 0 has its own image too, so each corner adds six pictures: plain, light and front0
        // to front3.
        for (int level = 0; level <= 3; ++level)
            art.emplace_back(base + QStringLiteral("_front%1.png").arg(level), drawCornerLevel(corner, level));
    }
    for (int stage = 1; stage <= 2; ++stage) {
        art.emplace_back(folder + QStringLiteral("icon-augmentation%1-active.png").arg(stage),
                         drawAugmentationIcon(stage, true));
        art.emplace_back(folder + QStringLiteral("icon-augmentation%1-inactive.png").arg(stage),
                         drawAugmentationIcon(stage, false));
    }
    return art;
}
