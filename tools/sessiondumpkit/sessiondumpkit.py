#!/usr/bin/env python3
"""Writes session dumps for the client's tests, fuzzer and benchmarks, from the file format
alone (dumpformat.py) and the game server's own message bodies (gamemessages.py).

  sessiondumpkit.py fixtures --out DIR [--stamp FILE]
      Every fixture of FIXTURES into DIR, with DIR/manifest.json: per fixture its file, the
      format error a reader must raise ("error") or the decoding error of a playback
      ("playback_error", "playback_error_prefix"), and for a readable file its metadata,
      packets and messages and the lines `marok-sessiondump info` and `list` print.
  sessiondumpkit.py large --encoding 0|1 --megabytes M --out FILE
      A dump of about M MiB: the world entry played over and over, one packet per 50 ms.
"""
import argparse
import json
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import dumpformat as f  # noqa: E402
import gamemessages as m  # noqa: E402

# Envelope type numbers and extension numbers of the messages written in encoding 1.
TYPE_KEYFRAMEBEGIN = 1
TYPE_LOGINSUCCESS = 23
TYPE_PING = 29
TYPE_GRAPHICALEFFECTS = 131
TYPE_MESSAGE = 180
CHAT_MODE_SAY = 1
CHAT_MODE_MARKET = 42
UNKNOWN_CLIENT_OPCODE = 20


class Dump:
    """A dump as packets of (kind, body) messages; `bytes` writes it."""

    def __init__(self, encoding=f.BINARY, version=6, **metadata):
        self.version = version
        self.encoding = encoding if version >= 6 else f.BINARY
        self.metadata = dict(metadata, version=version, encoding=encoding)
        self.packets = []

    def add(self, time, messages, packet_type=1):
        self.packets.append((time, packet_type, [(kind, bytes(body)) for kind, body in messages]))
        return self

    def header(self):
        return f.header(**self.metadata)

    def packet_bytes(self, time, packet_type, messages):
        return f.packet(time, b"".join(f.message(body, kind) for kind, body in messages), packet_type)

    def bytes(self):
        return self.header() + b"".join(self.packet_bytes(*p) for p in self.packets)

    def key(self, kind, body):
        if kind == f.FROM_SERVER and self.encoding == f.ENVELOPES:
            return envelope_type(body)
        return body[0] if body else 0

    def description(self, cut=0):
        """The manifest entry of the dump, cut by `cut` bytes at its end."""
        header = self.header()
        defaults = dict(f.DEFAULT_METADATA, **self.metadata)
        info = ["version %d" % self.version, "protocol %d" % defaults["protocol"],
                "encoding %d" % self.encoding, "content %d" % defaults["content"],
                "start %d" % defaults["start"], "world %s" % defaults["world"],
                "player %d" % defaults["player"], "character %s" % defaults["character"],
                "header %d" % len(header)]
        size = len(self.bytes()) - cut
        offset = len(header)
        packets, listing, total = [], [], 0
        for time, packet_type, messages in self.packets:
            length = len(self.packet_bytes(time, packet_type, messages))
            if offset + length > size:
                listing.append("truncated %d" % (size - offset))
                break
            entries = [{"kind": "server" if kind == f.FROM_SERVER else "client", "length": len(body),
                        "key": self.key(kind, body), "body": body.hex()} for kind, body in messages]
            packets.append({"time": time, "type": packet_type, "offset": offset, "messages": entries})
            listing.append("packet %d type %d offset %d messages %d" % (time, packet_type, offset, len(entries)))
            listing += ["%s %d %d" % (e["kind"], e["length"], e["key"]) for e in entries]
            total += len(entries)
            offset += length
        listing.append("packets %d messages %d" % (len(packets), total))
        return {"metadata": {"version": self.version, "encoding": self.encoding, "header_size": len(header),
                             **{k: defaults[k] for k in ("protocol", "content", "start", "world", "player",
                                                         "character")}},
                "packets": packets, "info": info, "listing": listing}


def envelope_type(body):
    """Field 1 of a serialized envelope, which the writer puts first."""
    assert body[0] == 0x08
    value, shift, index = 0, 0, 1
    while True:
        byte = body[index]
        value |= (byte & 0x7F) << shift
        index, shift = index + 1, shift + 7
        if not byte & 0x80:
            return value


def server(body):
    return (f.FROM_SERVER, body)


def client(body):
    return (f.FROM_CLIENT, body)


