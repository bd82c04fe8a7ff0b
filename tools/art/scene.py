"""Drawing helpers for the place pictures: a Scene collects SVG elements in a 1136 x 640 box, and the
functions below add skies, ranges of hills, skylines, water, trees and the like, each drawn in layers
from far (pale, hazy) to near (strong). Randomness is seeded per place, so a picture is the same on every run.
"""
import math
import random

W, H = 1136, 640


def mix(a, b, t):
    """Colour a blended toward b by t (hex strings without the mark)."""
    ca = [int(a[i:i + 2], 16) for i in (0, 2, 4)]
    cb = [int(b[i:i + 2], 16) for i in (0, 2, 4)]
    return ''.join('%02x' % round(x + (y - x) * t) for x, y in zip(ca, cb))


class Scene:
    def __init__(self, seed):
        self.rng = random.Random(seed)
        self.defs = []
        self.body = []
        self.ids = 0

    def uid(self, stem):
        self.ids += 1
        return '%s%d' % (stem, self.ids)

    def add(self, s):
        self.body.append(s)

    def grad(self, stops, vertical=True, x1=0, y1=0, x2=None, y2=None):
        gid = self.uid('g')
        if x2 is None:
            x2, y2 = (0, 1) if vertical else (1, 0)
        st = ''.join('<stop offset="%s" stop-color="#%s"%s/>' % (o, c, '' if a is None else ' stop-opacity="%s"' % a)
                     for o, c, a in [(s + (None,))[:3] for s in stops])
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                         % (gid, x1, y1, x2, y2, st))
        return 'url(#%s)' % gid

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5):
        gid = self.uid('r')
        st = ''.join('<stop offset="%s" stop-color="#%s"%s/>' % (o, c, '' if a is None else ' stop-opacity="%s"' % a)
                     for o, c, a in [(s + (None,))[:3] for s in stops])
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>' % (gid, cx, cy, r, st))
        return 'url(#%s)' % gid

    def svg(self, w='${w}', h='${h}', note=''):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %d %d">\n'
                '  <!-- %s -->\n  <defs>%s</defs>\n  %s\n</svg>\n'
                % (w, h, W, H, note, ''.join(self.defs), '\n  '.join(self.body)))

    def fragment(self):
        """The drawing without its outer element, for pictures that frame it (thumbnails, markers)."""
        return '<defs>%s</defs>\n%s\n' % (''.join(self.defs), '\n'.join(self.body))


# ----------------------------------------------------------------- sky

def sky(sc, top, bottom, horizon=None, y=420):
    stops = [(0, top), (1, bottom)] if horizon is None else [(0, top), (0.62, bottom), (1, horizon)]
    sc.add('<rect width="%d" height="%d" fill="%s"/>' % (W, H, sc.grad(stops)))


