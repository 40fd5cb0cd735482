/*
 * Turns settings text or command-line values into a DesktopSettings and answers lookups on the
 * result. Both three-argument parse overloads copy the base, then hand one setting at a time to
 * apply, which checks the whole value before it writes and returns a message when it refuses.
 * Messages are appended to the caller's list, so a bad setting neither stops the ones after it nor
 * undoes the ones before. When a key appears twice, the last valid value wins.
 */
#include "bridge/desktop/DesktopSettings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

namespace roadlet {

// These names are also the keys apply compares against, so changing one changes what settings text
// has to say.
const char* desktopAdKindName(DesktopAdKind kind) {
    switch (kind) {
    case DesktopAdKind::Video:
        return "video";
    case DesktopAdKind::Interstitial:
        return "interstitial";
    case DesktopAdKind::Banner:
        return "banner";
    case DesktopAdKind::Promo:
        return "promo";
    case DesktopAdKind::Exit:
        return "exit";
    }
    return "?";
}

const DesktopSettings::Fill& DesktopSettings::fillFor(DesktopAdKind kind) const {
    switch (kind) {
    case DesktopAdKind::Video:
        return video;
    case DesktopAdKind::Interstitial:
        return interstitial;
    case DesktopAdKind::Banner:
        return banner;
    case DesktopAdKind::Promo:
        return promo;
    case DesktopAdKind::Exit:
        return exit;
    }
    // Reached only by a value outside the enum; a reference has to be returned, so the video entry
    // is used.
    return video;
}

DesktopSettings::Fill& DesktopSettings::fillFor(DesktopAdKind kind) {
    // Casting const away is allowed because this overload runs on a non-const object; the switch
    // then exists only once.
    return const_cast<Fill&>(static_cast<const DesktopSettings&>(*this).fillFor(kind));
}

bool DesktopSettings::knowsPlacement(int pid) const {
    return placements.empty() || std::find(placements.begin(), placements.end(), pid) != placements.end();
}

namespace {

std::string_view trim(std::string_view s) {
    // The cast matters: isspace is undefined for negative values, which a plain char above 127 can
    // be.
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())) != 0) {
        s.remove_prefix(1);
    }
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())) != 0) {
        s.remove_suffix(1);
    }
    return s;
}

std::optional<int> readInt(std::string_view s) {
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The end check refuses leftovers such as "12x", and a number too big for int comes back as an
    // error code. from_chars skips no spaces, so callers trim first.
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) {
        return std::nullopt;
    }
    return value;
}

