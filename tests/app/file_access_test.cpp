// Files by name: what may be read (only regular files, never waiting on a pipe), what a read or a
// write failure says, and several files replaced all or none.

#include "file_access.h"
#include "file_size_limit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmarsund {
namespace {

namespace fs = std::filesystem;

// Each test gets its own fresh temporary directory, and TearDown deletes it with everything
// inside, so no test sees another's files.
class FileAccessTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp overwrites the XXXXXX in place, which is why the name is a writable array rather
        // than a pointer to a literal.
        char name[] = "/tmp/velmarsund-access-XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        dir_ = name;
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path Path(const std::string& name) const { return dir_ / name; }
    fs::path Write(const std::string& name, const std::string& bytes) const {
        // The unnamed stream is flushed and closed at the end of this statement, so the file is
        // complete before any test reads it.
        std::ofstream(Path(name), std::ios::binary) << bytes;
        return Path(name);
    }
    // Maps every entry's name to its bytes; comparing two snapshots shows both changed contents
    // and any extra file, such as a leftover temporary.
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            std::ifstream in(entry.path(), std::ios::binary);
            files[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
        }
        return files;
    }

    fs::path dir_;
};

TEST_F(FileAccessTest, OnlyRegularFilesAreReadAndNothingWaits) {
    Write("plain", "text");
    // A FIFO with no writer would block a plain open for reading, so the NotRegular result also
    // shows the read returned without waiting.
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
    fs::create_symlink(Path("plain"), Path("link"));
    fs::create_symlink(Path("pipe"), Path("pipe-link"));
    fs::create_symlink(Path("nowhere"), Path("dangling"));
    // Links to a device whose reads never end; it must be refused as NotRegular rather than read
    // until the limit.
    fs::create_symlink("/dev/zero", Path("device-link"));
    struct Case {
        fs::path path;
        ReadFault fault;
        const char* reason;
    };
    // Links are followed: a link to the regular file reads like the file, while a link to a pipe
    // or a device is refused. The reason is the errno text for system failures, and /proc/self/mem
    // is expected to get past the type check and fail only when it is read.
    const Case cases[] = {
        {Path("plain"), ReadFault::None, ""},
        {Path("link"), ReadFault::None, ""},
        {Path("pipe"), ReadFault::NotRegular, "not a regular file"},
        {Path("pipe-link"), ReadFault::NotRegular, "not a regular file"},
        {Path("device-link"), ReadFault::NotRegular, "not a regular file"},
        {dir_, ReadFault::NotRegular, "Is a directory"},
        {Path("dangling"), ReadFault::System, "No such file or directory"},
        {"/proc/self/mem", ReadFault::System, "Input/output error"},
    };
    for (const Case& c : cases) {
        const FileRead read = ReadRegularFile(c.path, 100);
        EXPECT_EQ(read.fault, c.fault) << c.path;
        EXPECT_EQ(read.reason, c.reason) << c.path;
        // On any fault the bytes are expected to be empty, not a partial read.
        EXPECT_EQ(read.bytes, c.fault == ReadFault::None ? "text" : "") << c.path;
    }
    // One byte over the limit.
    Write("large", std::string(101, 'x'));
    // The limit is an inclusive maximum: 101 bytes with a limit of 101 is read whole, and with 100
    // it is TooLarge.
    EXPECT_EQ(ReadRegularFile(Path("large"), 101).bytes.size(), 101u);
    EXPECT_EQ(ReadRegularFile(Path("large"), 100).fault, ReadFault::TooLarge);
}

TEST_F(FileAccessTest, AReadErrorEndsAStreamAndIsKept) {
    // A read at offset 0 of this process's memory fails with EIO, which gives a real read error on
    // a descriptor.
    const int fd = ::open("/proc/self/mem", O_RDONLY);
    ASSERT_GE(fd, 0);
    DescriptorBuffer buffer(fd);
    std::istream in(&buffer);
    std::string text;
    // The failed read ends the stream instead of looking like end of file, and Error keeps the
    // errno for later.
    EXPECT_FALSE(std::getline(in, text));
    EXPECT_EQ(buffer.Error(), EIO);
    ::close(fd);
}

