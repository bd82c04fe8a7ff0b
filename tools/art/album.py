#!/usr/bin/env python3
"""The collections album's own interface pieces: the book, its tabs and page arrows, the map tabs,
the daub colours, the statistics boxes of the profile page, the city grid's reward box and count
badge, and the item popup's card, buttons and hints.

Run from the repository root: python3 tools/art/album.py
It writes assets/ui/album/album.manifest.
"""
from manifest import fields, q, write_manifest
from palette import BUTTON
from ui import BACK, NEXT, badge, bar, button, emblem, glyph, panel, roundicon

# The daub colours the player chooses from, in the profile's order.
DAUB_COLOURS = ['000000', '800080', '0000ff', 'f5770d', '604708', '0e530e', 'ff0000', 'ffc0cb', 'ff5371',
                '7db7f0', 'ffff00']

# The map tabs: file, colour, picture.
MAP_TABS = [('day', 'green', 'world-map'), ('slots', 'gold', 'slot-machine'), ('highroller', 'violet', 'crown'),
            ('limited', 'pink', 'castle'), ('vip', 'teal', 'gem-stone')]

# The page tabs' pictures: file, colour, picture.
PAGE_TABS = [('profile', 'blue', 'bust-in-silhouette'), ('collections', 'orange', 'books'),
             ('daubers', 'purple', 'artist-palette'), ('awards', 'gold', 'trophy')]


def disc(out, w, colour):
    """A glossy disc of one colour in a white ring."""
    return '%s kit/badge.svg %s' % (q(out), fields(w=w, h=w, light=colour, base=colour, dark=colour, text='', fs=10,
                                                    ty=50, ink='ffffff'))


def main():
    lines = [
        panel('invantory/book.png', 900, 500, face='cream', r=30, rimw=18),
        panel('invantory/tabs.png', 176, 470, face='violet', r=24, rimw=10),
        panel('invantory/stat.png', 150, 112, face='white', r=18, rimw=8),
        panel('invantory/dauber_cell.png', 124, 150, face='white', r=18, rimw=8),
        bar('invantory/level_track.png', 250, 34, 'track'),
        emblem('invantory/level_star.png', 70, 'gold', 'star', size=64),
        glyph('invantory/arrow_left.png', 60, 'gold', BACK),
        glyph('invantory/arrow_right.png', 60, 'gold', NEXT),
        disc('invantory/preview.png', 80, 'ffffff'),
    ]
    for name, colour, icon in PAGE_TABS:
        lines.append(roundicon('invantory/tab_%s.png' % name, 56, colour, icon, size=60))
    for name, colour, icon in MAP_TABS:
        lines.append(roundicon('invantory/map_%s.png' % name, 72, colour, icon, size=60))
    for i, colour in enumerate(DAUB_COLOURS):
        lines.append(disc('invantory/colour_%d.png' % i, 48, colour))

    lines += [
        panel('InnerCities/reward.png', 200, 160, face='white', r=20, rimw=10),
        badge('InnerCities/badge.png', 110, 'red'),
        panel('ItemClicked/card.png', 880, 470, face='cream', r=30, rimw=18),
        panel('ItemClicked/hints.png', 250, 240, face='white', r=20, rimw=10),
        button('ItemClicked/gift.png', 240, 72, 'green', 'SEND GIFT', fs=34),
        button('ItemClicked/ask.png', 240, 72, 'blue', 'ASK FRIENDS', fs=32),
        emblem('ItemClicked/hint_gift.png', 80, 'red', 'wrapped-gift'),
        emblem('ItemClicked/hint_play.png', 80, 'violet', 'pool-8-ball'),
        badge('ItemClicked/hint_gift_n.png', 60, 'green', 'GIFT', fs=28),
        badge('ItemClicked/hint_win.png', 60, 'orange', 'WIN', fs=30),
    ]
    write_manifest('assets/ui/album', 'album.manifest', "The collections album's own interface pieces.", lines,
                   'album.py')


if __name__ == '__main__':
    main()
