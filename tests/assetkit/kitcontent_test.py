"""The content the client bundles against the synthetic asset kit: every step of the bundled
tutorial awaits an action that the player can make on what its hint points at, and every
object the default hotkey sets put on an action bar is one of the kit's, usable as the bar
uses it.

  kitcontent_test.py SOURCE_DIR
"""
import json
import os
import struct
import sys
import unittest

SOURCE_DIR = os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 1 else os.getcwd()
sys.path.insert(0, os.path.join(SOURCE_DIR, "tools", "assetkit"))
sys.path.insert(0, os.path.join(SOURCE_DIR, "tools", "sessiondumpkit"))
sys.path.insert(0, os.path.join(SOURCE_DIR, "tests", "fixtures", "gameserver", "fakeworld"))
import content  # noqa: E402
import mapimages  # noqa: E402
import pngimage  # noqa: E402
import worldmap as fakeworldmap  # noqa: E402
import staticcontent  # noqa: E402
import gamemessages  # noqa: E402
import sessiondumpkit  # noqa: E402

HINTS = os.path.join(SOURCE_DIR, "tools", "placeholderassets", "tutorial", "tutorial-hints.json")
HOTKEY_SETS = os.path.join(SOURCE_DIR, "src", "config", "defaulthotkeysets.json")
FAKE_WORLD_MAP = os.path.join(SOURCE_DIR, "tests", "fixtures", "gameserver", "catalogue", "cyclopediamap.json")
# The use types that aim the object at a creature or a field, which only a multi-use object has.
AIMED_USE_TYPES = {"UseOnYourself", "UseOnTarget", "SelectUseTarget"}
# The wire's numbers the checks read the recording by: a text message and its mode for the
# game's own texts, and the creature type of an NPC.
OPCODE_MESSAGE, MODE_GAME, NPC = 180, 19, 2


def kit_objects():
    builder = content.build(content.SMALL)
    return {entry["id"]: entry for entry in builder.categories["object"]}


def flags_of(objects, type_id):
    return objects[type_id].get("flags", {}) if type_id in objects else {}


def is_creature(thing):
    return isinstance(thing, tuple)


class TutorialMap:
    """The fields of the tutorial's recording as the client stacks them: the kit map's ground
    and objects, then what the recording adds."""

    def __init__(self, objects):
        self.objects = objects
        self.added = sessiondumpkit.tutorial_field_things()

    def stack(self, coordinate):
        index = gamemessages.field_index(coordinate)
        return list(gamemessages.field_object_types(index)) + list(self.added.get(coordinate, []))

    def creature_fields(self):
        fields = {gamemessages.MAP_ORIGIN: [gamemessages.PLAYER_ID]}
        for coordinate, things in self.added.items():
            creatures = [thing[1] for thing in things if is_creature(thing)]
            if creatures:
                fields.setdefault(coordinate, []).extend(creatures)
        return fields

    def below_everything(self, thing):
        """Ground, borders and things drawn at the bottom or top of a field come before its
        use object."""
        flags = {} if is_creature(thing) else flags_of(self.objects, thing)
        return any(key in flags for key in ("bank", "clip", "bottom", "top"))

    def use_object(self, coordinate):
        """(stack position, thing) that a click on the field uses: a forced-use thing below the
        top, else the first thing above the ground and borders, never a creature."""
        stack = self.stack(coordinate)
        index = 0
        while index < len(stack) - 1:
            thing = stack[index]
            if not is_creature(thing) and flags_of(self.objects, thing).get("forceuse"):
                return index, thing
            if not self.below_everything(thing) and not is_creature(thing):
                break
            index += 1
        while index > 0 and is_creature(stack[index]):
            index -= 1
        return index, stack[index]


def click_uses(flags):
    """Whether a left click on an object of these flags uses it (rather than looking at it or
    opening it)."""
    if flags.get("container") or flags.get("multiuse"):
        return False
    action = flags.get("default_action", {}).get("action")
    if action is not None:
        return action == "PLAYER_ACTION_USE"
    return bool(flags.get("usable"))


def recorded_bodies():
    """(time, body) of every server message of the tutorial's recording."""
    return [(packet_time, body) for packet_time, _, messages in sessiondumpkit.tutorial().packets
            for _, body in messages if body]


def npc_lines():
    """(time, speaker, field, text) of every line NPCs say in the tutorial's recording."""
    lines = []
    for time, body in recorded_bodies():
        if body[0] != gamemessages.OPCODE_TALK:
            continue
        offset = 5
        speaker_length, = struct.unpack_from("<H", body, offset)
        speaker = body[offset + 2:offset + 2 + speaker_length].decode("latin-1")
        offset += 2 + speaker_length + 2
        mode = body[offset]
        field = struct.unpack_from("<HHB", body, offset + 1)
        offset += 1 + 5
        text_length, = struct.unpack_from("<H", body, offset)
        if mode == gamemessages.CHAT_MODE_NPC_FROM_START_BLOCK:
            lines.append((time, speaker, field, body[offset + 2:offset + 2 + text_length].decode("latin-1")))
    return lines


