#!/usr/bin/python3
"""Writes the driving levels from their designs (designs.py):

    assets/TotalLevelData.json          the level table and the garage cars' speeds
    assets/Path/level_NN.json           the player's road of level NN
    assets/Path/level_NN_cross_K.json   the loop of crossing vehicle K of level NN
    assets/Map/level_NN.json            the scenery of level NN
    tools/levels/README.md              the margin table between its markers

    /usr/bin/python3 tools/levels/make_levels.py           # write everything
    /usr/bin/python3 tools/levels/make_levels.py --check   # exit 1 when a committed file is stale

Needs Python 3 and numpy only; the output depends on nothing but the designs.
"""

import glob
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True

import designs  # noqa: E402
import margins  # noqa: E402
from build import LevelPlan, path_name  # noqa: E402
from traffic import SpeedRecord  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(HERE))
ASSETS = os.path.join(ROOT, "assets")
README = os.path.join(HERE, "README.md")
TABLE_START = "<!-- margin table: written by make_levels.py -->"
TABLE_END = "<!-- end of margin table -->"


def speed_list():
    """The garage cars' speed records: car 1 drives at 45 m/s flat out, car 28 at 70; the slow and
    super-end speeds rise a little along the way."""
    out = []
    for i in range(designs.GARAGE_CARS):
        f = i / (designs.GARAGE_CARS - 1)
        out.append({"playerSlowSpeed": round(6.0 + 1.5 * f, 2), "playerSuperEndSpeed": round(9.0 + 2.0 * f, 2),
                    "playerFastSpeed": round(45.0 + 25.0 * f, 1), "playerChangeSlowSpeedTime": 0.5,
                    "playerChangeFastSpeedTime": 4})
    return out


def records(speeds):
    return [SpeedRecord.from_doc(d) for d in speeds]


def plans(speeds=None):
    speeds = speeds or speed_list()
    recs = records(speeds)
    return [LevelPlan(n, d, recs[0]) for n, d in enumerate(designs.LEVELS, start=1)]


def dump(doc, indent=None):
    """JSON text with one list item per line: a path's anchors, a scenery's objects, a table's rows."""
    if indent is not None:
        return json.dumps(doc, indent=indent, ensure_ascii=False) + "\n"
    parts = []
    for key, value in doc.items():
        if isinstance(value, list):
            rows = ",\n".join("  " + json.dumps(v, ensure_ascii=False) for v in value)
            parts.append(' "%s": [\n%s\n ]' % (key, rows))
        else:
            parts.append(' "%s": %s' % (key, json.dumps(value)))
    return "{\n" + ",\n".join(parts) + "\n}\n"


def outputs():
    """Every file the generator owns, as {path relative to the repository: text}, and the figures."""
    speeds = speed_list()
    recs = records(speeds)
    all_plans = plans(speeds)
    files = {}
    table = {"totalLevelDetails": [p.table_entry(i) for i, p in enumerate(all_plans)], "carSpeedList": speeds}
    files["assets/TotalLevelData.json"] = dump(table)
    figures = []
    for p in all_plans:
        for name, doc in p.path_files().items():
            files["assets/Path/%s.json" % name] = dump(doc)
        files["assets/Map/%s.json" % path_name(p.number)] = dump(p.scenery())
        figures.append(margins.Figures(p, recs))
    files["tools/levels/README.md"] = with_table(read(README), margins.table(figures))
    return files, figures


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def with_table(readme, table):
    start, end = readme.index(TABLE_START), readme.index(TABLE_END)
    return readme[:start + len(TABLE_START)] + "\n\n" + table + "\n\n" + readme[end:]


def owned_on_disk():
    found = glob.glob(os.path.join(ASSETS, "Path", "level_*.json")) + glob.glob(os.path.join(ASSETS, "Map", "*.json"))
    return {os.path.relpath(p, ROOT) for p in found}


def main(argv):
    files, figures = outputs()
    problems = [p for f in figures for p in f.problems()]
    for p in problems:
        print(p)
    stale = sorted(path for path, text in files.items()
                   if not os.path.exists(os.path.join(ROOT, path)) or read(os.path.join(ROOT, path)) != text)
    extra = sorted(owned_on_disk() - set(files))
    if argv[1:] == ["--check"]:
        for path in stale:
            print("stale: %s" % path)
        for path in extra:
            print("left over: %s" % path)
        return 1 if stale or extra or problems else 0
    if argv[1:]:
        print(__doc__)
        return 2
    for path in stale:
        full = os.path.join(ROOT, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(files[path])
    for path in extra:
        os.remove(os.path.join(ROOT, path))
    print("%d levels, %d files written, %d removed, %d unchanged" % (
        len(figures), len(stale), len(extra), len(files) - len(stale)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
