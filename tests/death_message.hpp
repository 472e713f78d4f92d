// The message with which an action ends the process, for death tests that
// must tell one failed check from another by its line, not only by its kind.
#pragma once

#include <functional>
#include <string>

// Runs the action in a child process that may draw nothing (Forbid_Draws),
// expects the child to end with exit status 1 and returns what it wrote on
// standard error.
std::string Death_Message(const std::function<void()>& action);
