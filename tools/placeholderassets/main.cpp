// Draws the placeholder art of the graphics resource file into a directory: the start-screen
// title image, the mouse cursors, the game window's overlay icons, the panel buttons, the image
// strips of numbered frames, the resist icons and the minimap and status panels' art, plus the
// resource collection file that lists them. With --compiled it draws instead the art that is
// compiled into the client: the strip of world-map highlight baseplates, the game window's mouse
// cursors and the shop image placeholders.
// Usage: marok-placeholderassets [--compiled] <output directory>
#include "inventoryslotart.h"
#include "panelart.h"
#include "skillwheelart.h"
#include "tutorialart.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <iostream>
#include <utility>
#include <vector>

namespace {

// The ridge loop in drawTitleImage walks the width in steps of 80, and 1280 is 16 such steps, so
// its last point lands on the right edge. With a width that is no multiple of 80 the last stretch
// of each ridge would slope down to the bottom corner instead.
constexpr int TITLE_WIDTH = 1280;
constexpr int TITLE_HEIGHT = 960;
// The side of a start-screen cursor and of one frame in a game cursor strip. The cursor shapes are
// given in absolute pixels meant for 32, so a new size also needs new coordinates.
constexpr int CURSOR_SIZE = 32;

// Paints from back to front on one painter: sky, moon, hills, then lettering, each covering what
// lies behind it. Pen and brush carry over from step to step, so moving a step also changes the
// pen it finds.
QImage drawTitleImage()
{
    // RGB32 has no transparency, which suits the .jpg name main saves this under. The sky gradient
    // covers the whole rectangle, so the uninitialised pixels of a new QImage need no separate
    // fill here.
    QImage image(TITLE_WIDTH, TITLE_HEIGHT, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, TITLE_HEIGHT);
    sky.setColorAt(0.0, QColor(0x0b, 0x16, 0x2c));
    sky.setColorAt(0.6, QColor(0x3a, 0x2a, 0x4a));
    sky.setColorAt(1.0, QColor(0x1a, 0x12, 0x10));
    painter.fillRect(image.rect(), sky);

    // The gradient has the same centre and radius as the ellipse drawn with it. The moon is opaque
    // up to 0.7 of the radius, 63 of 90 pixels, and then fades to the same colour at alpha 0, so
    // its rim melts into the sky without an edge.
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
    // Shifts the sawtooth by three steps from ridge to ridge, so that the peaks of the three
    // ridges do not stand above one another.
    int ridgeIndex = 0;
    for (const auto& [baseline, colour] : ridges) {
        // The outline starts in the bottom left corner, follows the ridge to the right and comes
        // back along the bottom, so the fill reaches from the ridge line to the lower edge. The
        // back ridge is painted first and the nearer ones cover its foot.
        QPainterPath hills(QPointF(0, TITLE_HEIGHT));
        for (int x = 0; x <= TITLE_WIDTH; x += 80) {
            // Heights run through 0, 28, 56, 84 and 112 and then drop back to 0. For the second
            // ridge (index 1, baseline 700), x = 80 gives (1 + 3) % 5 = 4, so 112 and y = 588; x =
            // 160 gives 5 % 5 = 0 and y = 700.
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
    // The size is set in pixels, not points, so the lettering keeps its proportion to the picture
    // whatever resolution the screen reports. The family is the application's default font and can
    // differ between machines.
    font.setPixelSize(120);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0xd8, 0xb0, 0x60));
    painter.drawText(QRect(0, 120, TITLE_WIDTH, 200), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("MAROK"));
    return image;
}

// Gives the callback a transparent canvas with antialiasing, a black outline and a pale fill
// already set; the callback may replace pen and brush, as the crosshair does. It runs before the
// function returns, so it may refer to the caller's locals.
QImage drawCursor(const std::function<void(QPainter&)>& draw)
{
    QImage image(CURSOR_SIZE, CURSOR_SIZE, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds whatever was in memory. Without this fill the pixels that the callback
    // leaves alone would be saved as noise instead of transparency; the other transparent pictures
    // here are cleared first for the same reason.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(QColor(0xf0, 0xe0, 0xb0));
    draw(painter);
    return image;
}

// Pairs each picture with its path relative to the output directory. The same path serves as the
// file to save and as the entry in the resource collection, so it uses forward slashes and has no
// leading one.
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
             // Two triangles that share the point (16, 16), the centre of the canvas, one standing
             // on its tip and the other below it.
             painter.drawPolygon(QPolygonF({{6, 2}, {26, 2}, {16, 16}}));
             painter.drawPolygon(QPolygonF({{6, 30}, {26, 30}, {16, 16}}));
         })},
    };
}

// The shop image's stand-ins while it downloads and when it failed: an hourglass of dots on
// grey and a cross on dark red, each in the large and the 13-pixel size.
QImage drawDynamicImagePlaceholder(int side, bool failed)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the middle of the one-pixel pen on the middle of the outermost
    // pixels. For side 32 the plate runs from 0.5 to 31.5, so the border fills the edge pixels
    // sharply instead of being smeared over two rows or cut off.
    const QRectF plate(0.5, 0.5, side - 1.0, side - 1.0);
    painter.setPen(QPen(QColor(0x20, 0x20, 0x20), 1));
    painter.setBrush(failed ? QColor(0x7a, 0x1c, 0x1c) : QColor(0x5a, 0x5a, 0x60));
    painter.drawRoundedRect(plate, side / 8.0, side / 8.0);
    // The mark keeps a quarter of the side free on each edge: from 8 to 24 in the 32-pixel
    // picture, from 3.25 to 9.75 in the 13-pixel one.
    const double inset = side / 4.0;
    if (failed) {
        // The stroke grows with the picture but has a floor that keeps the small cross visible: 32
        // / 10 gives 3.2, while 13 / 10 would give 1.3 and is raised to 1.5.
        painter.setPen(QPen(QColor(0xf0, 0xd0, 0xc0), std::max(1.5, side / 10.0)));
        painter.drawLine(QPointF(inset, inset), QPointF(side - inset, side - inset));
        painter.drawLine(QPointF(side - inset, inset), QPointF(inset, side - inset));
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xe0, 0xe0, 0xe8));
        // 32 / 14 gives a radius of about 2.3; 13 / 14 would fall just below one pixel and is
        // raised to 1.
        const double radius = std::max(1.0, side / 14.0);
        // Three dots in a row at half height, at the left inset, the middle and the right inset.
        // For side 32 their centres are at x = 8, 16 and 24.
        for (int dot = 0; dot < 3; ++dot)
            painter.drawEllipse(QPointF(inset + dot * (side - 2 * inset) / 2.0, side / 2.0), radius, radius);
    }
    return image;
}

std::vector<std::pair<QString, QImage>> drawDynamicImagePlaceholders()
{
    return {
        {QStringLiteral("images/dynamic/dynamic-image-loading.png"), drawDynamicImagePlaceholder(32, false)},
        {QStringLiteral("images/dynamic/dynamic-image-loading_13x13.png"), drawDynamicImagePlaceholder(13, false)},
        {QStringLiteral("images/dynamic/dynamic-image-error.png"), drawDynamicImagePlaceholder(32, true)},
        {QStringLiteral("images/dynamic/dynamic-image-error_13x13.png"), drawDynamicImagePlaceholder(13, true)},
    };
}

