"""One drawing function for each place: its sky, its layers of scenery and the landmark a player knows it by.
The cards of a round cover the middle of the screen, so the landmark stands to one side, tall and clear, and
the other side carries a second motif. Each entry of LANDMARKS is (draw, focus): focus is the point the map
marker centres on.
"""
import math

from scene import (W, H, aurora, clouds, cypress, ground, haze, icon, light_glow, mix, moon, palm, pine, ridge,
                   roundtree, sky, skyline, stars, sun, vignette, water)


def P(sc, d, fill, extra=''):
    sc.add('<path d="%s" fill="%s"%s/>' % (d, fill if fill.startswith('url') or fill == 'none' else '#' + fill, extra))


def R(sc, x, y, w, h, fill, rx=0, extra=''):
    sc.add('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%s" fill="%s"%s/>'
           % (x, y, w, h, rx, fill if fill.startswith('url') else '#' + fill, extra))


def C(sc, x, y, r, fill, extra=''):
    paint = fill if fill.startswith('url') or fill == 'none' else '#' + fill
    sc.add('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"%s/>' % (x, y, r, paint, extra))


def windows_grid(sc, x, y, w, h, cols, rows, colour, ww=None, wh=None, rx=2):
    ww = ww or w / cols * 0.5
    wh = wh or h / rows * 0.55
    out = []
    for c in range(cols):
        for r in range(rows):
            out.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%s"/>'
                       % (x + (c + 0.5) * w / cols - ww / 2, y + (r + 0.5) * h / rows - wh / 2, ww, wh, rx))
    sc.add('<g fill="#%s">%s</g>' % (colour, ''.join(out)))


def arch_row(sc, x, y, w, h, n, colour, hole):
    """A row of n round-headed openings across (x .. x+w), from y down by h."""
    sc.add('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="#%s"/>' % (x, y, w, h, colour))
    cw = w / n
    out = []
    for k in range(n):
        ax = x + k * cw + cw * 0.18
        aw = cw * 0.64
        out.append('M%.1f %.1f V%.1f A%.1f %.1f 0 0 1 %.1f %.1f V%.1f Z'
                   % (ax, y + h, y + aw / 2 + h * 0.12, aw / 2, aw / 2, ax + aw, y + aw / 2 + h * 0.12, y + h))
    sc.add('<path d="%s" fill="#%s"/>' % (' '.join(out), hole))


def boat(sc, x, y, s, hull='ffffff', sail='ffffff', stripe='1f86e0'):
    P(sc, 'M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z' % (x - 40 * s, y, x + 40 * s, y, x + 30 * s, y + 12 * s, x - 30 * s, y + 12 * s), hull)
    R(sc, x - 38 * s, y + 2 * s, 76 * s, 3 * s, stripe)
    P(sc, 'M%.1f %.1f L%.1f %.1f L%.1f %.1f Z' % (x, y - 2 * s, x, y - 70 * s, x + 30 * s, y - 6 * s), sail)
    P(sc, 'M%.1f %.1f L%.1f %.1f L%.1f %.1f Z' % (x - 3 * s, y - 4 * s, x - 3 * s, y - 56 * s, x - 26 * s, y - 6 * s), mix(sail, '000000', 0.1))


def flowers_row(sc, y, colours, n=60, r=5):
    out = []
    for k in range(n):
        x = sc.rng.uniform(0, W)
        yy = y + sc.rng.uniform(0, H - y)
        c = sc.rng.choice(colours)
        rr = r * (0.6 + (yy - y) / (H - y + 1))
        out.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#%s"/>' % (x, yy, rr, c))
    sc.add(''.join(out))


def bunting(sc, x0, y0, x1, y1, colours, sag=40, n=12):
    sc.add('<path d="M%.1f %.1f Q%.1f %.1f %.1f %.1f" stroke="#4a2a10" stroke-width="2" fill="none"/>'
           % (x0, y0, (x0 + x1) / 2, max(y0, y1) + sag, x1, y1))
    for k in range(n):
        t = (k + 0.5) / n
        x = (1 - t) ** 2 * x0 + 2 * t * (1 - t) * (x0 + x1) / 2 + t * t * x1
        y = (1 - t) ** 2 * y0 + 2 * t * (1 - t) * (max(y0, y1) + sag) + t * t * y1
        P(sc, 'M%.1f %.1f h24 l-12 26 z' % (x - 12, y), colours[k % len(colours)])


# ================================================================= day map

def chicago(sc):
    sky(sc, '1a3a7a', 'f7a35c', 'ffd79a')
    sun(sc, 870, 300, 40)
    clouds(sc, 5, 60, 200, 'ffe8d0', 0.6)
    skyline(sc, 0, W, 420, 80, 200, '6a5a8a', None, 30, 70)
    skyline(sc, 0, W, 440, 60, 170, '3d3566', 'ffd36b', 40, 90, 0.25)
    # the black tower with two masts, stepped
    x = 150
    for k, (w, h) in enumerate(((150, 330), (112, 380), (74, 430))):
        R(sc, x - w / 2 + (k % 2) * 8, 440 - h, w, h, '1e1a2e')
    R(sc, x - 22, 440 - 430 - 70, 5, 70, '1e1a2e'); R(sc, x + 14, 440 - 430 - 60, 5, 60, '1e1a2e')
    windows_grid(sc, x - 70, 130, 140, 300, 10, 22, 'ffd36b', 4, 5)
    R(sc, 930, 200, 90, 240, '2a2440'); P(sc, 'M930 200 L975 150 L1020 200 Z', '2a2440')
    windows_grid(sc, 935, 210, 80, 220, 6, 16, 'ffe08a', 4, 5)
    water(sc, 440, '2c5e9a', '16335e')
    # the mirrored bean on the lakeside plaza
    ground(sc, 560, 'c9c0d8', '8a82a0')
    g = sc.radial([(0, 'ffffff'), (0.4, 'c8d4ea'), (0.8, '6d7ea6'), (1, '3a466a')], cx=0.4, cy=0.35, r=0.7)
    P(sc, 'M760 590 C760 520 830 500 900 520 C970 500 1040 520 1040 590 C1010 585 990 560 900 560 C810 560 790 585 760 590 Z', g)
    P(sc, 'M790 540 C830 520 870 516 900 526', 'none', ' stroke="#fff" stroke-width="6" stroke-opacity="0.7" stroke-linecap="round"')
    vignette(sc)


def hongkong(sc):
    sky(sc, '0b0c3a', '4b2399', 'c04a9a')
    stars(sc, 60, 250)
    ridge(sc, 360, 120, '2a1f5a', peaks=[(300, 250), (820, 200)])
    skyline(sc, 0, W, 450, 120, 300, '1c1440', 'ffcf5a', 26, 60, 0.35, spires=True)
    # the angular bank tower
    x = 860
    P(sc, 'M%d 450 V140 L%d 90 L%d 140 V450 Z' % (x - 50, x, x + 50), '2c2a5a')
    for y in range(160, 440, 60):
        P(sc, 'M%d %d L%d %d L%d %d L%d %d Z' % (x - 50, y + 50, x, y, x + 50, y + 50, x, y + 8), 'none',
          ' stroke="#cfe6ff" stroke-width="4" stroke-opacity="0.7"')
    neon = ['ff3ab0', '3ad0ff', 'ffe23a', '6aff8a']
    for k in range(14):
        xx, yy = sc.rng.uniform(0, W), sc.rng.uniform(320, 440)
        R(sc, xx, yy, sc.rng.uniform(20, 46), 8, sc.rng.choice(neon), 3)
    water(sc, 450, '2a1f6a', '0c0a2a', 'ff9adf', 40)
    # a junk with red fan sails
    x, y = 260, 560
    P(sc, 'M%d %d L%d %d L%d %d L%d %d Z' % (x - 90, y - 10, x + 100, y - 14, x + 70, y + 22, x - 70, y + 22), '5a2a12')
    for k, (dx, h) in enumerate(((-50, 150), (20, 190), (80, 120))):
        sx = x + dx
        P(sc, 'M%d %d Q%d %d %d %d L%d %d Q%d %d %d %d Z' % (sx, y - 14, sx - 60, y - h / 2, sx - 20, y - h, sx + 10, y - h,
                                                          sx + 20, y - h / 2, sx + 6, y - 14), 'd8342a')
        for j in range(1, 5):
            P(sc, 'M%d %d L%d %d' % (sx + 8, y - 14 - j * h / 5, sx - 40, y - 14 - j * h / 5 - 4), 'none',
              ' stroke="#8a1810" stroke-width="3"')
    vignette(sc)


def italy(sc):
    sky(sc, '6fb3ff', 'ffe2b0', 'ffd08a')
    sun(sc, 960, 170, 46, 'fffbe0', 'ffcc55')
    clouds(sc, 4, 50, 160)
    ridge(sc, 420, 70, 'a7b86a', step=90)
    ridge(sc, 470, 60, '7f9a44', step=80)
    for x in (520, 560, 600, 1040, 1080):
        cypress(sc, x, 470 + (x % 7), 1.0, '3a5a2a')
    ground(sc, 520, '9aa84e', '6a7a2e')
    # rows of vines
    for k in range(7):
        y = 540 + k * 16
        P(sc, 'M0 %d Q568 %d 1136 %d' % (y, y - 10, y), 'none', ' stroke="#4a6a22" stroke-width="5" stroke-opacity="0.6"')
    # the leaning bell tower
    sc.add('<g transform="rotate(5 200 560)">')
    for k in range(8):
        y = 560 - k * 52
        w = 150 if k < 7 else 120
        x = 200 - w / 2
        R(sc, x, y - 52, w, 52, 'f6efe0' if k % 2 == 0 else 'ece2cc')
        arch_row(sc, x + 6, y - 46, w - 12, 36, 7 if k < 7 else 6, 'f6efe0', 'c9b89a')
        R(sc, x - 4, y - 54, w + 8, 6, 'd8ccb0')
    R(sc, 140, 140, 120, 24, 'ece2cc')
    sc.add('</g>')
    vignette(sc, opacity=0.2)


def switzerland(sc):
    sky(sc, '3a8ae0', 'bfe4ff')
    sun(sc, 180, 120, 38)
    ridge(sc, 400, 60, 'a9b8d6', peaks=[(200, 140), (1000, 130)], snow='ffffff', jag=True)
    # the great horn
    P(sc, 'M600 460 L780 120 L820 150 L880 210 L1000 460 Z', '7d8aa8')
    P(sc, 'M780 120 L820 150 L840 230 L800 200 L770 260 L740 210 L700 250 Z', 'ffffff')
    P(sc, 'M780 120 L880 210 L1000 460 L860 460 Z', '5f6a86', ' fill-opacity="0.5"')
    ridge(sc, 470, 50, '5fae4a', step=70, top='8fd46a')
    ground(sc, 520, '6cc24e', '3f8a2a')
    for x, y, s in ((80, 520, 1.1), (130, 530, 0.9), (1060, 530, 1.0)):
        pine(sc, x, y, s, '24603a')
    # a chalet
    x, y = 330, 560
    R(sc, x - 70, y - 80, 140, 80, 'a0582a')
    P(sc, 'M%d %d L%d %d L%d %d Z' % (x - 95, y - 76, x, y - 140, x + 95, y - 76), '6a2e12')
    R(sc, x - 50, y - 60, 30, 26, 'ffe9a8'); R(sc, x + 20, y - 60, 30, 26, 'ffe9a8')
    R(sc, x - 80, y - 30, 160, 8, '6a2e12')
    icon(sc, 'cow', 520, 600, 80)
    vignette(sc, opacity=0.2)


def milan(sc):
    sky(sc, '5a8fd8', 'f2d8c0')
    clouds(sc, 4, 50, 180)
    skyline(sc, 0, W, 470, 60, 140, 'b8a6a0', None, 40, 90)
    x0, x1, base = 560, 1100, 520
    mid = (x0 + x1) / 2

    def spire(x, foot, top, w, colour):
        # a slender pinnacle: a shaft, a pointed cap and a little statue on its tip
        R(sc, x - w / 2, top + w * 3, w, foot - top - w * 3, colour)
        P(sc, 'M%.1f %.1f L%.1f %.1f L%.1f %.1f Z' % (x - w * 0.8, top + w * 3.2, x, top, x + w * 0.8, top + w * 3.2), colour)
        C(sc, x, top - 3, w * 0.35, colour)

    # the forest of spires along the roofs behind the front, pale with distance
    for k in range(26):
        x = x0 - 20 + k * (x1 - x0 + 40) / 25
        spire(x, 360, 250 + (k % 3) * 22 + abs(x - mid) * 0.12, 7, 'd8cec6')
    # the crossing's tall spire with its golden statue
    R(sc, mid - 14, 200, 28, 160, 'e2d6cc')
    P(sc, 'M%.1f 204 L%.1f 96 L%.1f 204 Z' % (mid - 16, mid, mid + 16), 'e2d6cc')
    for dy in (130, 160, 188):
        P(sc, 'M%.1f %d h-12 l6 -22 Z M%.1f %d h12 l-6 -22 Z' % (mid - 12, dy, mid + 12, dy), 'd8cec6')
    P(sc, 'M%.1f 96 l-5 -6 l5 -22 l5 22 Z' % mid, 'ffcf3a')
    C(sc, mid, 70, 5, 'ffcf3a')
    # the gabled front of white marble
    P(sc, 'M%d %d V330 L%.1f 262 L%d 330 V%d Z' % (x0, base, mid, x1, base), 'f4ece4')
    P(sc, 'M%d 330 L%.1f 262 L%d 330' % (x0, mid, x1), 'none', ' stroke="#d8ccc0" stroke-width="6"')
    # little pinnacles stepping up the two slopes of the gable
    for k in range(1, 12):
        t = k / 12
        for x in (x0 + t * (mid - x0), x1 - t * (x1 - mid)):
            y = 330 - t * 68
            spire(x, y + 4, y - 34, 5, 'ece2da')
    # six piers up the front, each running on into a tall spire above the roofline
    for k in range(6):
        x = x0 + 12 + k * (x1 - x0 - 24) / 5
        top = 190 + abs(k - 2.5) * 26
        R(sc, x - 11, 300, 22, base - 300, 'e4d8ce')
        spire(x, 300, top, 12, 'e4d8ce')
    # pointed doorways, lancet windows and the great window over the middle door
    for k in range(5):
        xa = x0 + 12 + k * (x1 - x0 - 24) / 5
        xb = x0 + 12 + (k + 1) * (x1 - x0 - 24) / 5
        cx, half = (xa + xb) / 2, (xb - xa) / 2 - 18
        doorway = 120 if k == 2 else 92
        P(sc, 'M%.1f %d V%d Q%.1f %d %.1f %d Q%.1f %d %.1f %d V%d Z'
          % (cx - half, base, base - doorway + half, cx - half, base - doorway, cx, base - doorway - half * 0.8,
             cx + half, base - doorway, cx + half, base - doorway + half, base), '7a5a50')
        for w in (() if k == 2 else (-0.45, 0.45)):
            wx = cx + w * half * 1.4
            P(sc, 'M%.1f 400 V360 Q%.1f 346 %.1f 336 Q%.1f 346 %.1f 360 V400 Z' % (wx - 7, wx - 7, wx, wx + 7, wx + 7), '9ab0d8')
    C(sc, mid, 330, 26, '9ab0d8'); C(sc, mid, 330, 18, 'c8d8f0')
    ground(sc, base, 'd8c8b8', 'a8988a')
    # the glass-roofed arcade on the left
    arch_row(sc, 40, 400, 380, 120, 3, 'c9a27a', '6a4a3a')
    P(sc, 'M40 400 Q230 300 420 400 Z', '9ec8e0', ' fill-opacity="0.7" stroke="#6a4a3a" stroke-width="6"')
    vignette(sc, opacity=0.2)


