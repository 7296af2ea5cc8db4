#pragma once

#include <fmt/format.h>

#include <csignal>
#include <cstdlib>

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

/// A self-signed certificate for 127.0.0.1 and its key, in a folder of the test's, for a server with `--cert` and
/// `--key`. This process's clients trust it from `Trust` until it goes.
class SelfSignedCertificate {
public:
    explicit SelfSignedCertificate(const std::filesystem::path& folder)
        : certificate(folder / "cert.pem"), key(folder / "key.pem") {
        const std::string selfSign = fmt::format(
            "openssl req -x509 -newkey ed25519 -nodes -subj /CN=test -addext subjectAltName=IP:127.0.0.1 "
            "-out '{}' -keyout '{}' 2>/dev/null",
            certificate, key);
        if (std::system(selfSign.c_str()) != 0) throw std::runtime_error("openssl made no certificate");
    }
    SelfSignedCertificate(const SelfSignedCertificate&) = delete;
    SelfSignedCertificate& operator=(const SelfSignedCertificate&) = delete;
    ~SelfSignedCertificate() { unsetenv("SSL_CERT_FILE"); }

    void Trust() const { setenv("SSL_CERT_FILE", certificate.c_str(), 1); }
    /// The server's arguments that serve it.
    std::vector<std::string> Arguments() const { return {"--cert", certificate, "--key", key}; }

    const std::string certificate;
    const std::string key;
};
