"""The protocol-buffer binary encoding, written from the wire-format rules and the field
tables of schema.py.

A message value is a dict from field name to value; a repeated field holds a list. A key
that is present is encoded even when its value is false or 0, because the schemas are proto2
and presence is what several flags mean. Fields are written in field-number order, as protoc
writes them. A list wrapped in Packed is written as one packed field.
"""

import struct

import schema

WIRE_VARINT = 0
WIRE_FIXED64 = 1
WIRE_LENGTH = 2
WIRE_FIXED32 = 5
# The fixed-width scalars: their wire type and their little-endian layout.
FIXED_WIDTH = {"float": (WIRE_FIXED32, "<f"), "double": (WIRE_FIXED64, "<d")}


class Packed(list):
    """A repeated scalar field written in the packed form (readers accept both forms)."""


class WireError(ValueError):
    pass


def varint(value):
    if value < 0:
        value += 1 << 64  # int32 and enum values are sign-extended to ten bytes
    if value < 0 or value >= 1 << 64:
        raise WireError("value out of range: %r" % value)
    out = bytearray()
    while True:
        byte = value & 0x7F
        value >>= 7
        if value:
            out.append(byte | 0x80)
        else:
            out.append(byte)
            return bytes(out)


def key(number, wire_type):
    return varint((number << 3) | wire_type)


def _scalar_varint(type_, value, where):
    if type_ == "bool":
        if not isinstance(value, bool):
            raise WireError("%s: bool expected, got %r" % (where, value))
        return varint(1 if value else 0)
    if type_ == "uint32":
        if not isinstance(value, int) or isinstance(value, bool) or not 0 <= value <= 0xFFFFFFFF:
            raise WireError("%s: uint32 expected, got %r" % (where, value))
        return varint(value)
    if type_ == "int32" or type_.startswith("enum:"):
        if not isinstance(value, int) or isinstance(value, bool) or not -(1 << 31) <= value < (1 << 31):
            raise WireError("%s: int32 expected, got %r" % (where, value))
        if type_.startswith("enum:"):
            known = schema.ENUMS[type_[5:]]
            if value not in known.values():
                raise WireError("%s: %r is no value of %s" % (where, value, type_[5:]))
        return varint(value)
    raise WireError("%s: %s is not a varint type" % (where, type_))


def _enum_value(type_, value):
    if type_.startswith("enum:") and isinstance(value, str):
        return schema.ENUMS[type_[5:]][value]
    return value


def encode(message, value):
    """The bytes of `value` (a dict) as the message `message`."""
    fields = schema.fields_by_name(message)
    unknown = set(value) - set(fields)
    if unknown:
        raise WireError("%s has no field(s) %s" % (message, ", ".join(sorted(unknown))))
    out = bytearray()
    for name in sorted(value, key=lambda n: fields[n][0]):
        number, type_, label = fields[name]
        where = "%s.%s" % (message, name)
        items = value[name]
        if label == "repeated":
            if not isinstance(items, list):
                raise WireError("%s: list expected" % where)
        else:
            items = [items]
        if isinstance(items, Packed):
            if type_ not in ("uint32", "int32", "bool") and not type_.startswith("enum:"):
                raise WireError("%s: only varint fields can be packed" % where)
            payload = b"".join(_scalar_varint(type_, _enum_value(type_, item), where) for item in items)
            out += key(number, WIRE_LENGTH) + varint(len(payload)) + payload
            continue
        for item in items:
            if type_ in ("string", "bytes"):
                data = item.encode("utf-8") if type_ == "string" else bytes(item)
                if type_ == "string" and not isinstance(item, str):
                    raise WireError("%s: text expected" % where)
                out += key(number, WIRE_LENGTH) + varint(len(data)) + data
            elif type_ in FIXED_WIDTH:
                if not isinstance(item, (int, float)) or isinstance(item, bool):
                    raise WireError("%s: number expected" % where)
                wire_type, layout = FIXED_WIDTH[type_]
                out += key(number, wire_type) + struct.pack(layout, item)
            elif type_ in schema.MESSAGES:
                if not isinstance(item, dict):
                    raise WireError("%s: message expected" % where)
                data = encode(type_, item)
                out += key(number, WIRE_LENGTH) + varint(len(data)) + data
            else:
                out += key(number, WIRE_VARINT) + _scalar_varint(type_, _enum_value(type_, item), where)
    return bytes(out)


