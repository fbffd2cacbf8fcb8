// Draws the placeholder art of the graphics resource file into a directory: the start-screen
// title image and the mouse cursors, plus the resource collection file that lists them.
// Usage: marok-placeholderassets <output directory>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>

#include <functional>
#include <iostream>
#include <utility>
#include <vector>

namespace {

constexpr int TITLE_WIDTH = 1280;
constexpr int TITLE_HEIGHT = 960;
constexpr int CURSOR_SIZE = 32;

QImage drawTitleImage()
{
    QImage image(TITLE_WIDTH, TITLE_HEIGHT, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, TITLE_HEIGHT);
    sky.setColorAt(0.0, QColor(0x0b, 0x16, 0x2c));
    sky.setColorAt(0.6, QColor(0x3a, 0x2a, 0x4a));
    sky.setColorAt(1.0, QColor(0x1a, 0x12, 0x10));
    painter.fillRect(image.rect(), sky);

    QRadialGradient moon(QPointF(1100, 180), 90);
    moon.setColorAt(0.0, QColor(0xf4, 0xe8, 0xc0));
    moon.setColorAt(0.7, QColor(0xe0, 0xc8, 0x90));
    moon.setColorAt(1.0, QColor(0xe0, 0xc8, 0x90, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(moon);
    painter.drawEllipse(QPointF(1100, 180), 90, 90);

    // Three ridges of hills, darker towards the front.
    const std::vector<std::pair<int, QColor>> ridges{
        {620, QColor(0x2a, 0x24, 0x3a)}, {700, QColor(0x1c, 0x1a, 0x24)}, {800, QColor(0x10, 0x0c, 0x0a)}};
    int ridgeIndex = 0;
    for (const auto& [baseline, colour] : ridges) {
        QPainterPath hills(QPointF(0, TITLE_HEIGHT));
        for (int x = 0; x <= TITLE_WIDTH; x += 80) {
            const int height = ((x / 80 + ridgeIndex * 3) % 5) * 28;
            hills.lineTo(x, baseline - height);
        }
        hills.lineTo(TITLE_WIDTH, TITLE_HEIGHT);
        hills.closeSubpath();
        painter.setBrush(colour);
        painter.drawPath(hills);
        ++ridgeIndex;
    }

    QFont font = painter.font();
    font.setPixelSize(120);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0xd8, 0xb0, 0x60));
    painter.drawText(QRect(0, 120, TITLE_WIDTH, 200), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("MAROK"));
    return image;
}

QImage drawCursor(const std::function<void(QPainter&)>& draw)
{
    QImage image(CURSOR_SIZE, CURSOR_SIZE, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(QColor(0xf0, 0xe0, 0xb0));
    draw(painter);
    return image;
}

std::vector<std::pair<QString, QImage>> drawCursors()
{
    return {
        {QStringLiteral("images/cursors/pointer.png"), drawCursor([](QPainter& painter) {
             painter.drawPolygon(QPolygonF({{2, 2}, {2, 24}, {8, 18}, {13, 28}, {17, 26}, {12, 16}, {20, 16}}));
         })},
        {QStringLiteral("images/cursors/crosshair.png"), drawCursor([](QPainter& painter) {
             painter.setBrush(Qt::NoBrush);
             painter.setPen(QPen(QColor(0xf0, 0xe0, 0xb0), 2));
             painter.drawEllipse(QPointF(16, 16), 9, 9);
             painter.drawLine(16, 2, 16, 30);
             painter.drawLine(2, 16, 30, 16);
         })},
        {QStringLiteral("images/cursors/hand.png"), drawCursor([](QPainter& painter) {
             painter.drawRoundedRect(QRectF(8, 12, 16, 16), 4, 4);
             painter.drawRoundedRect(QRectF(10, 2, 5, 14), 2, 2);
         })},
        {QStringLiteral("images/cursors/wait.png"), drawCursor([](QPainter& painter) {
             painter.drawPolygon(QPolygonF({{6, 2}, {26, 2}, {16, 16}}));
             painter.drawPolygon(QPolygonF({{6, 30}, {26, 30}, {16, 16}}));
         })},
    };
}

bool saveImage(const QDir& directory, const QString& name, const QImage& image)
{
    const QString path = directory.filePath(name);
    if (QDir().mkpath(QFileInfo(path).path()) && image.save(path))
        return true;
    std::cerr << "cannot write " << path.toStdString() << std::endl;
    return false;
}

bool writeResourceCollection(const QDir& directory, const QStringList& names)
{
    QFile file(directory.filePath(QStringLiteral("graphics.qrc")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream stream(&file);
    stream << "<RCC>\n    <qresource prefix=\"/\">\n";
    for (const QString& name : names)
        stream << "        <file>" << name << "</file>\n";
    stream << "    </qresource>\n</RCC>\n";
    return stream.status() == QTextStream::Ok;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: marok-placeholderassets <output directory>" << std::endl;
        return 2;
    }
    const QDir directory(QString::fromLocal8Bit(argv[1]));
    std::vector<std::pair<QString, QImage>> images{{QStringLiteral("images/title.jpg"), drawTitleImage()}};
    for (auto& cursor : drawCursors())
        images.push_back(std::move(cursor));

    QStringList names;
    for (const auto& [name, image] : images) {
        if (!saveImage(directory, name, image))
            return 1;
        names << name;
    }
    if (!writeResourceCollection(directory, names)) {
        std::cerr << "cannot write the resource collection file" << std::endl;
        return 1;
    }
    return 0;
}
