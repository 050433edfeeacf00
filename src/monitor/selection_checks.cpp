/*
 * Checks the four choices in a fixed order, and otherwise shows a warning naming the first one
 * missing.
 */
#include "monitor/selection_checks.h"

#include "text/gbk_literal.h"

namespace quvolo {

bool offer_choices_complete(const MonitorChoiceLists& choices, OfferPurpose purpose,
                            ui::Desktop& desktop) {
    const struct {
        const ListPair& pair;
        const char* missing;
    } steps[] = {{choices.games, "游戏名"},
                 {choices.types, "商品类型"},
                 {choices.areas, "游戏大区"},
                 {choices.servers, "游戏服务器"}};
    for (const auto& step : steps) {
        // An index below 0 means nothing is chosen in that shown list.
        if (step.pair.shown.selected() < 0) {
            // The text is built in UTF-8 and converted to GBK. A missing area for the monitor
            // gives "请选择您要监控的游戏大区！".
            const char* verb = purpose == OfferPurpose::query ? "查询" : "监控";
            warn(desktop,
                 utf8_to_gbk(std::string("请选择您要") + verb + "的" + step.missing + "！"));
            return false;
        }
    }
    return true;
}

void warn(ui::Desktop& desktop, const std::string& text) {
    desktop.message_box({text, GBK("警告"), ui::MessageButtons::ok, ui::MessageIcon::exclamation});
}

}  // namespace quvolo
