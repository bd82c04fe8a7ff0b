#!/usr/bin/env python3
"""The day map: one long drawing of a road past the 28 bingo cities, baked in strips, and the
layout fragment that puts each city's marker where the road passes it.

Run from the top of the tree; it writes
  assets/ui/daymap/map.svg               the whole journey, a template cut into strips by `top`
  assets/ui/daymap/daymap.manifest       the strips and the map's own interface pieces
  assets/layouts/scroll_scene/Cities.csb the 28 city buttons at their places on the road
and is deterministic: the same script always writes the same files.
"""

import math
import os
import random

WIDTH = 1136
HEIGHT = 5550
STRIP = 925  # six strips of the map
FIRST_CITY_Y = 4810  # content y of the first city (origin bottom left)
CITY_STEP = 172.5
RIGHTMOST_CITY_X = 948

CITIES = [
    ("Chicago", "Chicago"), ("HongKong", "Hong Kong"), ("Italy", "Italy"), ("Switzerland", "Switzerland"),
    ("Milan", "Milan"), ("GrandCanyon", "Grand Canyon"), ("China", "China"), ("Montreal", "Montreal"),
    ("Bali", "Bali"), ("Holland", "Holland"), ("Wales", "Wales"), ("VirginIslands", "Virgin Islands"),
    ("Scotland", "Scotland"), ("Paris", "Paris"), ("Germany", "Germany"), ("England", "England"),
    ("Vegas", "Vegas"), ("Mexico", "Mexico"), ("Ireland", "Ireland"), ("Aspen", "Aspen"),
    ("Hawaii", "Hawaii"), ("Monaco", "Monaco"), ("Jamaica", "Jamaica"), ("Norway", "Norway"),
    ("Havana", "Havana"), ("Madagascar", "Madagascar"), ("Miami", "Miami"), ("Belgium", "Belgium"),
]

# What grows beside the road near each city, by the city's index: the scenery changes along the
# journey as the places do.
BIOMES = [
    ("meadow", range(0, 4)), ("canyon", range(4, 7)), ("forest", range(7, 9)), ("islands", range(8, 12)),
    ("meadow", range(12, 16)), ("desert", range(16, 18)), ("snow", range(18, 20)),
    ("islands", range(20, 23)), ("snow", range(23, 24)), ("islands", range(24, 28)),
]

SCENERY = {
    "meadow": ["deciduous-tree", "deciduous-tree", "evergreen-tree", "house", "tulip", "sunflower",
               "ewe", "cow", "blossom", "herb"],
    "canyon": ["rock", "cactus", "desert", "mountain", "herb", "rock"],
    "forest": ["evergreen-tree", "evergreen-tree", "deciduous-tree", "mushroom", "camping", "fallen-leaf"],
    "islands": ["palm-tree", "palm-tree", "hibiscus", "sailboat", "tropical-fish", "hut"],
    "desert": ["cactus", "cactus", "rock", "desert", "herb"],
    "snow": ["snow-capped-mountain", "evergreen-tree", "snowman-without-snow", "evergreen-tree"],
}

GROUND = {
    "meadow": ("#7ccf5a", "#5fb548"),
    "canyon": ("#e9b16d", "#d38d4a"),
    "forest": ("#5fb548", "#3f9a3c"),
    "islands": ("#58c8e8", "#2e9fd1"),
    "desert": ("#f2d38c", "#e5b966"),
    "snow": ("#eef6fb", "#cfe2ee"),
}


def city_points():
    """Content points (origin bottom left) of the 28 cities: a wave from side to side, whose right
    crests stay left of the leaderboard button, so that no city's name passes under it."""
    points = []
    for i in range(len(CITIES)):
        x = min(568 + 400 * math.cos(i * math.pi / 3), RIGHTMOST_CITY_X)
        y = FIRST_CITY_Y - i * CITY_STEP
        points.append((round(x), round(y)))
    return points


def to_svg(p):
    return (p[0], HEIGHT - p[1])


def biome_of(index):
    for name, span in BIOMES:
        if index in span:
            return name
    return "meadow"


