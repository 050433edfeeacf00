/*
 * References to the rankings tab controls that the ranking loads write. ranking_list picks the
 * report list for a ranking kind.
 */
#pragma once

#include "rankings/ranking_page.h"
#include "ui/captions.h"
#include "ui/list_box.h"
#include "ui/report_list.h"

namespace quvolo {

// The rankings tab's controls that its loads write.
struct RankingControls {
    ui::Label& 标签_本周排行;
    ui::Label& 标签_历史排行;
    ui::Label& 标签_变化图标;
    ui::ReportList& 超级列表框_总交易额排行榜;
    ui::ReportList& 超级列表框_游戏币交易排行榜;
    ui::ReportList& 超级列表框_装备交易排行榜;
    ui::ListBox& 列表框_历史排行_显;
    ui::ListBox& 列表框_历史排行_隐;
    ui::PictureBox& 图片框_变化图缩;

    // total_volume, and any value outside the listed cases, falls through to the total-volume
    // list, so every kind maps to a list.
    ui::ReportList& ranking_list(RankingKind kind) const {
        switch (kind) {
            case RankingKind::currency:
                return 超级列表框_游戏币交易排行榜;
            case RankingKind::items:
                return 超级列表框_装备交易排行榜;
            case RankingKind::total_volume:
                break;
        }
        return 超级列表框_总交易额排行榜;
    }
};

}  // namespace quvolo
