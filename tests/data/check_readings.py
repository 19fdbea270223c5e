#!/usr/bin/env python3
"""Every reading of the built character table is one a parent hears today.

check_readings.py DATA_FILE PINYIN_PRO_DICT

For every row of ND_CNWord whose character pinyin-pro lists, each reading of its 拼音2 is one that
pinyin-pro gives for it: an old dictionary's reading (帆 fán, 琳 shú) would reach the notes on another
reading. Characters pinyin-pro lacks keep what the other sources say.
"""
import re
import sqlite3
import sys


def package_readings(path):
    text = open(path, encoding='utf-8').read()
    readings = {}
    for key_quoted, key_bare, chars in re.findall(r"(?:'([^']+)'|([^\s:'\[\]{},]+))\s*:\s*\[([^\]]*)\]", text):
        for group in re.findall(r"'([^']*)'", chars):
            for ch in group:
                readings.setdefault(ch, set()).update((key_quoted or key_bare).split())
    return readings


def main():
    data, dictionary = sys.argv[1:3]
    package = package_readings(dictionary)
    if len(package) < 20000:
        sys.exit(f'only {len(package)} characters read from {dictionary}')
    rows = sqlite3.connect(data).execute('select 汉字, 拼音2 from ND_CNWord').fetchall()
    bad = [(ch, r) for ch, readings in rows if ch in package
           for r in (readings or '').split(',') if r and r not in package[ch]]
    print(f'{len(rows)} rows, {len(bad)} readings pinyin-pro does not give')
    if bad:
        print(' '.join(f'{ch} {r}' for ch, r in bad[:40]))
        sys.exit(1)


main()
