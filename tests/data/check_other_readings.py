#!/usr/bin/env python3
"""Every reading of the built character table is one the standard's dictionary gives.

check_other_readings.py DATA_FILE UNIHAN_READINGS_BZ2 SOURCE_DIR

For every row of ND_CNWord:
- the first reading (the name reading) is one that 通用规范汉字字典 (kTGHZ2013) gives, wherever the row
  holds a toned reading of it: 玟 wén, not mín; 晟 chéng, not shèng;
- each reading after the first is given by kTGHZ2013, or by kXHC1983 for a character the standard does
  not hold, or is kept for the note by data/readings/kept-readings.tsv (晟 shèng): the note on another
  reading names it to a parent;
- none is one that data/readings/unused-readings.tsv leaves out.
The characters of the built-in given-name sets are counted apart: a fault there reaches every name.
"""
import bz2
import os
import re
import sqlite3
import sys


def dictionary_readings(path):
    standard, xiandai = {}, {}
    for line in bz2.open(path, 'rt', encoding='utf-8'):
        f = line.rstrip('\n').split('\t')
        if len(f) == 3 and f[1] in ('kTGHZ2013', 'kXHC1983'):
            ch = chr(int(f[0][2:], 16))
            into = standard if f[1] == 'kTGHZ2013' else xiandai
            into[ch] = [r for item in re.findall(r':(\S+)', f[2]) for r in item.split(',')]
    return standard, xiandai


def team_readings(source, name):
    out = set()
    for line in open(os.path.join(source, 'data', 'readings', name), encoding='utf-8'):
        f = line.rstrip('\n').split('\t')
        if len(f) == 3 and not line.startswith('#') and f[0] != '汉字':
            out.update((f[0], r) for r in f[1].split())
    return out


def given_name_characters(source):
    text = open(os.path.join(source, 'src', 'core', 'generation', 'builtin_lists.cpp'), encoding='utf-8').read()
    chars = set()
    for name in ('kMaleGivenCharsUtf8', 'kFemaleGivenCharsUtf8'):
        m = re.search(r'constexpr const char\* ' + name + r' =\s*(.*?);', text, re.S)
        chars.update(''.join(re.findall(r'"(.*?)"', m.group(1))) if m else '')
    return chars


def toned(reading):
    return any(ord(c) > 0x7F and c not in 'üê' for c in reading)


def main():
    data, unihan, source = sys.argv[1:4]
    standard, xiandai = dictionary_readings(unihan)
    if len(standard) < 8000:
        sys.exit(f'only {len(standard)} characters read from {unihan}')
    unused = team_readings(source, 'unused-readings.tsv')
    kept = team_readings(source, 'kept-readings.tsv')
    names = given_name_characters(source)
    if len(names) < 2000:
        sys.exit(f'only {len(names)} given-name characters read from {source}')
    rows = sqlite3.connect(data).execute('select 汉字, 拼音2 from ND_CNWord').fetchall()
    main_faults, other_faults, dropped = [], [], []
    for ch, readings in rows:
        all_readings = [r for r in (readings or '').split(',') if r]
        if not all_readings:
            continue
        ours = standard.get(ch, [])
        if all_readings[0] not in ours and any(r in ours and toned(r) for r in all_readings):
            main_faults.append((ch, all_readings[0]))
        modern = ours or xiandai.get(ch, [])
        other_faults += [(ch, r) for r in all_readings[1:] if r not in modern and (ch, r) not in kept]
        dropped += [(ch, r) for r in all_readings if (ch, r) in unused]
    in_names = sum(ch in names for ch, _ in main_faults + other_faults + dropped)
    named = sum(ch in names for ch, _ in rows)
    print(f'{len(rows)} rows ({named} given-name characters): {len(main_faults)} name readings outside the '
          f'standard, {len(other_faults)} other readings outside the modern set, {len(dropped)} readings the '
          f'team left out; {in_names} of these on given-name characters')
    if named != len(names):
        sys.exit(f'{len(names) - named} given-name characters have no row')
    faults = main_faults + other_faults + dropped
    if faults:
        print(' '.join(f'{ch} {r}' for ch, r in faults[:40]))
        sys.exit(1)


main()
