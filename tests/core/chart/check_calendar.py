#!/usr/bin/python3
"""Checks the birth chart's calendar, as `lumivo-cli chart` gives it, against sources that owe nothing to it,
all installed from Debian:

  python3-lunardate  the lunar date of every day from 1901-02-19 to 2048-12-31;
  python3-erfa       the IAU's SOFA routines (Earth ephemeris, IAU 2006/2000A precession and nutation,
                     aberration): the moment of every solar term of 1901-2048;
  python3-ephem      the same solar terms, and every new moon of 1900-2049.

Usage: check_calendar.py PATH/TO/lumivo-cli      (exit status 0 when everything agrees or is explained)

Comparisons of moments are made in Terrestrial Time, where only the astronomy differs; each source's own
guess of TT - UT is reported apart. What the sources say and why they differ:

* erfa is the referee for the Sun: the computed terms lie within about a second of it.
* ephem's Sun leaves out the part of the annual aberration that comes from the eccentricity of the Earth's
  orbit (0.34" at most) and precesses with the IAU 1976 constant, 0.3" a century faster than IAU 2006. Its
  term moments therefore swing by up to +-9 s over the year and drift by about 7 s a century; it is held to
  25 s. Its new moons, where those errors nearly cancel, agree within two seconds. From 2018 on its TT - UT
  is an extrapolation that reaches 104 s in 2048, about 35 s above the trend of the observed values.
* From 1912 to 1928 the calendar was reckoned on the Beijing meridian (UTC+7:45:40), and so is the chart's
  (the Qing calendar before it, from an older theory, is given as UTC+8 gives it, as lunardate does): the
  months 1914-11, 1916-02 and 1920-11, whose new moons fall minutes after midnight UTC+8, begin on
  1914-11-17, 1916-02-03 and 1920-11-10, as lunardate and the almanacs have them; this script checks
  these three days. From 1929 on the chart reckons in UTC+8, and lunardate disagrees on the days of four
  months. Two begin with a new moon less than ten minutes after midnight at 120 degrees east (1933-07,
  1978-09); lunardate starts each of them a day earlier, as if still on the Beijing meridian. In 1954-11
  and 1956-12 the new moons fall at 20:30 and 16:12, far from midnight; there lunardate's table swaps the
  lengths of two neighbouring months. For every such month this script checks with ephem that the new
  moon falls on the day the chart gives.
"""

import datetime
import math
import subprocess
import sys

import ephem
import erfa
import lunardate
import numpy

CLI = sys.argv[1] if len(sys.argv) > 1 else "lumivo-cli"
FIRST_DAY = datetime.date(1901, 2, 19)
LAST_DAY = datetime.date(2048, 12, 31)
DUBLIN = 2415020.0  # ephem counts days from this Julian day
MONTHS = "正二三四五六七八九十冬腊"
DIGITS = "一二三四五六七八九十"
STEMS = "甲乙丙丁戊己庚辛壬癸"
BRANCHES = "子丑寅卯辰巳午未申酉戌亥"

failures = []
checks = ["solar terms by erfa", "solar terms by ephem", "new moons by ephem", "day pillars", "lunar dates",
          "months before 1929 on the Beijing meridian"]
# Months of 1912-1928 whose new moon falls minutes after midnight UTC+8: the day each begins on.
BEIJING_MERIDIAN_MONTHS = [datetime.date(1914, 11, 17), datetime.date(1916, 2, 3), datetime.date(1920, 11, 10)]


def fail(check, message):
    failures.append(check)
    print("FAIL (%s): %s" % (check, message))


