"""The kit's self-check: reads a written asset set back through independent readers (JSON,
the container, PNG with CRCs and all row filters, the strict wire decoder) and compares it
with the manifest; optionally decodes the protocol-buffer assets with protoc and the project's
.proto files."""

import io
import json
import os
import re
import subprocess
import wave

import container
import kit
import mapimages
import pngimage
import schema
import sheets
import wire


class CheckError(AssertionError):
    pass


def expect(condition, text, *arguments):
    if not condition:
        raise CheckError(text % arguments if arguments else text)


CATALOG_TYPES = {"sprite", "appearances", "staticdata", "staticmapdata", "map", "effect", "soundstream", "sounds"}


def read_catalog(base, relative):
    with open(os.path.join(base, relative), "rb") as handle:
        entries = json.loads(handle.read().decode("utf-8"))
    expect(isinstance(entries, list) and entries and isinstance(entries[0], dict),
           "%s is not a non-empty array of objects", relative)
    for entry in entries:
        expect(isinstance(entry, dict) and isinstance(entry.get("file"), str) and isinstance(entry.get("type"), str),
               "%s: entry without string file and type: %r", relative, entry)
        expect(entry["type"] in CATALOG_TYPES, "%s: unknown type %r", relative, entry["type"])
        name = entry["file"]
        expect(not os.path.isabs(name) and ".." not in name.replace("\\", "/").split("/"),
               "%s: file name %r leaves the directory", relative, name)
    return entries


def asset_path(base, directory, name):
    """The file of a catalogue name: the name itself, else the name with ".lzma" appended."""
    path = os.path.join(base, directory, name)
    if os.path.exists(path):
        return path, name.endswith(".lzma")
    expect(os.path.exists(path + ".lzma"), "asset %s/%s is missing", directory, name)
    return path + ".lzma", True


def read_asset(base, directory, name):
    path, packed = asset_path(base, directory, name)
    with open(path, "rb") as handle:
        data = handle.read()
    return container.unpack(data) if packed else data


def contains_pixel(block, pixel):
    start = block.find(pixel)
    while start != -1 and start % 4:
        start = block.find(pixel, start + 1)
    return start != -1


