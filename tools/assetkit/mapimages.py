"""The pictures of the kit's map that the cyclopedia map draws under its markers: satellite images,
a view from above made of the kit's own sprites of what lies on each field, and minimap images in
the automap colours of those things. Both are drawn from one ground plan of the map, one image per
floor that has fields, at each scale the map offers."""

import pngimage
import sheets

# The map asset's kinds of image file.
SATELLITE, MINIMAP = 1, 2
KIND_NAMES = {SATELLITE: "satellite", MINIMAP: "minimap"}
# The camera scales each kind is made for. The client draws an image at its pixel size over the
# scale, in the map's 32 pixels a field: an image for scale s gives a field 32 * s pixels, so the
# satellite images give it one pixel and four, the minimap images one.
SCALES = {SATELLITE: (1 / 32, 1 / 8), MINIMAP: (1 / 32,)}
FIELD_PIXELS = 32

# The ground plan: the kit's object types that make the map itself.
FLAGSTONE, STONE_WALL, STAIRS = 101, 119, 168
GROUND_FLOOR, TERRACE_FLOOR = 7, 6
# A square of flagstones on the ground floor, as first field and end (exclusive) on both axes.
SQUARE = (60, 141)
# A yard west of the start, walled but for a gap on its east side, a wall south of the start,
# and the terrace on the floor above with the stairs up to it and down again.
YARD = ((94, 98), (95, 100))
YARD_GAP = (97, 97)
SOUTH_WALL = ((96, 106), 105)
TERRACE = ((107, 112), (101, 106))
STAIRS_FIELDS = {(106, 102, GROUND_FLOOR), (111, 103, TERRACE_FLOOR)}


def _on_yard_wall(x, y):
    (x0, x1), (y0, y1) = YARD
    inside = x0 <= x < x1 and y0 <= y < y1
    edge = x in (x0, x1 - 1) or y in (y0, y1 - 1)
    return inside and edge and (x, y) != YARD_GAP


def things(field):
    """The object types of the map at `field`, ground first, or None where the map has no field."""
    x, y, z = field
    if field in STAIRS_FIELDS:
        return [STAIRS]
    if z == TERRACE_FLOOR:
        (x0, x1), (y0, y1) = TERRACE
        return [FLAGSTONE] if x0 <= x < x1 and y0 <= y < y1 else None
    if z != GROUND_FLOOR or not (SQUARE[0] <= x < SQUARE[1] and SQUARE[0] <= y < SQUARE[1]):
        return None
    (wall_x0, wall_x1), wall_y = SOUTH_WALL
    if _on_yard_wall(x, y) or (y == wall_y and wall_x0 <= x < wall_x1):
        return [FLAGSTONE, STONE_WALL]
    return [FLAGSTONE]


def floor_regions():
    """Per floor of the plan, the region its fields cover: (first x, first y, width, height)."""
    (terrace_x0, terrace_x1), (terrace_y0, terrace_y1) = TERRACE
    side = SQUARE[1] - SQUARE[0]
    return {GROUND_FLOOR: (SQUARE[0], SQUARE[0], side, side),
            TERRACE_FLOOR: (terrace_x0, terrace_y0, terrace_x1 - terrace_x0, terrace_y1 - terrace_y0)}


