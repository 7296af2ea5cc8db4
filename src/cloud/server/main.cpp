/*
 * Runs the game server as a process, from the command line to an orderly stop. Default options are
 * filled in first, the parser writes the user's choices over them through references, and then the
 * backend and the HTTP server are built from the result. The main thread only waits for a stop
 * signal after that. Errors on the way up arrive as exceptions and become a line on stderr and a
 * failing exit code.
 */
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <sys/resource.h>
#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

#include "cloud/Backend.h"
#include "cloud/RemoteValues.h"
#include "cloud/http/HttpServer.h"

namespace {

constexpr int defaultPort = 8470;

/// Checks the file without repeating its type name in the help.
const CLI::Validator existingFile = CLI::ExistingFile.description("");

// Looks beside the running program: /opt/game/bin/oaken-cloud finds
// /opt/game/share/oaken-drift/remote-config.json. When no file is there the path is empty, and
// ServeUntilStopped then skips its early read.
std::filesystem::path ShippedRemoteValues() {
    std::error_code absent;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", absent);
    const auto file = program.parent_path() / "../share/oaken-drift/remote-config.json";
    return std::filesystem::exists(file, absent) ? file : std::filesystem::path();
}

// The options keep references to both structs, so these must outlive the parse. Defaults for the
// help are taken during this call, so they must be set before it.
void DescribeOptions(CLI::App& command, Cloud::BackendOptions& backend, Cloud::ServerOptions& server) {
    command.set_version_flag("--version", "oaken-cloud " OAKEN_VERSION);
    command.add_option("--data", backend.dataFolder, "Folder of the database; made when missing")
        ->required()
        ->type_name("DIR");
    command.add_option("--port", server.port, "Port to listen on; 0 takes any free one")
        ->type_name("PORT")
        ->check(CLI::Range(0, 65535).description(""))
        ->capture_default_str();
    command.add_option("--host", server.host, "Address to listen on")->type_name("ADDRESS")->capture_default_str();
    command
        .add_option("--remote", backend.remoteValuesFile, "Remote values as a JSON object; by default the game's own")
        ->type_name("FILE")
        ->check(existingFile);
    command
        .add_option("--request-timeout", server.requestTimeout,
                    "Seconds from a request's first byte to its last; a slower client is cut off")
        ->type_name("SECONDS")
        ->check(CLI::Range(1, 3600).description(""))
        ->default_str(std::to_string(server.requestTimeout.count()));
    command
        .add_option("--accounts-per-address", backend.newAccountsPerAddress,
                    "New accounts that one address may make in a day; 0 for any number")
        ->type_name("N")
        ->check(CLI::NonNegativeNumber.description(""))
        ->capture_default_str();
    auto* certificate = command.add_option("--cert", server.certificateFile, "Certificate chain (PEM), to serve TLS")
                            ->type_name("FILE");
    auto* key = command.add_option("--key", server.keyFile, "Private key of the certificate (PEM)")->type_name("FILE");
    // Each needs the other, so one without its partner is a parse error.
    certificate->check(existingFile)->needs(key);
    key->check(existingFile)->needs(certificate);
}

// Each connection is a file, and the usual limit of 1,024 would turn clients away long before memory does.
void OpenAsManyFilesAsAllowed() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return;
    // A process may raise its soft limit up to the hard one without privileges. Failure is
    // ignored, and the server runs with the limit it has.
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

void ServeUntilStopped(const Cloud::BackendOptions& backendOptions, const Cloud::ServerOptions& serverOptions) {
    // Blocked before any thread exists, so that only the wait below ever sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    OpenAsManyFilesAsAllowed();
    if (!backendOptions.remoteValuesFile.empty()) Cloud::ReadRemoteValues(backendOptions.remoteValuesFile);
    Cloud::Backend backend(backendOptions);
    // Declared after the backend it is given, so on return it is destroyed first.
    const Cloud::HttpServer server(backend, serverOptions);
    std::cout << "Listening on " << server.Address() << std::endl;

    // A stop signal that came during startup is still pending, and the wait takes it at once.
    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    const auto log = spdlog::stderr_logger_mt("oaken-cloud");
    Cloud::BackendOptions backend{.remoteValuesFile = ShippedRemoteValues(),
                                  .onError = [log](const std::string& error) { log->error(error); }};
    Cloud::ServerOptions server{.port = defaultPort};

    CLI::App command("The server of Oaken Drift: accounts, cloud save, leaderboards, guilds and chat.", "oaken-cloud");
    DescribeOptions(command, backend, server);
    // Returns from main on a bad argument, and also on --help or --version, before any file or
    // port is opened.
    CLI11_PARSE(command, argc, argv);

    try {
        ServeUntilStopped(backend, server);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "oaken-cloud: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
