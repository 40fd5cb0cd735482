/*
 * Checks how settings text becomes a DesktopSettings value, read from the lines of a file or from
 * a list of command-line entries. Both forms of parse return a complete value in which a setting
 * holds what was read or else what it started with, from the defaults or a passed base. A bad
 * entry adds one message and reading goes on, so a caller learns of trouble from the error list
 * and not from the result.
 */
#include "bridge/desktop/DesktopSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace roadlet;
using Answer = DesktopSettings::Fill::Answer;

namespace {

TEST(DesktopSettings, ReadEveryKindOfLineAndSkipCommentsAndBlanks) {
    std::vector<std::string> errors;
    // The text packs in edge cases: no spaces around the equals sign, a remark after a value, a
    // Windows line ending after never, a space before a comma, and a last line without a newline.
    const DesktopSettings s = DesktopSettings::parse("# QA: a slow, stingy service\n"
                                                     "\n"
                                                     "video = nofill\n"
                                                     "  interstitial=error 1003   # throttled\n"
                                                     "banner = never\r\n"
                                                     "promo = fill\n"
                                                     "exit = error -7\n"
                                                     "load_delay = 2.5\n"
                                                     "video_length = 4\n"
                                                     "placements = 1, 22 ,333\n"
                                                     "analytics = off",
                                                     errors);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    // The doubled parentheses keep the comma inside the braces from splitting the macro argument.
    EXPECT_EQ(s.video, (DesktopSettings::Fill{Answer::NoFill, 0}));
    EXPECT_EQ(s.interstitial, (DesktopSettings::Fill{Answer::Error, 1003}));
    EXPECT_EQ(s.banner.answer, Answer::Never);
    EXPECT_EQ(s.promo.answer, Answer::Fill);
    EXPECT_EQ(s.exit, (DesktopSettings::Fill{Answer::Error, -7}));
    EXPECT_FLOAT_EQ(s.loadDelaySeconds, 2.5f);
    EXPECT_FLOAT_EQ(s.videoSeconds, 4.0f);
    EXPECT_EQ(s.placements, (std::vector<int>{1, 22, 333}));
    EXPECT_TRUE(s.knowsPlacement(22));
    EXPECT_FALSE(s.knowsPlacement(155458));
    EXPECT_FALSE(s.analytics);

    // The word any turns the filter off. A blank value is refused as a bad line, so a half-typed
    // setting can't open every placement.
    const DesktopSettings any = DesktopSettings::parse("placements = any", errors);
    EXPECT_TRUE(any.knowsPlacement(42)) << "an empty list knows every placement";
}

TEST(DesktopSettings, AnEmptyTextIsTheDefaultsWhichKnowTheGamesPlacements) {
    std::vector<std::string> errors;
    const DesktopSettings s = DesktopSettings::parse("", errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(s, DesktopSettings{});
    EXPECT_TRUE(s.knowsPlacement(155458));
    EXPECT_TRUE(s.knowsPlacement(160665));
    EXPECT_FALSE(s.knowsPlacement(1));
    EXPECT_EQ(s.video.answer, Answer::Fill);
    EXPECT_TRUE(s.analytics);
}

struct BadLine {
    const char* line;
    const char* says; // part of the message
};

TEST(DesktopSettings, ABadLineIsNamedByNumberAndLeavesItsSettingAsItWas) {
    const std::vector<BadLine> cases = {
        {"video = sometimes", "\"video\" is fill, nofill, never or error CODE, not \"sometimes\""},
        {"video = error", "\"video\" wants \"error CODE\""},
        {"video = error twelve", "\"video\" wants \"error CODE\""},
        {"video = error1001", "\"video\" wants \"error CODE\""},
        {"video = error 10.5", "\"video\" wants \"error CODE\""},
        {"load_delay = -1", "\"load_delay\" is seconds from 0 to 600, not \"-1\""},
        {"load_delay = soon", "\"load_delay\" is seconds"},
        {"load_delay = 601", "\"load_delay\" is seconds"},
        {"video_length = 0", "\"video_length\" is seconds from above 0"},
        {"video_length = nan", "\"video_length\" is seconds"},
        {"analytics = maybe", "\"analytics\" is on or off, not \"maybe\""},
        {"placements = 1,,2", "\"placements\" is \"any\" or whole numbers"},
        {"placements =", "\"placements\" is \"any\" or whole numbers"},
        {"vidoe = fill", "unknown setting \"vidoe\""},
        {"video fill", "expected key = value, got \"video fill\""},
    };
    for (const BadLine& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<std::string> errors;
        // The bad line sits third, after a setting and a remark, so the expected number 3 shows
        // that remarks count as lines. The nofill differs from the default fill, so a parse that
        // dropped earlier lines would be noticed.
        const std::string text = std::string("video = nofill\n# keep\n") + c.line + "\nload_delay = 1\n";
        const DesktopSettings s = DesktopSettings::parse(text, errors);
        // Stops unless there is exactly one message, which also keeps errors[0] below within
        // bounds.
        ASSERT_EQ(errors.size(), 1u);
        // rfind from position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(errors[0].rfind("ads settings line 3: ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(c.says), std::string::npos) << errors[0];
        EXPECT_EQ(s.video.answer, Answer::NoFill) << "the earlier good line stands";
        EXPECT_FLOAT_EQ(s.loadDelaySeconds, 1.0f) << "the later good line is read";
        EXPECT_FLOAT_EQ(s.videoSeconds, DesktopSettings{}.videoSeconds);
        EXPECT_TRUE(s.analytics);
        EXPECT_EQ(s.placements, DesktopSettings{}.placements);
    }
}

TEST(DesktopSettings, CommandLineValuesAreReadOnTopOfABaseAndNamedWhenBad) {
    std::vector<std::string> errors;
    DesktopSettings base;
    base.videoSeconds = 3.0f;
    // These entries have no line number, so the message quotes the whole entry instead. The spaces
    // around the exit entry are ignored.
    const DesktopSettings s = DesktopSettings::parse(
        std::vector<std::string>{"video=error 3000", "load_delay=later", " exit = nofill "}, errors, base);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("ads setting \"load_delay=later\": ", 0), 0u) << errors[0];
    EXPECT_EQ(s.video, (DesktopSettings::Fill{Answer::Error, 3000}));
    EXPECT_EQ(s.exit.answer, Answer::NoFill);
    EXPECT_FLOAT_EQ(s.videoSeconds, 3.0f) << "the base is kept where nothing is said";
    EXPECT_FLOAT_EQ(s.loadDelaySeconds, base.loadDelaySeconds);
}

} // namespace
