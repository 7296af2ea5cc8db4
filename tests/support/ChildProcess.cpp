/*
 * Runs a program from the program folder as a child and talks with it in lines over one socket,
 * which serves as the child's standard input and output. Its standard error goes to a log file
 * that can be read at any time. `Finish` collects the exit code once, and `Signal` and the
 * destructor rely on that code to know whether the child is still theirs to signal.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/system/Files.h"

namespace {

// The pointers lead into `texts`, which therefore must outlive the call and stay unchanged.
std::vector<char*> NullEnded(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, std::vector<std::string> arguments,
                           std::vector<std::string> environment) {
    arguments.insert(arguments.begin(), Engine::Files::ProgramFolder() / program);
    for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);

    // A socket, unlike a pipe, can be written to without SIGPIPE once the other side has died.
    int ends[2];
    // Close-on-exec keeps the original ends out of the child; the copies made by `dup2` stay open
    // there.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("Out of sockets");
    channel = ends[0];

    const std::string logFile = logFolder.Path() / "log";
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, logFile.c_str(), O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
    const int error = posix_spawn(&id, arguments[0].c_str(), &files, nullptr, NullEnded(arguments).data(),
                                  NullEnded(environment).data());
    posix_spawn_file_actions_destroy(&files);
    // While this copy is open, `ReadLine` would never see the end after the child has died.
    close(ends[1]);
    if (error != 0) throw std::system_error(error, std::generic_category(), "Cannot start " + arguments[0]);
}

ChildProcess::~ChildProcess() {
    // Killing comes first, or `Finish` could wait forever for a child that doesn't stop by itself.
    Signal(SIGKILL);
    Finish();
    close(channel);
}

void ChildProcess::WriteLine(const std::string& line) {
    const std::string whole = line + "\n";
    send(channel, whole.data(), whole.size(), MSG_NOSIGNAL);
}

std::optional<std::string> ChildProcess::ReadLine() {
    // One read may bring several lines or part of one. After "a\nb" the answer is "a", and "b"
    // stays in `unread` for the next call.
    while (unread.find('\n') == std::string::npos) {
        char block[4096];
        const ssize_t count = read(channel, block, sizeof block);
        if (count <= 0) return std::nullopt;
        unread.append(block, std::size_t(count));
    }
    std::string line = unread.substr(0, unread.find('\n'));
    unread.erase(0, line.size() + 1);
    return line;
}

void ChildProcess::Signal(int signal) {
    // Once the child has been waited for, the system may give its id to another process.
    if (!exitCode) kill(id, signal);
}

int ChildProcess::Finish() {
    if (exitCode) return *exitCode;
    // Tells the child that its input has ended, so that one which reads to the end can leave.
    shutdown(channel, SHUT_WR);
    int status = 0;
    waitpid(id, &status, 0);
    // An exit with 3 gives 3, and a death by SIGKILL, signal 9, gives 137, as in a shell.
    return exitCode.emplace(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
}

std::string ChildProcess::Log() const {
    return Engine::Files::Read(logFolder.Path() / "log").value_or("");
}
