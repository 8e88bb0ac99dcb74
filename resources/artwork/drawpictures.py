#!/usr/bin/env python3
"""Draws the pictures of the chakra view and the doshas panel as SVG files.

Run from the repository root: python3 resources/artwork/drawpictures.py
It writes into resources/res/images/ and, for the colour view's background, the source
resources/artwork/chakrasbg.svg; res/images/chakrasbg.jpg is that SVG rendered at
1600 x 1000 with quality 90 (the view loads a JPEG there).
"""

import math
import os
import random

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
IMAGES = os.path.join(ROOT, "res", "images")
ARTWORK = os.path.join(ROOT, "artwork")


def write(folder, name, text):
    with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
        f.write(text)


def svg(width, height, body):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="0 0 {width} {height}">\n{body}</svg>\n'
    )


def mirrored(shapes, width):
    """The shapes (drawn on the right half) and their mirror images on the left half."""
    return shapes + f'<g transform="translate({width},0) scale(-1,1)">{shapes}</g>'


# ---- Seated figure of the chakra rows --------------------------------------------------------
# The rows sit at fixed shares of the picture's height: crown at the top, brow 15 %, throat
# 31 %, heart 46 %, navel 62 %, sacrum 77 %, root 92 %.

def seated_shapes(woman):
    shoulder = 292 if woman else 306
    waist = 262 if woman else 272
    hip = 314 if woman else 298
    parts = []
    if woman:
        # Hair falling to the shoulders behind the head.
        parts.append(
            'M200,2 C242,2 264,34 264,80 C264,128 258,168 270,200 C250,208 228,202 222,184 '
            'L200,184 Z')
    parts.append(
        f'M198,136 L225,136 C225,166 228,192 238,206 C262,214 {shoulder - 12},220 {shoulder},236 '
        f'C{shoulder + 4},272 {shoulder - 4},320 {shoulder - 14},362 '
        f'C{waist + 10},392 {waist},414 {waist},432 '
        f'C{waist + 4},470 {hip - 10},505 {hip},538 L198,566 Z')
    # Arm from the shoulder down to the hand resting on the knee.
    parts.append(
        f'M{shoulder - 6},230 C{shoulder + 18},242 {shoulder + 24},270 {shoulder + 20},302 '
        f'C{shoulder + 14},352 {shoulder + 8},396 {shoulder + 2},428 '
        f'C{shoulder - 2},460 {shoulder + 12},500 {shoulder + 32},528 '
        f'C{shoulder + 44},545 {shoulder + 58},556 {shoulder + 72},564 '
        f'C{shoulder + 78},574 {shoulder + 66},584 {shoulder + 52},578 '
        f'C{shoulder + 30},566 {shoulder + 6},545 {shoulder - 10},520 '
        f'C{shoulder - 24},496 {shoulder - 24},460 {shoulder - 20},430 '
        f'C{shoulder - 16},396 {shoulder - 14},350 {shoulder - 14},302 Z')
    # Crossed legs.
    parts.append(
        'M198,536 C240,530 300,536 342,550 C374,560 398,580 398,604 '
        'C398,630 372,645 330,648 L198,650 Z')
    paths = "".join(f'<path d="{d}"/>' for d in parts)
    head = '<ellipse cx="200" cy="74" rx="48" ry="66"/>' if not woman else \
        '<ellipse cx="200" cy="78" rx="45" ry="62"/>'
    return head + mirrored(paths, 400)


def seated(woman, dark):
    shapes = seated_shapes(woman)
    if dark:
        outline = (
            f'<g fill="none" stroke="#7fd8ff" stroke-opacity="0.18" stroke-width="18" '
            f'stroke-linejoin="round">{shapes}</g>\n'
            f'<g fill="none" stroke="#9be3ff" stroke-opacity="0.35" stroke-width="9" '
            f'stroke-linejoin="round">{shapes}</g>\n'
            f'<g fill="none" stroke="#d8f5ff" stroke-width="3" stroke-linejoin="round">{shapes}</g>\n')
        fill = f'<g fill="#141b3a" stroke="none">{shapes}</g>\n'
    else:
        outline = (f'<g fill="none" stroke="#98a4b3" stroke-width="5" '
                   f'stroke-linejoin="round">{shapes}</g>\n')
        fill = f'<g fill="#dfe5ec" stroke="none">{shapes}</g>\n'
    return svg(400, 650, outline + fill)


