#!/usr/bin/env python3
"""Writes assets/ui/*.manifest: every interface picture of the game, each one a kit template with its size,
colours and picture. Sizes are in points; geometry that depends on a size (corner radii, caption baselines)
is worked out here so that the templates stay plain SVG.

Run from the repository root: python3 tools/art/ui.py
"""
from manifest import fields, q, write_manifest
from palette import BUTTON, CREAM, DARK, VIOLET

OUT = 'assets/ui'


def button(out, w, h, colour='green', text='', fs=None, ink='ffffff', r=None):
    c = BUTTON[colour]
    fs = fs or round(h * 0.55)
    r = h / 2 if r is None else r
    ty = round(h * 0.5 + fs * 0.34)
    return '%s kit/button.svg %s' % (q(out), fields(w=w, h=h, r=r, light=c[0], base=c[1], dark=c[2], edge=c[3],
                                                     text=text, fs=fs, ink=ink, ty=ty))


def glyph(out, w, colour, path):
    c = BUTTON[colour]
    return '%s kit/glyphbutton.svg %s' % (q(out), fields(w=w, h=w, light=c[0], base=c[1], dark=c[2], edge='ffffff',
                                                          glyph=path))


def roundicon(out, w, colour, icon, size=56):
    c = BUTTON[colour]
    pad = (100 - size) / 2
    return '%s kit/roundbutton.svg %s' % (q(out), fields(w=w, h=w, light=c[0], base=c[1], dark=c[2], edge='ffffff',
                                                          icon=icon, pad=pad, size=size))


def emblem(out, w, colour, icon, size=60, text='', fs=22):
    c = BUTTON[colour]
    pad = (100 - size) / 2
    return '%s kit/emblem.svg %s' % (q(out), fields(w=w, h=w, light=c[0], base=c[1], dark=c[2], icon=icon, pad=pad,
                                                     size=size, text=text, fs=fs))


def picture(out, w, icon, size=84, h=None):
    pad = (100 - size) / 2
    return '%s kit/picture.svg %s' % (q(out), fields(w=w, h=h or w, icon=icon, pad=pad, size=size))


def panel(out, w, h, face='cream', r=24, rimw=26, density=None):
    faces = {'cream': (CREAM, 'f3e6cc'), 'violet': ('5a2bb0', '3a1a7d'), 'dark': ('2e1566', '1e0c4a'),
             'white': ('ffffff', 'f1ecf7')}
    f = faces[face]
    extra = {} if density is None else {'density': density}
    return '%s kit/panel.svg %s' % (q(out), fields(w=w, h=h, r=r, face=f[0], face2=f[1], rim='ffd04a', rimdark='e08a00',
                                                    edge=DARK, rimw=rimw, shadeinw=rimw + 14, **extra))


def pill(out, w, h):
    return '%s kit/pill.svg %s' % (q(out), fields(w=w, h=h, r=h / 2, top='1e0c4a', bottom='2e1566', rim='6d48c8'))


def tab(out, w, h, colour):
    c = BUTTON[colour]
    return '%s kit/tab.svg %s' % (q(out), fields(w=w, h=h, r=min(18, h / 2), light=c[0], base=c[1], edge=DARK))


def badge(out, w, colour, text='', fs=50, ink='ffffff'):
    c = BUTTON[colour]
    return '%s kit/badge.svg %s' % (q(out), fields(w=w, h=w, light=c[0], base=c[1], dark=c[2], text=text, fs=fs,
                                                    ty=round(50 + fs * 0.34), ink=ink))


def switch(out, on, w=120, h=60):
    if on:
        return '%s kit/switch.svg %s' % (q(out), fields(w=w, h=h, base='34b521', dark='16761a', kx=90, tx=42, text='ON'))
    return '%s kit/switch.svg %s' % (q(out), fields(w=w, h=h, base='a0a0b0', dark='606074', kx=30, tx=80, text='OFF'))