def grandcanyon(sc):
    sky(sc, '3a6ad8', 'ffd0a0', 'ffb070')
    sun(sc, 960, 160, 40)
    for k, (base, col, top) in enumerate(((330, 'c8805a', 'e8a878'), (380, 'b8603a', 'd8885a'), (440, 'a04a2a', 'c86a40'),
                                          (510, '843a20', 'a85030'))):
        pts = ridge(sc, base, 40, col, step=50, top=top, jag=True)
        # layered bands in the rock
        for j in range(3):
            P(sc, 'M0 %d L1136 %d' % (base + 12 + j * 14, base + 8 + j * 14), 'none',
              ' stroke="#%s" stroke-width="4" stroke-opacity="0.35"' % mix(col, 'ffffff', 0.4))
    # the river far below
    P(sc, 'M380 640 C420 600 520 590 560 560 C600 530 700 540 760 520 L800 520 C740 548 640 560 600 590 C560 620 480 630 470 640 Z', '3a9ad8')
    # a mesa on the left
    P(sc, 'M0 640 V300 L40 280 H240 L270 300 L300 640 Z', '9a4a28')
    for j in range(5):
        R(sc, 0, 310 + j * 50, 290, 8, 'c87850', 0, ' fill-opacity="0.5"')
    icon(sc, 'cactus', 1060, 640, 120)
    vignette(sc, opacity=0.25)


def china(sc):
    sky(sc, '8ac8f0', 'f0f4e0')
    sun(sc, 200, 140, 34, 'fff8e0', 'ff9a5a')
    for k, (base, col) in enumerate(((300, 'b8cfc0'), (360, '8fb29a'), (430, '5f8f6a'))):
        ridge(sc, base, 120, col, step=45, rough=1.4)
    # the wall winding over the ridges
    d = 'M-20 520 C120 480 200 380 320 400 C440 420 480 300 600 320 C720 340 760 420 880 400 C1000 380 1060 300 1160 320'
    sc.add('<path d="%s" fill="none" stroke="#8a7a60" stroke-width="34" stroke-linecap="round"/>' % d)
    sc.add('<path d="%s" fill="none" stroke="#c8b894" stroke-width="22" stroke-linecap="round"/>' % d)
    sc.add('<path d="%s" fill="none" stroke="#8a7a60" stroke-width="8" stroke-dasharray="10 8" transform="translate(0 -14)"/>' % d)
    for x, y in ((320, 400), (600, 320), (880, 400)):
        R(sc, x - 26, y - 60, 52, 56, 'b8a680'); P(sc, 'M%d %d L%d %d L%d %d Z' % (x - 36, y - 58, x, y - 86, x + 36, y - 58), '8a3a2a')
    ridge(sc, 540, 60, '3f6a4a', step=60)
    # a pagoda in front
    x, base = 980, 620
    for k in range(5):
        w = 170 - k * 26
        y = base - k * 62
        R(sc, x - w / 2 + 14, y - 48, w - 28, 48, 'c8402a')
        P(sc, 'M%d %d Q%d %d %d %d L%d %d Q%d %d %d %d Z' % (x - w / 2 - 24, y - 44, x - w / 2, y - 50, x - w / 4, y - 62,
                                                          x + w / 4, y - 62, x + w / 2, y - 50, x + w / 2 + 24, y - 44), '2a2a3a')
    R(sc, x - 3, base - 5 * 62 - 40, 6, 44, 'ffcf3a')
    vignette(sc, opacity=0.2)


def montreal(sc):
    sky(sc, '4a7ad0', 'ffd8b0')
    clouds(sc, 5, 50, 190)
    skyline(sc, 300, W, 430, 80, 220, '7a7aa0', 'ffe6a8', 30, 70, 0.15)
    water(sc, 470, '4a7ab8', '2a4a80')
    # the leaning mast tower over the stadium
    P(sc, 'M120 470 C180 380 360 380 420 470 Z', 'e8e4dc')
    P(sc, 'M120 470 C180 400 360 400 420 470', 'none', ' stroke="#b8b4aa" stroke-width="6"')
    P(sc, 'M150 440 L300 130 L330 140 L200 450 Z', 'e8e4dc')
    P(sc, 'M300 130 L330 140 L320 170 L292 160 Z', '8a8a9a')
    # the basilica's twin towers across the river
    for x in (760, 900):
        R(sc, x - 30, 250, 60, 220, '8a6a5a'); P(sc, 'M%d 250 L%d 190 L%d 250 Z' % (x - 34, x, x + 34), '6a4a3a')
    R(sc, 790, 320, 80, 150, '9a7a6a'); P(sc, 'M790 320 L830 270 L870 320 Z', '7a5a4a')
    # maples in autumn
    for x, c in ((40, 'e8502a'), (560, 'ff8a2a'), (1080, 'd83a2a'), (1000, 'ffb23a')):
        roundtree(sc, x, 640, 1.4, c, '5a3a20')
    vignette(sc, opacity=0.2)


def bali(sc):
    sky(sc, 'ff8a5a', 'ffd08a', 'ffe8b0')
    sun(sc, 860, 260, 50, 'fff6c0', 'ff8a3a')
    P(sc, 'M560 420 L760 200 L800 205 L1000 420 Z', '8a6a7a')
    ridge(sc, 430, 40, '6a8a4a', step=80)
    # terraces of rice
    for k in range(7):
        y = 440 + k * 30
        c = mix('7fc24a', '3f8a2a', k / 7)
        P(sc, 'M0 %d Q300 %d 568 %d Q850 %d 1136 %d V640 H0 Z' % (y, y - 22, y + 4, y + 20, y - 6), c)
        P(sc, 'M0 %d Q300 %d 568 %d Q850 %d 1136 %d' % (y, y - 22, y + 4, y + 20, y - 6), 'none',
          ' stroke="#c8e890" stroke-width="2" stroke-opacity="0.6"')
    # the split gate: one stepped tower cut in two down its middle, a stair rising between the halves
    cx, base, gap = 230, 570, 26
    for side in (-1, 1):
        d = 'M%d %d' % (cx + side * gap, base)
        y = base
        for k in range(7):
            w = 110 - k * 14
            h = 58 - k * 3
            d += ' H%d V%d' % (cx + side * (gap + w), y - h)
            y -= h
            d += ' H%d' % (cx + side * (gap + w - 10))
        d += ' H%d Z' % (cx + side * gap)
        g = sc.grad([(0, 'a05a3a'), (1, '5a2a1a')], vertical=False) if side > 0 else sc.grad([(0, '5a2a1a'), (1, 'a05a3a')], vertical=False)
        P(sc, d, g)
        for k in range(7):
            yy = base - sum(58 - j * 3 for j in range(k + 1))
            R(sc, cx + (side > 0 and gap or -gap - (110 - k * 14)), yy - 4, 110 - k * 14, 6, '3a1a10')
        R(sc, cx + (side > 0 and gap or -gap - 8), base - 380, 8, 380, '3a1a10')
    for k in range(8):
        R(sc, cx - gap - 20 + k * 0, base - k * 8, 2 * gap + 40 - k * 4, 8, mix('c8a078', '8a6040', k / 8))
    palm(sc, 470, 560, 1.2, leaf='2a7a3a'); palm(sc, 1060, 600, 1.4, lean=-10, leaf='2a7a3a')
    vignette(sc, opacity=0.2)


def holland(sc):
    sky(sc, '4f9be8', 'd8f0ff')
    clouds(sc, 6, 40, 190)
    ridge(sc, 430, 14, '8fc25a', step=120)
    # tulip fields in stripes running to the horizon
    cols = ['e8253a', 'ffcf3a', 'ff6ab0', 'f7901e', 'ffffff', 'b14df0', 'e8253a', 'ffcf3a']
    vx, vy = 640, 430
    ground(sc, vy, '8fc25a', '5a9a3a')
    for k in range(8):
        if k == 5:
            continue  # the canal runs here
        x0, x1 = -700 + k * 300, -700 + k * 300 + 250
        t0, t1 = vx + (x0 - vx) * 0.04, vx + (x1 - vx) * 0.04
        P(sc, 'M%d 640 L%.1f %d L%.1f %d L%d 640 Z' % (x0, t0, vy, t1, vy, x1), cols[k])
        for j in range(1, 6):
            y = vy + (640 - vy) * (j / 6) ** 1.6
            f = (y - vy) / (640 - vy)
            P(sc, 'M%.1f %.1f H%.1f' % (vx + (x0 - vx) * (0.04 + 0.96 * f), y, vx + (x1 - vx) * (0.04 + 0.96 * f)), 'none',
              ' stroke="#%s" stroke-width="%.1f" stroke-opacity="0.35"' % (mix(cols[k], '000000', 0.4), 1 + 3 * f))
    x0, x1 = -700 + 5 * 300, -700 + 5 * 300 + 250
    P(sc, 'M%d 640 L%.1f %d L%.1f %d L%d 640 Z' % (x0 - 10, vx + (x0 - vx) * 0.04, vy, vx + (x1 - vx) * 0.04, vy, x1 + 10), '4a90d0')
    P(sc, 'M%d 640 L%.1f %d' % (x0 + 60, vx + (x0 + 60 - vx) * 0.04, vy), 'none', ' stroke="#fff" stroke-width="3" stroke-opacity="0.4"')
    P(sc, 'M770 560 Q860 515 950 560', 'none', ' stroke="#ffffff" stroke-width="12"')
    P(sc, 'M770 560 Q860 515 950 560 V572 H770 Z', 'e8e0d0')
    # the windmill
    x, base = 230, 560
    P(sc, 'M%d %d L%d 300 L%d 300 L%d %d Z' % (x - 70, base, x - 40, x + 40, x + 70, base), '7a4a2a')
    P(sc, 'M%d 300 Q%d 240 %d 300 Z' % (x - 48, x, x + 48), '3a2a2a')
    R(sc, x - 18, base - 70, 36, 70, '3a2210', 18)
    R(sc, x - 12, 360, 24, 30, 'fff0c0')
    hub = (x, 290)
    for a in (20, 110, 200, 290):
        r = math.radians(a)
        ex, ey = hub[0] + math.cos(r) * 200, hub[1] + math.sin(r) * 200
        nx, ny = -math.sin(r) * 26, math.cos(r) * 26
        P(sc, 'M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z' % (hub[0] + math.cos(r) * 30, hub[1] + math.sin(r) * 30, ex, ey,
                                                             ex + nx, ey + ny, hub[0] + math.cos(r) * 30 + nx, hub[1] + math.sin(r) * 30 + ny),
          'f0e8d8', ' stroke="#5a3a2a" stroke-width="3"')
        P(sc, 'M%.1f %.1f L%.1f %.1f' % (hub[0], hub[1], ex, ey), 'none', ' stroke="#5a3a2a" stroke-width="6"')
    C(sc, hub[0], hub[1], 12, '3a2210')
    vignette(sc, opacity=0.2)


def wales(sc):
    sky(sc, '5a8fc8', 'dfeef0')
    clouds(sc, 6, 40, 200, 'ffffff', 0.9)
    ridge(sc, 360, 90, '6a9a6a', step=80, rough=1.0)
    ridge(sc, 440, 70, '4f8a3f', step=70)
    # a castle of round towers on its hill
    P(sc, 'M520 470 Q760 330 1060 470 Z', '5a8a3a')
    R(sc, 620, 300, 320, 110, '8a8a8a')
    for x in (620, 760, 940):
        R(sc, x - 40, 240, 80, 170, '9a9a9a')
        for k in range(5):
            R(sc, x - 40 + k * 18, 228, 10, 14, '9a9a9a')
        R(sc, x - 8, 280, 16, 26, '3a3a4a', 8)
    for k in range(16):
        R(sc, 620 + k * 20, 290, 10, 12, '8a8a8a')
    R(sc, 770, 200, 4, 44, '4a3a2a')
    P(sc, 'M774 200 h60 v36 h-60 z', 'ffffff'); P(sc, 'M774 218 h60 v18 h-60 z', '2fae3a')
    P(sc, 'M790 206 l10 6 l12 -2 l8 8 l-10 6 l-14 -2 z', 'e8253a')
    ground(sc, 500, '5fa84a', '3a7a2a')
    for k in range(9):
        icon(sc, 'ewe', sc.rng.uniform(60, 500), sc.rng.uniform(540, 630), 50)
    vignette(sc, opacity=0.2)