def npc_words_before(time):
    """The texts NPCs say in the tutorial's recording before `time`."""
    return [text for said, _, _, text in npc_lines() if said < time]


def game_messages():
    """(time, text) of the game's own texts in the tutorial's recording."""
    return [(time, body[4:4 + struct.unpack_from("<H", body, 2)[0]].decode("utf-8")) for time, body in recorded_bodies()
            if body[0] == OPCODE_MESSAGE and body[1] == MODE_GAME]


def step_faults(time, condition, tutorial_map):
    """What keeps the player from meeting `condition` (a hint's CONDITION entry) at `time`."""
    kind = condition["conditiontype"]
    data = condition["conditiondata"]
    objects = tutorial_map.objects
    if kind == "AUTOWALK":
        where = data["coordinate"]
        coordinate = (where["x"], where["y"], where["z"])
        stack = tutorial_map.stack(coordinate)
        blocked = [thing for thing in stack if is_creature(thing) or flags_of(objects, thing).get("unpass")]
        return ["the field %r is blocked by %r" % (coordinate, blocked)] if blocked else []
    if kind == "ATTACK":
        creature = data["creatureid"]
        for coordinate, creatures in tutorial_map.creature_fields().items():
            if creature in creatures:
                return ["creature %d shares its field %r" % (creature, coordinate)] if len(creatures) > 1 else []
        return ["no creature %d is on the map" % creature]
    if kind == "USE":
        where = data["coordinate"]
        coordinate = (where["x"], where["y"], where["z"])
        position, thing = tutorial_map.use_object(coordinate)
        faults = []
        if position != where.get("stackposition") or thing != data["usetypeid"]:
            faults.append("a click on %r uses %r at stack position %d, not type %d at %r"
                          % (coordinate, thing, position, data["usetypeid"], where.get("stackposition")))
        if is_creature(thing) or not click_uses(flags_of(objects, thing)):
            faults.append("a click on object type %r at %r does not use it" % (thing, coordinate))
        return faults
    if kind == "TALK":
        keyword = "{%s}" % data["text"]
        if not any(keyword in text for text in npc_words_before(time)):
            return ["no NPC says the keyword %s before %d ms" % (keyword, time)]
        return []
    return ["the check knows no condition %s" % kind]


# A hint box as wide as this many fields at most (its 260 pixels on the map's usual 64-pixel
# fields), one field high; a creature's name stands over the top edge of its field, as wide as
# the three fields around it at most.
HINT_FIELDS, NAME_FIELDS = 4, 3


def hint_box_fields(marked, anchor):
    """The fields a hint box beside the marked field covers, on the side and with the alignment
    its anchor names (as the tutorial overlay places it where the map has room)."""
    x, y, z = marked
    side = next((word for word in ("left", "right", "bottom") if anchor.startswith(word)), "top")
    alignment = anchor[len(side):].lower() or "center"
    if side in ("left", "right"):
        columns = range(x - HINT_FIELDS, x) if side == "left" else range(x + 1, x + 1 + HINT_FIELDS)
        return {(column, y, z) for column in columns}
    first = x if alignment == "left" else x - HINT_FIELDS + 1 if alignment == "right" else x - HINT_FIELDS // 2
    row = y - 1 if side == "top" else y + 1
    return {(column, row, z) for column in range(first, first + HINT_FIELDS)}