def bar(out, w, h, kind):
    if kind == 'track':
        return '%s kit/bar.svg %s' % (q(out), fields(w=w, h=h, r=h / 2, top='1e0c4a', bottom='3a1a7d', shine=0.08,
                                                      edge='000000', ew=4))
    return '%s kit/bar.svg %s' % (q(out), fields(w=w, h=h, r=h / 2, top='ffffff', bottom='d8d8d8', shine=0.5,
                                                  edge='ffffff', ew=0))


def tile(out, w, h, top=CREAM, bottom='f0e2c6', lip='c9b48c', edge='b89b6a', r=12):
    return '%s kit/tile.svg %s' % (q(out), fields(w=w, h=h, r=r, top=top, bottom=bottom, lip=lip, edge=edge, ew=2))


def ribbon(out, w, h, colour, text, fs=40):
    c = BUTTON[colour]
    # The band leaves about 270 of its 400 units to the caption; a bold outlined capital is some half the size wide.
    fs = min(fs, round(270 / (0.5 * max(len(text), 1))))
    return '%s kit/ribbon.svg %s' % (q(out), fields(w=w, h=h, light=c[0], base=c[1], dark=c[2], text=text, fs=fs,
                                                     ink='ffffff'))


def bubble(out, w, h, face=CREAM, edge=DARK):
    """A bubble whose tail leaves the bottom of the box near its right end, leaning right."""
    bh = round(h * 0.78)
    tail = w - 80
    return '%s kit/bubble.svg %s' % (q(out), fields(w=w, h=h, x=4, y=4, bw=w - 8, bh=bh, r=24, face=face, edge=edge,
                                                     ax=tail, ay=bh + 1, bx=tail + 30, by=bh + 1, tx=tail + 34,
                                                     ty=h - 7, px=tail + 4, py=bh - 3, pw=21, ph=12))


def sideBubble(out, w, h, body=0.83, face=CREAM, edge=DARK):
    """A bubble whose tail leaves the right side of the box at half its height and points right.
    The box takes `body` of the width, so its middle lies at half that: a text centred there reads
    centred in the box however the bubble is mirrored."""
    bw = round(w * body) - 8
    bh = h - 14  # room below for the shadow
    mid = 4 + bh // 2
    right = 4 + bw
    return '%s kit/bubble.svg %s' % (q(out), fields(w=w, h=h, x=4, y=4, bw=bw, bh=bh, r=24, face=face, edge=edge,
                                                     ax=right - 4, ay=mid - 26, bx=right - 4, by=mid + 26,
                                                     tx=w - 6, ty=mid, px=right - 8, py=mid - 21, pw=12, ph=42))


def dialog(out, w, h, face=CREAM, edge=DARK):
    """The bubble's box alone, filling its picture but for the shadow's room: a centred dialog."""
    return '%s kit/bubble.svg %s' % (q(out), fields(w=w, h=h, x=6, y=4, bw=w - 12, bh=h - 16, r=24, face=face, edge=edge,
                                                     ax=40, ay=40, bx=41, by=40, tx=40, ty=41, px=40, py=40, pw=0, ph=0))


def plain(out, src, w, h, **kv):
    return '%s %s %s' % (q(out), src, fields(w=w, h=h, **kv))


def write(name, header, lines):
    write_manifest(OUT, name, header, lines, 'ui.py')


