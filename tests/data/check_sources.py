#!/usr/bin/env python3
"""Names from the classics on the built data file, as a parent would check them by eye.

check_sources.py CLI DATA_FILE WORK_DIR

- `mine --family 张 --sex 女 --collection 诗经` lists at least 200 names, each once, best score first,
  and each name's two characters stand, in the name's order, in the line it cites from an ode of 诗经;
- the report of 张子衿 cites 青青子衿 from 郑风·子衿.
"""
import os
import re
import subprocess
import sys


def fail(message):
    print(message)
    sys.exit(1)


def main():
    cli, data, work = sys.argv[1:4]
    run = subprocess.run([cli, "--db", data, "mine", "--family", "张", "--sex", "女", "--collection", "诗经"],
                         capture_output=True, text=True, check=False)
    if run.returncode != 0:
        fail(f"mine ended with {run.returncode}: {run.stderr}")
    rows = [line.split("\t") for line in run.stdout.splitlines()]
    if len(rows) < 200:
        fail(f"only {len(rows)} names")
    seen, last_score = set(), 101
    cited = re.compile(r"^(\S+)（诗经《(\S+·\S+)》）$")
    for number, row in enumerate(rows, 1):
        if len(row) != 9:
            fail(f"row {number} has {len(row)} columns: {row}")
        name, score, source = row[1], int(row[7]), row[8]
        if int(row[0]) != number or not name.startswith("张") or len(name) != 3:
            fail(f"row {number}: {row}")
        if name in seen:
            fail(f"{name} listed twice")
        seen.add(name)
        if score > last_score:
            fail(f"{name} ({score}) after a name of {last_score}")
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


if __name__ == "__main__":
    main()