def virginislands(sc):
    """A green island bay: a hillside harbour town of white houses with red roofs, yachts at anchor on
    turquoise water, and the giant grey granite boulders that pile up on the white beach."""
    sky(sc, '2a9ae8', 'c8f0ff')
    sun(sc, 1000, 100, 34)
    clouds(sc, 4, 50, 170)
    ridge(sc, 330, 60, '6ab87a', step=80, peaks=[(250, 150), (560, 110)])
    ridge(sc, 400, 70, '3f9a5a', step=70, peaks=[(420, 220), (760, 170)])
    # the harbour town climbing the green hill
    for k in range(34):
        x = sc.rng.uniform(200, 820)
        top = 300 + abs(x - 470) * 0.28
        y = sc.rng.uniform(top, 415)
        w = sc.rng.uniform(22, 34)
        R(sc, x, y, w, w * 0.7, sc.rng.choice(['ffffff', 'fff4dc', 'ffe8c8', 'e8f4ff']))
        P(sc, 'M%.1f %.1f L%.1f %.1f L%.1f %.1f Z' % (x - 3, y, x + w / 2, y - w * 0.4, x + w + 3, y),
          sc.rng.choice(['d8402a', 'c83a2a', 'e8603a']))
    water(sc, 420, '3ae0e0', '0a8ac8')
    for x, y, sz in ((620, 452, 0.7), (720, 470, 0.9), (860, 458, 0.75), (980, 490, 1.2), (480, 470, 0.6)):
        boat(sc, x, y, sz, stripe=sc.rng.choice(['1f86e0', 'e8253a', 'ffb21e']))
    # white sand, and the great rounded boulders of the baths
    P(sc, 'M0 500 Q260 470 560 540 Q760 590 900 640 H0 Z', 'fff4d8')
    P(sc, 'M0 530 Q300 500 580 570 Q760 612 840 640 H0 Z', 'f6e0b0')
    for cx, cy, rx, ry in ((120, 470, 120, 90), (250, 500, 80, 60), (40, 540, 70, 56), (330, 540, 60, 44),
                           (1060, 520, 110, 84), (960, 570, 70, 50)):
        sc.add('<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="#9a96a0"/>' % (cx, cy, rx, ry))
        sc.add('<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="#c8c4cc"/>' % (cx - rx * 0.15, cy - ry * 0.2, rx * 0.8, ry * 0.7))
        sc.add('<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="#ffffff" opacity="0.35"/>' % (cx - rx * 0.3, cy - ry * 0.45, rx * 0.35, ry * 0.2))
    palm(sc, 420, 580, 1.4, lean=18); palm(sc, 520, 600, 1.0, lean=-10)
    icon(sc, 'beach-with-umbrella', 680, 610, 90)
    vignette(sc, opacity=0.2)


def scotland(sc):
    sky(sc, '6a7aa8', 'd8dde8')
    clouds(sc, 7, 30, 210, 'eef0f6', 0.9)
    ridge(sc, 330, 120, '8a8fb0', step=90)
    ridge(sc, 400, 100, '6a7a6a', step=70, rough=1.0)
    water(sc, 450, '7a8ab0', '3a4a6a')
    # a ruined tower keep on a crag by the loch
    P(sc, 'M640 470 L700 380 L900 370 L980 470 Z', '4a4a3a')
    R(sc, 720, 200, 120, 180, '8a8478'); R(sc, 840, 260, 80, 120, '7a7468')
    for k in range(6):
        R(sc, 720 + k * 22, 188, 12, 16, '8a8478')
    for x, y in ((760, 240), (780, 300), (870, 300)):
        R(sc, x - 6, y, 12, 22, '2a2a2a', 6)
    P(sc, 'M840 260 L860 230 L880 250 L900 230 L920 260 Z', '7a7468')
    ground(sc, 540, '7a6a8a', '4a3a5a')
    # heather and thistles in front
    flowers_row(sc, 560, ['b14df0', 'c87ae0', '8a3ad8'], 120, 5)
    for x in (80, 200, 1040):
        P(sc, 'M%d 640 L%d 560' % (x, x), 'none', ' stroke="#3f6a3a" stroke-width="6"')
        C(sc, x, 552, 16, '8a3ad8'); P(sc, 'M%d 560 l-14 16 h28 z' % x, '3f6a3a')
    vignette(sc)


def paris(sc):
    sky(sc, 'f2a0b8', 'ffe0c8', 'ffd0a0')
    sun(sc, 900, 330, 52, 'fff4d0', 'ff9aa8')
    clouds(sc, 4, 60, 200, 'fff0f4', 0.7)
    skyline(sc, 0, W, 470, 40, 90, 'b88aa0', 'fff0b0', 60, 110, 0.2)
    # rows of mansard roofs
    for k in range(9):
        x = 400 + k * 82
        R(sc, x, 420, 78, 70, 'e8d8c8'); P(sc, 'M%d 420 L%d 392 H%d L%d 420 Z' % (x - 2, x + 12, x + 66, x + 80), '6a7090')
        windows_grid(sc, x + 6, 430, 66, 50, 3, 2, '8aa0c8', 10, 14)
    water(sc, 500, '8a8ac8', '4a4a8a', 'ffe0f0')
    # the iron tower
    x = 230
    g = sc.grad([(0, '8a5a4a'), (1, '4a2a2a')])
    P(sc, 'M%d 520 C%d 400 %d 260 %d 60 L%d 60 C%d 260 %d 400 %d 520 L%d 520 C%d 470 %d 470 %d 520 Z'
      % (x - 140, x - 80, x - 20, x - 4, x + 4, x + 20, x + 80, x + 140, x + 90, x + 40, x - 40, x - 90), g)
    for y, w in ((300, 60), (420, 120)):
        R(sc, x - w / 2 - 10, y, w + 20, 12, '3a2020')
    sc.add('<path d="M%d 500 L%d 320 M%d 500 L%d 320 M%d 420 L%d 300 M%d 420 L%d 300" stroke="#2a1414" stroke-width="3"/>'
           % (x - 110, x + 30, x + 110, x - 30, x - 60, x + 20, x + 60, x - 20))
    R(sc, x - 3, 30, 6, 32, '3a2020')
    light_glow(sc, x, 60, 40, 'fff0a0')
    vignette(sc, opacity=0.25)


def germany(sc):
    sky(sc, '4a7ac8', 'e8eef8')
    clouds(sc, 5, 40, 180)
    ridge(sc, 400, 60, '7aa06a', step=80)
    ground(sc, 520, 'b8a48a', '8a7a66')
    # timber-framed houses on the left
    for k, c in enumerate(('f0e0c0', 'f8d8a8', 'e8c8b0')):
        x = 20 + k * 130
        R(sc, x, 330, 120, 200, c)
        P(sc, 'M%d 330 L%d 240 L%d 330 Z' % (x - 8, x + 60, x + 128), 'a03a2a')
        sc.add('<path d="M%d 330 V530 M%d 330 V530 M%d 330 V530 M%d 400 H%d M%d 460 H%d M%d 330 L%d 400 M%d 330 L%d 400" '
               'stroke="#5a3a1a" stroke-width="6"/>' % (x + 4, x + 60, x + 116, x, x + 120, x, x + 120, x + 4, x + 60, x + 116, x + 60))
        windows_grid(sc, x + 10, 410, 100, 40, 2, 1, '8ab0d8', 24, 26)
    # the great gate with six columns and the chariot on top
    x0, x1 = 620, 1080
    R(sc, x0 - 20, 250, x1 - x0 + 40, 50, 'e8dcc0'); R(sc, x0 - 10, 230, x1 - x0 + 20, 24, 'd8ccb0')
    for k in range(6):
        x = x0 + k * (x1 - x0) / 5
        R(sc, x - 16, 300, 32, 230, 'f0e6cc')
        R(sc, x - 20, 296, 40, 10, 'd8ccb0')
    R(sc, (x0 + x1) / 2 - 60, 180, 120, 50, '5a8a6a')
    for k in range(4):
        icon(sc, 'horse', (x0 + x1) / 2 - 45 + k * 30, 232, 48, flip=k % 2 == 0)
    R(sc, (x0 + x1) / 2 - 3, 120, 6, 70, '5a8a6a')
    vignette(sc, opacity=0.2)


def england(sc):
    sky(sc, '8a9ab8', 'e0e4ec')
    clouds(sc, 8, 30, 220, 'f4f4f8', 0.85)
    skyline(sc, 300, W, 460, 60, 150, 'a0a0b8', None, 40, 90)
    water(sc, 500, '6a7a98', '3a4a68')
    # the clock tower of the parliament
    x = 200
    R(sc, x - 46, 150, 92, 390, 'd8b878')
    for k in range(8):
        R(sc, x - 40 + k * 11, 330, 6, 200, 'b8985a')
    R(sc, x - 56, 150, 112, 120, 'c8a868')
    C(sc, x, 208, 40, 'fff6e0', ' stroke="#2a2a2a" stroke-width="6"')
    sc.add('<path d="M%d 208 L%d 180 M%d 208 L%d 212" stroke="#2a2a2a" stroke-width="5" stroke-linecap="round"/>' % (x, x, x, x + 24))
    P(sc, 'M%d 150 L%d 60 L%d 150 Z' % (x - 56, x, x + 56), '4a5a6a')
    R(sc, x - 2, 30, 4, 34, '4a5a6a')
    # the long hall
    R(sc, x + 46, 330, 440, 210, 'c8a868')
    for k in range(12):
        R(sc, x + 56 + k * 36, 300, 8, 40, 'c8a868'); P(sc, 'M%d 300 l4 -14 l4 14 z' % (x + 56 + k * 36), 'c8a868')
        R(sc, x + 62 + k * 36, 360, 14, 140, 'a88848', 6)
    # a red double-decker on the bridge
    R(sc, 0, 520, W, 16, '6a5a4a')
    R(sc, 760, 440, 180, 80, 'd8252a', 10); windows_grid(sc, 766, 448, 168, 60, 6, 2, 'f0f4ff', 20, 20)
    C(sc, 800, 522, 14, '2a2a2a'); C(sc, 900, 522, 14, '2a2a2a')
    vignette(sc, opacity=0.25)


def vegas(sc):
    sky(sc, '0a0630', '3a1263', 'b0306a')
    stars(sc, 50, 220)
    ridge(sc, 400, 90, '2a1040', step=90)
    skyline(sc, 0, W, 470, 120, 330, '1a0a30', 'ffd36b', 40, 90, 0.45)
    # the welcome sign on its post
    x, y = 230, 380
    R(sc, x - 8, y + 60, 16, 200, 'c8c8d8')
    P(sc, 'M%d %d L%d %d L%d %d L%d %d L%d %d L%d %d Z' % (x - 150, y - 60, x - 100, y - 110, x + 100, y - 110, x + 150, y - 60,
                                                          x + 100, y + 70, x - 100, y + 70), 'fff6e5',
      ' stroke="#ff3a8a" stroke-width="10"')
    for k in range(12):
        C(sc, x - 120 + k * 22, y - 96, 6, 'ffe23a')
    sc.add('<text x="%d" y="%d" font-family="Dosis" font-weight="800" font-size="40" fill="#e8253a" text-anchor="middle">WELCOME</text>' % (x, y - 40))
    sc.add('<text x="%d" y="%d" font-family="Lobster Two" font-weight="bold" font-style="italic" font-size="64" fill="#1f86e0" text-anchor="middle">Vegas</text>' % (x, y + 34))
    light_glow(sc, x, y, 220, 'ff3a8a')
    # neon strip
    ground(sc, 520, '2a1040', '0a0418')
    for k in range(30):
        R(sc, sc.rng.uniform(0, W), sc.rng.uniform(530, 620), sc.rng.uniform(20, 80), 4, sc.rng.choice(['ff3ab0', '3ad0ff', 'ffe23a']), 2)
    icon(sc, 'slot-machine', 980, 600, 160)
    vignette(sc)


def mexico(sc):
    sky(sc, '3a9ae8', 'ffe4a0', 'ffd070')
    sun(sc, 960, 140, 46, 'fff8d0', 'ffb21e')
    ridge(sc, 430, 50, 'c89a6a', step=90)
    ground(sc, 480, 'e0b070', 'b0804a')
    # the stepped pyramid with its temple and stair
    x, base = 330, 520
    for k in range(8):
        w = 520 - k * 56
        R(sc, x - w / 2, base - (k + 1) * 40, w, 42, mix('c8a070', '9a7048', k / 8))
        R(sc, x - w / 2, base - (k + 1) * 40, w, 6, 'e0c090')
    R(sc, x - 60, base - 8 * 40 - 70, 120, 70, 'a07048')
    R(sc, x - 22, base - 8 * 40 - 50, 44, 50, '4a2a1a')
    P(sc, 'M%d %d L%d %d L%d %d L%d %d Z' % (x - 40, base, x - 30, base - 320, x + 30, base - 320, x + 40, base), 'b08860')
    for k in range(16):
        R(sc, x - 36, base - 20 * k - 10, 72, 4, '8a6040')
    icon(sc, 'cactus', 820, 620, 160); icon(sc, 'cactus', 1040, 600, 110)
    bunting(sc, 600, 380, 1136, 340, ['e8253a', 'ffb21e', '2fae3a', '1f86e0', 'ff6ab0'], 50, 14)
    vignette(sc, opacity=0.2)


