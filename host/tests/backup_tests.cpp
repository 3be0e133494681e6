// The automatic copies' names and the rule that thins them out, without files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>

#include "backups.hpp"

namespace {

std::string day(int y, int m, int d) {
    char text[32];
    std::snprintf(text, sizeof text, "state-%04d-%02d-%02d.json", y, m, d);
    return text;
}

std::set<std::string> removedBy(const std::vector<std::string>& names, BackupTime today) {
    auto removed = backupsToRemove(names, today);
    std::set<std::string> set(removed.begin(), removed.end());
    EXPECT_EQ(set.size(), removed.size()) << "a name chosen twice";
    return set;
}

// Names in the folder that are not copies: never chosen, whatever their age.
const std::vector<std::string> kStrangers = {
    "notes.txt",
    "state.json",
    "state-2020-01-01.json.tmp",
    "state-2020-1-01.json",
    "state-2020-01-01.JSON",
    "state-2020-01-01-1200.json",
    "old-state-2020-01-01.json",
};

}  // namespace

TEST(BackupNames, OnlyTheTwoPatternsWithRealFieldRangesAreCopies) {
    struct Case {
        std::string name;
        bool copy;
        BackupTime when;
        bool timed;
    };
    const Case cases[] = {
        {"state-2026-03-01.json", true, {2026, 3, 1}, false},
        {"state-2026-12-31-235959.json", true, {2026, 12, 31, 23, 59, 59}, true},
        {"state-2026-01-09-000000.json", true, {2026, 1, 9, 0, 0, 0}, true},
        {"state-2026-13-01.json", false, {}, false},
        {"state-2026-00-10.json", false, {}, false},
        {"state-2026-01-32.json", false, {}, false},
        {"state-2026-01-00.json", false, {}, false},
        {"state-2026-01-01-240000.json", false, {}, false},
        {"state-2026-01-01-126000.json", false, {}, false},
        {"state-2026-01-01-120060.json", false, {}, false},
        {"state-2026-01-01_120000.json", false, {}, false},
        {"state-2026-01-01.json.tmp", false, {}, false},
        {"state-2026-01-01.jsom", false, {}, false},
        {"State-2026-01-01.json", false, {}, false},
        {"state-+026-01-01.json", false, {}, false},
        {"state-2026-01-01/../../state.json", false, {}, false},
        {"..\\state-2026-01-01.json", false, {}, false},
        {"", false, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto parsed = parseBackupName(c.name);
        ASSERT_EQ(parsed.has_value(), c.copy);
        if (!parsed) continue;
        EXPECT_EQ(parsed->timed, c.timed);
        const BackupTime& t = parsed->when;
        EXPECT_EQ(std::vector<int>({t.year, t.month, t.day, t.hour, t.minute, t.second}),
                  std::vector<int>({c.when.year, c.when.month, c.when.day, c.when.hour,
                                    c.when.minute, c.when.second}));
        EXPECT_EQ(backupName(t, parsed->timed), c.name);
    }
}

// 45 daily copies over three months, every other day from January 1st to
// March 30th: the 30 newest dates stay; of the 15 older ones (all January)
// only the newest stays.
TEST(BackupRetention, FortyFiveDailyCopiesOverThreeMonths) {
    std::vector<std::string> names = kStrangers;
    for (int m = 1; m <= 3; ++m)
        for (int d = (m == 2 ? 2 : (m == 3 ? 2 : 1)); d <= 31; d += 2)
            if (!(m == 2 && d > 28)) names.push_back(day(2026, m, d));
    ASSERT_EQ(names.size(), kStrangers.size() + 45);
    std::reverse(names.begin(), names.end());  // the order given plays no part

    std::set<std::string> expected;
    for (int d = 1; d <= 27; d += 2) expected.insert(day(2026, 1, d));
    EXPECT_EQ(removedBy(names, {2026, 4, 1}), expected);

    // A day later with the new day's copy: one more date, so January 31st
    // leaves the 30 and keeps its place only as January's newest copy, and
    // January 29th goes.
    names.push_back(day(2026, 4, 2));
    expected.insert(day(2026, 1, 29));
    EXPECT_EQ(removedBy(names, {2026, 4, 2}), expected);
}

// Two years of copies: daily ones for the last month, two a month before
// that, timed copies among both.
TEST(BackupRetention, OlderCopiesKeepTheNewestOfEachOfTwelveMonths) {
    std::vector<std::string> names = kStrangers;
    names.push_back(day(2026, 3, 31));  // today's, just made
    for (int d = 1; d <= 30; ++d) names.push_back(day(2026, 3, d));
    // Timed copies of a date among the newest: the date counts once.
    names.push_back("state-2026-03-15-101500.json");
    names.push_back("state-2026-03-15-183000.json");
    // Fourteen months before, a copy on the 5th and on the 25th.
    std::vector<std::pair<int, int>> months;
    for (int y = 2025, m = 1; y < 2026 || m <= 2; m = m % 12 + 1, y += m == 1) months.push_back({y, m});
    ASSERT_EQ(months.size(), 14u);
    for (auto [y, m] : months) {
        names.push_back(day(y, m, 5));
        names.push_back(day(y, m, 25));
    }
    // A timed copy after June 25th's daily one is June's newest.
    names.push_back("state-2025-06-25-090000.json");

    // The 30 newest dates are March 2nd to 31st. Older: March 1st (March's
    // newest) and the 14 months, of which the 11 newest keep their 25th
    // (June its timed copy); January to March 2025 keep nothing.
    std::set<std::string> expected;
    for (auto [y, m] : months) {
        expected.insert(day(y, m, 5));
        if (y == 2025 && m <= 3) expected.insert(day(y, m, 25));
    }
    expected.insert(day(2025, 6, 25));
    EXPECT_EQ(removedBy(names, {2026, 3, 31}), expected);
}

TEST(BackupRetention, CopiesOfTodayOrLaterAlwaysStayAndFewCopiesAllStay) {
    // A clock set back: copies dated after today stay, and so does today's.
    std::vector<std::string> names;
    for (int d = 1; d <= 28; ++d) names.push_back(day(2030, 2, d));
    for (int d = 1; d <= 5; ++d) names.push_back(day(2030, 3, d));
    names.push_back("state-2026-05-01-080000.json");
    names.push_back(day(2026, 5, 1));
    names.push_back(day(2026, 4, 30));
    names.push_back(day(2026, 4, 29));
    EXPECT_EQ(removedBy(names, {2026, 5, 1}), std::set<std::string>({day(2026, 4, 29)}));

    EXPECT_TRUE(backupsToRemove({day(2026, 1, 1), day(2020, 6, 1), "x.json"}, {2026, 1, 2}).empty());
    EXPECT_TRUE(backupsToRemove({}, {2026, 1, 2}).empty());
}
