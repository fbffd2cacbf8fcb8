"""Writes a complete asset set: catalogues, spritesheets, the appearances asset, the static
data, the map asset with its images, the sound metadata and the sound files, with a manifest of
what was written, and the error variants."""

import concurrent.futures
import copy
import json
import os
import shutil

import container
import content
import mapimages
import sheets
import soundfiles
import staticcontent
import wire

CONTENT_CATALOG = "catalog-content.json"
SOUND_CATALOG = "catalog-sound.json"
MANIFEST = "assetkit-manifest.json"

APPEARANCES_NAME = "appearances.dat"          # catalogued name; stored with ".lzma" appended
STATIC_DATA_NAME = "staticdata.dat.lzma"      # catalogued under its container name
STATIC_MAP_DATA_NAME = "staticmapdata.dat"    # a plain file, no container
MAP_NAME = "map.dat"                           # the world map's areas, a plain file too
SOUNDS_NAME = "sounds.dat"                    # the Sounds message, a plain file

PROFILE_SETTINGS = {
    content.SMALL: {"png_level": 6, "lzma_preset": 6},
    content.LARGE: {"png_level": 6, "lzma_preset": 0},
}


class Kit:
    """The files of one asset set, by path relative to the base directory, and its manifest."""

    def __init__(self, files, manifest):
        self.files = files
        self.manifest = manifest

    def copy(self):
        return Kit(dict(self.files), copy.deepcopy(self.manifest))

    def catalog(self, name):
        directory = "assets" if name == CONTENT_CATALOG else "sounds"
        return json.loads(self.files[directory + "/" + name])

    def set_catalog(self, name, entries):
        directory = "assets" if name == CONTENT_CATALOG else "sounds"
        self.files[directory + "/" + name] = catalog_bytes(entries)


def catalog_bytes(entries):
    return (json.dumps(entries, indent=2) + "\n").encode("utf-8")


def encode_sheets(jobs_list, workers):
    if workers > 1 and len(jobs_list) > 16:
        with concurrent.futures.ProcessPoolExecutor(max_workers=workers) as pool:
            return list(pool.map(sheets.encode_sheet, jobs_list, chunksize=4))
    return [sheets.encode_sheet(job) for job in jobs_list]


def frame_group_summary(group):
    info = group["sprite_info"]
    animation = info.get("animation")
    summary = {
        "kind": wire.normalized("FrameGroup", {"fixed_frame_group": group["fixed_frame_group"]})["fixed_frame_group"],
        "pattern": [info["pattern_width"], info["pattern_height"], info["pattern_depth"]],
        "layers": info["layers"],
        "spriteIds": list(info["sprite_id"]),
        "animated": animation is not None,
        "opaque": info.get("is_opaque", False),
        "boundingSquare": info.get("bounding_square"),
        "boxes": [[box["x"], box["y"], box["width"], box["height"]] for box in info.get("bounding_box_per_direction", [])],
    }
    if "id" in group:
        summary["id"] = group["id"]
    if animation is not None:
        summary["animation"] = wire.normalized("SpriteAnimation", animation)
    return summary


def type_summary(entry):
    summary = {"frameGroups": [frame_group_summary(group) for group in entry.get("frame_group", [])]}
    for key in ("name", "description"):
        if key in entry:
            summary[key] = entry[key]
    if "flags" in entry:
        summary["flags"] = wire.normalized("AppearanceFlags", entry["flags"])
    return summary


