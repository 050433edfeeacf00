/*
 * Benchmarks text search, splitting, cutting between markers and pattern matching on two synthetic
 * inputs: a deal-list page of about 100 KB and a catalogue answer of about 2 MB. Each input is
 * built once in a function-local static and fetched before the timed loop, so building it never
 * counts. Every benchmark reports iterations times input size as bytes processed, so throughputs
 * compare across inputs. The catalogue runs set PatternMatcher's two paths against raw PCRE2 with
 * JIT, which serves as the floor.
 */
#include <benchmark/benchmark.h>

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <string>

#include "text/gbk_literal.h"
#include "text/gbk_search.h"
#include "text/pattern_matcher.h"
#include "text/split.h"
#include "text/text_between.h"

namespace quvolo {
namespace {

// A deal-list page of about 100 KB: mostly markup, Chinese cell texts, the footer at the end.
const std::string& deal_page() {
    // The lambda runs once, on the first call, and later calls return the same string.
    static const std::string page = [] {
        std::string html = "<html><head><meta charset=\"gbk\"><title>" + GBK("成交记录") +
                           "</title></head><body><table class=\"deals\">\n";
        int row = 0;
        // The check comes before each row is appended, so the page ends slightly past 102,400
        // bytes, and only then is the footer added.
        while (html.size() < 100 * 1024) {
            // The row number makes each link unique, and the price cycles 100 to 999 through row %
            // 900, so row 0 gives "100.50" and row 900 gives it again.
            html += "<tr class=\"row\"><td class=\"name\"><a href=\"/deal/" + std::to_string(row) +
                    ".shtml\" target=\"_blank\">" + GBK("【金币】1000万金 电信一区 天龙八部") +
                    "</a></td><td class=\"price\">" + std::to_string(100 + row % 900) + ".50" +
                    GBK("元") + "</td><td class=\"unit\">" + GBK("单价：") + "0.0" +
                    std::to_string(row % 90) + GBK("元/万金") +
                    "</td><td class=\"time\">2024-03-05 12:" + std::to_string(row % 60) +
                    "</td></tr>\n";
            ++row;
        }
        // Among the texts written, 共 and 页 occur only in this footer, after all rows, so searches
        // for them walk almost the whole page.
        return html + "</table><div class=\"pager\">" + GBK("共") + "80" + GBK("页") +
               "</div></body></html>";
    }();
    return page;
}

void BM_FindMarker(benchmark::State& state) {
    const std::string& page = deal_page();
    const std::string marker = "<div class=\"pager\">";
    for (auto _ : state) {
        // DoNotOptimize keeps the otherwise unused result, so the search is not dropped.
        benchmark::DoNotOptimize(find_text(page, marker));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(page.size()));
}
BENCHMARK(BM_FindMarker);

void BM_FindChineseMarker(benchmark::State& state) {
    const std::string& page = deal_page();
    const std::string marker = GBK("页");
    for (auto _ : state) {
        // The needle is rebuilt in every iteration, so its GBK conversions and concatenation are
        // timed along with the search.
        benchmark::DoNotOptimize(find_text(page, GBK("共") + "80" + marker));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(page.size()));
}
BENCHMARK(BM_FindChineseMarker);

void BM_FindMarkerIgnoringCase(benchmark::State& state) {
    const std::string& page = deal_page();
    for (auto _ : state) {
        // The marker is upper case while the page writes it in lower case, so a match here depends
        // on the flags passed after it.
        benchmark::DoNotOptimize(find_text(page, "<DIV CLASS=\"PAGER\">", 1, true));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(page.size()));
}
BENCHMARK(BM_FindMarkerIgnoringCase);

void BM_TextBetweenPageCount(benchmark::State& state) {
    const std::string& page = deal_page();
    for (auto _ : state) {
        benchmark::DoNotOptimize(text_between(page, GBK("共"), GBK("页")));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(page.size()));
}
BENCHMARK(BM_TextBetweenPageCount);

// What the crawl does with a page: cut it into rows, then cut the cells out of every row.
void BM_CutEveryRow(benchmark::State& state) {
    const std::string& page = deal_page();
    for (auto _ : state) {
        std::size_t cells = 0;
        for (const std::string& row : split_text(page, "<tr class=\"row\">")) {
            cells += text_between(row, "target=\"_blank\">", "</a>").size();
            // Row 0 yields "100.50" here and "0.00" in the next cut, because "0.0" is joined with
            // 0 % 90. Row 45 gives "0.045".
            cells += text_between(row, "<td class=\"price\">", GBK("元")).size();
            cells += text_between(row, GBK("单价："), GBK("元")).size();
        }
        benchmark::DoNotOptimize(cells);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(page.size()));
}
BENCHMARK(BM_CutEveryRow);

// The catalogue answer: 20,000 games in groups, about 2 MB.
const std::string& catalogue_answer() {
    static const std::string answer = [] {
        // Games take these five names in turn through game % 5, each followed by its number.
        const std::string names[] = {GBK("天龙八部"), GBK("梦幻西游"), GBK("魔兽世界（国服）"),
                                     GBK("剑侠情缘网络版叁"), GBK("QQ飞车")};
        std::string text = "callgame([";
        for (int game = 0; game < 20000; ++game) {
            // A group of 500 games opens at every multiple of 500, which makes 40 groups. Its
            // letter is 'A' + game / 500 % 26, so group 26 is named 'A' again. Each group except
            // the first closes the previous one with "]},".
            if (game % 500 == 0) {
                text += (game == 0 ? "" : "]},") + std::string("{name:'") +
                        static_cast<char>('A' + game / 500 % 26) + "',games:[";
            } else {
                text += ",";
            }
            text += "{id:'" + std::to_string(100000 + game) + "',name:'" + names[game % 5] +
                    std::to_string(game) + "',spell:'tlbb',hot:" + std::to_string(game % 7) +
                    ",type:'" + GBK("网络游戏") + "',img:'/img/g" + std::to_string(game) +
                    ".png',open:1}";
        }
        // This closes the last group's games array, its object, the outer array and the call.
        return text + "]}])";
    }();
    return answer;
}

void BM_CatalogueAllGroups(benchmark::State& state) {
    const std::string& answer = catalogue_answer();
    // The range carries a PatternMatcher::Path cast to int at registration.
    const auto path = static_cast<PatternMatcher::Path>(state.range(0));
    for (auto _ : state) {
        // The matcher is built inside the loop, so its setup is timed together with the run.
        PatternMatcher matcher(path);
        matcher.run("id:'(.*?)',name:'(.*?)'", answer);
        const int count = matcher.match_count();
        std::size_t bytes = 0;
        // Matches are numbered from 1. Groups 1 and 2 are the id and the name.
        for (int i = 1; i <= count; ++i) {
            bytes += matcher.submatch_text(i, 1).size() + matcher.submatch_text(i, 2).size();
        }
        benchmark::DoNotOptimize(bytes);
        // Each of the 20,000 games gives exactly one match, and any other count marks the run as
        // failed.
        if (count != 20000) {
            state.SkipWithError("the catalogue lost entries");
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(answer.size()));
    state.counters["answer_bytes"] = static_cast<double>(answer.size());
}
BENCHMARK(BM_CatalogueAllGroups)
    ->ArgName("on_characters")
    ->Arg(static_cast<int>(PatternMatcher::Path::fastest))
    ->Arg(static_cast<int>(PatternMatcher::Path::characters))
    ->Unit(benchmark::kMillisecond);

// The floor for the catalogue: the engine alone on the bytes, every group copied out.
void BM_CatalogueBytesOnlyBaseline(benchmark::State& state) {
    const std::string& answer = catalogue_answer();
    const std::string pattern = "id:'(.*?)',name:'(.*?)'";
    int error = 0;
    PCRE2_SIZE error_offset = 0;
    // Compilation happens once, outside the timed loop.
    pcre2_code* code =
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                      PCRE2_CASELESS | PCRE2_MULTILINE, &error, &error_offset, nullptr);
    pcre2_jit_compile(code, PCRE2_JIT_COMPLETE);
    // The ovector holds pairs: 0 and 1 for the whole match, 2 and 3 for the id, 4 and 5 for the
    // name.
    pcre2_match_data* data = pcre2_match_data_create_from_pattern(code, nullptr);
    const auto* subject = reinterpret_cast<PCRE2_SPTR>(answer.data());
    for (auto _ : state) {
        std::vector<std::string> groups;
        PCRE2_SIZE start = 0;
        // Each search resumes at the end of the previous match. The pattern starts with a literal,
        // so it cannot match empty text and stall in place.
        while (pcre2_match(code, subject, answer.size(), start, 0, data, nullptr) > 0) {
            const PCRE2_SIZE* found = pcre2_get_ovector_pointer(data);
            groups.emplace_back(answer, found[2], found[3] - found[2]);
            groups.emplace_back(answer, found[4], found[5] - found[4]);
            start = found[1];
        }
        benchmark::DoNotOptimize(groups.data());
        // Two groups per game give 40,000 strings.
        if (groups.size() != 40000) {
            state.SkipWithError("the catalogue lost entries");
        }
    }
    pcre2_match_data_free(data);
    pcre2_code_free(code);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(answer.size()));
}
BENCHMARK(BM_CatalogueBytesOnlyBaseline)->Unit(benchmark::kMillisecond);

void BM_CatalogueRunOnly(benchmark::State& state) {
    const std::string& answer = catalogue_answer();
    for (auto _ : state) {
        PatternMatcher matcher;
        // Only run is timed here, and no match or group text is read.
        benchmark::DoNotOptimize(matcher.run("id:'(.*?)',name:'(.*?)'", answer));
    }
}
BENCHMARK(BM_CatalogueRunOnly)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quvolo
