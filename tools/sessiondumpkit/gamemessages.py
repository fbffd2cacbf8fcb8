"""Binary bodies of game-server messages, as the game server sends them, shared by the fake game
servers of the tests and the session-dump kit. Each body starts with its opcode. Written from
the message layouts the client reads; little-endian throughout.
"""
import struct

MAP_WIDTH, MAP_HEIGHT, MAP_FLOORS = 18, 14, 8
MAP_ORIGIN = (100, 100, 7)
# Types the synthetic asset kit draws, none of which carries extra bytes on the wire: the tiled
# ground, and a pebble, a helm and a grass border, so that a played world shows on screen.
GROUND_TYPE = 101
PLAIN_OBJECTS = (100, 130, 152)
FIELD_END = 0xFF00
PLAYER_ID = 0x10000001

OPCODE_PENDING_STATE_ENTERED = 10
OPCODE_WORLD_ENTERED = 15
OPCODE_LOGIN_SUCCESS = 23
OPCODE_PING = 29
OPCODE_PING_BACK = 30
OPCODE_LOGIN_CHALLENGE = 31
OPCODE_FULL_MAP = 100
OPCODE_MOVE_CREATURE = 109
OPCODE_AMBIENT_LIGHT = 130
OPCODE_PLAYER_DATA_BASIC = 159
OPCODE_PLAYER_DATA_CURRENT = 160
OPCODE_TALK = 170
OPCODE_MESSAGE = 180
CHAT_MODE_NPC_FROM_START_BLOCK = 10
CHAT_MODE_GAME = 19


def str16(text):
    raw = text.encode("latin-1", "replace")
    return struct.pack("<H", len(raw)) + raw


def fixed_point(value, precision=2):
    return struct.pack("<BI", precision, int(round(value * 10 ** precision)) + 2147483647)


def login_success_body(world_type=0, tournament_type=0, store_image_url="https://static.invalid/store/"):
    """A tournament world (type 1 regular, 2 restricted store) adds its experience and cyclopedia
    percentages."""
    body = (bytes([OPCODE_LOGIN_SUCCESS]) + struct.pack("<IH", PLAYER_ID, 50) + fixed_point(857.36)
            + fixed_point(261.29) + fixed_point(-4795.01) + bytes([1, 0, 1])
            + str16(store_image_url) + struct.pack("<H", 5) + bytes([world_type, tournament_type]))
    if tournament_type != 0:
        body += struct.pack("<iB", 100, 50)
    return body


def login_challenge_body(timestamp, random_byte):
    return bytes([OPCODE_LOGIN_CHALLENGE]) + struct.pack("<IB", timestamp, random_byte)


def world_entered_body():
    return bytes([OPCODE_WORLD_ENTERED])


# Full daylight: the brightest level in white (colour code 5 * 36 + 5 * 6 + 5 of the 6 x 6 x 6 cube).
DAYLIGHT = (250, 215)


def ambient_light_body(level, colour):
    return bytes([OPCODE_AMBIENT_LIGHT, level, colour])


def coordinate_bytes(coordinate):
    return struct.pack("<HHB", *coordinate)


def move_creature_body(source, stack_position, destination):
    """The creature at `stack_position` of the field `source` steps to the field `destination`."""
    return (bytes([OPCODE_MOVE_CREATURE]) + coordinate_bytes(source) + bytes([stack_position])
            + coordinate_bytes(destination))


CREATURE_MONSTER, CREATURE_NPC = 1, 2


def new_creature_bytes(creature_id, name, outfit_type=0, creature_type=CREATURE_MONSTER):
    """A creature the client has not seen yet: full health, facing south, the outfit in colours 0
    without addons (or, with type 0, no object instead), no mount; a monster unless
    `creature_type` says otherwise."""
    outfit = bytes(5) if outfit_type else struct.pack("<H", 0)
    return (struct.pack("<HIIB", 97, 0, creature_id, creature_type) + str16(name) + bytes([100, 2])
            + struct.pack("<H", outfit_type) + outfit + struct.pack("<H", 0) + bytes([0, 0]) + struct.pack("<H", 220)
            + bytes([0, 0, 0, 0, creature_type, 0, 255, 0, 0]))