// The game window's overlays: the plate under a cooldown icon, the latency classes as signal
// bars in green, yellow and red, the connection-stability mark and the playtime hourglasses.
QImage drawOverlayIcon(int side, const std::function<void(QPainter&)>& draw)
{
    // A square canvas like drawCursor's, but without a preset pen or brush: the callback starts
    // from QPainter's defaults, a thin black pen and no fill, and has to set what it needs. The
    // bosstiary stars and badges are drawn through this too.
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return image;
}

// The count of lit bars carries the meaning as well as the colour, so the classes can be told
// apart without seeing the hue. Unlit bars stay in dark grey, which keeps the outline of the icon
// the same in all three pictures.
QImage drawLatencyBars(int filledBars, const QColor& colour)
{
    return drawOverlayIcon(16, [&](QPainter& painter) {
        painter.setPen(QPen(Qt::black, 1));
        for (int bar = 0; bar < 3; ++bar) {
            painter.setBrush(bar < filledBars ? colour : QColor(0x40, 0x40, 0x40));
            // The top rises by 4 per bar and the height grows by the same 4, so all bars stand on
            // y = 14.5. Bar 0 starts at y = 11.5 and is 3 high; bar 2 starts at y = 3.5 and is 11
            // high.
            painter.drawRect(QRectF(1.5 + bar * 5, 11.5 - bar * 4, 3, 3 + bar * 4));
        }
    });
}

// Both halves take the sand colour, so the normal and the short hourglass differ in colour alone
// and not in how full they look.
QImage drawHourglass(const QColor& sand)
{
    return drawOverlayIcon(16, [&](QPainter& painter) {
        painter.setPen(QPen(QColor(0xe0, 0xd0, 0xa0), 1.2));
        painter.setBrush(sand);
        painter.drawPolygon(QPolygonF({{3, 1.5}, {13, 1.5}, {8, 8}}));
        painter.drawPolygon(QPolygonF({{3, 14.5}, {13, 14.5}, {8, 8}}));
    });
}

// The welcome-back notice's picture: an open gate with a path leading in under a rising sun.
QImage drawWelcomeBackIllustration()
{
    return drawOverlayIcon(128, [](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x2a, 0x3a, 0x5a));
        painter.drawRoundedRect(QRectF(2, 2, 124, 124), 8, 8);
        painter.setBrush(QColor(0xf0, 0xb8, 0x40));
        // The sun reaches down to y = 96 and the ground painted next begins at y = 78, hiding its
        // lower part. Swapping the two steps would put the full disc in front of the meadow.
        painter.drawEllipse(QPointF(64, 70), 26, 26);
        painter.setBrush(QColor(0x3c, 0x6a, 0x34));
        painter.drawRect(QRectF(2, 78, 124, 46));
        painter.setBrush(QColor(0xc8, 0xa8, 0x70));
        painter.drawPolygon(QPolygonF({{56, 78}, {72, 78}, {96, 124}, {32, 124}}));
        painter.setPen(QPen(QColor(0x70, 0x60, 0x50), 6));
        painter.setBrush(Qt::NoBrush);
        painter.drawLine(QPointF(34, 80), QPointF(34, 30));
        painter.drawLine(QPointF(94, 80), QPointF(94, 30));
        // drawArc counts in sixteenths of a degree, anticlockwise from the right, so 0 to 180 * 16
        // is the upper half. The box is centred on y = 30 and spans x = 34 to 94, which makes the
        // arc end on the tops of the two posts.
        painter.drawArc(QRectF(34, 8, 60, 44), 0, 180 * 16);
    });
}

// The blessings button's marks: a small shield in the colour of how many blessings are held,
// darker while pressed.
QImage drawBlessingsButtonMark(const QColor& colour, bool pressed)
{
    return drawOverlayIcon(14, [colour, pressed](QPainter& painter) {
        painter.setPen(QPen(QColor(0x20, 0x18, 0x10), 1));
        // darker(150) divides the brightness by 1.5, so the pressed shield has two thirds of the
        // idle one's brightness in the same hue.
        painter.setBrush(pressed ? colour.darker(150) : colour);
        painter.drawPolygon(QPolygonF({{7, 1}, {13, 3}, {12, 9}, {7, 13}, {2, 9}, {1, 3}}));
    });
}

std::vector<std::pair<QString, QImage>> drawOverlayIcons()
{
    // The pictures with fixed names come from the list; the blessing marks are appended afterwards
    // because their names are put together from colour and state.
    std::vector<std::pair<QString, QImage>> icons{
        {QStringLiteral("images/skin/classic/button-textured-up.png"),
         drawOverlayIcon(22,
                         [](QPainter& painter) {
                             painter.setPen(QPen(QColor(0x18, 0x18, 0x18), 1));
                             painter.setBrush(QColor(0x50, 0x48, 0x40));
                             painter.drawRect(QRectF(0.5, 0.5, 21, 21));
                             // A lighter line just inside the top and left of the dark rim makes
                             // the plate look raised.
                             painter.setPen(QPen(QColor(0x80, 0x78, 0x68), 1));
                             painter.drawLine(QPointF(1.5, 1.5), QPointF(20.5, 1.5));
                             painter.drawLine(QPointF(1.5, 1.5), QPointF(1.5, 20.5));
                         })},
        {QStringLiteral("images/latency/latency-low.png"), drawLatencyBars(3, QColor(0x40, 0xd0, 0x40))},
        {QStringLiteral("images/latency/latency-medium.png"), drawLatencyBars(2, QColor(0xe0, 0xc0, 0x30))},
        {QStringLiteral("images/latency/latency-high.png"), drawLatencyBars(1, QColor(0xe0, 0x40, 0x30))},
        {QStringLiteral("images/latency/optimized-connection-stability.png"),
         drawOverlayIcon(16,
                         [](QPainter& painter) {
                             painter.setPen(QPen(QColor(0xd0, 0xe8, 0xff), 1));
                             painter.setBrush(QColor(0x30, 0x70, 0xc0));
                             painter.drawPolygon(QPolygonF({{8, 1}, {14, 3.5}, {13, 10}, {8, 15}, {3, 10}, {2, 3.5}}));
                         })},
        {QStringLiteral("images/hourglass-normal.png"), drawHourglass(QColor(0xd8, 0xb0, 0x60))},
        {QStringLiteral("images/hourglass-short.png"), drawHourglass(QColor(0xe0, 0x40, 0x30))},
        {QStringLiteral("images/premium/illustration-welcomeback.png"), drawWelcomeBackIllustration()},
    };
    // The name becomes part of the file name and the colour fills the shield. Three colours in two
    // states give six files, for example images/blessings/button-blessings-gold-pressed.png.
    const std::pair<const char*, QColor> blessingColours[] = {
        {"grey", QColor(0x90, 0x90, 0x90)}, {"gold", QColor(0xe0, 0xc0, 0x60)}, {"green", QColor(0x40, 0xc0, 0x40)}};
    for (const auto& [name, colour] : blessingColours)
        for (const bool pressed : {false, true})
            icons.emplace_back(
                QStringLiteral("images/blessings/button-blessings-%1-%2.png")
                    .arg(QLatin1String(name), pressed ? QStringLiteral("pressed") : QStringLiteral("idle")),
                drawBlessingsButtonMark(colour, pressed));
    return icons;
}

