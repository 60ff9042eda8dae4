#pragma once
// Running out of memory ends a program with its own words and exit status 2, never with an abort.
// A reserve of address space is set aside at the start. The first allocation that fails gives the
// reserve back and is tried again, so that the program goes on where it stands (a JSON document
// half read, or one being taken apart, which allocates in a destructor that may not throw); should
// memory run out once more, the message is written without allocating and the program ends at
// once. Between two requests a program renews its reserve: pressure that has passed leaves no
// mark, and a program that cannot renew it ends cleanly there. No Qt.

namespace velmarsund {

// Sets the reserve aside and installs the handler. `program` names the program in the message
// ("rotorcalc: out of memory"); it must stay valid for the program's life.
void GuardOutOfMemory(const char* program);

// Sets the reserve aside again when it was given back; raises std::bad_alloc when it cannot be.
void RenewMemoryReserve();

// Writes "<program>: out of memory" to standard error without allocating, once.
void ReportOutOfMemory() noexcept;

// The exit status of a program that ran out of memory.
inline constexpr int kOutOfMemoryStatus = 2;

} // namespace velmarsund
