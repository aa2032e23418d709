"""Writes the C++ file that embeds the asset library and the packed archives in an executable."""

import hashlib
import sys
from pathlib import Path


def main(assets, output):
    library = assets / "library"
    files = {file.relative_to(library).as_posix(): file for file in library.rglob("*")}
    files |= {f"archives/{file.name}": file for file in assets.glob("*.xba")}
    files = {name: file for name, file in sorted(files.items()) if file.is_file()}

    lines = ['#include "game/resources/BuiltInResources.h"']
    rows = []
    for number, (name, file) in enumerate(files.items()):
        content = file.read_bytes()
        symbol = f"voidhop_resource_{number}"
        # The compiler cache does not see what .incbin reads, so the digest stands in for it.
        lines += [
            f'extern "C" const unsigned char {symbol}[];',
            f'asm(".pushsection .rodata\\n{symbol}:\\n.incbin \\"{file}\\"\\n.popsection\\n'
            f'/* {hashlib.sha256(content).hexdigest()} */");',
        ]
        rows.append(f'        {{"{name}", {{{symbol}, {len(content)}}}}},')
    lines += [
        "std::span<const voidhop::Resource> voidhop::builtInResources() {",
        "    static constexpr Resource table[] = {",
        *rows,
        "    };",
        "    return table;",
        "}",
    ]
    output.write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main(Path(sys.argv[1]), Path(sys.argv[2]))
