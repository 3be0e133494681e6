// The closed years' archive names, and the names their writes leave on the
// way, without files.
#include <gtest/gtest.h>

#include "archives.hpp"

// Checks isArchiveName against a table of names and expected verdicts; each group of rows changes
// one part of an otherwise valid name, so a false verdict points at that part alone.
TEST(ArchiveNames, OnlyAYearsSpanOfRealMonthsWithAnOptionalRepeatNumberIsAnArchive) {
    struct Case {
        std::string name;
        bool archive;
    };
    // The row built with length 27 is the 26-character valid name followed by a NUL byte; building
    // it from a plain literal would stop at the NUL and turn it into the valid name.
    const Case cases[] = {
        {"books-2024-07_2025-06.json", true},
        {"books-2024-01_2024-12.json", true},
        {"books-0000-01_9999-12.json", true},
        {"books-2024-07_2025-06-2.json", true},
        {"books-2024-07_2025-06-10.json", true},
        {"books-2024-07_2025-06-999.json", true},
        // The repeat number: 2 to 999, written without leading zeros.
        {"books-2024-07_2025-06-1.json", false},
        {"books-2024-07_2025-06-0.json", false},
        {"books-2024-07_2025-06-02.json", false},
        {"books-2024-07_2025-06-1000.json", false},
        {"books-2024-07_2025-06-.json", false},
        {"books-2024-07_2025-06--2.json", false},
        {"books-2024-07_2025-06-2a.json", false},
        // Months 01-12, four-digit years, the pattern's separators.
        {"books-2024-00_2025-06.json", false},
        {"books-2024-13_2025-06.json", false},
        {"books-2024-07_2025-13.json", false},
        {"books-2024-7_2025-06.json", false},
        {"books-24-07_25-06.json", false},
        {"books-2024-07-2025-06.json", false},
        {"books-2024_07_2025_06.json", false},
        {"books-2024-07_2025-06", false},
        // Other extensions, letters' case, leftovers, other files.
        {"books-2024-07_2025-06.JSON", false},
        {"Books-2024-07_2025-06.json", false},
        {"books-2024-07_2025-06.json.tmp", false},
        {"books-2024-07_2025-06.json.0123456789abcdef.tmp", false},
        {"books-2024-07_2025-06.jsonx", false},
        {"books-2024-07_2025-06.txt", false},
        {"state-2024-07-01.json", false},
        {"state.json", false},
        {"", false},
        // Paths and escapes are never names.
        {"../books-2024-07_2025-06.json", false},
        {"x/books-2024-07_2025-06.json", false},
        {"books-2024-07_2025-06.json/", false},
        {"..\\books-2024-07_2025-06.json", false},
        {"books-2024-07_2025-06%2Ejson", false},
        {"books-2024-07_2025-06.json%00", false},
        {std::string("books-2024-07_2025-06.json\0", 27), false},
        {" books-2024-07_2025-06.json", false},
        {"books-2024-07_2025-06.json ", false},
        {"books-\xE0\xA7\xA8\xE0\xA7\xA6\xE0\xA7\xA8\xE0\xA7\xAA-07_2025-06.json", false},
    };
    for (const auto& c : cases) {
        // EXPECT_EQ does not stop the loop, so the trace is what ties each failure to its name in
        // the output.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isArchiveName(c.name), c.archive);
    }
}

// A leftover is a valid archive name plus ".tmp", or plus one dot-separated segment and ".tmp"; an
// invalid base such as month 13, two segments, a non-archive base or anything after ".tmp" all
// fail.
TEST(ArchiveNames, OnlyTheTemporaryFilesOfArchiveWritesAreLeftovers) {
    struct Case {
        std::string name;
        bool leftover;
    };
    const Case cases[] = {
        {"books-2024-07_2025-06.json.0123456789abcdef.tmp", true},
        {"books-2024-07_2025-06-3.json.0123456789abcdef.tmp", true},
        {"books-2024-07_2025-06.json.tmp", true},
        {"books-2024-07_2025-06.json", false},
        {"books-2024-13_2025-06.json.0123456789abcdef.tmp", false},
        {"books-2024-07_2025-06.json.a.b.tmp", false},
        {"notes.tmp", false},
        {"state.json.0123456789abcdef.tmp", false},
        {"books-2024-07_2025-06.json.0123456789abcdef.tmp.old", false},
    };
    // Each failing case is reported under its own name, just as in the archive-name loop above.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isArchiveTemporaryName(c.name), c.leftover);
    }
}

// The listing is compact JSON with no spaces, and the entries follow the input order as given.
TEST(ArchiveNames, TheListingNamesEachArchiveWithItsSizeInTheOrderGiven) {
    // An empty list still gives a valid JSON array rather than an empty string.
    EXPECT_EQ(archiveListingJson({}), "[]");
    // 3456789012345 is larger than any 32-bit count, so this row checks that the byte size is
    // written in full.
    EXPECT_EQ(archiveListingJson({{"books-2023-07_2024-06.json", 12},
                                  {"books-2024-07_2025-06.json", 3456789012345}}),
              R"([{"name":"books-2023-07_2024-06.json","bytes":12},)"
              R"({"name":"books-2024-07_2025-06.json","bytes":3456789012345}])");
}