# ---- Spine, front view ------------------------------------------------------------------------

def spine():
    body = []
    y = 2.0
    groups = [(7, 9.0, 16.0, 22.0), (12, 12.0, 22.0, 30.0), (5, 16.0, 32.0, 40.0)]
    for count, height, first, last in groups:
        for i in range(count):
            t = i / max(1, count - 1)
            w = first + (last - first) * t
            x = 30 - w / 2
            # Transverse processes behind the vertebral body.
            pw = w + 14
            body.append(
                f'<rect x="{30 - pw / 2:.1f}" y="{y + height * 0.3:.1f}" width="{pw:.1f}" '
                f'height="{height * 0.4:.1f}" rx="{height * 0.2:.1f}" fill="#e8dfc6" '
                f'stroke="#857a63" stroke-width="1"/>')
            body.append(
                f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{height:.1f}" '
                f'rx="{min(4.0, height / 3):.1f}" fill="#f6f0de" stroke="#857a63" '
                f'stroke-width="1.2"/>')
            y += height + 2.2
    # Sacrum and coccyx.
    body.append(
        f'<path d="M11,{y:.1f} L49,{y:.1f} C47,{y + 18:.1f} 38,{y + 34:.1f} 30,{y + 40:.1f} '
        f'C22,{y + 34:.1f} 13,{y + 18:.1f} 11,{y:.1f} Z" fill="#f6f0de" stroke="#857a63" '
        f'stroke-width="1.2"/>')
    for k in range(4):
        yy = y + 8 + k * 7.5
        half = 13 - k * 3
        body.append(f'<circle cx="{30 - half:.1f}" cy="{yy:.1f}" r="1.6" fill="#857a63"/>')
        body.append(f'<circle cx="{30 + half:.1f}" cy="{yy:.1f}" r="1.6" fill="#857a63"/>')
    body.append(f'<ellipse cx="30" cy="{y + 46:.1f}" rx="3" ry="4.5" fill="#f6f0de" '
                f'stroke="#857a63" stroke-width="1"/>')
    height = int(math.ceil(y + 52))
    return svg(60, height, "\n".join(body) + "\n")


# ---- Chakra symbols in white ----------------------------------------------------------------

PETALS = [4, 6, 10, 12, 16, 2, 24]


def petal_ring(count, inner, outer, width_deg):
    paths = []
    for i in range(count):
        a = -math.pi / 2 + 2 * math.pi * i / count
        h = math.radians(width_deg) / 2
        p0 = (50 + inner * math.cos(a - h), 50 + inner * math.sin(a - h))
        p1 = (50 + inner * math.cos(a + h), 50 + inner * math.sin(a + h))
        tip = (50 + outer * math.cos(a), 50 + outer * math.sin(a))
        c0 = (50 + (outer * 0.92) * math.cos(a - h * 1.2), 50 + (outer * 0.92) * math.sin(a - h * 1.2))
        c1 = (50 + (outer * 0.92) * math.cos(a + h * 1.2), 50 + (outer * 0.92) * math.sin(a + h * 1.2))
        paths.append(
            f'M{p0[0]:.2f},{p0[1]:.2f} Q{c0[0]:.2f},{c0[1]:.2f} {tip[0]:.2f},{tip[1]:.2f} '
            f'Q{c1[0]:.2f},{c1[1]:.2f} {p1[0]:.2f},{p1[1]:.2f}')
    return " ".join(paths)


def polygon(points):
    return "M" + " L".join(f"{x:.2f},{y:.2f}" for x, y in points) + " Z"


