#!/usr/bin/env python3
"""Writes assets/anim/*.manifest: the frame sequences of the game's animations. Each sequence is one drawing
(a kit template) given other values frame by frame; the values follow easing curves worked out here.

Run from the repository root: python3 tools/art/anim.py
"""
import math

from palette import BUTTON
from manifest import fields, q, write_manifest
from ui import POWERS, button

OUT = 'assets/anim'


def clamp(x, a=0.0, b=1.0):
    return max(a, min(b, x))


def back_out(t, k=1.7):
    t -= 1
    return t * t * ((k + 1) * t + k) + 1


def ease_out(t):
    return 1 - (1 - t) ** 3


def span(t, a, b):
    """Where t stands between a and b, from 0 to 1."""
    return clamp((t - a) / (b - a))


def coins(t, seed, spread=230, start=0.15):
    """Eight coins flung from the middle along arcs; t from 0 to 1 is the whole flight."""
    out = {}
    for k in range(8):
        ang = (k * 45 + seed * 17) % 360
        u = span(t, start + 0.04 * (k % 3), 1.0)
        d = ease_out(u) * spread * (0.75 + 0.1 * (k % 4))
        x = 256 + d * math.cos(math.radians(ang))
        y = 256 + d * math.sin(math.radians(ang)) + 140 * u * u
        out['x%d' % (k + 1)] = round(x, 1)
        out['y%d' % (k + 1)] = round(y, 1)
        out['r%d' % (k + 1)] = round(ang + 720 * u, 1)
        out['k%d' % (k + 1)] = max(0.1, round(abs(math.cos(u * 9 + k)), 2)) if u > 0 else 1
    return out


WINS = {
    # output pattern, frames, caption lines, colours (light, base, dark, glow), density
    'big': ('big win_%05d.png', 68, ('BIG', 'WIN!'), ('fff1a8', 'ffb21e', 'b86200', 'ffb21e')),
    'mega': ('mega win final_%05d.png', 87, ('MEGA', 'WIN!'), ('f0b8ff', 'b14df0', '5a1aa5', 'c77dff')),
    'super': ('super big win_%05d.png', 60, ('SUPER', 'BIG WIN!'), ('ffb0a8', 'ff4b2b', '9a1408', 'ff8a3d')),
}