def name_fields(creature_field):
    """The fields a creature's name covers: those around the top edge of its field, which the name
    shares with the row above."""
    x, y, z = creature_field
    return {(column, y - 1, z) for column in range(x - NAME_FIELDS // 2, x + NAME_FIELDS // 2 + 1)}


def hints_over_names(actions, creature_fields):
    """(step, creature) of each hint on a map field whose box covers the name of a creature
    standing then; the player stands where its last walk took it."""
    player = gamemessages.MAP_ORIGIN
    covered = []
    for time, entries in sorted(((int(time), entries) for time, entries in actions.items()), key=lambda e: e[0]):
        for entry in entries:
            data = entry.get("conditiondata", {})
            where, hint = data.get("coordinate"), data.get("texthint")
            if where is not None and hint is not None:
                box = hint_box_fields((where["x"], where["y"], where["z"]), hint.get("textanchor", "topLeft"))
                others = {creature: field for field, creatures in creature_fields.items()
                          for creature in creatures if creature != gamemessages.PLAYER_ID}
                others[gamemessages.PLAYER_ID] = player
                covered += [(time, creature) for creature, field in sorted(others.items()) if box & name_fields(field)]
            if entry.get("conditiontype") == "AUTOWALK":
                player = (where["x"], where["y"], where["z"])
    return covered


class TutorialStepsTest(unittest.TestCase):
    def test_every_condition_can_be_met_on_what_its_hint_points_at(self):
        with open(HINTS) as file:
            actions = json.load(file)["actions"]
        tutorial_map = TutorialMap(kit_objects())
        conditions = [(int(time), entry) for time, entries in actions.items() for entry in entries
                      if entry["type"] == "CONDITION"]
        self.assertTrue(conditions)
        for time, condition in sorted(conditions, key=lambda item: item[0]):
            with self.subTest(step=time, condition=condition["conditiontype"]):
                self.assertEqual(step_faults(time, condition, tutorial_map), [])

    def test_the_player_and_every_creature_stand_on_fields_of_their_own(self):
        for coordinate, creatures in TutorialMap(kit_objects()).creature_fields().items():
            self.assertEqual(len(creatures), 1, coordinate)

    def test_every_npc_who_speaks_stands_on_his_field_as_a_creature(self):
        """His words float over him on the map, and he shows in the battle list."""
        added = sessiondumpkit.tutorial_field_things()
        lines = npc_lines()
        self.assertTrue(lines)
        for _, speaker, field, _ in lines:
            with self.subTest(speaker=speaker):
                creatures = [thing for thing in added.get(field, []) if is_creature(thing)]
                self.assertEqual([(name, kind) for _, _, name, kind in creatures],
                                 [(speaker, NPC)], "on %r" % (field,))

    def test_the_tutorial_closes_with_words_shown_for_a_few_seconds_before_its_end(self):
        with open(HINTS) as file:
            actions = json.load(file)["actions"]
        ends = [int(time) for time, entries in actions.items() for entry in entries
                if entry.get("tutorialprogress") == "TutorialEnd"]
        skips = [entry["skiptotimestamp"] for entries in actions.values() for entry in entries
                 if entry["type"] == "SKIP_TO"]
        self.assertEqual((len(ends), len(skips)), (1, 1))
        closing = [(time, text) for time, text in game_messages() if text.startswith("Tutorial complete")]
        self.assertEqual(len(closing), 1, game_messages())
        time = closing[0][0]
        self.assertGreaterEqual(time, skips[0], "after the skip over the idle stretch, or it is skipped too")
        self.assertGreaterEqual(ends[0] - time, 3000, "shown for a few seconds before the end")
        self.assertGreater(sessiondumpkit.tutorial().packets[-1][0], ends[0], "the recording lasts to the end")

    def test_no_hint_on_a_field_covers_the_name_of_a_creature_beside_it(self):
        with open(HINTS) as file:
            actions = json.load(file)["actions"]
        self.assertEqual(hints_over_names(actions, TutorialMap(kit_objects()).creature_fields()), [])

    def test_a_hint_above_a_field_next_to_a_creature_covers_its_name(self):
        # The check itself: a hint over the field west of the trainer covers his name.
        trainer = (sessiondumpkit.TUTORIAL_TRAINER_FIELD[0] - 1,) + tuple(sessiondumpkit.TUTORIAL_TRAINER_FIELD[1:])
        actions = {"1": [{"type": "CONDITION", "conditiontype": "USE", "conditiondata": {
            "coordinate": dict(zip("xyz", trainer)), "texthint": {"text": "x", "textanchor": "topLeft"}}}]}
        fields = {sessiondumpkit.TUTORIAL_TRAINER_FIELD: [sessiondumpkit.TUTORIAL_TRAINER_ID]}
        self.assertEqual(hints_over_names(actions, fields), [(1, sessiondumpkit.TUTORIAL_TRAINER_ID)])

    def test_a_plain_pebble_is_no_use_step(self):
        # The check itself: an object without a use finds a fault.
        tutorial_map = TutorialMap(kit_objects())
        pebble_field = next(gamemessages.field_coordinate(index) for index in range(200)
                            if gamemessages.field_object_types(index)[1:2] == [100])
        condition = {"conditiontype": "USE", "conditiondata": {
            "usetypeid": 100, "coordinate": dict(zip("xyz", pebble_field), stackposition=1)}}
        self.assertNotEqual(step_faults(8000, condition, tutorial_map), [])


class WorldMapAreasTest(unittest.TestCase):
    def test_the_fake_worlds_map_state_names_the_kits_areas_and_sub_areas(self):
        """The fake world unlocks areas and names the player's by their ids; the client shows the
        names the kit's map asset gives them."""
        with open(FAKE_WORLD_MAP) as file:
            state = json.load(file)
        kinds = {area["area_id"]: area["area_type"] for area in staticcontent.world_map()["areas"]}
        expected = [(area, staticcontent.AREA) for area, _, _ in state["unlocked_areas"]]
        expected += [(area, staticcontent.SUBAREA) for area in state["explored_subareas"] + state["unlockable_subareas"]]
        expected.append((state["player_area"], staticcontent.AREA))
        self.assertEqual([(area, kinds.get(area)) for area, _ in expected], expected)

    def test_every_sub_area_belongs_to_one_area(self):
        areas = staticcontent.world_map()["areas"]
        parents = [subarea for area in areas for subarea in area.get("subarea_ids", [])]
        self.assertEqual(sorted(parents), sorted(a["area_id"] for a in areas if a["area_type"] == staticcontent.SUBAREA))


class WorldMapPicturesTest(unittest.TestCase):
    """The map's satellite and minimap images show the fields the fake world serves inside the
    map's bounds, on every floor it serves them, and the minimap images in the automap colours of
    what lies there."""

    @classmethod
    def setUpClass(cls):
        builder = content.build(content.SMALL)
        cls.files, cls.records = mapimages.build(builder, 1)
        cls.automap = {entry["id"]: mapimages.eight_bit_colour(entry["flags"]["automap"]["color"])
                       for entry in builder.categories["object"] if "automap" in entry.get("flags", {})}
        bounds = staticcontent.world_map()
        first, end = bounds["top_left_tile_coordinate"], bounds["bottom_right_tile_coordinate"]
        cls.columns, cls.rows = range(first["x"], end["x"]), range(first["y"], end["y"])

    def served(self, field):
        """What a map shows of the fake world's field: its things with an automap colour, or None
        where there is no field."""
        things = fakeworldmap.terrain(field)
        return None if things is None else [thing for thing in things if thing in self.automap]

    def test_every_floor_the_fake_world_serves_has_images_of_each_kind(self):
        served = {z for z in range(16) if any(self.served((x, y, z)) is not None for x in self.columns
                                              for y in self.rows)}
        self.assertIn(fakeworldmap.GROUND_FLOOR, served)
        for kind, name in mapimages.KIND_NAMES.items():
            with self.subTest(name):
                self.assertEqual({r["top_left_coordinate"]["z"] for r in self.records if r["file_type"] == kind}, served)

    def test_each_image_shows_the_fields_the_fake_world_serves(self):
        for record in self.records:
            with self.subTest(record["file_name"]):
                width, _, pixels = pngimage.decode_rgba(self.files[record["file_name"]])
                first, z = record["top_left_coordinate"], record["top_left_coordinate"]["z"]
                step = width // record["fields_width"]
                region = (range(first["x"], first["x"] + record["fields_width"]),
                          range(first["y"], first["y"] + record["fields_height"]))
                faults = []
                for x in self.columns:
                    for y in self.rows:
                        served = self.served((x, y, z))
                        if x not in region[0] or y not in region[1]:
                            if served is not None:
                                faults.append(("outside the image", x, y))
                            continue
                        shown = pngimage.pixel(pixels, (x - first["x"]) * step, (y - first["y"]) * step)
                        if (shown[3] != 0) != (served is not None):
                            faults.append(("field shown" if shown[3] else "field missing", x, y))
                        elif served and record["file_type"] == mapimages.MINIMAP \
                                and shown[:3] != self.automap[served[-1]]:
                            faults.append(("colour %r" % (shown[:3],), x, y))
                self.assertEqual(faults[:5], [])


class DefaultHotkeySetObjectsTest(unittest.TestCase):
    def test_every_action_bar_object_is_a_kit_object_usable_as_the_bar_uses_it(self):
        with open(HOTKEY_SETS) as file:
            hotkey_sets = json.load(file)
        objects = kit_objects()
        mappings = []

        def collect(node, path):
            if isinstance(node, dict):
                if "useObject" in node:
                    mappings.append((path, node))
                for key, value in node.items():
                    collect(value, path + [str(key)])
            elif isinstance(node, list):
                for index, value in enumerate(node):
                    collect(value, path + [str(index)])

        collect(hotkey_sets, [])
        self.assertTrue(mappings)
        for path, setting in mappings:
            type_id = setting["useObject"]
            with self.subTest(setting="/".join(path), object=type_id):
                self.assertTrue(type_id in objects, "the kit has no object type %d" % type_id)
                flags = flags_of(objects, type_id)
                self.assertTrue(flags.get("take"), "only what can be taken goes on a button")
                if setting.get("useType") in AIMED_USE_TYPES:
                    self.assertTrue(flags.get("multiuse"), "%s needs a multi-use object" % setting["useType"])


if __name__ == "__main__":
    unittest.main()
