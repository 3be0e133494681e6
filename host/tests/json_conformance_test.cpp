// The well-formedness check against the public JSON conformance corpus
// (JSONTestSuite's test_parsing): y_ accepted, n_ refused, i_ answered.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "state_store.hpp"

namespace fs = std::filesystem;

TEST(JsonConformance, AcceptsEveryYesRefusesEveryNoAndSurvivesTheRest) {
    fs::path corpus = fs::path(JSON_TEST_SUITE_DIR) / "test_parsing";
    if (!fs::is_directory(corpus)) GTEST_SKIP() << "no corpus at " << corpus;
    int yes = 0, no = 0, either = 0;
    for (const auto& entry : fs::directory_iterator(corpus)) {
        std::string name = entry.path().filename().string();
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        bool accepted = isWellFormedJson(bytes.str());
        if (name.rfind("y_", 0) == 0) {
            EXPECT_TRUE(accepted) << name;
            ++yes;
        } else if (name.rfind("n_", 0) == 0) {
            EXPECT_FALSE(accepted) << name;
            ++no;
        } else {
            ++either;  // either verdict is right; reaching here means no crash
        }
    }
    EXPECT_GT(yes, 0);
    EXPECT_GT(no, 0);
    EXPECT_GT(either, 0);
}
