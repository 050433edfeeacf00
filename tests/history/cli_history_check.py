"""Runs `quvolo-cli deals` and `quvolo-cli history` against the demo marketplace the command
line starts itself, each run with a data folder of its own, and checks that the history gives
back per day what the crawls showed: counts, sums and unit-price percentiles computed here
from the crawled rows, by linear interpolation between the closest ranks."""

import json
import math
import os
import subprocess
import sys
import tempfile
import unittest
from collections import defaultdict

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from cli_text import number  # noqa: E402

CLI = sys.argv.pop(1)
FOLDER = tempfile.mkdtemp()
CONFIG = os.path.join(FOLDER, "no-hosts.ini")  # no [hosts]: the demo runs in-process
KEYS = ["day", "deals", "sum", "min", "p10", "median", "p90", "max"]


def run(data_home, *args, config=CONFIG):
    env = dict(os.environ, XDG_DATA_HOME=data_home)
    return subprocess.run([CLI, "--config", config, "--pace", "0", *args], capture_output=True,
                          text=True, encoding="utf-8", timeout=180, env=env)


def quantile(ascending, q):
    h = (len(ascending) - 1) * q
    low = math.floor(h)
    if low + 1 >= len(ascending):
        return ascending[-1]
    return ascending[low] + (h - low) * (ascending[low + 1] - ascending[low])


def expected_days(rows):
    """Per day of the crawled rows: deals, price sum and the unit prices' figures."""
    days = defaultdict(lambda: {"deals": 0, "sum": 0.0, "units": []})
    for row in rows:
        day = days["20" + row[6][:8]]
        day["deals"] += 1
        day["sum"] += number(row[4].replace(",", ""))
        if "元" in row[5]:
            day["units"].append(number(row[5].split("元")[0]))
    expected = []
    for name in sorted(days):
        day, units = days[name], sorted(days[name]["units"])
        figures = [quantile(units, q) if units else None for q in (0, 0.1, 0.5, 0.9, 1)]
        expected.append([name, day["deals"], day["sum"], *figures])
    return expected


class CliHistory(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.home = tempfile.mkdtemp(dir=FOLDER)
        catalogue = run(cls.home, "catalogue")
        cls.game = catalogue.stdout.splitlines()[0].split("\t")[0]
        cls.xls = os.path.join(FOLDER, "deals.xls")
        crawl = run(cls.home, "deals", "--game", "id:" + cls.game, "--json", "--xls", cls.xls)
        assert crawl.returncode == 0, crawl.stderr
        cls.rows = json.loads(crawl.stdout)["rows"]
        assert len(cls.rows) > 80, "a game with more than one page of deals"

    def history(self, home, *args):
        answer = run(home, "history", "--game", "id:" + self.game, "--days", "400", "--json",
                     *args)
        self.assertEqual(answer.returncode, 0, answer.stderr)
        return json.loads(answer.stdout)

    def assert_rows(self, answer, expected):
        got = [[row[key] for key in KEYS] for row in answer["rows"]]
        self.assertEqual([row[0] for row in got], [row[0] for row in expected])
        for mine, theirs in zip(got, expected):
            self.assertEqual(mine[1], theirs[1], mine[0])
            for a, b in zip(mine[2:], theirs[2:]):
                if b is None:
                    self.assertIsNone(a, mine[0])
                else:
                    self.assertTrue(math.isclose(a, b, rel_tol=1e-9, abs_tol=1e-9),
                                    (mine[0], mine, theirs))

    def test_the_history_gives_back_the_crawled_days(self):
        answer = self.history(self.home)
        self.assert_rows(answer, expected_days(self.rows))
        window = answer["window"]
        self.assertEqual(window["days"], 400)
        self.assertEqual(window["deals"], len(self.rows))
        units = sorted(number(row[5].split("元")[0]) for row in self.rows if "元" in row[5])
        self.assertTrue(math.isclose(window["median"], quantile(units, 0.5), rel_tol=1e-9))

    def test_a_second_crawl_of_the_same_deals_adds_none(self):
        before = self.history(self.home)
        again = run(self.home, "deals", "--game", "id:" + self.game)
        self.assertEqual(again.returncode, 0, again.stderr)
        self.assertEqual(self.history(self.home), before)

    def test_the_exported_list_imports_to_the_same_days(self):
        home = tempfile.mkdtemp(dir=FOLDER)
        # A fresh history knows no game by the list's game name.
        unknown = run(home, "history", "--import", self.xls)
        self.assertEqual(unknown.returncode, 2, unknown.stderr)
        self.assertIn("--game id:ID", unknown.stderr)
        imported = run(home, "history", "--import", self.xls, "--game", "id:" + self.game)
        self.assertEqual(imported.returncode, 0, imported.stderr)
        self.assertIn("imported %d deals" % len(self.rows), imported.stdout)
        self.assertEqual(self.history(home)["rows"], self.history(self.home)["rows"])
        # The name is now known: the game can be named.
        by_name = run(home, "history", "--game", self.rows[0][2].split("/")[0], "--json",
                      "--days", "400")
        self.assertEqual(by_name.returncode, 0, by_name.stderr)
        self.assertEqual(json.loads(by_name.stdout)["rows"], self.history(home)["rows"])

    def test_a_file_that_is_no_workbook_is_refused(self):
        text = os.path.join(FOLDER, "not.xls")
        with open(text, "w", encoding="utf-8") as out:
            out.write("序号,商品名称\n")
        answer = run(self.home, "history", "--import", text, "--game", "id:" + self.game)
        self.assertEqual(answer.returncode, 1)
        self.assertIn("not a compound document", answer.stderr)

    def test_turned_off_keeps_nothing_and_says_so(self):
        home = tempfile.mkdtemp(dir=FOLDER)
        config = os.path.join(FOLDER, "off.ini")
        with open(config, "w", encoding="utf-8") as out:
            out.write("[history]\nenabled=0\n")
        crawl = run(home, "deals", "--game", "id:" + self.game, config=config)
        self.assertEqual(crawl.returncode, 0, crawl.stderr)
        self.assertEqual(os.listdir(home), [])
        answer = run(home, "history", "--game", "id:" + self.game, config=config)
        self.assertEqual(answer.returncode, 1)
        self.assertIn("turned off", answer.stderr)

    def test_a_corrupt_history_leaves_the_crawl_whole_and_says_so(self):
        corrupt = os.path.join(FOLDER, "corrupt.sqlite")
        with open(corrupt, "wb") as out:
            out.write(b"z" * 10000)
        config = os.path.join(FOLDER, "corrupt.ini")
        with open(config, "w", encoding="utf-8") as out:
            out.write("[history]\npath=%s\n" % corrupt)
        crawl = run(self.home, "deals", "--game", "id:" + self.game, "--json", config=config)
        self.assertEqual(crawl.returncode, 0, crawl.stderr)
        self.assertEqual(len(json.loads(crawl.stdout)["rows"]), len(self.rows))
        self.assertIn("价格历史写入失败：", crawl.stderr)

    def test_an_unknown_game_name_exits_2(self):
        answer = run(self.home, "history", "--game", "没有这个游戏")
        self.assertEqual(answer.returncode, 2)
        self.assertIn("no deals of a game named", answer.stderr)


if __name__ == "__main__":
    unittest.main()
