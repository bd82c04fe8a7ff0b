#!/usr/bin/env python3
"""Writes the place pictures: for every place of the world a full-screen background (its own sky, layered
scenery and a landmark), a thumbnail for the album and a marker for its map, as SVG sources under
assets/places/, and assets/places/places.manifest that bakes them into the sheets the game loads.

Run from the repository root: python3 tools/art/places.py
"""
import os

from scene import Scene
from landmarks import LANDMARKS, MAPS

OUT = 'assets/places'

# key, title, background frame, background sheet, thumbnail frame, thumbnail sheet
PLACES = [
    # day map
    ('Chicago', 'Chicago', 'Chicago-bg.png', 'bg/bg_Items-0', 'Chicago-thumb.png', 'invantory/dayMap_thumbs'),
    ('HongKong', 'Hong Kong', 'HongKong-bg.png', 'bg/bg_Items-0', 'HongKong-thumb.png', 'invantory/dayMap_thumbs'),
    ('Italy', 'Italy', 'Italy-bg.png', 'bg/bg_Items-0', 'Italy-thumb.png', 'invantory/dayMap_thumbs'),
    ('Switzerland', 'Switzerland', 'Switzerland-bg.png', 'bg/bg_Items-0', 'Switzerland-thumb.png', 'invantory/dayMap_thumbs'),
    ('Milan', 'Milan', 'Milan-bg.png', 'bg/bg_Items-1', 'Milan-thumb.png', 'invantory/dayMap_thumbs'),
    ('GrandCanyon', 'Grand Canyon', 'GrandCanyon-bg.png', 'bg/bg_Items-1', 'GrandCanyon-thumb.png', 'invantory/dayMap_thumbs'),
    ('China', 'China', 'China-bg.png', 'bg/bg_Items-1', 'China-thumb.png', 'invantory/dayMap_thumbs'),
    ('Montreal', 'Montreal', 'Montreal-bg.png', 'bg/bg_Items-1', 'Montreal-thumb.png', 'invantory/dayMap_thumbs'),
    ('Bali', 'Bali', 'Bali-bg.png', 'bg/bg_Items-2', 'Bali-thumb.png', 'invantory/dayMap_thumbs'),
    ('Holland', 'Holland', 'Holland-bg.png', 'bg/bg_Items-2', 'Holland-thumb.png', 'invantory/dayMap_thumbs'),
    ('Wales', 'Wales', 'Wales-bg.png', 'bg/bg_Items-2', 'Wales-thumb.png', 'invantory/dayMap_thumbs'),
    ('VirginIslands', 'Virgin Islands', 'VirginIslands-bg.png', 'bg/bg_Items-2', 'VirginIslands-thumb.png', 'invantory/dayMap_thumbs'),
    ('Scotland', 'Scotland', 'Scotland-bg.png', 'bg/bg_Items-3', 'Scotland-thumb.png', 'invantory/dayMap_thumbs'),
    ('Paris', 'Paris', 'Paris-bg.png', 'bg/bg_Items-3', 'Paris-thumb.png', 'invantory/dayMap_thumbs'),
    ('Germany', 'Germany', 'Germany-bg.png', 'bg/bg_Items-3', 'Germany-thumb.png', 'invantory/dayMap_thumbs'),
    ('England', 'England', 'England-bg.png', 'bg/bg_Items-3', 'England-thumb.png', 'invantory/dayMap_thumbs'),
    ('Vegas', 'Vegas', 'Vegas-bg.png', 'bg/bg_Items-4', 'Vegas-thumb.png', 'invantory/dayMap_thumbs'),
    ('Mexico', 'Mexico', 'Mexico-bg.png', 'bg/bg_Items-4', 'Mexico-thumb.png', 'invantory/dayMap_thumbs'),
    ('Ireland', 'Ireland', 'Ireland-bg.png', 'bg/bg_Items-4', 'Ireland-thumb.png', 'invantory/dayMap_thumbs'),
    ('Aspen', 'Aspen', 'Aspen-bg.png', 'bg/bg_Items-4', 'Aspen-thumb.png', 'invantory/dayMap_thumbs'),
    ('Hawaii', 'Hawaii', 'Hawaii-bg.png', 'bg/bg_Items-5', 'Hawaii-thumb.png', 'invantory/dayMap_thumbs'),
    ('Monaco', 'Monaco', 'Monaco-bg.png', 'bg/bg_Items-5', 'Monaco-thumb.png', 'invantory/dayMap_thumbs'),
    ('Jamaica', 'Jamaica', 'Jamaica-bg.png', 'bg/bg_Items-5', 'Jamaica-thumb.png', 'invantory/dayMap_thumbs'),
    ('Norway', 'Norway', 'Norway-bg.png', 'bg/bg_Items-5', 'Norway-thumb.png', 'invantory/dayMap_thumbs'),
    ('Havana', 'Havana', 'Havana-bg.png', 'bg/bg_Items-6', 'Havana-thumb.png', 'invantory/dayMap_thumbs'),
    ('Madagascar', 'Madagascar', 'Madagascar-bg.png', 'bg/bg_Items-6', 'Madagascar-thumb.png', 'invantory/dayMap_thumbs'),
    ('Miami', 'Miami', 'Miami-bg.png', 'bg/bg_Items-6', 'Miami-thumb.png', 'invantory/dayMap_thumbs'),
    ('Belgium', 'Belgium', 'Belgium-bg.png', 'bg/bg_Items-6', 'Belgium-thumb.png', 'invantory/dayMap_thumbs'),
    # slot cities
    ('ChineseNewYears', 'Chinese New Years', 'slot bg 2/chinesenewyears.png', 'slot bg 2/slots_bg_image', 'chinesenewyears-thumb.png', 'slot bg 2/slots_bg_imageThumbs'),
    ('DayOfTheDead', 'Day of the dead', 'slot bg 2/diadelosmuertos.png', 'slot bg 2/slots_bg_image', 'diadelosmuertos-thumb.png', 'slot bg 2/slots_bg_imageThumbs'),
    ('Harbin', 'Harbin in China', 'slot bg 2/harbininchina.png', 'slot bg 2/slots_bg_image', 'harbininchina-thumb.png', 'slot bg 2/slots_bg_imageThumbs'),
    ('RioCarnival', 'Rio Carnival', 'slot bg 2/riocarnival.png', 'slot bg 2/slots_bg_image', 'riocarnival-thumb.png', 'slot bg 2/slots_bg_imageThumbs'),
    ('Hearts', 'Hearts', 'slot bg 2/hearts.png', 'slot bg 2/slots_bg_image', 'hearts-thumb.png', 'slot bg 2/slots_bg_imageThumbs'),
    ('WhiteNights', 'White Nights Festival', 'slot bg 2/whitenightfestival.png', 'slot bg 2/slots_bg_image', 'whitenightfestival-thumb.png', 'slot bg 2/slots_bg_imageThumbs'),
    ('Seventies', 'Seventies', 'slot bg 2/seventies.png', 'slot bg 2/slots_bg_image', 'seventies-thumb.png', 'slot bg 2/slots_bg_imageThumbs'),
    ('Planets', 'Planets', 'slot bg 2/planets.png', 'slot bg 2/slots_bg_image', 'planets-thumb.png', 'slot bg 2/slots_bg_imageThumbs'),
    ('Route66', 'Route 66', 'slot bg 2/route66.png', 'slot bg 2/slots_bg_image', 'route66-thumb.png', 'slot bg 2/slots_bg_imageThumbs'),
    ('Flowers', 'Flowers', 'slot bg 2/flowers.png', 'slot bg 2/slots_bg_image', 'flowers-thumb.png', 'slot bg 2/slots_bg_imageThumbs'),
    # high-roller map
    ('RoyalFamily', 'Royal Family', 'RoyalFamily-bg.png', 'Highroller_bg/Highroller_bg', 'RoyalFamily-thumb.png', 'Highroller_bg/Highroller_bg_Thumbs'),
    ('Cleopatra', 'Cleopatra', 'Cleopatra-bg.png', 'Highroller_bg/Highroller_bg', 'Cleopatra-thumb.png', 'Highroller_bg/Highroller_bg_Thumbs'),
    ('BonnieAndClyde', 'Bonnie & Clyde', 'BonnieAndClyde-bg.png', 'Highroller_bg/Highroller_bg', 'BonnieAndClyde-thumb.png', 'Highroller_bg/Highroller_bg_Thumbs'),
    ('WickedGarden', 'Wicked Garden', 'WickedGarden-bg.png', 'Highroller_bg/Highroller_bg', 'WickedGarden-thumb.png', 'Highroller_bg/Highroller_bg_Thumbs'),
    ('RomeoAndJuliet', 'Romeo & Juliet', 'RomeoAndJuliet-bg.png', 'Highroller_bg/Highroller_bg', 'RomeoAndJuliet-thumb.png', 'Highroller_bg/Highroller_bg_Thumbs'),
    ('AmusementPark', 'Tarv Amusement Park', 'TarvAmusementPark-bg.png', 'Highroller_bg/Highroller_bg', 'TarvAmusementPark-thumb.png', 'Highroller_bg/Highroller_bg_Thumbs'),
    ('Olympus', 'Olympus', 'Olympus-bg.png', 'Highroller_bg/Highroller_bg', 'Olympus-thumb.png', 'Highroller_bg/Highroller_bg_Thumbs'),
    ('Zodiac', 'Zodiac', 'Zodiac-bg.png', 'Highroller_bg/Highroller_bg', 'Zodiac-thumb.png', 'Highroller_bg/Highroller_bg_Thumbs'),
    # VIP map
    ('Burlesque', 'Burlesque', 'Burlesque-bg.png', 'adultmap_bg/adult_bg', 'Burlesque-thumb.png', 'adult_collectives/adult_thumbnail'),
    ('Honeymoon', 'Honeymoon', 'Honeymoon-bg.png', 'adultmap_bg/adult_bg', 'Honeymoon-thumb.png', 'adult_collectives/adult_thumbnail'),
    ('Uniform', 'Adults In Uniform', 'AdultsInUniform-bg.png', 'adultmap_bg/adult_bg', 'AdultsInUniform-thumb.png', 'adult_collectives/adult_thumbnail'),
    # the limited city
    ('Prince', 'Prince', 'Prince-bg.png', 'princeResources/princeResources', 'Prince-thumb.png', 'invantory/dayMap_thumbs'),
]