// Describes a row of equally large frames in one picture, which drawStrip turns into an image of
// frameWidth * frameCount by frameHeight: the speech strip, 7 frames of 12 by 12, becomes 84 by
// 12. Rows that give four values leave underLabel false.
struct TStripArt
{
    // Relative to the output directory and with the suffix, unlike the path in TButtonArt. It
    // points to a string literal, so nothing has to be freed.
    const char* path;
    int frameWidth;
    int frameHeight;
    int frameCount;
    // A button's face that a label lies on: no index, which would show through the label.
    bool underLabel = false;
};

// In the graphics resource file for the QML image provider and compiled into the sprites for
// the minimap renderer.
const TStripArt MINIMAP_MARKERS_STRIP = {"images/minimap/markers.png", 11, 11, 20};

// Frame widths as the client cuts them; heights and counts are our own choice.
const TStripArt STRIPS[] = {
    // One frame per NPC speech category, 1 (normal) to 7 (hireling).
    {"images/creatures/hud/flags/speech.png", 12, 12, 7},
    {"images/creatures/hud/flags/summon.png", 12, 12, 2},
    {"images/creatures/hud/flags/playerkiller.png", 12, 12, 6},
    {"images/creatures/hud/flags/party.png", 12, 12, 11},
    {"images/creatures/hud/flags/guild.png", 12, 12, 5},
    {"images/creatures/hud/flags/quests.png", 12, 12, 8},
    {"images/creatures/hud/flags/modifications.png", 12, 12, 8},
    {"images/creatures/player-state-flags.png", 9, 9, 24},
    {"images/creatures/player-state-playerkiller-flags.png", 9, 9, 6},
    {"images/creatures/player-state-guildwar-flag.png", 9, 9, 2},
    MINIMAP_MARKERS_STRIP,
    {"images/creatures/vip-icons.png", 12, 12, 11},
    {"images/spells/spellgroup-icons-20x20.png", 20, 20, 10},
    {"images/premium/premium-icons-20x20.png", 20, 20, 4},
    {"images/premium/premium-icons-32x32.png", 32, 32, 4},
    {"images/imbuing/imbuement-icons.png", 32, 32, 60},
    {"images/blessings/blessings-icons.png", 32, 32, 8},
    {"images/social/friend-badge-icons.png", 16, 16, 12},
    {"images/spells/spell-icons-20x20.png", 20, 20, 64},
    {"images/spells/spell-icons-32x32.png", 32, 32, 64},
    {"images/passiveabilities/passiveability-icons-32x32.png", 32, 32, 8},
    {"images/spells/action-bar-cooldown.png", 32, 32, 16},
    {"animations/button-store-animation.png", 106, 40, 12, true},
    {"animations/animation-purchasecomplete-idle.png", 108, 108, 8, true},
    {"animations/animation-purchasecomplete-pressed.png", 108, 108, 8, true},
    {"animations/animation-dragonheader.png", 192, 64, 8},
    {"images/monster-bonus-effects.png", 16, 16, 32},
    {"images/monster-classifications.png", 16, 16, 22},
    {"images/store-icons-inline.png", 12, 12, 8},
    {"images/automap-indicator-maplayers.png", 14, 58, 16},
    {"images/icons-skills.png", 9, 9, 9},
    {"images/containerslot-glowingborders.png", 34, 34, 10},
    {"images/containerslot-coloredges.png", 34, 34, 5},
    {"images/icons-charactertrade-highlights.png", 20, 20, 8},
    {"images/tiers-strip.png", 9, 8, 10},
    {"images/tiers-strip-big.png", 18, 16, 10},
    // One frame per perk id: 5 small, 37 medium and 13 large perks.
    {"images/skillwheel/icons-skillwheel-mediumperks.png", 32, 32, 37},
    {"images/skillwheel/icons-skillwheel-smallperks.png", 16, 16, 5},
    {"images/skillwheel/icons-skillwheel-largeperks.png", 64, 64, 13},
};

// The icons compiled into the sprites: the minimap markers and the map and raid markers.
const TStripArt COMPILED_STRIPS[] = {
    MINIMAP_MARKERS_STRIP,
    {"images/icon-map-npc.png", 12, 12, 1},
    {"images/icon-map-passage-idle.png", 12, 12, 1},
    {"images/icon-map-passage-selected.png", 12, 12, 1},
    {"images/icon-map-pointofinterest.png", 12, 12, 1},
    {"images/icon-raid.png", 16, 16, 1},
    {"images/icon-map-house-status.png", 12, 12, 3},
};

// The names the English texts give the damage types, lower case without blanks.
const char* const RESIST_NAMES[] = {"physical", "fire",    "earth",    "energy",    "ice",       "holy",
                                    "death",    "healing", "drowning", "lifeleech", "manadrain", "agony"};

// A button's face in the store's gold, its light sweeping across from frame to frame.
void drawButtonFaceFrame(QPainter& painter, const QRect& area, int frame, int frameCount)
{
    // The base colour runs from top to bottom and is the same in each frame; the light laid over
    // it is what changes.
    QLinearGradient face(area.topLeft(), area.bottomLeft());
    face.setColorAt(0.0, QColor(0x6a, 0x52, 0x2a));
    face.setColorAt(1.0, QColor(0x3a, 0x2c, 0x16));
    painter.fillRect(area, face);
    // Multiplying before dividing keeps the integer result from collapsing to 0: frame 6 of 12 at
    // width 106 gives 636 / 12 = 53, the middle. The last frame stays one step short of the right
    // edge, so the loop does not show two equal frames in a row. The maximum guards against a
    // division by zero.
    const int sweepX = area.left() + area.width() * frame / std::max(1, frameCount);
    // The light band is half a frame wide. Beyond its ends a gradient continues with its end
    // colours, which are transparent here, so the whole frame can be filled and only the band
    // brightens. Filling just this frame's area also keeps the light out of its neighbours.
    QLinearGradient light(QPointF(sweepX - area.width() / 4.0, 0), QPointF(sweepX + area.width() / 4.0, 0));
    light.setColorAt(0.0, QColor(255, 230, 160, 0));
    light.setColorAt(0.5, QColor(255, 230, 160, 70));
    light.setColorAt(1.0, QColor(255, 230, 160, 0));
    painter.fillRect(area, light);
    painter.setPen(QColor(0xc8, 0xa0, 0x50));
    // With a one-pixel pen drawRect covers one pixel more than the rectangle's width and height.
    // Taking one off each keeps the right and lower border inside the frame.
    painter.drawRect(area.adjusted(0, 0, -1, -1));
}

