"""Field tables of the asset schemas, typed in from the documented field numbers.

The kit encodes and decodes the protocol-buffer wire format from these tables alone; it
never uses code generated from the project's .proto files, so that a mistake on either
side shows up when the two meet (protoc --decode, the C++ tests).

A message is a list of (number, name, type, label). A type is a scalar ("uint32",
"int32", "bool", "float", "string", "bytes"), "enum:<NAME>" or the name of another message.
"""

SCALARS = {"uint32", "int32", "bool", "float", "string", "bytes"}

ENUMS = {
    "ENumericSoundType": {name: value for value, name in enumerate((
        "NUMERIC_SOUND_TYPE_UNKNOWN", "NUMERIC_SOUND_TYPE_SPELL_ATTACK", "NUMERIC_SOUND_TYPE_SPELL_HEALING",
        "NUMERIC_SOUND_TYPE_SPELL_SUPPORT", "NUMERIC_SOUND_TYPE_WEAPON_ATTACK", "NUMERIC_SOUND_TYPE_CREATURE_NOISE",
        "NUMERIC_SOUND_TYPE_CREATURE_DEATH", "NUMERIC_SOUND_TYPE_CREATURE_ATTACK", "NUMERIC_SOUND_TYPE_AMBIENCE_STREAM",
        "NUMERIC_SOUND_TYPE_FOOD_AND_DRINK", "NUMERIC_SOUND_TYPE_ITEM_MOVEMENT", "NUMERIC_SOUND_TYPE_EVENT",
        "NUMERIC_SOUND_TYPE_UI", "NUMERIC_SOUND_TYPE_WHISPER_WITHOUT_OPEN_CHAT", "NUMERIC_SOUND_TYPE_CHAT_MESSAGE",
        "NUMERIC_SOUND_TYPE_PARTY", "NUMERIC_SOUND_TYPE_VIP_LIST", "NUMERIC_SOUND_TYPE_RAID_ANNOUNCEMENT",
        "NUMERIC_SOUND_TYPE_SERVER_MESSAGE", "NUMERIC_SOUND_TYPE_SPELL_GENERIC"))},
    "EMusicType": {
        "MUSIC_TYPE_UNKNOWN": 0,
        "MUSIC_TYPE_MUSIC": 1,
        "MUSIC_TYPE_MUSIC_IMMEDIATE": 2,
        "MUSIC_TYPE_MUSIC_TITLE": 3,
    },
    "MAP_FILE_TYPE": {"MAP_FILE_TYPE_SUBAREA": 0, "MAP_FILE_TYPE_SATELLITE": 1, "MAP_FILE_TYPE_MINIMAP": 2},
    "FIXED_FRAME_GROUP": {
        "FIXED_FRAME_GROUP_OUTFIT_IDLE": 0,
        "FIXED_FRAME_GROUP_OUTFIT_MOVING": 1,
        "FIXED_FRAME_GROUP_OBJECT_INITIAL": 2,
    },
    "PLAYER_ACTION": {
        "PLAYER_ACTION_NONE": 0,
        "PLAYER_ACTION_LOOK": 1,
        "PLAYER_ACTION_USE": 2,
        "PLAYER_ACTION_OPEN": 3,
        "PLAYER_ACTION_AUTOWALK_HIGHLIGHT": 4,
    },
    "ITEM_CATEGORY": {
        "ITEM_CATEGORY_ARMORS": 1,
        "ITEM_CATEGORY_AMULETS": 2,
        "ITEM_CATEGORY_BOOTS": 3,
        "ITEM_CATEGORY_CONTAINERS": 4,
        "ITEM_CATEGORY_DECORATION": 5,
        "ITEM_CATEGORY_FOOD": 6,
        "ITEM_CATEGORY_HELMETS_HATS": 7,
        "ITEM_CATEGORY_LEGS": 8,
        "ITEM_CATEGORY_OTHERS": 9,
        "ITEM_CATEGORY_POTIONS": 10,
        "ITEM_CATEGORY_RINGS": 11,
        "ITEM_CATEGORY_RUNES": 12,
        "ITEM_CATEGORY_SHIELDS": 13,
        "ITEM_CATEGORY_TOOLS": 14,
        "ITEM_CATEGORY_VALUABLES": 15,
        "ITEM_CATEGORY_AMMUNITION": 16,
        "ITEM_CATEGORY_AXES": 17,
        "ITEM_CATEGORY_CLUBS": 18,
        "ITEM_CATEGORY_DISTANCE_WEAPONS": 19,
        "ITEM_CATEGORY_SWORDS": 20,
        "ITEM_CATEGORY_WANDS_RODS": 21,
        "ITEM_CATEGORY_PREMIUM_SCROLLS": 22,
        "ITEM_CATEGORY_MAROK_COINS": 23,
        "ITEM_CATEGORY_CREATURE_PRODUCTS": 24,
        "ITEM_CATEGORY_QUIVER": 25,
    },
    "VOCATION": {
        "VOCATION_ANY": -1,
        "VOCATION_NONE": 0,
        "VOCATION_KNIGHT": 1,
        "VOCATION_PALADIN": 2,
        "VOCATION_SORCERER": 3,
        "VOCATION_DRUID": 4,
        "VOCATION_PROMOTED": 10,
    },
    "ANIMATION_LOOP_TYPE": {
        "ANIMATION_LOOP_TYPE_PINGPONG": -1,
        "ANIMATION_LOOP_TYPE_INFINITE": 0,
        "ANIMATION_LOOP_TYPE_COUNTED": 1,
    },
    "HOOK_TYPE": {
        "HOOK_TYPE_SOUTH": 1,
        "HOOK_TYPE_EAST": 2,
    },
}

