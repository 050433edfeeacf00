/*
 * Builds the catalogue service's address and turns its JSON-P answer into the list of games. It
 * records whether the answer was whole and whether the list budget cut the list short, and
 * catalogue_loaded_text turns both records into the status text.
 */
#include "selection/catalogue_answer.h"

#include "text/gbk_literal.h"
#include "text/pattern_matcher.h"
#include "ui/list_budget.h"

namespace quvolo {
namespace {

// A JSON-P answer closes its list and its call: "callgame([ ... ])", maybe with a ";".
bool is_whole_answer(std::string_view answer) {
    // This finds the last character that is not blank or ";": for "callgame([...]);\r\n" it is the
    // ")", and the character before it must be "]". An empty or all-blank answer gives npos and
    // counts as not whole.
    const auto last = answer.find_last_not_of(" \t\r\n;");
    return last != std::string_view::npos && last >= 1 && answer.substr(last - 1, 2) == "])";
}

}  // namespace

std::string catalogue_address(std::string_view catalogue_host) {
    return std::string(catalogue_host) +
           "/ajax.axd?methodName=GETALLGAMESDATAv31&cache=20&IsGameID=false&jsoncallback=callgame";
}

Catalogue parse_catalogue(std::string_view answer) {
    Catalogue catalogue;
    PatternMatcher matcher;
    const bool matched = matcher.run("id:'(.*?)',name:'(.*?)'", answer);
    // An answer with no match, or one cut before its closing "])", is marked incomplete, but the
    // games matched so far are still kept.
    catalogue.incomplete = !matched || !is_whole_answer(answer);
    const int count = matcher.match_count();
    // Each game stands in eight lists; the budget is that of one of them.
    ui::ListBudget budget(ui::mebibytes(ui::kListBudgetMiB));
    // Matches are counted from 1; submatch 1 is the identifier and submatch 2 the name.
    for (int i = 1; i <= count; ++i) {
        CatalogueGame game{matcher.submatch_text(i, 1), matcher.submatch_text(i, 2)};
        // The first game that would overrun the budget ends the list. The games before it stay,
        // and size() then gives their count for the status text.
        if (!budget.take(game.id.size() + game.name.size(), 2)) {
            catalogue.over_budget = true;
            break;
        }
        catalogue.games.push_back(std::move(game));
    }
    return catalogue;
}

std::string catalogue_loaded_text(const Catalogue& catalogue) {
    std::string text = GBK("游戏名 列表载入完成！");
    if (catalogue.incomplete) {
        text += GBK("（游戏目录读取失败，列表不完整）");
    }
    if (catalogue.over_budget) {
        text += GBK("（目录超过 ") + std::to_string(ui::kListBudgetMiB) + GBK(" MiB，只载入前 ") +
                std::to_string(catalogue.size()) + GBK(" 个游戏）");
    }
    return text;
}

}  // namespace quvolo