PLUS = 'M50 28 V72 M28 50 H72'
MINUS = 'M28 50 H72'
CROSS = 'M33 33 L67 67 M67 33 L33 67'
BACK = 'M58 28 L36 50 L58 72'
NEXT = 'M42 28 L64 50 L42 72'
CHECK = 'M28 52 L44 67 L73 35'
MENU = 'M30 34 H70 M30 50 H70 M30 66 H70'
POWERS = [  # key, colour, icon, caption
    ('DoubleXp', 'purple', 'glowing-star', '2X'),
    ('DoubleWinning', 'green', 'money-bag', '2X'),
    ('PresentBox', 'red', 'wrapped-gift', ''),
    ('SingleDaub', 'blue', 'direct-hit', ''),
    ('DoubleDaub', 'orange', 'direct-hit', '2X'),
    ('MoneySquare', 'teal', 'dollar-banknote', ''),
    ('SuperCharger', 'violet', 'high-voltage', ''),
    ('InstantWin', 'pink', 'trophy', ''),
    ('Jokercard', 'violet', 'joker', ''),
]
DAUBERS = [  # ten mark shapes in a 100 x 100 box
    'M50 8 A42 42 0 1 1 49.9 8 Z',
    'M50 6 l12.9 26.2 28.9 4.2 -20.9 20.4 4.9 28.8 -25.8 -13.6 -25.8 13.6 4.9 -28.8 -20.9 -20.4 28.9 -4.2 z',
    'M50 88 C20 66 6 50 6 32 C6 18 17 8 30 8 C39 8 46 13 50 21 C54 13 61 8 70 8 C83 8 94 18 94 32 C94 50 80 66 50 88 Z',
    'M50 6 L94 50 L50 94 L6 50 Z',
    'M50 6 C60 6 62 18 70 20 C78 12 92 18 88 30 C86 38 94 42 94 50 C94 60 82 62 80 70 C88 78 82 92 70 88 '
    'C62 86 58 94 50 94 C42 94 38 86 30 88 C18 92 12 78 20 70 C18 62 6 60 6 50 C6 42 14 38 12 30 '
    'C8 18 22 12 30 20 C38 18 40 6 50 6 Z',
    'M50 50 m-8 -40 h16 l4 28 l28 4 v16 l-28 4 l-4 28 h-16 l-4 -28 l-28 -4 v-16 l28 -4 z',
    'M50 10 C62 10 62 26 50 38 C62 26 90 26 90 44 C90 60 66 60 54 50 C66 62 66 90 50 90 C34 90 34 62 46 50 '
    'C34 60 10 60 10 44 C10 26 38 26 50 38 C38 26 38 10 50 10 Z',
    'M12 30 L30 12 L50 32 L70 12 L88 30 L68 50 L88 70 L70 88 L50 68 L30 88 L12 70 L32 50 Z',
    'M14 72 L8 28 L30 46 L50 14 L70 46 L92 28 L86 72 Z M14 80 H86 V90 H14 Z',
    'M50 6 L61 39 L94 39 L67 59 L77 92 L50 72 L23 92 L33 59 L6 39 L39 39 Z M50 28 A20 20 0 1 0 50.1 28 Z',
]
PATTERNS = (
    [[c * 5 + r for r in range(5)] for c in range(5)] +            # five columns, B to O
    [[c * 5 + r for c in range(5)] for r in range(5)] +            # five rows, top to bottom
    [[i * 5 + i for i in range(5)], [i * 5 + 4 - i for i in range(5)], [0, 4, 20, 24]])


def pattern(n, cells):
    cols = {('c%d' % k): ('ffb21e' if k in cells or k == 12 else 'fff6e5') for k in range(25)}
    cols['c12'] = 'ffb21e' if 12 in cells else 'fff6e5'
    return '  %s kit/pattern.svg %s' % (q('13 Way to wins/%d.png' % n), fields(w=100, h=110, **cols))