std::optional<float> readSeconds(std::string_view s) {
    float value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // from_chars accepts "inf" and "nan". A NaN would slip through the range test in apply, since
    // its comparisons are false, so it is refused here.
    if (ec != std::errc() || end != s.data() + s.size() || s.empty() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// A kind left out of this list has no key: apply would report its name as an unknown setting.
constexpr DesktopAdKind kKinds[] = {DesktopAdKind::Video, DesktopAdKind::Interstitial, DesktopAdKind::Banner,
                                    DesktopAdKind::Promo, DesktopAdKind::Exit};
// The refusal message in apply spells this limit out as 600, so the two have to change together.
constexpr float kLongestSeconds = 600.0f;

// Applies one "key = value" to `s`; returns what is wrong with it, or nothing.
std::optional<std::string> apply(DesktopSettings& s, std::string_view line) {
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
        return "expected key = value, got \"" + std::string(line) + "\"";
    }
    const std::string_view key = trim(line.substr(0, eq));
    const std::string_view value = trim(line.substr(eq + 1));
    const std::string keyText(key);
    for (DesktopAdKind kind : kKinds) {
        if (key != desktopAdKindName(kind)) {
            continue;
        }
        // Starts from a fresh Fill, so going from an error to another answer also resets errorCode
        // to 0 and equality does not see a stale code.
        DesktopSettings::Fill fill;
        if (value == "fill") {
            fill.answer = DesktopSettings::Fill::Answer::Fill;
        } else if (value == "nofill") {
            fill.answer = DesktopSettings::Fill::Answer::NoFill;
        } else if (value == "never") {
            fill.answer = DesktopSettings::Fill::Answer::Never;
        } else if (value.substr(0, 5) == "error") {
            std::optional<int> code = readInt(trim(value.substr(5)));
            // "error 1003" gives 1003. "error1003" also reads as 1003 but is refused because
            // value[5] is '1', not a space. A bare "error" has no number, and it stops the test
            // before value[5] is read.
            if (!code || value.size() == 5 || std::isspace(static_cast<unsigned char>(value[5])) == 0) {
                return "\"" + keyText + "\" wants \"error CODE\" with a whole number, got \"" +
                       std::string(value) + "\"";
            }
            fill.answer = DesktopSettings::Fill::Answer::Error;
            fill.errorCode = *code;
        } else {
            return "\"" + keyText + "\" is fill, nofill, never or error CODE, not \"" + std::string(value) +
                   "\"";
        }
        // Written only once the value is fully checked; the refusals above return first and leave
        // the old answer in place.
        s.fillFor(kind) = fill;
        return std::nullopt;
    }
    if (key == "load_delay" || key == "video_length") {
        std::optional<float> seconds = readSeconds(value);
        const bool length = key == "video_length";
        // A load delay of 0 is accepted but a video length of 0 is not; both may be exactly 600.
        if (!seconds || *seconds < 0.0f || (length && *seconds <= 0.0f) || *seconds > kLongestSeconds) {
            return "\"" + keyText + "\" is seconds from " + (length ? "above 0" : "0") + " to 600, not \"" +
                   std::string(value) + "\"";
        }
        (length ? s.videoSeconds : s.loadDelaySeconds) = *seconds;
        return std::nullopt;
    }
    if (key == "analytics") {
        if (value == "on" || value == "off") {
            s.analytics = value == "on";
            return std::nullopt;
        }
        return "\"analytics\" is on or off, not \"" + std::string(value) + "\"";
    }
    if (key == "placements") {
        // Collected apart from the settings, so a bad id halfway leaves the old placements whole.
        // For "any" it stays empty, which knowsPlacement takes as accepting every id.
        std::vector<int> ids;
        if (value != "any") {
            std::string_view rest = value;
            while (true) {
                const std::size_t comma = rest.find(',');
                // For "155458, 160665" the first comma is at 6, giving 155458; the rest, "
                // 160665", has no comma, so all of it is trimmed and read. An empty item, as after
                // a trailing comma, refuses the whole list.
                std::optional<int> id = readInt(trim(rest.substr(0, comma)));
                if (!id) {
                    return "\"placements\" is \"any\" or whole numbers separated by commas, not \"" +
                           std::string(value) + "\"";
                }
                ids.push_back(*id);
                if (comma == std::string_view::npos) {
                    break;
                }
                rest.remove_prefix(comma + 1);
            }
        }
        // Replaces the list from the base rather than adding to it.
        s.placements = std::move(ids);
        return std::nullopt;
    }
    return "unknown setting \"" + keyText + "\"";
}

} // namespace

DesktopSettings DesktopSettings::parse(std::string_view text, std::vector<std::string>& errors,
                                       const DesktopSettings& base) {
    DesktopSettings s = base;
    int number = 0;
    while (!text.empty() || number == 0) {
        ++number;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Drops the newline with the line. Text ending in a newline leaves nothing here, so no
        // extra line is counted.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // The comment is cut before trimming, so the spaces in front of '#' go too, as does the
        // carriage return of a Windows line ending.
        line = trim(line.substr(0, line.find('#')));
        if (!line.empty()) {
            if (std::optional<std::string> wrong = apply(s, line)) {
                errors.push_back("ads settings line " + std::to_string(number) + ": " + *wrong);
            }
        }
        if (text.empty()) {
            break;
        }
    }
    return s;
}

DesktopSettings DesktopSettings::parse(const std::vector<std::string>& values,
                                       std::vector<std::string>& errors, const DesktopSettings& base) {
    DesktopSettings s = base;
    for (const std::string& value : values) {
        // Unlike the text form, '#' is not cut off here and an empty value is reported as a bad
        // setting instead of skipped.
        if (std::optional<std::string> wrong = apply(s, trim(value))) {
            errors.push_back("ads setting \"" + value + "\": " + *wrong);
        }
    }
    return s;
}

DesktopSettings DesktopSettings::parse(std::string_view text, std::vector<std::string>& errors) {
    return parse(text, errors, DesktopSettings{});
}

DesktopSettings DesktopSettings::parse(const std::vector<std::string>& values,
                                       std::vector<std::string>& errors) {
    return parse(values, errors, DesktopSettings{});
}

} // namespace roadlet
