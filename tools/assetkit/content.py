"""The content of the appearances asset: every object, outfit, effect and missile of the kit,
with the sprites each frame group needs.

All names, numbers and pictures are the kit's own. The small profile holds one example of
everything the client gives a role of its own (the special-meaning objects, one object of
each protocol set, every loop kind, market and NPC trade data with its merge cases, an
expiring pair, outfits with colour masks and addon rows, a mount, missiles); the large
profile adds generated objects and outfits for benchmarks.
"""

import container
import sheets

SMALL = "small"
LARGE = "large"

FG_IDLE = "FIXED_FRAME_GROUP_OUTFIT_IDLE"
FG_MOVING = "FIXED_FRAME_GROUP_OUTFIT_MOVING"
FG_OBJECT = "FIXED_FRAME_GROUP_OBJECT_INITIAL"

APPEARANCES_VERSION = 4107

SPECIAL_MEANING_IDS = {
    "gold_coin_id": 102,
    "platinum_coin_id": 103,
    "crystal_coin_id": 104,
    "marok_coin_id": 105,
    "stamped_letter_id": 106,
    "supply_stash_id": 107,
    "standard_reward_chest_id": 108,
}


class SpriteAllocator:
    """Collects sprite requests per sprite type, then gives them ids sheet by sheet: the sheets
    of one type hold consecutive ids, types follow each other in the order 0, 1, 2, 3, and one
    gap of unused ids separates the last sheet of type 0 from the first sheet of type 1."""

    GAP = 10

    def __init__(self):
        self.requests = {0: [], 1: [], 2: [], 3: []}
        self.sheets = []
        self.gaps = []

    def take(self, sprite_type, styles):
        ids = []
        self.requests[sprite_type].append((ids, list(styles)))
        return ids

    def layout(self):
        next_id = 1
        for sprite_type in (0, 1, 2, 3):
            sheet = None
            for ids, styles in self.requests[sprite_type]:
                for style in styles:
                    if sheet is None or sheet.full():
                        sheet = sheets.Sheet(sprite_type, next_id, None)
                        self.sheets.append(sheet)
                    ids.append(sheet.add(style))
                    next_id = sheet.last_id + 1
            if sprite_type == 0 and sheet is not None:
                self.gaps.append([next_id, next_id + self.GAP - 1])
                next_id += self.GAP
        for index, sheet in enumerate(self.sheets):
            sheet.file_name = "sprites-%d-%d.png.lzma" % (sheet.first_id, sheet.last_id)
            # A few sheets use the other container methods and leading padding.
            if index == 1:
                sheet.method = container.METHOD_STORED
            elif index == 2:
                sheet.method = container.METHOD_DEFLATE
            elif index == 3:
                sheet.padding = 3


def styles_for(pattern, layers, phases, style, mask_layer):
    count = pattern[0] * pattern[1] * pattern[2] * layers * phases
    return [sheets.STYLE_MASK if mask_layer and index % layers == 1 else style for index in range(count)]


def frame_group(alloc, kind, sprite_type, pattern=(1, 1, 1), layers=1, phases=1, style=sheets.STYLE_OBJECT,
                mask_layer=False, animation=None, bounding_square=None, opaque=None, boxes=None,
                group_id=None, packed=False):
    ids = alloc.take(sprite_type, styles_for(pattern, layers, phases, style, mask_layer))
    info = {
        "pattern_width": pattern[0],
        "pattern_height": pattern[1],
        "pattern_depth": pattern[2],
        "layers": layers,
        "sprite_id": ids,
    }
    if animation is not None:
        if len(animation.get("sprite_phase", [])) != phases:
            raise ValueError("animation phases do not match the frame group")
        info["animation"] = animation
    if bounding_square is None and sprite_type != 0:
        # Larger sprites draw at their bottom right; the default box would be their top-left
        # 32 x 32 corner.
        bounding_square = max(sheets.SPRITE_SIZES[sprite_type])
    if bounding_square is not None:
        info["bounding_square"] = bounding_square
    if opaque is not None:
        info["is_opaque"] = opaque
    if boxes is not None:
        info["bounding_box_per_direction"] = boxes
    group = {"fixed_frame_group": kind, "sprite_info": info}
    if group_id is not None:
        group["id"] = group_id
    return group, sprite_type, packed