def regular(count, radius, rotation):
    return [(50 + radius * math.cos(rotation + 2 * math.pi * i / count),
             50 + radius * math.sin(rotation + 2 * math.pi * i / count)) for i in range(count)]


def chakra_symbol(k):
    count = PETALS[k]
    parts = []
    stroke = 'fill="none" stroke="#ffffff" stroke-linejoin="round" stroke-linecap="round"'
    if k == 5:
        # Two wide petals to the sides.
        parts.append(f'<path d="M22,50 C8,34 8,66 22,50 Z M78,50 C92,34 92,66 78,50 Z" '
                     f'fill="#ffffff" fill-opacity="0.55" stroke="#ffffff" stroke-width="3"/>')
    else:
        width = 360.0 / count * (0.8 if count > 6 else 0.7)
        parts.append(f'<path d="{petal_ring(count, 30, 47, width)}" fill="#ffffff" '
                     f'fill-opacity="0.35" stroke="#ffffff" stroke-width="2.2"/>')
    parts.append(f'<circle cx="50" cy="50" r="30" {stroke} stroke-width="3.5"/>')
    if k == 0:
        parts.append(f'<rect x="33" y="33" width="34" height="34" {stroke} stroke-width="3"/>')
        parts.append('<path d="M50,40 L58,56 L42,56 Z" fill="#ffffff"/>')
    elif k == 1:
        parts.append('<path d="M32,46 C36,66 64,66 68,46 C60,58 40,58 32,46 Z" fill="#ffffff"/>')
        parts.append(f'<circle cx="50" cy="42" r="7" {stroke} stroke-width="2.5"/>')
    elif k == 2:
        parts.append(f'<path d="{polygon(regular(3, 22, math.pi / 2))}" {stroke} '
                     f'stroke-width="3.5"/>')
        parts.append('<circle cx="50" cy="48" r="4" fill="#ffffff"/>')
    elif k == 3:
        parts.append(f'<path d="{polygon(regular(3, 22, -math.pi / 2))}" {stroke} '
                     f'stroke-width="3"/>')
        parts.append(f'<path d="{polygon(regular(3, 22, math.pi / 2))}" {stroke} '
                     f'stroke-width="3"/>')
    elif k == 4:
        parts.append(f'<path d="{polygon(regular(3, 21, math.pi / 2))}" {stroke} '
                     f'stroke-width="3"/>')
        parts.append(f'<circle cx="50" cy="53" r="8" {stroke} stroke-width="2.5"/>')
    elif k == 5:
        parts.append(f'<path d="{polygon(regular(3, 17, math.pi / 2))}" {stroke} '
                     f'stroke-width="3"/>')
        parts.append('<circle cx="50" cy="33" r="3.5" fill="#ffffff"/>')
    else:
        parts.append(f'<path d="{petal_ring(12, 10, 24, 22)}" {stroke} stroke-width="2"/>')
        parts.append('<circle cx="50" cy="50" r="6" fill="#ffffff"/>')
    return svg(100, 100, "\n".join(parts) + "\n")


# ---- Dosha icons ----------------------------------------------------------------------------

