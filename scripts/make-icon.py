#!/usr/bin/env python3
"""Draws the application icon (a character sheet with a red die) from one set of shapes in the
16 VGA colours, on a grid of 32 x 32 units, and writes it
- as a scalable SVG picture and as PNG files of 16 to 256 pixels for the desktop's icon theme,
  to packaging/icons/;
- as XPM pictures of 32 x 32 and 16 x 16 pixels for the window icon, to ui/resources/icon.cpp.
Every picture is rendered from the same shapes, placed on whole pixels at each size: a pixel
takes each shape's colour in the share of its area that the shape covers."""
import math
import pathlib
import struct
import zlib

PALETTE = {  # XPM key: colour
    ' ': 'None', 'k': '#000000', 'm': '#800000', 'g': '#008000', 'o': '#808000',
    'n': '#000080', 'p': '#800080', 't': '#008080', 's': '#C0C0C0', 'd': '#808080',
    'r': '#FF0000', 'l': '#00FF00', 'y': '#FFFF00', 'b': '#0000FF', 'f': '#FF00FF',
    'a': '#00FFFF', 'w': '#FFFFFF',
}
GRID = 32
PNG_SIZES = (16, 32, 48, 64, 128, 256)


def snap(v, scale):
    """A grid position in pixels at this scale: on the nearest pixel edge."""
    return math.floor(v * scale + 0.5)


def thick(w, scale):
    """A width in pixels at this scale: whole pixels, at least one."""
    return max(1, math.floor(w * scale + 0.5))


def rect(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def shapes(scale):
    """The icon at a scale (pixels per grid unit), back to front: (palette key, convex polygon in
    pixels, clockwise). Edges fall on whole pixels and lines keep a pixel at least, so the small
    sizes stay sharp; the fold's diagonal alone is smooth."""
    def box(x0, y0, x1, y1):
        return snap(x0, scale), snap(y0, scale), snap(x1, scale), snap(y1, scale)
    out = []
    # The sheet: white paper in a black outline, its top-right corner folded over.
    left, top, right, bottom = box(3, 1, 23, 29)
    edge = thick(1, scale)
    fold = thick(6, scale)
    diagonal = edge * (2 ** 0.5 - 1)  # moves the diagonal edge inwards by the outline's width
    out.append(('k', [(left, top), (right - fold, top), (right, top + fold), (right, bottom),
                      (left, bottom)]))
    out.append(('w', [(left + edge, top + edge), (right - fold - diagonal, top + edge),
                      (right - edge, top + fold + diagonal), (right - edge, bottom - edge),
                      (left + edge, bottom - edge)]))
    out.append(('k', [(right - fold, top), (right, top + fold), (right - fold, top + fold)]))
    if fold > 3 * edge:
        out.append(('s', [(right - fold + edge, top + 2 * edge + diagonal),
                          (right - 2 * edge - diagonal, top + fold - edge),
                          (right - fold + edge, top + fold - edge)]))
    # The name line and the ruled lines, a free pixel row at least between two.
    last = None
    for y, x1 in ((5, 15), (9, 19), (12, 19), (15, 19), (18, 13), (21, 12), (24, 12)):
        row = snap(y, scale)
        if last is not None and row <= last + thick(1, scale):
            continue
        last = row
        out.append(('n' if y == 5 else 'd',
                    rect(snap(6, scale), row, snap(x1 + 1, scale), row + thick(1, scale))))
    # The die over the sheet's lower right: red, with a dark edge thicker on the lower and right
    # sides, and six white pips.
    left, top, right, bottom = box(15, 15, 31, 31)
    out.append(('m', rect(left, top, right, bottom)))
    out.append(('r', rect(left + thick(1, scale), top + thick(1, scale), right - thick(2, scale),
                          bottom - thick(2, scale))))
    pip = thick(2, scale)
    for px, py in ((18, 18), (25, 18), (18, 22), (25, 22), (18, 26), (25, 26)):
        x, y = snap(px, scale), snap(py, scale)
        out.append(('w', rect(x, y, x + pip, y + pip)))
    return out


def rgb(key):
    return tuple(int(PALETTE[key][i:i + 2], 16) / 255 for i in (1, 3, 5))


def coverage(polygon, x, y, samples):
    """The share of pixel (x, y) that the polygon covers, by samples x samples points."""
    edges = list(zip(polygon, polygon[1:] + polygon[:1]))
    xs = [p[0] for p in polygon]
    ys = [p[1] for p in polygon]
    if all(v in (min(xs), max(xs)) for v in xs) and all(v in (min(ys), max(ys)) for v in ys):
        # An axis-aligned rectangle: the overlap, exactly.
        w = min(x + 1, max(xs)) - max(x, min(xs))
        h = min(y + 1, max(ys)) - max(y, min(ys))
        return max(w, 0) * max(h, 0)
    inside = 0
    for sy in range(samples):
        py = y + (sy + 0.5) / samples
        for sx in range(samples):
            px = x + (sx + 0.5) / samples
            if all((bx - ax) * (py - ay) - (by - ay) * (px - ax) >= 0
                   for (ax, ay), (bx, by) in edges):
                inside += 1
    return inside / (samples * samples)


def render(size):
    """The icon as rows of (r, g, b, alpha), 0 to 1, straight alpha."""
    samples = 8
    pixels = [[(0.0, 0.0, 0.0, 0.0)] * size for _ in range(size)]
    for key, polygon in shapes(size / GRID):
        colour = rgb(key)
        x0 = max(math.floor(min(p[0] for p in polygon)), 0)
        x1 = min(math.ceil(max(p[0] for p in polygon)), size)
        y0 = max(math.floor(min(p[1] for p in polygon)), 0)
        y1 = min(math.ceil(max(p[1] for p in polygon)), size)
        for y in range(y0, y1):
            for x in range(x0, x1):
                a = coverage(polygon, x, y, samples)
                if a <= 0:
                    continue
                r, g, b, below = pixels[y][x]
                alpha = a + below * (1 - a)
                mixed = [(c * a + d * below * (1 - a)) / alpha for c, d in zip(colour, (r, g, b))]
                pixels[y][x] = (*mixed, alpha)
    return pixels


def png(pixels):
    """The picture as an RGBA PNG file."""
    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack(
            '>I', zlib.crc32(kind + data) & 0xFFFFFFFF)
    rows = b''.join(b'\0' + bytes(round(v * 255) for pixel in row for v in pixel)
                    for row in pixels)
    size = len(pixels)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', size, size, 8, 6, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(rows, 9)) + chunk(b'IEND', b''))


def svg():
    body = ''.join(
        f'  <polygon fill="{PALETTE[key]}" points="'
        + ' '.join(f'{x:.3f},{y:.3f}'.replace('.000', '') for x, y in polygon) + '"/>\n'
        for key, polygon in shapes(1))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{GRID}" height="{GRID}" '
            f'viewBox="0 0 {GRID} {GRID}">\n{body}</svg>\n')


