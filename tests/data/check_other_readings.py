#!/usr/bin/env python3
"""Every other reading of the built character table is one a modern dictionary gives.

check_other_readings.py DATA_FILE UNIHAN_READINGS_BZ2 SOURCE_DIR

For every row of ND_CNWord, each reading of its 拼音2 after the first is given by kTGHZ2013 or kXHC1983
(the note on another reading names it to a parent), and none of them is one that
data/readings/unused-readings.tsv leaves out. The first reading is the name reading, which
main-readings.tsv may choose.
"""
import bz2
import os
import re
import sqlite3
import sys


def modern_readings(path):
    readings = {}
    for line in bz2.open(path, 'rt', encoding='utf-8'):
        f = line.rstrip('\n').split('\t')
        if len(f) == 3 and f[1] in ('kTGHZ2013', 'kXHC1983'):
            ch = chr(int(f[0][2:], 16))
            readings.setdefault(ch, set()).update(r for item in re.findall(r':(\S+)', f[2]) for r in item.split(','))
    return readings


def unused_readings(source):
    out = set()
    for line in open(os.path.join(source, 'data', 'readings', 'unused-readings.tsv'), encoding='utf-8'):
        f = line.rstrip('\n').split('\t')
        if len(f) == 3 and not line.startswith('#') and f[0] != '汉字':
            out.update((f[0], r) for r in f[1].split())
    return out


def main():
    data, unihan, source = sys.argv[1:4]
    modern = modern_readings(unihan)
    if len(modern) < 8000:
        sys.exit(f'only {len(modern)} characters read from {unihan}')
    unused = unused_readings(source)
    rows = sqlite3.connect(data).execute('select 汉字, 拼音2 from ND_CNWord').fetchall()
    bad, dropped = [], []
    for ch, readings in rows:
        all_readings = [r for r in (readings or '').split(',') if r]
        bad += [(ch, r) for r in all_readings[1:] if r not in modern.get(ch, set())]
        dropped += [(ch, r) for r in all_readings if (ch, r) in unused]
    print(f'{len(rows)} rows, {len(bad)} other readings no modern dictionary gives, '
          f'{len(dropped)} readings the team left out')
    if bad or dropped:
        print(' '.join(f'{ch} {r}' for ch, r in (bad + dropped)[:40]))
        sys.exit(1)


main()
