#!/usr/bin/env python3
"""The high-roller and VIP maps, each an illustrated scene of its own.

The high-roller map is a golden road that climbs from a palace garden through the desert, a dusty
road, a wicked garden, old Verona and an amusement park to the clouds of Olympus and the stars of
the zodiac; it scrolls. The VIP map is one night-time boulevard with three venues: a cabaret
theatre, a honeymoon beach and a harbour of uniforms.

Run from the top of the tree; it writes
  assets/ui/specialmaps/highroller.svg     the high-roller journey, a template cut into strips by `top`
  assets/ui/specialmaps/vip.svg            the VIP boulevard
  assets/ui/specialmaps/specialmaps.manifest
  assets/layouts/highRoller/Cities.csb     the eight city buttons at their places on the road
and is deterministic: the same script always writes the same files.
"""

import math
import os
import random

OUT = 'assets/ui/specialmaps'
WIDTH = 1136
HR_HEIGHT = 2700
HR_STRIP = 900
HR_FIRST_Y = 330  # content y of the first city (origin bottom left)
HR_STEP = 300

HR_CITIES = [
    ('RoyalFamily', 'Royal Family'), ('Cleopatra', 'Cleopatra'), ('BonnieAndClyde', 'Bonnie & Clyde'),
    ('WickedGarden', 'Wicked Garden'), ('RomeoAndJuliet', 'Romeo & Juliet'),
    ('AmusementPark', 'Tarv Amusement Park'), ('Olympus', 'Olympus'), ('Zodiac', 'Zodiac'),
]

# Ground colour of each stretch, from the palace garden at the bottom to the night at the top.
HR_GROUND = ['#7cc86a', '#f2cf86', '#dca46a', '#2f5a3e', '#d69c74', '#6a3aa8', '#bcd8f5', '#1c1248']

HR_SCENERY = [
    ['deciduous-tree', 'tulip', 'fountain', 'evergreen-tree', 'rose', 'tulip'],
    ['palm-tree', 'cactus', 'camel', 'rock', 'scorpion', 'palm-tree'],
    ['cactus', 'rock', 'horse', 'money-bag', 'cactus', 'rock'],
    ['wilted-flower', 'mushroom', 'spider-web', 'bat', 'evergreen-tree', 'rose'],
    ['rose', 'cherry-blossom', 'house-with-garden', 'grapes', 'violin', 'rose'],
    ['balloon', 'lollipop', 'admission-tickets', 'popcorn', 'balloon', 'kite'],
    ['cloud', 'amphora', 'olive', 'dove', 'cloud', 'cloud'],
    ['star', 'sparkles', 'shooting-star', 'comet', 'star', 'telescope'],
]

ZODIAC = ['aries', 'taurus', 'gemini', 'cancer', 'leo', 'virgo', 'libra', 'scorpio', 'sagittarius',
          'capricorn', 'aquarius', 'pisces']


def icon(name, x, y, size):
    return '${icon:%s %.0f %.0f %.0f %.0f}' % (name, x - size / 2, y - size / 2, size, size)


def shadow(x, y, rx, ry, opacity=0.18):
    return f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{rx:.0f}" ry="{ry:.0f}" fill="#000" fill-opacity="{opacity}"/>'


# ---- the high-roller journey ---------------------------------------------------------------------

def hr_points():
    """Content points of the eight cities: side to side up the map."""
    return [(360 if i % 2 == 0 else 776, HR_FIRST_Y + HR_STEP * i) for i in range(len(HR_CITIES))]


def to_svg(p, height):
    return (p[0], height - p[1])