// Frames side by side, each in its own hue with its index written on it.
QImage drawStrip(const TStripArt& strip)
{
    QImage image(strip.frameWidth * strip.frameCount, strip.frameHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QFont font = painter.font();
    // Two thirds of the shorter side, but at least 6 pixels so that the digits remain legible: 32
    // by 32 gives 21, 12 by 12 gives 8, and 9 by 8 would give 5 and is raised to 6.
    font.setPixelSize(std::max(6, std::min(strip.frameWidth, strip.frameHeight) * 2 / 3));
    painter.setFont(font);
    for (int frame = 0; frame < strip.frameCount; ++frame) {
        const QRect area(frame * strip.frameWidth, 0, strip.frameWidth, strip.frameHeight);
        // Such a frame gets the plain button face and skips both the coloured square and the
        // number.
        if (strip.underLabel) {
            drawButtonFaceFrame(painter, area, frame, strip.frameCount);
            continue;
        }
        // Steps of 47 degrees keep neighbouring frames clearly apart, and since 47 and 360 share
        // no factor a hue comes back only after 360 frames. Frame 8 gives 376 % 360 = 16. The
        // square ends one pixel short on the right and below, which leaves a transparent gap
        // between frames.
        painter.fillRect(area.adjusted(0, 0, -1, -1), QColor::fromHsv((frame * 47) % 360, 160, 200));
        painter.setPen(Qt::black);
        // The number counts from 0, so it is the frame's position in the strip. In a strip whose
        // ids start at 1 the picture for id 1 shows a 0.
        painter.drawText(area, Qt::AlignCenter, QString::number(frame));
    }
    return image;
}

// Where the player stands on the cyclopedia map: a white cross in a dark outline, readable on
// any ground; a numbered square there would read as a marker of its own.
QImage drawPlayerMapMark()
{
    constexpr int SIDE = 12;
    QImage image(SIDE, SIDE, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Two bars of 4 by 12 that cross in the middle: 4 pixels free, 4 covered and 4 free on each
    // side.
    const QRect arms[] = {QRect(4, 0, 4, SIDE), QRect(0, 4, SIDE, 4)};
    // Both black bars come before either white one. Finishing one arm at a time would lay the
    // second arm's black outline across the white centre of the first.
    for (const QRect& arm : arms)
        painter.fillRect(arm, Qt::black);
    for (const QRect& arm : arms)
        painter.fillRect(arm.adjusted(1, 1, -1, -1), Qt::white);
    return image;
}

// The resting-area bonuses by the streak day they come with: a crescent moon over as many pips
// as the bonus's level, so that the wall's tiles tell the levels apart without their hover text.
QImage drawRestingAreaBonusLevels()
{
    constexpr int SIDE = 24;
    // Sets both the number of tiles and the room a pip gets, so a larger value makes the pips'
    // slots narrower and has to be checked against the fixed pip size of 2 below.
    constexpr int LEVELS = 8;
    QImage image(SIDE * LEVELS, SIDE, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int level = 0; level < LEVELS; ++level) {
        const QPointF origin(level * SIDE, 0);
        // The crescent is one circle cut out of another as paths. Painting the second circle over
        // the first in a transparent colour would change nothing, because normal painting blends
        // and does not erase.
        QPainterPath moon;
        moon.addEllipse(QRectF(origin + QPointF(5, 1), QSizeF(14, 14)));
        QPainterPath bite;
        bite.addEllipse(QRectF(origin + QPointF(9, -1), QSizeF(13, 13)));
        painter.fillPath(moon.subtracted(bite), QColor(0xe8, 0xd0, 0x78));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x7c, 0xc8, 0x5a));
        // Tiles count from 0 and levels from 1, so the first tile has one pip and the last has
        // eight.
        const int pips = level + 1;
        const qreal pipWidth = 20.0 / LEVELS;
        // Centres the row of pips in the tile. A slot is 20 / 8 = 2.5 wide: one pip gives (24 -
        // 2.5) / 2 = 10.75, eight give (24 - 20) / 2 = 2. The 0.25 added below centres the 2-pixel
        // dot in its slot.
        const qreal left = (SIDE - pips * pipWidth) / 2;
        for (int pip = 0; pip < pips; ++pip)
            painter.drawEllipse(QRectF(origin + QPointF(left + pip * pipWidth + 0.25, 18), QSizeF(2, 2)));
    }
    return image;
}

// The icons share one shape, and the name alone decides the colour, so a new entry in RESIST_NAMES
// needs no colour of its own. Two names can come out in similar hues.
QImage drawResistIcon(const QString& name)
{
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The hash is reduced to 0 to 359 before the cast, because fromHsv accepts no larger hue and
    // the unreduced value may not fit an int. Qt does not promise equal hashes across its
    // versions, so the tints may change with the Qt in use.
    painter.setBrush(QColor::fromHsv(static_cast<int>(qHash(name) % 360), 180, 220));
    painter.setPen(QPen(Qt::black, 1));
    painter.drawPolygon(QPolygonF({{8, 1}, {15, 4}, {13, 12}, {8, 15}, {3, 12}, {1, 4}}));
    return image;
}

// The bestiary's mark on a race nobody has met yet.
QImage drawQuestionMark()
{
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(70, 70, 90));
    painter.setPen(QPen(QColor(200, 200, 220), 1));
    // Inset by half a pixel so that the whole outline lies inside the 16-pixel canvas.
    painter.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    QFont font = painter.font();
    font.setPixelSize(12);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
    return image;
}

// The bosstiary's art: a star per kill stage (dark before it is reached), a badge per boss
// category, and the podium of the boosted boss.
std::vector<std::pair<QString, QImage>> drawBosstiaryArt()
{
    // All four stars share one outline, and the border is derived from the fill, so a stage is
    // defined by a single colour.
    const auto star = [](const QColor& colour) {
        return drawOverlayIcon(16, [colour](QPainter& painter) {
            painter.setPen(QPen(colour.darker(180), 1));
            painter.setBrush(colour);
            painter.drawPolygon(QPolygonF(
                {{8, 1}, {10, 6}, {15, 6}, {11, 9.5}, {12.5, 15}, {8, 11.5}, {3.5, 15}, {5, 9.5}, {1, 6}, {6, 6}}));
        });
    };
    // Tells the categories apart by colour and by the number of dots. The dots start at x = 3.5
    // and follow every 3.5 pixels, so three of them end at 13, still within the disc that ends at
    // 14.5; a fourth would stick out.
    const auto badge = [](const QColor& colour, int points) {
        return drawOverlayIcon(16, [colour, points](QPainter& painter) {
            painter.setPen(QPen(colour.lighter(160), 1));
            painter.setBrush(colour);
            painter.drawEllipse(QRectF(1.5, 1.5, 13, 13));
            painter.setBrush(colour.lighter(170));
            for (int point = 0; point < points; ++point)
                painter.drawEllipse(QRectF(3.5 + point * 3.5, 6.5, 2.5, 2.5));
        });
    };
    QImage podium(96, 48, QImage::Format_ARGB32_Premultiplied);
    podium.fill(Qt::transparent);
    {
        // The painter lives in a block of its own so that it has finished before the picture is
        // copied into the result. A QImage copied while a painter is still active on it is copied
        // in full instead of being shared.
        QPainter painter(&podium);
        painter.setPen(QPen(QColor(0x30, 0x28, 0x20), 1));
        painter.setBrush(QColor(0x8a, 0x6d, 0x3b));
        painter.drawPolygon(QPolygonF({{10, 47}, {86, 47}, {78, 30}, {18, 30}}));
        // The slab overlaps the upper edge of the base by half a pixel and is painted second, so
        // no gap shows between the two.
        painter.setBrush(QColor(0xb0, 0x90, 0x50));
        painter.drawRect(QRectF(18.5, 24.5, 59, 6));
    }
    return {{QStringLiteral("images/icon-star-bronze.png"), star(QColor(0xb0, 0x70, 0x40))},
            {QStringLiteral("images/icon-star-silver.png"), star(QColor(0xc0, 0xc0, 0xc8))},
            {QStringLiteral("images/icon-star-gold.png"), star(QColor(0xe8, 0xc0, 0x40))},
            {QStringLiteral("images/icon-star-dark.png"), star(QColor(0x40, 0x40, 0x40))},
            {QStringLiteral("images/icon-bosstiary-bane.png"), badge(QColor(0x40, 0x80, 0x40), 1)},
            {QStringLiteral("images/icon-bosstiary-archfoe.png"), badge(QColor(0x80, 0x60, 0x20), 2)},
            {QStringLiteral("images/icon-bosstiary-nemesis.png"), badge(QColor(0x90, 0x30, 0x30), 3)},
            {QStringLiteral("images/boostedbosspodestal.png"), podium}};
}

