"""Writes the gameserver_stream target's seeds: socket byte streams built by the fake game
server's reference codec around the protocol_server target's message bodies, in every framing
the link reads (plain, ciphered, packet- and stream-compressed).

    gameserver_stream_seeds.py <codec directory> <message body directory> <output directory>

Each seed begins with the target's control byte: bit 0 ciphers the packets after the first, the
other bits say where the socket's bytes are split into two reads.
"""
import os
import sys

sys.path.insert(0, sys.argv[1])
import gamecodec as g  # noqa: E402

KEY = bytes.fromhex("0102030405060708090a0b0c0d0e0f10")


def bodies(directory):
    for name in sorted(os.listdir(directory)):
        with open(os.path.join(directory, name), "rb") as f:
            # The protocol_server target's first byte is its own control byte.
            yield name, f.read()[1:]


def plain_payload(body):
    return len(body).to_bytes(2, "little") + body


def streams(body):
    login = g.frame(plain_payload(b"\x1f\x01\x02"), g.header_word(0))
    yield "plain", 0x80, g.frame(plain_payload(body), g.header_word(1)) + g.frame(plain_payload(b"\x1e"), g.header_word(2))
    yield "ciphered", 0x41, login + g.frame(g.ciphered_payload(body, KEY), g.header_word(1))
    yield "packet_compressed", 0x21, login + g.frame(
        g.ciphered_payload(g.deflate_packet(body), KEY), g.header_word(1, packet_compressed=True))
    deflater = g.StreamDeflater()
    half = len(body) // 2
    yield "stream_compressed", 0xc1, (
        login
        + g.frame(g.ciphered_payload(deflater.piece(body[:half]), KEY), g.header_word(1, stream_compressed=True))
        + g.frame(g.ciphered_payload(deflater.piece(body[half:]), KEY), g.header_word(2, stream_compressed=True)))


def main():
    output = sys.argv[3]
    os.makedirs(output, exist_ok=True)
    # A few bodies of each kind of framing keep the seeds small: the framing, not the messages,
    # is what this target reads.
    for index, (name, body) in enumerate(bodies(sys.argv[2])):
        if index % 8 != 0 or len(body) > 4000:
            continue
        for kind, control, stream in streams(body):
            with open(os.path.join(output, "%s_%s" % (kind, name)), "wb") as f:
                f.write(bytes([control]) + stream)


main()
