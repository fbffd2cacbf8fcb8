#include "inventoryslotart.h"

#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace {

// Faint enough to read as "nothing here" next to a drawn object, bright enough to tell the slots
// apart on the slot's dark face.
const QColor SLOT_OUTLINE(0x80, 0x78, 0x68, 170);
const QColor SLOT_FILL(0x80, 0x78, 0x68, 60);
constexpr int SLOT_SIDE = 32;

QImage drawSlotOutline(const std::function<void(QPainter&)>& draw)
{
    QImage image(SLOT_SIDE, SLOT_SIDE, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(SLOT_OUTLINE, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(SLOT_FILL);
    draw(painter);
    return image;
}

QPainterPath polygonPath(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QVector<QPointF>(points)));
    path.closeSubpath();
    return path;
}

void drawHelmet(QPainter& painter)
{
    QPainterPath dome;
    dome.moveTo(7, 23);
    dome.cubicTo(7, 9, 25, 9, 25, 23);
    dome.lineTo(21, 23);
    dome.lineTo(21, 18);
    dome.lineTo(11, 18);
    dome.lineTo(11, 23);
    dome.closeSubpath();
    painter.drawPath(dome);
    painter.drawLine(QPointF(16, 18), QPointF(16, 25));
}

void drawAmulet(QPainter& painter)
{
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(8, 4, 16, 18), 200 * 16, 140 * 16);
    painter.setBrush(SLOT_FILL);
    painter.drawPath(polygonPath({{16, 18}, {20, 23}, {16, 28}, {12, 23}}));
}

void drawBackpack(QPainter& painter)
{
    painter.drawRoundedRect(QRectF(8, 9, 16, 18), 3, 3);
    painter.drawRoundedRect(QRectF(8, 9, 16, 7), 3, 3);
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(12, 4, 8, 9), 0, 180 * 16);
}

void drawArmour(QPainter& painter)
{
    painter.drawPath(polygonPath(
        {{11, 6}, {16, 9}, {21, 6}, {27, 10}, {24, 15}, {22, 14}, {22, 27}, {10, 27}, {10, 14}, {8, 15}, {5, 10}}));
}

void drawSword(QPainter& painter)
{
    painter.drawPath(polygonPath({{24, 5}, {27, 5}, {27, 8}, {14, 21}, {11, 18}}));
    painter.drawLine(QPointF(9, 16), QPointF(16, 23));
    painter.drawLine(QPointF(12, 20), QPointF(6, 26));
}

void drawShield(QPainter& painter)
{
    QPainterPath shield;
    shield.moveTo(8, 7);
    shield.lineTo(24, 7);
    shield.cubicTo(24, 18, 21, 24, 16, 27);
    shield.cubicTo(11, 24, 8, 18, 8, 7);
    shield.closeSubpath();
    painter.drawPath(shield);
    painter.drawLine(QPointF(16, 9), QPointF(16, 24));
}

void drawLegs(QPainter& painter)
{
    painter.drawPath(polygonPath({{9, 6}, {23, 6}, {24, 27}, {18, 27}, {16, 14}, {14, 27}, {8, 27}}));
}

void drawBoots(QPainter& painter)
{
    painter.drawPath(polygonPath({{6, 8}, {12, 8}, {12, 21}, {15, 23}, {15, 26}, {6, 26}}));
    painter.drawPath(polygonPath({{17, 8}, {23, 8}, {23, 21}, {26, 23}, {26, 26}, {17, 26}}));
}

void drawRing(QPainter& painter)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(SLOT_OUTLINE, 2.5));
    painter.drawEllipse(QPointF(16, 19), 7, 7);
    painter.setPen(QPen(SLOT_OUTLINE, 1.5));
    painter.setBrush(SLOT_FILL);
    painter.drawPath(polygonPath({{16, 6}, {19, 10}, {16, 13}, {13, 10}}));
}

// A quiver with two arrows.
void drawQuiver(QPainter& painter)
{
    painter.drawLine(QPointF(12, 4), QPointF(14, 12));
    painter.drawLine(QPointF(19, 4), QPointF(18, 12));
    painter.drawRoundedRect(QRectF(10, 11, 12, 17), 2, 2);
}

void drawInbox(QPainter& painter)
{
    painter.drawRect(QRectF(6, 10, 20, 15));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(QPolygonF(QVector<QPointF>{{6, 10}, {16, 18}, {26, 10}}));
}

}  // namespace

std::vector<std::pair<QString, QImage>> drawInventorySlotArt()
{
    const std::pair<const char*, void (*)(QPainter&)> outlines[] = {
        {"head", drawHelmet},      {"neck", drawAmulet},      {"back", drawBackpack},     {"torso", drawArmour},
        {"right-hand", drawSword}, {"left-hand", drawShield}, {"legs", drawLegs},         {"feet", drawBoots},
        {"finger", drawRing},      {"hip", drawQuiver},       {"store-inbox", drawInbox},
    };
    std::vector<std::pair<QString, QImage>> art;
    for (const auto& [name, draw] : outlines)
        art.emplace_back(QStringLiteral("images/inventory-%1.png").arg(QLatin1String(name)), drawSlotOutline(draw));
    return art;
}