// The sidebar panels' buttons: a bevelled face with a short glyph in the button's own tint; the
// pressed ("-down") face is sunken and darker. Buttons given without a pair have one face.
struct TButtonArt
{
    // Without a suffix: drawButtons appends .png, or -up.png and -down.png for a pair. An ending
    // of -highlight also makes drawButtonFace choose the gold face.
    const char* path;
    // The text on the face and also the source of its tint, so entries with the same glyph share a
    // hue.
    const char* glyph;
    int width;
    int height;
    // True produces an idle and a pressed picture, false a single one in the idle look.
    bool pair;
};

// Rows with equal glyph and size yield equal pictures, as with images/prey-list-reroll and its
// -disabled variant, since the path affects the look only through the -highlight ending. A new
// button needs no more than a row here.
const TButtonArt BUTTON_ART[] = {
    {"images/button-skills", "Sk", 32, 22, true},
    {"images/button-battlelist", "Bt", 32, 22, true},
    {"images/button-viplist", "Vi", 32, 22, true},
    {"images/button-questlog", "Q", 32, 22, true},
    {"images/button-spelllistwidget", "Sp", 32, 22, true},
    {"images/button-unjustpoints", "Un", 32, 22, true},
    {"images/button-preywidget", "Pw", 32, 22, true},
    {"images/button-analyticsselector", "An", 32, 22, true},
    {"images/button-leaderboard", "Lb", 32, 22, true},
    {"images/button-rewardwall", "Rw", 32, 22, true},
    {"images/button-news", "Nw", 32, 22, true},
    {"images/button-cyclopedia", "Cy", 32, 22, true},
    {"images/button-tournament", "To", 32, 22, true},
    {"images/button-social", "So", 32, 22, true},
    {"images/button-highscores", "Hs", 32, 22, true},
    {"images/button-exaltation-forge", "Fo", 32, 22, true},
    {"images/button-bosstiary", "Bo", 32, 22, true},
    {"images/button-bossslots", "Bs", 32, 22, true},
    {"images/button-options", "Options", 84, 20, true},
    {"images/button-logout", "Logout", 84, 20, true},
    {"images/icon-battlelist-party-button", "Pa", 32, 22, false},
    {"images/skin/classic/icon-questtracker", "Qt", 32, 22, false},
    {"images/skin/classic/icon-bestiarytracker", "Be", 32, 22, false},
    {"images/skin/classic/icon-preydialogue", "Pd", 32, 22, false},
    {"images/skin/classic/icon-lenshelp", "?", 32, 22, false},
    {"images/skin/classic/icon-skillwheeldialog", "Wh", 32, 22, false},
    {"images/skin/classic/icon-imbuementtracker-button", "Im", 32, 22, false},
    {"images/imbuing/imbuing-slot-empty", "+", 32, 32, false},
    {"images/imbuing/imbuing-slot-locked", "X", 32, 32, false},
    {"images/imbuing/imbuing-icon-premium", "P", 20, 20, false},
    {"images/imbuing/imbuing-icon-nopremium", "F", 20, 20, false},
    {"images/icon-menu", "=", 20, 20, false},
    {"images/icon-cyclopedia-iteminfo", "It", 16, 16, false},
    {"images/icon-cyclopedia-monsterinfo", "Be", 16, 16, false},
    {"images/icon-cyclopedia-monsterbonusinfo", "Ch", 16, 16, false},
    {"images/icon-cyclopedia-map", "Ma", 16, 16, false},
    {"images/icon-cyclopedia-characterinfo", "Ci", 16, 16, false},
    {"images/icon-cyclopedia-houses", "Ho", 16, 16, false},
    {"images/icon-cyclopedia-bosstiary", "Bo", 16, 16, false},
    {"images/icon-cyclopedia-bossslots", "Bs", 16, 16, false},
    {"images/social/icon-friends-friendlist", "Fr", 16, 16, false},
    {"images/social/icon-friends-invites", "In", 16, 16, false},
    {"images/social/icon-friends-accountsearch", "Se", 16, 16, false},
    {"images/social/icon-friends-badges", "Ba", 16, 16, false},
    {"images/social/icon-friends-configuration", "Pr", 16, 16, false},
    {"images/icon-fusion", "Fu", 16, 16, false},
    {"images/icon-transfer", "Tr", 16, 16, false},
    {"images/icon-conversion", "Cv", 16, 16, false},
    {"images/icon-history", "Hi", 16, 16, false},
    {"images/social/icon-findpartygroup", "Fi", 16, 16, false},
    {"images/social/icon-createpartygroup", "As", 16, 16, false},
    {"images/icon-pending", "?", 16, 16, false},
    {"images/icon-invite", "@", 16, 16, false},
    {"images/icon-yes", "v", 16, 16, false},
    {"images/icon-no", "x", 16, 16, false},
    {"images/icon-exclamation", "!", 16, 16, false},
    {"images/icon-leader", "L", 14, 14, false},
    {"images/icon-edit", "e", 16, 16, false},
    {"images/premium/icon-nopremium", "F", 20, 20, false},
    {"images/icon-marokstore", "$", 20, 20, false},
    {"images/button-store-new", "N", 12, 12, false},
    {"images/button-store-sale", "%", 12, 12, false},
    {"images/skin/classic/pic-premium", "P", 16, 16, false},
    {"images/skin/classic/min-button-small", "-", 12, 12, true},
    {"images/skin/classic/max-button-small", "+", 12, 12, true},
    {"images/skin/classic/max-button-small-highlight", "+", 12, 12, true},
    // The prey dialog and widget.
    {"images/icon-prey-preycreature", "Pc", 16, 16, false},
    {"images/icon-prey-preythuntingtask", "Ht", 16, 16, false},
    {"images/skin/classic/icon-prey-widget", "Pw", 16, 16, false},
    {"images/icon-store-16x10", "$", 16, 10, false},
    {"images/prey-noprey", "?", 64, 64, false},
    {"images/prey-noprey-small", "?", 24, 24, false},
    {"images/prey-bonus-damage-boost", "Db", 32, 32, false},
    {"images/prey-bonus-damage-reduction", "Dr", 32, 32, false},
    {"images/prey-bonus-improved-xp", "Xp", 32, 32, false},
    {"images/prey-bonus-improved-loot", "Lo", 32, 32, false},
    {"images/prey-bonus-none", "-", 32, 32, false},
    {"images/prey-bonus-damage-boost-small", "D", 14, 14, false},
    {"images/prey-bonus-damage-reduction-small", "R", 14, 14, false},
    {"images/prey-bonus-improved-xp-small", "X", 14, 14, false},
    {"images/prey-bonus-improved-loot-small", "L", 14, 14, false},
    {"images/prey-bonus-none-small", "-", 14, 14, false},
    {"images/icon-star-active", "*", 12, 12, false},
    {"images/icon-star-inactive", ".", 12, 12, false},
    {"images/prey-confirm-monster-selection", "Ok", 32, 22, false},
    {"images/prey-list-reroll", "Lr", 32, 22, false},
    {"images/prey-list-reroll-disabled", "Lr", 32, 22, false},
    {"images/prey-list-reroll-reactivate", "Lf", 32, 22, false},
    {"images/prey-list-reroll-reactivate-disabled", "Lf", 32, 22, false},
    {"images/prey-choose-prey", "Ch", 32, 22, false},
    {"images/prey-bonus-reroll", "Br", 32, 22, false},
    {"images/prey-unlock-permanently", "U", 32, 22, false},
    {"images/prey-unlock-temporarily", "T", 32, 22, false},
    {"images/prey-auto-reroll-enabled", "A", 14, 14, false},
    {"images/prey-auto-reroll-enabled-failing", "a", 14, 14, false},
    {"images/prey-lock-prey-enabled", "K", 14, 14, false},
    {"images/prey-lock-prey-enabled-failing", "k", 14, 14, false},
    {"images/prey-auto-extend-disabled", "o", 14, 14, false},
    {"images/preyhuntingtask-tokens", "Tk", 14, 14, false},
    {"images/preyhuntingtask-cancel", "X", 32, 22, false},
    {"images/preyhuntingtask-reroll-huntingtaskbonus", "Rr", 32, 22, false},
    {"images/preyhuntingtask-finish", "Cl", 32, 22, false},
    {"images/preyhuntingtask-select", "Go", 32, 22, false},
    {"images/preyhuntingtask-exhausted", "Ex", 64, 64, false},
    // The tournament dialog and widget.
    {"images/icon-tournament-overview", "In", 16, 16, false},
    {"images/icon-tournament-leaderboards", "Lb", 16, 16, false},
    {"images/skin/classic/icon-tournament-widget", "Tw", 16, 16, false},
    {"images/icon-search", "?", 16, 16, false},
    {"images/icon-arrow-up", "+", 10, 10, false},
    {"images/icon-arrow-down", "-", 10, 10, false},
    {"images/icon-arrow-up-dim", "+", 10, 10, false},
    {"images/icon-arrow-down-dim", "-", 10, 10, false},
    {"images/backdrop-tournament-title", "", 400, 40, false},
    {"images/progressbar-orange-large", "", 96, 10, false},
    {"images/progressbar-green-large", "", 96, 10, false},
};