R = "repeated"
O = "optional"

MESSAGES = {
    # The sounds asset (sound/sounds.proto, sound/sounds-common.proto).
    "Sounds": [
        (1, "sound", "Sound", R),
        (2, "numeric_sound_effect", "NumericSoundEffect", R),
        (3, "ambience_stream", "AmbienceStream", R),
        (4, "ambience_object_stream", "AmbienceObjectStream", R),
        (5, "music_template", "MusicTemplate", R),
    ],
    "Sound": [
        (1, "id", "uint32", O),
        (2, "filename", "string", O),
        (3, "original_filename", "string", O),
        (4, "is_stream", "bool", O),
    ],
    "NumericSoundEffect": [
        (1, "id", "uint32", O),
        (2, "numeric_sound_type", "enum:ENumericSoundType", O),
        (3, "random_pitch", "MinMaxFloat", O),
        (4, "random_volume", "MinMaxFloat", O),
        (5, "simple_sound_effect", "SimpleSoundEffect", O),
        (6, "random_sound_effect", "RandomSoundEffect", O),
    ],
    "SimpleSoundEffect": [(1, "sound_id", "uint32", O)],
    "RandomSoundEffect": [(1, "random_sound_id", "uint32", R)],
    "MinMaxFloat": [(1, "min", "float", O), (2, "max", "float", O)],
    "AmbienceStream": [
        (1, "id", "uint32", O),
        (2, "looping_sound_id", "uint32", O),
        (3, "delayed_effects", "DelayedSoundEffect", R),
    ],
    "DelayedSoundEffect": [(1, "numeric_sound_effect_id", "uint32", O), (2, "delay_seconds", "uint32", O)],
    "AmbienceObjectStream": [
        (1, "id", "uint32", O),
        (2, "counted_appearance_types", "uint32", R),
        (3, "sound_effects", "AppearanceTypesCountSoundEffect", R),
        (4, "max_sound_distance", "uint32", O),
    ],
    "AppearanceTypesCountSoundEffect": [(1, "count", "uint32", O), (2, "looping_sound_id", "uint32", O)],
    "MusicTemplate": [
        (1, "id", "uint32", O),
        (2, "sound_id", "uint32", O),
        (3, "music_type", "enum:EMusicType", O),
    ],
    # --- appearances (package marok.protobuf.appearances) ---
    "Appearances": [
        (1, "object", "Appearance", R),
        (2, "outfit", "Appearance", R),
        (3, "effect", "Appearance", R),
        (4, "missile", "Appearance", R),
        (5, "special_meaning_appearance_ids", "SpecialMeaningAppearanceIds", O),
    ],
    "Appearance": [
        (1, "id", "uint32", O),
        (2, "frame_group", "FrameGroup", R),
        (3, "flags", "AppearanceFlags", O),
        (4, "name", "string", O),
        (5, "description", "string", O),
    ],
    "FrameGroup": [
        (1, "fixed_frame_group", "enum:FIXED_FRAME_GROUP", O),
        (2, "id", "uint32", O),
        (3, "sprite_info", "SpriteInfo", O),
    ],
    "SpriteInfo": [
        (1, "pattern_width", "uint32", O),
        (2, "pattern_height", "uint32", O),
        (3, "pattern_depth", "uint32", O),
        (4, "layers", "uint32", O),
        (5, "sprite_id", "uint32", R),
        (6, "animation", "SpriteAnimation", O),
        (7, "bounding_square", "uint32", O),
        (8, "is_opaque", "bool", O),
        (9, "bounding_box_per_direction", "Box", R),
    ],
    "SpriteAnimation": [
        (1, "default_start_phase", "uint32", O),
        (2, "synchronized", "bool", O),
        (3, "random_start_phase", "bool", O),
        (4, "loop_type", "enum:ANIMATION_LOOP_TYPE", O),
        (5, "loop_count", "uint32", O),
        (6, "sprite_phase", "SpritePhase", R),
    ],
    "SpritePhase": [
        (1, "duration_min", "uint32", O),
        (2, "duration_max", "uint32", O),
    ],
    "Box": [
        (1, "x", "uint32", O),
        (2, "y", "uint32", O),
        (3, "width", "uint32", O),
        (4, "height", "uint32", O),
    ],
    "AppearanceFlags": [
        (1, "bank", "AppearanceFlagBank", O),
        (2, "clip", "bool", O),
        (3, "bottom", "bool", O),
        (4, "top", "bool", O),
        (5, "container", "bool", O),
        (6, "cumulative", "bool", O),
        (7, "usable", "bool", O),
        (8, "forceuse", "bool", O),
        (9, "multiuse", "bool", O),
        (10, "write", "AppearanceFlagWrite", O),
        (11, "write_once", "AppearanceFlagWriteOnce", O),
        (12, "liquidpool", "bool", O),
        (13, "unpass", "bool", O),
        (14, "unmove", "bool", O),
        (15, "unsight", "bool", O),
        (16, "avoid", "bool", O),
        (17, "no_movement_animation", "bool", O),
        (18, "take", "bool", O),
        (19, "liquidcontainer", "bool", O),
        (20, "hang", "bool", O),
        (21, "hook", "AppearanceFlagHook", O),
        (22, "rotate", "bool", O),
        (23, "light", "AppearanceFlagLight", O),
        (24, "dont_hide", "bool", O),
        (25, "translucent", "bool", O),
        (26, "shift", "AppearanceFlagShift", O),
        (27, "height", "AppearanceFlagHeight", O),
        (28, "lying_object", "bool", O),
        (29, "animate_always", "bool", O),
        (30, "automap", "AppearanceFlagAutomap", O),
        (31, "lenshelp", "AppearanceFlagLenshelp", O),
        (32, "fullbank", "bool", O),
        (33, "ignore_look", "bool", O),
        (34, "clothes", "AppearanceFlagClothes", O),
        (35, "default_action", "AppearanceFlagDefaultAction", O),
        (36, "market", "AppearanceFlagMarket", O),
        (37, "wrap", "bool", O),
        (38, "unwrap", "bool", O),
        (39, "topeffect", "bool", O),
        (40, "npcsaledata", "AppearanceFlagNPC", R),
        (41, "changedtoexpire", "AppearanceFlagChangedToExpire", O),
        (42, "corpse", "bool", O),
        (43, "player_corpse", "bool", O),
        (44, "cyclopediaitem", "AppearanceFlagCyclopedia", O),
        (45, "ammo", "bool", O),
        (46, "show_off_socket", "bool", O),
        (47, "reportable", "bool", O),
        (48, "upgradeclassification", "AppearanceFlagUpgradeClassification", O),
        (49, "reverse_addons_east", "bool", O),
        (50, "reverse_addons_west", "bool", O),
        (51, "reverse_addons_south", "bool", O),
        (52, "reverse_addons_north", "bool", O),
        (53, "wearout", "bool", O),
        (54, "clockexpire", "bool", O),
        (55, "expire", "bool", O),
        (56, "expirestop", "bool", O),
    ],
    "AppearanceFlagBank": [(1, "waypoints", "uint32", O)],
    "AppearanceFlagWrite": [(1, "max_text_length", "uint32", O)],
    "AppearanceFlagWriteOnce": [(1, "max_text_length_once", "uint32", O)],
    "AppearanceFlagLight": [(1, "brightness", "uint32", O), (2, "color", "uint32", O)],
    "AppearanceFlagHeight": [(1, "elevation", "uint32", O)],
    "AppearanceFlagShift": [(1, "x", "uint32", O), (2, "y", "uint32", O)],
    "AppearanceFlagClothes": [(1, "slot", "uint32", O)],
    "AppearanceFlagDefaultAction": [(1, "action", "enum:PLAYER_ACTION", O)],
    "AppearanceFlagMarket": [
        (1, "category", "enum:ITEM_CATEGORY", O),
        (2, "trade_as_object_id", "uint32", O),
        (3, "show_as_object_id", "uint32", O),
        (5, "restrict_to_vocation", "enum:VOCATION", R),
        (6, "minimum_level", "uint32", O),
    ],
    "AppearanceFlagNPC": [
        (1, "name", "string", O),
        (2, "location", "string", O),
        (3, "sale_price", "uint32", O),
        (4, "buy_price", "uint32", O),
        (5, "currency_object_type_id", "uint32", O),
        (6, "currency_quest_flag_display_name", "string", O),
    ],
    "AppearanceFlagAutomap": [(1, "color", "uint32", O)],
    "AppearanceFlagHook": [(1, "direction", "enum:HOOK_TYPE", O)],
    "AppearanceFlagLenshelp": [(1, "id", "uint32", O)],
    "AppearanceFlagChangedToExpire": [(1, "former_object_typeid", "uint32", O)],
    "AppearanceFlagCyclopedia": [(1, "cyclopedia_type", "uint32", O)],
    "AppearanceFlagUpgradeClassification": [(1, "upgrade_classification", "uint32", O)],
    "SpecialMeaningAppearanceIds": [
        (1, "gold_coin_id", "uint32", O),
        (2, "platinum_coin_id", "uint32", O),
        (3, "crystal_coin_id", "uint32", O),
        (4, "marok_coin_id", "uint32", O),
        (5, "stamped_letter_id", "uint32", O),
        (6, "supply_stash_id", "uint32", O),
        (7, "standard_reward_chest_id", "uint32", O),
    ],
    # --- static data (package marok.protobuf.staticdata) ---
    "StaticData": [
        (1, "monsters", "Monster", R),
        (2, "achievements", "Achievement", R),
        (3, "houses", "House", R),
        (4, "boss_monsters", "BossMonster", R),
        (5, "quests", "Quest", R),
    ],
    "Monster": [
        (1, "race_id", "uint32", O),
        (2, "name", "string", O),
        (3, "outfit", "protocol.Outfit", O),
    ],
    "BossMonster": [
        (1, "race_id", "uint32", O),
        (2, "name", "string", O),
        (3, "outfit", "protocol.Outfit", O),
        (4, "excluded_from_activities", "bool", O),
    ],
    "Achievement": [
        (1, "achievement_id", "uint32", O),
        (2, "name", "string", O),
        (3, "description", "string", O),
        (4, "grade", "uint32", O),
    ],
    "House": [
        (1, "house_id", "uint32", O),
        (2, "name", "string", O),
        (3, "description", "string", O),
        (4, "rent", "int32", O),
        (5, "max_beds", "uint32", O),
        (6, "entrance", "protocol.Coordinate", O),
        (7, "size", "uint32", O),
        (8, "is_guildhall", "bool", O),
        (9, "town", "string", O),
        (10, "is_shop", "bool", O),
    ],
    "Quest": [
        (1, "quest_id", "uint32", O),
        (2, "name", "string", O),
    ],
    "StaticMapData": [
        (1, "house_map_areas", "HouseMapArea", R),
    ],
    # --- the map asset (package marok.protobuf.map): the world map's areas and its bounds ---
    "Map": [
        (1, "areas", "MapAreaRecord", R),
        (3, "resource_files", "MapFile", R),
        (4, "top_left_tile_coordinate", "protocol.Coordinate", O),
        (5, "bottom_right_tile_coordinate", "protocol.Coordinate", O),
    ],
    "MapAreaRecord": [
        (1, "area_id", "uint32", O),
        (2, "name", "string", O),
        (3, "area_type", "uint32", O),
        (4, "subarea_ids", "uint32", R),
    ],
    "MapFile": [
        (1, "file_type", "enum:MAP_FILE_TYPE", O),
        (2, "top_left_coordinate", "protocol.Coordinate", O),
        (3, "file_name", "string", O),
        (4, "fields_width", "uint32", O),
        (5, "fields_height", "uint32", O),
        (7, "scale_factor", "double", O),
    ],
    "HouseMapArea": [
        (1, "house_id", "uint32", O),
        (2, "area", "protocol.MapArea", O),
    ],
    # --- the protocol messages that the static data refers to (package marok.protobuf.protocol) ---
    "protocol.Outfit": [
        (1, "outfit_id", "uint32", O),
        (2, "colors", "protocol.OutfitColor", O),
        (3, "addons", "uint32", O),
        (4, "object_type_id", "uint32", O),
    ],
    "protocol.OutfitColor": [
        (1, "head", "uint32", O),
        (2, "torso", "uint32", O),
        (3, "legs", "uint32", O),
        (4, "detail", "uint32", O),
    ],
    "protocol.Coordinate": [(1, "x", "uint32", O), (2, "y", "uint32", O), (3, "z", "uint32", O)],
    "protocol.Extent": [(1, "x", "uint32", O), (2, "y", "uint32", O), (3, "z", "uint32", O)],
    "protocol.MapArea": [
        (1, "origin", "protocol.Coordinate", O),
        (2, "extent", "protocol.Extent", O),
        (3, "field_data", "protocol.MapFieldData", O),
    ],
    "protocol.MapFieldData": [
        (1, "fields", "protocol.MapFields", O),
        (2, "serialized_fields", "bytes", O),
    ],
    "protocol.MapFields": [(3, "fields", "protocol.MapField", R)],
    "protocol.MapField": [
        (1, "appearance_instances", "protocol.AppearanceInstance", R),
        (2, "skip_count", "uint32", O),
    ],
    "protocol.AppearanceInstance": [(1, "type_id", "uint32", O)],
}

# The fully qualified names that protoc --decode takes.
PROTO_TYPE_NAMES = {
    "Appearances": "marok.protobuf.appearances.Appearances",
    "StaticData": "marok.protobuf.staticdata.StaticData",
    "StaticMapData": "marok.protobuf.staticdata.StaticMapData",
    "Sounds": "marok.protobuf.sound.Sounds",
    "Map": "marok.protobuf.map.Map",
}


def fields_by_name(message):
    return {name: (number, type_, label) for number, name, type_, label in MESSAGES[message]}


def fields_by_number(message):
    return {number: (name, type_, label) for number, name, type_, label in MESSAGES[message]}


def appearance_schema_messages():
    """The messages of appearances.proto, whose every field the small kit uses at least once."""
    result = []
    pending = ["Appearances"]
    while pending:
        message = pending.pop()
        if message in result:
            continue
        result.append(message)
        for _, _, type_, _ in MESSAGES[message]:
            if type_ in MESSAGES:
                pending.append(type_)
    return sorted(result)
