// Every stored input of every fuzz target, run once through its target: each input that once
// made a target fail (fuzz/regressions/<target>/) is its own test, and each target's seed corpus
// (fuzz/corpus/<target>/) is one test. A target aborts on a broken property; the sanitizers
// abort on memory errors, undefined behaviour and leaks; ctest's time-out catches a hang.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzTarget.h"

// Allocations beyond what any target may need count as a finding, as they do for the fuzzer.
extern "C" const char* __asan_default_options() { return "max_allocation_size_mb=512:allocator_may_return_null=0"; }

namespace {

namespace fs = std::filesystem;

struct Input {
    std::string target;
    fs::path file;
};

void PrintTo(const Input& input, std::ostream* out) { *out << input.target << "/" << input.file.filename().string(); }

std::vector<std::string> TargetNames() {
    std::vector<std::string> names;
    std::stringstream list(GAME_FUZZ_TARGET_NAMES);
    for (std::string name; std::getline(list, name, ',');) names.push_back(name);
    return names;
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().filename().string()[0] != '.') files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<Input> Regressions() {
    std::vector<Input> inputs;
    for (const auto& target : TargetNames())
        for (const auto& file : FilesIn(fs::path(GAME_FUZZ_DIR) / "regressions" / target))
            inputs.push_back({target, file});
    return inputs;
}

std::vector<uint8_t> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void RunInput(const std::string& target, const fs::path& file) {
    auto found = fuzz::Targets().find(target);
    ASSERT_NE(found, fuzz::Targets().end()) << "no fuzz target named " << target;
    auto bytes = ReadFile(file);
    SCOPED_TRACE(file.string());
    found->second(bytes.data(), bytes.size());
}

std::string TestName(const testing::TestParamInfo<Input>& info) {
    std::string name = info.param.target + "_" + info.param.file.filename().string();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

class FuzzRegression : public testing::TestWithParam<Input> {};

TEST_P(FuzzRegression, RunsClean) { RunInput(GetParam().target, GetParam().file); }

INSTANTIATE_TEST_SUITE_P(Inputs, FuzzRegression, testing::ValuesIn(Regressions()), TestName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FuzzRegression);

class FuzzSeeds : public testing::TestWithParam<std::string> {};

TEST_P(FuzzSeeds, RunClean) {
    auto files = FilesIn(fs::path(GAME_FUZZ_DIR) / "corpus" / GetParam());
    ASSERT_FALSE(files.empty()) << "fuzz target " << GetParam() << " has no seed corpus";
    for (const auto& file : files) RunInput(GetParam(), file);
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzSeeds, testing::ValuesIn(TargetNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// Every target of the list is built into this executable, and every corpus folder has its target.
TEST(FuzzTargets, ListMatchesTheBuiltTargetsAndTheCorpus) {
    auto names = TargetNames();
    for (const auto& name : names) EXPECT_TRUE(fuzz::Targets().count(name)) << name << " is listed but not built";
    EXPECT_EQ(fuzz::Targets().size(), names.size());
    for (const char* folder : {"corpus", "regressions"}) {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(fs::path(GAME_FUZZ_DIR) / folder, ec))
            EXPECT_TRUE(!entry.is_directory() ||
                        std::find(names.begin(), names.end(), entry.path().filename().string()) != names.end())
                << folder << "/" << entry.path().filename().string() << " belongs to no fuzz target";
    }
}

}  // namespace
