#!/usr/bin/env python3
"""Writes assets/items/*.manifest: the twelve items of every collection, unlocked and locked, into the sheet
the world file names for that collection, and the two animated VIP collections, from the world file and
assets/world/pictures.toml (which says how each item is drawn).

Run from the repository root: python3 tools/art/items.py [path of the world file]
"""
import math
import os
import sys
import tomllib

from palette import BUTTON
from manifest import fields, q

OUT = 'assets/items'
SIZE = 331           # points: a reel symbol drawn at 0.42 stands 139 points high
DENSITY = 0.75

# The VIP collections whose items move in the item popup: sheets, frame-name stem, frames per item.
ANIMATED = {
    'Burlesque': ('animationBurbelseuq/burlesque_animation-%d', 8, 'burlesque',
                  [51, 83, 104, 64, 50, 53, 35, 31, 24, 37, 41, 60]),
    'Adults In Uniform': ('animationAdultInUniform/adultInUniform_animation-%d', 6, 'adultInUniform',
                          [26, 33, 52, 59, 44, 37, 30, 42, 92, 25, 34, 45]),
}
# A collection that keeps its background in its own item sheet, and the drawing of that background.
PLACE_KEYS = {'Prince': 'Prince'}
LOOP = 16            # an item's motion repeats every LOOP frames, so the sheets keep each picture once


def collections(world):
    out = []
    for c in world['vizir']:
        out.append(('vizir', c))
    for m in ('slots', 'highroller', 'vip', 'limited'):
        for c in world[m]['city']:
            out.append((m, c))
    return out


def picture(spec, colours, locked, reel_tag=None, motion=None):
    """Template and params of one item picture."""
    light, base, dark = colours
    kv = dict(w=SIZE, h=SIZE, light=light, base=base, dark=dark, look='locked' if locked else 'open',
              lockshow='inline' if locked else 'none', tag='', tagshow='none', tagbase='ffb21e', tagdark='b86200',
              tagfs=34, burst='none', spin=0, pop=1, glint=0, gx=140)
    if reel_tag == 'wild':
        kv.update(tag='WILD', tagshow='inline', tagbase='ffb21e', tagdark='b86200', tagfs=36)
    elif reel_tag == 'scatter':
        kv.update(tag='SCATTER', tagshow='inline', tagbase='e83aa8', tagdark='8e0c62', tagfs=30, burst='inline')
    if motion:
        kv.update(motion)
    if spec.startswith('draw '):
        words = spec.split()
        # A reel mark covers the medallion's lower part: the drawing shrinks and rises above it.
        kv.update(fit=1 if reel_tag is None else 0.78, fy=0 if reel_tag is None else -16)
        kv.update(dict(word.split('=', 1) for word in words[2:]))
        return 'kit/draw/%s.svg' % words[1], kv
    if spec.startswith('place '):
        _, key, x, y, z = spec.split()
        kv.update(cx=x, cy=y, s=round(168 * float(z) / 640, 4))
        return 'places/%s-item.svg' % key, kv
    main, _, badge = spec.partition(' + ')
    shrink = reel_tag is not None
    kv.update(icon=main, badge=badge or main, bd='inline' if badge else 'none',
              ix=44 if shrink else 36, iy=30 if shrink else 36, is_=112 if shrink else 128)
    kv['is'] = kv.pop('is_')
    return 'kit/item.svg', kv


def motion(n, k):
    """The k-th frame of item n's loop: a sway, a breath and a glint that crosses the medallion."""
    t = (k % LOOP) / LOOP
    return dict(spin=round(6 * math.sin(2 * math.pi * t + n), 2), pop=round(1 + 0.05 * math.sin(4 * math.pi * t), 3),
                glint=round(max(0.0, math.sin(2 * math.pi * t)) ** 3, 3), gx=round(40 + 110 * t, 1))


def main():
    world_path = sys.argv[1] if len(sys.argv) > 1 else 'assets/world/world.toml'
    world = tomllib.load(open(world_path, 'rb'))
    pictures = tomllib.load(open('assets/world/pictures.toml', 'rb'))
    os.makedirs(OUT, exist_ok=True)
    lines = ['# The items of every collection, open and locked, in the sheets the world file names.',
             '# Written by tools/art/items.py; change that script or assets/world/pictures.toml, not this file.']
    for kind, c in collections(world):
        look = pictures[c['name']]
        colours = BUTTON[look['ring']][:3]
        lines.append('sheet %s %s density=%s' % (q(c['sheet'] + '.plist'), q(c['sheet'] + '.png'), DENSITY))
        for i, item in enumerate(c['items']):
            tag = None
            if kind == 'slots':
                tag = 'wild' if i == 0 else 'scatter' if i == 10 else 'symbol'
            for locked in (False, True):
                src, kv = picture(look[item], colours, locked, None if tag == 'symbol' else tag)
                name = '%s%d%s.png' % (c['folder'], i, '_locked' if locked else '')
                lines.append('  %s %s %s' % (q(name), src, fields(**kv)))
        if c.get('backgroundSheet') == c['sheet']:
            key = PLACE_KEYS[c['name']]
            lines.append('  %s places/%s.svg w=1136 h=640' % (q(c['background']), key))
    with open(os.path.join(OUT, 'items.manifest'), 'w') as f:
        f.write('\n'.join(lines) + '\n')

    anim = ['# The two VIP collections whose items move: each frame is the item drawing at one moment of its loop.',
            '# Written by tools/art/items.py; change that script, not this file.']
    vip = {c['name']: c for c in world['vip']['city']}
    for name, (sheet, nsheets, stem, counts) in ANIMATED.items():
        c = vip[name]
        look = pictures[name]
        colours = BUTTON[look['ring']][:3]
        for s in range(nsheets):
            anim.append('sheet %s %s density=0.5' % (q(sheet % s + '.plist'), q(sheet % s + '.png')))
            for i in range(round(s * 12 / nsheets), round((s + 1) * 12 / nsheets)):
                for n in range(1, counts[i] + 1):
                    src, kv = picture(look[c['items'][i]], colours, False, motion=motion(i, n - 1))
                    anim.append('  %s %s %s' % (q('%s/%d/%d.png' % (stem, i, n)), src, fields(**kv)))
    with open(os.path.join(OUT, 'animated.manifest'), 'w') as f:
        f.write('\n'.join(anim) + '\n')


if __name__ == '__main__':
    main()
