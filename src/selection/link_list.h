#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "selection/deal_choice_lists.h"
#include "selection/write_turns.h"

namespace quvolo {

// One entry of a search page's choice list: the link's title and its address as written.
struct PageLink {
    std::string name;
    std::string address;
};

// Far above any real list of types, operators, areas or servers; a hostile page gives no more.
inline constexpr std::size_t kMostPageLinks = 10000;

// The entries of a block of "<dt>…</dt>" links: every piece before the last "</dt>" is one, its
// name between "title='" and name_end, its address between "href='" and "' title"; a missing
// marker gives an empty name or address. At most kMostPageLinks.
std::vector<PageLink> cut_page_links(std::string_view block, std::string_view name_end);

// Appends the block's links to the pair, names shown and addresses hidden, a pair at a time
// while turn is the newest; false once it is not.
bool read_link_list(std::string_view block, std::string_view name_end, const ListPair& pair,
                    WriteTurns& turns, std::uint64_t turn);

}  // namespace quvolo
