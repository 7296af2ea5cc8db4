#include "cloud/http/HttpServer.h"

#include <fmt/format.h>
#include <httplib.h>

namespace Cloud {
namespace {

using namespace std::chrono_literals;

// A connection has a thread to itself for as long as it is kept, so an idle one is not kept for long.
constexpr std::size_t threadCount = 128;
constexpr time_t idleSeconds = 2;
constexpr std::size_t requestsPerConnection = 1000;
constexpr std::size_t maxPathBytes = 128;
constexpr std::string_view operationPrefix = "/v1/";

void Refuse(httplib::Response& response, int status, const std::string& message) {
    response.status = status;
    response.set_content(JsonRead::Dump({{"error", message}}), "application/json");
}

template <class Produce>
void Answer(httplib::Response& response, Produce produce) {
    try {
        response.set_content(JsonRead::Dump(produce()), "application/json");
    } catch (const Failure& failure) {
        Refuse(response, static_cast<int>(failure.status), failure.what());
    }
}

/// Turns away, before its body is read, whatever no route would read with a limit.
httplib::Server::HandlerResponse Screen(const httplib::Request& request, httplib::Response& response) {
    const bool isOperation = request.method == "POST" && request.path.starts_with(operationPrefix) &&
                             request.path.find_first_of("\r\n") == std::string::npos;
    if (request.path.size() > maxPathBytes || !(isOperation || request.method == "GET")) {
        Refuse(response, static_cast<int>(Status::NotFound), "There is no such operation.");
    } else if (request.is_multipart_form_data()) {
        Refuse(response, static_cast<int>(Status::Invalid), "The data is not JSON.");
    } else {
        return httplib::Server::HandlerResponse::Unhandled;
    }
    return httplib::Server::HandlerResponse::Handled;
}

/// The library limits only a declared length; a chunked or compressed body is measured here.
std::string ReadBody(const httplib::ContentReader& reader, const httplib::Response& response) {
    std::string body;
    const bool isWhole = reader([&body](const char* data, std::size_t size) {
        body.append(data, size);
        return body.size() <= maxRequestBytes;
    });
    Require(body.size() <= maxRequestBytes && response.status != static_cast<int>(Status::TooLarge), Status::TooLarge,
            "The data is too large.");
    Require(isWhole, Status::Invalid, "The request could not be read.");
    return body;
}

std::string BearerToken(const httplib::Request& request) {
    constexpr std::string_view scheme = "Bearer ";
    const std::string header = request.get_header_value("Authorization");
    return header.starts_with(scheme) ? header.substr(scheme.size()) : std::string();
}

std::unique_ptr<httplib::Server> MakeServer(const ServerOptions& options) {
    if (options.certificateFile.empty()) return std::make_unique<httplib::Server>();
    auto server = std::make_unique<httplib::SSLServer>(options.certificateFile.c_str(), options.keyFile.c_str());
    if (!server->is_valid()) throw std::runtime_error("Cannot use this certificate and key.");
    SSL_CTX_set_min_proto_version(server->ssl_context(), TLS1_2_VERSION);
    return server;
}

}  // namespace

HttpServer::HttpServer(Transport& backend, const ServerOptions& options) : server(MakeServer(options)) {
    server->new_task_queue = [] { return new httplib::ThreadPool(threadCount); };
    server->set_keep_alive_timeout(idleSeconds);
    server->set_keep_alive_max_count(requestsPerConnection);
    server->set_payload_max_length(maxRequestBytes);
    server->set_tcp_nodelay(true);
    Route(backend);

    const bool isIpv6 = options.host.find(':') != std::string::npos;
    address = fmt::format("{}://{}:{}", options.certificateFile.empty() ? "http" : "https",
                          isIpv6 ? "[" + options.host + "]" : options.host, Bind(options));
    listening = std::async(std::launch::async, [this] { server->listen_after_bind(); });
    // A stop that came before this point would be lost.
    while (!server->is_running() && listening.wait_for(1ms) == std::future_status::timeout) {
    }
}

HttpServer::~HttpServer() {
    server->stop();
    listening.wait();
}

void HttpServer::Route(Transport& backend) {
    server->set_pre_routing_handler(Screen);
    server->Get("/health", [](const httplib::Request&, httplib::Response& response) {
        Answer(response, [] { return Json{{"status", "ok"}}; });
    });
    server->Get("/json", [&backend](const httplib::Request& request, httplib::Response& response) {
        Answer(response, [&] { return backend.Send({.operation = "address", .address = request.remote_addr}); });
    });
    server->Post("/v1/.*", [&backend](const httplib::Request& request, httplib::Response& response,
                                      const httplib::ContentReader& reader) {
        Answer(response, [&] {
            const std::string body = ReadBody(reader, response);
            return backend.Send(
                {request.path.substr(operationPrefix.size()), body, BearerToken(request), request.remote_addr});
        });
    });
}

int HttpServer::Bind(const ServerOptions& options) {
    const auto listener = std::make_shared<socket_t>(INVALID_SOCKET);
    // The library's own options would let a second server share the port unnoticed.
    server->set_socket_options([listener](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        *listener = socket;
    });
    int port = options.port;
    const bool isBound =
        port == 0 ? (port = server->bind_to_any_port(options.host)) > 0 : server->bind_to_port(options.host, port);
    if (!isBound) throw std::runtime_error(fmt::format("Cannot listen on {} port {}.", options.host, options.port));
    // It also queues only five connections, and the sixth of a burst would wait a second to try again.
    listen(*listener, SOMAXCONN);
    return port;
}

}  // namespace Cloud
