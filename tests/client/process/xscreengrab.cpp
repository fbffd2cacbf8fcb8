#include "xscreengrab.h"

// Xlib's macros (Bool, Status, ...) must reach no other source: compiled on its own.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace marok::client::test {

QImage grabXScreen(const QString& displayName)
{
    Display* pDisplay = XOpenDisplay(displayName.toLocal8Bit().constData());
    if (pDisplay == nullptr)
        return {};
    const Window root = DefaultRootWindow(pDisplay);
    XWindowAttributes attributes;
    QImage picture;
    if (XGetWindowAttributes(pDisplay, root, &attributes) != 0) {
        XImage* pImage = XGetImage(pDisplay, root, 0, 0, static_cast<unsigned>(attributes.width),
                                   static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
        if (pImage != nullptr) {
            picture = QImage(attributes.width, attributes.height, QImage::Format_RGB32);
            for (int y = 0; y < attributes.height; ++y) {
                for (int x = 0; x < attributes.width; ++x) {
                    const unsigned long pixel = XGetPixel(pImage, x, y);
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