def main():
    room = [
        panel('vizir/349.png', 720, 840, 'violet', r=40, rimw=30, density=1),
        plain('vizir/Bingopad-hd.png', 'kit/header.svg', 500, 90),
        tile('vizir/Tile-hd.png', 100, 56),
        tile('vizir/tileBG-hd.png', 100, 56, top='ffe27a', bottom='ffb21e', lip='c46a00', edge='a44d06'),
        panel('vizir/vizir-GridBG-iPad-hd.png', 400, 520, 'violet', r=28, rimw=22),
        panel('vizir/Friend-iPad-hd.png', 360, 460, 'violet', r=28, rimw=22),
        plain('vizir/red_cover-hd.png', 'kit/cover.svg', 400, 520, colour='e8253a', opacity=0.55, rx=28),
        glyph('vizir/reload12g.png', 80, 'green', 'M70 38 A24 24 0 1 0 74 56 M70 22 V40 H52'),
        glyph('vizir/back.png', 80, 'violet', BACK),
        roundicon('play_menu/chat.png', 90, 'blue', 'speech-balloon', size=58),
        tile('play_menu/Tile-hd.png', 70, 70),
        plain('misc/character.png', 'kit/picture.svg', 70, 70, icon='star', pad=6, size=88),
        plain('misc/transparent.png', 'kit/empty.svg', 70, 70),
        button('play_menu/vizir-button.png', 260, 60, 'green', 'BINGO!', fs=40),
        plain('play_menu/circle2.png', 'kit/disc.svg', 100, 100),
        emblem('play_menu/single-daub.png', 64, 'blue', 'direct-hit'),
        plain('play_menu/gameOver/daub-hd.png', 'kit/dauber.svg', 70, 70, shape=DAUBERS[0]),
        ribbon('play_menu/gameOver/round-over-hd.png', 500, 125, 'red', 'ROUND OVER', fs=46),
        panel('play_menu/Card Selection/Card-Selection_03.png', 640, 300, 'violet', r=30, rimw=24),
        panel('play_menu/Card Selection/message.png', 590, 146, 'cream', r=22, rimw=10),
        plain('play_menu/Card Selection/Card-Selection_06.png', 'kit/cardcount.svg', 130, 150, n=1, b1='inline', b2='none', b3='none', b4='none'),
        plain('play_menu/Card Selection/Card-Selection_10.png', 'kit/cardcount.svg', 130, 150, n=2, b1='inline', b2='inline', b3='none', b4='none'),
        plain('play_menu/Card Selection/Card-Selection_14.png', 'kit/cardcount.svg', 130, 150, n=3, b1='inline', b2='inline', b3='inline', b4='none'),
        plain('play_menu/Card Selection/Card-Selection_17.png', 'kit/cardcount.svg', 130, 150, n=4, b1='inline', b2='inline', b3='inline', b4='inline'),
        panel('4panel/newpannel.png', 400, 520, 'violet', r=28, rimw=22),
        panel('4panel/card/Vizir_cards_new1.png', 400, 520, 'violet', r=28, rimw=22),
        plain('4panel/card/Bad-call.png', 'kit/stamp.svg', 300, 120, text='BAD CALL', colour='e8253a'),
        plain('4panel/arrows.png', 'kit/arrows.svg', 568, 320),
        plain('misc/Vizir.png', 'kit/burst.svg', 400, 260, text='BINGO!', fs=92, light='8ff56a', base='34b521',
              dark='16761a', s=1, a=1, rot=0),
        plain('misc/joker_00000.png', 'kit/joker.svg', 90, 120, glow=0),
        emblem('misc/powerEnd.png', 64, 'grey', 'hourglass-done'),
        plain('misc/parachute-clipart.png', 'kit/parachute.svg', 300, 400),
        emblem('misc/Sett.png', 200, 'violet', 'gear', size=70),
        plain('misc/done.png', 'kit/glyphbutton.svg', 70, 70, light='8ff56a', base='34b521', dark='16761a',
              edge='ffffff', glyph=CHECK),
    ]
    room += [emblem('powerUp/%s.png' % k, 64, c, icon, size=60 if not t else 52, text=t, fs=26) for k, c, icon, t in POWERS]
    room += [plain('65/%d.png' % i, 'kit/dauber.svg', 70, 70, shape=s) for i, s in enumerate(DAUBERS)]
    write('room.manifest', 'The bingo room: board, tiles, card pieces, power-ups, daubers, marks.', room)

    patterns = ['sheet win_situation/win_situation/win_situations.plist win_situation/win_situation/win_situations.png']
    patterns += [pattern(n + 1, cells) for n, cells in enumerate(PATTERNS)]
    write('patterns.manifest', 'The thirteen winning patterns, shown one a second in the room.', patterns)

    common = [
        plain('misc/connectingCircle.png', 'kit/ring.svg', 120, 120),
        plain('misc/padlock.png', 'kit/padlock.svg', 100, 120),
        plain('misc/s.png', 'kit/coin.svg', 60, 60),
        plain('misc/Vizir-icon.png', 'kit/chip.svg', 60, 60),
        plain('top_icons/Dollar-icone.png', 'kit/coin.svg', 60, 60),
        roundicon('misc/Fb.png', 90, 'blue', 'busts-in-silhouette'),
        emblem('misc/LEADERBOARD.png', 180, 'violet', 'trophy', size=62),
        switch('menu/Re size/Menu-copy-2_16.png', True),
        switch('misc/Menu-copy-2_23.png', False),
        switch('chat_pannels/Chat screen/chat setting/chating_SETTINGS_52.png', True),
        switch('misc/chating_SETTINGS_49.png', False),
        tab('chat_pannels/Chat screen/chat setting/chating_SETTINGS_76.png', 110, 70, 'gold'),
        tab('chat_pannels/Chat screen/chat setting/chating_SETTINGS_79.png', 110, 70, 'violet'),
        plain('misc/OnlineDot.png', 'kit/dot.svg', 20, 20, colour='34d14a'),
        glyph('misc/cross-hd.png', 70, 'red', CROSS),
        glyph('chat_pannels/cross-button.png', 70, 'red', CROSS),
        plain('misc/line.png', 'kit/rule.svg', 100, 4),
        plain('misc/people.png', 'kit/picture.svg', 400, 400, icon='busts-in-silhouette', pad=6, size=88, density=0.5),
        emblem('misc/red_powerup.png', 40, 'red', 'high-voltage'),
        button('misc/select_all.png', 240, 64, 'blue', 'SELECT ALL', fs=32),
        button('misc/unselect.png', 240, 64, 'grey', 'UNSELECT ALL', fs=30),
        button('misc/show_more.png', 120, 32, 'violet', 'SHOW MORE', fs=16),
        panel('misc/04.png', 180, 180, 'cream', r=20, rimw=16),
        button('misc/change_06.png', 200, 90, 'red', 'STOP', fs=46),
        glyph('menu/Re size/Menu-copy-2_08.png', 90, 'red', BACK),
        bar('menu/Base-Icone-1.png', 220, 28, 'fill'),
        bar('scroll_scene/icon/bace.png', 220, 28, 'fill'),
        plain('menu/Re size/Menu-copy-2_42.png', 'kit/frame.svg', 100, 100),
        plain('Default/Sprite.png', 'kit/silhouette.svg', 100, 100),
        plain('friendsTab/fbPlayers/user-silhouette.png', 'kit/silhouette.svg', 64, 64),
        panel('friendsTab/fbPlayers/4.png', 84, 64, 'white', r=12, rimw=8),
        badge('friendsTab/fbPlayers/5.png', 36, 'red'),
        plain('InviteFriend/Invite frend/small-box.png', 'kit/silhouette.svg', 64, 64),
        plain('invantory/city_compose/complete-bar.png', 'kit/bar.svg', 200, 40, r=20, top='ffe27a', bottom='ffb21e',
              shine=0.35, edge=DARK, ew=4),
        tab('invantory/new/san/rt.png', 180, 64, 'gold'),
        tab('invantory/new/san/e.png', 180, 64, 'violet'),
        # A picture alone, so that the album's tint (black until earned, orange once earned) keeps its shape.
        picture('invantory/Inventry Data/award.png', 64, 'sports-medal', size=92),
        button('invantory/Dauber/active.png', 160, 56, 'grey', 'IN USE', fs=28),
        button('invantory/Dauber/blue.png', 160, 56, 'blue', '', fs=28),
        panel('invantory/Interfaced - Collectibles/Interfaced---Collectibles_05.png', 200, 200, 'cream', r=20, rimw=16),
        panel('invantory/Interfaced - Collectibles/Interfaced---Collectibles_08.png', 200, 200, 'violet', r=20, rimw=16),
        tab('gift_center/images/collect.png', 220, 64, 'gold'),
        tab('gift_center/images/collect_09.png', 220, 64, 'violet'),
        emblem('gift_center/send request/gift-re-compose_17.png', 100, 'red', 'wrapped-gift'),
        button('gift_center/send request/gift-re-compose_28.png', 180, 60, 'green', 'ACCEPT', fs=32),
        plain('Send Gift/03.png', 'kit/frame.svg', 160, 160),
        button('CompleteCollection/Collection/continue.png', 260, 80, 'green', 'CONTINUE', fs=40),
        button('CompleteCollection/Collection/f_share.png', 260, 80, 'blue', 'SHARE', fs=40),
        emblem('slotsItemClicked/scatter.png', 80, 'purple', 'sparkles'),
        emblem('slotsItemClicked/slot.png', 80, 'violet', 'slot-machine'),
        badge('slotsItemClicked/1.png', 60, 'orange', 'x3', fs=40),
        badge('slotsItemClicked/2.png', 60, 'orange', 'x5', fs=40),
        plain('tutorialPopup/chicago_icon.png', 'kit/empty.svg', 120, 120),
        plain('tutorialPopup/circle 01 blur.png', 'kit/halo.svg', 200, 200),
        # Its tail at the bottom right: mirrored and turned as the steps end, it points at the
        # control of most steps that use it.
        bubble('tutorialPopup/pop_box.png', 520, 220),
        dialog('tutorialPopup/pop_up_box.png', 600, 260),
        # Its tail leaves the box's right side: unmirrored it points right (the leaderboard, the four
        # cards), mirrored left (the daily coins and the gift box, down the map's left edge).
        sideBubble('tutorialPopup/pop_up_box2.png', 600, 270),
        # The tutorial writes its own caption ("OK", "Continue") over the button.
        button('tutorialPopup/popup btn.png', 200, 64, 'green'),
    ]
    write('common.manifest', 'Pictures several screens share, as single files.', common)

    maps = [
        button('scroll_scene/Playbutton-iPad-hd.png', 260, 90, 'green', 'PLAY', fs=52),
        glyph('scroll_scene/cross-hd.png', 70, 'red', CROSS),
        plain('scroll_scene/Vizir-icon.png', 'kit/chip.svg', 60, 60),
        plain('scroll_scene/daller.png', 'kit/coin.svg', 60, 60),
        plain('scroll_scene/blacktrans.png', 'kit/cover.svg', 100, 100, colour='000000', opacity=0.6, rx=0),
        glyph('scroll_scene/newImages/images/Card_01.png', 90, 'violet', MENU),
    ]
    write('maps.manifest', 'Map buttons, also as frames of the map sheets.', maps)


