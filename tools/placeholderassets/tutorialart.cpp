/*
 * Paints titled hint pictures and a strip of mouse animation frames, and returns them with their
 * relative paths. drawTutorialArt walks the HINTS table, passing each row to drawHintPicture, and
 * adds the strip from drawMouseHintStrip last. The strip is built by calling drawMouseFrame once
 * per frame on a painter shifted to that frame's cell. Titles are drawn as text, so a
 * QGuiApplication must exist before the call.
 */
#include "tutorialart.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int HINT_WIDTH = 360;
constexpr int HINT_HEIGHT = 200;
constexpr int MOUSE_FRAME = 32;
constexpr int MOUSE_FRAMES = 6;

// `file` is the bare name, without folder or extension, which drawTutorialArt adds. `title` is
// read as Latin-1. `tint` is the one colour from which sky and hills are derived.
struct THintArt
{
    const char* file;
    const char* title;
    QColor tint;
};

const THintArt HINTS[] = {
    {"hint_01_alternativecontrols", "Mouse and keys", QColor(70, 90, 130)},
    {"hint_02_welcometodavoradu", "Welcome", QColor(60, 110, 70)},
    {"hint_03_vocationknight", "Knight", QColor(130, 60, 50)},
    {"hint_04_vocationpaladin", "Paladin", QColor(140, 120, 50)},
    {"hint_05_vocationsorcerer", "Sorcerer", QColor(80, 60, 130)},
    {"hint_06_vocationdruid", "Druid", QColor(50, 110, 110)},
};

// A framed scene in the hint's tint with its title in the middle and a few hills below it.
QImage drawHintPicture(const THintArt& art)
{
    QImage image(HINT_WIDTH, HINT_HEIGHT, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, HINT_HEIGHT);
    sky.setColorAt(0, art.tint.lighter(160));
    sky.setColorAt(1, art.tint.darker(140));
    // This covers every pixel, so the image needs no transparent fill beforehand.
    painter.fillRect(image.rect(), sky);
    QPainterPath hills;
    hills.moveTo(0, HINT_HEIGHT);
    hills.lineTo(0, HINT_HEIGHT * 0.75);
    hills.quadTo(HINT_WIDTH * 0.25, HINT_HEIGHT * 0.55, HINT_WIDTH * 0.5, HINT_HEIGHT * 0.72);
    hills.quadTo(HINT_WIDTH * 0.75, HINT_HEIGHT * 0.88, HINT_WIDTH, HINT_HEIGHT * 0.65);
    // The path is left open here; filling closes it along the bottom edge. The hills peak at about
    // y 128, below the title's box, which ends near y 100.
    hills.lineTo(HINT_WIDTH, HINT_HEIGHT);
    painter.fillPath(hills, art.tint.darker(200));
    painter.setPen(QPen(QColor(20, 20, 20), 3));
    painter.setBrush(Qt::NoBrush);
    // Insetting by half the pen's width of 3 keeps the whole frame inside the picture.
    painter.drawRect(QRectF(1.5, 1.5, HINT_WIDTH - 3, HINT_HEIGHT - 3));
    QFont font = painter.font();
    // A size in pixels keeps the title the same height whatever the screen's resolution.
    font.setPixelSize(30);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0, 0, 0, 140));
    // The shadow is the same text shifted by 2 pixels, and it must come first so that the bright
    // title lies on top.
    painter.drawText(QRect(2, 2, HINT_WIDTH, HINT_HEIGHT / 2), Qt::AlignCenter, QString::fromLatin1(art.title));
    painter.setPen(QColor(250, 240, 210));
    painter.drawText(QRect(0, 0, HINT_WIDTH, HINT_HEIGHT / 2), Qt::AlignCenter, QString::fromLatin1(art.title));
    return image;
}

// One frame of the demonstrating mouse: a target cross or the default arrow, and beside it a
// mouse whose left button is lit when pressed.
void drawMouseFrame(QPainter& painter, bool target, bool leftButton)
{
    painter.setPen(QPen(Qt::black, 1.5));
    if (target) {
        // The wide white cross goes under the thin red one and leaves a light rim around it.
        painter.setPen(QPen(QColor(250, 250, 250), 3));
        painter.drawLine(QPointF(10, 2), QPointF(10, 18));
        painter.drawLine(QPointF(2, 10), QPointF(18, 10));
        painter.setPen(QPen(QColor(200, 40, 40), 1.5));
        painter.drawLine(QPointF(10, 2), QPointF(10, 18));
        painter.drawLine(QPointF(2, 10), QPointF(18, 10));
        // The ring stays hollow only because no brush is set at this point. The caller's save and
        // restore drop the brush that the previous frame left behind; otherwise the second target
        // frame would have a filled ring.
        painter.drawEllipse(QPointF(10, 10), 5, 5);
    } else {
        painter.setBrush(QColor(245, 245, 245));
        painter.drawPolygon(QPolygonF({{1, 1}, {1, 17}, {5, 13}, {8, 20}, {11, 18}, {8, 12}, {13, 12}}));
    }
    const QRectF body(18, 14, 12, 17);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(200, 200, 210));
    painter.drawRoundedRect(body, 5, 5);
    QPainterPath left;
    // Traces the upper left quarter of the body, from x 18 to 24 and y 14 to 21, with a curve that
    // follows the rounded corner.
    left.moveTo(body.center().x(), body.top());
    left.lineTo(body.center().x(), body.top() + 7);
    left.lineTo(body.left(), body.top() + 7);
    left.lineTo(body.left(), body.top() + 5);
    left.quadTo(body.left(), body.top(), body.center().x(), body.top());
    painter.setBrush(leftButton ? QColor(240, 180, 40) : QColor(170, 170, 180));
    painter.drawPath(left);
}

QImage drawMouseHintStrip()
{
    QImage image(MOUSE_FRAME * MOUSE_FRAMES, MOUSE_FRAME, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Nothing clips a frame to its cell, so drawMouseFrame has to stay within 32 by 32 pixels or
    // it would spill into the next one.
    painter.setRenderHint(QPainter::Antialiasing);
    // Target without and with the left button, default without and with it; the last two frames
    // are spare and show the default arrow alone.
    const bool frames[MOUSE_FRAMES][2] = {{true, false}, {true, true},   {false, false},
                                          {false, true}, {false, false}, {false, false}};
    for (int frame = 0; frame < MOUSE_FRAMES; ++frame) {
        painter.save();
        // Frame 3, for example, starts at x 3 * 32 = 96 in a strip 192 pixels wide.
        painter.translate(frame * MOUSE_FRAME, 0);
        drawMouseFrame(painter, frames[frame][0], frames[frame][1]);
        painter.restore();
    }
    return image;
}

}  // namespace

std::vector<std::pair<QString, QImage>> drawTutorialArt()
{
    std::vector<std::pair<QString, QImage>> images;
    for (const THintArt& hint : HINTS)
        images.emplace_back(QStringLiteral("images/tutorialhints/%1.png").arg(QString::fromLatin1(hint.file)),
                            drawHintPicture(hint));
    images.emplace_back(QStringLiteral("images/tutorialhints/tutorial-mouse-hint-icons.png"), drawMouseHintStrip());
    return images;
}
