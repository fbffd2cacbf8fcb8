"""Writes the cyclopedia_map target's seeds: map assets (the Map message of
src/protobuf/map/map.proto) around the synthetic asset kit's houses, encoded here from the
protocol-buffer wire rules of the session-dump kit, plain and in every shape the reader must take: areas with their
sub-areas and labels, NPCs, the tiles and masks of each file type, an empty map, and bounds at the
ends of the world's range.

    cyclopedia_map_seeds.py <output directory>
"""
import os
import struct
import sys

# The protocol-buffer wire form the session-dump kit writes its envelopes in.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "sessiondumpkit"))
import dumpformat  # noqa: E402

# The kit's houses stand around this field (tools/assetkit/staticcontent.py).
KIT_X, KIT_Y, KIT_Z = 1000, 998, 7
AREA, SUBAREA = 1, 2
SUBAREA_MASK, SATELLITE, MINIMAP = 0, 1, 2


number = dumpformat.field_varint
length = dumpformat.field_bytes


def text(field, value):
    return length(field, value.encode("utf-8"))


def double(field, value):
    return dumpformat.varint(field << 3 | 1) + struct.pack("<d", value)


def coordinate(x, y, z):
    return number(1, x) + number(2, y) + number(3, z)


def area(area_id, name, kind, subareas=(), label=None, alias="", reject=False):
    out = number(1, area_id) + text(2, name) + number(3, kind)
    out += b"".join(number(4, sub) for sub in subareas)
    if label is not None:
        out += length(5, coordinate(*label))
    if reject:
        out += number(6, 1)
    if alias:
        out += text(7, alias)
    return out


def npc(name, field, subarea):
    return text(1, name) + length(2, coordinate(*field)) + number(3, subarea)


def map_file(kind, origin, name, width, height, area_id=0, scale=1.0):
    out = number(1, kind) + length(2, coordinate(*origin)) + text(3, name)
    out += number(4, width) + number(5, height)
    if area_id:
        out += number(6, area_id)
    return out + double(7, scale)


def map_asset(areas=(), npcs=(), files=(), top_left=None, bottom_right=None):
    out = b"".join(length(1, a) for a in areas) + b"".join(length(2, n) for n in npcs)
    out += b"".join(length(3, f) for f in files)
    if top_left is not None:
        out += length(4, coordinate(*top_left))
    if bottom_right is not None:
        out += length(5, coordinate(*bottom_right))
    return out


def seeds():
    origin = (KIT_X - 24, KIT_Y - 24, KIT_Z)
    kit_town = map_asset(
        areas=[area(1, "Kit Town", AREA, (11, 12), alias="town"),
               area(11, "Market Square", SUBAREA, label=(KIT_X, KIT_Y, KIT_Z)),
               area(12, "House Row", SUBAREA),
               area(2, "Far Fields", AREA, (21,), label=(KIT_X + 40, KIT_Y, KIT_Z), reject=True),
               area(21, "Fields", SUBAREA)],
        npcs=[npc("Trader", (KIT_X + 2, KIT_Y - 2, KIT_Z), 11), npc("Farmer", (KIT_X + 40, KIT_Y, KIT_Z), 21)],
        files=[map_file(SATELLITE, origin, "satellite-0.png", 64, 64, scale=0.25),
               map_file(MINIMAP, origin, "minimap-0.png", 64, 64, scale=1.0),
               map_file(SUBAREA_MASK, (KIT_X - 4, KIT_Y - 4, KIT_Z), "mask-12.png", 12, 10, area_id=12),
               map_file(SUBAREA_MASK, (KIT_X + 30, KIT_Y - 8, KIT_Z), "mask-21.png", 20, 16, area_id=21)],
        top_left=origin, bottom_right=(KIT_X + 40, KIT_Y + 40, KIT_Z))
    yield "kit_town", kit_town
    yield "empty", b""
    yield "bounds_only", map_asset(top_left=origin, bottom_right=(KIT_X + 40, KIT_Y + 40, KIT_Z))
    # The bounds at the ends of the range a coordinate can name, and turned round.
    yield "whole_world", map_asset(top_left=(0, 0, 0), bottom_right=(65535, 65535, 15))
    yield "beyond_the_world", map_asset(top_left=(0, 0, 0), bottom_right=(0xFFFFFFFF, 0xFFFFFFFF, 255))
    yield "reversed", map_asset(top_left=(KIT_X + 40, KIT_Y + 40, KIT_Z), bottom_right=origin)
    yield "huge_file", map_asset(files=[map_file(SUBAREA_MASK, origin, "mask.png", 0xFFFFFFFF, 0xFFFFFFFF, 12,
                                                 scale=1e300)], areas=[area(12, "House Row", SUBAREA)])


def main():
    directory = sys.argv[1]
    os.makedirs(directory, exist_ok=True)
    for name, data in seeds():
        with open(os.path.join(directory, name + ".map"), "wb") as out:
            out.write(data)


if __name__ == "__main__":
    main()