def ireland(sc):
    sky(sc, '5a90d0', 'e0f0f0')
    clouds(sc, 6, 30, 190)
    sc.add('<g opacity="0.55">' + ''.join('<path d="M700 460 A330 330 0 0 1 1360 460" fill="none" stroke="#%s" stroke-width="16"/>' % c
                                           if False else '' for c in ()) + '</g>')
    for k, c in enumerate(('e8253a', 'f7901e', 'ffe23a', '2fae3a', '1f86e0', '8a3ad8')):
        sc.add('<path d="M620 470 A%d %d 0 0 1 %d 470" fill="none" stroke="#%s" stroke-width="14" stroke-opacity="0.55"/>'
               % (300 - k * 14, 300 - k * 14, 620 + 2 * (300 - k * 14), c))
    water(sc, 420, '4a7ab0', '2a4a80')
    # green cliffs falling into the sea
    P(sc, 'M0 300 Q200 280 400 320 L430 640 H0 Z', '4fae3a')
    P(sc, 'M400 320 L430 640 L380 640 L360 360 Z', '6a6a5a')
    P(sc, 'M0 300 Q200 280 400 320 L400 340 Q200 300 0 320 Z', '7fd45a')
    # a round tower and a ringed cross
    R(sc, 120, 120, 60, 190, 'a8a090'); P(sc, 'M116 120 L150 60 L184 120 Z', '6a6050')
    R(sc, 140, 160, 14, 24, '3a3a3a', 6)
    R(sc, 262, 170, 26, 140, 'b8b0a0'); R(sc, 226, 200, 98, 26, 'b8b0a0')
    C(sc, 275, 213, 34, 'none', ' stroke="#b8b0a0" stroke-width="10"')
    ground(sc, 590, '3f9a2a', '2a7a1a')
    icon(sc, 'shamrock', 1060, 620, 70); icon(sc, 'shamrock', 560, 630, 50)
    vignette(sc, opacity=0.2)


def aspen(sc):
    """A mountain valley in autumn: the two maroon, snow-streaked pyramid peaks mirrored in a still lake,
    groves of white-barked aspens in gold, a log lodge, and a chair lift on the ski slope."""
    sky(sc, '2a70d0', 'c0e4ff')
    sun(sc, 1010, 90, 30)
    clouds(sc, 3, 40, 120)
    ridge(sc, 360, 60, '8aa0c8', step=90, peaks=[(120, 150), (1040, 120)])
    peaks = []
    for px, py, half in ((500, 120, 190), (700, 160, 170)):
        peaks.append('M%d 380 L%d %d L%d 380 Z' % (px - half, px, py, px + half))
    for d in peaks:
        P(sc, d, '8a3a3a')
    # the rock's layered bands and snow in the gullies
    for px, py, half in ((500, 120, 190), (700, 160, 170)):
        for k in range(1, 5):
            y = py + k * (380 - py) / 5
            w = half * (y - py) / (380 - py)
            P(sc, 'M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z' % (px - w, y, px + w, y, px + w * 1.08, y + 10, px - w * 1.08, y + 10), '6a2a2e', ' opacity="0.8"')
        P(sc, 'M%d %d L%d %d L%d %d L%d %d L%d %d Z' % (px, py, px - 30, py + 70, px - 8, py + 50, px + 6, py + 90, px + 26, py + 60), 'ffffff')
        P(sc, 'M%d %d l-14 60 l10 -8 z M%d %d l16 70 l-12 -10 z' % (px - 60, py + 120, px + 70, py + 110), 'ffffff', ' opacity="0.9"')
    P(sc, 'M0 380 Q300 350 568 372 Q840 350 1136 380 V400 H0 Z', '3a6a3a')
    # the lake, with the peaks upside down in it
    water(sc, 400, '3a7ab8', '1a4a7a', lines=10)
    sc.add('<g opacity="0.45" transform="translate(0 800) scale(1 -1)">')
    for d in peaks:
        P(sc, d, '8a3a3a')
    sc.add('</g>')
    for k in range(8):
        y = 420 + k * 12
        sc.add('<path d="M%d %d h%d" stroke="#ffffff" stroke-opacity="0.35" stroke-width="2"/>' % (sc.rng.uniform(200, 800), y, sc.rng.uniform(60, 200)))
    ground(sc, 520, 'd8b040', '8a6a2a')
    # golden aspens: white trunks with dark eyes, crowns of yellow leaves
    for k in range(16):
        x = sc.rng.uniform(0, 1136)
        if 200 < x < 360:
            continue
        top = sc.rng.uniform(390, 470)
        R(sc, x - 5, top + 20, 10, 640 - top, 'f4f0e6')
        for j in range(3):
            R(sc, x - 4, top + 50 + j * 40, 7, 3, '3a3a3a')
        for j in range(4):
            C(sc, x + sc.rng.uniform(-22, 22), top + sc.rng.uniform(-10, 30), sc.rng.uniform(16, 26),
              sc.rng.choice(['ffd23a', 'ffb21e', 'f7c84a', 'e89a1e']))
    # a log lodge
    x, y = 280, 610
    R(sc, x - 90, y - 80, 180, 80, '8a5030')
    for k in range(5):
        R(sc, x - 90, y - 78 + k * 16, 180, 3, '6a3a20')
    P(sc, 'M%d %d L%d %d L%d %d Z' % (x - 116, y - 76, x, y - 150, x + 116, y - 76), 'ffffff', ' stroke="#6a3a20" stroke-width="8"')
    windows_grid(sc, x - 70, y - 62, 140, 40, 3, 1, 'ffd36b', 30, 28)
    # the chair lift climbing to the right
    sc.add('<path d="M820 520 L1136 250" stroke="#3a3a4a" stroke-width="3"/>')
    for k in range(4):
        x = 860 + k * 80
        y = 520 - (x - 820) * 270 / 316
        sc.add('<path d="M%d %d v26" stroke="#3a3a4a" stroke-width="3"/>' % (x, y))
        R(sc, x - 14, y + 26, 28, 16, 'e8253a', 4)
    vignette(sc, opacity=0.2)


def hawaii(sc):
    sky(sc, 'ff7a5a', 'ffc080', 'ffe0a0')
    sun(sc, 700, 380, 70, 'fff0b0', 'ff7a3a')
    P(sc, 'M700 430 L860 220 L900 215 L1040 430 Z', '6a4a5a')
    P(sc, 'M860 220 Q880 180 900 215 Q880 200 860 220', 'ff6a3a')
    sc.add('<path d="M880 210 C860 150 900 120 880 60" fill="none" stroke="#b0a0b0" stroke-width="26" stroke-opacity="0.5" stroke-linecap="round"/>')
    water(sc, 430, 'ff9a7a', '3a5a9a', 'fff0c0', 40)
    # curling surf
    for k in range(4):
        y = 500 + k * 34
        P(sc, 'M0 %d Q140 %d 280 %d T560 %d T840 %d T1136 %d' % (y, y - 16, y, y, y, y), 'none',
          ' stroke="#ffffff" stroke-width="5" stroke-opacity="0.6"')
    P(sc, 'M0 580 Q260 560 420 640 H0 Z', 'f0c890')
    palm(sc, 100, 600, 1.8, '3a2418', '1a3a2a', 24); palm(sc, 260, 620, 1.3, '3a2418', '1a3a2a', -14)
    icon(sc, 'hibiscus', 1060, 630, 90)
    vignette(sc, opacity=0.25)


def monaco(sc):
    sky(sc, '2a8ae8', 'd0eeff')
    clouds(sc, 3, 50, 150)
    P(sc, 'M0 440 V300 Q120 220 260 250 Q380 270 460 380 L500 440 Z', '8a7a5a')
    P(sc, 'M0 300 Q120 220 260 250 Q380 270 460 380 L420 360 Q330 290 250 280 Q120 260 0 330 Z', '5a8a3a')
    for k in range(9):
        x = 30 + k * 46
        y = 300 - 40 * math.sin(k / 3.0) + (k > 6) * 40
        R(sc, x, y, 34, 30, 'f4ecdc'); P(sc, 'M%d %d l17 -12 l17 12 z' % (x, y), 'd8704a')
    # the palace of games with its copper domes
    x0, x1, base = 560, 1080, 420
    R(sc, x0, 300, x1 - x0, 120, 'f6ead0')
    for x in (x0 + 40, x1 - 40):
        R(sc, x - 30, 240, 60, 180, 'efe0c0'); P(sc, 'M%d 240 Q%d 190 %d 240 Z' % (x - 34, x, x + 34), '5a9a8a')
        C(sc, x, 188, 6, 'ffcf3a')
    P(sc, 'M%d 300 Q%d 210 %d 300 Z' % ((x0 + x1) / 2 - 70, (x0 + x1) / 2, (x0 + x1) / 2 + 70), '5a9a8a')
    arch_row(sc, x0 + 60, 330, x1 - x0 - 120, 90, 6, 'f6ead0', 'b8a080')
    R(sc, x0 - 10, 296, x1 - x0 + 20, 10, 'd8c8a8')
    for x in range(int(x0) - 20, int(x1) + 40, 70):
        palm(sc, x, 440, 0.5)
    water(sc, 440, '1a8ad8', '0a4a90')
    # yachts in the harbour
    for x, s in ((120, 1.0), (300, 1.3), (520, 0.8), (820, 1.5), (1030, 1.0)):
        P(sc, 'M%d %d L%d %d L%d %d L%d %d Z' % (x - 60 * s, 520 * 1, x + 70 * s, 520, x + 50 * s, 540, x - 50 * s, 540), 'ffffff')
        R(sc, x - 30 * s, 500, 60 * s, 20, 'f0f0f8', 6); R(sc, x - 20 * s, 506, 40 * s, 6, '1a3a6a', 3)
    vignette(sc, opacity=0.2)


def jamaica(sc):
    sky(sc, 'ff9a3a', 'ffd84a', 'fff0a0')
    sun(sc, 568, 330, 80, 'fff6c0', 'ff8a1e')
    ridge(sc, 360, 110, '2a7a3a', step=70, peaks=[(200, 180)])
    # a waterfall down the green hills
    P(sc, 'M140 260 C150 330 130 400 150 470 L200 470 C190 400 210 330 190 260 Z', 'd0f0ff')
    water(sc, 440, '2ab8c8', '0a6a9a')
    P(sc, 'M0 560 Q400 520 700 580 Q900 610 1136 590 V640 H0 Z', 'ffe0a0')
    palm(sc, 900, 590, 1.6, lean=-20); palm(sc, 1040, 610, 1.2, lean=10)
    # a striped beach hut in black, green and gold
    R(sc, 400, 470, 160, 100, '2fae3a'); R(sc, 400, 500, 160, 20, 'ffcf3a'); R(sc, 400, 540, 160, 10, '1a1a1a')
    P(sc, 'M380 474 L480 410 L580 474 Z', '8a5a2a')
    # the island's flag over the hut: a gold saltire between green and black triangles
    R(sc, 586, 330, 6, 240, '5a3a1a')
    fx, fy, fw, fh = 592, 334, 120, 70
    P(sc, 'M%d %d h%d v%d h-%d Z' % (fx, fy, fw, fh, fw), '1a9a3a')
    P(sc, 'M%d %d L%d %d L%d %d Z M%d %d L%d %d L%d %d Z' % (fx, fy, fx + fw / 2, fy + fh / 2, fx, fy + fh,
                                                           fx + fw, fy, fx + fw / 2, fy + fh / 2, fx + fw, fy + fh), '1a1a1a')
    P(sc, 'M%d %d L%d %d M%d %d L%d %d' % (fx, fy, fx + fw, fy + fh, fx + fw, fy, fx, fy + fh), 'none',
      ' stroke="#ffcf1a" stroke-width="12"')
    icon(sc, 'guitar', 640, 610, 80)
    vignette(sc, opacity=0.2)


def norway(sc):
    sky(sc, '0a1a3a', '3a5a8a', '8ab0d0')
    aurora(sc, 160)
    stars(sc, 50, 200)
    # the fjord: steep walls closing on deep water
    P(sc, 'M0 640 V120 L120 160 L260 250 L380 420 L420 470 H0 Z', '2a3a4a')
    P(sc, 'M1136 640 V100 L1000 150 L860 260 L760 420 L720 470 H1136 Z', '24323f')
    P(sc, 'M0 120 L120 160 L80 170 L0 150 Z M1136 100 L1000 150 L1060 160 L1136 140 Z', 'e8f0ff')
    P(sc, 'M260 250 L380 420 L330 400 L240 280 Z', '3a4a5a')
    water(sc, 470, '2a4a6a', '0a1a2a', '9affd0', 30)
    # a waterfall and red houses on the shore
    P(sc, 'M900 240 C905 320 890 380 900 470 L914 470 C906 380 920 320 912 240 Z', 'e0f4ff')
    for k, x in enumerate((60, 150, 230)):
        R(sc, x, 500, 70, 50, 'c8302a'); P(sc, 'M%d 500 L%d 470 L%d 500 Z' % (x - 6, x + 35, x + 76), '3a2a2a')
        R(sc, x + 24, 516, 18, 18, 'ffd36b')
    P(sc, 'M0 560 Q200 540 320 570 L320 640 H0 Z', '1a2a20')
    boat(sc, 560, 540, 1.1, 'c8302a', 'ffffff', '2a2a2a')
    vignette(sc)