def sheet(base, fmt='png', density=2):
    return 'sheet %s %s density=%s' % (q(base + '.plist'), q(base + '.' + fmt), density)


def frames(lines):
    return ['  ' + line for line in lines]


# The daily spin's nine symbols: prize caption, colour, picture.
# The daily spin's nine symbols, in the order of its prize table: text, disc colour, and either an icon or the
# money it pays (the house's coin or chip, in a pile of one to three as the sum grows).
SPIN_SYMBOLS = [('2X XP', 'purple', 'glowing-star'), ('2000', 'blue', ('coin', 1)), ('50', 'gold', ('chip', 2)),
                ('10000', 'green', ('coin', 2)), ('20000', 'violet', ('coin', 3)), ('100', 'orange', ('chip', 2)),
                ('10', 'white', ('chip', 1)), ('500', 'pink', ('chip', 3)), ('5000', 'teal', ('coin', 2))]


def spin_symbol(k, text, colour, look):
    out = 'Daily_Spin/icons/%d.png' % k
    fs = 24 if len(text) > 3 else 28
    if isinstance(look, str):
        return emblem(out, 100, colour, look, size=54, text=text, fs=fs)
    c = BUTTON[colour]
    return '%s kit/prize.svg %s' % (q(out), fields(w=100, h=100, kind=look[0], pile=look[1], light=c[0], base=c[1],
                                                    dark=c[2], text=text, fs=fs))


