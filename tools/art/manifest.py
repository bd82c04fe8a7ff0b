"""Writing manifest lines: quoting, key=value lists, and manifest files with their header."""
import os


def q(s):
    return '"%s"' % s


def fields(**kv):
    parts = []
    for k, v in kv.items():
        v = str(v)
        parts.append('%s=%s' % (k, q(v) if (' ' in v or v == '') else v))
    return ' '.join(parts)


def write_manifest(folder, name, header, lines, script):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), 'w') as f:
        f.write('# %s\n# Written by tools/art/%s; change that script, not this file.\n' % (header, script))
        for line in lines:
            f.write(line + '\n')