# Sheets holding backgrounds are pictures without transparency.
JPEG_SHEETS = {'bg/bg_Items-%d' % i for i in range(7)} | {
    'slot bg 2/slots_bg_image', 'Highroller_bg/Highroller_bg', 'adultmap_bg/adult_bg', 'slot bg 2/slots_bg_imageThumbs',
    'Highroller_bg/Highroller_bg_Thumbs'}


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w') as f:
        f.write(text)


THUMB = '''<svg xmlns="http://www.w3.org/2000/svg" width="${w}" height="${h}" viewBox="0 0 1136 640">
  <!-- The album picture of %(title)s: the place in a gold frame with its name on a ribbon. -->
  <defs><clipPath id="frame"><rect x="24" y="24" width="1088" height="592" rx="70"/></clipPath></defs>
  <rect width="1136" height="640" fill="#2a1463"/>
  <g clip-path="url(#frame)"><!--#include file="places/%(key)s.svgf"--></g>
  <rect x="24" y="24" width="1088" height="592" rx="70" fill="none" stroke="#ffb21e" stroke-width="26"/>
  <rect x="12" y="12" width="1112" height="616" rx="80" fill="none" stroke="#2a1463" stroke-width="14"/>
  <rect x="168" y="472" width="800" height="124" rx="62" fill="#2a1463" fill-opacity="0.82" stroke="#ffb21e" stroke-width="10"/>
  <text x="568" y="566" font-family="Dosis" font-weight="800" font-size="%(fs)d" fill="#ffffff" text-anchor="middle">%(title)s</text>
</svg>
'''

