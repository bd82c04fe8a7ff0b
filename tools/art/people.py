#!/usr/bin/env python3
"""Writes assets/people/people.manifest: players' faces and the flags of the world file, for the game server
to hand out as the pictures of its players.

Run from the repository root: python3 tools/art/people.py [path of the world file]
"""
import os
import sys
import tomllib

from palette import BUTTON
from manifest import fields, q

FACES = [
    ('woman-light-skin-tone-red-hair', 'blue'), ('man-medium-skin-tone-beard', 'orange'),
    ('woman-dark-skin-tone-curly-hair', 'purple'), ('man-light-skin-tone-blond-hair', 'green'),
    ('person-medium-dark-skin-tone-white-hair', 'teal'), ('woman-medium-light-skin-tone', 'pink'),
    ('man-dark-skin-tone', 'gold'), ('woman-medium-skin-tone-blond-hair', 'red'),
    ('older-person-medium-light-skin-tone', 'blue'), ('man-medium-dark-skin-tone-curly-hair', 'purple'),
    ('girl-medium-skin-tone', 'green'), ('boy-light-skin-tone', 'orange'), ('woman-with-headscarf-tone3', 'teal'),
    ('man-light-skin-tone-white-hair', 'pink'), ('person-dark-skin-tone-beard', 'gold'),
    ('woman-dark-skin-tone-white-hair', 'red'),
]


def flag(code, entry):
    stripes = [s.lstrip('#').lower() for s in entry['stripes']]
    n = len(stripes)
    kv = dict(w=60, h=40)
    for k in range(3):
        c = stripes[min(k, n - 1)]
        size = 80 / n if k < n else 0
        kv.update({'c%d' % k: c, 'y%d' % k: round(80 * k / n, 2) if k < n else 0, 'h%d' % k: round(size, 2)})
    # Bands that run across the flag are turned a quarter about its middle and stretched to fill it.
    kv['turn'] = 'translate(60 40) rotate(-90) scale(0.667 1.5) translate(-60 -40)' if entry.get('across') else ''
    disc = entry.get('disc')
    kv.update(disc=(disc or '#ffffff').lstrip('#').lower(), discshow='inline' if disc else 'none')
    return '%s kit/flag.svg %s' % (q('flags/%s.png' % code), fields(**kv))


def main():
    world_path = sys.argv[1] if len(sys.argv) > 1 else 'assets/world/world.toml'
    world = tomllib.load(open(world_path, 'rb'))
    lines = ['# Players\' faces and flags. Written by tools/art/people.py; change that script, not this file.']
    for k, (icon_name, colour) in enumerate(FACES):
        c = BUTTON[colour]
        lines.append('%s kit/face.svg %s' % (q('faces/%d.png' % (k + 1)), fields(w=64, h=64, icon=icon_name,
                                                                           light=c[0], base=c[1])))
    for entry in world.get('flag', []):
        lines.append(flag(entry['code'], entry))
    os.makedirs('assets/people', exist_ok=True)
    with open('assets/people/people.manifest', 'w') as f:
        f.write('\n'.join(lines) + '\n')


if __name__ == '__main__':
    main()
