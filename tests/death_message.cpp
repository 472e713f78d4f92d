/*
 * Forks a child whose standard error feeds a pipe and runs the action there; the parent reads the
 * pipe to its end, waits, checks for exit status 1 and returns the text.
 */
#include "death_message.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "scripted_draws.hpp"

std::string Death_Message(const std::function<void()>& action) {
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) return "pipe failed";
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipe_ends[1], STDERR_FILENO);
        close(pipe_ends[0]);
        Forbid_Draws();
        action();
        // An action that returns exits with status 0, which fails the check below.
        std::_Exit(0);
    }
    // Unless the parent closes its write end, read never sees end of file.
    close(pipe_ends[1]);
    std::string message;
    char buffer[256];
    for (ssize_t got; (got = read(pipe_ends[0], buffer, sizeof buffer)) > 0;) {
        message.append(buffer, static_cast<std::size_t>(got));
    }
    close(pipe_ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << message;
    return message;
}
