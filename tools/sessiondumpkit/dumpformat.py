"""The session-dump file format, written from its layout with the standard library alone.

File: b"dmp", H (u16), H bytes of metadata, then packets. Packet: 0x70, L (u32, 5 + payload),
type (u8, 1 or 2), time (u32 ms since the recording started), payload. Payload: messages of
kind (0x6D from the server, 0x63 from the client), N (u16) and N body bytes.
"""
import struct

MAGIC = b"dmp"
PACKET_MAGIC = 0x70
FROM_SERVER = 0x6D
FROM_CLIENT = 0x63
BINARY = 0
ENVELOPES = 1


def string8(text):
    raw = text.encode("latin-1")
    assert len(raw) <= 255
    return bytes([len(raw)]) + raw


DEFAULT_METADATA = dict(version=6, protocol=1311, encoding=BINARY, content=4711, start=1700000000, world="Loopworld",
                        player=0x10000001, character="Aldric Vane")


def metadata(**fields):
    """The metadata record of `version`: no encoding byte below 6, no reserved fields below 5."""
    fields = dict(DEFAULT_METADATA, **fields)
    version, protocol, encoding = fields["version"], fields["protocol"], fields["encoding"]
    content, start, world = fields["content"], fields["start"], fields["world"]
    player, character = fields["player"], fields["character"]
    record = struct.pack("<HI", version, protocol)
    if version >= 6:
        record += bytes([encoding])
    record += struct.pack("<II", content, start) + string8(world) + struct.pack("<I", player) + string8(character)
    if version >= 5:
        record += bytes([0]) + string8("") + struct.pack("<HH", 0, 0)
    return record


def prefix(header_length):
    return MAGIC + struct.pack("<H", header_length)


def header(**fields):
    record = metadata(**fields)
    return prefix(len(record)) + record


def message(body, kind=FROM_SERVER):
    return bytes([kind]) + struct.pack("<H", len(body)) + body


def packet(time, payload, packet_type=1, length=None):
    """`length` overrides L, for broken packets."""
    return (bytes([PACKET_MAGIC]) + struct.pack("<I", len(payload) + 5 if length is None else length)
            + bytes([packet_type]) + struct.pack("<I", time) + payload)


# Protocol-buffer wire form, for the serialized envelopes of encoding 1.

def varint(value):
    out = bytearray()
    while True:
        low = value & 0x7F
        value >>= 7
        out.append(low | (0x80 if value else 0))
        if not value:
            return bytes(out)


def field_varint(number, value):
    return varint(number << 3) + varint(value)


def field_bytes(number, data):
    return varint((number << 3) | 2) + varint(len(data)) + data


def envelope(message_type, extension=None, extension_fields=b"", time=None, sequence=None, connection=None):
    """A GameserverMessage: its type (field 1), the extension numbered like the opcode that
    carries the message, and the metadata (field 1000) when any of its fields is given."""
    data = field_varint(1, message_type)
    if extension is not None:
        data += field_bytes(extension, extension_fields)
    meta = b""
    if time is not None:
        meta += field_varint(1, time)
    if sequence is not None:
        meta += field_varint(2, sequence)
    if connection is not None:
        meta += field_varint(3, connection)
    if meta:
        data += field_bytes(1000, meta)
    return data