// Fills the face, draws the bevel and puts the glyph on top. The pressed look differs in three
// ways: a darker face, a bevel with light and shade exchanged, and a glyph moved by one pixel.
QImage drawButtonFace(const TButtonArt& art, bool down)
{
    QImage image(art.width, art.height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const QString glyph = QString::fromLatin1(art.glyph);
    // images/skin/classic/max-button-small-highlight has the same glyph as the button it
    // highlights and would get the same tint from the hash; the fixed gold keeps the two apart.
    const bool highlight = QString::fromLatin1(art.path).endsWith(QStringLiteral("-highlight"));
    // Low saturation and a brightness of 95 out of 255 keep the face dark for any hue, so the pale
    // glyph stays readable.
    QColor face = highlight ? QColor(230, 190, 60) : QColor::fromHsv(static_cast<int>(qHash(glyph) % 360), 70, 95);
    if (down)
        face = face.darker(170);
    const QRect area(0, 0, art.width, art.height);
    painter.fillRect(area, face);
    // Light on the top and left with shade on the right and bottom reads as raised, the reverse as
    // sunken. The right and bottom lines are drawn second and therefore own the two corners they
    // share with the first pair.
    painter.setPen(down ? QColor(20, 20, 20) : QColor(150, 150, 150));
    painter.drawLine(0, 0, art.width - 1, 0);
    painter.drawLine(0, 0, 0, art.height - 1);
    painter.setPen(down ? QColor(150, 150, 150) : QColor(20, 20, 20));
    painter.drawLine(art.width - 1, 0, art.width - 1, art.height - 1);
    painter.drawLine(0, art.height - 1, art.width - 1, art.height - 1);
    QFont font = painter.font();
    // 55 percent of the height in integer arithmetic, with a floor of 8: a height of 22 gives 242
    // / 20 = 12, and 12 gives 6, which is raised to 8.
    font.setPixelSize(std::max(8, art.height * 11 / 20));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(235, 225, 200));
    // The pressed glyph moves one pixel right and down, along with the face that seems to sink.
    painter.drawText(area.translated(down ? 1 : 0, down ? 1 : 0), Qt::AlignCenter, glyph);
    return image;
}

// Turns a row into one or two named pictures: images/button-skills becomes
// images/button-skills-up.png and images/button-skills-down.png, while images/icon-menu becomes
// images/icon-menu.png.
std::vector<std::pair<QString, QImage>> drawButtons()
{
    std::vector<std::pair<QString, QImage>> images;
    for (const TButtonArt& art : BUTTON_ART) {
        const QString path = QString::fromLatin1(art.path);
        if (!art.pair) {
            images.emplace_back(path + QStringLiteral(".png"), drawButtonFace(art, false));
            continue;
        }
        images.emplace_back(path + QStringLiteral("-up.png"), drawButtonFace(art, false));
        images.emplace_back(path + QStringLiteral("-down.png"), drawButtonFace(art, true));
    }
    return images;
}

// The mouse cursors of the game window: an arrow whose tip is the hot spot at (0, 0), or a mark
// centred on its hot spot; animated cursors are strips of four such frames, each in its own tint.
constexpr int GAME_CURSOR_FRAMES = 4;

// Draws in the coordinates of a single frame; drawGameCursorStrip has already moved the origin
// there.
void drawArrow(QPainter& painter, const QColor& fill, const QString& glyph)
{
    painter.setBrush(fill);
    painter.setPen(QPen(Qt::black, 1.5));
    // The tip is at (1, 1) and not at (0, 0) because the 1.5-pixel outline spreads 0.75 to both
    // sides; at 0 its left and upper half would be cut off or run into the frame before.
    painter.drawPolygon(QPolygonF({{1, 1}, {1, 21}, {6, 16}, {10, 25}, {14, 23}, {10, 14}, {17, 14}}));
    if (glyph.isEmpty())
        return;
    QFont font = painter.font();
    font.setPixelSize(12);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // The letter sits in the lower right quarter of the 32-pixel frame, mostly clear of the arrow
    // and away from the tip.
    painter.drawText(QRect(16, 16, 16, 16), Qt::AlignCenter, glyph);
}