def read_varint(data, position):
    result = 0
    shift = 0
    while True:
        if position >= len(data):
            raise WireError("varint runs past the end at %d" % position)
        byte = data[position]
        position += 1
        result |= (byte & 0x7F) << shift
        if not byte & 0x80:
            return result, position
        shift += 7
        if shift >= 70:
            raise WireError("varint longer than ten bytes at %d" % position)


def _decode_scalar(type_, raw, where):
    if type_ == "bool":
        if raw not in (0, 1):
            raise WireError("%s: bool value %d" % (where, raw))
        return raw == 1
    if type_ == "uint32":
        if raw > 0xFFFFFFFF:
            raise WireError("%s: uint32 value %d" % (where, raw))
        return raw
    # int32 and enums: ten-byte sign extension for negative values
    if raw >= 1 << 63:
        raw -= 1 << 64
    if not -(1 << 31) <= raw < (1 << 31):
        raise WireError("%s: int32 value %d" % (where, raw))
    if type_.startswith("enum:") and raw not in schema.ENUMS[type_[5:]].values():
        raise WireError("%s: %d is no value of %s" % (where, raw, type_[5:]))
    return raw


def decode(message, data, coverage=None):
    """Strictly decodes `data` as `message`: an unknown field, a wrong wire type or trailing
    garbage is an error. `coverage`, a set, collects (message, field name) pairs seen."""
    fields = schema.fields_by_number(message)
    result = {}
    position = 0
    while position < len(data):
        tag, position = read_varint(data, position)
        number, wire_type = tag >> 3, tag & 7
        if number not in fields:
            raise WireError("%s: unknown field %d" % (message, number))
        name, type_, label = fields[number]
        where = "%s.%s" % (message, name)
        if coverage is not None:
            coverage.add((message, name))
        values = []
        if wire_type == WIRE_VARINT:
            if type_ in ("string", "bytes") or type_ in FIXED_WIDTH or type_ in schema.MESSAGES:
                raise WireError("%s: varint for a field of another wire type" % where)
            raw, position = read_varint(data, position)
            values.append(_decode_scalar(type_, raw, where))
        elif wire_type == WIRE_LENGTH:
            length, position = read_varint(data, position)
            if position + length > len(data):
                raise WireError("%s: length %d runs past the end" % (where, length))
            chunk = data[position:position + length]
            position += length
            if type_ == "string":
                values.append(chunk.decode("utf-8"))
            elif type_ == "bytes":
                values.append(bytes(chunk))
            elif type_ in schema.MESSAGES:
                values.append(decode(type_, chunk, coverage))
            elif label == "repeated":
                inner = 0
                while inner < len(chunk):
                    raw, inner = read_varint(chunk, inner)
                    values.append(_decode_scalar(type_, raw, where))
            else:
                raise WireError("%s: packed data for a singular field" % where)
        elif type_ in FIXED_WIDTH and wire_type == FIXED_WIDTH[type_][0]:
            layout = FIXED_WIDTH[type_][1]
            size = struct.calcsize(layout)
            if position + size > len(data):
                raise WireError("%s: %s runs past the end" % (where, type_))
            values.append(struct.unpack(layout, data[position:position + size])[0])
            position += size
        elif wire_type in (WIRE_FIXED32, WIRE_FIXED64):
            raise WireError("%s: fixed-width wire type for a field of another type" % where)
        else:
            raise WireError("%s: wire type %d" % (where, wire_type))
        if label == "repeated":
            result.setdefault(name, []).extend(values)
        elif type_ in schema.MESSAGES and name in result:
            # A singular message given twice merges; the kit never does that.
            raise WireError("%s: given twice" % where)
        else:
            result[name] = values[-1]
    return result


def normalized(message, value):
    """`value` with enum names replaced by numbers and Packed lists made plain, so that it
    compares equal with what decode returns."""
    fields = schema.fields_by_name(message)
    result = {}
    for name, item in value.items():
        _, type_, label = fields[name]
        items = list(item) if label == "repeated" else [item]
        converted = []
        for element in items:
            if type_ in schema.MESSAGES:
                converted.append(normalized(type_, element))
            elif type_ == "bytes":
                converted.append(bytes(element))
            else:
                converted.append(_enum_value(type_, element))
        result[name] = converted if label == "repeated" else converted[0]
    return result

