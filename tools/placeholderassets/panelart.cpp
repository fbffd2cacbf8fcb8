/*
 * Paints small panel pictures in memory with QPainter and returns them as pairs of relative path
 * and image. drawPanelArt is the one function outside the unnamed namespace; it calls the helpers
 * in a fixed order and collects their results. The helpers draw through drawPanelImage, which
 * prepares a clear canvas and a painter and then runs a callback on it. Apart from constant tables
 * and colours they share no state, so no helper depends on another having run first.
 */
#include "panelart.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <functional>

namespace {

// A change here can reach several pictures: PANEL_ART_FRAME outlines the rose, the glass, the
// buttons and the bar border, and also fills the disabled calendar arrow.
const QColor PANEL_ART_GOLD(0xe0, 0xc0, 0x68);
const QColor PANEL_ART_FRAME(0x70, 0x70, 0x70);
const QColor PANEL_ART_FACE(0x4a, 0x4a, 0x4a);
const QColor PANEL_ART_PRESSED(0x38, 0x38, 0x38);

// Runs `draw` once, before returning, so callbacks may capture by reference. They start with the
// default pen, no brush and antialiasing on; those that need hard pixel edges switch it off.
// `draw` must hold a callable, since calling an empty std::function throws.
QImage drawPanelImage(int width, int height, const std::function<void(QPainter&)>& draw)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, so without this fill the parts that nobody paints
    // would show leftover memory.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return image;
}

// A cross with a gap in the middle, so the field under it stays visible.
QImage drawCrosshair(const QColor& colour)
{
    return drawPanelImage(11, 11, [&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        // The centre pixel is (5, 5). Arms of 4 pixels take 0 to 3 and 7 to 10, which leaves 4 to
        // 6 free on both axes.
        painter.fillRect(QRect(5, 0, 1, 4), colour);
        painter.fillRect(QRect(5, 7, 1, 4), colour);
        painter.fillRect(QRect(0, 5, 4, 1), colour);
        painter.fillRect(QRect(7, 5, 4, 1), colour);
    });
}

// A triangle pointing left.
QImage drawCalendarArrow(const QColor& colour)
{
    return drawPanelImage(12, 12, [&](QPainter& painter) {
        QPainterPath arrow;
        // The tip at (2, 6) lies level with the middle of the upright edge, which runs from y 1 to
        // 11 at x 10.
        arrow.moveTo(2, 6);
        arrow.lineTo(10, 1);
        arrow.lineTo(10, 11);
        arrow.closeSubpath();
        painter.fillPath(arrow, colour);
    });
}

// The rose: eight arrows round a centre button; the pressed direction's arrow is gold.
QImage drawRose(const QString& pressed)
{
    // Angles turn clockwise from the right, because y grows downwards: 90 degrees points straight
    // down and so belongs to "s".
    static const std::pair<const char*, int> directions[] = {{"e", 0},   {"se", 45},  {"s", 90},  {"sw", 135},
                                                             {"w", 180}, {"nw", 225}, {"n", 270}, {"ne", 315}};
    return drawPanelImage(54, 54, [&](QPainter& painter) {
        painter.setPen(QPen(PANEL_ART_FRAME, 1));
        painter.setBrush(QColor(0x2e, 0x2e, 0x2e));
        painter.drawEllipse(QRectF(1, 1, 52, 52));
        for (const auto& [name, degrees] : directions) {
            painter.save();
            // With the origin moved to the middle first, the rotation turns about the middle, and
            // one arrow drawn along the x axis serves all eight directions. The save and restore
            // pair keeps moves and turns from adding up over the loop.
            painter.translate(27, 27);
            painter.rotate(degrees);
            const bool cardinal = degrees % 90 == 0;
            // The "e" tip lands at x 27 + 24 = 51, just inside the disc, which ends at 53. The
            // base at 9 stays clear of the centre button of radius 6.
            const double length = cardinal ? 24 : 18;
            QPainterPath arrow;
            arrow.moveTo(length, 0);
            arrow.lineTo(9, -5);
            arrow.lineTo(9, 5);
            arrow.closeSubpath();
            painter.setPen(QPen(Qt::black, 1));
            // "idle" matches no entry of the table, so that picture has eight grey arrows.
            painter.setBrush(pressed == QLatin1String(name) ? PANEL_ART_GOLD : QColor(0xb0, 0xb0, 0xb0));
            painter.drawPath(arrow);
            painter.restore();
        }
        // The last restore brought back the frame pen, so the button is outlined in
        // PANEL_ART_FRAME and not in the arrows' black. "idle" takes the plain face, any other
        // value a lighter one.
        painter.setBrush(pressed == QLatin1String("idle") ? PANEL_ART_FACE : PANEL_ART_FACE.lighter(130));
        painter.drawEllipse(QPointF(27, 27), 6, 6);
    });
}

