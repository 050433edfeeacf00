"""Runs `quvolo-cli offers` and `quvolo-cli monitor` against the demo marketplace each starts
itself and checks what they print: the offer rows and figures that agree with them, the
workbook of --xls, the monitor's alarm and its ticks, and the refusals of unknown names."""

import json
import os
import signal
import subprocess
import sys
import tempfile
import time
import unittest

import xlrd

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from cli_text import number  # noqa: E402

CLI = sys.argv.pop(1)
WORK = tempfile.mkdtemp()
CONFIG = os.path.join(WORK, "no-hosts.ini")  # no [hosts]: the demo runs in-process
TITLES = ["序号", "方式", "商品名称", "商品类型", "价格", "单价", "交易地址"]


def run(*args):
    return subprocess.run([CLI, "--config", CONFIG, "--pace", "0", *args], capture_output=True,
                          text=True, encoding="utf-8", timeout=120)


def choices_named(result):
    """The choices an exit with 2 names, one a line after the message."""
    return [line.strip() for line in result.stderr.splitlines() if line.startswith("  ")]


def first_choice(command, *args):
    result = run(command, *args)
    assert result.returncode == 2, result.stderr
    return choices_named(result)[0]


def chosen_server():
    """The first game of the catalogue, down to its first server: the options that name it."""
    game = run("catalogue").stdout.splitlines()[0].split("\t")[1]
    options = ["--game", game]
    for option in ["--type", "--area", "--server"]:
        missing = ["--type", "t", "--area", "a", "--server", "s"]
        given = options + missing[missing.index(option):]
        given[given.index(option) + 1] = "\x01"
        options += [option, first_choice("offers", *given)]
    return options


SERVER = chosen_server()


class Offers(unittest.TestCase):
    def test_rows_count_from_the_bottom_and_the_figures_agree_with_them(self):
        result = run("offers", *SERVER, "--json")
        self.assertEqual(result.returncode, 0, result.stderr)
        shown = json.loads(result.stdout)
        self.assertEqual(shown["columns"], TITLES)
        rows = shown["rows"]
        self.assertGreater(len(rows), 0)
        self.assertEqual([row[0] for row in rows], [str(n) for n in range(len(rows), 0, -1)])
        prices = sorted(row[4].replace(",", "") for row in rows)
        figures = shown["figures"]
        self.assertEqual(number(figures["标签_最低价1"]), min(number(p) for p in prices))
        self.assertEqual(number(figures["标签_最高价1"]), max(number(p) for p in prices))
        units = [number(row[5]) for row in rows]
        self.assertEqual(number(figures["标签_最低单价1"]), min(units))
        self.assertEqual(number(figures["标签_最高单价1"]), max(units))
        self.assertAlmostEqual(number(figures["标签_平均单价1"]), sum(units) / len(units),
                               delta=0.0005)
        self.assertEqual(shown["target"], ">>".join(SERVER[i] for i in (1, 5, 7, 3)))
        self.assertEqual(shown["status"][1], "查询完毕！")

    def test_the_workbook_holds_the_rows_printed(self):
        path = os.path.join(WORK, "未交易订单.xls")
        result = run("offers", *SERVER, "--json", "--xls", path)
        self.assertEqual(result.returncode, 0, result.stderr)
        shown = json.loads(result.stdout)
        sheet = xlrd.open_workbook(path).sheet_by_index(0)
        self.assertEqual(sheet.row_values(0), TITLES)
        self.assertEqual([sheet.row_values(r) for r in range(1, sheet.nrows)], shown["rows"])

    def test_an_unknown_name_exits_2_naming_the_choices(self):
        server = list(SERVER)
        server[-1] = "没有这个服"
        result = run("offers", *server)
        self.assertEqual(result.returncode, 2)
        self.assertIn('no server "没有这个服"', result.stderr)
        self.assertIn(SERVER[-1], choices_named(result))