def sun(sc, x, y, r, core='fff6c8', glow='ffb21e', halo=3.2):
    g = sc.radial([(0, core, 1), (0.3, glow, 0.55), (1, glow, 0)])
    sc.add('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (x, y, r * halo, g))
    sc.add('<circle cx="%s" cy="%s" r="%s" fill="#%s"/>' % (x, y, r, core))


def moon(sc, x, y, r, colour='fff8dc', shade=None):
    g = sc.radial([(0, colour, 0.5), (1, colour, 0)])
    sc.add('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (x, y, r * 2.6, g))
    sc.add('<circle cx="%s" cy="%s" r="%s" fill="#%s"/>' % (x, y, r, colour))
    if shade:
        sc.add('<circle cx="%s" cy="%s" r="%s" fill="#%s"/>' % (x + r * 0.45, y - r * 0.2, r * 0.9, shade))


def stars(sc, n, ymax=380, colour='ffffff'):
    out = []
    for _ in range(n):
        x, y = sc.rng.uniform(0, W), sc.rng.uniform(0, ymax) ** 1.0
        r = sc.rng.choice([0.8, 1.0, 1.2, 1.6, 2.2])
        out.append('<circle cx="%.1f" cy="%.1f" r="%s" fill-opacity="%.2f"/>' % (x, y, r, sc.rng.uniform(0.4, 1)))
    sc.add('<g fill="#%s">%s</g>' % (colour, ''.join(out)))
    for _ in range(max(1, n // 25)):
        x, y = sc.rng.uniform(40, W - 40), sc.rng.uniform(20, ymax * 0.8)
        sc.add('<path d="M%.1f %.1f l2 -8 l2 8 l8 2 l-8 2 l-2 8 l-2 -8 l-8 -2 z" fill="#%s"/>' % (x - 2, y, colour))


def clouds(sc, n, y0, y1, colour='ffffff', opacity=0.85, scale=1.0):
    for _ in range(n):
        x, y = sc.rng.uniform(-40, W), sc.rng.uniform(y0, y1)
        s = sc.rng.uniform(0.6, 1.3) * scale
        puffs = ''.join('<circle cx="%.1f" cy="%.1f" r="%.1f"/>' % (x + dx * s, y + dy * s, r * s)
                        for dx, dy, r in ((0, 0, 26), (30, -14, 32), (66, -4, 28), (96, 4, 20), (46, 8, 26)))
        sc.add('<g fill="#%s" fill-opacity="%s">%s<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f"/></g>'
               % (colour, opacity, puffs, x - 10 * s, y, 116 * s, 24 * s, 12 * s))


def aurora(sc, y, colours=('5cffb0', '3ad0ff')):
    for k, c in enumerate(colours):
        g = sc.grad([(0, c, 0), (0.5, c, 0.55), (1, c, 0)])
        d = 'M0 %d ' % (y + k * 40)
        for i in range(1, 9):
            d += 'Q%d %d %d %d ' % (i * 142 - 71, y + k * 40 + (-60 if i % 2 else 30), i * 142, y + k * 40)
        d += 'V%d H0 Z' % (y + k * 40 + 120)
        sc.add('<path d="%s" fill="%s" transform="translate(0 -60)"/>' % (d, g))


# ----------------------------------------------------------------- land

def ridge(sc, base, amp, colour, step=60, rough=0.5, peaks=None, top=None, snow=None, jag=False):
    """A range of hills or mountains along the picture: base is the mean height of its crest."""
    pts = []
    x = -20
    while x <= W + 60:
        y = base - amp * (0.5 + 0.5 * math.sin(x / 97.0 + sc.rng.uniform(-rough, rough))) * sc.rng.uniform(0.6, 1.0)
        if peaks:
            for px, ph in peaks:
                y = min(y, base - ph * max(0, 1 - abs(x - px) / (ph * 1.3)))
        pts.append((x, y))
        x += step * sc.rng.uniform(0.7, 1.3)
    if jag:
        d = 'M-20 %d ' % H + ' '.join('L%.1f %.1f' % p for p in pts) + ' L%d %d Z' % (W + 60, H)
    else:
        d = 'M-20 %d L%.1f %.1f ' % (H, pts[0][0], pts[0][1])
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            d += 'Q%.1f %.1f %.1f %.1f ' % (x0, y0, (x0 + x1) / 2, (y0 + y1) / 2)
        d += 'L%d %d Z' % (W + 60, H)
    fill = '#' + colour if top is None else sc.grad([(0, top), (1, colour)])
    sc.add('<path d="%s" fill="%s"/>' % (d, fill))
    if snow and peaks:
        for px, ph in peaks:
            py = base - ph
            w = ph * 0.38
            sc.add('<path d="M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z" fill="#%s"/>'
                   % (px, py, px + w, py + w * 0.75, px + w * 0.45, py + w * 0.62, px, py + w * 0.9,
                      px - w * 0.5, py + w * 0.6, px - w, py + w * 0.75, snow))
    return pts


def haze(sc, y, colour, opacity=0.5, height=220):
    g = sc.grad([(0, colour, 0), (1, colour, opacity)])
    sc.add('<rect x="0" y="%d" width="%d" height="%d" fill="%s"/>' % (y - height, W, height, g))


def ground(sc, y, top, bottom):
    sc.add('<rect x="0" y="%s" width="%d" height="%d" fill="%s"/>' % (y, W, H - y + 2, sc.grad([(0, top), (1, bottom)])))


def water(sc, y, top, bottom, shimmer='ffffff', lines=22):
    sc.add('<rect x="0" y="%s" width="%d" height="%d" fill="%s"/>' % (y, W, H - y + 2, sc.grad([(0, top), (1, bottom)])))
    out = []
    for _ in range(lines):
        yy = sc.rng.uniform(y + 6, H)
        x = sc.rng.uniform(-50, W)
        wdt = sc.rng.uniform(30, 140) * (0.5 + (yy - y) / (H - y + 1))
        out.append('<rect x="%.1f" y="%.1f" width="%.1f" height="2.5" rx="1.2"/>' % (x, yy, wdt))
    sc.add('<g fill="#%s" fill-opacity="0.35">%s</g>' % (shimmer, ''.join(out)))


def skyline(sc, x0, x1, base, hmin, hmax, colour, windows=None, wmin=34, wmax=80, density=0.5, spires=False):
    out, lit = [], []
    x = x0
    while x < x1:
        wdt = sc.rng.uniform(wmin, wmax)
        ht = sc.rng.uniform(hmin, hmax)
        out.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f"/>' % (x, base - ht, wdt, ht + 2))
        if spires and sc.rng.random() < 0.3:
            out.append('<rect x="%.1f" y="%.1f" width="3" height="%.1f"/>' % (x + wdt / 2 - 1.5, base - ht - 30, 31))
        if windows:
            for wy in range(int(base - ht + 10), int(base - 8), 14):
                for wx in range(int(x + 6), int(x + wdt - 8), 11):
                    if sc.rng.random() < density:
                        lit.append('<rect x="%d" y="%d" width="5" height="7"/>' % (wx, wy))
        x += wdt + sc.rng.uniform(-6, 4)
    sc.add('<g fill="#%s">%s</g>' % (colour, ''.join(out)))
    if lit:
        sc.add('<g fill="#%s" fill-opacity="0.85">%s</g>' % (windows, ''.join(lit)))


# ----------------------------------------------------------------- plants and things

def palm(sc, x, y, s=1.0, trunk='7a4a22', leaf='2f9a3a', lean=8):
    t = ('<path d="M%.1f %.1f q%.1f %.1f %.1f %.1f" stroke="#%s" stroke-width="%.1f" fill="none" stroke-linecap="round"/>'
         % (x, y, lean * s, -90 * s, lean * 2 * s, -180 * s, trunk, 12 * s))
    cx, cy = x + lean * 2 * s, y - 180 * s
    leaves = ''
    for a in (-160, -120, -80, -40, 0, 30, 200):
        r = math.radians(a)
        ex, ey = cx + math.cos(r) * 90 * s, cy + math.sin(r) * 40 * s + 30 * s
        mx, my = cx + math.cos(r) * 45 * s, cy + math.sin(r) * 40 * s - 25 * s
        leaves += ('<path d="M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z"/>'
                   % (cx, cy, mx, my - 10 * s, ex, ey, mx, my + 12 * s, cx, cy))
    sc.add(t + '<g fill="#%s">%s</g>' % (leaf, leaves))


def pine(sc, x, y, s=1.0, colour='1f5e3a', snow=None):
    d = 'M%.1f %.1f' % (x, y - 120 * s)
    for k, (w, yy) in enumerate(((22, -84), (14, -84), (34, -44), (22, -44), (46, 0))):
        pass
    d = ('M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z'
         % (x, y - 120 * s, x + 22 * s, y - 80 * s, x + 12 * s, y - 80 * s, x + 34 * s, y - 40 * s, x + 18 * s, y - 40 * s,
            x + 46 * s, y, x - 46 * s, y, x - 18 * s, y - 40 * s, x - 34 * s, y - 40 * s))
    d += ' M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z' % (x - 34 * s, y - 40 * s, x - 12 * s, y - 80 * s,
                                                         x - 22 * s, y - 80 * s, x, y - 120 * s)
    sc.add('<path d="%s" fill="#%s"/>' % (d, colour))
    sc.add('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="#5a3a1e"/>' % (x - 5 * s, y, 10 * s, 14 * s))
    if snow:
        sc.add('<path d="M%.1f %.1f L%.1f %.1f L%.1f %.1f Z" fill="#%s"/>'
               % (x, y - 120 * s, x + 12 * s, y - 98 * s, x - 12 * s, y - 98 * s, snow))


def cypress(sc, x, y, s=1.0, colour='2d5a2a'):
    sc.add('<path d="M%.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f Z" fill="#%s"/>'
           % (x - 12 * s, y, x - 20 * s, y - 80 * s, x - 6 * s, y - 150 * s, x, y - 170 * s,
              x + 6 * s, y - 150 * s, x + 20 * s, y - 80 * s, x + 12 * s, y, colour))


def roundtree(sc, x, y, s=1.0, colour='3f9a3a', trunk='6a4424'):
    sc.add('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="#%s"/>' % (x - 5 * s, y - 40 * s, 10 * s, 40 * s, trunk))
    sc.add('<g fill="#%s"><circle cx="%.1f" cy="%.1f" r="%.1f"/><circle cx="%.1f" cy="%.1f" r="%.1f"/>'
           '<circle cx="%.1f" cy="%.1f" r="%.1f"/></g>'
           % (colour, x, y - 70 * s, 34 * s, x - 24 * s, y - 50 * s, 24 * s, x + 24 * s, y - 50 * s, 24 * s))
    sc.add('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#fff" fill-opacity="0.15"/>' % (x - 10 * s, y - 84 * s, 14 * s))


def icon(sc, name, x, y, size, flip=False, opacity=1):
    """A picture of the icon set, placed with its bottom centre at (x, y)."""
    tr = ' transform="translate(%.1f 0) scale(-1 1)"' % (2 * x) if flip else ''
    sc.add('<g%s opacity="%s">${icon:%s %.1f %.1f %.1f %.1f}</g>' % (tr, opacity, name, x - size / 2, y - size, size, size))


def light_glow(sc, x, y, r, colour):
    g = sc.radial([(0, colour, 0.8), (1, colour, 0)])
    sc.add('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (x, y, r, g))


def vignette(sc, colour='000000', opacity=0.35):
    g = sc.radial([(0.55, colour, 0), (1, colour, opacity)], r=0.75)
    sc.add('<rect width="%d" height="%d" fill="%s"/>' % (W, H, g))
