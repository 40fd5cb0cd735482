#pragma once
// What the desktop host answers, for QA: per ad kind a fill, no fill, an error code or no answer at
// all; how long a load takes; how long a rewarded video runs; the placements the service knows;
// whether analytics are written. Filled from a small key=value text (a file, or values the app takes
// from its command line), one setting a line:
//
//     video = fill            # fill | nofill | never | error CODE   (also interstitial, banner,
//     interstitial = error 1003                                      #  promo, exit)
//     load_delay = 0.5        # seconds a load takes (0: at once)
//     video_length = 15       # seconds a rewarded video runs
//     placements = 155458, 160665   # or "any"
//     analytics = off         # on | off
//
// `#` starts a comment, blank lines are skipped, spaces around keys and values do not count. A bad
// line is reported with its number and leaves its setting as it was.

#include "bridge/desktop/DesktopAdKind.h"

#include <string>
#include <string_view>
#include <vector>

namespace roadlet {

struct DesktopSettings {
    struct Fill {
        enum class Answer { Fill, NoFill, Error, Never };
        Answer answer = Answer::Fill;
        int errorCode = 0; // for Error
        bool operator==(const Fill&) const = default;
    };
    Fill video;
    Fill interstitial;
    Fill banner;
    Fill promo;
    Fill exit;
    float loadDelaySeconds = 0.5f;
    float videoSeconds = 15.0f;
    // Placements the service knows (the game's own); empty: any placement.
    std::vector<int> placements{155458, 160665};
    bool analytics = true;

    const Fill& fillFor(DesktopAdKind kind) const;
    Fill& fillFor(DesktopAdKind kind);
    bool knowsPlacement(int pid) const;
    bool operator==(const DesktopSettings&) const = default;

    // The settings `text` makes of `base`; each bad line adds a message naming it to `errors`.
    static DesktopSettings parse(std::string_view text, std::vector<std::string>& errors,
                                 const DesktopSettings& base);
    static DesktopSettings parse(std::string_view text, std::vector<std::string>& errors);
    // The same for command-line values, "key=value" each; messages name the value.
    static DesktopSettings parse(const std::vector<std::string>& values, std::vector<std::string>& errors,
                                 const DesktopSettings& base);
    static DesktopSettings parse(const std::vector<std::string>& values, std::vector<std::string>& errors);
};

} // namespace roadlet
