"""A minimal PNG writer (8-bit RGBA, no interlace, filter 0) and a reader for the self-check
that verifies chunk CRCs and undoes all five row filters."""

import struct
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"


class PngError(ValueError):
    pass


def _chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def encode_rgba(width, height, rows, level=6):
    """`rows`: `height` byte strings of width * 4 bytes each."""
    if len(rows) != height or any(len(row) != width * 4 for row in rows):
        raise PngError("rows do not match %d x %d" % (width, height))
    raw = b"".join(b"\x00" + row for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return SIGNATURE + _chunk(b"IHDR", header) + _chunk(b"IDAT", zlib.compress(raw, level)) + _chunk(b"IEND", b"")


def read_header(data):
    """(width, height, bit depth, colour type) from the signature and the IHDR chunk."""
    if data[:8] != SIGNATURE:
        raise PngError("no PNG signature")
    length, kind = struct.unpack(">I4s", data[8:16])
    if kind != b"IHDR" or length != 13:
        raise PngError("the first chunk is not IHDR")
    width, height, depth, colour, compression, filtering, interlace = struct.unpack(">IIBBBBB", data[16:29])
    if compression or filtering or interlace:
        raise PngError("unexpected compression, filter or interlace method")
    return width, height, depth, colour


def decode_rgba(data):
    """(width, height, rows) of an 8-bit RGBA PNG; every chunk CRC is checked."""
    width, height, depth, colour = read_header(data)
    if depth != 8 or colour != 6:
        raise PngError("not 8-bit RGBA")
    position = 8
    idat = bytearray()
    seen_end = False
    while position < len(data):
        if position + 12 > len(data):
            raise PngError("chunk header runs past the end")
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        crc = struct.unpack(">I", data[position + 8 + length:position + 12 + length])[0]
        if len(body) != length or zlib.crc32(kind + body) & 0xFFFFFFFF != crc:
            raise PngError("bad CRC in chunk %r" % kind)
        if kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            seen_end = True
        position += 12 + length
    if not seen_end:
        raise PngError("no IEND chunk")
    raw = zlib.decompress(bytes(idat))
    stride = width * 4
    if len(raw) != height * (stride + 1):
        raise PngError("image data has %d bytes, expected %d" % (len(raw), height * (stride + 1)))
    rows = []
    previous = bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind = raw[start]
        line = bytearray(raw[start + 1:start + 1 + stride])
        if kind == 1:
            for i in range(4, stride):
                line[i] = (line[i] + line[i - 4]) & 0xFF
        elif kind == 2:
            for i in range(stride):
                line[i] = (line[i] + previous[i]) & 0xFF
        elif kind == 3:
            for i in range(stride):
                left = line[i - 4] if i >= 4 else 0
                line[i] = (line[i] + ((left + previous[i]) >> 1)) & 0xFF
        elif kind == 4:
            for i in range(stride):
                a = line[i - 4] if i >= 4 else 0
                b = previous[i]
                c = previous[i - 4] if i >= 4 else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                predictor = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + predictor) & 0xFF
        elif kind != 0:
            raise PngError("unknown filter %d in row %d" % (kind, y))
        rows.append(bytes(line))
        previous = line
    return width, height, rows


def pixel(rows, x, y):
    return tuple(rows[y][x * 4:x * 4 + 4])