// A day and a night half, each with its sky body; the glass shows the upper half.
QImage drawTimeDisplayScroll()
{
    return drawPanelImage(28, 28, [](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x6f, 0xa8, 0xff));
        // drawPie counts in sixteenths of a degree, anticlockwise from the right, so 0 to 180 * 16
        // is the upper half.
        painter.drawPie(QRectF(0, 0, 28, 28), 0, 180 * 16);
        painter.setBrush(QColor(0x14, 0x1c, 0x48));
        painter.drawPie(QRectF(0, 0, 28, 28), 180 * 16, 180 * 16);
        painter.setBrush(QColor(0xff, 0xd8, 0x40));
        painter.drawEllipse(QPointF(14, 6), 3.5, 3.5);
        painter.setBrush(QColor(0xe8, 0xe8, 0xe8));
        painter.drawEllipse(QPointF(14, 22), 3, 3);
    });
}

// Has the same 28 pixel circle as drawTimeDisplayScroll, so the two line up when laid over each
// other.
QImage drawTimeDisplayGlass()
{
    return drawPanelImage(28, 28, [](QPainter& painter) {
        QPainterPath shade;
        shade.addEllipse(QRectF(0, 0, 28, 28));
        QPainterPath window;
        window.addRect(QRectF(0, 0, 28, 14));
        // Cutting the window out of the circle leaves the upper half fully transparent; the lower
        // half is nearly opaque at alpha 230.
        painter.fillPath(shade.subtracted(window), QColor(0x24, 0x24, 0x24, 230));
        painter.setPen(QPen(PANEL_ART_FRAME, 1));
        painter.setBrush(Qt::NoBrush);
        // The half pixel inset keeps the whole 1 pixel outline inside the image.
        painter.drawEllipse(QRectF(0.5, 0.5, 27, 27));
        painter.drawLine(QPointF(1, 14), QPointF(27, 14));
    });
}

// A square button with a glyph; the pressed face is darker and the glyph moves by a pixel.
QImage drawPanelButton(bool pressed, const std::function<void(QPainter&)>& glyph)
{
    return drawPanelImage(20, 20, [&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(PANEL_ART_FRAME, 1));
        painter.setBrush(pressed ? PANEL_ART_PRESSED : PANEL_ART_FACE);
        // An outline drawn with a 1 pixel pen reaches one pixel past the given size, so 19 covers
        // all 20 pixels.
        painter.drawRect(QRect(0, 0, 19, 19));
        // The shift comes after the face is drawn, so only the glyph moves.
        if (pressed)
            painter.translate(1, 1);
        // This pen is a default for the glyph, which may replace it.
        painter.setPen(QPen(QColor(0xdc, 0xdc, 0xdc), 2));
        painter.setBrush(Qt::NoBrush);
        glyph(painter);
    });
}

// Shades one colour from light at the top through the pure tone at y 6 to dark at the bottom. The
// 94 by 12 size equals that of the bar border and must change with it.
QImage drawBarFill(const QColor& colour)
{
    return drawPanelImage(94, 12, [&](QPainter& painter) {
        QLinearGradient gradient(0, 0, 0, 12);
        gradient.setColorAt(0, colour.lighter(150));
        gradient.setColorAt(0.5, colour);
        gradient.setColorAt(1, colour.darker(160));
        painter.fillRect(QRect(0, 0, 94, 12), gradient);
    });
}

}  // namespace

