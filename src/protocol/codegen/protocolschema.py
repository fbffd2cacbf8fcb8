"""The envelope bodies of the protocol schema, read from protoc's descriptor set.

The generators of src/protocol take the schema from the file that
``protoc --descriptor_set_out=<file> --include_imports`` writes, never from the .proto
text: what they see is what protoc compiled.

A body is a message that extends one of the two envelopes with a field of its own type,
declared inside the body (``message X { extend GameserverMessage { optional X extension
= N; } ... }``). Its extension number is its envelope type and, up to 255, its opcode.
"""

import os
from dataclasses import dataclass

from google.protobuf import descriptor_pb2

PACKAGE = "marok.protobuf.protocol"
CPP_NAMESPACE = "marok::protobuf::protocol"
SERVER_ENVELOPE = "GameserverMessage"
CLIENT_ENVELOPE = "GameclientMessage"
CLIENT_TYPE_ENUM = "GAMECLIENT_MESSAGE_TYPE"


@dataclass(frozen=True)
class Body:
    number: int
    # The body's name without its envelope prefix: "FullMap" for GameserverMessageFullMap.
    name: str
    class_name: str
    # The name of the extension field, scoped in the body class.
    identifier: str
    # The generated header that defines the class, as it is included.
    header: str
    field_count: int


@dataclass(frozen=True)
class Schema:
    # Sorted by extension number.
    server_bodies: list
    client_bodies: list
    # The values of the client envelope's type enumeration.
    client_types: frozenset
    # Every generated header of the package, sorted.
    headers: list


def header_of(proto_name):
    return proto_name[: -len(".proto")] + ".pb.h"


def _bodies_in(messages, scope, header, server, client):
    """Collects the bodies among messages (and their nested messages) of one scope."""
    for message in messages:
        proto_name = f"{scope}.{message.name}"
        # protoc names the C++ class of a nested message Outer_Inner.
        class_name = proto_name[len(PACKAGE) + 2:].replace(".", "_")
        for extension in message.extension:
            if extension.type_name != proto_name:
                continue
            for envelope, found in ((SERVER_ENVELOPE, server), (CLIENT_ENVELOPE, client)):
                if extension.extendee == f".{PACKAGE}.{envelope}" and class_name.startswith(envelope):
                    found.append(Body(number=extension.number,
                                      name=class_name[len(envelope):],
                                      class_name=class_name,
                                      identifier=extension.name,
                                      header=header,
                                      field_count=len(message.field)))
        _bodies_in(message.nested_type, proto_name, header, server, client)


def load(descriptor_set_path):
    with open(descriptor_set_path, "rb") as handle:
        files = descriptor_pb2.FileDescriptorSet.FromString(handle.read()).file
    server, client, client_types, headers = [], [], set(), []
    for proto in files:
        if proto.package != PACKAGE:
            continue
        header = header_of(proto.name)
        headers.append(header)
        for enum in proto.enum_type:
            if enum.name == CLIENT_TYPE_ENUM:
                client_types.update(value.number for value in enum.value)
        _bodies_in(proto.message_type, f".{PACKAGE}", header, server, client)
    if not server or not client:
        raise SystemExit(f"{descriptor_set_path}: no envelope bodies of package {PACKAGE}")
    return Schema(server_bodies=sorted(server, key=lambda body: body.number),
                  client_bodies=sorted(client, key=lambda body: body.number),
                  client_types=frozenset(client_types),
                  headers=sorted(headers))


def write_if_changed(path, text):
    """Leaves an unchanged file alone, so that what includes it is not rebuilt."""
    try:
        with open(path, encoding="utf-8") as handle:
            if handle.read() == text:
                return
    except FileNotFoundError:
        pass
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as handle:
        handle.write(text)
