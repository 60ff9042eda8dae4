// The programs under a cap on their memory: a request larger than the bound is refused before it
// is read into memory, and memory that runs out all the same ends the program with its own words
// and exit status 2, never with an abort. The cap is set in the child process alone.

#include "program_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace velmarsund {
namespace {

namespace fs = std::filesystem;
using testing::RunProgram;

// AddressSanitizer reserves terabytes of address space for itself: a cap on it proves nothing there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

constexpr long long kMiB = 1 << 20;

class MemoryLimitsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (kSanitized) GTEST_SKIP() << "a cap on the address space means nothing under AddressSanitizer";
        dir_ = fs::temp_directory_path() / ("velmarsund-memory-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ignored;
        if (!dir_.empty()) fs::remove_all(dir_, ignored);
    }
    std::string Write(const std::string& name, const std::string& bytes) const {
        const fs::path path = dir_ / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    fs::path dir_;
};

// An annual request with `rows` hours given inline, as a year of them is written.
std::string HoursRequest(std::size_t rows) {
    std::string text = R"({"mode":"annual","Hours":[)";
    text.reserve(rows * 14 + 64);
    for (std::size_t i = 0; i < rows; ++i) text += i ? ",[-12.5,80,null]" : "[-12.5,80,null]";
    return text + "]}";
}

// One request within the bound, and costly to hold once read: a million tiny arrays.
std::string DenseRequest() {
    std::string text = R"({"x":[)";
    for (int i = 0; i < 1'000'000; ++i) text += i ? ",[0]" : "[0]";
    return text + "]}";
}

TEST_F(MemoryLimitsTest, EveryProgramEndsWithItsOwnWordsWhenARequestIsTooLargeOrMemoryRunsOut) {
    const std::string huge = Write("huge.json", HoursRequest(1'000'000)); // 15 MB
    const std::string junk = Write("junk.json", "[" + std::string(5'000'000, '[') + "]");
    const std::string dense = Write("dense.json", DenseRequest());
    ASSERT_LT(fs::file_size(dense), std::size_t{4} << 20);
    const std::string out = (dir_ / "out.pdf").string();
    struct Case {
        const char* what;
        std::string program;
        std::vector<std::string> arguments;
        long long memory;
        const char* says;
    };
    const Case cases[] = {
        {"rotorcalc, a million hours", ROTORCALC_PATH, {huge}, 150 * kMiB, "larger than 4 MiB"},
        {"rotorcalc, the same from standard input", ROTORCALC_PATH, {"-"}, 150 * kMiB, "larger than 4 MiB"},
        {"rotorcalc, memory runs out while it reads", ROTORCALC_PATH, {dense}, 80 * kMiB, "rotorcalc: out of memory\n"},
        {"rotorsheet, five megabytes of junk", ROTORSHEET_PATH, {junk, "-o", out}, 900 * kMiB, "larger than 4 MiB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string input = c.arguments.front() == "-" ? huge : "/dev/null";
        const testing::ProgramResult run = RunProgram(c.program, c.arguments, input, -1, c.memory);
        EXPECT_EQ(run.exitCode, 2) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("terminate"), std::string::npos) << run.err;
        EXPECT_LT(run.err.size(), 400u) << run.err;
    }
    EXPECT_FALSE(fs::exists(out));
}

// The bound leaves room: a full leap year of hours at full precision is read and answered.
TEST_F(MemoryLimitsTest, AFullYearOfHoursIsWellWithinTheBound) {
    std::string text = R"({"mode":"annual","Diameter":1000,"Profile":"E20","Hours":[)";
    for (std::size_t i = 0; i < 8784; ++i)
        text += std::string(i ? "," : "") + "[-12.345678901234567,87.65432109876543,101325.12345678901]";
    text += "]}";
    ASSERT_LT(text.size() * 4, std::size_t{4} << 20) << "four years of hours fit the bound";
    const testing::ProgramResult run = RunProgram(ROTORCALC_PATH, {Write("year.json", text)}, "/dev/null", -1, 300 * kMiB);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(run.err.empty()) << run.err;
}

} // namespace
} // namespace velmarsund