def xpm(name, pixels):
    """The picture in the palette: each pixel the nearest colour, or none below half cover."""
    def nearest(pixel):
        if pixel[3] < 0.5:
            return ' '
        return min((k for k in PALETTE if k != ' '),
                   key=lambda k: sum((a - b) ** 2 for a, b in zip(rgb(k), pixel[:3])))
    c = [[nearest(p) for p in row] for row in pixels]
    used = sorted({k for row in c for k in row})
    lines = [f'"{len(c[0])} {len(c)} {len(used)} 1",']
    lines += [f'"{k} c {PALETTE[k]}",' for k in used]
    lines += [f'"{"".join(row)}",' for row in c]
    body = '\n'.join('    ' + line for line in lines)
    return f'const char* const {name}[] = {{\n{body}\n}};\n'


root = pathlib.Path(__file__).resolve().parent.parent
icons = root / 'packaging' / 'icons'
rendered = {size: render(size) for size in PNG_SIZES}
for size in PNG_SIZES:
    target = icons / f'{size}x{size}' / 'ostrel-character.png'
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_bytes(png(rendered[size]))
    print(f'wrote {target}')
target = icons / 'scalable' / 'ostrel-character.svg'
target.parent.mkdir(parents=True, exist_ok=True)
target.write_text(svg())
print(f'wrote {target}')

out = root / 'ui' / 'resources' / 'icon.cpp'
out.write_text(
    '// Icon 128, the application icon: a character sheet with a red die, 32 x 32 and 16 x 16\n'
    '// pixels in the 16 VGA colours. Drawn by scripts/make-icon.py; regenerate, do not edit.\n\n'
    '#include "ui/resources/icon.h"\n\nnamespace {\n\n'
    '// clang-format off\n'
    + xpm('kIcon32', rendered[32]) + '\n' + xpm('kIcon16', rendered[16]) +
    '// clang-format on\n\n}  // namespace\n\n'
    'const IconResource kApplicationIcon = {kIcon32, kIcon16};\n')
print(f'wrote {out}')
