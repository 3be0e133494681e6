// The well-formedness check: tables of texts that pass and fail, the public
// JSON conformance corpus (JSONTestSuite's test_parsing: y_ accepted, n_
// refused, i_ answered), and the same verdicts whatever pieces the text
// arrives in.
#include "json_check.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The verdict on a text fed in pieces of the given sizes, the last one repeated.
bool verdictInPieces(const std::string& text, const std::vector<std::size_t>& sizes) {
    // A fresh checker for each call, so nothing carries over from one cutting of the text to the
    // next.
    JsonCheck check;
    std::size_t at = 0, i = 0;
    bool going = true;
    while (at < text.size() && going) {
        // The size index stops at the last entry, which then repeats. For example, sizes {3, 5} on
        // a 12-byte text give pieces of 3, 5 and 5 bytes, and the last piece holds only the 4
        // bytes left.
        std::size_t n = sizes[std::min(i++, sizes.size() - 1)];
        // substr clamps the count to what remains, so a piece of size 0 feeds an empty view and an
        // oversized last piece just takes the rest.
        going = check.feed(std::string_view(text).substr(at, n));
        at += n;
    }
    // finish is consulted only when no feed refused. An empty text never enters the loop and is
    // judged by finish alone.
    return going && check.finish();
}

// Every way of cutting a short text in two, and byte by byte.
void expectSameVerdictInAnyPieces(const std::string& text, bool whole) {
    // The single size 1 repeats, so each byte is its own feed.
    EXPECT_EQ(verdictInPieces(text, {1}), whole) << "byte by byte";
    // A text of at most 4096 bytes is cut at every position from 0 to its size. A longer one gets
    // 65 cuts spread evenly.
    std::size_t cuts = text.size() <= 4096 ? text.size() : 64;
    for (std::size_t cut = 0; cut <= cuts; ++cut) {
        // For a 10000-byte text, cut 32 of 64 lands at 32 * 10000 / 64 = 5000, and cut 64 at the
        // very end.
        std::size_t at = text.size() <= 4096 ? cut : cut * text.size() / cuts;
        // The first piece ends at the cut and the rest comes in one piece. A cut at 0 or at the
        // end feeds an empty piece. ASSERT ends this helper at the first cut that disagrees.
        ASSERT_EQ(verdictInPieces(text, {at, text.size()}), whole) << "cut at " << at;
    }
}

// Binary mode keeps the bytes exactly as stored, since corpus files may hold bytes that are not
// UTF-8 or line endings that must not be translated.
std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

}  // namespace

TEST(WellFormedJson, OneValueWithOptionalSpacePasses) {
    const char* good[] = {
        "{}",
        "[]",
        "null",
        "true",
        "false",
        "0",
        "-0",
        "1.5e-3",
        "-12E+2",
        "\"\"",
        " \t\r\n{\"a\" : [1, {\"b\": null}] }\n ",
        "\"\\u00e9\\n\\\"\"",
        "\"ভেস্কো\"",
        "\"\xf0\x9f\x94\xa8\"",
        "[[[[[]]]]]",
        "{\"a\":{\"a\":{}}}",
    };
    // EXPECT goes on through the whole table, and each failure names the text.
    for (const char* text : good) EXPECT_TRUE(isWellFormedJson(text)) << text;
}

TEST(WellFormedJson, AnythingElseFails) {
    const char* bad[] = {
        "",
        " ",
        "{} {}",
        "1 2",
        "{",
        "[1,]",
        "{\"a\":1,}",
        "{\"a\"}",
        "{a:1}",
        "[01]",
        "[1.]",
        "[.5]",
        "[1e]",
        "[+1]",
        "nul",
        "True",
        "'x'",
        "\"\\x\"",
        "\"\\u12\"",
        "\"a\nb\"",
        "\"\xff\"",
        "\"\xc0\x80\"",
        "\"\xed\xa0\x80\"",
        "\"\xf4\x90\x80\x80\"",
        "[1]]",
        "]",
        "{\"a\":1}}",
        "[\"a\",]",
        "\"abc",
    };
    for (const char* text : bad) EXPECT_FALSE(isWellFormedJson(text)) << text;
}