def check_sheets(base, manifest, entries):
    listed = [entry for entry in entries if entry["type"] == "sprite"]
    expect(len(listed) == len(manifest["sheets"]), "the catalogue lists %d sheets, the manifest %d",
           len(listed), len(manifest["sheets"]))
    types_seen = set()
    methods_seen = set()
    previous_last = 0
    gaps = [tuple(gap) for gap in manifest["gaps"]]
    gaps_seen = []
    sprites = manifest["sprites"]
    ids_on_sheets = 0
    for entry, sheet in zip(listed, manifest["sheets"]):
        expect(entry["file"] == sheet["file"] and entry["file"].endswith(".lzma"), "sheet %s", entry["file"])
        for key, manifest_key in (("spritetype", "spriteType"), ("firstspriteid", "firstSpriteId"),
                                  ("lastspriteid", "lastSpriteId")):
            expect(isinstance(entry[key], int) and entry[key] == sheet[manifest_key], "%s: %s", entry["file"], key)
        sprite_type, first, last = entry["spritetype"], entry["firstspriteid"], entry["lastspriteid"]
        types_seen.add(sprite_type)
        expect(first <= last and last - first + 1 <= sheets.sprites_per_sheet(sprite_type),
               "%s: range %d-%d does not fit the sheet", entry["file"], first, last)
        if first != previous_last + 1:
            gaps_seen.append((previous_last + 1, first - 1))
        expect(first > previous_last, "%s: ranges overlap or are not ascending", entry["file"])
        previous_last = last

        with open(os.path.join(base, "assets", entry["file"]), "rb") as handle:
            packed = handle.read()
        method, unpacked_size, _, _, padding = container.read_header(packed)
        expect(method == sheet["method"] and padding == sheet["padding"], "%s: container method or padding",
               entry["file"])
        methods_seen.add(method)
        png = container.unpack(packed)
        expect(len(png) == unpacked_size, "%s: unpacked size", entry["file"])
        expect(pngimage.read_header(png) == (384, 384, 8, 6), "%s: PNG header", entry["file"])
        _, _, rows = pngimage.decode_rgba(png)
        width, height = sheets.SPRITE_SIZES[sprite_type]
        for sprite_id in range(first, last + 1):
            ids_on_sheets += 1
            record = sprites.get(str(sprite_id))
            expect(record is not None and record["sheet"] == entry["file"], "sprite %d: sheet", sprite_id)
            x, y, w, h = record["rect"]
            expect((w, h) == (width, height) and x % width == 0 and y % height == 0 and x + w <= 384 and y + h <= 384,
                   "sprite %d: rectangle %r", sprite_id, record["rect"])
            expect(record["rect"] == sheets.sprite_rect(sprite_type, first, sprite_id), "sprite %d: layout", sprite_id)
            mx, my, mw, mh = record["markerRect"]
            for px, py in ((mx, my), (mx + mw - 1, my + mh - 1)):
                found = pngimage.pixel(rows, x + px, y + py)
                expect(list(found) == record["marker"] and sheets.sprite_id_from_marker(found) == sprite_id,
                       "sprite %d: marker %r", sprite_id, found)
            block = b"".join(rows[y + row][x * 4:(x + w) * 4] for row in range(h))
            alphas = block[3::4]
            if record["style"] == sheets.STYLE_OPAQUE:
                expect(min(alphas) == 255, "sprite %d: an opaque sprite with transparent pixels", sprite_id)
            else:
                expect(min(alphas) == 0, "sprite %d: no transparent pixels", sprite_id)
            if record["style"] == sheets.STYLE_MASK:
                for colour in sheets.MASK_COLOURS:
                    expect(contains_pixel(block, bytes(colour + (255,))),
                           "sprite %d: mask colour %r missing", sprite_id, colour)
        # Cells past the last sprite stay empty.
        capacity_used = last - first + 1
        per_row = 384 // width
        if capacity_used < sheets.sprites_per_sheet(sprite_type):
            cx, cy = (capacity_used % per_row) * width, (capacity_used // per_row) * height
            expect(pngimage.pixel(rows, cx + width - 1, cy + height - 1)[3] == 0, "%s: unused cell drawn", entry["file"])
    expect(types_seen == {0, 1, 2, 3}, "sprite types used: %r", sorted(types_seen))
    expect({container.METHOD_LZMA, container.METHOD_STORED, container.METHOD_DEFLATE} <= methods_seen,
           "container methods used: %r", sorted(methods_seen))
    expect(gaps_seen == gaps and len(gaps) == 1, "gaps %r, manifest %r", gaps_seen, gaps)
    expect(ids_on_sheets == len(sprites), "the manifest lists sprites on no sheet")


CATEGORY_FIELDS = ("object", "outfit", "effect", "missile")


def check_appearances(base, manifest, entries, full_coverage):
    listed = [entry for entry in entries if entry["type"] == "appearances"]
    expect(len(listed) == 1, "one appearances entry expected")
    info = manifest["appearances"]
    expect(listed[0]["file"] == info["catalogName"] and listed[0].get("version") == info["version"],
           "appearances entry: %r", listed[0])
    expect(not os.path.exists(os.path.join(base, "assets", info["catalogName"]))
           and os.path.exists(os.path.join(base, "assets", info["storedAs"])),
           "the appearances asset is stored under its catalogue name with \".lzma\" appended")
    data = read_asset(base, "assets", info["catalogName"])
    expect(len(data) == info["byteSize"], "appearances size")
    coverage = set()
    message = wire.decode("Appearances", data, coverage)

    sprites = manifest["sprites"]
    for category in CATEGORY_FIELDS:
        expected = info["types"][category]
        found = {str(entry["id"]): entry for entry in message.get(category, [])}
        expect(sorted(found) == sorted(expected), "%s ids differ", category)
        for type_id, entry in found.items():
            summary = kit.type_summary(entry)
            expect(summary == expected[type_id], "%s %s differs from the manifest", category, type_id)
            for group in summary["frameGroups"]:
                w, h, d = group["pattern"]
                product = w * h * d * group["layers"]
                phase_count = len(group["animation"]["sprite_phase"]) if group["animated"] else 1
                expect(product > 0 and len(group["spriteIds"]) == product * phase_count,
                       "%s %s: sprite count does not match the pattern", category, type_id)
                expect(all(str(s) in sprites for s in group["spriteIds"]), "%s %s: sprite on no sheet",
                       category, type_id)
                if group["boundingSquare"] is not None:
                    expect(len(group["boxes"]) <= w, "%s %s: boxes", category, type_id)
    special = message["special_meaning_appearance_ids"]
    expect(special == info["specialMeaningIds"], "special-meaning ids")
    if full_coverage:
        check_content_roles(message)
        missing = sorted("%s.%s" % (name, field) for name in schema.appearance_schema_messages()
                         for _, field, _, _ in schema.MESSAGES[name] if (name, field) not in coverage)
        expect(not missing, "fields of the schema that the kit never writes: %s", ", ".join(missing))
    return message


def check_content_roles(message):
    """What the client's Parts need from the asset is there."""
    objects = {entry["id"]: entry for entry in message["object"]}
    outfits = {entry["id"]: entry for entry in message["outfit"]}
    effects = {entry["id"]: entry for entry in message["effect"]}
    flags = {type_id: entry.get("flags", {}) for type_id, entry in objects.items()}

    def groups(entry):
        return entry.get("frame_group", [])

    expect(13 in effects and groups(effects[13]), "effect 13 with a frame group")
    expect(56 in effects and 57 in effects, "effects 56 and 57")
    for name, type_id in message["special_meaning_appearance_ids"].items():
        expect(type_id in objects, "special-meaning %s names no object", name)
    sets = {
        "cumulative": [i for i, f in flags.items() if f.get("cumulative")],
        "liquid": [i for i, f in flags.items() if f.get("liquidpool") or f.get("liquidcontainer")],
        "container": [i for i, f in flags.items() if f.get("container")],
        "show-off socket": [i for i, f in flags.items() if f.get("show_off_socket")],
        "upgradeable": [i for i, f in flags.items() if "upgradeclassification" in f],
        "wearout": [i for i, f in flags.items() if f.get("wearout")],
        "expire": [i for i, f in flags.items() if f.get("expire") or f.get("clockexpire")],
        "expire-stop": [i for i, f in flags.items() if f.get("expirestop")],
    }
    for name, members in sets.items():
        expect(members, "no object in the %s set", name)
    for first in sets:
        for second in sets:
            if first < second:
                shared = set(sets[first]) & set(sets[second])
                expect(not shared, "objects %r are in both the %s and the %s set", sorted(shared), first, second)
    for type_id, f in flags.items():
        if "changedtoexpire" in f:
            expect(f["changedtoexpire"]["former_object_typeid"] in objects, "object %d: missing former type", type_id)
    expect(any(f.get("hang") for f in flags.values()), "a hangable object")
    expect(any("bank" in flags[i] and groups(objects[i])[0]["sprite_info"]["pattern_width"] == 4
               and groups(objects[i])[0]["sprite_info"]["pattern_height"] == 4 for i in objects),
           "a 4 x 4 tiled ground")
    animations = [g["sprite_info"]["animation"] for e in message["object"] for g in groups(e)
                  if "animation" in g["sprite_info"]]
    loop_kinds = {a.get("loop_type", -1) for a in animations}
    expect(loop_kinds == {-1, 0, 1}, "objects of every loop kind: %r", loop_kinds)
    expect(any(p["duration_min"] != p["duration_max"] for a in animations for p in a["sprite_phase"]),
           "an object with random phase durations")
    expect(any(a.get("synchronized") for a in animations), "a synchronized animation")
    expect(any("market" in f and f["market"]["trade_as_object_id"] == i for i, f in flags.items()),
           "market properties")
    expect(any(len(f.get("npcsaledata", [])) >= 2 for f in flags.values()), "NPC trade data to merge")
    expect(any(f.get("cyclopediaitem", {}).get("cyclopedia_type") == i for i, f in flags.items()), "a cyclopedia item")
    for flag in ("light", "automap", "shift", "height"):
        expect(any(flag in f for f in flags.values()), "an object with %s", flag)
    expect(any(any(g["sprite_info"]["layers"] == 2 and g["sprite_info"]["pattern_height"] == 3 for g in groups(e))
               for e in outfits.values()), "an outfit with a mask layer and addon rows")
    kinds = [sorted(g["fixed_frame_group"] for g in groups(e)) for e in outfits.values()]
    expect([0] in kinds and [1] in kinds, "outfits with only an idle and only a moving group")
    expect(all(any(g["sprite_info"]["pattern_width"] == 3 and g["sprite_info"]["pattern_height"] == 3
                   for g in groups(e)) for e in message["missile"]), "missiles with a 3 x 3 pattern")
    expect(sum(1 for e in message["object"] for g in groups(e) if g["sprite_info"].get("is_opaque")) >= 1,
           "an opaque frame group")


def check_static_data(base, manifest, entries):
    by_type = {entry["type"]: entry for entry in entries}
    info = manifest["staticData"]
    expect(by_type["staticdata"]["file"] == info["catalogName"], "static data entry")
    data = read_asset(base, "assets", info["catalogName"])
    expect(len(data) == info["byteSize"], "static data size")
    message = wire.decode("StaticData", data)
    expect({key: len(value) for key, value in message.items()} == info["records"], "static data records")
    map_info = manifest["staticMapData"]
    expect(by_type["staticmapdata"]["file"] == map_info["catalogName"], "static map data entry")
    map_data = read_asset(base, "assets", map_info["catalogName"])
    map_message = wire.decode("StaticMapData", map_data)
    expect([area["house_id"] for area in map_message["house_map_areas"]] == map_info["houseIds"], "house ids")
    for area in map_message["house_map_areas"]:
        serialized = area["area"]["field_data"].get("serialized_fields")
        if serialized is not None:
            wire.decode("protocol.MapFields", serialized)
    return data, map_data


def check_map_images(base, manifest, entries):
    """The map asset names an image of each kind at each of its scales for every floor of the
    ground plan, and each is a PNG of the region's fields at the scale's pixels a field."""
    info = manifest["map"]
    expect([entry["file"] for entry in entries if entry["type"] == "map"] == [info["catalogName"]], "map entry")
    message = wire.decode("Map", read_asset(base, "assets", info["catalogName"]))
    files = message.get("resource_files", [])
    listed = [(f["file_name"], mapimages.KIND_NAMES[f["file_type"]], f["top_left_coordinate"]["z"], f["scale_factor"])
              for f in files]
    expect(listed == [(i["file"], i["kind"], i["floor"], i["scale"]) for i in info["images"]], "map images")
    wanted = {(kind, floor, scale) for kind, scales in mapimages.SCALES.items() for scale in scales
              for floor in mapimages.floor_regions()}
    expect({(f["file_type"], f["top_left_coordinate"]["z"], f["scale_factor"]) for f in files} == wanted,
           "an image of each kind, floor and scale")
    for record in files:
        path = os.path.join(base, "assets", record["file_name"])
        expect(os.path.isfile(path), "map image %s is missing", record["file_name"])
        with open(path, "rb") as handle:
            width, height, _ = pngimage.decode_rgba(handle.read())
        pixels = mapimages.pixels_per_field(record["scale_factor"])
        expect((width, height) == (record["fields_width"] * pixels, record["fields_height"] * pixels),
               "map image %s: %d x %d pixels", record["file_name"], width, height)


SOUND_MAGIC = {"wav": b"RIFF", "ogg": b"OggS", "flac": b"fLaC"}


def check_sounds(base, manifest):
    entries = read_catalog(base, manifest["soundCatalog"])
    listed = [entry for entry in entries if entry["type"] == "sounds"]
    info = manifest["sounds"]
    expect(len(listed) == 1 and listed[0]["file"] == info["catalogName"], "sounds entry")
    data = read_asset(base, "sounds", listed[0]["file"])
    expect(len(data) == info["byteSize"], "Sounds message size")
    message = wire.decode("Sounds", data)
    files = {str(sound["id"]): sound for sound in message["sound"]}
    expect(sorted(files) == sorted(info["sounds"]), "the Sounds message lists the manifest's sound ids")
    for sound_id, described in info["sounds"].items():
        sound = files[sound_id]
        expect(sound["filename"] == described["file"] and sound.get("is_stream", False) == described["stream"],
               "sound %s: file name and stream flag", sound_id)
        path = os.path.join(base, "sounds", described["storedAs"])
        expect(os.path.isfile(path), "sound %s: %s is missing", sound_id, described["storedAs"])
        expect(not described["stream"] or described["storedAs"] == described["file"],
               "stream %s is stored packed", sound_id)
        content = read_asset(base, "sounds", described["file"])
        extension = described["file"].rsplit(".", 1)[1]
        expect(content.startswith(SOUND_MAGIC[extension]), "sound %s is no %s file", sound_id, extension)
        if extension == "wav":
            with wave.open(io.BytesIO(content)) as reader:
                expect(reader.getframerate() == info["sampleRate"]
                       and reader.getnframes() == info["sampleRate"] * described["milliseconds"] // 1000,
                       "sound %s: WAV length", sound_id)
    known = set(int(sound_id) for sound_id in files)
    for effect in message["numeric_sound_effect"]:
        chosen = effect.get("simple_sound_effect", {}).get("sound_id")
        candidates = [chosen] if chosen is not None else effect["random_sound_effect"]["random_sound_id"]
        expect(set(candidates) <= known, "numeric sound effect %d names an unknown sound", effect["id"])
    for entry in message["music_template"] + message["ambience_stream"]:
        expect(entry.get("sound_id", entry.get("looping_sound_id")) in known, "%d names an unknown sound", entry["id"])
    expect([effect["id"] for effect in message["numeric_sound_effect"]] == info["numericSoundEffects"],
           "numeric sound effects")


UNKNOWN_FIELD = re.compile(r"^\s*\d+(:| \{)", re.MULTILINE)


def protoc_decode(protoc, proto_path, proto_file, type_name, data):
    # The protocol and sound schemas import themselves under the protobuf/ prefix they are
    # generated with.
    protocol_mapping = "protobuf/protocol=" + os.path.join(proto_path, "protocol")
    sound_mapping = "protobuf/sound=" + os.path.join(proto_path, "sound")
    result = subprocess.run([protoc, "--decode=" + type_name, "-I", protocol_mapping, "-I", sound_mapping,
                             "-I", proto_path, proto_file],
                            input=data, stdout=subprocess.PIPE, stderr=subprocess.PIPE, check=False)
    expect(result.returncode == 0, "protoc --decode=%s failed: %s", type_name, result.stderr.decode(errors="replace"))
    text = result.stdout.decode("utf-8", errors="replace")
    unknown = UNKNOWN_FIELD.findall(text)
    expect(not unknown, "protoc --decode=%s shows unknown fields:\n%s", type_name,
           "\n".join(line for line in text.splitlines() if UNKNOWN_FIELD.match(line))[:2000])
    expect(text.strip(), "protoc --decode=%s printed nothing", type_name)
    return text


def check_with_protoc(base, manifest, protoc, proto_path):
    appearances = read_asset(base, "assets", manifest["appearances"]["catalogName"])
    text = protoc_decode(protoc, proto_path, "appearances/appearances.proto",
                         schema.PROTO_TYPE_NAMES["Appearances"], appearances)
    for needle in ("special_meaning_appearance_ids", "FIXED_FRAME_GROUP_OUTFIT_MOVING", "ANIMATION_LOOP_TYPE_PINGPONG",
                   "VOCATION_KNIGHT", "HOOK_TYPE_EAST", "reverse_addons_east: true"):
        expect(needle in text, "protoc output lacks %s", needle)
    static_data = read_asset(base, "assets", manifest["staticData"]["catalogName"])
    text = protoc_decode(protoc, proto_path, "staticdata/staticdata.proto", schema.PROTO_TYPE_NAMES["StaticData"],
                         static_data)
    expect("boss_monsters" in text and "excluded_from_activities: true" in text, "static data decode")
    map_data = read_asset(base, "assets", manifest["staticMapData"]["catalogName"])
    text = protoc_decode(protoc, proto_path, "staticdata/staticdata.proto", schema.PROTO_TYPE_NAMES["StaticMapData"],
                         map_data)
    expect("house_map_areas" in text and "serialized_fields" in text, "static map data decode")
    world_map = read_asset(base, "assets", manifest["map"]["catalogName"])
    text = protoc_decode(protoc, proto_path, "map/map.proto", schema.PROTO_TYPE_NAMES["Map"], world_map)
    expect("MAP_FILE_TYPE_SATELLITE" in text and "MAP_FILE_TYPE_MINIMAP" in text and "scale_factor: 0.125" in text,
           "map decode")
    sounds = read_asset(base, "sounds", manifest["sounds"]["catalogName"])
    text = protoc_decode(protoc, proto_path, "protobuf/sound/sounds.proto", schema.PROTO_TYPE_NAMES["Sounds"], sounds)
    for needle in ("MUSIC_TYPE_MUSIC_TITLE", "random_sound_effect", "NUMERIC_SOUND_TYPE_CREATURE_NOISE",
                   "max_sound_distance: 7", "is_stream: true", "min: 0.9"):
        expect(needle in text, "protoc output of the sounds lacks %s", needle)


def read_manifest(base):
    with open(os.path.join(base, kit.MANIFEST), encoding="utf-8") as handle:
        return json.load(handle)


def check_kit(base, protoc=None, proto_path=None):
    manifest = read_manifest(base)
    entries = read_catalog(base, manifest["contentCatalog"])
    check_sheets(base, manifest, entries)
    check_appearances(base, manifest, entries, full_coverage=True)
    check_static_data(base, manifest, entries)
    check_map_images(base, manifest, entries)
    check_sounds(base, manifest)
    if protoc:
        check_with_protoc(base, manifest, protoc, proto_path)
    return manifest


# --- variants -------------------------------------------------------------------------------

def check_variant(directory, name):
    """The variant's one defect is there."""
    manifest = read_manifest(directory)
    expect(manifest["variant"] == name and manifest["defect"], "%s: manifest", name)
    content_path = os.path.join(directory, "assets", kit.CONTENT_CATALOG)
    sound_path = os.path.join(directory, "sounds", kit.SOUND_CATALOG)

    def content_entries():
        with open(content_path, "rb") as handle:
            return json.loads(handle.read())

    if name == "missing-content-catalog":
        expect(not os.path.exists(content_path) and os.path.exists(sound_path), name)
    elif name == "missing-sound-catalog":
        expect(os.path.exists(content_path) and not os.path.exists(sound_path), name)
    elif name == "invalid-content-catalog":
        try:
            content_entries()
        except ValueError:
            pass
        else:
            raise CheckError("%s: the catalogue parses" % name)
    elif name == "invalid-sound-catalog":
        with open(sound_path, "rb") as handle:
            expect(isinstance(json.loads(handle.read()), dict), name)
    elif name == "unknown-type":
        expect(any(entry["type"] not in CATALOG_TYPES for entry in content_entries()), name)
    elif name == "duplicate-sheet":
        files = [entry["file"] for entry in content_entries() if entry["type"] == "sprite"]
        expect(len(files) != len(set(files)), name)
    elif name == "undecodable-sheet":
        first = manifest["sheets"][0]["file"]
        with open(os.path.join(directory, "assets", first), "rb") as handle:
            data = container.unpack(handle.read())
        expect(not data.startswith(pngimage.SIGNATURE), name)
    elif name == "truncated-appearances":
        data = read_asset(directory, "assets", manifest["appearances"]["catalogName"])
        try:
            wire.decode("Appearances", data)
        except wire.WireError:
            pass
        else:
            raise CheckError("%s: the asset decodes" % name)
    elif name == "container-cumulative-conflict":
        message = wire.decode("Appearances", read_asset(directory, "assets", manifest["appearances"]["catalogName"]))
        expect(any(e.get("flags", {}).get("container") and e.get("flags", {}).get("cumulative")
                   for e in message["object"]), name)
    elif name in ("missing-expiry-target", "missing-effect-13", "vocation-any"):
        message = wire.decode("Appearances", read_asset(directory, "assets", manifest["appearances"]["catalogName"]))
        objects = {entry["id"]: entry.get("flags", {}) for entry in message["object"]}
        if name == "missing-expiry-target":
            expect(any(f.get("changedtoexpire", {}).get("former_object_typeid") not in (None, *objects)
                       for f in objects.values()), name)
        elif name == "missing-effect-13":
            expect(13 not in {entry["id"] for entry in message["effect"]}, name)
        else:
            expect(any(-1 in f.get("market", {}).get("restrict_to_vocation", []) for f in objects.values()), name)
    elif name == "no-appearances-entry":
        expect(all(entry["type"] != "appearances" for entry in content_entries()), name)
    elif name == "parent-directory-name":
        escaping = [entry["file"] for entry in content_entries() if entry["file"].startswith("../")]
        expect(len(escaping) == 1 and os.path.exists(os.path.join(directory, "assets", escaping[0])), name)
    else:
        raise CheckError("unknown variant %s" % name)


def check_variants(directory):
    for name in kit.VARIANTS:
        check_variant(os.path.join(directory, name), name)


# --- the kit's own encoders -----------------------------------------------------------------

def check_encoders():
    """Known encodings, independent of the kit's content."""
    expect(wire.varint(300) == b"\xac\x02", "varint 300")
    expect(wire.encode("SpriteAnimation", {"loop_type": -1}) == b"\x20" + b"\xff" * 9 + b"\x01",
           "a negative enum takes ten bytes")
    expect(wire.encode("SpriteInfo", {"sprite_id": wire.Packed([1, 300])}) == b"\x2a\x03\x01\xac\x02", "packed")
    expect(wire.encode("SpriteInfo", {"sprite_id": [1, 300]}) == b"\x28\x01\x28\xac\x02", "unpacked")
    expect(wire.encode("AppearanceFlags", {"wrap": False}) == b"\xa8\x02\x00", "a present false bool")
    expect(wire.decode("SpriteInfo", b"\x2a\x03\x01\xac\x02\x28\x05") == {"sprite_id": [1, 300, 5]}, "mixed forms")
    expect(wire.encode("MapFile", {"scale_factor": 0.125}) == b"\x39" + bytes(6) + b"\xc0\x3f", "a double")
    expect(wire.decode("MapFile", b"\x39" + bytes(6) + b"\xc0\x3f") == {"scale_factor": 0.125}, "a double read")
    for bad in (b"\x08", b"\xf8\x01\x01", b"\x0d\x00\x00\x00\x00"):
        try:
            wire.decode("Box", bad)
        except wire.WireError:
            continue
        raise CheckError("the strict decoder accepted %r" % bad)
    payload = bytes(range(256)) * 40
    for method in (container.METHOD_STORED, container.METHOD_DEFLATE, container.METHOD_LZMA):
        packed = container.pack(payload, method, 6, padding=2)
        expect(packed[:4] == b"\x00\x00\x70" + bytes([method]), "container header of method %d", method)
        expect(container.unpack(packed) == payload, "container round trip of method %d", method)
    lzma_packed = container.pack(payload, container.METHOD_LZMA)
    _, _, _, offset, _ = container.read_header(lzma_packed)
    expect(len(lzma_packed) - offset >= 13 and lzma_packed[offset + 5:offset + 13] == b"\xff" * 8,
           "the 13-byte LZMA header with an unknown size")
    rows = [bytes([x * 4 % 256, y, 0, 255]) * 1 for x, y in ((0, 0), (1, 1))]
    png = pngimage.encode_rgba(1, 2, rows)
    expect(pngimage.decode_rgba(png) == (1, 2, rows), "PNG round trip")
    for sprite_id in (1, 255, 1 << 14, (1 << 21) - 1):
        expect(sheets.sprite_id_from_marker(sheets.marker_colour(sprite_id)) == sprite_id, "marker %d", sprite_id)
