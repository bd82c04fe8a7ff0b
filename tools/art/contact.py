#!/usr/bin/env python3
"""Makes contact sheets of the baked pictures, to be looked at side by side: every place's background,
thumbnail and marker; every collection's twelve items with their locked versions; and the interface
pictures of each manifest under assets/ui. Frames are cut out of their sheets by the property lists.

Run from the repository root after a bake: python3 tools/art/contact.py [output folder]
(default build/contact), optionally only the sheets whose
file name contains a word: python3 tools/art/contact.py build/contact items-. Needs ImageMagick's convert and montage.
"""
import concurrent.futures
import glob
import os
import re
import subprocess
import sys
import tempfile
import tomllib
import xml.etree.ElementTree as ET

from places import PLACES

ASSETS = 'build/assets'


def plist_frames(path):
    """Frame name -> (x, y, w, h) in pixels, from a sheet's property list."""
    root = ET.parse(path).getroot().find('dict')
    items = list(root)
    out = {}
    for k, v in zip(items[::2], items[1::2]):
        if k.text != 'frames':
            continue
        entries = list(v)
        for name, entry in zip(entries[::2], entries[1::2]):
            fields = list(entry)
            for fk, fv in zip(fields[::2], fields[1::2]):
                if fk.text == 'frame':
                    out[name.text] = tuple(int(n) for n in re.findall(r'-?\d+', fv.text))
    return out


class Pictures:
    """Finds a picture by its path under the assets folder or by its frame name in any sheet."""

    def __init__(self, tmp):
        self.tmp = tmp
        self.frames = {}
        for plist in glob.glob(os.path.join(ASSETS, '**/*.plist'), recursive=True):
            try:
                frames = plist_frames(plist)
            except ET.ParseError:
                continue
            base = plist[:-len('.plist')]
            png = next((base + e for e in ('.png', '.jpg') if os.path.exists(base + e)), None)
            if png:
                for name, rect in frames.items():
                    self.frames.setdefault(name, (png, rect))

    def file(self, name):
        path = os.path.join(ASSETS, name)
        if os.path.exists(path):
            return path
        found = self.frames.get(name)
        if not found:
            return None
        png, (x, y, w, h) = found
        handle, out = tempfile.mkstemp(suffix='.png', dir=self.tmp)
        os.close(handle)
        subprocess.run(['convert', png, '-crop', '%dx%d+%d+%d' % (w, h, x, y), '+repage', out], check=True)
        return out


def montage(pics, entries, out, size, columns):
    """entries: (label, picture name). A missing picture shows as a red square, so that it is seen."""
    args = ['montage', '-background', '#3a2a5a', '-fill', 'white', '-pointsize', '11']
    for label, name in entries:
        path = pics.file(name)
        args += ['-label', label, path if path else 'xc:red']
    args += ['-tile', '%dx' % columns, '-geometry', '%s+4+4' % size, out]
    subprocess.run(args, check=True)
    print(out)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else 'build/contact'
    os.makedirs(out, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        pics = Pictures(tmp)
        jobs = []
        # Places: background, thumbnail, marker, eight places a sheet.
        for s in range(0, len(PLACES), 8):
            entries = []
            for key, title, bg, _, thumb, _ in PLACES[s:s + 8]:
                entries += [(title, bg), (title + ' thumb', thumb), (title + ' marker', 'markers/%s.png' % key)]
            jobs.append((entries, os.path.join(out, 'places-%02d.png' % (s // 8)), '360x204>', 3))
        # Collections: the twelve items above their locked versions.
        with open('assets/world/world.toml', 'rb') as f:
            world = tomllib.load(f)
        cities = list(world['vizir'])
        for m in ('slots', 'highroller', 'vip', 'limited'):
            cities += world[m]['city']
        for c in cities:
            entries = []
            for locked in ('', '_locked'):
                for i, item in enumerate(c['items']):
                    entries.append((item[:22], '%s%d%s.png' % (c['folder'], i, locked)))
            name = re.sub(r'[^A-Za-z0-9]+', '', c['title'])
            jobs.append((entries, os.path.join(out, 'items-%s.png' % name), '110x110>', 12))
        # The interface, one sheet for each manifest.
        for manifest in sorted(glob.glob('assets/ui/**/*.manifest', recursive=True)):
            entries = []
            for line in open(manifest):
                line = line.strip()
                if not line or line.startswith('#') or line.startswith('sheet '):
                    continue
                m = re.match(r'"([^"]+)"|(\S+)', line)
                name = m.group(1) or m.group(2)
                if '%' in name or not name.endswith(('.png', '.jpg')):
                    continue
                entries.append((os.path.basename(name)[:24], name))
            if entries:
                stem = os.path.splitext(os.path.basename(manifest))[0]
                jobs.append((entries, os.path.join(out, 'kit-%s.png' % stem), '150x150>', 8))

        wanted = sys.argv[2] if len(sys.argv) > 2 else ''
        with concurrent.futures.ThreadPoolExecutor(6) as pool:
            list(pool.map(lambda job: montage(pics, *job), [j for j in jobs if wanted in j[1]]))


if __name__ == '__main__':
    main()
