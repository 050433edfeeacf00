#pragma once

#include <vector>

namespace quvolo {

// The row order that placing keys one after another by the bisection of sort_list_view gives,
// from the keys' tie groups alone (groups[i] is the rank of key i's group of equal keys, as
// tie_groups gives it). With equality transitive, comparing a key with the one at a position
// only asks whether that position lies below, inside or above the key's group among the keys
// placed so far, so no key is read while placing and no sequence is shifted.
std::vector<int> bisection_order_of_groups(const std::vector<int>& groups);

}  // namespace quvolo