ITEM = '''<svg xmlns="http://www.w3.org/2000/svg" width="${w}" height="${h}" viewBox="0 0 200 200">
  <!-- A collection item that shows a close view of %(title)s: the place itself, centred on (cx, cy) and enlarged
       by s, on the item medallion (the params of kit/item.svg apply). -->
  <!--#include file="kit/medallion-back.svgf"-->
  <g clip-path="url(#inner)" filter="url(#${look})"><g transform="translate(100 100) rotate(${spin}) scale(${pop}) scale(${s}) translate(-${cx} -${cy})"><!--#include file="places/%(key)s.svgf"--></g></g>
  <circle cx="100" cy="100" r="82" fill="none" stroke="#2a1463" stroke-width="3"/>
  <g opacity="${glint}"><path d="M${gx} 30 l10 -28 l10 28 l28 10 l-28 10 l-10 28 l-10 -28 l-28 -10 z" fill="#fff"/></g>
  <!--#include file="kit/medallion-front.svgf"-->
</svg>
'''

MARKER = '''<svg xmlns="http://www.w3.org/2000/svg" width="${w}" height="${h}" viewBox="0 0 200 240">
  <!-- The map marker of %(title)s: a round pin showing the place, with its name below. -->
  <defs><clipPath id="disc"><circle cx="100" cy="92" r="74"/></clipPath></defs>
  <ellipse cx="100" cy="228" rx="40" ry="9" fill="#000" fill-opacity="0.3"/>
  <path d="M100 226 L70 174.7 A88 88 0 1 1 130 174.7 Z" fill="#2a1463"/>
  <circle cx="100" cy="92" r="86" fill="#ffb21e" stroke="#2a1463" stroke-width="6"/>
  <g clip-path="url(#disc)"><g transform="translate(100 92) scale(0.26) translate(-%(cx)d -%(cy)d)"><!--#include file="places/%(key)s.svgf"--></g></g>
  <circle cx="100" cy="92" r="74" fill="none" stroke="#fff" stroke-opacity="0.5" stroke-width="4"/>
  <path d="M40 60 A70 70 0 0 1 160 60" fill="none" stroke="#fff" stroke-opacity="0.35" stroke-width="10" stroke-linecap="round"/>
</svg>
'''