// Calls the callback once per frame, from left to right, with the origin at that frame's top left
// corner. Nothing clips the drawing, so a shape beyond 32 pixels would show up in the next frame.
QImage drawGameCursorStrip(int frames, const std::function<void(QPainter&, int)>& draw)
{
    QImage image(CURSOR_SIZE * frames, CURSOR_SIZE, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int frame = 0; frame < frames; ++frame) {
        // Restoring after each frame drops the shift and whatever pen or brush the callback set.
        // Otherwise the shifts would add up and frame 2 would start at 32 + 64 = 96 instead of 64.
        painter.save();
        painter.translate(frame * CURSOR_SIZE, 0);
        draw(painter, frame);
        painter.restore();
    }
    return image;
}

// Moves the origin to the hot spot, so that a mark is described by coordinates around (0, 0). With
// a hot spot of (9, 9) the crosshair's arms from -9 to 9 cover pixels 0 to 18. The saved picture
// holds pixels alone; the hot spot is not recorded in it.
QImage drawMarkCursor(const QPointF& hotSpot, const std::function<void(QPainter&)>& draw)
{
    return drawGameCursorStrip(1, [&](QPainter& painter, int) {
        painter.translate(hotSpot);
        painter.setPen(QPen(QColor(0xf0, 0xe0, 0xb0), 2));
        painter.setBrush(Qt::NoBrush);
        draw(painter);
    });
}

QImage drawArrowCursor(const QColor& fill, const QString& glyph, int frames = 1)
{
    return drawGameCursorStrip(frames, [&](QPainter& painter, int frame) {
        // A single frame uses the fill as it is. With several, only its hue counts: it advances by
        // 30 degrees per frame at fixed saturation and brightness, so the talk cursor's green of
        // hue 120 runs through 120, 150, 180 and 210. The fill must not be grey then, since
        // QColor::hue() returns -1 for it.
        drawArrow(painter, frames > 1 ? QColor::fromHsv((fill.hue() + frame * 30) % 360, 140, 240) : fill, glyph);
    });
}

std::vector<std::pair<QString, QImage>> drawGameCursors()
{
    const QColor plain(0xf0, 0xe0, 0xb0);
    const QColor reject(0xd0, 0x40, 0x30);
    // Sets its own red pen, while the crosshair below draws with the pen it finds. That difference
    // matters where the two are combined.
    const auto rejectMark = [](QPainter& painter) {
        painter.setPen(QPen(QColor(0xd0, 0x40, 0x30), 3));
        painter.drawLine(-6, -6, 6, 6);
        painter.drawLine(-6, 6, 6, -6);
    };
    const auto crosshair = [](QPainter& painter) {
        painter.drawEllipse(QPointF(0, 0), 6, 6);
        painter.drawLine(0, -9, 0, 9);
        painter.drawLine(-9, 0, 9, 0);
    };
    return {
        {QStringLiteral("cursors/cursor-default.png"), drawArrowCursor(plain, QString())},
        {QStringLiteral("cursors/cursor-default-reject.png"), drawArrowCursor(reject, QStringLiteral("x"))},
        {QStringLiteral("cursors/cursor-reject.png"), drawMarkCursor({9, 9}, rejectMark)},
        {QStringLiteral("cursors/cursor-crosshair.png"), drawMarkCursor({9, 9}, crosshair)},
        {QStringLiteral("cursors/cursor-crosshair-reject.png"),
         drawMarkCursor({9, 9},
                        [&](QPainter& painter) {
                            // The crosshair has to come first: the reject mark changes the pen to
                            // thick red, and a crosshair drawn after it would take on that pen.
                            crosshair(painter);
                            rejectMark(painter);
                        })},
        {QStringLiteral("cursors/cursor-resize-horizontal.png"),
         drawMarkCursor({9, 4},
                        [](QPainter& painter) {
                            // The shaft spans 16 pixels centred on the hot spot, and the open
                            // arrowheads reach 3 pixels to either side. The vertical cursor is the
                            // same shape with x and y exchanged, in its hot spot as well.
                            painter.drawLine(-8, 0, 8, 0);
                            painter.drawPolyline(QPolygonF({{-5, -3}, {-8, 0}, {-5, 3}}));
                            painter.drawPolyline(QPolygonF({{5, -3}, {8, 0}, {5, 3}}));
                        })},
        {QStringLiteral("cursors/cursor-resize-vertical.png"),
         drawMarkCursor({4, 9},
                        [](QPainter& painter) {
                            painter.drawLine(0, -8, 0, 8);
                            painter.drawPolyline(QPolygonF({{-3, -5}, {0, -8}, {3, -5}}));
                            painter.drawPolyline(QPolygonF({{-3, 5}, {0, 8}, {3, 5}}));
                        })},
        {QStringLiteral("cursors/cursor-lenshelp.png"),
         drawMarkCursor({6, 6},
                        [](QPainter& painter) {
                            // The hot spot is the centre of the lens. The handle starts at (4, 4),
                            // just outside the circle of radius 5, which crosses the diagonal at
                            // about 3.5; the width of the pen closes the gap.
                            painter.drawEllipse(QPointF(0, 0), 5, 5);
                            painter.drawLine(4, 4, 12, 12);
                        })},
        {QStringLiteral("cursors/cursor-pointinghand.png"),
         drawArrowCursor(QColor(0xa0, 0xd0, 0xf0), QStringLiteral("h"))},
        {QStringLiteral("cursors/cursor-attack.png"),
         drawArrowCursor(QColor(0xe0, 0x60, 0x50), QStringLiteral("A"), GAME_CURSOR_FRAMES)},
        {QStringLiteral("cursors/cursor-look.png"),
         drawArrowCursor(QColor(0x60, 0xb0, 0xe0), QStringLiteral("L"), GAME_CURSOR_FRAMES)},
        {QStringLiteral("cursors/cursor-open.png"),
         drawArrowCursor(QColor(0xc0, 0x90, 0x50), QStringLiteral("O"), GAME_CURSOR_FRAMES)},
        {QStringLiteral("cursors/cursor-talk.png"),
         drawArrowCursor(QColor(0x80, 0xd0, 0x80), QStringLiteral("T"), GAME_CURSOR_FRAMES)},
        {QStringLiteral("cursors/cursor-use.png"),
         drawArrowCursor(QColor(0xd0, 0xc0, 0x60), QStringLiteral("U"), GAME_CURSOR_FRAMES)},
        {QStringLiteral("cursors/cursor-walk.png"),
         drawArrowCursor(QColor(0xb0, 0x80, 0xe0), QStringLiteral("W"), GAME_CURSOR_FRAMES)},
        {QStringLiteral("cursors/cursor-quick-loot.png"),
         drawArrowCursor(QColor(0xe0, 0xa0, 0x40), QStringLiteral("Q"), GAME_CURSOR_FRAMES)},
    };
}

constexpr int BASEPLATE_TILE_SIDE = 32;
// Eight hues 45 degrees apart go round the colour circle exactly once. A ninth tile would repeat
// the first one's hue, as 8 * 45 + 40 = 400 wraps to 40.
constexpr int BASEPLATE_TILE_COUNT = 8;