def phases(*durations):
    result = []
    for duration in durations:
        low, high = duration if isinstance(duration, tuple) else (duration, duration)
        result.append({"duration_min": low, "duration_max": high})
    return result


class ContentBuilder:
    def __init__(self):
        self.alloc = SpriteAllocator()
        self.categories = {"object": [], "outfit": [], "effect": [], "missile": []}
        self.sprite_types = {}  # id(frame group dict) -> sprite type
        self.packed_groups = []

    def add(self, category, type_id, groups=(), flags=None, name=None, description=None):
        entry = {"id": type_id}
        if groups:
            entry["frame_group"] = []
            for group, sprite_type, packed in groups:
                entry["frame_group"].append(group)
                self.sprite_types[id(group)] = sprite_type
                if packed:
                    self.packed_groups.append(group)
        if flags is not None:
            entry["flags"] = flags
        if name is not None:
            entry["name"] = name
        if description is not None:
            entry["description"] = description
        self.categories[category].append(entry)
        return entry

    def item(self, type_id, name, flags=None, sprite_type=0, **group):
        kind = group.pop("kind", FG_OBJECT)
        return self.add("object", type_id, [frame_group(self.alloc, kind, sprite_type, **group)], flags, name)


def npc(name, location, sale=None, buy=None, currency_object=None, currency_quest=None):
    entry = {"name": name, "location": location}
    if sale is not None:
        entry["sale_price"] = sale
    if buy is not None:
        entry["buy_price"] = buy
    if currency_object is not None:
        entry["currency_object_type_id"] = currency_object
    if currency_quest is not None:
        entry["currency_quest_flag_display_name"] = currency_quest
    return entry


def market(category, type_id, show_as=None, vocations=None, level=None):
    entry = {"category": category, "trade_as_object_id": type_id, "show_as_object_id": show_as or type_id}
    if vocations is not None:
        entry["restrict_to_vocation"] = vocations
    if level is not None:
        entry["minimum_level"] = level
    return entry


# Object types the default hotkey sets put on the action bars, with the kit's names for them.
DEFAULT_ACTION_BAR_OBJECTS = {7876: "Mending Draught", 268: "Focus Draught"}

CREATURE_PRODUCTS = ["Beast Pelt", "Bat Wing", "Beetle Shell", "Wolf Fang", "Slime Drop",
                     "Feather Tuft", "Scale Plate", "Horn Chip", "Spider Silk", "Toad Leg"]


