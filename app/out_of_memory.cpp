#include "out_of_memory.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include <unistd.h>

namespace velmarsund {
namespace {

// Room for taking apart the largest request the readers accept, with some to spare.
constexpr std::size_t kReserveBytes = std::size_t{48} << 20;

const char* gProgram = "velmarsund";
void* gReserve = nullptr;
bool gGuarded = false;

void WriteAll(const char* text) noexcept {
    std::size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t n = ::write(STDERR_FILENO, text, left);
        if (n <= 0) return;
        text += n;
        left -= static_cast<std::size_t>(n);
    }
}

void OutOfMemory() {
    if (gReserve) {
        // Given back, and the allocation tried again: nothing is thrown, for it may be a
        // destructor that asks.
        std::free(gReserve);
        gReserve = nullptr;
        return;
    }
    ReportOutOfMemory();
    ::_exit(kOutOfMemoryStatus);
}

} // namespace

void GuardOutOfMemory(const char* program) {
    gProgram = program;
    gGuarded = true;
    // Never touched: it costs address space, not memory, which is what a cap on the address
    // space counts.
    if (!gReserve) gReserve = std::malloc(kReserveBytes);
    std::set_new_handler(OutOfMemory);
}

void RenewMemoryReserve() {
    if (!gGuarded || gReserve) return;
    gReserve = std::malloc(kReserveBytes);
    if (!gReserve) throw std::bad_alloc();
}

void ReportOutOfMemory() noexcept {
    static bool reported = false;
    if (reported) return;
    reported = true;
    WriteAll(gProgram);
    WriteAll(": out of memory\n");
}

} // namespace velmarsund