def main():
    manifest = ['# The places: backgrounds, album thumbnails and map markers.',
                '# Written by tools/art/places.py; change that script, not this file.']
    sheets = {}
    for key, title, bg, bgsheet, thumb, thumbsheet in PLACES:
        draw, focus = LANDMARKS[key]
        sc = Scene(key)
        draw(sc)
        note = 'The background of %s.' % title
        write(os.path.join(OUT, key + '.svg'),
              '<svg xmlns="http://www.w3.org/2000/svg" width="${w}" height="${h}" viewBox="0 0 1136 640">\n'
              '  <!-- %s -->\n  <!--#include file="places/%s.svgf"-->\n</svg>\n' % (note, key))
        write(os.path.join(OUT, key + '.svgf'), '<!-- %s -->\n' % note + sc.fragment())
        fs = 92 if len(title) < 14 else 72 if len(title) < 20 else 64
        write(os.path.join(OUT, key + '-thumb.svg'), THUMB % dict(title=title.replace('&', '&amp;'), key=key, fs=fs))
        write(os.path.join(OUT, key + '-item.svg'), ITEM % dict(title=title.replace('&', '&amp;'), key=key))
        # The marker's disc shows the scene at 0.26 within a radius of 74: a centre kept this far from the edges
        # keeps the view inside the picture, with no empty corner.
        reach = 74 / 0.26
        cx = min(max(focus[0], reach), 1136 - reach)
        cy = min(max(focus[1], reach), 640 - reach)
        write(os.path.join(OUT, key + '-marker.svg'), MARKER % dict(title=title.replace('&', '&amp;'), key=key,
                                                                   cx=cx, cy=cy))
        sheets.setdefault(bgsheet, []).append('  %s places/%s.svg w=1136 h=640' % ('"%s"' % bg, key))
        sheets.setdefault(thumbsheet, []).append('  %s places/%s-thumb.svg w=240 h=135' % ('"%s"' % thumb, key))
        manifest.append('"markers/%s.png" places/%s-marker.svg w=100 h=120' % (key, key))
    # The limited city's picture also stands in the sheet loaded at start, under the name its play panel asks for.
    sheets['princeResources/prince_bg'] = ['  "princeResources/princeBg.png" places/Prince.svg w=1136 h=640']
    # The limited city keeps its background in its item sheet, which tools/art/items.py writes.
    item_sheets = {'princeResources/princeResources'}
    for name in sorted(sheets):
        if name in item_sheets:
            continue
        fmt = 'jpg' if name in JPEG_SHEETS or name == 'princeResources/prince_bg' else 'png'
        # Backgrounds at one pixel a point; the album's thumbnails sharper, as they are small.
        density = 1.5 if name.endswith('humbs') or name.endswith('thumbnail') else 1
        manifest.append('sheet "%s.plist" "%s.%s" format=%s density=%s' % (name, name, fmt, fmt, density))
        manifest += sheets[name]
    # The backdrops of the four maps, for their screens' layouts.
    for name, draw in MAPS.items():
        sc = Scene('map-' + name)
        draw(sc)
        key = 'map-' + name
        write(os.path.join(OUT, key + '.svgf'), '<!-- The backdrop of the %s map. -->\n' % name + sc.fragment())
        write(os.path.join(OUT, key + '.svg'),
              '<svg xmlns="http://www.w3.org/2000/svg" width="${w}" height="${h}" viewBox="0 0 1136 640">\n'
              '  <!-- The backdrop of the %s map. -->\n  <!--#include file="places/%s.svgf"-->\n</svg>\n' % (name, key))
        manifest.append('"maps/%s.jpg" places/%s.svg w=1136 h=640 density=1' % (name, key))
    write(os.path.join(OUT, 'places.manifest'), '\n'.join(manifest) + '\n')


if __name__ == '__main__':
    main()
