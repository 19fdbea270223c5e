#!/usr/bin/env python3
"""The two hand-written tables of name judgement, read against what they must cover.

check_name_ratings.py SOURCE_DIR UNICODE_DIR [--lists-only]

data/names/character-ratings.tsv (字, 评级, 叠用, 理由):
- holds every character of the built-in given-name and pet-name sets and every character numbered 1 to
  6500 by Unihan's kTGH (the common-character table's first two levels), each once, except the
  characters of data/sound/unfit-characters.tsv, which are judged there and must not stand here too;
  with --lists-only only the built-in sets must be covered;
- 评级 is 佳, 可 or 慎; 叠用 is 可 or 否; a 慎 character is never doubled; 佳 carries no reason, 慎 one.
data/names/everyday-words.tsv (词, 理由): two characters, each word once, a reason on every line, and no
word that the built-in classic name lists hold as a name.
data/names/character-sex.tsv (字, 性别, 理由): a rated character, once, 男 or 女, a reason; the classic
name list of that sex uses it at least as often as the other sex's list does (a character the other list
favours is no girl's or boy's character).
Prints every fault as file:line: reason and ends with 1 when there is one; prints the counts otherwise.
"""
import bz2
import os
import re
import sys
from collections import Counter


def table_lines(path):
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if line and not line.startswith("#"):
                yield number, line.split("\t")


def literal(source, name):
    m = re.search(r"constexpr const char\* " + name + r" =\s*(.*?);", source, re.S)
    return "".join(re.findall(r'"(.*?)"', m.group(1))) if m else ""


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    lists_only = "--lists-only" in sys.argv
    root, unicode_dir = args[0], args[1]
    faults = []

    with open(os.path.join(root, "src/core/generation/builtin_lists.cpp"), encoding="utf-8") as f:
        source = f.read()
    given = literal(source, "kMaleGivenCharsUtf8") + literal(source, "kFemaleGivenCharsUtf8")
    if not given:
        faults.append("builtin_lists.cpp: the given-name sets were not found")
    classic = set()
    uses = {}
    for sex, name in (("男", "kClassicMaleNamesUtf8"), ("女", "kClassicFemaleNamesUtf8")):
        names = re.findall(r"[\u4e00-\u9fff]+", literal(source, name))
        classic |= set(names)
        uses[sex] = Counter(c for n in names for c in n)

    common = set()
    with bz2.open(os.path.join(unicode_dir, "Unihan_OtherMappings.txt.bz2"), "rt", encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if len(fields) == 3 and fields[1] == "kTGH":
                for value in fields[2].split():
                    if value.startswith("2013:") and int(value[5:]) <= 6500:
                        common.add(chr(int(fields[0][2:], 16)))
    if len(common) != 6500:
        faults.append(f"Unihan: kTGH numbers {len(common)} characters up to 6500, not 6500")

    unfit_path = os.path.join(root, "data/sound/unfit-characters.tsv")
    unfit = {f[0] for _, f in table_lines(unfit_path) if f[0] != "汉字"}

    path = os.path.join(root, "data/names/character-ratings.tsv")
    rated, levels = {}, Counter()
    for number, f in table_lines(path):
        where = f"{path}:{number}"
        if len(f) != 4:
            faults.append(f"{where}: {len(f)} fields, not 4")
            continue
        char, level, double, reason = f
        if len(char) != 1:
            faults.append(f"{where}: {char} is not one character")
        elif char in rated:
            faults.append(f"{where}: {char} is rated again (line {rated[char]})")
        elif char in unfit:
            faults.append(f"{where}: {char} stands in the unfit characters already")
        rated.setdefault(char, number)
        if level not in ("佳", "可", "慎"):
            faults.append(f"{where}: rating {level} is not 佳, 可 or 慎")
        if double not in ("可", "否"):
            faults.append(f"{where}: doubling {double} is not 可 or 否")
        if level == "慎" and double != "否":
            faults.append(f"{where}: {char} is rated 慎 yet may stand doubled")
        if level == "慎" and not reason:
            faults.append(f"{where}: {char} is rated 慎 without a reason")
        if level == "佳" and reason:
            faults.append(f"{where}: {char} is rated 佳 with a reason")
        if re.search(r"（[^）]*（", reason):
            faults.append(f"{where}: the reason holds parentheses within parentheses")
        levels[level] += 1

    required = set(given) if lists_only else set(given) | common
    for char in sorted(required - unfit - set(rated), key=ord):
        faults.append(f"{path}: {char} has no rating")

    path = os.path.join(root, "data/names/everyday-words.tsv")
    words = {}
    for number, f in table_lines(path):
        where = f"{path}:{number}"
        if len(f) != 2 or not f[1]:
            faults.append(f"{where}: a word and its reason, tab-separated, are needed")
            continue
        word = f[0]
        if len(word) != 2 or not all("\u4e00" <= c <= "\u9fff" for c in word):
            faults.append(f"{where}: {word} is not two characters")
        if word in words:
            faults.append(f"{where}: {word} is listed again (line {words[word]})")
        if word in classic:
            faults.append(f"{where}: {word} is a name of the classic name lists")
        words.setdefault(word, number)

    path = os.path.join(root, "data/names/character-sex.tsv")
    sexes = {}
    for number, f in table_lines(path):
        where = f"{path}:{number}"
        if len(f) != 3 or not f[2]:
            faults.append(f"{where}: a character, 男 or 女 and a reason, tab-separated, are needed")
            continue
        char, sex, _ = f
        if char not in rated:
            faults.append(f"{where}: {char} has no rating")
        if char in sexes:
            faults.append(f"{where}: {char} is listed again (line {sexes[char]})")
        if sex not in ("男", "女"):
            faults.append(f"{where}: {sex} is neither 男 nor 女")
            continue
        other = "女" if sex == "男" else "男"
        if uses[sex][char] < uses[other][char]:
            faults.append(f"{where}: the classic {other} names use {char} more often "
                          f"({uses[other][char]} against {uses[sex][char]})")
        sexes.setdefault(char, number)

    for fault in faults:
        print(fault)
    if faults:
        return 1
    print(f"{len(rated)} characters ({levels['佳']} 佳, {levels['可']} 可, {levels['慎']} 慎), {len(words)} words, "
          f"{len(sexes)} characters of one sex")
    return 0


if __name__ == "__main__":
    sys.exit(main())