def win_frame(name, i, n, lines, cols):
    t = i / (n - 1)
    grow = back_out(span(t, 0, 0.3))
    pulse = 1 + 0.04 * math.sin(t * math.pi * 6) * span(t, 0.3, 0.4)
    kv = dict(w=512, h=512, light=cols[0], base=cols[1], dark=cols[2], glow=cols[3],
              s=round(max(0.01, grow * pulse), 3), a=round(clamp(span(t, 0, 0.2) * 1.0), 3),
              rot=round(t * 96, 1), tilt=round(-6 * math.sin(t * math.pi * 2), 2),
              ca=round(1 - span(t, 0.85, 1.0), 2), line1=lines[0], line2=lines[1],
              fs1=120 if len(lines[0]) < 5 else 104, fs2=120 if len(lines[1]) < 6 else 82,
              y1line=-14, y2line=100)
    kv.update(coins(t, i // n))
    return '  %s kit/win.svg %s' % (q(name % i), fields(**kv))


def write(name, header, lines):
    write_manifest(OUT, name, header, lines, 'anim.py')


def split_sheets(base, frames, count, density, extra=''):
    """Frame lines dealt into `count` numbered sheets base0 .. base{count-1}, in order."""
    lines = []
    per = math.ceil(len(frames) / count)
    for s in range(count):
        lines.append('sheet %s%d.plist %s%d.png density=%s%s' % (base, s, base, s, density, extra))
        lines += frames[s * per:(s + 1) * per]
    return lines


def bingo_frames():
    """The bingo result: the caption bursts in, settles, shines; the last frame is the one that stays."""
    n = 78
    out = []
    for i in range(n):
        t = i / (n - 1)
        s = back_out(span(t, 0, 0.25), 2.2)
        out.append('  %s kit/burst.svg %s' % (q('vizir_%05d.png' % i), fields(
            w=400, h=260, text='BINGO!', fs=92, light='8ff56a', base='34b521', dark='16761a',
            s=round(max(s, 0.01), 3), a=round(span(t, 0, 0.15), 3), rot=round(t * 60, 1))))
    return out


def badcall_frames():
    """The bad call: a red stamp slams down, shakes and stays."""
    n = 36
    out = []
    for i in range(n):
        t = i / (n - 1)
        drop = span(t, 0, 0.2)
        s = 2.2 - 1.2 * ease_out(drop)
        shake = 6 * math.sin(t * 60) * (1 - span(t, 0.2, 0.6)) if drop >= 1 else 0
        out.append('  %s kit/stamp2.svg %s' % (q('bad call_%02d.png' % i), fields(
            w=320, h=160, text='BAD CALL', colour='e8253a', s=round(s, 3), a=round(span(t, 0, 0.12), 3),
            dx=round(shake, 2), crackoff=round(130 * (1 - span(t, 0.2, 0.45)), 1))))
    return out


def chest_frames():
    """The chest opening, frames 1 to 33 (frame 1 is also the closed chest): the lock drops, the lid lifts with a
    little overshoot, the inside lights up and sparkles rise."""
    out = []
    for n in range(1, 34):
        t = (n - 1) / 32
        lift = back_out(span(t, 0.15, 0.6), 1.4)
        out.append('  %s kit/chest.svg %s' % (q('300x300/%d.png' % n), fields(
            w=300, h=300, ly=round(1 - 0.6 * lift, 3), lidy=round(-78 * lift, 2), glow=round(span(t, 0.2, 0.7), 3),
            locky=round(60 * span(t, 0, 0.2) ** 2, 1), lockop=round(1 - span(t, 0.1, 0.22), 3),
            s1=round(150 - 110 * span(t, 0.4, 1.0), 1), s2=round(150 - 90 * span(t, 0.5, 1.0), 1),
            s3=round(130 - 120 * span(t, 0.6, 1.0), 1))))
    return out


def title_frames():
    """The title's 14 intro frames: the rays turn up out of the dark, the glow swells and the balls roll in."""
    out = []
    for n in range(14):
        t = n / 13
        glow = ease_out(span(t, 0.2, 1.0))
        out.append('  %s kit/title.svg %s' % (q('front_bg/bg%d.png' % n), fields(
            w=1136, h=640, rot=round(40 * t, 1), rays=round(ease_out(t), 3), glowr=round(40 + 420 * glow, 1),
            glowry=round(20 + 220 * glow, 1), bx=round(-1300 * (1 - back_out(span(t, 0.1, 0.9), 1.2)), 1))))
    return out


# The chat emojis: picture file, icon, and how it moves (hop, rock, beat or float).
EMOJIS = [
    ('Straight', 'neutral-face', 'rock'), ('Angry', 'angry-face', 'beat'), ('Bye', 'waving-hand', 'rock'),
    ('Confuse', 'confused-face', 'rock'), ('Cool', 'smiling-face-with-sunglasses', 'hop'),
    ('Crying', 'loudly-crying-face', 'beat'), ('Idea', 'nerd-face', 'hop'), ('Laugh', 'face-with-tears-of-joy', 'hop'),
    ('Love', 'smiling-face-with-heart-eyes', 'beat'), ('Sad', 'pensive-face', 'float'),
    ('Shy', 'smiling-face-with-smiling-eyes', 'rock'), ('Sleeping', 'sleeping-face', 'float'),
    ('Smile', 'slightly-smiling-face', 'hop'), ('Thinking', 'thinking-face', 'rock'), ('Tired', 'tired-face', 'float'),
    ('Tongue', 'face-with-tongue', 'hop'), ('Winking', 'winking-face', 'rock'), ('Yawn', 'yawning-face', 'float'),
    ('Win', 'trophy', 'hop'), ('Bulb', 'light-bulb', 'beat'), ('Heart', 'red-heart', 'beat'), ('Lips', 'kiss-mark', 'beat'),
    ('Mail', 'envelope', 'float'), ('Moon', 'crescent-moon', 'float'), ('Music', 'musical-notes', 'rock'),
    ('Stars', 'sparkles', 'beat'), ('King', 'crown', 'hop'),
]
EMOJI_FRAMES = 12


def emoji_motion(kind, t):
    s = math.sin(2 * math.pi * t)
    if kind == 'hop':
        up = abs(math.sin(math.pi * t))
        squash = 1 - 0.12 * max(0.0, math.cos(2 * math.pi * t)) ** 8
        return dict(dy=round(-14 * up, 2), sx=round(2 - squash, 3), sy=round(squash, 3), rot=0, shadow=round(30 - 8 * up, 1))
    if kind == 'rock':
        return dict(dy=0, sx=1, sy=1, rot=round(12 * s, 2), shadow=30)
    if kind == 'beat':
        b = 1 + 0.1 * max(0.0, math.sin(4 * math.pi * t))
        return dict(dy=0, sx=round(b, 3), sy=round(b, 3), rot=0, shadow=round(30 * b, 1))
    return dict(dy=round(-5 + 5 * s, 2), sx=1, sy=1, rot=round(4 * math.sin(2 * math.pi * t + 1), 2), shadow=28)


def emoji_lines():
    sheet = ['sheet EmojiAnimation/Emojis.plist EmojiAnimation/Emojis.png density=0.5']
    files = []
    for name, icon_name, kind in EMOJIS:
        for k in range(EMOJI_FRAMES):
            sheet.append('  %s kit/emoji.svg %s' % (q('%s_%02d.png' % (name, k)), fields(
                w=200, h=200, icon=icon_name, **emoji_motion(kind, k / EMOJI_FRAMES))))
        files.append('%s kit/emoji.svg %s' % (q('chat_pannels/Emoticans/%s.png' % name), fields(
            w=200, h=200, density=1, icon=icon_name, **emoji_motion(kind, 0))))
    return sheet + files


POWER_FRAMES = 24


def power_lines():
    """Each power-up's burst (24 frames, '<Key>_Power_00.png' on), and the joker card's glowing loop."""
    lines = ['sheet PowerAnimation/PowerAnimation.plist PowerAnimation/PowerAnimation.png density=1']
    for key, colour, icon_name, caption in POWERS:
        c = BUTTON[colour]
        for k in range(POWER_FRAMES):
            t = k / (POWER_FRAMES - 1)
            lines.append('  %s kit/powerburst.svg %s' % (q('%s_Power_%02d.png' % (key, k)), fields(
                w=128, h=128, light=c[0], base=c[1], dark=c[2], icon=icon_name, text=caption,
                pad=(100 - (52 if caption else 60)) / 2, size=52 if caption else 60,
                s=round(max(0.05, 1.35 * back_out(span(t, 0, 0.35), 2.0) - 0.35 * span(t, 0.6, 1.0)), 3),
                rot=round(360 * ease_out(span(t, 0, 0.5)), 1), ring=round(20 + 70 * ease_out(span(t, 0.1, 0.8)), 1),
                ra=round(span(t, 0.05, 0.15) * (1 - span(t, 0.7, 1.0)), 3), flash=round(1 - span(t, 0, 0.3), 3))))
    for k in range(POWER_FRAMES):
        t = k / POWER_FRAMES
        lines.append('  %s kit/joker.svg %s' % (q('joker_%05d.png' % k), fields(
            w=90, h=120, glow=round(0.5 + 0.5 * math.sin(2 * math.pi * t), 3))))
    return lines


# The win sequences are soft glows and rays over most of their 512 points; a palette of 256 colours with
# their own transparency, dithered, looks the same at that size in a quarter of the bytes.
WIN_SHEET = ' colors=256'


def main():
    for key, (pattern, n, lines, cols) in WINS.items():
        frames = [win_frame(pattern, i, n, lines, cols) for i in range(n)]
        if key == 'big':
            body = split_sheets('PowerAnimation/BigWin_Animation/BigWin_Animation', frames, 5, 0.6, WIN_SHEET)
        elif key == 'mega':
            body = split_sheets('PowerAnimation/MegaWin_Animation/MegaWin_Animation', frames, 4, 0.6, WIN_SHEET)
        else:
            body = ['sheet PowerAnimation/SuperBigWin_Animation/SuperBigWin_Animation.plist '
                    'PowerAnimation/SuperBigWin_Animation/SuperBigWin_Animation.png density=0.6' + WIN_SHEET] + frames
            body.append(frames[0].strip().replace('super big win_00000.png', 'super big win_00000.png', 1))
        write('%swin.manifest' % key, 'The %s win, %d frames of 512 x 512 points.' % (key, n), body)
    write('chest.manifest', 'The treasure chest opening, 33 frames; the first is the closed chest.',
          ['sheet treasureAnimation/treasureChestAnimation.plist treasureAnimation/treasureChestAnimation.png density=1']
          + chest_frames())
    write('title.manifest', 'The title screen: the 14 frames of its intro and the logo.',
          ['sheet front_bg/front_bgUI.plist front_bg/front_bgUI.jpg density=0.75 format=jpg'] + title_frames()
          + ['"front_bg/logo.png" kit/logo.svg w=640 h=260',
             button('front_bg/guest.png', 360, 96, 'green', 'PLAY AS GUEST', fs=44),
             button('front_bg/connect.png', 360, 96, 'blue', 'PLAY WITH FRIENDS', fs=38)])
    write('emojis.manifest', 'The 27 chat emojis: a still picture each, and a looping frame sequence of it.',
          emoji_lines())
    write('powers.manifest', 'The power-ups going off, and the joker card glowing while it waits.', power_lines())
    write('bingo.manifest', 'The bingo result, 78 frames; the last one stays on screen.',
          ['sheet PowerAnimation/Vizir_Animation/Vizir_Animation.plist '
           'PowerAnimation/Vizir_Animation/Vizir_Animation.png density=1'] + bingo_frames())
    write('badcall.manifest', 'The bad call, 36 frames; the last one stays on screen.',
          ['sheet PowerAnimation/BadCall_Animation/BadCall_Animation.plist '
           'PowerAnimation/BadCall_Animation/BadCall_Animation.png density=1'] + badcall_frames())


if __name__ == '__main__':
    main()
