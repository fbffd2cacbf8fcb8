"""The packed asset container: zero bytes of padding, the tag 0x70, a method byte, the
unpacked size and the packed size as 7-bit variable-length integers (least significant group
first), then the payload. Methods written here: 0 stored, 3 raw deflate, 5 LZMA with the
13-byte header that lzma.FORMAT_ALONE writes."""

import lzma
import zlib

TAG = 0x70
METHOD_STORED = 0
METHOD_DEFLATE = 3
METHOD_LZMA = 5


class ContainerError(ValueError):
    pass


def _varint(value):
    out = bytearray()
    while True:
        byte = value & 0x7F
        value >>= 7
        if value:
            out.append(byte | 0x80)
        else:
            out.append(byte)
            return bytes(out)


def pack(data, method=METHOD_LZMA, preset=6, padding=0):
    if not data:
        raise ContainerError("the container cannot hold empty data (its unpacked size must not be 0)")
    if method == METHOD_STORED:
        payload = bytes(data)
    elif method == METHOD_DEFLATE:
        coder = zlib.compressobj(9, zlib.DEFLATED, -15)
        payload = coder.compress(data) + coder.flush()
    elif method == METHOD_LZMA:
        payload = lzma.compress(data, format=lzma.FORMAT_ALONE, preset=preset)
    else:
        raise ContainerError("method %d is not written by the kit" % method)
    return b"\x00" * padding + bytes([TAG, method]) + _varint(len(data)) + _varint(len(payload)) + payload


def _read_varint(data, position):
    value = 0
    for index in range(5):
        if position >= len(data):
            raise ContainerError("size runs past the end")
        byte = data[position]
        position += 1
        value |= (byte & 0x7F) << (7 * index)
        if not byte & 0x80:
            if value > 0xFFFFFFFF:
                raise ContainerError("size does not fit in 32 bits")
            return value, position
    raise ContainerError("size longer than five bytes")


def read_header(data):
    """(method, unpacked size, packed size, payload offset, padding)."""
    position = 0
    while position < len(data) and data[position] == 0:
        position += 1
    padding = position
    if position + 2 > len(data) or data[position] != TAG:
        raise ContainerError("no container tag")
    method = data[position + 1]
    unpacked, position = _read_varint(data, position + 2)
    packed, position = _read_varint(data, position)
    if unpacked == 0 or packed == 0 or position + packed > len(data):
        raise ContainerError("sizes do not fit the file")
    return method, unpacked, packed, position, padding


def unpack(data):
    method, unpacked, packed, offset, _ = read_header(data)
    payload = data[offset:offset + packed]
    if method == METHOD_STORED:
        result = payload
    elif method == METHOD_DEFLATE:
        result = zlib.decompress(payload, -15)
    elif method in (METHOD_LZMA, 10):
        result = lzma.decompress(payload, format=lzma.FORMAT_ALONE)
    else:
        raise ContainerError("method %d is not read by the kit" % method)
    if len(result) != unpacked:
        raise ContainerError("unpacked %d bytes, the header says %d" % (len(result), unpacked))
    return result
