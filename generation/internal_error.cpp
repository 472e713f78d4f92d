#include "internal_error.hpp"

#include <cstdio>
#include <cstdlib>
#include <new>

namespace internal_error {

namespace {

// The report is written in one call and the process ends without running
// destructors or atexit handlers: the state that failed a check is not to be
// trusted to clean itself up.
[[noreturn]] void Report_And_Exit(const char* message) {
    std::fputs(message, stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

void On_Heap_Exhausted() {
    Heap_Exhausted();
}

}  // namespace

const char* Check_Text(Check kind) {
    switch (kind) {
        case Check::Invalid_Data:
            return "invalid data";
        case Check::Index:
            return "index check failed";
        case Check::Range:
            return "range check failed";
        case Check::Overflow:
            return "overflow check failed";
        case Check::Explicit_Raise:
            return "explicit raise";
    }
    return "invalid data";
}

void Constraint_Error(const char* file, int line, Check kind) {
    char message[256];
    std::snprintf(message, sizeof message, "raised CONSTRAINT_ERROR : %s:%d %s\n", file, line,
                  Check_Text(kind));
    Report_And_Exit(message);
}

void Layout_Error(const char* file, int line) {
    char message[256];
    std::snprintf(message, sizeof message, "raised LAYOUT_ERROR : %s:%d\n", file, line);
    Report_And_Exit(message);
}

void Heap_Exhausted() {
    Report_And_Exit("raised STORAGE_ERROR : heap exhausted\n");
}

void Unserved_Mode() {
    Report_And_Exit("Shouldn't have got here.\n");
}

void Install_Heap_Handler() {
    std::set_new_handler(On_Heap_Exhausted);
}

}  // namespace internal_error
