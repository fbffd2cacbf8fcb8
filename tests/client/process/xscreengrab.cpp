/*
 * Copies the root window of an X display into a QImage over a connection of its own, which is
 * closed again before the return. The picture stays null until XGetImage has delivered, so every
 * failure before that ends in a null image.
 */
#include "xscreengrab.h"

// Xlib's macros (Bool, Status, ...) must reach no other source: compiled on its own.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>

namespace marok::client::test {

QImage grabXScreen(const QString& displayName, const QRect& area)
{
    Display* pDisplay = XOpenDisplay(displayName.toLocal8Bit().constData());
    if (pDisplay == nullptr)
        return {};
    const Window root = DefaultRootWindow(pDisplay);
    XWindowAttributes attributes;
    QImage picture;
    if (XGetWindowAttributes(pDisplay, root, &attributes) != 0) {
        // XGetImage answers an area reaching beyond the root window with an X error, which by
        // default ends the process, hence the clipping. On a screen 800 wide, x = 700 with width
        // 200 becomes width 100; an area wholly outside becomes empty and gives a null image.
        const QRect grabbed = (area.isValid() ? area : QRect(0, 0, attributes.width, attributes.height))
                                  .intersected(QRect(0, 0, attributes.width, attributes.height));
        XImage* pImage = grabbed.isEmpty()
            ? nullptr
            : XGetImage(pDisplay, root, grabbed.x(), grabbed.y(), static_cast<unsigned>(grabbed.width()),
                        static_cast<unsigned>(grabbed.height()), AllPlanes, ZPixmap);
        if (pImage != nullptr) {
            picture = QImage(grabbed.size(), QImage::Format_RGB32);
            // 32 bits a pixel in the machine's order is what a QImage of RGB32 holds already.
            const bool sameLayout = pImage->bits_per_pixel == 32 && pImage->red_mask == 0xff0000
                && pImage->green_mask == 0xff00 && pImage->blue_mask == 0xff
                && pImage->byte_order == (QSysInfo::ByteOrder == QSysInfo::LittleEndian ? LSBFirst : MSBFirst);
            for (int y = 0; y < grabbed.height(); ++y) {
                if (sameLayout) {
                    // Copied by rows, as the X image may pad each line beyond width * 4 bytes.
                    std::memcpy(picture.scanLine(y), pImage->data + y * pImage->bytes_per_line,
                                static_cast<std::size_t>(grabbed.width()) * 4);
                    continue;
                }
                for (int x = 0; x < grabbed.width(); ++x) {
                    const unsigned long pixel = XGetPixel(pImage, x, y);
                    // The fixed shifts expect the colour masks at bits 16, 8 and 0: 0x123456 gives
                    // red 0x12, green 0x34, blue 0x56.
                    picture.setPixel(x, y,
                                     qRgb(static_cast<int>((pixel & pImage->red_mask) >> 16),
                                          static_cast<int>((pixel & pImage->green_mask) >> 8),
                                          static_cast<int>(pixel & pImage->blue_mask)));
                }
            }
            XDestroyImage(pImage);
        }
    }
    XCloseDisplay(pDisplay);
    return picture;
}

}  // namespace marok::client::test
