"""Runs `quvolo-cli volume` and `quvolo-cli testlist` against the demo marketplace each starts
itself and checks what they print against the window's contract: the titles, the rows, the
label or status, the progress on stderr and the exported workbook (read back with xlrd)."""

import json
import os
import subprocess
import sys
import tempfile
import unittest

import xlrd

CLI = sys.argv.pop(1)
WORK = tempfile.mkdtemp()
CONFIG = os.path.join(WORK, "no-hosts.ini")  # no [hosts]: the demo runs in-process
VOLUME_TITLES = ["序号", "游戏名", "ID", "总交易量", "交易笔数", "状态"]
TEST_TITLES = ["序号", "测试时间", "Ketzal评测页", "游戏名称", "测试名称", "是否需激活码",
               "Ketzal开发商介绍", "开发商", "Ketzal运营商介绍", "运营商", "Tovana成交量",
               "Tovana游戏ID", "交易笔数"]


def run(*args):
    return subprocess.run([CLI, "--config", CONFIG, "--pace", "0", *args], capture_output=True,
                          text=True, encoding="utf-8", timeout=300)


def is_number(text):
    try:
        float(text)
        return True
    except ValueError:
        return False


class VolumeCommand(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.xls = os.path.join(WORK, "volume.xls")
        cls.result = run("volume", "--limit", "5", "--json", "--xls", cls.xls)
        cls.answer = json.loads(cls.result.stdout)

    def test_the_first_games_of_the_catalogue_are_scanned(self):
        self.assertEqual(self.result.returncode, 0, self.result.stderr)
        self.assertEqual(self.answer["columns"], VOLUME_TITLES)
        self.assertEqual(self.answer["label"], "完成")
        catalogue = run("catalogue").stdout.splitlines()[:5]
        rows = self.answer["rows"]
        self.assertEqual([[row[2], row[1]] for row in rows],
                         [line.split("\t") for line in catalogue])
        self.assertEqual([row[0] for row in rows], ["1", "2", "3", "4", "5"])
        for row in rows:
            self.assertEqual(row[5], "完成", row)
            if row[3] == "暂无交易":
                self.assertEqual(row[4], "", row)
            else:
                self.assertTrue(is_number(row[3]) and row[4].isdigit(), row)

    def test_progress_goes_to_stderr_a_line_per_game(self):
        lines = [line for line in self.result.stderr.splitlines() if line.startswith("已完成")]
        self.assertEqual(len(lines), 6)
        self.assertTrue(lines[-1].startswith("已完成 5 个，剩余 0 个"), lines[-1])

    def test_the_workbook_leaves_the_identifier_out(self):
        sheet = xlrd.open_workbook(self.xls).sheet_by_index(0)
        self.assertEqual(sheet.row_values(0), ["序号", "游戏名", "总交易量", "交易笔数", "状态"])
        self.assertEqual([sheet.row_values(r) for r in range(1, sheet.nrows)],
                         [[row[0], row[1], row[3], row[4], row[5]] for row in self.answer["rows"]])

    def test_a_wrong_limit_is_refused(self):
        self.assertEqual(run("volume", "--limit", "0").returncode, 2)


class TestListCommand(unittest.TestCase):
    def test_page_two_is_read_matched_and_scanned(self):
        result = run("testlist", "--page", "2", "--volume", "--json")
        self.assertEqual(result.returncode, 0, result.stderr)
        answer = json.loads(result.stdout)
        self.assertEqual(answer["page"], 2)
        self.assertEqual(answer["columns"], TEST_TITLES)
        self.assertEqual(answer["status"], ["游戏成交量获取完毕！", "完毕"])
        rows = answer["rows"]
        self.assertEqual(len(rows), 50)
        self.assertEqual([row[2] for row in rows], [f"/game/{20051 + i}/" for i in range(50)])
        matched = [row for row in rows if row[11]]
        self.assertGreater(len(matched), 5)
        for row in rows:
            if not row[11]:
                self.assertEqual(row[10], "暂无交易", row)
            else:
                self.assertTrue(row[10] == "暂无交易" or is_number(row[10]), row)

    def test_without_volume_the_page_is_only_matched(self):
        answer = json.loads(run("testlist", "--json").stdout)
        self.assertEqual(answer["page"], 1)
        self.assertEqual(answer["status"], ["游戏列表载入完毕！", ""])
        self.assertTrue(all(row[10] == "" and row[12] == "" for row in answer["rows"]))

    def test_the_workbook_holds_the_shown_columns(self):
        xls = os.path.join(WORK, "testlist.xls")
        result = run("testlist", "--json", "--xls", xls)
        self.assertEqual(result.returncode, 0, result.stderr)
        rows = json.loads(result.stdout)["rows"]
        sheet = xlrd.open_workbook(xls).sheet_by_index(0)
        self.assertEqual(sheet.row_values(0), [TEST_TITLES[c] for c in (0, 1, 3, 4, 5, 7, 9, 10, 12)])
        self.assertEqual(sheet.nrows, len(rows) + 1)
        self.assertEqual(sheet.row_values(1), [rows[0][c] for c in (0, 1, 3, 4, 5, 7, 9, 10, 12)])


if __name__ == "__main__":
    unittest.main()
