// The file access of file_access.h on Windows: the same rules through the C runtime's descriptors
// and the Win32 calls for what it lacks. Names are UTF-8, as the programs take them on Windows.

#include "file_access.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

namespace velmarsund {
namespace {

namespace fs = std::filesystem;

// The failed result carries no bytes, only the fault and the reason.
FileRead Failed(ReadFault fault, std::string reason) {
    FileRead result;
    result.fault = fault;
    result.reason = std::move(reason);
    return result;
}

// _read takes an unsigned count and returns an int, so one call asks for at most 2^30 bytes.
int ReadSome(int fd, char* data, std::size_t size) {
    const unsigned chunk = static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30));
    return ::_read(fd, data, chunk);
}

// Gives the words for a GetLastError code, whereas SystemReason takes an errno.
std::string Win32Reason(DWORD error) {
    return std::system_category().message(static_cast<int>(error));
}

bool IsRegular(const struct _stat64& info) { return (info.st_mode & _S_IFMT) == _S_IFREG; }
bool IsFolder(const struct _stat64& info) { return (info.st_mode & _S_IFMT) == _S_IFDIR; }

} // namespace

std::string SystemReason(int error) {
    return std::strerror(error);
}

// Binary mode stops the runtime from turning \n into \r\n on output and back on input.
void UseBinaryStandardStreams() {
    ::_setmode(::_fileno(stdin), _O_BINARY);
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
}

// The argument's bytes are taken as UTF-8 through a u8string.
fs::path PathFromArgument(const std::string& name) {
    return fs::path(std::u8string(name.begin(), name.end()));
}

void CloseDescriptor(int fd) { ::_close(fd); }

// Same checks as on POSIX: stat refuses a folder or device, and then fstat checks the descriptor
// that was actually opened.
int OpenRegularFile(const fs::path& path, ReadFault& fault, std::string& reason) {
    struct _stat64 info {};
    if (::_wstat64(path.c_str(), &info) != 0) {
        fault = ReadFault::System;
        reason = SystemReason(errno);
        return -1;
    }
    if (IsFolder(info)) {
        fault = ReadFault::NotRegular;
        reason = "Is a directory";
        return -1;
    }
    if (!IsRegular(info)) {
        fault = ReadFault::NotRegular;
        reason = kNotRegularReason;
        return -1;
    }
    const int fd = ::_wopen(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    if (fd < 0) {
        fault = ReadFault::System;
        reason = SystemReason(errno);
        return -1;
    }
    if (::_fstat64(fd, &info) != 0 || !IsRegular(info)) {
        ::_close(fd);
        fault = ReadFault::NotRegular;
        reason = kNotRegularReason;
        return -1;
    }
    fault = ReadFault::None;
    reason.clear();
    return fd;
}

FileRead ReadRegularFile(const fs::path& path, std::size_t limit) {
    ReadFault fault = ReadFault::None;
    std::string reason;
    const int fd = OpenRegularFile(path, fault, reason);
    if (fd < 0) return Failed(fault, reason);
    // No size test comes before reading: ReadDescriptor alone holds the limit.
    FileRead result = ReadDescriptor(fd, limit);
    ::_close(fd);
    return result;
}

FileRead ReadDescriptor(int fd, std::size_t limit) {
    FileRead result;
    std::string& bytes = result.bytes;
    constexpr std::size_t kChunk = 1 << 16;
    for (;;) {
        const std::size_t at = bytes.size();
        const std::size_t want = std::min(kChunk, limit + 1 - at);
        bytes.resize(at + want);
        const int n = ReadSome(fd, bytes.data() + at, want);
        if (n < 0) return Failed(ReadFault::System, SystemReason(errno));
        bytes.resize(at + static_cast<std::size_t>(n));
        if (n == 0) return result;
        // Here TooLarge keeps the first limit bytes: with a limit of 100, a file of 150 reads 101
        // bytes, keeps 100 and reports TooLarge.
        if (bytes.size() > limit) {
            bytes.resize(limit);
            result.fault = ReadFault::TooLarge;
            result.reason = "larger than " + std::to_string(limit) + " bytes";
            return result;
        }
    }
}

DescriptorBuffer::int_type DescriptorBuffer::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    // After a failed read, every call ends the input, and the errno stays in error_.
    if (error_ != 0) return traits_type::eof();
    const int n = ReadSome(fd_, buffer_, sizeof buffer_);
    if (n < 0) error_ = errno;
    if (n <= 0) return traits_type::eof();
    setg(buffer_, buffer_, buffer_ + n);
    return traits_type::to_int_type(*gptr());
}

