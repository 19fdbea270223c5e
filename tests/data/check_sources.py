#!/usr/bin/env python3
"""Names from the classics on the built data file, as a parent would check them by eye.

check_sources.py CLI DATA_FILE WORK_DIR

- `mine --family 张 --sex 女 --collection 诗经` lists at least 25 names (only pairs that are words or
  classic names make one, and no landscape noun, plant or animal, everyday word, pair torn across words,
  after a negation or in a question, nor name of the other sex; one name a line), each once, best score
  first but for a third name on one first character, a fourth from one poem or a sixth doubled name,
  which waits below the first 30, and each name's two characters stand, in the name's order, in the
  line it cites from an ode of 诗经;
- the report of 张子衿 cites 青青子衿 from 郑风·子衿;
- over every name of 诗经 and 楚辞 for either sex and of 论语, 孟子, 唐诗三百首, 千家诗 and 宋诗: no
  character of the unfit table, none rated 慎 but in a word of the classics the team's table names, both characters inside the one clause it cites (no mark of
  punctuation in it but an enumeration comma, and none between them), and the source names its book or poet and title.
"""
import os
import re
import sqlite3
import subprocess
import sys


def fail(message):
    print(message)
    sys.exit(1)


def mined(cli, data, sex, collection):
    """The rows of `mine --family 张` for one sex and collection, each split at its tabs."""
    run = subprocess.run([cli, "--db", data, "mine", "--family", "张", "--sex", sex, "--collection", collection],
                         capture_output=True, text=True, check=False)
    if run.returncode != 0:
        fail(f"mine {collection} {sex} ended with {run.returncode}: {run.stderr}")
    return [line.split("\t") for line in run.stdout.splitlines()]


def main():
    cli, data, work = sys.argv[1:4]
    rows = mined(cli, data, "女", "诗经")
    # Whole poems of bad sense, lament and satire, nouns of time, nature, things and persons, verb
    # phrases (采薇) and pairs heard as another word leave some 25 names a girl could take from the odes,
    # with the words of the classics the team's table adds (柔嘉, 舜华, 静好).
    if len(rows) < 25:
        fail(f"only {len(rows)} names")
    seen, last_score = set(), 101
    cited = re.compile(r"^(\S+)（诗经《(\S+·\S+)》）$")
    # The first screen of 30 holds at most two names on one first character, three from one poem and
    # five doubled names; a name over any of these waits below the others, out of its score's place
    # (within the screen only when too few names are left to fill it).
    first_uses, poem_uses, doubled, waiting_seen = {}, {}, 0, False
    for number, row in enumerate(rows, 1):
        if len(row) != 9:
            fail(f"row {number} has {len(row)} columns: {row}")
        name, score, source = row[1], int(row[7]), row[8]
        if int(row[0]) != number or not name.startswith("张") or len(name) != 3:
            fail(f"row {number}: {row}")
        if name in seen:
            fail(f"{name} listed twice")
        seen.add(name)
        poem = source[source.find("《"):]
        is_doubled = name[1] == name[2]
        over = first_uses.get(name[1], 0) >= 2 or poem_uses.get(poem, 0) >= 3 or (is_doubled and doubled >= 5)
        if number <= 30:
            if over:
                waiting_seen = True
            elif waiting_seen:
                fail(f"{name} fits the first screen but follows a name that waits")
            first_uses[name[1]] = first_uses.get(name[1], 0) + 1
            poem_uses[poem] = poem_uses.get(poem, 0) + 1
            doubled += is_doubled
        waits = over or waiting_seen
        if score > last_score and not waits:
            fail(f"{name} ({score}) after a name of {last_score}")
        if not waits:
            last_score = score
        m = cited.match(source)
        if not m:
            fail(f"{name}: the source {source} is not a line of 诗经")
        line = m.group(1)
        first = line.find(name[1])
        if first < 0 or line.find(name[2], first + 1) < 0:
            fail(f"{name}: its characters do not stand in {line} in its order")

    page = os.path.join(work, "report-zijin.html")
    run = subprocess.run([cli, "--db", data, "report", "张", "子衿", "--out", page], capture_output=True,
                         text=True, check=False)
    if run.returncode != 0:
        fail(f"report ended with {run.returncode}: {run.stderr}")
    with open(page, encoding="gbk") as f:
        text = re.sub(r"<[^>]+>", "", f.read())
    if "青青子衿（诗经《郑风·子衿》）" not in text:
        fail("the report of 张子衿 does not cite 青青子衿 from 郑风·子衿")
    print(f"{len(rows)} names from 诗经, best score {rows[0][7]}, last {rows[-1][7]}")
    check_every_collection(cli, data)


def check_every_collection(cli, data):
    db = sqlite3.connect(data)
    avoided = {c for (c,) in db.execute("select 汉字 from ND_忌用字")}
    doubtful = {c for (c,) in db.execute("select 汉字 from ND_字评级 where 评级 = '慎'")}
    # A 慎 character of a flat or dated sense (福, 好) stands only in a word of the classics the team's
    # table names (景福, 静好).
    classic_words = {w for (w,) in db.execute("select 词句 from ND_诗句忌词 where 类别 like '%古词'")}
    db.close()
    marks = set("，。；！？：“”‘’《》（）")
    cited = re.compile(r"^(\S+)（(\S+)《(.+)》）$")
    runs = [("诗经", "女"), ("诗经", "男"), ("楚辞", "女"), ("楚辞", "男"), ("论语", "男"), ("孟子", "女"),
            ("唐诗三百首", "女"), ("千家诗", "男"), ("宋诗", "女")]
    for collection, sex in runs:
        rows = mined(cli, data, sex, collection)
        # The smallest lists are a girl's from 孟子 (14 names), a book of argument about rule, and from
        # 楚辞 (18): a short book, much of it lament.
        if len(rows) < 12:
            fail(f"only {len(rows)} names from {collection} for {sex}")
        for row in rows:
            name, source = row[1][1:], row[8]
            m = cited.match(source)
            if not m:
                fail(f"{collection} {sex}: {row[1]} cites no line: {source}")
            line = m.group(1)
            if marks & set(line):
                fail(f"{collection} {sex}: {row[1]} cites more than one clause: {line}")
            if avoided & set(name) or (doubtful & set(name) and name not in classic_words):
                fail(f"{collection} {sex}: {row[1]} holds an unfit or doubtful character")
            if not any(0 <= part.find(name[0]) < part.find(name[1], part.find(name[0]) + 1)
                       for part in line.split("、")):
                fail(f"{collection} {sex}: {row[1]} does not stand in one part of {line} in its order")
        print(f"{collection} {sex}: {len(rows)} names, first {rows[0][1]} {rows[0][8]}")


if __name__ == "__main__":
    main()