def build(profile, workers=None):
    settings = PROFILE_SETTINGS[profile]
    builder = content.build(profile)
    alloc = builder.alloc
    workers = workers or min(4, os.cpu_count() or 1)

    jobs_list = [(sheet.sprite_type, sheet.first_id, sheet.styles, sheet.method, sheet.padding,
                  settings["png_level"], settings["lzma_preset"]) for sheet in alloc.sheets]
    files = {}
    for sheet, data in zip(alloc.sheets, encode_sheets(jobs_list, workers)):
        files["assets/" + sheet.file_name] = data

    message = content.appearances_message(builder)
    appearances = wire.encode("Appearances", message)
    files["assets/" + APPEARANCES_NAME + ".lzma"] = container.pack(appearances, container.METHOD_LZMA,
                                                                   settings["lzma_preset"])
    static_data = wire.encode("StaticData", staticcontent.static_data())
    files["assets/" + STATIC_DATA_NAME] = container.pack(static_data, container.METHOD_LZMA, settings["lzma_preset"])
    static_map_data = wire.encode("StaticMapData", staticcontent.static_map_data())
    files["assets/" + STATIC_MAP_DATA_NAME] = static_map_data
    map_images, map_image_records = mapimages.build(builder, settings["png_level"])
    for name, data in map_images.items():
        files["assets/" + name] = data
    files["assets/" + MAP_NAME] = wire.encode("Map", dict(staticcontent.world_map(),
                                                          resource_files=map_image_records))
    sound_files, sounds_message, sounds_manifest = soundfiles.build(settings["lzma_preset"])
    files.update(sound_files)
    sounds = wire.encode("Sounds", sounds_message)
    files["sounds/" + SOUNDS_NAME] = sounds

    content_entries = [sheet.catalog_entry() for sheet in alloc.sheets]
    content_entries.append({"type": "appearances", "file": APPEARANCES_NAME, "version": content.APPEARANCES_VERSION})
    content_entries.append({"type": "staticdata", "file": STATIC_DATA_NAME})
    content_entries.append({"type": "staticmapdata", "file": STATIC_MAP_DATA_NAME})
    content_entries.append({"type": "map", "file": MAP_NAME})
    files["assets/" + CONTENT_CATALOG] = catalog_bytes(content_entries)
    files["sounds/" + SOUND_CATALOG] = catalog_bytes([{"type": "sounds", "file": SOUNDS_NAME}])

    sprites = {}
    for sheet in alloc.sheets:
        for offset, style in enumerate(sheet.styles):
            sprite_id = sheet.first_id + offset
            sprites[str(sprite_id)] = {
                "sheet": sheet.file_name,
                "rect": sheets.sprite_rect(sheet.sprite_type, sheet.first_id, sprite_id),
                "marker": list(sheets.marker_colour(sprite_id)),
                "markerRect": sheets.marker_rect(sheet.sprite_type),
                "style": style,
            }
    manifest = {
        "kit": "marok-assetkit",
        "profile": profile,
        "variant": None,
        "defect": None,
        "sheetSize": sheets.SHEET_SIZE,
        "spriteSizes": {str(t): list(size) for t, size in sheets.SPRITE_SIZES.items()},
        "maskColours": {"head": [255, 255, 0], "torso": [255, 0, 0], "legs": [0, 255, 0], "feet": [0, 0, 255]},
        "contentCatalog": "assets/" + CONTENT_CATALOG,
        "soundCatalog": "sounds/" + SOUND_CATALOG,
        "sheets": [{"file": sheet.file_name, "spriteType": sheet.sprite_type, "firstSpriteId": sheet.first_id,
                    "lastSpriteId": sheet.last_id, "method": sheet.method, "padding": sheet.padding}
                   for sheet in alloc.sheets],
        "gaps": alloc.gaps,
        "sprites": sprites,
        "appearances": {
            "catalogName": APPEARANCES_NAME,
            "storedAs": APPEARANCES_NAME + ".lzma",
            "version": content.APPEARANCES_VERSION,
            "byteSize": len(appearances),
            "specialMeaningIds": dict(content.SPECIAL_MEANING_IDS),
            "types": {category: {str(entry["id"]): type_summary(entry) for entry in entries}
                      for category, entries in builder.categories.items()},
        },
        "staticData": {"catalogName": STATIC_DATA_NAME, "byteSize": len(static_data),
                       "records": {key: len(value) for key, value in staticcontent.static_data().items()}},
        "staticMapData": {"catalogName": STATIC_MAP_DATA_NAME, "byteSize": len(static_map_data),
                          "houseIds": [area["house_id"] for area in staticcontent.static_map_data()["house_map_areas"]]},
        "map": {"catalogName": MAP_NAME,
                "images": [{"file": record["file_name"], "kind": mapimages.KIND_NAMES[record["file_type"]],
                            "floor": record["top_left_coordinate"]["z"], "scale": record["scale_factor"]}
                           for record in map_image_records]},
        "sounds": dict({"catalogName": SOUNDS_NAME, "message": "Sounds", "byteSize": len(sounds)}, **sounds_manifest),
    }
    return Kit(files, manifest)


# --- error variants -------------------------------------------------------------------------

def _missing_content_catalog(kit):
    del kit.files["assets/" + CONTENT_CATALOG]
    return "catalog-content.json is missing"


def _missing_sound_catalog(kit):
    del kit.files["sounds/" + SOUND_CATALOG]
    return "catalog-sound.json is missing"


def _invalid_content_catalog(kit):
    text = kit.files["assets/" + CONTENT_CATALOG]
    kit.files["assets/" + CONTENT_CATALOG] = text[:text.index(b"{") + 1]
    return "catalog-content.json ends after the first entry's opening brace (an unterminated object)"


def _invalid_sound_catalog(kit):
    kit.files["sounds/" + SOUND_CATALOG] = catalog_bytes({"type": "sounds", "file": SOUNDS_NAME})
    return "catalog-sound.json is an object, not an array"


def _unknown_type(kit):
    entries = kit.catalog(CONTENT_CATALOG)
    entries.append({"type": "sprites", "file": "unknown-type.dat"})
    kit.set_catalog(CONTENT_CATALOG, entries)
    kit.files["assets/unknown-type.dat"] = b"unknown"
    return "catalog-content.json has an entry of the unknown type \"sprites\""