def cli(*args, stdin=None):
    result = subprocess.run([CLI, "chart", *args], input=stdin, capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit("lumivo-cli chart %s failed: %s" % (" ".join(args), result.stderr.strip()))
    return [line.split("\t") for line in result.stdout.splitlines()]


def month_name(month, leap):
    return ("闰" if leap else "") + MONTHS[month - 1] + "月"


def day_name(day):
    if day == 20:
        return "二十"
    if day == 30:
        return "三十"
    if day <= 10:
        return "初" + DIGITS[day - 1]
    return ("十" if day < 20 else "廿") + DIGITS[day % 10 - 1]


def sexagenary_day(date):
    # 2000-01-01 (Julian day number 2451545) is a 戊午 day, number 55 of the cycle.
    jdn = date.toordinal() + 1721425
    i = (jdn + 49) % 60
    return STEMS[i % 10] + BRANCHES[i % 12]


def cst(jd_ut):
    """A UT Julian day as a China Standard Time datetime, to the second."""
    moment = datetime.datetime(2000, 1, 1, 12) + datetime.timedelta(days=jd_ut - 2451545.0, hours=8)
    return (moment + datetime.timedelta(microseconds=500000)).replace(microsecond=0)


# ---------------------------------------------------------------- events the chart computes
terms = []  # (year, number, name, jd_tt, delta_t)
new_moons = []  # (jd_tt, delta_t)
for year in range(1900, 2050):
    for y, n, name, clock, jd_tt, dt in cli("--terms", str(year)):
        terms.append((int(y), int(n), name, float(jd_tt), float(dt)))
    for y, clock, jd_tt, dt in cli("--new-moons", str(year)):
        new_moons.append((float(jd_tt), float(dt)))
term_longitude = lambda n: math.radians((285 + 15 * (n - 1)) % 360)


def wrap(angle):
    return (angle + math.pi) % (2 * math.pi) - math.pi


# ---------------------------------------------------------------- solar terms against erfa (SOFA)
def erfa_sun_longitude(jd_tt):
    """Apparent geocentric ecliptic longitude of the Sun on the true ecliptic and equinox of date."""
    pvh, pvb = erfa.epv00(jd_tt, 0.0)
    sun = -pvh["p"]
    distance = numpy.sqrt((sun * sun).sum(-1))
    unit = sun / distance[..., None]
    velocity = pvb["v"] * (erfa.DAU / 86400.0) / erfa.CMPS
    bm1 = numpy.sqrt(1 - (velocity * velocity).sum(-1))
    apparent = erfa.ab(unit, velocity, distance, bm1)
    true_of_date = numpy.einsum("...ij,...j->...i", erfa.pnm06a(jd_tt, 0.0), apparent)
    dpsi, deps = erfa.nut06a(jd_tt, 0.0)
    eps = erfa.obl06(jd_tt, 0.0) + deps
    y = true_of_date[..., 1] * numpy.cos(eps) + true_of_date[..., 2] * numpy.sin(eps)
    return numpy.arctan2(y, true_of_date[..., 0])


ours = numpy.array([t[3] for t in terms if 1901 <= t[0] <= 2048])
chosen = [t for t in terms if 1901 <= t[0] <= 2048]
targets = numpy.array([term_longitude(t[1]) for t in chosen])
jd = ours.copy()
for _ in range(4):
    jd -= ((erfa_sun_longitude(jd) - targets + math.pi) % (2 * math.pi) - math.pi) / (2 * math.pi / 365.2422)
erfa_diff = (ours - jd) * 86400.0
worst = int(numpy.argmax(abs(erfa_diff)))
print("solar terms 1901-2048 (%d) against erfa/SOFA, TT: mean %+.2f s, largest %+.2f s (%d %s)"
      % (len(chosen), erfa_diff.mean(), erfa_diff[worst], chosen[worst][0], chosen[worst][2]))
if abs(erfa_diff[worst]) > 3.0:
    fail(checks[0], "a solar term lies %.2f s from erfa's" % erfa_diff[worst])


# ---------------------------------------------------------------- solar terms against ephem
def ephem_sun_longitude(dublin_ut):
    sun = ephem.Sun()
    sun.compute(dublin_ut)
    return float(ephem.Ecliptic(ephem.Equatorial(sun.g_ra, sun.g_dec, epoch=dublin_ut), epoch=dublin_ut).lon)


largest_tt = largest_ut = (0.0, None)
for (year, n, name, jd_tt, dt) in chosen:
    d = jd_tt - DUBLIN - dt / 86400.0
    for _ in range(4):
        d -= wrap(ephem_sun_longitude(d) - term_longitude(n)) / (2 * math.pi / 365.2422)
    ephem_tt = d + DUBLIN + ephem.delta_t(d) / 86400.0
    diff_tt = (jd_tt - ephem_tt) * 86400.0
    diff_ut = (jd_tt - dt / 86400.0 - d - DUBLIN) * 86400.0
    if abs(diff_tt) > abs(largest_tt[0]):
        largest_tt = (diff_tt, "%d %s" % (year, name))
    if year <= 2017 and abs(diff_ut) > abs(largest_ut[0]):
        largest_ut = (diff_ut, "%d %s" % (year, name))
print("solar terms 1901-2048 against ephem, TT: largest %+.1f s (%s)" % largest_tt)
print("solar terms 1901-2017 against ephem, clock time (both with observed TT - UT): largest %+.1f s (%s)"
      % largest_ut)
if abs(largest_tt[0]) > 25.0:
    fail(checks[1], "a solar term lies %.1f s from ephem's" % largest_tt[0])

# ---------------------------------------------------------------- new moons against ephem
largest = 0.0
closest = (1e9, None)
for jd_tt, dt in new_moons:
    d = ephem.next_new_moon(jd_tt - DUBLIN - 1.0)
    ephem_tt = float(d) + DUBLIN + ephem.delta_t(d) / 86400.0
    largest = max(largest, abs(jd_tt - ephem_tt) * 86400.0)
    clock = cst(jd_tt - dt / 86400.0)
    seconds = clock.hour * 3600 + clock.minute * 60 + clock.second
    margin = min(seconds, 86400 - seconds)
    if margin < closest[0]:
        closest = (margin, clock)
    if cst(ephem_tt - dt / 86400.0).date() != clock.date():
        fail(checks[2], "the new moon of %s falls on another day by ephem" % clock)
print("new moons 1900-2049 (%d) against ephem, TT: largest difference %.1f s; closest to midnight: %s, %d s away"
      % (len(new_moons), largest, closest[1], closest[0]))
if largest > 10.0:
    fail(checks[2], "a new moon lies %.1f s from ephem's" % largest)

# ---------------------------------------------------------------- lunar dates and day pillars, every day
days = []
d = FIRST_DAY
while d <= LAST_DAY:
    days.append(d)
    d += datetime.timedelta(days=1)
rows = cli("--batch", stdin="".join("%d %d %d 12\n" % (d.year, d.month, d.day) for d in days))
if len(rows) != len(days):
    sys.exit("lumivo-cli chart --batch gave %d lines for %d days" % (len(rows), len(days)))

wrong_day_pillars = [d for d, row in zip(days, rows) if row[6] != sexagenary_day(d)]
if wrong_day_pillars:
    fail(checks[3], "%d day pillars differ from the sexagenary count, first %s" % (len(wrong_day_pillars), wrong_day_pillars[0]))

ours_by_day = {}
theirs_by_day = {}
disagreeing = []
for d, row in zip(days, rows):
    ours_by_day[d] = (row[8], row[9])
    ld = lunardate.LunarDate.fromSolarDate(d.year, d.month, d.day)
    theirs_by_day[d] = (month_name(ld.month, ld.isLeapMonth), day_name(ld.day))
    if ours_by_day[d] != theirs_by_day[d]:
        disagreeing.append(d)

runs = []
for d in disagreeing:
    if runs and (d - runs[-1][-1]).days == 1:
        runs[-1].append(d)
    else:
        runs.append([d])
print("lunar dates %s to %s (%d days) against lunardate: %d days differ, in %d months"
      % (FIRST_DAY, LAST_DAY, len(days), len(disagreeing), len(runs)))
for first in BEIJING_MERIDIAN_MONTHS:
    before = first - datetime.timedelta(days=1)
    if ours_by_day[first][1] != "初一" or ours_by_day[before][1] == "初一":
        fail(checks[5], "the month of %s begins on another day: %s is %s, %s is %s"
             % (first, before, "".join(ours_by_day[before]), first, "".join(ours_by_day[first])))
by_day = {cst(jd - dt / 86400.0).date(): cst(jd - dt / 86400.0) for jd, dt in new_moons}
for run in runs:
    # The chart's month that begins inside (or right after) the run, and the new moon that begins it.
    start = next((d for d in run + [run[-1] + datetime.timedelta(days=1)] if ours_by_day.get(d, ("", ""))[1] == "初一"),
                 None)
    # Only a month that begins a day earlier or later is explained by the new moon; a month named
    # differently (a leap month put elsewhere) is not.
    theirs_start = next((d for d in [run[0] - datetime.timedelta(days=1)] + run + [run[-1] + datetime.timedelta(days=1)]
                         if theirs_by_day.get(d, ("", ""))[1] == "初一"), None)
    renamed = sum(1 for d in run if ours_by_day[d][0] != theirs_by_day[d][0])
    if start is None or theirs_start is None or abs((start - theirs_start).days) != 1 or renamed > 1:
        fail(checks[4], "lunardate differs from %s to %s in more than the first day of a month" % (run[0], run[-1]))
        continue
    moment = by_day.get(start)
    if moment is None:
        fail(checks[4], "lunardate differs from %s to %s and no new moon explains it" % (run[0], run[-1]))
        continue
    jd_ut = (moment - datetime.datetime(2000, 1, 1, 12) - datetime.timedelta(hours=8)).total_seconds() / 86400 + 2451545
    by_ephem = cst(float(ephem.next_new_moon(jd_ut - DUBLIN - 1.0)) + DUBLIN)
    if by_ephem.date() != start:
        fail(checks[4], "lunardate differs from %s to %s, and ephem puts the new moon on %s" % (run[0], run[-1], by_ephem))
        continue
    after_midnight = moment.hour * 3600 + moment.minute * 60 + moment.second
    if 1912 <= start.year < 1929:
        fail(checks[4], "lunardate differs from %s to %s, from 1912 to 1928, where both reckon on the Beijing meridian"
             % (run[0], run[-1]))
        continue
    reason = ("lunardate still reckons on the Beijing meridian" if after_midnight < 14 * 60 + 20
              else "lunardate's table has the month lengths wrong")
    print("  %s to %s: new moon %s (ephem %s): %s" % (run[0], run[-1], moment, by_ephem.strftime("%H:%M:%S"), reason))

failed = len(set(failures))
print("%d passed, %d failed" % (len(checks) - failed, failed))
sys.exit(1 if failures else 0)
