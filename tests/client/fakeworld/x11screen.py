"""The X display's screen as a PNG file or as pixels, read with Xlib through ctypes: the road
tests look at the real window a player sees, and no screenshot tool is a dependency."""
import ctypes
import ctypes.util
import struct
import zlib

ALL_PLANES = 0xFFFFFFFF
Z_PIXMAP = 2


class _XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


class Screen:
    """The default screen of $DISPLAY, 24 or 32 bits a pixel as Xvfb gives it."""

    def __init__(self):
        self.x = ctypes.CDLL(ctypes.util.find_library("X11"))
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XDisplayWidth.argtypes = self.x.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x.XGetImage.restype = ctypes.POINTER(_XImage)
        self.x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                     ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.display = self.x.XOpenDisplay(None)
        if not self.display:
            raise RuntimeError("no X display to read")
        self.root = self.x.XDefaultRootWindow(self.display)
        self.width = self.x.XDisplayWidth(self.display, 0)
        self.height = self.x.XDisplayHeight(self.display, 0)

    def rgb_rows(self, left=0, top=0, width=None, height=None):
        """Rows of RGB bytes of a rectangle of the screen."""
        width = width or self.width - left
        height = height or self.height - top
        image = self.x.XGetImage(self.display, self.root, left, top, width, height, ALL_PLANES, Z_PIXMAP).contents
        if image.bits_per_pixel != 32:
            raise RuntimeError("a screen of %d bits a pixel is not read here" % image.bits_per_pixel)
        raw = ctypes.string_at(image.data, image.bytes_per_line * height)
        rows = []
        for y in range(height):
            line = raw[y * image.bytes_per_line:y * image.bytes_per_line + width * 4]
            rgb = bytearray(width * 3)
            rgb[0::3], rgb[1::3], rgb[2::3] = line[2::4], line[1::4], line[0::4]
            rows.append(bytes(rgb))
        return rows

    def pixel(self, x, y):
        return tuple(self.rgb_rows(x, y, 1, 1)[0])

    def save_png(self, path, rectangle=None):
        """The screen, or a rectangle (left, top, width, height) of it, as a PNG file."""
        left, top, width, height = rectangle or (0, 0, self.width, self.height)
        write_png(path, width, height, self.rgb_rows(left, top, width, height))


def write_png(path, width, height, rows):
    """Rows of RGB bytes as a PNG file."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    data = zlib.compress(b"".join(b"\0" + row for row in rows), 6)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", data) + chunk(b"IEND", b""))