def eight_bit_colour(code):
    """The RGB colour of an automap colour code: a 6 x 6 x 6 cube in steps of 51, black beyond."""
    if code >= 216:
        return (0, 0, 0)
    return (code // 36 * 51, code // 6 % 6 * 51, code % 6 * 51)


def file_name(kind, floor, scale):
    return "map-%s-floor%d-%dpx.png" % (KIND_NAMES[kind], floor, pixels_per_field(scale))


def pixels_per_field(scale):
    return int(FIELD_PIXELS * scale)


class _Painter:
    """The pixels of one field's things at k pixels a field, cached by the things' sprites."""

    def __init__(self, builder):
        objects = {entry["id"]: entry for entry in builder.categories["object"]}
        self.groups = {type_id: objects[type_id]["frame_group"][0] for type_id in (FLAGSTONE, STONE_WALL, STAIRS)}
        self.automap = {type_id: eight_bit_colour(objects[type_id]["flags"]["automap"]["color"])
                        for type_id in self.groups}
        self.sprites = {}
        for sheet in builder.alloc.sheets:
            for offset, style in enumerate(sheet.styles):
                self.sprites[sheet.first_id + offset] = (sheet.sprite_type, style)
        self.cache = {}

    def sprite_id(self, type_id, field):
        info = self.groups[type_id]["sprite_info"]
        column, row = field[0] % info["pattern_width"], field[1] % info["pattern_height"]
        return info["sprite_id"][(row * info["pattern_width"] + column) * info["layers"]]

    def field_pixels(self, kind, stack, field, k):
        """k rows of k RGBA pixels."""
        if kind == MINIMAP:
            return [bytes(self.automap[stack[-1]] + (255,)) * k] * k
        key = (tuple(self.sprite_id(type_id, field) for type_id in stack), k)
        if key not in self.cache:
            self.cache[key] = _shrunk(_composed([self.sprites[s] + (s,) for s in key[0]]), k)
        return self.cache[key]


def _composed(sprites):
    """The field's 32 x 32 pixels of the sprites laid over each other, each by the part that
    covers its own field (a larger sprite reaches up and left from its bottom-right corner)."""
    side = FIELD_PIXELS
    pixels = [[(0, 0, 0, 0)] * side for _ in range(side)]
    for sprite_type, style, sprite_id in sprites:
        width, height = sheets.SPRITE_SIZES[sprite_type]
        rows = sheets.sprite_rows(sprite_type, sprite_id, style)[height - side:]
        for y, row in enumerate(rows):
            for x in range(side):
                r, g, b, a = row[(width - side + x) * 4:(width - side + x) * 4 + 4]
                if a:
                    under = pixels[y][x]
                    keep = (255 - a) * under[3] // 255
                    alpha = a + keep
                    pixels[y][x] = tuple((c * a + u * keep) // alpha for c, u in zip((r, g, b), under[:3])) + (alpha,)
    return pixels


def _shrunk(pixels, k):
    """The 32 x 32 pixels averaged into k x k blocks."""
    block = FIELD_PIXELS // k
    rows = []
    for by in range(k):
        row = bytearray()
        for bx in range(k):
            cells = [pixels[y][x] for y in range(by * block, (by + 1) * block)
                     for x in range(bx * block, (bx + 1) * block)]
            weight = sum(cell[3] for cell in cells) or 1
            row += bytes(sum(cell[i] * cell[3] for cell in cells) // weight for i in range(3))
            row.append(sum(cell[3] for cell in cells) // len(cells))
        rows.append(bytes(row))
    return rows


def _image(painter, kind, floor, region, scale, png_level):
    first_x, first_y, width, height = region
    k = pixels_per_field(scale)
    transparent = b"\x00" * (4 * k)
    rows = []
    for y in range(first_y, first_y + height):
        lines = [bytearray() for _ in range(k)]
        for x in range(first_x, first_x + width):
            stack = things((x, y, floor))
            block = painter.field_pixels(kind, stack, (x, y, floor), k) if stack else [transparent] * k
            for line, part in zip(lines, block):
                line += part
        rows.extend(bytes(line) for line in lines)
    return pngimage.encode_rgba(width * k, height * k, rows, png_level)


def build(builder, png_level):
    """(files by name, the map asset's resource file records) of every image."""
    painter = _Painter(builder)
    files, records = {}, []
    for floor, region in sorted(floor_regions().items(), reverse=True):
        for kind in (SATELLITE, MINIMAP):
            for scale in SCALES[kind]:
                name = file_name(kind, floor, scale)
                files[name] = _image(painter, kind, floor, region, scale, png_level)
                records.append({"file_type": kind, "top_left_coordinate": {"x": region[0], "y": region[1], "z": floor},
                                "file_name": name, "fields_width": region[2], "fields_height": region[3],
                                "scale_factor": scale})
    return files, records