def smooth_path(pts):
    d = [f'M{pts[0][0]:.0f} {pts[0][1]:.0f}']
    for k in range(len(pts) - 1):
        p0 = pts[max(k - 1, 0)]
        p1, p2 = pts[k], pts[k + 1]
        p3 = pts[min(k + 2, len(pts) - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d.append(f'C{c1[0]:.0f} {c1[1]:.0f} {c2[0]:.0f} {c2[1]:.0f} {p2[0]:.0f} {p2[1]:.0f}')
    return ' '.join(d)


def sample(pts, step=14):
    out = []
    for a, b in zip(pts, pts[1:]):
        n = max(1, int(math.dist(a, b) / step))
        for k in range(n):
            t = k / n
            out.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
    return out


def hr_ground(points):
    parts = ['<linearGradient id="land" x1="0" y1="0" x2="0" y2="1">']
    stops = [(0.0, HR_GROUND[-1])]
    for i in reversed(range(len(points))):
        stops.append((to_svg(points[i], HR_HEIGHT)[1] / HR_HEIGHT, HR_GROUND[i]))
    stops.append((1.0, HR_GROUND[0]))
    for offset, colour in stops:
        parts.append(f'<stop offset="{offset:.4f}" stop-color="{colour}"/>')
    parts.append('</linearGradient>')
    return parts


def palace(x, y):
    """Royal Family: a palace behind gates, with a flag and its guards."""
    out = [shadow(x, y + 96, 170, 20)]
    out.append(f'<rect x="{x - 150}" y="{y - 40}" width="300" height="130" fill="#efe3c8" stroke="#b89b6a" stroke-width="4"/>')
    out.append(f'<rect x="{x - 60}" y="{y - 90}" width="120" height="60" fill="#f7eedb" stroke="#b89b6a" stroke-width="4"/>')
    out.append(f'<path d="M{x - 75} {y - 90} L{x} {y - 130} L{x + 75} {y - 90} Z" fill="#e2d2b0" stroke="#b89b6a" stroke-width="4" stroke-linejoin="round"/>')
    for k in range(6):
        out.append(f'<rect x="{x - 50 + 18 * k}" y="{y - 28}" width="9" height="118" fill="#ffffff"/>')
    for row in range(2):
        for k in range(10):
            if 3 <= k <= 6:
                continue
            out.append(f'<rect x="{x - 138 + 28 * k}" y="{y - 22 + 50 * row}" width="14" height="26" rx="2" fill="#7f94c0"/>')
    out.append(f'<rect x="{x - 2}" y="{y - 190}" width="4" height="62" fill="#4a4a4a"/>')
    out.append(f'<path d="M{x + 2} {y - 188} h46 v28 h-46 z" fill="#6a2aa8"/>')
    out.append(icon('crown', x + 25, y - 174, 22))
    out += [icon('guard', x - 190, y + 50, 70), icon('guard', x + 190, y + 50, 70), icon('dog', x + 110, y + 110, 44)]
    return out


def pyramids(x, y):
    """Cleopatra: pyramids over the Nile, with a camel and palms."""
    out = [f'<path d="M{x - 220} {y + 110} Q{x} {y + 80} {x + 220} {y + 120} L{x + 220} {y + 150} Q{x} {y + 110} {x - 220} {y + 140} Z" fill="#3ea0d8"/>']
    for dx, s, c in [(-90, 1.0, '#e6b45c'), (70, 1.25, '#f0c46c'), (170, 0.7, '#d9a24c')]:
        h = 150 * s
        w = 130 * s
        bx, by = x + dx, y + 90
        out.append(f'<path d="M{bx - w} {by} L{bx} {by - h} L{bx + w} {by} Z" fill="{c}" stroke="#a06a2a" stroke-width="3" stroke-linejoin="round"/>')
        out.append(f'<path d="M{bx} {by - h} L{bx + w} {by} L{bx + w * 0.35} {by} Z" fill="#000" fill-opacity="0.14"/>')
    out += [icon('camel', x - 180, y + 70, 80), icon('palm-tree', x + 235, y + 30, 100), icon('sun', x - 150, y - 110, 70)]
    return out


def bank(x, y):
    """Bonnie & Clyde: a small-town bank on a dusty road and the getaway car."""
    out = [shadow(x, y + 92, 190, 18)]
    out.append(f'<rect x="{x - 120}" y="{y - 60}" width="240" height="150" fill="#c97b4a" stroke="#7a4020" stroke-width="4"/>')
    out.append(f'<rect x="{x - 130}" y="{y - 78}" width="260" height="26" fill="#8e4a26"/>')
    out.append(f'<text x="{x}" y="{y - 58}" font-family="Dosis" font-weight="800" font-size="22" fill="#ffe27a" text-anchor="middle">BANK</text>')
    for k in range(3):
        out.append(f'<rect x="{x - 96 + 70 * k}" y="{y - 30}" width="50" height="60" rx="6" fill="#3a2a40" stroke="#ffe27a" stroke-width="3"/>')
    out.append(f'<rect x="{x - 22}" y="{y + 40}" width="44" height="50" fill="#5a3020"/>')
    out += [icon('automobile', x + 180, y + 90, 100), icon('money-bag', x - 170, y + 80, 56), icon('cactus', x - 230, y + 40, 80)]
    return out


def gate(x, y):
    """Wicked Garden: an iron gate between thorny hedges, with roses and bats."""
    out = [shadow(x, y + 96, 200, 18, 0.3)]
    out.append(f'<rect x="{x - 230}" y="{y - 20}" width="120" height="110" rx="40" fill="#1f3d29"/>')
    out.append(f'<rect x="{x + 110}" y="{y - 20}" width="120" height="110" rx="40" fill="#1f3d29"/>')
    out.append(f'<rect x="{x - 110}" y="{y - 90}" width="22" height="180" fill="#2a2a38"/>')
    out.append(f'<rect x="{x + 88}" y="{y - 90}" width="22" height="180" fill="#2a2a38"/>')
    out.append(f'<path d="M{x - 88} {y - 40} Q{x} {y - 120} {x + 88} {y - 40}" fill="none" stroke="#2a2a38" stroke-width="10"/>')
    for k in range(9):
        bx = x - 80 + 20 * k
        out.append(f'<rect x="{bx}" y="{y - 60 + abs(k - 4) * 6}" width="6" height="{150 - abs(k - 4) * 6}" fill="#2a2a38"/>')
        out.append(f'<path d="M{bx - 4} {y - 60 + abs(k - 4) * 6} L{bx + 3} {y - 76 + abs(k - 4) * 6} L{bx + 10} {y - 60 + abs(k - 4) * 6} Z" fill="#2a2a38"/>')
    out += [icon('rose', x - 170, y + 40, 54), icon('rose', x + 170, y + 30, 54), icon('wilted-flower', x + 210, y + 70, 44),
            icon('bat', x - 130, y - 110, 50), icon('bat', x + 150, y - 130, 40), icon('crescent-moon', x + 40, y - 150, 50)]
    return out


def balcony(x, y):
    """Romeo & Juliet: a stone tower with its balcony, climbing roses and a letter."""
    out = [shadow(x, y + 96, 130, 18)]
    out.append(f'<rect x="{x - 80}" y="{y - 150}" width="160" height="240" fill="#e0c29a" stroke="#9a6a40" stroke-width="4"/>')
    for row in range(6):
        for k in range(4):
            out.append(f'<rect x="{x - 78 + 40 * k + (20 if row % 2 else 0)}" y="{y - 148 + 40 * row}" width="38" height="38" fill="none" stroke="#c8a67a" stroke-width="2"/>')
    out.append(f'<path d="M{x - 34} {y - 40} V{y - 100} A34 34 0 0 1 {x + 34} {y - 100} V{y - 40} Z" fill="#ffe9a8" stroke="#9a6a40" stroke-width="4"/>')
    out.append(f'<rect x="{x - 70}" y="{y - 44}" width="140" height="14" fill="#c8a67a" stroke="#9a6a40" stroke-width="3"/>')
    for k in range(7):
        out.append(f'<rect x="{x - 62 + 20 * k}" y="{y - 30}" width="8" height="26" fill="#c8a67a"/>')
    out.append(f'<path d="M{x - 80} {y + 90} C{x - 110} {y + 20} {x - 60} {y - 10} {x - 96} {y - 80}" fill="none" stroke="#3f8a3a" stroke-width="8"/>')
    out += [icon('rose', x - 100, y - 20, 40), icon('rose', x - 86, y + 40, 40), icon('love-letter', x + 140, y + 60, 60),
            icon('heart-with-ribbon', x + 20, y - 190, 56)]
    return out


def fairground(x, y):
    """Tarv Amusement Park: a wheel, a coaster and a tent under bunting."""
    out = [icon('ferris-wheel', x - 60, y - 20, 230), icon('roller-coaster', x + 160, y + 40, 140),
           icon('circus-tent', x - 200, y + 50, 110), icon('carousel-horse', x + 60, y + 90, 70),
           icon('balloon', x + 230, y - 90, 60)]
    for k in range(9):
        bx = x - 240 + 60 * k
        colour = ['#ff5a7a', '#ffd04a', '#5ad0ff'][k % 3]
        out.append(f'<path d="M{bx} {y - 150} l30 0 l-15 24 z" fill="{colour}"/>')
    out.insert(0, f'<path d="M{x - 250} {y - 150} Q{x} {y - 130} {x + 290} {y - 150}" fill="none" stroke="#fff6e5" stroke-width="3"/>')
    return out


def olympus(x, y):
    """Olympus: a mountain over the clouds with the temple of the gods on top."""
    out = [f'<path d="M{x - 190} {y + 100} L{x - 40} {y - 150} L{x + 60} {y - 60} L{x + 120} {y - 110} L{x + 250} {y + 100} Z" fill="#9aa8c0" stroke="#6a7890" stroke-width="4" stroke-linejoin="round"/>',
           f'<path d="M{x - 100} {y - 82} L{x - 40} {y - 150} L{x + 20} {y - 100} L{x - 10} {y - 90} Z" fill="#ffffff"/>',
           icon('classical-building', x - 40, y - 190, 110), icon('high-voltage', x + 140, y - 200, 60)]
    for cx, cy, s in [(-150, 84, 110), (30, 100, 140), (200, 84, 110)]:
        out.append(icon('cloud', x + cx, y + cy, s))
    out.append(icon('amphora', x + 220, y - 20, 60))
    return out


def zodiac(x, y):
    """Zodiac: the wheel of the twelve signs round a golden sun, under the moon."""
    out = [f'<circle cx="{x}" cy="{y - 20}" r="150" fill="#2e1f6e" stroke="#ffd04a" stroke-width="6"/>',
           f'<circle cx="{x}" cy="{y - 20}" r="104" fill="none" stroke="#ffd04a" stroke-width="3" stroke-dasharray="8 10"/>',
           icon('sun', x, y - 20, 110)]
    for k, sign in enumerate(ZODIAC):
        a = math.radians(k * 30 - 90)
        out.append(icon(sign, x + 128 * math.cos(a), y - 20 + 128 * math.sin(a), 40))
    out += [icon('crescent-moon', x - 230, y - 160, 80), icon('ringed-planet', x + 230, y + 60, 80)]
    return out


VIGNETTES = [palace, pyramids, bank, gate, balcony, fairground, olympus, zodiac]


def hr_scenery(rng, cities, road, vignettes):
    out = []
    placed = []
    for i, (cx, cy) in enumerate(cities):
        kinds = HR_SCENERY[i]
        count = tries = 0
        while count < 7 and tries < 500:
            tries += 1
            x = rng.uniform(120, WIDTH - 40)
            y = cy + rng.uniform(-HR_STEP / 2, HR_STEP / 2)
            size = rng.uniform(44, 70)
            if min(math.dist((x, y), r) for r in road) < 60 + size / 2:
                continue
            if min(math.dist((x, y), c) for c in cities) < 120:
                continue
            if any(abs(x - vx) < 300 and abs(y - vy) < 190 for vx, vy in vignettes):
                continue
            if any(math.dist((x, y), q) < (size + s) / 2 + 8 for q, s in placed):
                continue
            placed.append(((x, y), size))
            count += 1
            out.append(shadow(x, y + size * 0.42, size * 0.4, size * 0.11, 0.15))
            out.append(icon(rng.choice(kinds), x, y, size))
    return out


def lamps(road, cities):
    """Golden lamp posts along the road, away from the cities: the high roller's way is lit."""
    out = []
    for k in range(20, len(road) - 10, 24):
        (x0, y0), (x1, y1) = road[k], road[k + 1]
        if min(math.dist((x0, y0), c) for c in cities) < 150:
            continue
        dx, dy = x1 - x0, y1 - y0
        n = math.hypot(dx, dy) or 1
        side = 1 if (k // 24) % 2 else -1
        x, y = x0 - dy / n * 52 * side, y0 + dx / n * 52 * side
        out.append(f'<rect x="{x - 3:.0f}" y="{y - 40:.0f}" width="6" height="44" fill="#b86200"/>')
        out.append(f'<circle cx="{x:.0f}" cy="{y - 44:.0f}" r="14" fill="#fff1a8" fill-opacity="0.35"/>')
        out.append(f'<circle cx="{x:.0f}" cy="{y - 44:.0f}" r="7" fill="#ffe27a" stroke="#b86200" stroke-width="2"/>')
    return out


def night_sky(rng):
    """Stars over the top of the journey, thinning towards the clouds."""
    out = []
    for _ in range(140):
        y = rng.uniform(0, 700) ** 1.0
        x = rng.uniform(0, WIDTH)
        r = rng.choice([1.2, 1.6, 2.2, 3.0])
        out.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r}" fill="#ffffff" fill-opacity="{rng.uniform(0.4, 0.95):.2f}"/>')
    return out


def write_highroller():
    rng = random.Random(23)
    points = hr_points()
    cities = [to_svg(p, HR_HEIGHT) for p in points]
    pts = [(568, HR_HEIGHT + 30)] + cities + [(568, 120)]
    d = smooth_path(pts)
    road = sample(pts)
    vignettes = [(WIDTH - cx + (40 if cx < WIDTH / 2 else -40), cy - 20) for cx, cy in cities]
    body = ['<!--#default top="0"-->',
            f'<svg xmlns="http://www.w3.org/2000/svg" width="${{w}}" height="${{h}}" viewBox="0 ${{top}} {WIDTH} {HR_STRIP}">',
            '<!-- The high-roller map, written by tools/art/specialmaps.py; change that script, not this file. -->',
            '<defs>']
    body += hr_ground(points)
    body.append('</defs>')
    body.append(f'<rect width="{WIDTH}" height="{HR_HEIGHT}" fill="url(#land)"/>')
    body += night_sky(rng)
    for i, (cx, cy) in enumerate(cities):
        for _ in range(4):
            x = rng.uniform(0, WIDTH)
            y = cy + rng.uniform(-140, 140)
            body.append(f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{rng.uniform(140, 260):.0f}" ry="{rng.uniform(50, 100):.0f}" '
                        f'fill="#ffffff" fill-opacity="{0.08 if i < 7 else 0.04}"/>')
    body += [
        f'<path d="{d}" fill="none" stroke="#000" stroke-opacity="0.22" stroke-width="78" stroke-linecap="round" transform="translate(0 8)"/>',
        f'<path d="{d}" fill="none" stroke="#b86200" stroke-width="72" stroke-linecap="round"/>',
        f'<path d="{d}" fill="none" stroke="#ffd04a" stroke-width="62" stroke-linecap="round"/>',
        f'<path d="{d}" fill="none" stroke="#5a2bb0" stroke-width="48" stroke-linecap="round"/>',
        f'<path d="{d}" fill="none" stroke="#ffe27a" stroke-opacity="0.9" stroke-width="5" stroke-dasharray="18 22" stroke-linecap="round"/>',
    ]
    body += lamps(road, cities)
    for (vx, vy), draw in zip(vignettes, VIGNETTES):
        body += draw(vx, vy)
    body += hr_scenery(rng, cities, road, vignettes)
    for cx, cy in cities:
        body.append(shadow(cx, cy + 64, 90, 30, 0.22))
        body.append(f'<ellipse cx="{cx}" cy="{cy + 58}" rx="84" ry="28" fill="#fff6e5" stroke="#ffb21e" stroke-width="6"/>')
    body.append('</svg>')
    with open(os.path.join(OUT, 'highroller.svg'), 'w') as f:
        f.write('\n'.join(body) + '\n')
    return points


def write_hr_cities(points):
    lines = ['<!-- The eight city buttons of the high-roller map at their places on the road, tagged by their index.',
             '     Written by tools/art/specialmaps.py; change that script, not this file. -->',
             f'<layout size="{WIDTH},{HR_HEIGHT}">']
    for i, ((key, title), (x, y)) in enumerate(zip(HR_CITIES, points)):
        lines.append(f'  <include file="scroll_scene/City.csb" tag="{i}" pos="{x},{y}">')
        lines.append(f'    <var name="place" value="{key}"/><var name="title" value="{title}"/>')
        lines.append('  </include>')
    lines.append('</layout>')
    os.makedirs('assets/layouts/highRoller', exist_ok=True)
    with open('assets/layouts/highRoller/Cities.csb', 'w') as f:
        f.write('\n'.join(lines) + '\n')


# ---- the VIP boulevard ---------------------------------------------------------------------------

def cabaret(x, y):
    """Burlesque: a cabaret stage behind red curtains, a fan of feathers and the marquee's bulbs."""
    out = [f'<rect x="{x - 140}" y="{y - 170}" width="280" height="250" rx="14" fill="#3a0a22" stroke="#ffb21e" stroke-width="6"/>']
    for k in range(8):
        a = math.radians(-160 + k * 20)
        out.append(f'<ellipse cx="{x + 62 * math.cos(a):.0f}" cy="{y - 30 + 62 * math.sin(a):.0f}" rx="14" ry="56" '
                   f'transform="rotate({k * 20 - 70} {x + 70 * math.cos(a):.0f} {y - 30 + 70 * math.sin(a):.0f})" fill="#ff7ab8" stroke="#d9469b" stroke-width="3"/>')
    out.append(f'<circle cx="{x}" cy="{y - 20}" r="16" fill="#ffd04a"/>')
    out.append(f'<path d="M{x - 137} {y - 167} h64 q-20 120 -64 244 z" fill="#c8102e"/>')
    out.append(f'<path d="M{x + 137} {y - 167} h-64 q20 120 64 244 z" fill="#c8102e"/>')
    out.append(f'<rect x="{x - 155}" y="{y - 210}" width="310" height="48" rx="10" fill="#8e0c1e" stroke="#ffb21e" stroke-width="4"/>')
    for k in range(13):
        out.append(f'<circle cx="{x - 144 + 24 * k}" cy="{y - 214}" r="6" fill="#fff1a8"/>')
        out.append(f'<circle cx="{x - 144 + 24 * k}" cy="{y - 158}" r="6" fill="#fff1a8"/>')
    out.append(f'<text x="{x}" y="{y - 177}" font-family="Dosis" font-weight="800" font-size="28" fill="#ffe27a" text-anchor="middle">CABARET</text>')
    out += [icon('top-hat', x - 96, y + 44, 46), icon('high-heeled-shoe', x + 96, y + 48, 46)]
    return out


def beach(x, y):
    """Honeymoon: a sunset sea, a bungalow on stilts, a palm and a heart in the sand."""
    out = [f'<rect x="{x - 140}" y="{y - 210}" width="280" height="290" rx="18" fill="#ff9a6a"/>',
           f'<circle cx="{x}" cy="{y - 60}" r="100" fill="#ffc46a"/>',
           f'<circle cx="{x}" cy="{y - 50}" r="62" fill="#ffe27a"/>',
           f'<rect x="{x - 140}" y="{y - 30}" width="280" height="70" fill="#3ea0d8"/>',
           f'<path d="M{x - 130} {y - 18} h260 M{x - 110} {y} h220" stroke="#ffffff" stroke-opacity="0.6" stroke-width="4" stroke-dasharray="26 18"/>',
           f'<path d="M{x - 140} {y + 40} Q{x} {y + 14} {x + 140} {y + 40} L{x + 140} {y + 62} Q{x + 140} {y + 80} {x + 122} {y + 80} L{x - 122} {y + 80} Q{x - 140} {y + 80} {x - 140} {y + 62} Z" fill="#f7dfa6"/>',
           f'<rect x="{x - 140}" y="{y - 210}" width="280" height="290" rx="18" fill="none" stroke="#ffb21e" stroke-width="6"/>',
           icon('hut', x - 82, y - 40, 80), icon('palm-tree', x + 92, y - 40, 110),
           icon('red-heart', x, y + 50, 44), icon('ring', x - 66, y + 56, 32), icon('bouquet', x + 66, y + 54, 38),
           icon('dove', x - 70, y - 160, 44), icon('dove', x - 30, y - 176, 34)]
    return out


def harbour(x, y):
    """Adults In Uniform: a harbour at dusk with an airliner above, a ship and a fire engine."""
    out = [f'<rect x="{x - 140}" y="{y - 210}" width="280" height="290" rx="18" fill="#5a7ac8"/>',
           f'<rect x="{x - 140}" y="{y - 30}" width="280" height="70" fill="#1f6fb0"/>',
           f'<path d="M{x - 130} {y - 16} h260" stroke="#ffffff" stroke-opacity="0.5" stroke-width="4" stroke-dasharray="26 18"/>',
           f'<rect x="{x - 140}" y="{y + 40}" width="280" height="40" rx="8" fill="#8a94a8"/>',
           f'<rect x="{x - 96}" y="{y - 170}" width="36" height="150" fill="#e8eef8" stroke="#6a7890" stroke-width="4"/>',
           f'<rect x="{x - 110}" y="{y - 198}" width="64" height="32" rx="6" fill="#7fc4ff" stroke="#6a7890" stroke-width="4"/>',
           f'<circle cx="{x - 78}" cy="{y - 210}" r="7" fill="#e8253a"/>',
           f'<rect x="{x - 140}" y="{y - 210}" width="280" height="290" rx="18" fill="none" stroke="#ffb21e" stroke-width="6"/>',
           icon('airplane', x + 50, y - 140, 100), icon('ship', x + 60, y - 6, 100),
           icon('fire-engine', x - 70, y + 50, 70), icon('anchor', x + 100, y + 58, 36),
           icon('military-helmet', x + 30, y + 60, 34)]
    return out


VIP_CITIES = [('Burlesque', 'Burlesque', 250, cabaret), ('Honeymoon', 'Honeymoon', 590, beach),
              ('Uniform', 'Adults In Uniform', 930, harbour)]
VIP_CITY_Y = 190  # content y of the markers (origin bottom left)


def write_vip():
    rng = random.Random(31)
    body = [f'<svg xmlns="http://www.w3.org/2000/svg" width="${{w}}" height="${{h}}" viewBox="0 0 {WIDTH} 640">',
            '<!-- The VIP map, written by tools/art/specialmaps.py; change that script, not this file. -->',
            '<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#160838"/><stop offset="0.55" stop-color="#4b2399"/>'
            '<stop offset="0.8" stop-color="#a23a8a"/><stop offset="1" stop-color="#e86a6a"/></linearGradient>'
            '<linearGradient id="carpet" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#c8102e"/><stop offset="1" stop-color="#6a0616"/></linearGradient>'
            '<linearGradient id="beam" x1="0" y1="1" x2="0" y2="0">'
            '<stop offset="0" stop-color="#fff1a8" stop-opacity="0.35"/><stop offset="1" stop-color="#fff1a8" stop-opacity="0"/></linearGradient>'
            '</defs>',
            f'<rect width="{WIDTH}" height="640" fill="url(#sky)"/>']
    for _ in range(120):
        body.append(f'<circle cx="{rng.uniform(0, WIDTH):.0f}" cy="{rng.uniform(60, 330):.0f}" r="{rng.choice([1.2, 1.8, 2.4])}" '
                    f'fill="#ffffff" fill-opacity="{rng.uniform(0.4, 0.9):.2f}"/>')
    for bx, tilt in [(120, 18), (400, -12), (736, 12), (1016, -18)]:
        body.append(f'<path d="M{bx - 16} 560 L{bx - 110 + tilt * 8} 60 L{bx + 110 + tilt * 8} 60 L{bx + 16} 560 Z" fill="url(#beam)"/>')
    # The skyline of the boulevard behind the venues.
    x = 0
    while x < WIDTH:
        w = rng.uniform(50, 110)
        h = rng.uniform(60, 170)
        body.append(f'<rect x="{x:.0f}" y="{430 - h:.0f}" width="{w:.0f}" height="{h + 10:.0f}" fill="#2a1463" fill-opacity="0.85"/>')
        for wy in range(int(440 - h) + 14, 420, 22):
            for wx in range(int(x) + 8, int(x + w) - 10, 18):
                if rng.random() < 0.45:
                    body.append(f'<rect x="{wx}" y="{wy}" width="8" height="10" fill="#ffe27a" fill-opacity="0.75"/>')
        x += w + rng.uniform(4, 14)
    body.append(f'<rect x="0" y="420" width="{WIDTH}" height="220" fill="#2a1463"/>')
    for _, _, vx, draw in VIP_CITIES:
        body += draw(vx, 330)
    body.append(f'<path d="M0 470 Q568 430 {WIDTH} 470 L{WIDTH} 640 L0 640 Z" fill="url(#carpet)"/>')
    body.append(f'<path d="M0 472 Q568 432 {WIDTH} 472" fill="none" stroke="#ffd04a" stroke-width="6"/>')
    for k in range(12):
        px = 40 + k * 96
        body.append(f'<rect x="{px - 5}" y="452" width="10" height="40" fill="#ffd04a"/>')
        body.append(f'<circle cx="{px}" cy="450" r="9" fill="#ffe27a"/>')
    for _, _, vx, _ in VIP_CITIES:
        cy = 640 - VIP_CITY_Y
        body.append(shadow(vx, cy + 64, 92, 30, 0.3))
        body.append(f'<ellipse cx="{vx}" cy="{cy + 58}" rx="84" ry="28" fill="#fff6e5" stroke="#ffb21e" stroke-width="6"/>')
    body.append('</svg>')
    with open(os.path.join(OUT, 'vip.svg'), 'w') as f:
        f.write('\n'.join(body) + '\n')


def write_manifest():
    lines = ['# The high-roller and VIP maps: the strips of the journey and the boulevard.',
             '# Written by tools/art/specialmaps.py; change that script, not this file.']
    for k in range(HR_HEIGHT // HR_STRIP):
        lines.append(f'"highRoller/map_{k}.jpg" ui/specialmaps/highroller.svg w={WIDTH} h={HR_STRIP} top={k * HR_STRIP} '
                     'density=1 quality=84')
    lines.append(f'"Adult_map/map.jpg" ui/specialmaps/vip.svg w={WIDTH} h=640 density=1 quality=86')
    with open(os.path.join(OUT, 'specialmaps.manifest'), 'w') as f:
        f.write('\n'.join(lines) + '\n')


def main():
    os.makedirs(OUT, exist_ok=True)
    points = write_highroller()
    write_hr_cities(points)
    write_vip()
    write_manifest()


if __name__ == '__main__':
    main()
