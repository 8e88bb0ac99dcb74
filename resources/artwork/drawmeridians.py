#!/usr/bin/env python3
"""Draws the twelve meridian pictures of the Yin Yang page as SVG files.

Run from the repository root: python3 resources/artwork/drawmeridians.py
It writes resources/artwork/meridians/<name>.svg. The program loads PNG files: each SVG is
rendered with Qt's SVG renderer on a transparent background at 300 x 540 into
res/images/meridians/<name>.png and at 600 x 1080 into <name>@2x.png.

Each picture is a standing figure seen from the front (the urinary bladder from the back) with
the course of one meridian drawn on both sides of the body and its points marked.
"""

import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "artwork", "meridians")
WIDTH, HEIGHT = 300, 540

# Half of the figure (the viewer's left side), mirrored for the other half.
HALF_BODY = (
    "M150,80 L140,80 L139,92 C120,96 101,98 92,106 C84,116 80,140 76,170 L66,230 L54,290 "
    "C50,300 45,318 50,331 C56,336 63,331 65,318 L69,296 L85,232 L96,178 L102,146 "
    "L107,200 C109,230 106,255 102,280 C100,300 101,320 105,340 L113,420 L119,505 "
    "C117,518 106,527 111,535 L141,535 L140,510 L141,420 L146,335 L150,326 Z"
)

MERIDIANS = {
    "lungs-meridian": ("#0096d6", "front",
                       [(118, 112), (101, 113), (86, 148), (75, 205), (63, 284), (50, 326)]),
    "intestine-meridian": ("#4516a0", "front",
                           [(55, 331), (58, 286), (71, 206), (83, 150), (95, 104), (122, 96),
                            (137, 88), (139, 66), (144, 54)]),
    "stomach-meridian": ("#e87d1d", "front",
                         [(140, 42), (136, 66), (138, 88), (128, 101), (124, 130), (126, 200),
                          (130, 258), (127, 300), (123, 380), (127, 416), (130, 480), (132, 518),
                          (136, 533)]),
    "spleen-meridian": ("#c8a000", "front",
                        [(141, 533), (140, 504), (142, 420), (145, 342), (128, 300), (117, 270),
                         (112, 200), (111, 142), (118, 118)]),
    "heart-meridian": ("#d31145", "front",
                       [(103, 142), (96, 172), (88, 232), (71, 297), (63, 329)]),
    "small-intestine-meridian": ("#b0306a", "front",
                                 [(62, 332), (67, 300), (83, 236), (97, 170), (101, 110),
                                  (120, 98), (136, 84), (133, 60), (125, 47)]),
    "urinary-bladder-meridian": ("#006d8f", "back",
                                 [(146, 14), (144, 40), (140, 78), (138, 100), (138, 280),
                                  (128, 305), (126, 400), (128, 470), (121, 508), (109, 533)]),
    "kidney-meridian": ("#1f5fbf", "front",
                        [(131, 533), (141, 506), (144, 420), (147, 340), (143, 300), (143, 200),
                         (141, 112)]),
    "pericardium-meridian": ("#a3158a", "front",
                             [(119, 128), (104, 140), (91, 176), (79, 235), (63, 292), (56, 335)]),
    "triple-burner-meridian": ("#6a8f00", "front",
                               [(59, 333), (64, 290), (76, 232), (90, 170), (99, 106), (118, 98),
                                (133, 86), (122, 50), (131, 30)]),
    "gallblader-meridian": ("#00a14b", "front",
                            [(133, 40), (124, 28), (123, 50), (130, 24), (134, 86), (111, 103),
                             (108, 160), (106, 230), (102, 290), (106, 370), (114, 418),
                             (118, 490), (120, 510), (112, 534)]),
    "liver-meridian": ("#2e7d32", "front",
                       [(142, 533), (138, 514), (141, 430), (145, 345), (138, 305), (124, 250),
                        (121, 166)]),
}


def mirror(points):
    return [(WIDTH - x, y) for x, y in points]


def smooth_path(points):
    """A Catmull-Rom curve through the points as cubic segments."""
    if len(points) < 2:
        return ""
    d = f"M{points[0][0]},{points[0][1]}"
    for i in range(len(points) - 1):
        p0 = points[i - 1] if i > 0 else points[i]
        p1, p2 = points[i], points[i + 1]
        p3 = points[i + 2] if i + 2 < len(points) else p2
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f" C{c1[0]:.1f},{c1[1]:.1f} {c2[0]:.1f},{c2[1]:.1f} {p2[0]},{p2[1]}"
    return d


def figure(view):
    # Each half is filled closed and outlined open, so no line runs down the middle.
    outline = HALF_BODY[:-2]
    half = (f'<path d="{HALF_BODY}" fill="#e9ecef"/>'
            f'<path d="{outline}" fill="none" stroke="#8a9096" stroke-width="1.4" '
            'stroke-linejoin="round"/>')
    body = (half + f'<g transform="translate({WIDTH},0) scale(-1,1)">{half}</g>'
            '<rect x="140" y="78" width="20" height="16" fill="#e9ecef"/>'
            '<ellipse cx="150" cy="46" rx="25" ry="32" fill="#e9ecef" stroke="#8a9096" '
            'stroke-width="1.4"/>')
    if view == "front":
        body += ('<ellipse cx="140" cy="42" rx="3.5" ry="2" fill="#8a9096"/>'
                 '<ellipse cx="160" cy="42" rx="3.5" ry="2" fill="#8a9096"/>'
                 '<path d="M144,62 Q150,66 156,62" fill="none" stroke="#8a9096" stroke-width="1.2"/>'
                 '<circle cx="124" cy="132" r="2" fill="#b0b6bc"/>'
                 '<circle cx="176" cy="132" r="2" fill="#b0b6bc"/>')
    else:
        body += '<path d="M150,96 L150,290" stroke="#b0b6bc" stroke-width="1.4" stroke-dasharray="3 3"/>'
    return body


def meridian(color, points):
    parts = []
    for side in (points, mirror(points)):
        parts.append(f'<path d="{smooth_path(side)}" fill="none" stroke="{color}" '
                     'stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>')
        for x, y in side:
            parts.append(f'<circle cx="{x}" cy="{y}" r="3.2" fill="#ffffff" stroke="{color}" '
                         'stroke-width="1.6"/>')
        x, y = side[0]
        parts.append(f'<circle cx="{x}" cy="{y}" r="4.5" fill="{color}"/>')
    return "".join(parts)


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, (color, view, points) in MERIDIANS.items():
        text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
                f'viewBox="0 0 {WIDTH} {HEIGHT}">\n{figure(view)}\n{meridian(color, points)}\n</svg>\n')
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(text)


if __name__ == "__main__":
    main()
