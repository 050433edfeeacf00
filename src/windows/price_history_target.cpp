/*
 * Formats a history target for titles and export names: game, area, server and type converted from
 * UTF-8 to GBK and joined by the separator, with "全部" for an empty area, server or type.
 */
#include "windows/price_history_target.h"

#include "text/codepage.h"
#include "text/gbk_literal.h"

namespace quvolo {
namespace {

std::string name_or_all(const std::string& name) {
    return name.empty() ? GBK("全部") : utf8_to_gbk(name);
}

}  // namespace

std::string history_target_text(const history::Target& target, const std::string& separator) {
    return utf8_to_gbk(target.game_name) + separator + name_or_all(target.area_name) + separator +
           name_or_all(target.server_name) + separator + name_or_all(target.type_name);
}

}  // namespace quvolo
