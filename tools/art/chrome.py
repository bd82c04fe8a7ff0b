#!/usr/bin/env python3
"""Writes assets/ui/chrome/chrome.manifest: the pieces of the day map's daily bonus panel, the daily spin's
board, the rating popup and the menu bar of the high-roller and VIP maps, each one a kit template with its
size, colours and picture, plus the rating star drawn here.

Run from the repository root: python3 tools/art/chrome.py
"""
import os

from manifest import write_manifest
from ui import button, glyph, panel, picture, pill, plain, ribbon

OUT = 'assets/ui/chrome'

# A five-pointed star, white with a dark rim, so that a tint makes it gold or leaves it white.
STAR = """<svg xmlns="http://www.w3.org/2000/svg" width="${w}" height="${h}" viewBox="0 0 100 100">
  <!-- The rating star: white with a dark rim, so that the popup's tint turns it gold or leaves it white.
       Written by tools/art/chrome.py; change that script, not this file. -->
  <defs>
    <linearGradient id="face" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#e8e2f0"/>
    </linearGradient>
  </defs>
  <path d="M50 9 L61 37 L91 38 L67 57 L76 87 L50 70 L24 87 L33 57 L9 38 L39 37 Z" fill="#000" fill-opacity="0.22"
        transform="translate(0 4)"/>
  <path d="M50 9 L61 37 L91 38 L67 57 L76 87 L50 70 L24 87 L33 57 L9 38 L39 37 Z" fill="url(#face)"
        stroke="#2a1463" stroke-width="5" stroke-linejoin="round"/>
  <path d="M50 20 L57 39 L78 40 L50 45 Z" fill="#ffffff" fill-opacity="0.7"/>
</svg>
"""

ARROW_RIGHT = 'M38 28 L64 50 L38 72'


def lines():
    return [
        # The day map's daily bonus.
        panel('daily/panel.png', 520, 340, 'cream', r=30, rimw=22),
        ribbon('daily/title.png', 420, 100, 'red', 'DAILY BONUS', fs=40),
        button('daily/collect.png', 240, 76, 'green', 'COLLECT', fs=38),
        pill('daily/field.png', 300, 64),
        # The daily spin's board around the reels, the lever and the prize table.
        panel('Daily_Spin/board.png', 920, 560, 'violet', r=40, rimw=26),
        ribbon('Daily_Spin/title.png', 460, 110, 'gold', 'DAILY SPIN', fs=44),
        panel('Daily_Spin/window.png', 420, 380, 'dark', r=24, rimw=14),
        panel('Daily_Spin/prizes.png', 230, 330, 'cream', r=22, rimw=12),
        pill('Daily_Spin/track.png', 44, 220),
        glyph('Daily_Spin/marker.png', 44, 'gold', ARROW_RIGHT),
        # The rating popup.
        panel('RateUs/panel.png', 620, 400, 'cream', r=34, rimw=24),
        ribbon('RateUs/title.png', 460, 110, 'blue', 'RATE US', fs=44),
        plain('RateUs/star.png', 'ui/chrome/star.svg', 84, 84),
        button('RateUs/rate.png', 220, 76, 'green', 'RATE', fs=40),
        button('RateUs/later.png', 220, 76, 'grey', 'LATER', fs=36),
        picture('RateUs/heart.png', 90, 'red-heart', size=80),
    ]


def main():
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, 'star.svg'), 'w') as f:
        f.write(STAR)
    write_manifest(OUT, 'chrome.manifest',
                   "The daily bonus panel, the daily spin's board, the rating popup and the menu bar's pieces.",
                   lines(), 'chrome.py')


if __name__ == '__main__':
    main()