def havana(sc):
    sky(sc, '3aa0e8', 'ffe8c0')
    clouds(sc, 4, 60, 170)
    # the domed capitol far behind
    x = 560
    R(sc, x - 220, 300, 440, 80, 'e8e0d0'); R(sc, x - 60, 200, 120, 100, 'e8e0d0')
    P(sc, 'M%d 200 Q%d 80 %d 200 Z' % (x - 70, x, x + 70), 'd8d0c0'); R(sc, x - 4, 70, 8, 30, 'd8d0c0')
    # pastel facades with balconies
    cols = ['ff8ab0', '6ad0c8', 'ffd05a', '8ab0ff', 'ff9a5a', 'b8e06a', 'f0a0ff']
    x = 0
    for k in range(9):
        w = 128
        c = cols[k % len(cols)]
        h = 200 + (k % 3) * 30
        R(sc, x, 560 - h, w, h, c)
        R(sc, x, 560 - h, w, 14, mix(c, 'ffffff', 0.5))
        for j in range(2):
            arch_row(sc, x + 10, 560 - h + 30 + j * 80, w - 20, 60, 3, c, mix(c, '2a1463', 0.55))
            R(sc, x + 8, 560 - h + 90 + j * 80, w - 16, 6, '3a2a2a')
        x += w
    ground(sc, 560, 'b8a890', '8a7a66')
    # a finned old car in front
    x, y = 800, 600
    P(sc, 'M%d %d Q%d %d %d %d L%d %d Q%d %d %d %d L%d %d L%d %d Z' % (x - 150, y, x - 150, y - 40, x - 90, y - 44,
                                                                    x - 50, y - 84, x + 60, y - 84, x + 90, y - 44,
                                                                    x + 160, y - 40, x + 160, y), '3ad0c8')
    R(sc, x - 40, y - 78, 90, 30, 'c8f0ff', 6)
    R(sc, x - 160, y - 14, 320, 10, 'e8e8f0', 4)
    C(sc, x - 90, y + 2, 24, '2a2a2a'); C(sc, x + 100, y + 2, 24, '2a2a2a')
    C(sc, x - 90, y + 2, 10, 'c8c8d0'); C(sc, x + 100, y + 2, 10, 'c8c8d0')
    vignette(sc, opacity=0.2)


def madagascar(sc):
    sky(sc, 'ff7a3a', 'ffc060', 'ffe0a0')
    sun(sc, 568, 400, 70, 'fff0b0', 'ff7a2a')
    ground(sc, 470, 'c86a3a', '8a3a1a')
    P(sc, 'M480 640 L560 470 L580 470 L660 640 Z', 'e0904a')
    # an avenue of baobabs
    for x, s in ((120, 1.2), (330, 0.9), (800, 0.9), (1010, 1.25), (480, 0.6), (660, 0.6)):
        base = 470 + 130 * s
        P(sc, 'M%.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f L%.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f Z'
          % (x - 40 * s, base, x - 34 * s, base - 200 * s, x - 22 * s, base - 330 * s, x - 18 * s, base - 360 * s,
             x + 18 * s, base - 360 * s, x + 22 * s, base - 330 * s, x + 34 * s, base - 200 * s, x + 40 * s, base), '4a2a2a')
        for a in (-60, -30, 0, 30, 60):
            r = math.radians(a - 90)
            sc.add('<path d="M%.1f %.1f l%.1f %.1f" stroke="#4a2a2a" stroke-width="%.1f" stroke-linecap="round"/>'
                   % (x, base - 355 * s, math.cos(r) * 70 * s, math.sin(r) * 50 * s, 9 * s))
            C(sc, x + math.cos(r) * 70 * s, base - 355 * s + math.sin(r) * 50 * s, 20 * s, '3a5a2a')
    icon(sc, 'monkey', 980, 640, 90)
    vignette(sc, opacity=0.25)


def miami(sc):
    sky(sc, '38b0f0', 'ffd0e0')
    sun(sc, 220, 140, 40)
    water(sc, 430, '2ad0d8', '1a8ab8')
    P(sc, 'M0 520 Q568 490 1136 520 V640 H0 Z', 'fff0cc')
    # pastel deco hotels along the beach road
    cols = [('ffb8d0', '3ad0c8'), ('b8f0e0', 'ff8ab0'), ('fff0a8', '6a9aff'), ('d8c8ff', 'ffb23a')]
    for k, (c, trim) in enumerate(cols):
        x = 560 + k * 140
        h = 180 + (k % 2) * 50
        R(sc, x, 440 - h, 130, h + 80, c)
        R(sc, x + 50, 440 - h - 40, 30, 60, c)
        for j in range(3):
            R(sc, x, 440 - h + 40 + j * 50, 130, 8, trim)
        windows_grid(sc, x + 10, 440 - h + 60, 110, h - 40, 4, 3, 'ffffff', 16, 14)
    palm(sc, 80, 560, 1.5, lean=16); palm(sc, 480, 560, 1.2, lean=-10); palm(sc, 1100, 580, 1.0)
    icon(sc, 'flamingo', 300, 620, 110)
    vignette(sc, opacity=0.2)


def belgium(sc):
    sky(sc, '5a8ad8', 'e8eef8')
    clouds(sc, 5, 40, 190)
    # the great molecule of nine spheres on its legs
    cx, cy, s = 820, 280, 1.0
    pts = [(0, -170), (-120, -85), (120, -85), (0, 0), (-120, 85), (120, 85), (0, 170), (-60, -40), (60, 40)]
    pts = [(cx + x * s, cy + y * s) for x, y in pts[:7]]
    for a, b in ((0, 1), (0, 2), (1, 3), (2, 3), (3, 4), (3, 5), (4, 6), (5, 6), (0, 3), (3, 6), (1, 4), (2, 5)):
        sc.add('<path d="M%.1f %.1f L%.1f %.1f" stroke="#b8c0d0" stroke-width="16"/>' % (pts[a] + pts[b]))
    g = sc.radial([(0, 'ffffff'), (0.5, 'c8d0e0'), (1, '6a7a9a')], cx=0.35, cy=0.3, r=0.7)
    for x, y in pts:
        C(sc, x, y, 44, g)
    R(sc, cx - 10, cy + 170, 20, 130, 'a8b0c0')
    ground(sc, 560, 'b8b0a0', '8a8070')
    # stepped gables of the guild houses
    cols = ['e8c890', 'd8a878', 'f0d8b0', 'c89868']
    for k in range(4):
        x = 20 + k * 120
        c = cols[k]
        d = 'M%d 560 V300 H%d V270 H%d V240 H%d V210 H%d V240 H%d V270 H%d V300 H%d V560 Z' % (
            x, x + 12, x + 26, x + 42, x + 72, x + 88, x + 102, x + 114)
        P(sc, d, c)
        windows_grid(sc, x + 10, 320, 94, 200, 3, 4, '5a6a8a', 16, 26)
        C(sc, x + 57, 240, 6, 'ffcf3a')
    vignette(sc, opacity=0.2)


# ================================================================= slot cities

def chinesenewyear(sc):
    sky(sc, '2a0618', '7a0e2a', 'c8301a')
    for k in range(5):
        x, y = sc.rng.uniform(100, 1036), sc.rng.uniform(60, 260)
        for a in range(0, 360, 20):
            r = math.radians(a)
            sc.add('<path d="M%.1f %.1f l%.1f %.1f" stroke="#%s" stroke-width="3" stroke-linecap="round"/>'
                   % (x + math.cos(r) * 16, y + math.sin(r) * 16, math.cos(r) * 40, math.sin(r) * 40,
                      sc.rng.choice(['ffe23a', 'ff6a3a', 'ffffff'])))
    skyline(sc, 0, W, 520, 60, 160, '3a0a18', 'ffb23a', 50, 100, 0.3)
    # a gate of red columns and green tiles
    x0, x1 = 300, 840
    for x in (x0, x1):
        R(sc, x - 22, 240, 44, 300, 'c81e1e')
    P(sc, 'M%d 250 Q%d 200 %d 250 L%d 210 Q%d 150 %d 210 Z' % (x0 - 90, (x0 + x1) / 2, x1 + 90, x1 + 60, (x0 + x1) / 2, x0 - 60), '2a6a3a')
    R(sc, x0 - 40, 250, x1 - x0 + 80, 40, 'c81e1e'); R(sc, (x0 + x1) / 2 - 80, 296, 160, 50, 'ffcf3a', 6)
    # strings of lanterns
    for row, y in enumerate((90, 150)):
        sc.add('<path d="M0 %d Q568 %d 1136 %d" stroke="#3a0a0a" stroke-width="3" fill="none"/>' % (y, y + 60, y))
        for k in range(9):
            x = 60 + k * 128 + row * 60
            t = x / W
            yy = (1 - t) ** 2 * y + 2 * t * (1 - t) * (y + 60) + t * t * y
            light_glow(sc, x, yy + 30, 60, 'ff6a3a')
            R(sc, x - 22, yy + 10, 44, 40, 'e8252a', 18); R(sc, x - 10, yy + 4, 20, 8, 'ffcf3a', 2); R(sc, x - 2, yy + 50, 4, 14, 'ffcf3a')
    icon(sc, 'dragon', 1000, 620, 220)
    ground(sc, 560, '5a0a10', '2a0408')
    vignette(sc)


def dayofthedead(sc):
    sky(sc, '1a0a3a', '5a1a7a', 'c84a8a')
    stars(sc, 70, 280)
    moon(sc, 900, 110, 40)
    bunting(sc, -20, 60, 1156, 60, ['ff3ab0', 'ffe23a', '3ad0ff', 'ff8a2a', '8aff6a', 'b14df0'], 60, 22)
    bunting(sc, -20, 150, 1156, 150, ['ffe23a', 'ff3ab0', '8aff6a', '3ad0ff'], 40, 18)
    # a church front against the night
    R(sc, 450, 300, 240, 240, '3a1a4a')
    P(sc, 'M450 300 Q470 240 520 236 Q540 190 570 186 Q600 190 620 236 Q670 240 690 300 Z', '3a1a4a')
    R(sc, 564, 140, 12, 50, '3a1a4a'); R(sc, 552, 154, 36, 10, '3a1a4a')
    for x in (400, 690):
        R(sc, x, 220, 50, 320, '2e1240'); P(sc, 'M%d 220 Q%d 170 %d 220 Z' % (x - 4, x + 25, x + 54), '2e1240')
        R(sc, x + 14, 250, 22, 34, 'ffb23a', 11)
        light_glow(sc, x + 25, 266, 40, 'ffb23a')
    R(sc, 538, 420, 64, 120, 'ffb23a', 32)
    light_glow(sc, 570, 470, 90, 'ffb23a')
    C(sc, 570, 300, 22, 'ffd07a'); C(sc, 570, 300, 14, 'ff8a3a')
    ground(sc, 540, '2a0a3a', '12041a')
    # candles and marigolds all along the front
    for k in range(26):
        x = sc.rng.uniform(0, W)
        y = sc.rng.uniform(560, 630)
        light_glow(sc, x, y - 20, 30, 'ffb23a')
        R(sc, x - 4, y - 18, 8, 18, 'fff0d0'); P(sc, 'M%.1f %.1f q4 -10 0 -14 q-4 4 0 14' % (x, y - 18), 'ffcf3a')
    flowers_row(sc, 580, ['ff8a1e', 'ffb21e', 'ff6a1e'], 90, 7)
    icon(sc, 'skull', 170, 600, 130); icon(sc, 'guitar', 960, 620, 150)
    vignette(sc)


def harbin(sc):
    sky(sc, '06102a', '1a2a6a', '3a5aa8')
    stars(sc, 80, 300)
    # palaces of ice lit from inside in blue, pink and green
    for x, w, h, c in ((300, 220, 300, '6ad0ff'), (600, 280, 380, 'b88aff'), (900, 220, 280, '6affc8')):
        light_glow(sc, x, 520 - h / 2, h, c)
        g = sc.grad([(0, 'ffffff'), (1, c)])
        R(sc, x - w / 2, 520 - h * 0.6, w, h * 0.6, g, 0, ' fill-opacity="0.85"')
        for k in range(3):
            tx = x - w / 2 + w * (k + 0.5) / 3
            th = h * (0.8 if k == 1 else 0.6)
            R(sc, tx - 20, 520 - th, 40, th, g, 0, ' fill-opacity="0.9"')
            P(sc, 'M%.1f %.1f L%.1f %.1f L%.1f %.1f Z' % (tx - 26, 520 - th, tx, 520 - th - 70, tx + 26, 520 - th), g)
        windows_grid(sc, x - w / 2 + 10, 520 - h * 0.5, w - 20, h * 0.4, 4, 3, mix(c, '2a1463', 0.3), 14, 24, 7)
    ground(sc, 520, 'e8f0ff', 'a8c0e8')
    for k in range(80):
        C(sc, sc.rng.uniform(0, W), sc.rng.uniform(0, 640), sc.rng.uniform(1, 3), 'ffffff', ' fill-opacity="0.8"')
    icon(sc, 'snowman', 120, 620, 140)
    vignette(sc)