bool WriteFilesAtomically(const std::vector<FileContent>& files, std::string& reason) {
    std::vector<fs::path> temporaries;
    const auto discard = [&] {
        for (const fs::path& t : temporaries) ::DeleteFileW(t.c_str());
    };
    for (const FileContent& file : files) {
        struct _stat64 info {};
        // Every existing name is checked before any temporary is made, so a refused name leaves
        // nothing behind; a name that is not there passes.
        if (::_wstat64(file.path.c_str(), &info) == 0 && !IsRegular(info)) {
            reason = IsFolder(info) ? std::string("Is a directory") : std::string(kNotRegularReason);
            return false;
        }
    }
    for (const FileContent& file : files) {
        fs::path folder = file.path.parent_path();
        if (folder.empty()) folder = ".";
        fs::path temporary;
        HANDLE handle = INVALID_HANDLE_VALUE;
        for (unsigned n = 0; n < 1000 && handle == INVALID_HANDLE_VALUE; ++n) {
            temporary = folder / (L"." + file.path.filename().wstring() + L"." +
                                  std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(n));
            handle = ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                   nullptr);
            if (handle == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_EXISTS) break;
        }
        if (handle == INVALID_HANDLE_VALUE) {
            reason = Win32Reason(::GetLastError());
            discard();
            return false;
        }
        // Recorded at once, so discard deletes it on any later failure.
        temporaries.push_back(temporary);
        std::size_t done = 0;
        bool ok = true;
        // WriteFile may write less than asked, so the loop goes on from done; each chunk stays at
        // or under 2^30 bytes to fit a DWORD.
        while (ok && done < file.bytes.size()) {
            DWORD written = 0;
            const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(file.bytes.size() - done, 1u << 30));
            ok = ::WriteFile(handle, file.bytes.data() + done, chunk, &written, nullptr) != 0;
            done += written;
        }
        ok = ok && ::FlushFileBuffers(handle) != 0;
        // The error is taken before CloseHandle, which may change the last error.
        const DWORD error = ok ? 0 : ::GetLastError();
        ::CloseHandle(handle);
        if (!ok) {
            reason = Win32Reason(error);
            discard();
            return false;
        }
    }
    // Every file is whole on disk: now they take their names.
    for (std::size_t i = 0; i < files.size(); ++i) {
        // MOVEFILE_WRITE_THROUGH returns only when the move is on disk; an existing file is
        // replaced.
        if (!::MoveFileExW(temporaries[i].c_str(), files[i].path.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            reason = Win32Reason(::GetLastError());
            // The first i temporaries have been moved to their names and are no longer there;
            // discard deletes the rest.
            temporaries.erase(temporaries.begin(), temporaries.begin() + static_cast<std::ptrdiff_t>(i));
            discard();
            return false;
        }
    }
    return true;
}

std::vector<fs::path> RemoveNumberedFilesAbove(const fs::path& folder, const std::string& stem,
                                               const std::string& suffix, std::size_t count) {
    std::vector<fs::path> removed;
    const fs::path where = folder.empty() ? fs::path(".") : folder;
    std::error_code error;
    // When the folder cannot be opened, the iterator starts empty and nothing is removed.
    for (const fs::directory_entry& entry : fs::directory_iterator(where, error)) {
        // The name is compared with stem and suffix as UTF-8 bytes.
        const std::u8string u8 = entry.path().filename().u8string();
        const std::string name(u8.begin(), u8.end());
        if (name.size() <= stem.size() + suffix.size() || !name.starts_with(stem) || !name.ends_with(suffix))
            continue;
        const std::string digits = name.substr(stem.size(), name.size() - stem.size() - suffix.size());
        // With stem log, suffix .txt and count 3, log12.txt goes, and log007.txt is skipped for
        // its leading zero.
        if (digits.size() > 18 || digits.front() == '0' ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        if (std::stoull(digits) <= count) continue;
        std::error_code kind;
        // is_regular_file follows a link, so the is_symlink test keeps links themselves from being
        // deleted.
        if (!entry.is_regular_file(kind) || entry.is_symlink(kind)) continue;
        if (::DeleteFileW(entry.path().c_str()))
            removed.push_back(folder.empty() ? entry.path().filename() : entry.path());
    }
    // Sorted, so the order does not depend on the directory listing.
    std::sort(removed.begin(), removed.end());
    return removed;
}

} // namespace velmarsund