def small_content(builder):
    b = builder
    ids = SPECIAL_MEANING_IDS
    cumulative_pattern = dict(pattern=(4, 2, 1))  # one picture per stack-size class

    # An object without flags.
    b.item(100, "Pebble")
    # The tiled ground: a 4 x 4 pattern chosen by map position, drawn opaque.
    b.add("object", 101, [frame_group(b.alloc, FG_OBJECT, 0, pattern=(4, 4, 1), style=sheets.STYLE_OPAQUE,
                                      opaque=True, group_id=0)],
          {"bank": {"waypoints": 150}, "fullbank": True, "automap": {"color": 129},
           "default_action": {"action": "PLAYER_ACTION_AUTOWALK_HIGHLIGHT"}},
          "Flagstone Floor", "Worn stones, fitted close.")
    # The special-meaning objects.
    b.item(ids["gold_coin_id"], "Copper Piece", {"cumulative": True, "take": True}, **cumulative_pattern)
    b.item(ids["platinum_coin_id"], "Silver Piece", {"cumulative": True, "take": True}, **cumulative_pattern)
    b.item(ids["crystal_coin_id"], "Sun Crystal", {"cumulative": True, "take": True}, **cumulative_pattern)
    b.item(ids["marok_coin_id"], "Marok Token",
           {"cumulative": True, "take": True, "market": market("ITEM_CATEGORY_MAROK_COINS", ids["marok_coin_id"])},
           **cumulative_pattern)
    b.item(ids["stamped_letter_id"], "Sealed Letter", {"take": True, "write_once": {"max_text_length_once": 2000}})
    b.item(ids["supply_stash_id"], "Supply Crate", {"unmove": True, "usable": True})
    b.item(ids["standard_reward_chest_id"], "Reward Coffer", {"container": True, "unmove": True})
    # One object of each protocol set.
    b.item(110, "Glass Flask", {"liquidcontainer": True, "take": True, "multiuse": True, "usable": True},
           pattern=(4, 2, 1))
    b.item(111, "Puddle", {"liquidpool": True}, pattern=(4, 2, 1))
    b.item(112, "Leather Satchel",
           {"container": True, "take": True, "default_action": {"action": "PLAYER_ACTION_OPEN"},
            "market": market("ITEM_CATEGORY_CONTAINERS", 112)})
    b.item(113, "Display Stand", {"show_off_socket": True, "unmove": True})
    b.item(114, "Tempered Blade",
           {"take": True, "upgradeclassification": {"upgrade_classification": 2}, "clothes": {"slot": 6},
            "market": market("ITEM_CATEGORY_SWORDS", 114, vocations=["VOCATION_KNIGHT"], level=8)})
    b.item(115, "Bronze Band", {"take": True, "wearout": True, "clothes": {"slot": 9}})
    b.item(116, "Hourglass Charm", {"take": True, "clockexpire": True})
    b.item(117, "Frozen Charm", {"take": True, "expirestop": True})
    # Hanging things and the walls they hang on.
    b.item(118, "Hanging Banner", {"hang": True, "take": True}, sprite_type=1, pattern=(3, 1, 1))
    b.item(119, "Stone Wall", {"bottom": True, "unpass": True, "unmove": True, "unsight": True, "hook": {},
                               "automap": {"color": 86}, "lenshelp": {"id": 1100}})
    b.item(120, "Timber Wall", {"bottom": True, "unpass": True, "unmove": True, "unsight": True,
                                "hook": {"direction": "HOOK_TYPE_EAST"}, "lenshelp": {"id": 1113}})
    # Animations of every loop kind.
    b.item(121, "Spinning Wheel", {"unmove": True, "animate_always": True}, phases=4,
           animation={"loop_type": "ANIMATION_LOOP_TYPE_INFINITE", "synchronized": True,
                      "sprite_phase": phases(150, 150, 150, 150)})
    b.item(122, "Flickering Brazier", {"unpass": True, "avoid": True, "light": {"brightness": 5, "color": 206}},
           phases=3, animation={"loop_type": "ANIMATION_LOOP_TYPE_PINGPONG", "random_start_phase": True,
                                "sprite_phase": phases((80, 240), (100, 300), 120)})
    b.item(123, "Signal Bell", {"unmove": True}, phases=3,
           animation={"loop_type": "ANIMATION_LOOP_TYPE_COUNTED", "loop_count": 3, "default_start_phase": 1,
                      "sprite_phase": phases(200, 200, 400)})
    b.item(124, "Waving Grass", {"clip": True, "no_movement_animation": True, "ignore_look": True}, phases=2,
           animation={"sprite_phase": phases(500, 500)}, packed=True)
    # A ground that automatic walking keeps off.
    b.item(125, "Marsh Ground", {"bank": {"waypoints": 300}, "no_movement_animation": True})
    # Market and NPC trade data.
    b.item(130, "Iron Helm",
           {"take": True, "clothes": {"slot": 1}, "cyclopediaitem": {"cyclopedia_type": 130},
            "market": market("ITEM_CATEGORY_HELMETS_HATS", 130, vocations=["VOCATION_KNIGHT", "VOCATION_PALADIN"],
                             level=20),
            "npcsaledata": [npc("Orvel", "Bramble Hollow", sale=0, buy=10),
                            npc("Orvel", "Ashford", sale=50, buy=20)]})
    b.item(131, "Guild Charter",
           {"take": True,
            "npcsaledata": [npc("Brisa", "Ashford", sale=100, currency_quest="Guild Tokens"),
                            npc("Brisa", "Ashford", sale=80),
                            npc("Brisa", "Ashford", sale=3, currency_object=ids["marok_coin_id"])]})
    b.item(132, "Fishing Net",
           {"take": True,
            "npcsaledata": [npc("Cato", "Harbour", sale=30, currency_object=ids["gold_coin_id"]),
                            npc("Cato", "Market Square", buy=5)]})
    b.item(133, "Rusty Helm",
           {"take": True, "cyclopediaitem": {"cyclopedia_type": 130},
            "market": market("ITEM_CATEGORY_HELMETS_HATS", 130)})
    b.item(134, "Oak Shield", {"take": True, "cyclopediaitem": {"cyclopedia_type": 134}})
    # Light, shift, height, wide and rotatable things.
    b.item(136, "Oil Lamp", {"take": True, "usable": True, "light": {"brightness": 6, "color": 210},
                             "default_action": {"action": "PLAYER_ACTION_USE"}})
    b.item(137, "Great Oak", {"unpass": True, "unmove": True, "shift": {"x": 8, "y": 8}}, sprite_type=3)
    b.item(138, "Oak Table", {"height": {"elevation": 16}, "unmove": True})
    b.item(139, "Long Bench", {"rotate": True, "unmove": True}, sprite_type=2, pattern=(2, 1, 1))
    # Creature products: "Dara" and "Tom" buy all ten, "Emmet" buys nine.
    for offset, name in enumerate(CREATURE_PRODUCTS):
        type_id = 140 + offset
        offers = [npc("Dara", "Ashford", buy=10 + offset), npc("Tom", "Harbour", buy=8 + offset)]
        if offset < 9:
            offers.append(npc("Emmet", "Bramble Hollow", buy=9 + offset))
        b.item(type_id, name, {"cumulative": True, "take": True,
                               "market": market("ITEM_CATEGORY_CREATURE_PRODUCTS", type_id),
                               "npcsaledata": offers}, **cumulative_pattern)
    # An expiring pair: 151 is the expiring form of 150.
    b.item(150, "Unlit Torch", {"take": True})
    b.item(151, "Lit Torch", {"take": True, "expire": True, "changedtoexpire": {"former_object_typeid": 150},
                              "light": {"brightness": 3, "color": 199}})
    # The remaining flags, one object each.
    b.item(152, "Grass Border", {"clip": True, "no_movement_animation": True, "ignore_look": True})
    b.item(153, "Stone Arch", {"top": True, "unmove": True})
    b.item(154, "Wall Lever", {"forceuse": True, "unmove": True, "usable": True})
    b.item(155, "Hemp Rope", {"multiuse": True, "take": True})
    b.item(156, "Blank Scroll", {"write": {"max_text_length": 1000}, "take": True, "reportable": True})
    b.item(157, "Campfire", {"avoid": True, "unmove": True, "light": {"brightness": 7, "color": 204}})
    b.item(158, "Lantern Post", {"dont_hide": True, "unmove": True})
    b.item(159, "Glass Pane", {"translucent": True, "unpass": True, "unmove": True})
    b.item(160, "Fallen Log", {"lying_object": True, "unpass": True})
    b.item(161, "Folded Tent", {"wrap": False, "take": True})
    b.item(162, "Packed Crate", {"unwrap": True, "unmove": True})
    b.item(163, "Beast Remains", {"corpse": True, "container": True})
    b.item(164, "Fallen Adventurer", {"player_corpse": True, "container": True})
    b.item(165, "Iron Bolt", {"ammo": True, "cumulative": True, "take": True,
                              "market": market("ITEM_CATEGORY_AMMUNITION", 165)}, **cumulative_pattern)

    # Outfits: pattern x = direction (north, east, south, west), y = addon row, z = mount row.
    walk = {"loop_type": "ANIMATION_LOOP_TYPE_INFINITE", "sprite_phase": phases(100, 100)}
    b.add("outfit", 201, [
        frame_group(b.alloc, FG_IDLE, 3, pattern=(4, 3, 2), layers=2, mask_layer=True, bounding_square=40,
                    group_id=0),
        frame_group(b.alloc, FG_MOVING, 3, pattern=(4, 3, 2), layers=2, phases=2, mask_layer=True,
                    bounding_square=40, animation=walk, group_id=1),
    ], {"reverse_addons_east": True, "reverse_addons_west": False}, "Wanderer")
    b.add("outfit", 202, [
        frame_group(b.alloc, FG_IDLE, 3, pattern=(4, 1, 1), phases=2,
                    animation={"default_start_phase": 0, "sprite_phase": phases(300, 300)}),
    ], {"reverse_addons_north": True}, "Hermit")
    b.add("outfit", 203, [
        frame_group(b.alloc, FG_IDLE, 3, pattern=(4, 1, 1),
                    boxes=[{"x": 8, "y": 8, "width": 56, "height": 56}]),
        frame_group(b.alloc, FG_MOVING, 3, pattern=(4, 1, 1), phases=2, animation=walk),
    ], {"reverse_addons_south": True}, "Plains Strider", "A mount.")
    b.add("outfit", 204, [
        frame_group(b.alloc, FG_MOVING, 3, pattern=(4, 1, 1), phases=2, animation=walk),
    ], None, "Drifter")

    # Effects: 13 is the picture of the outfit-less creature, 56 and 57 the tutorial markers.
    b.add("effect", 1, [frame_group(b.alloc, FG_OBJECT, 0)], {"topeffect": True})
    b.add("effect", 2, [frame_group(b.alloc, FG_OBJECT, 3, phases=2,
                                    animation={"loop_type": "ANIMATION_LOOP_TYPE_COUNTED", "loop_count": 1,
                                               "sprite_phase": phases(100, 100)})])
    b.add("effect", 13, [frame_group(b.alloc, FG_OBJECT, 0, phases=4,
                                     animation={"loop_type": "ANIMATION_LOOP_TYPE_COUNTED", "loop_count": 1,
                                                "sprite_phase": phases(100, 100, 100, 100)})])
    marker = {"loop_type": "ANIMATION_LOOP_TYPE_INFINITE", "sprite_phase": phases(200, 200, 200)}
    b.add("effect", 56, [frame_group(b.alloc, FG_OBJECT, 0, phases=3, animation=marker)])
    b.add("effect", 57, [frame_group(b.alloc, FG_OBJECT, 1, phases=3, animation=marker)])

    # Missiles: a 3 x 3 grid of flight directions.
    b.add("missile", 1, [frame_group(b.alloc, FG_OBJECT, 0, pattern=(3, 3, 1))])
    b.add("missile", 2, [frame_group(b.alloc, FG_OBJECT, 0, pattern=(3, 3, 1), phases=2,
                                     animation={"loop_type": "ANIMATION_LOOP_TYPE_INFINITE",
                                                "sprite_phase": phases(50, 50)})])

    # Two more objects with tiers, so that the forge has classifications to sort by and price; added
    # last so that the sprites of everything above keep their numbers.
    b.item(166, "Warded Cuirass",
           {"take": True, "upgradeclassification": {"upgrade_classification": 4}, "clothes": {"slot": 4}})
    b.item(167, "Keen Dagger",
           {"take": True, "upgradeclassification": {"upgrade_classification": 2}, "clothes": {"slot": 6}})
    # Stairs, a ground the fake world's players climb to the floor above and come down by; added
    # last for the same reason.
    b.item(168, "Stone Stairs", {"bank": {"waypoints": 150}, "automap": {"color": 210}})
    # The objects of the default hotkey sets' action bars, used on oneself from a button.
    for type_id, name in DEFAULT_ACTION_BAR_OBJECTS.items():
        b.item(type_id, name, {"cumulative": True, "take": True, "multiuse": True}, **cumulative_pattern)
    # The fake world's market board, which opens the market when used; added last for the same reason.
    b.item(169, "Market Board", {"unmove": True, "usable": True})
    # The fake world's depot locker, whose window offers the depot search.
    b.item(170, "Depot Locker", {"container": True, "unmove": True})
    # The fake world's imbuing shrine, which opens the imbuing dialog when used.
    b.item(171, "Imbuing Shrine", {"unmove": True, "usable": True})