# The player's field among the ground floor's fields, which run column by column.
PLAYER_FIELD_INDEX = 8 * MAP_HEIGHT + 6


def field_coordinate(index):
    """The coordinate of the ground floor's field `index`: the map's top left field lies 8 west
    and 6 north of the player's."""
    return (MAP_ORIGIN[0] - 8 + index // MAP_HEIGHT, MAP_ORIGIN[1] - 6 + index % MAP_HEIGHT, MAP_ORIGIN[2])


def field_index(coordinate):
    x, y, z = coordinate
    column, row = x - MAP_ORIGIN[0] + 8, y - MAP_ORIGIN[1] + 6
    if z != MAP_ORIGIN[2] or not (0 <= column < MAP_WIDTH and 0 <= row < MAP_HEIGHT):
        raise ValueError("%r is not on the ground floor of the map" % (coordinate,))
    return column * MAP_HEIGHT + row


def field_object_types(index):
    """The ground and the plain objects of the ground floor's field `index`, bottom first."""
    objects = PLAIN_OBJECTS[:1 + index % 3 + (index // 3) % 3] if index % 3 == 0 else ()
    return [GROUND_TYPE, *objects]


def full_map_body(player_field_items=b"", field_items=None):
    """The ground floor (read first at z 7) holds ground on every field and one to three plain
    objects on every third; the seven floors above are empty, skipped 256 fields at a time.
    `player_field_items` (encoded things, such as a creature) follow the objects of the
    player's field, and `field_items` (coordinate -> encoded things) those of other fields."""
    extra = {field_index(coordinate): items for coordinate, items in (field_items or {}).items()}
    if player_field_items:
        extra[PLAYER_FIELD_INDEX] = extra.get(PLAYER_FIELD_INDEX, b"") + player_field_items
    body = bytearray([OPCODE_FULL_MAP]) + struct.pack("<HHB", *MAP_ORIGIN)
    floor = MAP_WIDTH * MAP_HEIGHT
    for index in range(floor):
        for object_type in field_object_types(index):
            body += struct.pack("<H", object_type)
        body += extra.get(index, b"")
        body += struct.pack("<H", FIELD_END)
    remaining = floor * (MAP_FLOORS - 1)
    while remaining > 0:
        skip = min(remaining - 1, 255)
        body += struct.pack("<H", FIELD_END + skip)
        remaining -= skip + 1
    return bytes(body)


def object_bytes(object_type):
    """An object without extra bytes on the wire, as a field lists it."""
    return struct.pack("<H", object_type)


def game_message_body(text):
    """A server text of the game's own, shown beneath the middle of the map and in the server log."""
    return bytes([OPCODE_MESSAGE, CHAT_MODE_GAME]) + str16(text)


def npc_talk_body(speaker, position, text):
    """An NPC's first words to the player, spoken on the field `position`."""
    return (bytes([OPCODE_TALK]) + struct.pack("<I", 0) + str16(speaker) + struct.pack("<H", 0)
            + bytes([CHAT_MODE_NPC_FROM_START_BLOCK]) + coordinate_bytes(position) + str16(text))


def player_data_basic_body():
    return (bytes([OPCODE_PLAYER_DATA_BASIC, 1]) + struct.pack("<IB", 1700000000, 4) + bytes([1])
            + struct.pack("<HHH", 2, 1, 3) + bytes([0]))


def player_data_current_body():
    return (bytes([OPCODE_PLAYER_DATA_CURRENT]) + struct.pack("<III", 185, 185, 45000) + struct.pack("<Q", 4200)
            + struct.pack("<HB", 8, 40) + struct.pack("<HHHH", 100, 0, 0, 100) + struct.pack("<II", 35, 35)
            + bytes([100]) + struct.pack("<HHHHH", 2520, 220, 360, 720, 0) + bytes([0]) + struct.pack("<II", 0, 0))


def world_entry_bodies():
    """What the server sends from LoginSuccess to the player data, one list per network packet."""
    return [
        [login_success_body()],
        [bytes([OPCODE_PENDING_STATE_ENTERED])],
        [world_entered_body(), full_map_body()],
        [player_data_basic_body(), player_data_current_body()],
        [bytes([OPCODE_PING])],
    ]