def riocarnival(sc):
    sky(sc, '0a0a3a', '6a1a8a', 'ff5a7a')
    stars(sc, 40, 200)
    # the sugarloaf and a statue with open arms on the far peak
    P(sc, 'M560 470 C600 200 700 160 740 200 C780 260 800 400 820 470 Z', '2a1a4a')
    P(sc, 'M0 470 L120 300 L200 180 L260 300 L380 470 Z', '2a1a4a')
    P(sc, 'M200 114 L190 180 L210 180 Z M196 122 L156 128 L156 134 L198 132 Z M204 122 L244 128 L244 134 L202 132 Z', 'e8e0f0')
    C(sc, 200, 110, 7, 'e8e0f0')
    light_glow(sc, 200, 140, 70, 'fff0c0')
    sc.add('<path d="M740 200 L1000 120" stroke="#c8c8d8" stroke-width="2"/>')
    water(sc, 470, '3a1a6a', '1a0a3a', 'ff9adf', 30)
    # a parade of feathers and lights
    for k in range(12):
        x = 40 + k * 96
        for a in range(-60, 61, 20):
            r = math.radians(a - 90)
            sc.add('<path d="M%d 610 Q%.1f %.1f %.1f %.1f" stroke="#%s" stroke-width="9" fill="none" stroke-linecap="round"/>'
                   % (x, x + math.cos(r) * 40, 610 + math.sin(r) * 70, x + math.cos(r) * 70, 610 + math.sin(r) * 110,
                      ['ff3ab0', 'ffe23a', '3ad0ff', '8aff6a', 'ff8a2a'][(k + a // 20) % 5]))
    for k in range(40):
        C(sc, sc.rng.uniform(0, W), sc.rng.uniform(100, 460), sc.rng.uniform(2, 5),
          sc.rng.choice(['ff3ab0', 'ffe23a', '3ad0ff']), ' fill-opacity="0.8"')
    vignette(sc)


def hearts(sc):
    sky(sc, '3a0a3a', 'a02a7a', 'ff8ab0')
    stars(sc, 50, 300, 'ffd0f0')
    def heart(x, y, s, c, o=1):
        P(sc, 'M%.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f Z'
          % (x, y + 30 * s, x - 60 * s, y - 10 * s, x - 30 * s, y - 60 * s, x, y - 30 * s,
             x + 30 * s, y - 60 * s, x + 60 * s, y - 10 * s, x, y + 30 * s), c, ' fill-opacity="%s"' % o)
    for k in range(24):
        heart(sc.rng.uniform(0, W), sc.rng.uniform(40, 500), sc.rng.uniform(0.3, 1.0), sc.rng.choice(['ff3a7a', 'ff8ab0', 'ffb8d8']),
              round(sc.rng.uniform(0.3, 0.8), 2))
    light_glow(sc, 568, 300, 300, 'ff6ab0')
    heart(568, 300, 3.2, 'e8253a'); heart(556, 286, 2.6, 'ff4a6a')
    sc.add('<path d="M420 250 Q520 200 560 240" stroke="#fff" stroke-width="16" fill="none" stroke-opacity="0.5" stroke-linecap="round"/>')
    ridge(sc, 540, 40, '5a0a3a', step=90)
    flowers_row(sc, 560, ['ff3a7a', 'ffffff', 'ff8ab0'], 90, 7)
    icon(sc, 'rose', 150, 630, 120); icon(sc, 'love-letter', 1000, 620, 110)
    vignette(sc)


def whitenights(sc):
    sky(sc, '3a5aa8', 'f0b8c8', 'ffe0b8')
    sun(sc, 900, 420, 40, 'fff6d8', 'ffb090', 4)
    # palace embankment in pale green and white
    R(sc, 0, 330, W, 120, 'a8d8c0')
    windows_grid(sc, 10, 350, W - 20, 90, 36, 2, 'ffffff', 10, 30)
    R(sc, 0, 322, W, 12, 'ffffff')
    P(sc, 'M100 322 Q140 260 180 322 Z', 'ffcf3a'); R(sc, 138, 230, 4, 40, 'ffcf3a')
    # the cathedral's golden dome
    R(sc, 700, 230, 140, 100, 'c8c0b0'); P(sc, 'M700 230 Q770 130 840 230 Z', 'ffc83a'); R(sc, 766, 110, 8, 34, 'ffc83a')
    water(sc, 450, 'c8a8c8', '4a5a9a', 'fff0e0', 30)
    # the raised bridge, its two halves lifted
    R(sc, 0, 430, 300, 20, '4a4a5a'); R(sc, 840, 430, 300, 20, '4a4a5a')
    P(sc, 'M300 450 L300 430 L480 250 L496 264 Z', '4a4a5a'); P(sc, 'M840 450 L840 430 L660 250 L644 264 Z', '4a4a5a')
    # the ship with scarlet sails
    x, y = 568, 560
    P(sc, 'M%d %d L%d %d L%d %d L%d %d Z' % (x - 120, y, x + 130, y, x + 100, y + 30, x - 100, y + 30), '3a2a2a')
    for dx, h, w in ((-50, 220, 80), (20, 260, 90), (90, 180, 60)):
        R(sc, x + dx - 2, y - h, 4, h, '3a2a2a')
        P(sc, 'M%d %d Q%d %d %d %d L%d %d Q%d %d %d %d Z' % (x + dx - w / 2, y - h + 20, x + dx, y - h + 10, x + dx + w / 2, y - h + 20,
                                                          x + dx + w / 2, y - 30, x + dx, y - 40, x + dx - w / 2, y - 30), 'e8252a')
    vignette(sc, opacity=0.25)


def seventies(sc):
    sky(sc, '2a0a4a', '8a1a8a')
    # sunset bands and a chequered floor of light
    for k, c in enumerate(('ffe23a', 'ffb21e', 'ff6a3a', 'ff3a8a', 'b14df0')):
        R(sc, 0, 250 + k * 34, W, 26, c)
    C(sc, 568, 240, 0, 'fff')
    vx, vy, top = 568, 300, 430
    ground(sc, top, '1a0630', '2a0a4a')
    rows = [top + (640 - top) * (k / 6) ** 1.5 for k in range(7)]
    def at(u, y):
        return vx + (u - vx) * (y - vy) / (640 - vy)
    for r in range(6):
        for c in range(-6, 7):
            u0, u1 = vx + c * 180, vx + (c + 1) * 180
            col = ['ff3ab0', '3ad0ff', 'ffe23a', '8aff6a'][(r + c) % 4]
            P(sc, 'M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z' % (at(u0, rows[r]) + 2, rows[r] + 2, at(u1, rows[r]) - 2, rows[r] + 2,
                                                                at(u1, rows[r + 1]) - 2, rows[r + 1] - 2, at(u0, rows[r + 1]) + 2, rows[r + 1] - 2),
              col, ' fill-opacity="%.2f"' % (0.45 + 0.09 * r))
    # the mirror ball over the floor, casting rays
    sc.add('<path d="M568 0 V110" stroke="#c8c8d8" stroke-width="4"/>')
    for a in range(0, 360, 20):
        r = math.radians(a)
        sc.add('<path d="M568 190 l%.1f %.1f" stroke="#fff" stroke-width="3" stroke-opacity="0.35"/>' % (math.cos(r) * 600, math.sin(r) * 600))
    g = sc.radial([(0, 'ffffff'), (0.5, 'c8c8e0'), (1, '6a6a9a')], cx=0.35, cy=0.3, r=0.75)
    C(sc, 568, 190, 80, g)
    for j in range(-3, 4):
        sc.add('<path d="M488 %d H648" stroke="#6a6a9a" stroke-width="1.5"/>' % (190 + j * 22))
        sc.add('<path d="M%d 110 V270" stroke="#6a6a9a" stroke-width="1.5"/>' % (568 + j * 22))
    icon(sc, 'roller-skate', 160, 600, 130); icon(sc, 'radio', 980, 600, 130)
    vignette(sc)


def planets(sc):
    sky(sc, '03021a', '1a0a4a', '3a1a6a')
    stars(sc, 220, 640)
    g = sc.radial([(0, '6a3ad8', 0.5), (1, '6a3ad8', 0)])
    sc.add('<ellipse cx="568" cy="320" rx="700" ry="160" fill="%s" transform="rotate(-15 568 320)"/>' % g)
    # a ringed giant, a red planet and a blue one
    g = sc.radial([(0, 'ffe0a0'), (0.7, 'd8a060'), (1, '8a5a2a')], cx=0.35, cy=0.35, r=0.7)
    sc.add('<ellipse cx="260" cy="300" rx="220" ry="50" fill="none" stroke="#e8d0a0" stroke-width="18" stroke-opacity="0.7" transform="rotate(-18 260 300)"/>')
    C(sc, 260, 300, 130, g)
    for k in range(4):
        sc.add('<ellipse cx="260" cy="%d" rx="124" ry="10" fill="#b87a40" fill-opacity="0.35"/>' % (250 + k * 34))
    sc.add('<path d="M40 300 A220 50 0 0 0 480 300" transform="rotate(-18 260 300)" fill="none" stroke="#f0dcb0" stroke-width="18"/>')
    C(sc, 900, 180, 70, sc.radial([(0, 'ff9a6a'), (1, 'a83a1a')], cx=0.35, cy=0.35, r=0.7))
    C(sc, 760, 480, 50, sc.radial([(0, '8ae0ff'), (1, '1a5aa8')], cx=0.35, cy=0.35, r=0.7))
    sc.add('<path d="M1000 80 L1120 20" stroke="#fff" stroke-width="4" stroke-linecap="round" stroke-opacity="0.8"/>')
    icon(sc, 'rocket', 1020, 600, 150)
    vignette(sc)


def route66(sc):
    sky(sc, '2a1a6a', 'ff7a5a', 'ffc070')
    sun(sc, 568, 400, 60, 'fff0b0', 'ff8a3a')
    # mesas on the horizon
    P(sc, 'M0 420 V350 L40 330 H220 L250 350 L280 420 Z M780 420 L820 300 H1000 L1040 330 V420 Z', '6a2a3a')
    ground(sc, 420, 'c86a3a', '6a2a1a')
    # the road running to the sun
    P(sc, 'M420 640 L560 420 L576 420 L716 640 Z', '3a3a4a')
    for k in range(7):
        y0 = 430 + k * k * 5
        R(sc, 566 - k * 0.8, y0, 4 + k * 1.6, 8 + k * 3, 'ffe23a')
    # the highway shield on a post and a roadside diner sign
    x, y = 200, 480
    R(sc, x - 5, y, 10, 160, '8a8a9a')
    P(sc, 'M%d %d H%d Q%d %d %d %d Q%d %d %d %d Q%d %d %d %d Z' % (x - 70, y - 150, x + 70, x + 74, y - 100, x + 40, y - 40,
                                                                x, y - 10, x - 40, y - 40, x - 74, y - 100, x - 70, y - 150),
      'ffffff', ' stroke="#2a2a2a" stroke-width="8"')
    sc.add('<text x="%d" y="%d" font-family="Dosis" font-weight="800" font-size="70" fill="#2a2a2a" text-anchor="middle">66</text>' % (x, y - 50))
    R(sc, 900, 300, 10, 300, '8a8a9a'); R(sc, 840, 250, 220, 90, 'e8253a', 10, ' stroke="#ffe23a" stroke-width="6"')
    sc.add('<text x="950" y="312" font-family="Dosis" font-weight="800" font-size="52" fill="#ffe23a" text-anchor="middle">DINER</text>')
    light_glow(sc, 950, 295, 160, 'ff3a6a')
    icon(sc, 'cactus', 1080, 640, 130)
    vignette(sc)


def flowers(sc):
    sky(sc, '2a3a8a', 'b88ad8', 'ffc8d8')
    moon(sc, 900, 110, 36)
    stars(sc, 40, 220)
    ridge(sc, 400, 50, '4a6a8a', step=90)
    ridge(sc, 460, 40, '3a7a5a', step=70)
    ground(sc, 480, '3f9a4a', '1f5a2a')
    # a garden bursting with flowers
    for name, x, y, s in (('sunflower', 140, 560, 190), ('tulip', 320, 600, 130), ('rose', 470, 620, 120),
                          ('hibiscus', 650, 620, 120), ('blossom', 820, 600, 130), ('sunflower', 1010, 580, 170),
                          ('bouquet', 560, 640, 100), ('lotus', 250, 640, 90), ('cherry-blossom', 920, 640, 100)):
        icon(sc, name, x, y, s)
    flowers_row(sc, 500, ['ff3a7a', 'ffe23a', 'ffffff', 'b14df0', 'ff8a2a'], 160, 6)
    for k in range(30):
        light_glow(sc, sc.rng.uniform(0, W), sc.rng.uniform(300, 500), 10, 'fff6a0')
    vignette(sc)


# ================================================================= high-roller map

def royalfamily(sc):
    sky(sc, '3a6ac8', 'e8e0f0')
    clouds(sc, 4, 40, 170)
    # a long palace front with a balcony and the flag
    R(sc, 80, 250, 980, 290, 'e8dcc4')
    windows_grid(sc, 100, 280, 940, 220, 16, 3, '8a9ab8', 22, 40)
    R(sc, 480, 200, 180, 60, 'e8dcc4'); P(sc, 'M460 200 L570 140 L680 200 Z', 'd8ccb4')
    for k in range(6):
        R(sc, 488 + k * 32, 270, 16, 230, 'f4ecdc')
    R(sc, 80, 240, 980, 14, 'd8ccb4')
    R(sc, 568, 70, 4, 80, '4a4a4a'); P(sc, 'M572 72 h70 v44 h-70 z', '6a2aa8'); P(sc, 'M590 104 l4 -18 l8 10 l5 -14 l5 14 l8 -10 l4 18 z', 'ffcf3a')
    # golden gates and guards in red with tall hats
    ground(sc, 540, 'c8b898', '9a8a6a')
    for k in range(12):
        R(sc, 40 + k * 90, 460, 6, 110, 'ffcf3a'); C(sc, 43 + k * 90, 456, 8, 'ffcf3a')
    R(sc, 40, 480, 1000, 6, 'ffcf3a'); R(sc, 40, 540, 1000, 6, 'ffcf3a')
    for x in (300, 840):
        R(sc, x - 18, 520, 36, 70, 'd8252a', 6); R(sc, x - 16, 590, 14, 40, '2a2a3a'); R(sc, x + 2, 590, 14, 40, '2a2a3a')
        R(sc, x - 20, 460, 40, 64, '1a1a1a', 18); C(sc, x, 526, 12, 'f0c8a0')
    icon(sc, 'crown', 1000, 240, 110)
    vignette(sc, opacity=0.25)


def cleopatra(sc):
    sky(sc, 'ff8a3a', 'ffd080', 'fff0b0')
    sun(sc, 860, 240, 60, 'fff8d0', 'ff9a2a')
    ground(sc, 440, 'e8b870', 'b8803a')
    # three pyramids in the sand, lit from the west
    for x, h, w in ((330, 300, 560), (640, 220, 400), (860, 150, 280)):
        P(sc, 'M%d 470 L%d %d L%d 470 Z' % (x - w / 2, x, 470 - h, x + w / 2), 'd8a860')
        P(sc, 'M%d %d L%d 470 L%d 470 Z' % (x, 470 - h, x + w / 2, x + w * 0.05), 'a87838')
    # the Nile with palms and a barge
    water(sc, 520, '3a8ac8', '1a4a8a', 'fff0c0', 18)
    P(sc, 'M0 520 Q568 500 1136 520 V540 Q568 520 0 540 Z', 'c8a060')
    palm(sc, 60, 530, 1.3); palm(sc, 1060, 530, 1.1, lean=-10)
    x, y = 560, 590
    P(sc, 'M%d %d Q%d %d %d %d L%d %d Q%d %d %d %d Z' % (x - 160, y - 30, x - 150, y + 10, x, y + 10, x + 150, y + 10,
                                                      x + 160, y - 30, x, y - 10), 'ffcf3a')
    R(sc, x - 2, y - 130, 4, 120, '5a3a1a'); P(sc, 'M%d %d L%d %d L%d %d Z' % (x + 2, y - 124, x + 70, y - 30, x + 2, y - 30), 'fff6e5')
    vignette(sc, opacity=0.25)


def bonnieandclyde(sc):
    sky(sc, 'c88a5a', 'f0d8a8')
    sun(sc, 960, 160, 44, 'fff0c8', 'ffb060')
    ground(sc, 430, 'c8a070', '8a6a40')
    P(sc, 'M460 640 L560 430 L580 430 L700 640 Z', 'a8885a')
    # a small-town bank with columns
    R(sc, 40, 230, 380, 220, 'd8c8a8'); P(sc, 'M30 230 L230 170 L430 230 Z', 'c8b898')
    sc.add('<text x="230" y="222" font-family="Dosis" font-weight="800" font-size="40" fill="#5a4a2a" text-anchor="middle">BANK</text>')
    for k in range(5):
        R(sc, 70 + k * 76, 250, 24, 200, 'f0e6d0')
    R(sc, 190, 330, 80, 120, '4a3a2a')
    # a wanted poster on a post
    R(sc, 1000, 300, 10, 200, '6a4a2a'); R(sc, 940, 250, 130, 170, 'f0e0b8', 4)
    sc.add('<text x="1005" y="290" font-family="Dosis" font-weight="800" font-size="30" fill="#5a2a1a" text-anchor="middle">WANTED</text>')
    C(sc, 980, 340, 22, 'c8a880'); C(sc, 1030, 340, 22, 'c8a880')
    # the getaway car of the thirties
    x, y = 620, 600
    P(sc, 'M%d %d V%d Q%d %d %d %d H%d L%d %d H%d L%d %d H%d V%d Z' % (x - 170, y, y - 50, x - 160, y - 60, x - 120, y - 60,
                                                                    x - 80, x - 70, y - 120, x + 40, x + 110, y - 60, x + 170, y), '2a3a4a')
    R(sc, x - 60, y - 112, 90, 44, 'b8d0e0', 6)
    C(sc, x - 110, y, 30, '1a1a1a'); C(sc, x + 100, y, 30, '1a1a1a'); C(sc, x - 110, y, 12, 'c8c8c8'); C(sc, x + 100, y, 12, 'c8c8c8')
    R(sc, x + 120, y - 50, 30, 10, 'ffe8a0')
    vignette(sc)


def wickedgarden(sc):
    sky(sc, '0a0a1a', '2a1a4a', '4a2a5a')
    moon(sc, 850, 130, 60, 'e8f0d8')
    stars(sc, 40, 260)
    ridge(sc, 470, 40, '1a1028', step=80)
    # gnarled trees and a moonlit gate
    for x, s, flip in ((140, 1.3, 1), (1000, 1.1, -1)):
        P(sc, 'M%.1f 640 C%.1f 500 %.1f 400 %.1f 300 C%.1f 260 %.1f 200 %.1f 180' % (x, x + 20 * s * flip, x - 20 * s * flip,
                                                                                x + 10 * s * flip, x + 40 * s * flip, x + 90 * s * flip, x + 140 * s * flip),
          'none', ' stroke="#120a18" stroke-width="%d" stroke-linecap="round"' % (28 * s))
        for k in range(5):
            bx, by = x + 10 * s * flip, 420 - k * 50
            sc.add('<path d="M%.1f %.1f q%.1f %.1f %.1f %.1f" stroke="#120a18" stroke-width="%.1f" fill="none" stroke-linecap="round"/>'
                   % (bx, by, 60 * s * flip * (1 if k % 2 else -1), -40 * s, 120 * s * flip * (1 if k % 2 else -1), -20 * s, 8 * s))
    for x in (480, 660):
        R(sc, x - 20, 330, 40, 240, '2a2030'); C(sc, x, 322, 26, '2a2030')
    sc.add('<path d="M500 560 V380 Q570 300 640 380 V560" fill="none" stroke="#3a3048" stroke-width="10"/>')
    for k in range(6):
        sc.add('<path d="M%d 560 V%d" stroke="#3a3048" stroke-width="6"/>' % (510 + k * 24, 380 - (0 if k in (0, 5) else 30)))
    ground(sc, 560, '1a1a28', '0a0a12')
    for k in range(14):
        x = sc.rng.uniform(0, W)
        light_glow(sc, x, 600, 34, '8aff6a')
        P(sc, 'M%.1f 610 q-16 0 -16 -12 q16 -14 32 0 q0 12 -16 12 z' % x, 'b14df0'); R(sc, x - 3, 608, 6, 16, 'e8e0c8')
    icon(sc, 'black-bird', 760, 320, 70)
    vignette(sc)


def romeoandjuliet(sc):
    sky(sc, '0a0a3a', '2a2a7a', '5a3a8a')
    stars(sc, 90, 320)
    moon(sc, 960, 120, 44)
    # a stone house with the balcony, a lit window and climbing roses
    R(sc, 60, 120, 520, 520, 'c8a888')
    for k in range(16):
        y = 140 + k * 32
        sc.add('<path d="M60 %d H580" stroke="#9a7a60" stroke-width="2"/>' % y)
        for j in range(9):
            sc.add('<path d="M%d %d v32" stroke="#9a7a60" stroke-width="2"/>' % (60 + j * 64 + (k % 2) * 32, y))
    R(sc, 60, 120, 520, 520, '2a1a4a', 0, ' fill-opacity="0.4"')
    P(sc, 'M30 124 L320 40 L610 124 Z', '8a3a2a'); P(sc, 'M30 124 L320 40 L610 124 Z', '2a1a4a', ' fill-opacity="0.35"')
    for k in range(22):
        C(sc, 70 + sc.rng.uniform(0, 60), 200 + k * 20, sc.rng.uniform(10, 18), '2f5a2a')
    R(sc, 232, 192, 176, 212, '8a6a4a', 88)
    R(sc, 240, 200, 160, 200, 'ffd88a', 80)
    light_glow(sc, 320, 300, 200, 'ffd88a')
    R(sc, 190, 390, 260, 30, 'a88868')
    for k in range(12):
        R(sc, 200 + k * 21, 360, 8, 32, 'a88868')
    R(sc, 190, 354, 260, 10, 'a88868')
    P(sc, 'M210 420 Q320 500 430 420 Z', '8a6a4a')
    for k in range(30):
        C(sc, 80 + sc.rng.uniform(0, 480) * (k % 2) + sc.rng.uniform(0, 30), 420 + sc.rng.uniform(0, 200), 8, 'e8253a')
    sc.add('<path d="M70 640 C120 540 100 460 150 400" stroke="#2a5a2a" stroke-width="8" fill="none"/>')
    # a cypress garden on the right
    for x in (760, 860, 1060):
        cypress(sc, x, 640, 1.6, '101a2a')
    ground(sc, 600, '1a2a2a', '0a1414')
    vignette(sc)


def amusementpark(sc):
    sky(sc, '1a1a5a', 'a03a8a', 'ffa070')
    stars(sc, 40, 200)
    # the great wheel
    cx, cy, r = 280, 300, 220
    for a in range(0, 360, 20):
        t = math.radians(a)
        sc.add('<path d="M%d %d L%.1f %.1f" stroke="#fff0f8" stroke-width="4"/>' % (cx, cy, cx + math.cos(t) * r, cy + math.sin(t) * r))
    C(sc, cx, cy, r, 'none', ' stroke="#fff0f8" stroke-width="10"')
    C(sc, cx, cy, r - 30, 'none', ' stroke="#ff6ab0" stroke-width="4"')
    for a in range(0, 360, 30):
        t = math.radians(a)
        x, y = cx + math.cos(t) * r, cy + math.sin(t) * r
        R(sc, x - 18, y, 36, 30, ['e8253a', 'ffcf3a', '1f86e0', '2fae3a'][a // 30 % 4], 8)
        light_glow(sc, x, y, 26, 'ffe8a0')
    P(sc, 'M%d %d L%d 600 L%d 600 Z' % (cx, cy, cx - 120, cx + 120), 'none', ' stroke="#fff0f8" stroke-width="12"')
    # a coaster's track on the right
    d = 'M560 600 C640 250 720 250 780 450 C840 620 900 300 960 250 C1020 200 1080 400 1140 380'
    sc.add('<path d="%s" fill="none" stroke="#ffe23a" stroke-width="10"/>' % d)
    sc.add('<path d="%s" fill="none" stroke="#ff3a6a" stroke-width="4" transform="translate(0 12)"/>' % d)
    for k in range(14):
        x = 580 + k * 40
        sc.add('<path d="M%d 640 V%d" stroke="#ffe23a" stroke-width="4" stroke-opacity="0.6"/>' % (x, 380 + (k % 4) * 40))
    ground(sc, 600, '2a1a4a', '1a0a2a')
    icon(sc, 'circus-tent', 860, 640, 180)
    for k in range(30):
        C(sc, sc.rng.uniform(0, W), sc.rng.uniform(580, 640), 4, sc.rng.choice(['ffe23a', 'ff6ab0', '3ad0ff']))
    vignette(sc)


def olympus(sc):
    sky(sc, '3a6ad8', 'ffe8c0')
    sun(sc, 900, 120, 50)
    ridge(sc, 420, 160, 'a8a0c0', peaks=[(200, 260), (980, 200)], snow='ffffff', jag=True)
    # a temple standing on clouds
    clouds(sc, 8, 440, 560, 'ffffff', 0.95, 2.0)
    x0, x1, base = 320, 820, 470
    R(sc, x0 - 30, base, x1 - x0 + 60, 24, 'f4ecdc'); R(sc, x0 - 50, base + 22, x1 - x0 + 100, 20, 'e8dcc8')
    for k in range(8):
        x = x0 + k * (x1 - x0) / 7
        R(sc, x - 18, 290, 36, 180, 'fbf6ec')
        for j in range(3):
            R(sc, x - 12 + j * 10, 296, 3, 170, 'e0d6c4')
        R(sc, x - 24, 280, 48, 14, 'e8dcc8')
    R(sc, x0 - 30, 250, x1 - x0 + 60, 32, 'f4ecdc')
    P(sc, 'M%d 250 L%d 170 L%d 250 Z' % (x0 - 40, (x0 + x1) / 2, x1 + 40), 'f4ecdc')
    P(sc, 'M%d 244 L%d 186 L%d 244 Z' % (x0 + 10, (x0 + x1) / 2, x1 - 10), 'e0d6c4')
    # a bolt of lightning in the sky
    P(sc, 'M1040 40 L990 160 L1030 160 L980 290 L1090 130 L1046 130 L1090 40 Z', 'ffe23a', ' stroke="#ffffff" stroke-width="4"')
    clouds(sc, 6, 560, 640, 'ffffff', 1.0, 2.4)
    vignette(sc, opacity=0.2)


def zodiac(sc):
    sky(sc, '050418', '1a0a4a', '2a1a6a')
    stars(sc, 200, 640, 'fff6d8')
    # the wheel of twelve signs in gold
    cx, cy = 568, 320
    C(sc, cx, cy, 290, 'none', ' stroke="#ffb21e" stroke-width="6" stroke-opacity="0.8"')
    C(sc, cx, cy, 220, 'none', ' stroke="#ffb21e" stroke-width="3" stroke-opacity="0.6"')
    C(sc, cx, cy, 90, sc.radial([(0, 'fff6b0'), (0.6, 'ffb21e'), (1, 'b86200')]))
    signs = ['aries', 'taurus', 'gemini', 'cancer', 'leo', 'virgo', 'libra', 'scorpio', 'sagittarius', 'capricorn', 'aquarius', 'pisces']
    for k, name in enumerate(signs):
        t = math.radians(k * 30 - 90)
        sc.add('<path d="M%.1f %.1f L%.1f %.1f" stroke="#ffb21e" stroke-width="3" stroke-opacity="0.6"/>'
               % (cx + math.cos(t + math.radians(15)) * 220, cy + math.sin(t + math.radians(15)) * 220,
                  cx + math.cos(t + math.radians(15)) * 290, cy + math.sin(t + math.radians(15)) * 290))
        icon(sc, name, cx + math.cos(t) * 255, cy + math.sin(t) * 255 + 28, 56)
    # two constellations drawn in lines
    for pts in (((80, 100), (140, 160), (220, 140), (260, 220), (200, 300)), ((900, 480), (980, 420), (1060, 460), (1080, 560))):
        sc.add('<path d="M%s" fill="none" stroke="#c8d8ff" stroke-width="2" stroke-opacity="0.7"/>' % ' L'.join('%d %d' % p for p in pts))
        for x, y in pts:
            C(sc, x, y, 5, 'ffffff')
    vignette(sc)


# ================================================================= VIP map

def burlesque(sc):
    sky(sc, '1a0410', '4a0a20', '2a0410')
    # the stage, its red curtain and the spotlights
    for k in range(3):
        light_glow(sc, 300 + k * 270, 420, 220, 'ffe0a0')
    R(sc, 0, 500, W, 140, sc.grad([(0, '6a3a20'), (1, '2a1408')]))
    R(sc, 0, 492, W, 12, 'ffb21e')
    for side in (0, 1):
        x0 = 0 if side == 0 else W - 300
        for k in range(7):
            x = x0 + k * 44
            P(sc, 'M%d 0 Q%d 300 %d 500 L%d 500 Q%d 300 %d 0 Z' % (x, x + 10 + side * 20, x - 10 + side * 40, x + 44, x + 30 + side * 20, x + 44),
              mix('c81e3a', '5a0818', (k % 2) * 0.4))
    P(sc, 'M0 0 H1136 V90 Q1000 140 850 90 Q700 140 568 90 Q430 140 290 90 Q140 140 0 90 Z', 'a8142e')
    for k in range(12):
        C(sc, 50 + k * 94, 98, 8, 'ffb21e')
    # a giant feather fan and a top hat on the stage
    for a in range(-70, 71, 14):
        t = math.radians(a - 90)
        sc.add('<path d="M568 480 Q%.1f %.1f %.1f %.1f" stroke="#ff8ab8" stroke-width="30" stroke-linecap="round" fill="none"/>'
               % (568 + math.cos(t) * 100, 480 + math.sin(t) * 180, 568 + math.cos(t) * 230, 480 + math.sin(t) * 300))
        sc.add('<path d="M568 480 L%.1f %.1f" stroke="#fff0f6" stroke-width="4"/>' % (568 + math.cos(t) * 230, 480 + math.sin(t) * 300))
    C(sc, 568, 480, 24, 'ffb21e')
    icon(sc, 'top-hat', 860, 560, 120); icon(sc, 'bottle-with-popping-cork', 280, 580, 110)
    vignette(sc)


def honeymoon(sc):
    sky(sc, 'ff7a8a', 'ffc8a0', 'ffe6c0')
    sun(sc, 568, 360, 60, 'fff4d0', 'ff8a6a')
    water(sc, 380, 'ff9ab0', '2a7ab8', 'fff0e0', 36)
    # bungalows on stilts over the lagoon, a heart-shaped island
    for k, x in enumerate((140, 360, 820, 1020)):
        y = 430 + (k % 2) * 40
        for j in range(4):
            R(sc, x - 50 + j * 32, y, 6, 60, '6a4a2a')
        R(sc, x - 60, y - 50, 120, 54, 'e8c89a')
        P(sc, 'M%d %d L%d %d L%d %d Z' % (x - 76, y - 44, x, y - 100, x + 76, y - 44), 'b8803a')
        R(sc, x - 16, y - 36, 32, 40, 'ffd88a')
    P(sc, 'M568 600 C480 550 470 490 520 480 C550 474 566 500 568 510 C570 500 586 474 616 480 C666 490 656 550 568 600 Z', 'ffe0a0')
    palm(sc, 580, 540, 0.7)
    icon(sc, 'bottle-with-popping-cork', 1060, 630, 110); icon(sc, 'heart-with-ribbon', 90, 630, 90)
    vignette(sc, opacity=0.2)


def uniform(sc):
    sky(sc, '1a3a7a', 'ff9a6a', 'ffd0a0')
    sun(sc, 300, 380, 40, 'fff0c0', 'ff8a3a')
    # an airfield at dawn: the control tower, the runway lights, an airliner taking off
    ground(sc, 440, '5a6a7a', '2a3a4a')
    P(sc, 'M200 640 L540 440 L600 440 L940 640 Z', '3a3a4a')
    for k in range(8):
        y = 450 + k * k * 3.2
        R(sc, 566 - k, y, 8 + k * 2, 6 + k, 'ffffff')
        C(sc, 545 - k * 48, y, 3 + k * 0.6, 'ffe23a'); C(sc, 595 + k * 48, y, 3 + k * 0.6, 'ffe23a')
    R(sc, 920, 200, 50, 250, 'c8c8d0'); P(sc, 'M890 200 L1000 200 L980 150 L910 150 Z', '6a8ab8')
    R(sc, 905, 140, 80, 12, 'c8c8d0')
    sc.add('<g transform="rotate(-18 640 220)">'); icon(sc, 'airplane', 640, 300, 200); sc.add('</g>')
    # the pilot's cap on a case in the foreground
    x, y = 200, 600
    R(sc, x - 110, y - 40, 220, 60, '6a3a1a', 10)
    P(sc, 'M%d %d Q%d %d %d %d Q%d %d %d %d Z' % (x - 90, y - 40, x - 100, y - 110, x, y - 116, x + 100, y - 110, x + 90, y - 40), '1a2a4a')
    P(sc, 'M%d %d Q%d %d %d %d L%d %d Q%d %d %d %d Z' % (x - 90, y - 46, x, y - 20, x + 90, y - 46, x + 100, y - 30, x, y, x - 100, y - 30), '0a0a1a')
    R(sc, x - 80, y - 62, 160, 12, 'ffcf3a')
    C(sc, x, y - 84, 14, 'ffcf3a')
    vignette(sc, opacity=0.25)


# ================================================================= the limited city

def prince(sc):
    sky(sc, '6a4ad8', 'ffc8e8', 'fff0d0')
    sun(sc, 900, 140, 40, 'fffbe0', 'ffb8e0')
    clouds(sc, 5, 50, 200, 'ffffff', 0.9)
    ridge(sc, 430, 80, '8a9ad8', step=80)
    # a fairy-tale castle: slender towers with pointed blue roofs and pennants, on a green hill
    P(sc, 'M200 560 Q568 330 940 560 Z', '6ac25a')
    def tower(x, top, w, roof='4a6ae8'):
        R(sc, x - w / 2, top, w, 520 - top, 'fbeef8')
        R(sc, x - w / 2, top, w, 520 - top, 'e0c8f0', 0, ' fill-opacity="0.35"')
        P(sc, 'M%.1f %.1f L%.1f %.1f L%.1f %.1f Z' % (x - w / 2 - 12, top, x, top - w * 2.1, x + w / 2 + 12, top), roof)
        R(sc, x - 1.5, top - w * 2.1 - 34, 3, 36, '6a4a2a')
        P(sc, 'M%.1f %.1f l26 8 l-26 8 z' % (x + 1.5, top - w * 2.1 - 34), 'ff4a8a')
        R(sc, x - w * 0.15, top + 30, w * 0.3, w * 0.5, 'ffd88a', w * 0.15)
    R(sc, 400, 360, 336, 180, 'fbeef8')
    for k in range(14):
        R(sc, 400 + k * 24, 346, 14, 18, 'fbeef8')
    tower(568, 170, 90, '6a4ae8'); tower(430, 260, 60); tower(706, 260, 60); tower(350, 330, 46, '8a6af0'); tower(786, 330, 46, '8a6af0')
    R(sc, 538, 440, 60, 100, '8a5a3a', 30)
    ground(sc, 540, '5ab84a', '2f7a2a')
    for x in (90, 1040):
        roundtree(sc, x, 600, 1.3, '3f9a3a')
    flowers_row(sc, 560, ['ff6ab0', 'ffffff', 'ffe23a'], 90, 5)
    icon(sc, 'horse', 960, 630, 130, flip=True)
    vignette(sc, opacity=0.2)


# ================================================================= the maps themselves

def map_day(sc):
    sky(sc, '5ab0ff', 'c8ecff')
    clouds(sc, 7, 30, 220)
    water(sc, 300, '3ab0e0', '1a70b8')
    # islands in the sea and a dotted trail of stops that winds across them
    for x, y, rx, ry in ((200, 420, 220, 90), (620, 520, 260, 110), (980, 380, 200, 80), (560, 330, 120, 40)):
        sc.add('<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="#f6dca0"/>' % (x, y + 10, rx + 14, ry + 10))
        sc.add('<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="#6ac25a"/>' % (x, y, rx, ry))
        sc.add('<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="#8fd46a"/>' % (x - rx * 0.2, y - ry * 0.3, rx * 0.6, ry * 0.45))
    sc.add('<path d="M60 440 C200 360 320 520 520 500 C700 480 640 340 820 360 C960 376 1000 300 1100 320" fill="none" '
           'stroke="#fff6e5" stroke-width="10" stroke-dasharray="2 22" stroke-linecap="round"/>')
    palm(sc, 140, 420, 0.8); palm(sc, 700, 500, 0.9, lean=-10); roundtree(sc, 980, 380, 0.8)
    boat(sc, 420, 300, 0.7); boat(sc, 860, 560, 0.8, stripe='e8253a')


def map_slots(sc):
    sky(sc, '0a0630', '2a0a5a', '6a1a8a')
    stars(sc, 90, 300)
    moon(sc, 980, 90, 34)
    skyline(sc, 0, W, 520, 120, 360, '140828', 'ffd36b', 36, 90, 0.4, spires=True)
    for k in range(40):
        x, y = sc.rng.uniform(0, W), sc.rng.uniform(360, 520)
        R(sc, x, y, sc.rng.uniform(20, 60), 6, sc.rng.choice(['ff3ab0', '3ad0ff', 'ffe23a', '8aff6a']), 3)
    ground(sc, 520, '2a1040', '0a0418')
    for k in range(6):
        light_glow(sc, 100 + k * 190, 600, 90, sc.rng.choice(['ff3ab0', '3ad0ff', 'ffe23a']))


def map_highroller(sc):
    R(sc, 0, 0, W, H, sc.grad([(0, '5a0a1a'), (1, '1a0208')]))
    for k in range(7):
        x = 80 + k * 163
        sc.add('<path d="M%d 640 V260 A70 70 0 0 1 %d 260 V640" fill="none" stroke="#ffb21e" stroke-width="12" stroke-opacity="0.7"/>'
               % (x - 70, x + 70))
        light_glow(sc, x, 120, 70, 'fff0b0')
        C(sc, x, 120, 14, 'fff6d0')
    for k in range(60):
        C(sc, sc.rng.uniform(0, W), sc.rng.uniform(0, H), sc.rng.uniform(1, 3), 'ffd04a', ' fill-opacity="0.7"')
    ground(sc, 560, '8a1a2a', '3a0410')
    R(sc, 0, 556, W, 8, 'ffb21e')


def map_vip(sc):
    R(sc, 0, 0, W, H, sc.grad([(0, '3a0a5a'), (1, '12021e')]))
    for k in range(14):
        x = k * 84
        P(sc, 'M%d 0 Q%d 320 %d 640 L%d 640 Q%d 320 %d 0 Z' % (x, x + 20, x - 10, x + 84, x + 64, x + 84),
          mix('6a1a8a', '2a0a3a', (k % 2) * 0.5))
    for x in (220, 568, 916):
        P(sc, 'M%d 0 L%d 640 L%d 640 Z' % (x, x - 200, x + 200), 'fff6d0', ' fill-opacity="0.08"')
        light_glow(sc, x, 600, 160, 'ffe0a0')
    for k in range(50):
        C(sc, sc.rng.uniform(0, W), sc.rng.uniform(0, H), sc.rng.uniform(1, 2.5), 'fff0ff', ' fill-opacity="0.6"')


MAPS = {'day': map_day, 'slots': map_slots, 'highroller': map_highroller, 'vip': map_vip}

LANDMARKS = {
    'Chicago': (chicago, (150, 260)), 'HongKong': (hongkong, (860, 260)), 'Italy': (italy, (200, 330)),
    'Switzerland': (switzerland, (800, 260)), 'Milan': (milan, (830, 330)), 'GrandCanyon': (grandcanyon, (568, 400)),
    'China': (china, (600, 380)), 'Montreal': (montreal, (280, 330)), 'Bali': (bali, (250, 420)),
    'Holland': (holland, (230, 330)), 'Wales': (wales, (780, 320)), 'VirginIslands': (virginislands, (330, 360)),
    'Scotland': (scotland, (800, 300)), 'Paris': (paris, (230, 290)), 'Germany': (germany, (850, 300)),
    'England': (england, (200, 230)), 'Vegas': (vegas, (230, 360)), 'Mexico': (mexico, (330, 380)),
    'Ireland': (ireland, (200, 240)), 'Aspen': (aspen, (600, 280)), 'Hawaii': (hawaii, (870, 280)),
    'Monaco': (monaco, (820, 330)), 'Jamaica': (jamaica, (180, 380)), 'Norway': (norway, (568, 400)),
    'Havana': (havana, (800, 540)), 'Madagascar': (madagascar, (130, 380)), 'Miami': (miami, (740, 360)),
    'Belgium': (belgium, (820, 290)),
    'ChineseNewYears': (chinesenewyear, (568, 300)), 'DayOfTheDead': (dayofthedead, (570, 320)),
    'Harbin': (harbin, (600, 360)), 'RioCarnival': (riocarnival, (200, 220)), 'Hearts': (hearts, (568, 300)),
    'WhiteNights': (whitenights, (568, 420)), 'Seventies': (seventies, (568, 230)), 'Planets': (planets, (260, 300)),
    'Route66': (route66, (200, 380)), 'Flowers': (flowers, (500, 520)),
    'RoyalFamily': (royalfamily, (568, 300)), 'Cleopatra': (cleopatra, (400, 360)),
    'BonnieAndClyde': (bonnieandclyde, (620, 520)), 'WickedGarden': (wickedgarden, (568, 420)),
    'RomeoAndJuliet': (romeoandjuliet, (320, 330)), 'AmusementPark': (amusementpark, (280, 300)),
    'Olympus': (olympus, (568, 340)), 'Zodiac': (zodiac, (568, 320)),
    'Burlesque': (burlesque, (568, 380)), 'Honeymoon': (honeymoon, (568, 480)), 'Uniform': (uniform, (420, 360)),
    'Prince': (prince, (568, 330)),
}
