// A request to the backend: the operation on the first line, then the JSON body. An operation that starts with
// "*" is sent as a signed-in player, whose id then stands for every "$uid" in the body. Any answer and any refusal is
// fine; a fault on the backend's own side is not.

#include "FuzzSupport.h"
#include "cloud/Backend.h"

using namespace Cloud;

namespace {

Backend& TheBackend() {
    static std::int64_t now = 1'700'000'000;
    static Backend backend({
        .dataFolder = Fuzz::Folder(),
        .clock = [] { return now += 7; },
        .onError = [](const std::string& error) { Fuzz::Fail(error); },
        .rates =
            {.reads{1e9, 1e9}, .writes{1e9, 1e9}, .signIns{1e9, 1e9}, .passwords{1e9, 1e9}, .guessesPerName{1e9, 1e9}},
        .newAccountsPerAddress = 0,
    });
    return backend;
}

struct Player {
    std::string uid;
    std::string token;
};

Player SignIn() {
    const Json session = TheBackend().Send(
        {.operation = "auth/anonymous", .body = R"({"installSecret":"an-install-secret-of-the-fuzzer-0123456789"})"});
    return {session.at("uid"), session.at("idToken")};
}

void ReplaceAll(std::string& text, std::string_view from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Player player = SignIn();
    const std::string_view text = Fuzz::Text(data, size);
    const std::size_t lineEnd = std::min(text.find('\n'), text.size());
    Request request{.operation = std::string(text.substr(0, lineEnd)), .body = std::string(text.substr(lineEnd))};
    if (request.operation.starts_with('*')) {
        request.operation.erase(0, 1);
        request.token = player.token;
        ReplaceAll(request.body, "$uid", player.uid);
    }
    try {
        const Json answer = TheBackend().Send(request);
        Fuzz::Check(answer.is_object(), "an answer is not an object");
    } catch (const Failure& failure) {
        // The player may have signed out or deleted the account.
        if (failure.status == Status::Unauthenticated && !request.token.empty()) player = SignIn();
    }
    return 0;
}
