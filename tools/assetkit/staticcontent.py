"""The static-data and static map-data assets: a few records of each kind, the kit's own."""

import mapimages
import wire


def static_data():
    return {
        "monsters": [
            {"race_id": 1, "name": "Grey Rat",
             "outfit": {"outfit_id": 202, "colors": {"head": 10, "torso": 20, "legs": 30, "detail": 40}}},
            # Only the low 16 bits of the race id count: 70000 is kept as 4464.
            {"race_id": 70000, "name": "Cave Beetle", "outfit": {"object_type_id": 163}},
            {"race_id": 3, "name": "Marsh Toad"},
        ],
        "achievements": [
            {"achievement_id": 1, "name": "First Steps", "description": "Walk a hundred fields.", "grade": 1},
            {"achievement_id": 2, "name": "Lamplighter", "description": "Light every lamp of a street.",
             "grade": 3},
        ],
        "houses": [
            {"house_id": 1001, "name": "Lantern Row 1", "description": "A narrow house by the harbour.",
             "rent": 500, "max_beds": 2, "entrance": {"x": 1000, "y": 1000, "z": 7}, "size": 24,
             "is_guildhall": False, "town": "Harbour", "is_shop": False},
            {"house_id": 1002, "name": "Old Granary", "description": "Room for a whole guild.",
             "rent": 4000, "max_beds": 12, "entrance": {"x": 1020, "y": 990, "z": 6}, "size": 180,
             "is_guildhall": True, "town": "Ashford", "is_shop": True},
        ],
        "boss_monsters": [
            # Colour 200 lies outside the outfit palette; 300 is read as its low byte.
            {"race_id": 500, "name": "The Hollow King",
             "outfit": {"outfit_id": 201, "colors": {"head": 200, "torso": 300, "legs": 5, "detail": 133},
                        "addons": 3},
             "excluded_from_activities": True},
            {"race_id": 501, "name": "Mire Matron", "outfit": {"outfit_id": 201, "addons": 1}},
        ],
        "quests": [
            {"quest_id": 1, "name": "The Lost Lantern"},
            {"quest_id": 2, "name": "Roots of the Marsh"},
            {"quest_id": 1, "name": "A Second Name For The First Quest"},
        ],
    }


def house_fields():
    """A serialized MapFields: a 4 x 3 house of flagstone floor, one field with a table."""
    fields = [{"appearance_instances": [{"type_id": 101}]} for _ in range(12)]
    fields[5]["appearance_instances"].append({"type_id": 138})
    return wire.encode("protocol.MapFields", {"fields": fields})


def static_map_data():
    return {
        "house_map_areas": [
            {"house_id": 1001, "area": {
                "origin": {"x": 1000, "y": 998, "z": 7},
                "extent": {"x": 4, "y": 3, "z": 1},
                "field_data": {"serialized_fields": house_fields()}}},
            # The fields as a message rather than bytes: the reader keeps no bytes for it.
            {"house_id": 1002, "area": {
                "origin": {"x": 1018, "y": 985, "z": 6},
                "extent": {"x": 1, "y": 1, "z": 1},
                "field_data": {"fields": {"fields": [{"appearance_instances": [{"type_id": 101}]}]}}}},
        ],
    }


# The map asset's kinds of area.
AREA, SUBAREA = 1, 2


def world_map():
    """The world map's areas around the start (100, 100, 7): the square the player enters, with
    its market and its terrace, and the fen beyond; the bounds of the kit's map, its square of
    flagstones. The images that show the map are the kit's (mapimages)."""
    return {
        "areas": [
            {"area_id": 1, "name": "Lantern Square", "area_type": AREA, "subarea_ids": [11, 12]},
            {"area_id": 11, "name": "Old Market", "area_type": SUBAREA},
            {"area_id": 12, "name": "East Terrace", "area_type": SUBAREA},
            {"area_id": 2, "name": "Reed Fens", "area_type": AREA, "subarea_ids": [21]},
            {"area_id": 21, "name": "Toad Pools", "area_type": SUBAREA},
        ],
        "top_left_tile_coordinate": {"x": mapimages.SQUARE[0], "y": mapimages.SQUARE[0], "z": mapimages.GROUND_FLOOR},
        "bottom_right_tile_coordinate": {"x": mapimages.SQUARE[1], "y": mapimages.SQUARE[1], "z": mapimages.GROUND_FLOOR},
    }