TEST(WellFormedJson, NestingUpToTheLimitPassesAndDeeperIsRefusedAtOnce) {
    const std::size_t limit = kJsonDepthLimit;
    ASSERT_EQ(limit, 10'000u);
    // Exactly the limit of nested arrays passes.
    EXPECT_TRUE(isWellFormedJson(std::string(limit, '[') + std::string(limit, ']')));
    // One more level is refused.
    EXPECT_FALSE(isWellFormedJson(std::string(limit + 1, '[') + std::string(limit + 1, ']')));
    std::string objects;
    for (std::size_t i = 0; i < limit; ++i) objects += "{\"a\":";
    EXPECT_TRUE(isWellFormedJson(objects + "1" + std::string(limit, '}')));
    // The same chain of objects wrapped in one more array reaches limit + 1 levels, counting
    // arrays and objects together.
    EXPECT_FALSE(isWellFormedJson("[" + objects + "1" + std::string(limit, '}') + "]"));
    // Refused as soon as the nesting goes too deep: the rest is never looked at.
    JsonCheck check;
    // Exactly the limit of open brackets, with nothing closed yet, is still acceptable.
    EXPECT_TRUE(check.feed(std::string(limit, '[')));
    EXPECT_FALSE(check.feed("["));
    // Once refused, the checker stays refused, even for a byte that would close a level.
    EXPECT_FALSE(check.feed("]"));
}

TEST(WellFormedJson, PiecesCutAnywhereGiveTheVerdictOfTheWhole) {
    const std::pair<std::string, bool> cases[] = {
        {" {\"a\" : [1, -2.5e+10, {\"b\": null}, true, false] }\n", true},
        {"\"ভেস্কো \\u0041\\n \xf0\x9f\x94\xa8 plain text that is long enough\"", true},
        {"[0, 10, 1.25, -0, 3E7, 4e-2]", true},
        {"123", true},
        {"[1, 2", false},
        {"\"\xe0\xa6\"", false},
        {"\"\\u12x4\"", false},
        {"[01]", false},
        {"{\"a\":1}{}", false},
        {"-", false},
        {"tru", false},
        {"1.", false},
    };
    for (const auto& [text, want] : cases) {
        SCOPED_TRACE(text);
        // The whole-text verdict is checked first, so a wrong expectation in the table is not
        // mistaken for a piecing fault.
        ASSERT_EQ(isWellFormedJson(text), want);
        expectSameVerdictInAnyPieces(text, want);
    }
}

TEST(JsonConformance, AcceptsEveryYesRefusesEveryNoAndSurvivesTheRestInAnyPieces) {
    fs::path corpus = fs::path(JSON_TEST_SUITE_DIR) / "test_parsing";
    // The corpus directory comes from the build's JSON_TEST_SUITE_DIR. Without it, the test is
    // skipped rather than failed.
    if (!fs::is_directory(corpus)) GTEST_SKIP() << "no corpus at " << corpus;
    int yes = 0, no = 0, either = 0;
    for (const auto& entry : fs::directory_iterator(corpus)) {
        std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        std::string bytes = bytesOf(entry.path());
        bool accepted = isWellFormedJson(bytes);
        // rfind from position 0 matches only at the start, so this is a prefix test.
        if (name.rfind("y_", 0) == 0) {
            EXPECT_TRUE(accepted);
            ++yes;
        } else if (name.rfind("n_", 0) == 0) {
            EXPECT_FALSE(accepted);
            ++no;
        } else {
            // An i_ file's verdict is still checked for sameness across pieces just below.
            ++either;  // either verdict is right; reaching here means no crash
        }
        expectSameVerdictInAnyPieces(bytes, accepted);
    }
    // These counts make sure the directory really held each kind of file, so an empty or misnamed
    // corpus cannot pass unnoticed.
    EXPECT_GT(yes, 0);
    EXPECT_GT(no, 0);
    EXPECT_GT(either, 0);
}