std::vector<std::pair<QString, QImage>> drawPanelArt()
{
    std::vector<std::pair<QString, QImage>> art{
        {QStringLiteral("images/automap-crosshair-dark.png"), drawCrosshair(QColor(0x10, 0x10, 0x10))},
        {QStringLiteral("images/automap-crosshair-light.png"), drawCrosshair(QColor(0xff, 0xff, 0xff))},
        {QStringLiteral("images/timedisplay-scroll.png"), drawTimeDisplayScroll()},
        {QStringLiteral("images/timedisplay-glass.png"), drawTimeDisplayGlass()},
        {QStringLiteral("images/hitpoints-symbol.png"),
         drawPanelImage(11, 11,
                        [](QPainter& painter) {
                            QPainterPath heart;
                            // The outline starts at the lower point and mirrors itself about x
                            // 5.5, so a control point moved on one side needs its partner at 11 -
                            // x moved too.
                            heart.moveTo(5.5, 10);
                            heart.cubicTo(0, 6, 0, 1, 3, 1);
                            heart.cubicTo(4.5, 1, 5.5, 2.5, 5.5, 3.5);
                            heart.cubicTo(5.5, 2.5, 6.5, 1, 8, 1);
                            heart.cubicTo(11, 1, 11, 6, 5.5, 10);
                            painter.fillPath(heart, QColor(0xd0, 0x20, 0x20));
                        })},
        {QStringLiteral("images/mana-symbol.png"),
         drawPanelImage(11, 11,
                        [](QPainter& painter) {
                            QPainterPath drop;
                            drop.moveTo(5.5, 0.5);
                            drop.cubicTo(8, 4, 9.5, 5.5, 9.5, 7);
                            drop.cubicTo(9.5, 9.5, 7.5, 10.5, 5.5, 10.5);
                            drop.cubicTo(3.5, 10.5, 1.5, 9.5, 1.5, 7);
                            drop.cubicTo(1.5, 5.5, 3, 4, 5.5, 0.5);
                            painter.fillPath(drop, QColor(0x30, 0x60, 0xe0));
                        })},
        {QStringLiteral("images/hitpoints-manapoints-bar-border.png"),
         drawPanelImage(94, 12,
                        [](QPainter& painter) {
                            painter.setRenderHint(QPainter::Antialiasing, false);
                            painter.setPen(QPen(PANEL_ART_FRAME, 1));
                            // No brush is set, so the inside stays transparent and a fill can show
                            // through.
                            painter.drawRect(QRect(0, 0, 93, 11));
                        })},
        {QStringLiteral("images/hitpoints-bar-filled.png"), drawBarFill(QColor(0xc0, 0x20, 0x20))},
        {QStringLiteral("images/mana-bar-filled.png"), drawBarFill(QColor(0x28, 0x50, 0xd0))},
        // The calendar's month arrows point left; the view mirrors them for the next month.
        {QStringLiteral("images/icon-arrow.png"), drawCalendarArrow(PANEL_ART_GOLD)},
        {QStringLiteral("images/icon-arrow-disabled.png"), drawCalendarArrow(PANEL_ART_FRAME)},
        {QStringLiteral("images/news/icon-seasonalevent.png"),
         drawPanelImage(12, 12,
                        [](QPainter& painter) {
                            // A leaf.
                            QPainterPath leaf;
                            leaf.moveTo(1.5, 10.5);
                            leaf.cubicTo(1.5, 3, 5, 1, 10.5, 1.5);
                            leaf.cubicTo(11, 7, 9, 10.5, 1.5, 10.5);
                            painter.fillPath(leaf, QColor(0x58, 0xb0, 0x40));
                            painter.setPen(QPen(QColor(0x20, 0x50, 0x18), 1));
                            // The vein starts at the same point as the leaf's outline, (1.5,
                            // 10.5).
                            painter.drawLine(QPointF(1.5, 10.5), QPointF(8, 4));
                        })},
    };
    // Apart from "idle", these names must match the table in drawRose; an unknown one would give a
    // rose without a gold arrow.
    for (const char* direction : {"idle", "nw", "n", "ne", "w", "e", "sw", "s", "se"})
        art.emplace_back(QStringLiteral("images/automap-rose-%1.png").arg(QLatin1String(direction)),
                         drawRose(QLatin1String(direction)));
    const std::pair<const char*, std::function<void(QPainter&)>> buttons[] = {
        {"zoomout", [](QPainter& painter) { painter.drawLine(5, 10, 14, 10); }},
        {"zoomin",
         [](QPainter& painter) {
             painter.drawLine(5, 10, 14, 10);
             painter.drawLine(10, 5, 10, 14);
         }},
        {"cyclopediamap",
         [](QPainter& painter) {
             // The thinner pen keeps the fold lines at x 8 and 12 distinct.
             painter.setPen(QPen(QColor(0xdc, 0xdc, 0xdc), 1));
             painter.drawPolygon(QPolygon({{3, 5}, {8, 3}, {12, 5}, {16, 3}, {16, 15}, {12, 17}, {8, 15}, {3, 17}}));
             painter.drawLine(8, 3, 8, 15);
             painter.drawLine(12, 5, 12, 17);
         }},
    };
    for (const auto& [name, glyph] : buttons) {
        // Each glyph yields two images, such as automap-button-zoomin-up.png and then
        // automap-button-zoomin-down.png.
        for (const bool pressed : {false, true})
            art.emplace_back(QStringLiteral("images/automap-button-%1-%2.png")
                                 .arg(QLatin1String(name), pressed ? QStringLiteral("down") : QStringLiteral("up")),
                             drawPanelButton(pressed, glyph));
    }
    return art;
}
