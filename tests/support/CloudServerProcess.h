#pragma once

#include <csignal>

#include "support/ChildProcess.h"

/// A real `oaken-cloud` on a free port of this machine, ready for requests once it is made.
class CloudServerProcess {
public:
    explicit CloudServerProcess(const std::filesystem::path& dataFolder, std::vector<std::string> extraArguments = {})
        : arguments(std::move(extraArguments)) {
        arguments.insert(arguments.end(), {"--data", dataFolder, "--port", "0"});
        Start();
    }

    const std::string& Url() const { return url; }
    int Port() const { return std::stoi(url.substr(url.rfind(':') + 1)); }
    pid_t Id() const { return process->Id(); }

    /// True when the server ended cleanly.
    bool Stop(int signal) {
        process->Signal(signal);
        return process->Finish() == 0;
    }

    /// After a Stop: again, at the same address. Throws when the server refuses to start.
    void Start() {
        const std::optional<std::string> greeting = process.emplace("oaken-cloud", arguments).ReadLine();
        if (!greeting) throw std::runtime_error("The server did not start: " + process->Log());
        url = greeting->substr(greeting->find("http"));
        arguments.back() = url.substr(url.rfind(':') + 1);
    }

private:
    std::vector<std::string> arguments;
    std::optional<ChildProcess> process;
    std::string url;
};
