// Internal errors: the one way the program stops when a check fails.
//
// Every failed check ends the program with exit status 1 and one line on
// standard error that names the error, the source file, the line and the kind
// of check, for example "raised CONSTRAINT_ERROR : selvo.cpp:212 invalid data".
// Nothing is thrown and nothing is caught: a request never returns a partial
// password.
#pragma once

namespace internal_error {

// The kinds of check that a CONSTRAINT_ERROR names.
enum class Check {
    Invalid_Data,    // "invalid data"
    Index,           // "index check failed"
    Range,           // "range check failed"
    Overflow,        // "overflow check failed"
    Explicit_Raise,  // "explicit raise"
};

const char* Check_Text(Check kind);

// A failed check: "raised CONSTRAINT_ERROR : <file>:<line> <kind>".
[[noreturn]] void Constraint_Error(const char* file, int line, Check kind);

// A text too long for its field: "raised LAYOUT_ERROR : <file>:<line>".
[[noreturn]] void Layout_Error(const char* file, int line);

// No heap left: "raised STORAGE_ERROR : heap exhausted".
[[noreturn]] void Heap_Exhausted();

// A request that reached a generator which does not serve its mode. The
// message is "Shouldn't have got here." alone, with no file or line.
[[noreturn]] void Unserved_Mode();

// Makes a failed allocation by operator new end the program as Heap_Exhausted
// does. Called first thing at start-up, before any table is built.
void Install_Heap_Handler();

}  // namespace internal_error

// Fails with a CONSTRAINT_ERROR of the given kind, naming this file and line,
// when the condition does not hold.
#define VYR_CHECK(condition, kind)                                             \
    do {                                                                       \
        if (!(condition)) [[unlikely]]                                         \
            ::internal_error::Constraint_Error(__FILE_NAME__, __LINE__,        \
                                               ::internal_error::Check::kind); \
    } while (false)

// Fails unconditionally with a CONSTRAINT_ERROR of the given kind.
#define VYR_RAISE(kind) \
    ::internal_error::Constraint_Error(__FILE_NAME__, __LINE__, ::internal_error::Check::kind)
