"""Runs `quvolo-cli rankings` against the demo marketplace it starts itself and checks what it
prints: the JSON keys of its contract, the weeks it steps to, and its exit codes."""

import json
import os
import subprocess
import sys
import tempfile
import unittest

CLI = sys.argv.pop(1)
CONFIG = os.path.join(tempfile.mkdtemp(), "no-hosts.ini")  # no [hosts]: the demo runs in-process
KEYS = ["week", "total", "currency", "items", "past_weeks", "past_label", "chart_title",
        "chart_address", "chart_bytes"]


def run(*args):
    return subprocess.run([CLI, "--config", CONFIG, "rankings", *args], capture_output=True,
                          text=True, encoding="utf-8", timeout=120)


def path_of(address):
    return "/" + address.split("/", 3)[3]


class CliRankings(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        answer = run("--json")
        assert answer.returncode == 0, answer.stderr
        cls.current = json.loads(answer.stdout)

    def test_the_current_week_has_every_key_and_ten_places_a_ranking(self):
        week = self.current
        self.assertEqual(list(week), KEYS)
        self.assertRegex(week["week"], r"^ \(\d{4}\.\d\d\.\d\d-\d\d\.\d\d\)$")
        for key, columns in (("total", 2), ("currency", 3), ("items", 4)):
            self.assertEqual(len(week[key]), 10, key)
            for row in week[key]:
                self.assertEqual(len(row), columns, key)
                self.assertEqual(row[0], "", "the badge column holds no text")
                self.assertNotEqual(row[1], "", key)
        self.assertEqual(week["past_label"], "")
        self.assertTrue(week["chart_title"].endswith(" "))
        self.assertTrue(path_of(week["chart_address"]).startswith("/ntgame/Tovana/images/rank_"))
        self.assertGreater(week["chart_bytes"], 1000)
        self.assertGreaterEqual(len(week["past_weeks"]), 12)
        for label, address in week["past_weeks"]:
            self.assertTrue(address.startswith("http://"), address)

    def test_a_past_week_is_read_with_its_own_past_weeks(self):
        label = self.current["past_weeks"][1][0]
        answer = run("--week", label, "--json")
        self.assertEqual(answer.returncode, 0, answer.stderr)
        week = json.loads(answer.stdout)
        self.assertEqual(week["week"], " (" + label + ")")
        self.assertEqual(week["past_label"], label)
        self.assertEqual(week["past_weeks"][0][0], self.current["past_weeks"][2][0])
        self.assertNotEqual(path_of(week["chart_address"]),
                            path_of(self.current["chart_address"]))

    def test_only_the_kept_week_of_2013_is_read(self):
        old = [(label, address) for label, address in self.current["past_weeks"]
               if "/2013rich/" in address]
        self.assertGreater(len(old), 1)
        for label, address in old:
            answer = run("--week", label, "--json")
            if address.endswith("/ntgame/Tovana/2013rich/1230-0105.htm"):
                self.assertEqual(answer.returncode, 0, answer.stderr)
                self.assertEqual(json.loads(answer.stdout)["week"], " (" + label + ")")
            else:
                self.assertEqual(answer.returncode, 1, label)
                self.assertIn("抱歉，2013年数据无法查询！", answer.stderr)
                self.assertEqual(answer.stdout, "")

    def test_an_unknown_week_names_the_weeks_there_are(self):
        answer = run("--week", "1999.01.01-01.07")
        self.assertEqual(answer.returncode, 2)
        for label, _ in self.current["past_weeks"]:
            self.assertIn("\n  " + label, answer.stderr)

    def test_without_json_the_rankings_are_tables(self):
        answer = run()
        self.assertEqual(answer.returncode, 0, answer.stderr)
        for heading in ("总交易额排行榜(金币+装备)", "游戏币交易排行榜(含重复物品)",
                        "装备交易排行榜(含重复物品)", "排名  装备名称"):
            self.assertIn(heading, answer.stdout)
        self.assertIn("本周排行" + self.current["week"], answer.stdout)


if __name__ == "__main__":
    unittest.main()
