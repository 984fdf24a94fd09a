#!/usr/bin/env python3
"""Draws the application icon (a character sheet with a red die) in the 16 VGA colours and
writes it as XPM pictures of 32 x 32 and 16 x 16 pixels to ui/resources/icon.cpp, and as PNG
files for the desktop's icon theme to packaging/icons/."""
import pathlib
import struct
import zlib

PALETTE = {  # XPM key: colour
    ' ': 'None', 'k': '#000000', 'm': '#800000', 'g': '#008000', 'o': '#808000',
    'n': '#000080', 'p': '#800080', 't': '#008080', 's': '#C0C0C0', 'd': '#808080',
    'r': '#FF0000', 'l': '#00FF00', 'y': '#FFFF00', 'b': '#0000FF', 'f': '#FF00FF',
    'a': '#00FFFF', 'w': '#FFFFFF',
}


def canvas(size):
    return [[' '] * size for _ in range(size)]


def rect(c, x0, y0, x1, y1, key):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            c[y][x] = key


def frame(c, x0, y0, x1, y1, key):
    for x in range(x0, x1 + 1):
        c[y0][x] = c[y1][x] = key
    for y in range(y0, y1 + 1):
        c[y][x0] = c[y][x1] = key


def icon32():
    c = canvas(32)
    # The sheet: white paper with a folded corner, ruled lines and a name line.
    rect(c, 3, 1, 22, 28, 'w')
    frame(c, 3, 1, 22, 28, 'k')
    for i in range(5):  # the top-right corner folded over: flap, crease, cut away
        y = 1 + i
        rect(c, 18, y, 18 + i, y, 's')
        c[y][18] = 'k'
        c[y][18 + i] = 'k'
        for x in range(19 + i, 23):
            c[y][x] = ' '
    rect(c, 18, 5, 22, 5, 'k')
    for y, x1 in ((5, 15), (9, 19), (12, 19), (15, 19), (18, 13), (21, 12), (24, 12)):
        rect(c, 6, y, x1, y, 'n' if y == 5 else 'd')
    # The die: red with white pips and a dark edge, over the sheet's lower right.
    rect(c, 15, 15, 30, 30, 'r')
    frame(c, 15, 15, 30, 30, 'm')
    rect(c, 16, 29, 30, 29, 'm')
    rect(c, 29, 16, 29, 30, 'm')
    for px, py in ((18, 18), (25, 18), (18, 22), (25, 22), (18, 26), (25, 26)):
        rect(c, px, py, px + 1, py + 1, 'w')
    return c


def icon16():
    c = canvas(16)
    rect(c, 1, 0, 11, 14, 'w')
    frame(c, 1, 0, 11, 14, 'k')
    for y, x1 in ((3, 8), (6, 9), (9, 6)):
        rect(c, 3, y, x1, y, 'n' if y == 3 else 'd')
    rect(c, 7, 7, 15, 15, 'r')
    frame(c, 7, 7, 15, 15, 'm')
    for px, py in ((9, 9), (12, 9), (9, 12), (12, 12)):
        rect(c, px, py, px + 1, py + 1, 'w')
    return c


def xpm(name, c):
    used = sorted({k for row in c for k in row})
    lines = [f'"{len(c[0])} {len(c)} {len(used)} 1",']
    lines += [f'"{k} c {PALETTE[k]}",' for k in used]
    lines += [f'"{"".join(row)}",' for row in c]
    body = '\n'.join('    ' + line for line in lines)
    return f'const char* const {name}[] = {{\n{body}\n}};\n'


def png(c):
    """The picture as an RGBA PNG file."""
    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack(
            '>I', zlib.crc32(kind + data) & 0xFFFFFFFF)
    rows = b''
    for row in c:
        rows += b'\0'
        for key in row:
            colour = PALETTE[key]
            rows += b'\0\0\0\0' if colour == 'None' else bytes.fromhex(colour[1:]) + b'\xff'
    size = len(c)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', size, size, 8, 6, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(rows, 9)) + chunk(b'IEND', b''))


root = pathlib.Path(__file__).resolve().parent.parent
for size, picture in ((32, icon32()), (16, icon16())):
    target = root / 'packaging' / 'icons' / f'{size}x{size}' / 'ostrel-character.png'
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_bytes(png(picture))
    print(f'wrote {target}')

out = root / 'ui' / 'resources' / 'icon.cpp'
out.write_text(
    '// Icon 128, the application icon: a character sheet with a red die, 32 x 32 and 16 x 16\n'
    '// pixels in the 16 VGA colours. Drawn by scripts/make-icon.py; regenerate, do not edit.\n\n'
    '#include "ui/resources/icon.h"\n\nnamespace {\n\n'
    '// clang-format off\n'
    + xpm('kIcon32', icon32()) + '\n' + xpm('kIcon16', icon16()) +
    '// clang-format on\n\n}  // namespace\n\n'
    'const IconResource kApplicationIcon = {kIcon32, kIcon16};\n')
print(f'wrote {out}')