class Monitor(unittest.TestCase):
    def test_an_offer_inside_the_limits_alarms_at_the_click(self):
        result = run("monitor", *SERVER, "--unit-below", "100000000", "--mode", "弹窗报警",
                     "--max-ticks", "5", "--json")
        self.assertEqual(result.returncode, 0, result.stderr)
        shown = json.loads(result.stdout)
        self.assertTrue(shown["alarmed"])
        self.assertEqual(shown["row"], 0)
        self.assertEqual(shown["unit_price"], shown["rows"][0][5])
        self.assertEqual(shown["box"], "发现新目标订单，单价为： " + shown["unit_price"])
        self.assertEqual(shown["highlight"], [[0, 5]])
        self.assertEqual((shown["state"], shown["button"], shown["label"]),
                         ("停止监控", "开始监控", "已停止监控信息..."))
        self.assertEqual(shown["ticks"], 0)
        self.assertIn("[注意] 发现新目标订单", result.stderr)

    def test_without_an_offer_inside_it_runs_its_ticks(self):
        result = run("monitor", *SERVER, "--interval", "间隔 600 秒监控", "--max-ticks", "2",
                     "--json")
        self.assertEqual(result.returncode, 0, result.stderr)
        shown = json.loads(result.stdout)
        self.assertFalse(shown["alarmed"])
        self.assertIsNone(shown["row"])
        self.assertEqual(shown["box"], "")
        self.assertEqual(shown["ticks"], 2)
        self.assertEqual((shown["state"], shown["button"]), ("开始监控", "停止监控"))
        self.assertEqual(shown["status"][:2], ["正在监控信息！", "正在监控信息！"])
        self.assertEqual(shown["highlight"], [])

    def test_ctrl_c_ends_the_wait_for_the_next_tick(self):
        # At the program's own pace the next tick is ten minutes away.
        monitor = subprocess.Popen([CLI, "--config", CONFIG, "monitor", *SERVER, "--interval",
                                    "间隔 600 秒监控", "--max-ticks", "5", "--json"],
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                                   encoding="utf-8")
        time.sleep(3)
        monitor.send_signal(signal.SIGINT)
        out, _ = monitor.communicate(timeout=60)
        self.assertEqual(monitor.returncode, 130)
        self.assertEqual(json.loads(out)["ticks"], 0)

    def test_refusals(self):
        self.assertEqual(run("monitor", *SERVER).returncode, 2)
        self.assertEqual(run("monitor", *SERVER, "--max-ticks", "-1").returncode, 2)
        result = run("monitor", *SERVER, "--mode", "响铃", "--max-ticks", "1")
        self.assertEqual(result.returncode, 2)
        self.assertEqual(choices_named(result), ["弹窗报警", "音乐报警"])


def with_history(name, lines):
    """A config.ini of the test's own with this [history] section, and the demo in-process."""
    path = os.path.join(WORK, name + ".ini")
    with open(path, "w", encoding="utf-8") as config:
        config.write("[history]\n" + "".join(line + "\n" for line in lines))
    return path


def run_with(config, *args):
    return subprocess.run([CLI, "--config", config, "--pace", "0", *args], capture_output=True,
                          text=True, encoding="utf-8", timeout=120)


class BelowMedian(unittest.TestCase):
    """--below-median: the limit relative to the 7-day median the history keeps of the server."""

    @classmethod
    def setUpClass(cls):
        cls.config = with_history("kept", ["path=" + os.path.join(WORK, "kept.sqlite")])
        crawl = run_with(cls.config, "deals", *SERVER)
        assert crawl.returncode == 0, crawl.stderr
        week = run_with(cls.config, "history", *SERVER, "--days", "7", "--json")
        assert week.returncode == 0, week.stderr
        cls.median = json.loads(week.stdout)["window"]["median"]

    def monitor(self, config, *limits):
        result = run_with(config, "monitor", *SERVER, *limits, "--mode", "弹窗报警",
                          "--max-ticks", "1", "--json")
        self.assertEqual(result.returncode, 0, result.stderr)
        return json.loads(result.stdout)

    def test_alone_it_is_the_upper_unit_price_limit(self):
        self.assertIsNotNone(self.median)
        shown = self.monitor(self.config, "--below-median", "100000")
        self.assertTrue(shown["alarmed"])
        self.assertEqual(shown["row"], 0)

    def test_an_alarm_is_the_first_offer_below_the_share_of_the_median(self):
        bound = self.median * 0.8
        shown = self.monitor(self.config, "--below-median", "80")
        units = [number(row[5]) for row in shown["rows"]]
        first_below = next((at for at, unit in enumerate(units) if unit < bound - 1e-7), None)
        if first_below is None:
            self.assertFalse(shown["alarmed"])
            self.assertIn("近7日单价中位数", shown["label"])
        else:
            self.assertTrue(shown["alarmed"])
            self.assertEqual(shown["row"], first_below)

    def test_without_a_median_nothing_alarms_and_the_label_says_why(self):
        cases = [(with_history("empty", ["path=" + os.path.join(WORK, "empty.sqlite")]),
                  "近7日没有成交记录"),
                 (with_history("off", ["enabled=0"]), "价格历史已关闭")]
        for config, reason in cases:
            with self.subTest(reason=reason):
                shown = self.monitor(config, "--unit-below", "100000000", "--below-median", "80")
                self.assertFalse(shown["alarmed"])
                self.assertEqual(shown["label"],
                                 "近7日中位数不可用（" + reason + "），按中位数的条件不报警")
                self.assertEqual(shown["ticks"], 1)


if __name__ == "__main__":
    unittest.main()