def world_entry(encoding_version=6, packet_type=1, **metadata):
    """The world entry in binary form, with an opcode the client has no reader for, an empty
    message and a client message among it; packets 2 and 3 share their time."""
    bodies = m.world_entry_bodies()
    dump = Dump(f.BINARY, encoding_version, **metadata)
    dump.add(0, [server(bodies[0][0])], packet_type)
    dump.add(40, [server(b) for b in bodies[1]], packet_type)
    dump.add(40, [server(b) for b in bodies[2]], packet_type)
    dump.add(120, [server(bodies[3][0]), server(bytes([0, 1, 2, 3])), server(bodies[3][1])], packet_type)
    dump.add(300, [client(bytes([UNKNOWN_CLIENT_OPCODE, 7, 7]))], packet_type)
    dump.add(500, [server(b""), server(bodies[4][0])], packet_type)
    return dump


def window_without_login():
    """What a crash report keeps of a longer session: its window starts after the LoginSuccess,
    so only the header names the player, who stands on the map the server sent again."""
    dump = Dump(f.BINARY)
    dump.add(61000, [server(m.world_entered_body()), server(m.full_map_body(player_field_items=m.new_creature_bytes(m.PLAYER_ID, "Aldric Vane")))])
    dump.add(61120, [server(m.player_data_basic_body()), server(m.player_data_current_body())])
    return dump


# The creature the bundled tutorial asks the player to attack; its id is in the tutorial's hints.
TUTORIAL_CREATURE_ID = 0x40000010
# An outfit the synthetic asset kit draws.
KIT_OUTFIT_TYPE = 201
# The kit's wall lever: usable, so a click uses it, and forced to be the field's use object.
TUTORIAL_LEVER_TYPE = 154
# Where the tutorial's creature starts, one field south of the player, and where it steps to.
TUTORIAL_CREATURE_START = (m.MAP_ORIGIN[0], m.MAP_ORIGIN[1] + 1, m.MAP_ORIGIN[2])
TUTORIAL_CREATURE_STEP = (m.MAP_ORIGIN[0] + 1, m.MAP_ORIGIN[1] + 1, m.MAP_ORIGIN[2])
# The lever the use hint points at, alone on its field above the ground.
TUTORIAL_LEVER_FIELD = (m.MAP_ORIGIN[0], m.MAP_ORIGIN[1] - 2, m.MAP_ORIGIN[2])
# The trainer's greeting opens the NPC channel with the keyword the talk hint marks; he stands
# on a field of his own beside the lever, so that his words come from him on the map and he
# shows in the battle list.
TUTORIAL_TRAINER = "Trainer Osric"
TUTORIAL_TRAINER_ID = 0x40000020
TUTORIAL_TRAINER_FIELD = (m.MAP_ORIGIN[0] + 1, m.MAP_ORIGIN[1] - 2, m.MAP_ORIGIN[2])
TUTORIAL_GREETING = "Well done, newcomer. Say {hi} to me when you are ready."
# The recording's closing words, shown for a few seconds after the skip over its idle stretch
# and before the tutorial ends, so that the end does not come without a word.
TUTORIAL_CLOSING_TIME = 16000
TUTORIAL_CLOSING_WORDS = ("Tutorial complete. You have walked, fought, used a lever and greeted the trainer: "
                          "the world is yours now.")
TUTORIAL_END = 21000


def tutorial_field_things():
    """What the tutorial's recording adds to the kit's map, by field: an object type, or a
    creature as ("creature", id, name, creature type). The creature, the trainer and the lever
    each have a field of their own; the player stands alone on the start field."""
    return {TUTORIAL_CREATURE_START: [("creature", TUTORIAL_CREATURE_ID, "Training Rat", m.CREATURE_MONSTER)],
            TUTORIAL_LEVER_FIELD: [TUTORIAL_LEVER_TYPE],
            TUTORIAL_TRAINER_FIELD: [("creature", TUTORIAL_TRAINER_ID, TUTORIAL_TRAINER, m.CREATURE_NPC)]}


def encoded_things(things):
    return b"".join(m.new_creature_bytes(thing[1], thing[2], KIT_OUTFIT_TYPE, thing[3]) if isinstance(thing, tuple)
                    else m.object_bytes(thing) for thing in things)


def world_entry_in_daylight(on_player_field, last_ping, moves=(), field_items=None):
    """The world entry with `on_player_field` (encoded creatures) on the player's field and
    `field_items` (coordinate -> encoded things) on others, in full daylight, then the server's
    pings every two seconds up to `last_ping` milliseconds, and `moves`: (time, message body)
    pairs."""
    bodies = m.world_entry_bodies()
    dump = Dump(f.BINARY)
    dump.add(0, [server(bodies[0][0])])
    dump.add(40, [server(bodies[1][0])])
    dump.add(80, [server(m.world_entered_body()),
                  server(m.full_map_body(player_field_items=on_player_field, field_items=field_items)),
                  server(m.ambient_light_body(*m.DAYLIGHT))])
    dump.add(120, [server(b) for b in bodies[3]])
    timed = [(time, bytes([m.OPCODE_PING])) for time in range(2000, last_ping + 1, 2000)] + list(moves)
    for time, body in sorted(timed, key=lambda entry: entry[0]):
        dump.add(time, [server(body)])
    return dump