def smooth_path(pts):
    """A smooth SVG path through the points: Catmull-Rom as cubic curves."""
    d = [f"M{pts[0][0]:.0f} {pts[0][1]:.0f}"]
    for k in range(len(pts) - 1):
        p0 = pts[max(k - 1, 0)]
        p1, p2 = pts[k], pts[k + 1]
        p3 = pts[min(k + 2, len(pts) - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d.append(f"C{c1[0]:.0f} {c1[1]:.0f} {c2[0]:.0f} {c2[1]:.0f} {p2[0]:.0f} {p2[1]:.0f}")
    return " ".join(d)


def road_path(points):
    """The road through the cities, from the start gate."""
    pts = [(880, 160)] + [to_svg(p) for p in points] + [(568, HEIGHT - 20)]
    return smooth_path(pts), pts


def sample_road(pts, step=12):
    """Points along the road's polyline, to keep scenery off it."""
    out = []
    for a, b in zip(pts, pts[1:]):
        n = max(1, int(math.dist(a, b) / step))
        for k in range(n):
            t = k / n
            out.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
    return out


def ground(points):
    """Bands of ground colour, one per stretch of the road, blended into each other."""
    parts = ['<linearGradient id="land" x1="0" y1="0" x2="0" y2="1">']
    stops = [(0.0, "#9fdc74")]
    for i, p in enumerate(points):
        stops.append((to_svg(p)[1] / HEIGHT, GROUND[biome_of(i)][0]))
    stops.append((1.0, GROUND[biome_of(len(points) - 1)][0]))
    for offset, colour in stops:
        parts.append(f'<stop offset="{offset:.4f}" stop-color="{colour}"/>')
    parts.append("</linearGradient>")
    return parts


def soft_patches(rng, points):
    """Lighter and darker patches that keep the ground from looking flat."""
    out = []
    for i, p in enumerate(points):
        light, dark = GROUND[biome_of(i)]
        sx, sy = to_svg(p)
        for _ in range(5):
            x = rng.uniform(0, WIDTH)
            y = sy + rng.uniform(-120, 120)
            rx, ry = rng.uniform(120, 260), rng.uniform(50, 110)
            colour = rng.choice([light, dark, "#ffffff"])
            opacity = 0.18 if colour == "#ffffff" else 0.35
            out.append(f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{rx:.0f}" ry="{ry:.0f}" fill="{colour}" '
                       f'fill-opacity="{opacity}"/>')
    return out


def water(points):
    """The sea beside the island stretches: a shore on the side the road leaves free."""
    out = []
    for i, p in enumerate(points):
        if biome_of(i) != "islands":
            continue
        sx, sy = to_svg(p)
        side = 0 if sx > WIDTH / 2 else WIDTH
        out.append(f'<ellipse cx="{side}" cy="{sy:.0f}" rx="380" ry="150" fill="#2e9fd1"/>')
        out.append(f'<ellipse cx="{side}" cy="{sy:.0f}" rx="350" ry="128" fill="#58c8e8"/>')
        for k in range(3):
            wx = side + (1 if side == 0 else -1) * (90 + 80 * k)
            wy = sy - 40 + 40 * k
            out.append(f'<path d="M{wx - 24:.0f} {wy:.0f} q12 -10 24 0 t24 0" fill="none" stroke="#ffffff" '
                       f'stroke-opacity="0.7" stroke-width="4" stroke-linecap="round"/>')
    return out


def scenery(rng, points, road):
    out = []
    placed = []
    svg_cities = [to_svg(p) for p in points]
    for i, p in enumerate(svg_cities):
        kinds = SCENERY[biome_of(i)]
        tries = 0
        count = 0
        while count < 9 and tries < 400:
            tries += 1
            x = rng.uniform(40, WIDTH - 40)
            y = p[1] + rng.uniform(-CITY_STEP / 2, CITY_STEP / 2)
            size = rng.uniform(46, 78)
            if min(math.dist((x, y), r) for r in road) < 58 + size / 2:
                continue
            if min(math.dist((x, y), c) for c in svg_cities) < 130:
                continue
            if any(math.dist((x, y), q) < (size + s) / 2 + 6 for q, s in placed):
                continue
            placed.append(((x, y), size))
            count += 1
    for (x, y), size in sorted(placed, key=lambda e: e[0][1]):
        # Which kind stands here follows the stretch the point belongs to.
        nearest = min(range(len(svg_cities)), key=lambda k: abs(svg_cities[k][1] - y))
        kind = rng.choice(SCENERY[biome_of(nearest)])
        out.append(f'<ellipse cx="{x:.0f}" cy="{y + size * 0.42:.0f}" rx="{size * 0.42:.0f}" '
                   f'ry="{size * 0.12:.0f}" fill="#000" fill-opacity="0.16"/>')
        out.append(f"${{icon:{kind} {x - size / 2:.0f} {y - size / 2:.0f} {size:.0f} {size:.0f}}}")
    return out


def start_area():
    """The top of the map, where the journey begins: a gate over the road, a signpost and the sky's
    visitors."""
    return [
        '<g transform="translate(880 250)">',
        '<rect x="-120" y="-70" width="20" height="150" rx="6" fill="#8e5a2b" stroke="#2a1463" stroke-width="4"/>',
        '<rect x="100" y="-70" width="20" height="150" rx="6" fill="#8e5a2b" stroke="#2a1463" stroke-width="4"/>',
        '<path d="M-150 -60 Q0 -120 150 -60 V-10 Q0 -70 -150 -10 Z" fill="#e8253a" stroke="#2a1463" '
        'stroke-width="5" stroke-linejoin="round"/>',
        '<path d="M-140 -52 Q0 -108 140 -52 V-38 Q0 -92 -140 -38 Z" fill="#ffffff" fill-opacity="0.3"/>',
        '</g>',
        "${icon:chequered-flag 735 150 60 60}", "${icon:chequered-flag 965 150 60 60}",
        '<g transform="translate(700 420) rotate(-4)"><rect x="-8" y="0" width="16" height="110" fill="#8e5a2b" stroke="#2a1463" stroke-width="4"/>'
        '<path d="M-110 -40 H90 L120 -8 L90 24 H-110 Z" fill="#f7dfa6" stroke="#2a1463" stroke-width="5" stroke-linejoin="round"/>'
        '<text x="0" y="-1" font-family="Dosis" font-weight="800" font-size="36" fill="#2a1463" text-anchor="middle">Chicago</text>'
        '<path d="M-110 36 H90 L120 68 L90 100 H-110 Z" fill="#ffe27a" stroke="#2a1463" stroke-width="5" stroke-linejoin="round" transform="translate(0 -2)"/>'
        '<text x="0" y="80" font-family="Dosis" font-weight="800" font-size="30" fill="#2a1463" text-anchor="middle">Start here</text></g>',
        "${icon:airplane 180 120 120 120}", "${icon:cloud 380 60 150 110}", "${icon:cloud 60 300 130 90}",
        "${icon:sun-behind-cloud 560 180 140 140}", "${icon:rainbow 250 330 240 170}",
        # The foot of the first screen stays clear between the compass and the signpost, where the
        # map switches lie.
        "${icon:world-map 120 470 170 170}", "${icon:compass 330 520 90 90}",
        "${icon:deciduous-tree 730 545 90 90}", "${icon:evergreen-tree 825 565 70 70}",
        "${icon:house 500 470 80 80}", "${icon:tulip 448 512 44 44}", "${icon:tulip 590 524 40 40}",
    ]


def write_map(points):
    rng = random.Random(11)
    d, pts = road_path(points)
    road = sample_road(pts)
    body = ["<!--#default top=\"0\"-->",
            f'<svg xmlns="http://www.w3.org/2000/svg" width="${{w}}" height="${{h}}" '
            f'viewBox="0 ${{top}} {WIDTH} {STRIP}">',
            "<!-- The day map's journey, written by tools/art/daymap.py; change that script, not this file. -->",
            "<defs>"]
    body += ground(points)
    body.append("</defs>")
    body.append(f'<rect width="{WIDTH}" height="{HEIGHT}" fill="url(#land)"/>')
    body += soft_patches(rng, points)
    body += water(points)
    body += [
        f'<path d="{d}" fill="none" stroke="#000" stroke-opacity="0.2" stroke-width="74" '
        'stroke-linecap="round" transform="translate(0 8)"/>',
        f'<path d="{d}" fill="none" stroke="#b8742f" stroke-width="68" stroke-linecap="round"/>',
        f'<path d="{d}" fill="none" stroke="#f7dfa6" stroke-width="56" stroke-linecap="round"/>',
        f'<path d="{d}" fill="none" stroke="#ffffff" stroke-opacity="0.85" stroke-width="6" '
        'stroke-dasharray="22 20" stroke-linecap="round"/>',
    ]
    for p in points:
        sx, sy = to_svg(p)
        body.append(f'<ellipse cx="{sx}" cy="{sy + 62}" rx="88" ry="30" fill="#000" fill-opacity="0.18"/>')
        body.append(f'<ellipse cx="{sx}" cy="{sy + 56}" rx="82" ry="27" fill="#fff6e5" stroke="#b8742f" '
                    'stroke-width="5"/>')
    body += start_area()
    body += scenery(rng, points, road)
    body.append("</svg>")
    with open("assets/ui/daymap/map.svg", "w") as f:
        f.write("\n".join(body) + "\n")


UI = [
    # The strips of the journey, from the top of the map down.
    *[f'"scroll_scene/map_{k}.jpg" ui/daymap/map.svg w={WIDTH} h={STRIP} top={k * STRIP} density=1 quality=84'
      for k in range(HEIGHT // STRIP)],
    # A city's name under its marker.
    '"scroll_scene/nameplate.png" kit/panel.svg w=180 h=44 r=22 face=fff6e5 face2=f3e6cc rim=ffd04a '
    'rimdark=e08a00 edge=2a1463 rimw=8 shadeinw=10',
    # Scroll hints.
    '"scroll_scene/arrowDown.png" kit/glyphbutton.svg w=64 h=64 light=fff1a8 base=ffb21e dark=b86200 '
    'edge=ffffff glyph="M30 40 L50 62 L70 40"',
    '"scroll_scene/arrowUp.png" kit/glyphbutton.svg w=64 h=64 light=fff1a8 base=ffb21e dark=b86200 '
    'edge=ffffff glyph="M30 60 L50 38 L70 60"',
    # The status bar: counters on light fields, so that their black figures read.
    '"scroll_scene/counter.png" kit/pill.svg w=190 h=46 r=23 top=fff6e5 bottom=efe0c4 rim=ffb21e',
    '"scroll_scene/levelfield.png" kit/pill.svg w=232 h=46 r=23 top=fff6e5 bottom=efe0c4 rim=ffb21e',
    '"scroll_scene/star.png" icon:star w=58',
    '"scroll_scene/power.png" kit/emblem.svg w=58 h=58 light=8a5ae0 base=4b2399 dark=2a1463 '
    'icon=high-voltage pad=18.0 size=64 text="" fs=22',
    # The buttons around the map.
    '"scroll_scene/gift.png" kit/roundbutton.svg w=76 h=76 light=ff7d7d base=e8253a dark=8e0c1e '
    'edge=ffffff icon=wrapped-gift pad=20 size=60',
    '"scroll_scene/slots.png" kit/roundbutton.svg w=76 h=76 light=fff1a8 base=ffb21e dark=b86200 '
    'edge=ffffff icon=slot-machine pad=20 size=60',
    '"scroll_scene/friends.png" kit/roundbutton.svg w=76 h=76 light=7fc4ff base=1f86e0 dark=0b4793 '
    'edge=ffffff icon=handshake pad=20 size=60',
    '"scroll_scene/daily.png" kit/roundbutton.svg w=76 h=76 light=8ff56a base=34b521 dark=16761a '
    'edge=ffffff icon=coin pad=20 size=60',
    '"scroll_scene/map_day.png" kit/roundbutton.svg w=72 h=72 light=8ff56a base=34b521 dark=16761a '
    'edge=ffffff icon=world-map pad=20 size=60',
    '"scroll_scene/map_slots.png" kit/roundbutton.svg w=72 h=72 light=fff1a8 base=ffb21e dark=b86200 '
    'edge=ffffff icon=slot-machine pad=20 size=60',
    '"scroll_scene/map_highroller.png" kit/roundbutton.svg w=72 h=72 light=8a5ae0 base=4b2399 '
    'dark=2a1463 edge=ffffff icon=crown pad=20 size=60',
    '"scroll_scene/map_limited.png" kit/roundbutton.svg w=72 h=72 light=ff9ad5 base=d9469b dark=8a1a5c '
    'edge=ffffff icon=castle pad=20 size=60',
    '"scroll_scene/map_vip.png" kit/roundbutton.svg w=72 h=72 light=7fe6ff base=16a9d9 dark=0b5f86 '
    'edge=ffffff icon=gem-stone pad=20 size=60',
    '"scroll_scene/sidepanel.png" kit/panel.svg w=300 h=420 r=24 face=fff6e5 face2=f3e6cc rim=ffd04a '
    'rimdark=e08a00 edge=2a1463 rimw=16 shadeinw=30',
    '"scroll_scene/connect.png" kit/button.svg w=220 h=64 r=32.0 light=7fc4ff base=1f86e0 dark=0b4793 '
    'edge=06295a text=CONNECT fs=32 ink=ffffff ty=43',
    # The play panel's frame, title ribbon and card-cost box.
    '"play_panel/frame.png" ui/daymap/frame.svg w=600 h=352',
    '"play_panel/ribbon.png" kit/ribbon.svg w=420 h=105 light=ff7d7d base=e8253a dark=8e0c1e text="" '
    'fs=40 ink=ffffff',
    '"play_panel/back.png" kit/panel.svg w=1136 h=640 r=24 face=5a2bb0 face2=2a1463 rim=4b2399 '
    'rimdark=2a1463 edge=160838 rimw=4 shadeinw=60',
    '"play_panel/infobox.png" kit/panel.svg w=176 h=170 r=20 face=fff6e5 face2=f3e6cc rim=ffd04a '
    'rimdark=e08a00 edge=2a1463 rimw=12 shadeinw=20',
    '"play_panel/unlock.png" kit/panel.svg w=400 h=70 r=35 face=2a1463 face2=4b2399 rim=ffd04a '
    'rimdark=e08a00 edge=160838 rimw=8 shadeinw=10',
    # The player menu.
    '"menu/panel.png" kit/panel.svg w=400 h=600 r=28 face=4b2399 face2=2a1463 rim=ffd04a rimdark=e08a00 '
    'edge=160838 rimw=16 shadeinw=30',
    '"menu/row.png" kit/panel.svg w=340 h=64 r=32 face=fff6e5 face2=f3e6cc rim=ffd04a rimdark=e08a00 '
    'edge=2a1463 rimw=6 shadeinw=8',
    '"menu/album.png" kit/roundbutton.svg w=84 h=84 light=fff1a8 base=ffb21e dark=b86200 edge=ffffff '
    'icon=books pad=20 size=60',
    '"menu/facebook.png" kit/roundbutton.svg w=84 h=84 light=7fc4ff base=1f86e0 dark=0b4793 edge=ffffff '
    'icon=globe-showing-europe-africa pad=20 size=60',
    '"menu/rate.png" kit/roundbutton.svg w=84 h=84 light=fff1a8 base=ffb21e dark=b86200 edge=ffffff '
    'icon=star pad=20 size=60',
    '"menu/link.png" kit/roundbutton.svg w=84 h=84 light=8ff56a base=34b521 dark=16761a edge=ffffff '
    'icon=link pad=20 size=60',
    '"menu/mail.png" kit/roundbutton.svg w=84 h=84 light=ff7d7d base=e8253a dark=8e0c1e edge=ffffff '
    'icon=envelope pad=20 size=60',
    # The power-up shop.
    '"top_icons/panel.png" kit/panel.svg w=780 h=500 r=30 face=fff6e5 face2=f3e6cc rim=ffd04a '
    'rimdark=e08a00 edge=2a1463 rimw=18 shadeinw=34',
    '"top_icons/pack.png" kit/panel.svg w=220 h=230 r=24 face=5a2bb0 face2=3a1a7d rim=ffd04a '
    'rimdark=e08a00 edge=2a1463 rimw=12 shadeinw=22',
    '"top_icons/buy.png" kit/button.svg w=180 h=60 r=30.0 light=8ff56a base=34b521 dark=16761a '
    'edge=0d4d12 text="" fs=32 ink=ffffff ty=41',
    '"top_icons/slot.png" kit/panel.svg w=80 h=104 r=16 face=ffffff face2=f1ecf7 rim=ffd04a '
    'rimdark=e08a00 edge=2a1463 rimw=6 shadeinw=10',
]


def write_manifest():
    lines = ["# The day map's journey and its own interface pieces.",
             "# Written by tools/art/daymap.py; change that script, not this file."] + UI
    with open("assets/ui/daymap/daymap.manifest", "w") as f:
        f.write("\n".join(lines) + "\n")


def write_cities(points):
    lines = ["<!-- The 28 city buttons at their places on the road, tagged by their index.",
             "     Written by tools/art/daymap.py; change that script, not this file. -->",
             '<layout size="1136,5550">']
    for i, ((key, title), (x, y)) in enumerate(zip(CITIES, points)):
        lines.append(f'  <include file="scroll_scene/City.csb" tag="{i}" pos="{x},{y}">')
        lines.append(f'    <var name="place" value="{key}"/><var name="title" value="{title}"/>')
        lines.append("  </include>")
    lines.append("</layout>")
    with open("assets/layouts/scroll_scene/Cities.csb", "w") as f:
        f.write("\n".join(lines) + "\n")


FRAME = """<svg xmlns="http://www.w3.org/2000/svg" width="${w}" height="${h}" viewBox="0 0 600 352">
  <!-- The play panel's frame: a gold rim around the city's picture, open in the middle. -->
  <defs>
    <linearGradient id="rim" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#ffe27a"/><stop offset="0.5" stop-color="#ffb21e"/>
      <stop offset="1" stop-color="#e08a00"/>
    </linearGradient>
  </defs>
  <path fill-rule="evenodd" fill="#2a1463"
        d="M30 0 H570 A30 30 0 0 1 600 30 V322 A30 30 0 0 1 570 352 H30 A30 30 0 0 1 0 322 V30 A30 30 0 0 1 30 0 Z
           M34 18 H566 A16 16 0 0 1 582 34 V318 A16 16 0 0 1 566 334 H34 A16 16 0 0 1 18 318 V34 A16 16 0 0 1 34 18 Z"/>
  <path fill-rule="evenodd" fill="url(#rim)"
        d="M30 4 H570 A26 26 0 0 1 596 30 V322 A26 26 0 0 1 570 348 H30 A26 26 0 0 1 4 322 V30 A26 26 0 0 1 30 4 Z
           M32 16 H568 A16 16 0 0 1 584 32 V320 A16 16 0 0 1 568 336 H32 A16 16 0 0 1 16 320 V32 A16 16 0 0 1 32 16 Z"/>
  <path d="M30 6 H570 A24 24 0 0 1 594 30 V40 H6 V30 A24 24 0 0 1 30 6 Z" fill="#fff" fill-opacity="0.25"/>
</svg>
"""


def main():
    os.makedirs("assets/ui/daymap", exist_ok=True)
    points = city_points()
    write_map(points)
    write_manifest()
    write_cities(points)
    with open("assets/ui/daymap/frame.svg", "w") as f:
        f.write(FRAME)


if __name__ == "__main__":
    main()