def _duplicate_sheet(kit):
    entries = kit.catalog(CONTENT_CATALOG)
    entries.append(dict(entries[0]))
    kit.set_catalog(CONTENT_CATALOG, entries)
    return "catalog-content.json lists the sheet %s twice" % entries[0]["file"]


def _undecodable_sheet(kit):
    first = kit.manifest["sheets"][0]["file"]
    noise = bytes((index * 7919 + 13) & 0xFF for index in range(4096))
    kit.files["assets/" + first] = container.pack(noise, container.METHOD_LZMA)
    return "the sheet %s unpacks to bytes that are no image" % first


def _truncated_appearances(kit):
    path = "assets/" + APPEARANCES_NAME + ".lzma"
    data = container.unpack(kit.files[path])
    kit.files[path] = container.pack(data[:len(data) // 2 + 1], container.METHOD_LZMA)
    return "the appearances asset is cut off in the middle of a message"


def _container_cumulative_conflict(kit):
    path = "assets/" + APPEARANCES_NAME + ".lzma"
    message = wire.decode("Appearances", container.unpack(kit.files[path]))
    for entry in message["object"]:
        if entry["id"] == 112:
            entry["flags"]["cumulative"] = True
    kit.files[path] = container.pack(wire.encode("Appearances", message), container.METHOD_LZMA)
    kit.manifest["appearances"]["types"]["object"]["112"]["flags"]["cumulative"] = True
    return "object 112 is both a container and cumulative"


def _rewrite_appearances(kit, change):
    path = "assets/" + APPEARANCES_NAME + ".lzma"
    message = wire.decode("Appearances", container.unpack(kit.files[path]))
    change(message)
    kit.files[path] = container.pack(wire.encode("Appearances", message), container.METHOD_LZMA)


def _missing_expiry_target(kit):
    def change(message):
        message["object"] = [entry for entry in message["object"] if entry["id"] != 150]
    _rewrite_appearances(kit, change)
    del kit.manifest["appearances"]["types"]["object"]["150"]
    return "object 151 is the expiring form of object 150, which is missing"


def _missing_effect_13(kit):
    def change(message):
        message["effect"] = [entry for entry in message["effect"] if entry["id"] != 13]
    _rewrite_appearances(kit, change)
    del kit.manifest["appearances"]["types"]["effect"]["13"]
    return "effect 13, the picture of the outfit-less creature, is missing"


def _vocation_any(kit):
    def change(message):
        for entry in message["object"]:
            if entry["id"] == 114:
                entry["flags"]["market"]["restrict_to_vocation"] = [-1]
    _rewrite_appearances(kit, change)
    kit.manifest["appearances"]["types"]["object"]["114"]["flags"]["market"]["restrict_to_vocation"] = [-1]
    return "object 114 is restricted to VOCATION_ANY on the market"


def _parent_directory_name(kit):
    entries = kit.catalog(CONTENT_CATALOG)
    sheet = entries[0]["file"]
    entries[0]["file"] = "../" + sheet
    kit.set_catalog(CONTENT_CATALOG, entries)
    kit.files[sheet] = kit.files.pop("assets/" + sheet)  # beside "assets", in the base directory
    return "catalog-content.json names the sheet \"../%s\", which lies outside the assets directory" % sheet


def _no_appearances_entry(kit):
    entries = [entry for entry in kit.catalog(CONTENT_CATALOG) if entry["type"] != "appearances"]
    kit.set_catalog(CONTENT_CATALOG, entries)
    return "catalog-content.json lists no appearances"


VARIANTS = {
    "missing-content-catalog": _missing_content_catalog,
    "missing-sound-catalog": _missing_sound_catalog,
    "invalid-content-catalog": _invalid_content_catalog,
    "invalid-sound-catalog": _invalid_sound_catalog,
    "unknown-type": _unknown_type,
    "duplicate-sheet": _duplicate_sheet,
    "undecodable-sheet": _undecodable_sheet,
    "truncated-appearances": _truncated_appearances,
    "container-cumulative-conflict": _container_cumulative_conflict,
    "parent-directory-name": _parent_directory_name,
    "missing-expiry-target": _missing_expiry_target,
    "missing-effect-13": _missing_effect_13,
    "vocation-any": _vocation_any,
    "no-appearances-entry": _no_appearances_entry,
}


def variant(kit, name):
    result = kit.copy()
    result.manifest["defect"] = VARIANTS[name](result)
    result.manifest["variant"] = name
    return result


def write(kit, base_directory):
    """Replaces the "assets" and "sounds" directories under `base_directory` and writes the
    manifest beside them."""
    for directory in ("assets", "sounds"):
        path = os.path.join(base_directory, directory)
        if os.path.isdir(path):
            shutil.rmtree(path)
        os.makedirs(path)
    for relative, data in sorted(kit.files.items()):
        path = os.path.join(base_directory, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as handle:
            handle.write(data)
    with open(os.path.join(base_directory, MANIFEST), "w", encoding="utf-8") as handle:
        json.dump(kit.manifest, handle, indent=1, sort_keys=True)
        handle.write("\n")