def tutorial():
    """The bundled tutorial's dump: the player, a creature beside them, a lever two fields north
    and the trainer beside it, and playback time for the hints to play in until a second after
    the tutorial's end. The player walks to where the first hint asks (the field east of the
    start), the creature steps east and back, the trainer greets the player before the talk
    hint, and the closing words follow the skip."""
    start = m.MAP_ORIGIN
    east = (start[0] + 1, start[1], start[2])
    moves = [(1500, m.move_creature_body(start, 1, east)),
             (2500, m.move_creature_body(TUTORIAL_CREATURE_START, 1, TUTORIAL_CREATURE_STEP)),
             (9500, m.move_creature_body(TUTORIAL_CREATURE_STEP, 1, TUTORIAL_CREATURE_START)),
             (10500, m.npc_talk_body(TUTORIAL_TRAINER, TUTORIAL_TRAINER_FIELD, TUTORIAL_GREETING)),
             (TUTORIAL_CLOSING_TIME, m.game_message_body(TUTORIAL_CLOSING_WORDS))]
    return world_entry_in_daylight(m.new_creature_bytes(m.PLAYER_ID, "Newcomer", KIT_OUTFIT_TYPE), TUTORIAL_END + 1000,
                                   moves,
                                   {field: encoded_things(things) for field, things in tutorial_field_things().items()})


def sample():
    """What `scripts/run-client --sessiondump` plays: the world entry with the recorded player
    standing on the map, for ten seconds."""
    return world_entry_in_daylight(m.new_creature_bytes(m.PLAYER_ID, "Aldric Vane", KIT_OUTFIT_TYPE), 10000)


def login_success_envelope(**meta):
    return f.envelope(TYPE_LOGINSUCCESS, TYPE_LOGINSUCCESS, f.field_varint(1, m.PLAYER_ID), **meta)


def message_envelope(text, mode=CHAT_MODE_SAY, **meta):
    return f.envelope(TYPE_MESSAGE, TYPE_MESSAGE,
                      f.field_varint(1, mode) + f.field_bytes(8, text.encode("utf-8")), **meta)


def envelopes():
    """Encoding 1: envelopes whose own metadata playback must replace, and a client message."""
    dump = Dump(f.ENVELOPES)
    dump.add(0, [server(login_success_envelope(time=999, sequence=7, connection=0))])
    dump.add(0, [server(message_envelope("first words"))])
    dump.add(250, [client(bytes([UNKNOWN_CLIENT_OPCODE, 1])), server(message_envelope("after a client message",
                                                                                      sequence=3))])
    dump.add(260, [server(f.envelope(TYPE_KEYFRAMEBEGIN))])
    return dump


def playback_table(keyframes=True):
    """Encoding 1, for the player's timing: texts named by their time, an effect at 6000, a
    market text at 7000 and (unless `keyframes` is false) keyframes at 0 and 12000."""
    dump = Dump(f.ENVELOPES)

    def keyframe():
        return [server(f.envelope(TYPE_KEYFRAMEBEGIN))] if keyframes else []

    dump.add(0, keyframe() + [server(message_envelope("0"))])
    dump.add(5000, [server(message_envelope("5000"))])
    dump.add(6000, [server(f.envelope(TYPE_GRAPHICALEFFECTS, TYPE_GRAPHICALEFFECTS))])
    dump.add(7000, [server(message_envelope("7000", mode=CHAT_MODE_MARKET))])
    dump.add(10000, [server(message_envelope("10000"))])
    dump.add(12000, keyframe() + [server(message_envelope("12000"))])
    dump.add(15000, [server(message_envelope("15000"))])
    return dump


def short_header(version):
    dump = Dump(f.BINARY, version)
    dump.add(0, [server(m.login_success_body())])
    dump.add(10, [server(bytes([m.OPCODE_PING]))])
    return dump


def broken(dump, replace):
    """The bytes of `dump` with `replace(header, packets)` applied to its parts."""
    return replace(dump.header(), [dump.packet_bytes(*p) for p in dump.packets])