def sheets_main():
    slot_skin = [sheet('Seventies 70/seventies 70', density=0.35)] + frames([
        # The panel stands behind the reels, where the bed covers it; its plates and the deck under
        # the controls make the look, so it shows nothing of its own.
        plain('Seventies 70/images/09.png', 'kit/empty.svg', 3245, 640),
        panel('Seventies 70/images/01.png', 2400, 240, 'dark', r=100, rimw=40),
        pill('Seventies 70/images/02.png', 420, 110),
        button('Seventies 70/images/03.png', 560, 150, 'orange', '', r=75),
        panel('Seventies 70/images/05.png', 440, 140, 'dark', r=60, rimw=30),
        glyph('Seventies 70/images/add.png', 200, 'green', PLUS),
        glyph('Seventies 70/images/min.png', 200, 'red', MINUS),
        button('Seventies 70/images/pay.png', 300, 130, 'blue', 'PAYTABLE', fs=54),
        button('Seventies 70/3/spin.png', 420, 300, 'green', 'SPIN', fs=150, r=90),
        button('Seventies 70/3/auto_spin.png', 420, 300, 'blue', 'AUTO', fs=140, r=90),
        button('Seventies 70/3/stop.png', 420, 300, 'red', 'STOP', fs=150, r=90),
    ])
    write('slotskin.manifest', 'The slot machine\'s second look, worn by eight of the ten slot cities.', slot_skin)

    machine = [
        button('NightSlotGamePlay/Slot slice/change_04.png', 200, 90, 'green', 'SPIN', fs=46),
        button('NightSlotGamePlay/Slot slice/change_02.png', 200, 90, 'blue', 'AUTO', fs=46),
    ]
    write('machine.manifest', 'The slot machine\'s own buttons for the two cities that keep its first look.', machine)

    spin = [sheet('Daily_Spin/dailySpinUI')] + frames(
        [spin_symbol(k, *symbol) for k, symbol in enumerate(SPIN_SYMBOLS)] + [
        plain('Daily_Spin/ball.png', 'kit/badge.svg', 80, 80, light='ff7d7d', base='e8253a', dark='8e0c1e', text='', fs=10,
              ty=50, ink='ffffff'),
        panel('Daily_Spin/panel.png', 760, 520, 'violet', r=40, rimw=30),
        tile('Daily_Spin/reel.png', 130, 360, top='ffffff', bottom='efe6d4', lip='c9b48c', edge='8a7a5a', r=16),
        button('Daily_Spin/spin.png', 220, 80, 'green', 'SPIN', fs=46),
    ])
    write('dailyspin.manifest', 'The daily spin: its nine prize symbols, the lever\'s knob and its panel.', spin)

    board = [sheet('leaderBoard/UI/leaderBoard_ui')] + frames([
        panel('leaderBoardUi/Slice/k1.png', 750, 90, 'cream', r=20, rimw=12),
        plain('leaderBoardUi/line.png', 'kit/rule.svg', 700, 4),
        plain('leaderBoardUi/Slice/select.png', 'kit/frame.svg', 80, 80),
        emblem('leaderBoardUi/Slice/gold.png', 70, 'gold', '1st-place-medal'),
        emblem('leaderBoardUi/Slice/silver.png', 70, 'grey', '2nd-place-medal'),
        emblem('leaderBoardUi/Slice/bronge.png', 70, 'orange', '3rd-place-medal'),
        button('leaderBoardUi/but2.png', 180, 64, 'blue', '', fs=30),
        tab('leaderBoardUi/half-sle.png', 300, 70, 'gold'),
        tab('leaderBoardUi/Slice/half.png', 300, 70, 'violet'),
    ])
    write('leaderboard.manifest', 'The leaderboard\'s rows, medals and tabs.', board)

    chest = [sheet('treasureChest/treasureChest/ChestUi')] + frames([
        plain('top_icons/Dollar-icone.png', 'kit/coin.svg', 60, 60),
        panel('treasureChest/panel.png', 300, 90, 'dark', r=45, rimw=14),
        button('treasureChest/continue.png', 260, 80, 'green', 'CONTINUE', fs=40),
        ribbon('treasureChest/title.png', 600, 150, 'purple', 'PICK A CHEST!', fs=44),
    ])
    write('chestui.manifest', 'The treasure chest\'s counter, button and title.', chest)

    earned = [sheet('itemEarned/ItemEarnedUi')] + frames([
        panel('itemEarned/item earned/bg.png', 700, 520, 'violet', r=40, rimw=30),
        panel('itemEarned/item earned/box.png', 320, 320, 'cream', r=30, rimw=20),
        ribbon('itemEarned/item earned/name.png', 520, 130, 'red', '', fs=40),
        button('itemEarned/continue.png', 260, 80, 'green', 'CONTINUE', fs=40),
        ribbon('itemEarned/title.png', 600, 150, 'gold', 'ITEM EARNED!', fs=46),
    ])
    write('itemearned.manifest', 'The item-earned popup and the picture it shares.', earned)

    share = [
        panel('CHICAGO THREATER/bg.png', 700, 520, 'violet', r=40, rimw=30),
        panel('GameOverScene/1st-Congratulation_13.png', 600, 420, 'violet', r=40, rimw=30),
        button('GameOverScene/came-winning-(new)_17.png', 240, 80, 'green', 'COLLECT', fs=40),
        plain('GameOverScene/Game winning/came-winning-(new)_11.png', 'kit/chip.svg', 60, 60),
        ribbon('congratulations/1st-Congratulation_20.png', 600, 150, 'gold', 'CONGRATULATIONS!', fs=36),
        emblem('congratulations/1st-Congratulation_23.png', 160, 'red', 'trophy', size=66),
        plain('congratulations/1st-Congratulation_10.png', 'kit/burst.svg', 400, 260, text='', fs=10, light='fff1a8',
              base='ffb21e', dark='b86200', s=1, a=1, rot=0),
        panel('LevelUP/level up/bg.png', 700, 520, 'violet', r=40, rimw=30),
        plain('LevelUP/level up/1.png', 'kit/burst.svg', 400, 260, text='', fs=10, light='fff1a8', base='ffb21e',
              dark='b86200', s=1, a=1, rot=0),
        plain('LevelUP/level up/2.png', 'kit/burst.svg', 400, 260, text='', fs=10, light='fff1a8', base='ffb21e',
              dark='b86200', s=1, a=1, rot=15),
        ribbon('LevelUP/level up/lu.png', 560, 140, 'red', 'LEVEL UP!', fs=46),
        emblem('LevelUP/level up/4.png', 160, 'purple', 'glowing-star', size=66),
        emblem('LevelUP/level up/6.png', 90, 'blue', 'sparkles'),
        emblem('LevelUP/level up/uhr.png', 90, 'blue', 'hourglass-not-done'),
        ribbon('LevelUP/level up/re.png', 420, 100, 'blue', 'REWARDS', fs=40),
        pill('LevelUP/level up/3.png', 260, 80),
        plain('LevelUP/level up/s.png', 'kit/coin.svg', 60, 60),
        emblem('LevelUP/level up/b.png', 60, 'purple', 'high-voltage'),
    ]
    write('popups.manifest', 'Pieces of the level-up, congratulations and results popups and their shared pictures.', share)


if __name__ == '__main__':
    main()
    sheets_main()
