"""Packs every file below a folder into an XBA archive. The same files give the same bytes.

The format is described in src/support/cargora2/Cargora.h.
"""

import argparse
import hashlib
import json
import struct
import zlib
from pathlib import Path

VERSION = 1
# The time of packing would make every build differ. Not 0, which readers take for "now".
CREATION_TIME = 1
CONTENT_TYPES = {".png": "image/png", ".json": "application/json", ".xml": "text/xml"}


def block(signature, payload):
    return signature + struct.pack("<I", len(payload)) + payload


def json_block(signature, value):
    return block(signature, zlib.compress(json.dumps(value, separators=(",", ":")).encode(), 9))


def pack(folder):
    files = {file.relative_to(folder).as_posix(): file for file in folder.rglob("*")}
    index, streams = {}, bytearray()
    for name, file in sorted(files.items()):
        if not file.is_file():
            continue
        content = file.read_bytes()
        # A PNG is deflated already; only wrapped, it is read back at the speed of a copy.
        stream = zlib.compress(content, 0 if file.suffix == ".png" else 9)
        index[name] = {
            "offset": len(streams),
            "size": len(stream),
            "md5": hashlib.md5(content, usedforsecurity=False).hexdigest(),
            "content_type": CONTENT_TYPES.get(file.suffix, "application/octet-stream"),
        }
        streams += stream

    metadata_and_index = json_block(b"XIIM", {}) + json_block(b"XIFI", index)
    header = struct.pack("<III", VERSION, CREATION_TIME, len(metadata_and_index))
    return block(b"XHDR", header) + metadata_and_index + block(b"XDAT", streams)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path)
    parser.add_argument("archive", type=Path)
    arguments = parser.parse_args()
    if not arguments.folder.is_dir():
        parser.error(f"{arguments.folder} is no folder")
    arguments.archive.write_bytes(pack(arguments.folder))


if __name__ == "__main__":
    main()