// Tiles side by side: a translucent plate with a bright rim, each in its own hue.
QImage drawHighlightBaseplateStrip()
{
    QImage image(BASEPLATE_TILE_SIDE * BASEPLATE_TILE_COUNT, BASEPLATE_TILE_SIDE, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int tile = 0; tile < BASEPLATE_TILE_COUNT; ++tile) {
        const QColor hue = QColor::fromHsv((tile * 45 + 40) % 360, 150, 255);
        // A copy, so that the alpha set next applies to the fill and leaves the rim opaque.
        QColor fill = hue;
        fill.setAlpha(70);
        // The plate runs from 2.5 to 29.5 within its tile, and the 2-pixel rim adds one pixel on
        // each side. That keeps 1.5 pixels free at the edges, so neighbouring tiles do not touch
        // when cut apart.
        const QRectF plate(tile * BASEPLATE_TILE_SIDE + 2.5, 2.5, BASEPLATE_TILE_SIDE - 5, BASEPLATE_TILE_SIDE - 5);
        painter.setBrush(fill);
        painter.setPen(QPen(hue, 2));
        painter.drawRoundedRect(plate, 4, 4);
    }
    return image;
}

// Creates the folders the name needs before writing; mkpath also succeeds if they already exist.
// QImage::save picks the format from the suffix, JPEG for the title and PNG for the rest. A
// failure is reported here with its path, and the caller decides whether to go on.
bool saveImage(const QDir& directory, const QString& name, const QImage& image)
{
    const QString path = directory.filePath(name);
    if (QDir().mkpath(QFileInfo(path).path()) && image.save(path))
        return true;
    std::cerr << "cannot write " << path.toStdString() << std::endl;
    return false;
}

// Writes the XML list that Qt's resource compiler reads. Entries are relative to the collection
// file, which lies in the output directory itself, so the names used for saving fit unchanged.
// They are written without escaping and must therefore contain no & or <.
bool writeResourceCollection(const QDir& directory, const QStringList& names,
                             const QString& fileName = QStringLiteral("graphics.qrc"))
{
    QFile file(directory.filePath(fileName));
    // Replaces an existing collection. A failure to open is only returned; main prints the
    // message.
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

// Returns 0 on success, 1 when something could not be written and 2 for a wrong call. Both modes
// save the pictures first and write the collection last, so after a failed picture no new
// collection is written.
int main(int argc, char** argv)
{
    // Has to exist before any picture with text is drawn, because Qt's fonts depend on it. It also
    // takes Qt's own options, such as -platform, out of argc and argv, so the checks below count
    // only what remains.
    QGuiApplication application(argc, argv);
    // The flag counts only as the first of two arguments; a single argument is taken as the
    // directory.
    const bool compiled = argc == 3 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("--compiled");
    if (argc != 2 && !compiled) {
        std::cerr << "usage: marok-placeholderassets [--compiled] <output directory>" << std::endl;
        return 2;
    }
    // The directory is the last argument in both forms of the call.
    const QDir directory(QString::fromLocal8Bit(argv[argc - 1]));
    if (compiled) {
        const QString baseplate = QStringLiteral("cursors/highlight-baseplate.png");
        bool written = saveImage(directory, baseplate, drawHighlightBaseplateStrip());
        QStringList names{baseplate};
        for (const auto& [name, image] : drawGameCursors()) {
            names << name;
            // After a failure the && skips further saving, while the loops go on collecting names.
            // That does no harm, since the list is not used once written is false.
            written = written && saveImage(directory, name, image);
        }
        for (const auto& [name, image] : drawDynamicImagePlaceholders()) {
            names << name;
            written = written && saveImage(directory, name, image);
        }
        for (const TStripArt& strip : COMPILED_STRIPS) {
            names << QString::fromLatin1(strip.path);
            // names.back() is the path appended on the line before, so the file saved and the
            // entry listed cannot differ.
            written = written && saveImage(directory, names.back(), drawStrip(strip));
        }
        names << QStringLiteral("images/icon-map-player.png");
        written = written && saveImage(directory, names.back(), drawPlayerMapMark());
        // The || stops at a failed picture, so the collection is written only when every file it
        // lists was saved in this run.
        if (!written || !writeResourceCollection(directory, names, QStringLiteral("compiled.qrc"))) {
            std::cerr << "cannot write the compiled placeholder art" << std::endl;
            return 1;
        }
        return 0;
    }
    // Everything is drawn into memory first and saved in one loop afterwards. Art added to this
    // list is therefore saved and listed without any further step.
    std::vector<std::pair<QString, QImage>> images{{QStringLiteral("images/title.jpg"), drawTitleImage()}};
    // The returned vector is a temporary that lives until the loop ends, so its pairs can be moved
    // out rather than copied.
    for (auto& cursor : drawCursors())
        images.push_back(std::move(cursor));
    for (auto& icon : drawOverlayIcons())
        images.push_back(std::move(icon));
    for (auto& button : drawButtons())
        images.push_back(std::move(button));
    for (const TStripArt& strip : STRIPS)
        images.emplace_back(QString::fromLatin1(strip.path), drawStrip(strip));
    images.emplace_back(QStringLiteral("images/dailyreward/icon-restingareabonuseslevels.png"),
                        drawRestingAreaBonusLevels());
    for (auto& art : drawPanelArt())
        images.push_back(std::move(art));
    for (auto& art : drawInventorySlotArt())
        images.push_back(std::move(art));
    for (auto& art : drawTutorialArt())
        images.push_back(std::move(art));
    for (auto& art : drawSkillWheelArt())
        images.push_back(std::move(art));
    images.emplace_back(QStringLiteral("images/icon-questionmark.png"), drawQuestionMark());
    for (auto& art : drawBosstiaryArt())
        images.push_back(std::move(art));
    // The name goes into the file name and also picks the colour: fire becomes
    // images/monster-icon-fire-resist.png.
    for (const char* name : RESIST_NAMES) {
        const QString resist = QString::fromLatin1(name);
        images.emplace_back(QStringLiteral("images/monster-icon-%1-resist.png").arg(resist), drawResistIcon(resist));
    }

    QStringList names;
    for (const auto& [name, image] : images) {
        // The first failure ends the program, and saveImage has already printed the path. Files
        // saved before it stay in the directory.
        if (!saveImage(directory, name, image))
            return 1;
        names << name;
    }
    // Files put into shaders/, tutorial/ and css/ beforehand (the build copies our GLSL, the
    // bundled tutorial and the news style sheet there) join the collection.
    for (const QString& folder : {QStringLiteral("shaders"), QStringLiteral("tutorial"), QStringLiteral("css")}) {
        // These files are listed but not written here, so they must be in place before the program
        // runs. A folder that does not exist yields an empty list and adds nothing.
        const QDir copied(directory.filePath(folder));
        // Takes the files directly in the folder and not those in subfolders. Sorting by name
        // keeps the collection the same from run to run for the same files.
        for (const QString& file : copied.entryList(QDir::Files, QDir::Name))
            names << folder + QLatin1Char('/') + file;
    }
    if (!writeResourceCollection(directory, names)) {
        std::cerr << "cannot write the resource collection file" << std::endl;
        return 1;
    }
    return 0;
}
