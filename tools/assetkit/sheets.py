"""Sprite ids, spritesheet layout and the pixels of every sprite.

Sheets are 384 x 384 RGBA images in which sprites of one size lie in rows, left to right and
top to bottom, from the sheet's first sprite id on. Every sprite gets a texture from a small
deterministic library (so that sheets compress and decode like drawn art) and a 4 x 4 marker
in its bottom-right corner whose colour encodes the sprite id; bounding boxes of the kit
always reach that corner, so a crop to a bounding box keeps the marker.
"""

import container
import pngimage

SHEET_SIZE = 384
SPRITE_SIZES = {0: (32, 32), 1: (32, 64), 2: (64, 32), 3: (64, 64)}
MARKER_SIZE = 4

# Styles of sprite pictures.
STYLE_OBJECT = "object"   # a shaded, noisy shape on a transparent background
STYLE_OPAQUE = "opaque"   # every pixel opaque (ground tiles)
STYLE_MASK = "mask"       # an outfit colour mask: yellow, red, green and blue bands
MASK_COLOURS = [(255, 255, 0), (255, 0, 0), (0, 255, 0), (0, 0, 255)]  # head, torso, legs, feet

TEXTURE_VARIANTS = 8
_STYLE_SEEDS = {STYLE_OBJECT: 1, STYLE_OPAQUE: 2, STYLE_MASK: 3}


def marker_colour(sprite_id):
    """Every channel at least 128, so a marker is never transparent, black or a mask colour."""
    if not 0 <= sprite_id < 1 << 21:
        raise ValueError("sprite id %d cannot be encoded in a marker" % sprite_id)
    return (0x80 | (sprite_id >> 14) & 0x7F, 0x80 | (sprite_id >> 7) & 0x7F, 0x80 | sprite_id & 0x7F, 255)


def sprite_id_from_marker(rgba):
    r, g, b, a = rgba
    if a != 255 or r < 0x80 or g < 0x80 or b < 0x80:
        return None
    return ((r & 0x7F) << 14) | ((g & 0x7F) << 7) | (b & 0x7F)


def marker_rect(sprite_type):
    width, height = SPRITE_SIZES[sprite_type]
    return [width - MARKER_SIZE, height - MARKER_SIZE, MARKER_SIZE, MARKER_SIZE]


def sprites_per_sheet(sprite_type):
    width, height = SPRITE_SIZES[sprite_type]
    return (SHEET_SIZE // width) * (SHEET_SIZE // height)


def sprite_rect(sprite_type, first_id, sprite_id):
    width, height = SPRITE_SIZES[sprite_type]
    per_row = SHEET_SIZE // width
    offset = sprite_id - first_id
    return [(offset % per_row) * width, (offset // per_row) * height, width, height]


class _Noise:
    def __init__(self, seed):
        self.state = (seed * 2654435761 + 0x9E3779B9) & 0xFFFFFFFF or 1

    def next(self):
        x = self.state
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.state = x
        return x


_TEXTURES = {}


def _texture(style, width, height, variant):
    """Rows of one texture: each row width * 4 bytes."""
    cache_key = (style, width, height, variant)
    if cache_key in _TEXTURES:
        return _TEXTURES[cache_key]
    noise = _Noise(_STYLE_SEEDS[style] * 104729 + variant * 7919 + width * 31 + height)
    base = [(60 + 23 * variant) % 200 + 40, (130 + 57 * variant) % 200 + 40, (200 + 91 * variant) % 200 + 40]
    rows = []
    cx, cy = (width - 1) / 2.0, (height - 1) / 2.0
    rx, ry = width * (0.36 + 0.02 * (variant % 4)), height * (0.40 - 0.015 * (variant % 3))
    for y in range(height):
        row = bytearray(width * 4)
        shade = 1.15 - 0.5 * y / height
        for x in range(width):
            n = noise.next()
            if style == STYLE_OPAQUE:
                wobble = ((x * 3 + y * 5 + variant) % 11) * 3
                r = base[0] * 0.6 + wobble + (n & 7)
                g = base[1] * 0.6 + wobble + ((n >> 4) & 7)
                b = base[2] * 0.5 + ((n >> 8) & 7)
                row[x * 4:x * 4 + 4] = bytes((min(int(r), 255), min(int(g), 255), min(int(b), 255), 255))
                continue
            dx, dy = (x - cx) / rx, (y - cy) / ry
            if dx * dx + dy * dy > 1.0:
                continue  # transparent
            if style == STYLE_MASK:
                band = min(3, max(0, int((y - (cy - ry)) * 4 / (2 * ry))))
                row[x * 4:x * 4 + 4] = bytes(MASK_COLOURS[band] + (255,))
                continue
            edge = dx * dx + dy * dy > 0.8
            factor = shade * (0.55 if edge else 1.0)
            r = base[0] * factor + ((n >> 3) & 7) - 4
            g = base[1] * factor + ((n >> 9) & 7) - 4
            b = base[2] * factor + ((n >> 15) & 7) - 4
            alpha = 255 if not edge or (n & 3) else 160
            row[x * 4:x * 4 + 4] = bytes((max(0, min(255, int(r))), max(0, min(255, int(g))),
                                          max(0, min(255, int(b))), alpha))
        rows.append(bytes(row))
    _TEXTURES[cache_key] = rows
    return rows


def sprite_rows(sprite_type, sprite_id, style):
    width, height = SPRITE_SIZES[sprite_type]
    texture = _texture(style, width, height, (sprite_id * 2654435761 >> 7) % TEXTURE_VARIANTS)
    marker = bytes(marker_colour(sprite_id)) * MARKER_SIZE
    cut = (width - MARKER_SIZE) * 4
    return [row if y < height - MARKER_SIZE else row[:cut] + marker for y, row in enumerate(texture)]


class Sheet:
    def __init__(self, sprite_type, first_id, file_name, method=container.METHOD_LZMA, padding=0):
        self.sprite_type = sprite_type
        self.first_id = first_id
        self.last_id = first_id - 1
        self.file_name = file_name
        self.method = method
        self.padding = padding
        self.styles = []  # style of each sprite, in id order

    def capacity(self):
        return sprites_per_sheet(self.sprite_type)

    def add(self, style):
        self.last_id += 1
        self.styles.append(style)
        return self.last_id

    def full(self):
        return len(self.styles) >= self.capacity()

    def catalog_entry(self):
        return {"type": "sprite", "file": self.file_name, "spritetype": self.sprite_type,
                "firstspriteid": self.first_id, "lastspriteid": self.last_id}


def render_sheet_png(sprite_type, first_id, styles, level=6):
    width, height = SPRITE_SIZES[sprite_type]
    per_row = SHEET_SIZE // width
    transparent = b"\x00" * (width * 4)
    rows = []
    for sheet_row in range(SHEET_SIZE // height):
        sprites = []
        for column in range(per_row):
            index = sheet_row * per_row + column
            if index < len(styles):
                sprites.append(sprite_rows(sprite_type, first_id + index, styles[index]))
            else:
                sprites.append(None)
        for y in range(height):
            rows.append(b"".join(s[y] if s is not None else transparent for s in sprites))
    return pngimage.encode_rgba(SHEET_SIZE, SHEET_SIZE, rows, level)


def encode_sheet(job):
    """The container bytes of one sheet; a job is a plain tuple so that worker processes can
    take it."""
    sprite_type, first_id, styles, method, padding, png_level, lzma_preset = job
    png = render_sheet_png(sprite_type, first_id, styles, png_level)
    return container.pack(png, method, lzma_preset, padding)
