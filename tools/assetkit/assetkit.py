#!/usr/bin/env python3
"""The synthetic asset kit: writes a complete client asset set of the kit's own making
(catalogues, spritesheets, the appearances asset, static data, sound metadata) and checks it.

  assetkit.py generate [--profile small|large] --out DIR [--out DIR ...] [--variants-out DIR]
  assetkit.py check DIR [--protoc PROTOC --proto-path DIR]
  assetkit.py check-variants DIR
  assetkit.py decode DIR --protoc PROTOC --proto-path DIR

Only the Python standard library is used. Every run with the same arguments writes the same
bytes.
"""

import argparse
import os
import shutil
import sys
import time

# The kit runs during the build: it leaves no bytecode caches in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import check  # noqa: E402
import content  # noqa: E402
import kit  # noqa: E402


def generate(arguments):
    started = time.monotonic()
    result = kit.build(arguments.profile, arguments.jobs)
    for directory in arguments.out:
        kit.write(result, directory)
    if arguments.variants_out:
        if os.path.isdir(arguments.variants_out):
            shutil.rmtree(arguments.variants_out)
        for name in kit.VARIANTS:
            kit.write(kit.variant(result, name), os.path.join(arguments.variants_out, name))
    if arguments.stamp:
        with open(arguments.stamp, "w", encoding="utf-8") as handle:
            handle.write("%s\n" % arguments.profile)
    sizes = sum(len(data) for data in result.files.values())
    print("assetkit: %s profile, %d sheets, %d sprites, %.1f MB in %.1f s" % (
        arguments.profile, len(result.manifest["sheets"]), len(result.manifest["sprites"]), sizes / 1e6,
        time.monotonic() - started))


def run_check(arguments):
    check.check_encoders()
    manifest = check.check_kit(arguments.directory, arguments.protoc, arguments.proto_path)
    print("assetkit: %s checked: %d sheets, %d sprites%s" % (
        arguments.directory, len(manifest["sheets"]), len(manifest["sprites"]),
        ", decoded with protoc" if arguments.protoc else ""))


def run_decode(arguments):
    manifest = check.read_manifest(arguments.directory)
    check.check_with_protoc(arguments.directory, manifest, arguments.protoc, arguments.proto_path)
    print("assetkit: %s decoded with protoc, no unknown fields" % arguments.directory)


def run_check_variants(arguments):
    check.check_variants(arguments.directory)
    print("assetkit: %d variants checked" % len(kit.VARIANTS))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    commands = parser.add_subparsers(dest="command", required=True)
    generate_parser = commands.add_parser("generate")
    generate_parser.add_argument("--profile", choices=[content.SMALL, content.LARGE], default=content.SMALL)
    generate_parser.add_argument("--out", action="append", required=True,
                                 help="base directory; \"assets\" and \"sounds\" are replaced in it")
    generate_parser.add_argument("--variants-out", help="directory for one asset set per error variant")
    generate_parser.add_argument("--jobs", type=int, help="processes that encode sheets")
    generate_parser.add_argument("--stamp", help="file written last, for build systems")
    check_parser = commands.add_parser("check")
    check_parser.add_argument("directory")
    check_parser.add_argument("--protoc")
    check_parser.add_argument("--proto-path")
    variants_parser = commands.add_parser("check-variants")
    variants_parser.add_argument("directory")
    decode_parser = commands.add_parser("decode", help="decode the protocol-buffer assets with protoc")
    decode_parser.add_argument("directory")
    decode_parser.add_argument("--protoc", required=True)
    decode_parser.add_argument("--proto-path", required=True)
    arguments = parser.parse_args()
    try:
        {"generate": generate, "check": run_check, "check-variants": run_check_variants,
         "decode": run_decode}[arguments.command](arguments)
    except check.CheckError as error:
        print("assetkit: check failed: %s" % error, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