def error_fixtures():
    """name -> (bytes, error text); each breaks one rule of the format."""
    good = short_header(6)
    head = good.header()
    record = head[5:]
    login = f.message(m.login_success_body())
    return {
        "bad_magic": (b"dmx" + good.bytes()[3:], "Magic bytes of sessiondump are invalid"),
        "header_length_zero": (f.prefix(0) + record, "Header length of sessiondump is invalid"),
        "header_shorter_than_metadata": (f.prefix(len(record) - 1) + record + b"\x00" * 16,
                                         "Header length of sessiondump is invalid"),
        "packet_magic": (head + bytes([0x71]) + f.packet(0, login)[1:], "Magic byte of sessiondump packet is invalid"),
        "packet_length_below_five": (head + f.packet(0, login, length=4),
                                     "Packet length of sessiondump packet is invalid"),
        "packet_payload_of_64k": (head + f.packet(0, f.message(b"\x1d" + b"\x00" * 65532) + b"\x00"),
                                  "Packet length of sessiondump packet is invalid"),
        "packet_type_three": (head + f.packet(0, login, 3), "Packet type of sessiondump packet is invalid"),
        "message_kind": (head + f.packet(0, bytes([0x78]) + login[1:]), "Invalid magic bytes in message header"),
        "message_body_beyond_packet": (head + f.packet(0, login[:1] + struct.pack("<H", len(login)) + login[3:])
                                       + f.packet(5, f.message(bytes([m.OPCODE_PING]))),
                                       "Invalid message length in message header"),
        "message_header_beyond_packet": (head + f.packet(0, login + bytes([f.FROM_SERVER, 1]))
                                         + f.packet(5, f.message(bytes([m.OPCODE_PING]))),
                                         "Invalid message length in message header"),
    }


def playback_error_fixtures():
    """name -> (dump, error text or None, error prefix or None): readable, but not decodable."""
    extra = Dump(f.BINARY).add(0, [server(m.player_data_basic_body() + b"\x00\x00")])
    cut = Dump(f.BINARY).add(0, [server(m.player_data_current_body()[:-3])])
    unknown = Dump(7).add(0, [server(bytes([m.OPCODE_PING]))])
    not_consumed = "Sessiondump message was not consumed completely"
    return {
        "body_longer_than_message": (extra, not_consumed, None),
        "body_cut_short": (cut, None, "not enough bytes ("),
        "unknown_encoding": (unknown, not_consumed, None),
    }


def write_fixtures(out):
    os.makedirs(out, exist_ok=True)
    manifest = {}

    def write(name, data):
        path = os.path.join(out, name + ".dmp")
        with open(path, "wb") as file:
            file.write(data)
        return os.path.basename(path)

    readable = {
        "world_entry": (world_entry(), 0),
        "world_entry_cut": (world_entry(), 4),
        "envelopes": (envelopes(), 0),
        "playback_table": (playback_table(), 0),
        "playback_table_without_keyframes": (playback_table(keyframes=False), 0),
        "version_5": (short_header(5), 0),
        "version_4": (short_header(4), 0),
        "packet_type_two": (world_entry(packet_type=2), 0),
        "window_without_login": (window_without_login(), 0),
        "tutorial": (tutorial(), 0),
        "sample": (sample(), 0),
    }
    for name, (dump, cut) in readable.items():
        data = dump.bytes()
        entry = dump.description(cut)
        entry["file"] = write(name, data[:len(data) - cut])
        manifest[name] = entry
    for name, (data, error) in error_fixtures().items():
        manifest[name] = {"file": write(name, data), "error": error}
    for name, (dump, error, prefix) in playback_error_fixtures().items():
        entry = dump.description()
        entry.update(file=write(name, dump.bytes()), playback_error=error, playback_error_prefix=prefix)
        manifest[name] = entry
    with open(os.path.join(out, "manifest.json"), "w") as file:
        json.dump(manifest, file, indent=1, sort_keys=True)


def write_large(out, encoding, megabytes):
    """The world entry (binary) or its envelopes over and over; times grow by 50 ms a packet."""
    if encoding == f.BINARY:
        packets = [[server(b) for b in bodies] for bodies in m.world_entry_bodies()]
    else:
        packets = [[server(login_success_envelope(sequence=1))],
                   [server(message_envelope("a line of chat %d" % n, sequence=2)) for n in range(8)],
                   [server(f.envelope(TYPE_PING, TYPE_PING))]]
    dump = Dump(encoding)
    target = megabytes * 1024 * 1024
    with open(out, "wb") as file:
        written = file.write(dump.header())
        time = 0
        while written < target:
            for messages in packets:
                written += file.write(dump.packet_bytes(time, 1, messages))
                time += 50


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    commands = parser.add_subparsers(dest="command", required=True)
    fixtures = commands.add_parser("fixtures")
    fixtures.add_argument("--out", required=True)
    fixtures.add_argument("--stamp")
    large = commands.add_parser("large")
    large.add_argument("--encoding", type=int, choices=(0, 1), required=True)
    large.add_argument("--megabytes", type=int, required=True)
    large.add_argument("--out", required=True)
    arguments = parser.parse_args()
    if arguments.command == "fixtures":
        write_fixtures(arguments.out)
        if arguments.stamp:
            with open(arguments.stamp, "w") as stamp:
                stamp.write("done\n")
    else:
        write_large(arguments.out, arguments.encoding, arguments.megabytes)


if __name__ == "__main__":
    main()
