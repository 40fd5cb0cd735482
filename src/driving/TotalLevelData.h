#pragma once
// The level table (the resource "TotalLevelData"): the authored levels in order and the speeds of
// every garage car level (carSpeedList, indexed by car level - 1).
//
//     {"totalLevelDetails": [{"id": 0, "storageNum": 3, "title": "...", "tip": "...",
//                             "isInPool": false, "path": "level_01", "map": "level_01",
//                             "countTime": 30}, ...],
//      "carSpeedList": [{"playerSlowSpeed": 6, "playerSuperEndSpeed": 9, "playerFastSpeed": 45,
//                        "playerChangeSlowSpeedTime": 0.5, "playerChangeFastSpeedTime": 4}, ...]}
//
// A field left out of an entry takes the record's default. A text that is not such a table is
// logged with the reason and reads as an empty table; so does an entry of the wrong shape, alone.

#include "driving/SpeedDetail.h"
#include "driving/TotalLevelDetail.h"

#include <string_view>
#include <vector>

namespace roadlet {

struct TotalLevelData {
    static constexpr const char* kResource = "TotalLevelData";

    std::vector<TotalLevelDetail> totalLevelDetails;
    std::vector<SpeedDetail> carSpeedList;

    // `source` names the text in log lines.
    static TotalLevelData fromJson(std::string_view text, std::string_view source);
    // The resource kResource (an empty table, logged, when it is missing or broken).
    static TotalLevelData Load();
};

} // namespace roadlet
