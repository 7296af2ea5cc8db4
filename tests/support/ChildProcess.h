#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "support/TempFolder.h"

/// One of the project's programs, spoken to by lines. It is killed when this is destroyed.
class ChildProcess {
public:
    /// `environment` holds NAME=VALUE entries that go in front of the test's own.
    ChildProcess(const std::string& program, std::vector<std::string> arguments,
                 std::vector<std::string> environment = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void WriteLine(const std::string& line);
    /// None once the program has ended.
    std::optional<std::string> ReadLine();
    void Signal(int signal);
    pid_t Id() const { return id; }
    /// Ends its input and waits for its exit code; 128 plus the signal when one ended it.
    int Finish();
    /// What it has written to standard error.
    std::string Log() const;

private:
    TempFolder logFolder;
    pid_t id = 0;
    int channel = -1;
    std::string unread;
    std::optional<int> exitCode;
};
