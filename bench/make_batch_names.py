#!/usr/bin/env python3
"""Writes "FAMILY GIVEN" lines for timing `lumivo-cli score --batch`: real given names from the
program's classic lists (as `lumivo-cli generate --mode classic` lays them out), family names from
data/texts/surnames.tsv weighted towards the common ones, in a fixed pseudo-random order.

usage: make_batch_names.py LUMIVO_CLI COUNT > names.txt
"""
import pathlib
import random
import subprocess
import sys


def classic_given_names(cli):
    names = []
    for sex in ("男", "女"):
        for length in ("1", "2"):
            text = subprocess.run([cli, "generate", "--mode", "classic", "--family", "张", "--sex", sex,
                                   "--length", length, "--seed", "1"],
                                  check=True, capture_output=True, text=True).stdout
            names += [word[1:] for word in text.split() if word.startswith("张") and len(word) > 1]
    return names


def main():
    cli, count = sys.argv[1], int(sys.argv[2])
    table = pathlib.Path(__file__).resolve().parent.parent / "data" / "texts" / "surnames.tsv"
    surnames = [line.split("\t")[0] for line in table.read_text(encoding="utf-8").splitlines()[1:]]
    given = classic_given_names(cli)
    rng = random.Random(19)
    # The list runs from the most common family names down: earlier ones come up more often.
    weights = [1.0 / (rank + 10) for rank in range(len(surnames))]
    families = rng.choices(surnames, weights, k=count)
    out = sys.stdout
    for family in families:
        out.write(f"{family} {rng.choice(given)}\n")


if __name__ == "__main__":
    main()