def dosha_icon(i):
    colors = ["#7aa7d9", "#ee8a45", "#4fa268"]
    ring = ["#4f7fb5", "#c9622a", "#357a4a"]
    back = (f'<circle cx="32" cy="32" r="30" fill="{colors[i]}" stroke="{ring[i]}" '
            f'stroke-width="2.5"/>\n')
    white = 'fill="none" stroke="#ffffff" stroke-width="3.2" stroke-linecap="round"'
    if i == 0:
        # Air: three gusts of wind curling at their ends.
        sign = (f'<path d="M13,24 H36 C43,24 45,15 39,13 C35,12 33,16 35,18" {white}/>\n'
                f'<path d="M11,33 H45 C52,33 54,42 48,44 C44,45 42,41 44,39" {white}/>\n'
                f'<path d="M17,42 H30 C36,42 37,50 32,51" {white}/>\n')
    elif i == 1:
        # Fire: a flame with its inner tongue.
        sign = ('<path d="M32,10 C36,20 46,25 46,37 C46,46 40,52 32,52 C24,52 18,46 18,37 '
                'C18,30 22,26 25,22 C25,28 28,31 30,31 C30,24 29,17 32,10 Z" fill="#ffffff"/>\n'
                f'<path d="M32,32 C35,37 39,40 39,44 C39,48 36,50 32,50 C28,50 25,48 25,44 '
                f'C25,40 29,37 32,32 Z" fill="{colors[i]}"/>\n')
    else:
        # Water and earth: a drop over a ground line.
        sign = ('<path d="M32,9 C36,18 44,26 44,35 C44,42 38,47 32,47 C26,47 20,42 20,35 '
                'C20,26 28,18 32,9 Z" fill="#ffffff"/>\n'
                f'<path d="M14,53 H50" {white}/>\n'
                f'<path d="M27,37 C27,40 29,42 32,42" fill="none" stroke="{colors[i]}" '
                f'stroke-width="2.4" stroke-linecap="round"/>\n')
    return svg(64, 64, back + sign)


# ---- Background of the colour view ----------------------------------------------------------

def background():
    rnd = random.Random(7)
    parts = [
        '<defs>',
        '<radialGradient id="sky" cx="800" cy="430" r="900" gradientUnits="userSpaceOnUse">',
        '<stop offset="0" stop-color="#3a3f8f"/>',
        '<stop offset="0.35" stop-color="#222861"/>',
        '<stop offset="0.75" stop-color="#10143a"/>',
        '<stop offset="1" stop-color="#070920"/>',
        '</radialGradient>',
        '<radialGradient id="halo" cx="800" cy="430" r="420" gradientUnits="userSpaceOnUse">',
        '<stop offset="0" stop-color="#a48cff" stop-opacity="0.35"/>',
        '<stop offset="1" stop-color="#a48cff" stop-opacity="0"/>',
        '</radialGradient>',
        '</defs>',
        '<rect width="1600" height="1000" fill="url(#sky)"/>',
        '<circle cx="800" cy="430" r="420" fill="url(#halo)"/>',
    ]
    for r in range(120, 900, 95):
        parts.append(f'<circle cx="800" cy="430" r="{r}" fill="none" stroke="#ffffff" '
                     f'stroke-opacity="0.05" stroke-width="2"/>')
    for i in range(36):
        a = 2 * math.pi * i / 36
        x = 800 + 1200 * math.cos(a)
        y = 430 + 1200 * math.sin(a)
        parts.append(f'<line x1="800" y1="430" x2="{x:.0f}" y2="{y:.0f}" stroke="#ffffff" '
                     f'stroke-opacity="0.025" stroke-width="14"/>')
    for _ in range(260):
        x = rnd.uniform(0, 1600)
        y = rnd.uniform(0, 1000)
        r = rnd.choice([0.8, 1.0, 1.2, 1.6, 2.2])
        o = rnd.uniform(0.25, 0.9)
        parts.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r}" fill="#ffffff" '
                     f'fill-opacity="{o:.2f}"/>')
    return svg(1600, 1000, "\n".join(parts) + "\n")


def main():
    for woman in (False, True):
        person = "woman" if woman else "man"
        write(IMAGES, f"{person}-chakra.svg", seated(woman, False))
        write(IMAGES, f"{person}-chakra-black.svg", seated(woman, True))
    write(IMAGES, "vertebras-front.svg", spine())
    for k in range(7):
        write(IMAGES, f"chakra_{k + 1}_white.svg", chakra_symbol(k))
    for i in range(3):
        write(IMAGES, f"dosha{i + 1}.svg", dosha_icon(i))
    write(ARTWORK, "chakrasbg.svg", background())


if __name__ == "__main__":
    main()