LARGE_OBJECT_COUNT = 30000
LARGE_OUTFIT_COUNT = 400


def large_content(builder):
    """Generated objects and outfits on top of the small content, about 2,000 sheets in all."""
    b = builder
    small_content(b)
    templates = [
        dict(),                                                            # one picture
        dict(pattern=(2, 2, 1)),                                           # four variants
        dict(pattern=(4, 2, 1)),                                           # a stack
        dict(pattern=(4, 4, 1), style=sheets.STYLE_OPAQUE, opaque=True),   # ground
        dict(phases=3, animation={"loop_type": "ANIMATION_LOOP_TYPE_INFINITE",
                                  "sprite_phase": phases(150, 150, 150)}),
        dict(pattern=(2, 2, 1), phases=3, animation={"random_start_phase": True,
                                                     "sprite_phase": phases((80, 160), 120, (60, 90))}),
    ]
    weights = [2, 2, 1, 3, 1, 1]
    cycle = [index for index, weight in enumerate(weights) for _ in range(weight)]
    taken = {entry["id"] for entry in b.categories["object"]}
    for number in range(LARGE_OBJECT_COUNT):
        type_id = 1000 + number
        if type_id in taken:
            continue
        template = dict(templates[cycle[number % len(cycle)]])
        flags = {"take": True} if template.get("style") != sheets.STYLE_OPAQUE else {"bank": {"waypoints": 100}}
        if number % 97 == 0:
            b.item(type_id, "Generated Statue %d" % number, {"unpass": True}, sprite_type=3)
        else:
            b.item(type_id, "Generated Item %d" % number, flags, **template)
    for number in range(LARGE_OUTFIT_COUNT):
        b.add("outfit", 1000 + number, [
            frame_group(b.alloc, FG_IDLE, 3, pattern=(4, 1, 1), layers=2, mask_layer=True),
            frame_group(b.alloc, FG_MOVING, 3, pattern=(4, 1, 1), layers=2, phases=2, mask_layer=True,
                        animation={"loop_type": "ANIMATION_LOOP_TYPE_INFINITE", "sprite_phase": phases(100, 100)}),
        ], None, "Generated Outfit %d" % number)


def build(profile):
    builder = ContentBuilder()
    if profile == SMALL:
        small_content(builder)
    elif profile == LARGE:
        large_content(builder)
    else:
        raise ValueError("unknown profile %r" % profile)
    builder.alloc.layout()
    return builder


def appearances_message(builder):
    """The Appearances message as a dict for wire.encode."""
    import wire
    message = {name: list(entries) for name, entries in builder.categories.items() if entries}
    message["special_meaning_appearance_ids"] = dict(SPECIAL_MEANING_IDS)
    for group in builder.packed_groups:
        group["sprite_info"]["sprite_id"] = wire.Packed(group["sprite_info"]["sprite_id"])
    return message