TEST_F(FileAccessTest, ADiskFullAfterTwoOfFiveFilesChangesNone) {
    std::vector<FileContent> files;
    for (int i = 1; i <= 5; ++i) {
        Write("page-" + std::to_string(i), "old " + std::to_string(i));
        // Files 1 and 2 get 1000 bytes each and files 3 to 5 get 5000, so under a 2000-byte limit
        // the third write is the first to fail.
        files.push_back({Path("page-" + std::to_string(i)), std::string(i <= 2 ? 1000 : 5000, 'n')});
    }
    const auto before = Files();

    // Writes beyond 2000 bytes of one file fail: the first two files fit, the third does not.
    std::string reason;
    bool written = false;
    {
        // The limit holds only inside this block, so the retry further down runs without it;
        // Active is asserted so the test cannot pass with no limit applied.
        const testing::FileSizeLimit limit(2000);
        ASSERT_TRUE(limit.Active());
        written = WriteFilesAtomically(files, reason);
    }

    EXPECT_FALSE(written);
    EXPECT_EQ(reason, SystemReason(EFBIG));
    EXPECT_EQ(Files(), before) << "no file changed, no temporary file left";

    // The same files then succeed, so the earlier failure came from the limit alone, and the size
    // check shows no temporary file was left behind.
    ASSERT_TRUE(WriteFilesAtomically(files, reason)) << reason;
    EXPECT_EQ(Files().at("page-5"), std::string(5000, 'n'));
    EXPECT_EQ(Files().size(), 5u);
}

TEST_F(FileAccessTest, SpecialFilesAreNoOutput) {
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
    fs::create_symlink("/dev/null", Path("device-link"));
    fs::create_directory(Path("folder"));
    for (const char* name : {"pipe", "device-link", "folder"}) {
        std::string reason;
        // The first file would be fine: it is not written either.
        EXPECT_FALSE(WriteFilesAtomically({{Path("fine"), "x"}, {Path(name), "x"}}, reason)) << name;
        EXPECT_EQ(reason, std::string(name) == "folder" ? "Is a directory" : "not a regular file");
        EXPECT_FALSE(fs::exists(Path("fine")));
    }
    EXPECT_TRUE(fs::is_fifo(Path("pipe")));
    EXPECT_EQ(fs::read_symlink(Path("device-link")), "/dev/null");
    EXPECT_TRUE(fs::is_directory(Path("folder")));
}

// A link is kept whether its file is there or not: a dangling link's file is made where it points
// (through a chain of links, relative to each link's folder); links that name each other are
// refused and left as they are.
TEST_F(FileAccessTest, ALinkIsKeptAndALoopRefused) {
    fs::create_directory(Path("pages"));
    fs::create_symlink("pages/sheet.pdf", Path("first"));
    fs::create_symlink("first", Path("second"));
    fs::create_symlink("loop-b", Path("loop-a"));
    fs::create_symlink("loop-a", Path("loop-b"));
    std::string reason;
    // The write follows second to first to pages/sheet.pdf, each relative target resolved from its
    // link's folder, and leaves both links in place.
    ASSERT_TRUE(WriteFilesAtomically({{Path("second"), "pdf"}}, reason)) << reason;
    EXPECT_EQ(fs::read_symlink(Path("second")), "first");
    EXPECT_EQ(fs::read_symlink(Path("first")), "pages/sheet.pdf");
    std::ifstream written(Path("pages/sheet.pdf"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), "pdf");

    EXPECT_FALSE(WriteFilesAtomically({{Path("fine"), "x"}, {Path("loop-a"), "x"}}, reason));
    EXPECT_EQ(reason, SystemReason(ELOOP));
    EXPECT_FALSE(fs::exists(Path("fine")));
    EXPECT_EQ(fs::read_symlink(Path("loop-a")), "loop-b");
    EXPECT_EQ(fs::read_symlink(Path("loop-b")), "loop-a");
}

} // namespace
} // namespace velmarsund
