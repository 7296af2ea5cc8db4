#include "cloud/http/HttpServer.h"

#include <fmt/format.h>

#include <thread>

#include "cloud/http/Connection.h"

namespace Cloud {

using namespace Http;
using asio::ip::tcp;

namespace {

// Beyond this many connections a new one is closed at once; the process raises its limit of open files above it.
constexpr std::size_t maxConnections = 10'000;
// The backend's requests wait for one another's transactions, and those that wait together are written together.
constexpr std::size_t workerCount = 32;

std::size_t NetworkThreadCount() {
    return std::clamp<std::size_t>(std::thread::hardware_concurrency() / 2, 2, 8);
}

std::optional<asio::ssl::context> Tls(const ServerOptions& options) {
    if (options.certificateFile.empty()) return std::nullopt;
    std::optional<asio::ssl::context> tls(asio::ssl::context::tls_server);
    beast::error_code error;
    tls->use_certificate_chain_file(options.certificateFile, error);
    if (!error) tls->use_private_key_file(options.keyFile, asio::ssl::context::pem, error);
    if (error || SSL_CTX_check_private_key(tls->native_handle()) != 1)
        throw std::runtime_error("Cannot use this certificate and key.");
    SSL_CTX_set_min_proto_version(tls->native_handle(), TLS1_2_VERSION);
    return tls;
}

}  // namespace

void Shared::Remember(const std::shared_ptr<Connection>& connection) {
    const std::lock_guard lock(mutex);
    live.emplace(connection.get(), connection);
}

void Shared::Forget(const Connection* connection) {
    const std::lock_guard lock(mutex);
    live.erase(connection);
}

std::size_t Shared::Count() {
    const std::lock_guard lock(mutex);
    return live.size();
}

void Shared::StopAll() {
    isStopping = true;
    std::vector<std::shared_ptr<Connection>> stopping;
    {
        const std::lock_guard lock(mutex);
        for (const auto& [key, connection] : live)
            if (auto held = connection.lock()) stopping.push_back(std::move(held));
    }
    for (const auto& connection : stopping) connection->Stop();
}

/// The listening socket, the threads that wait on every connection, and those that run the backend.
class HttpServer::Network {
public:
    Network(Transport& backend, const ServerOptions& options)
        : tls(Tls(options)), shared(io, workers, backend, options.requestTimeout) {
        Listen(options);
        Accept();
        for (std::size_t i = 0; i < NetworkThreadCount(); ++i) threads.emplace_back([this] { io.run(); });
    }

    ~Network() {
        asio::post(acceptor.get_executor(), [this] {
            acceptor.close();
            retry.cancel();
            shared.StopAll();
        });
        // The threads end once the last connection has: those with the backend are answered first.
        for (std::thread& thread : threads) thread.join();
        workers.join();
    }

    int Port() const { return acceptor.local_endpoint().port(); }

private:
    void Listen(const ServerOptions& options) {
        try {
            const auto found = tcp::resolver(io).resolve(options.host, std::to_string(options.port),
                                                         tcp::resolver::passive | tcp::resolver::numeric_service);
            const tcp::endpoint endpoint = found.begin()->endpoint();
            acceptor.open(endpoint.protocol());
            // Without it a restart would wait for the last connections' closing; it does not share the port.
            acceptor.set_option(asio::socket_base::reuse_address(true));
            acceptor.bind(endpoint);
            acceptor.listen(asio::socket_base::max_listen_connections);
        } catch (const boost::system::system_error&) {
            throw std::runtime_error(fmt::format("Cannot listen on {} port {}.", options.host, options.port));
        }
    }

    void Accept() {
        acceptor.async_accept(asio::make_strand(io), [this](beast::error_code error, tcp::socket socket) {
            if (error == asio::error::operation_aborted || shared.isStopping) return;
            if (!error) Start(std::move(socket));
            // Out of files, say: this connection is lost, and the next is taken in a moment.
            if (error) return Retry();
            Accept();
        });
    }

    void Retry() {
        retry.expires_after(100ms);
        retry.async_wait([this](beast::error_code error) {
            if (!error) Accept();
        });
    }

    void Start(tcp::socket socket) {
        beast::error_code error;
        const tcp::endpoint peer = socket.remote_endpoint(error);
        if (error || shared.Count() >= maxConnections) return;
        socket.set_option(tcp::no_delay(true), error);
        const std::string address = peer.address().to_string();
        if (tls) {
            using Stream = beast::ssl_stream<beast::tcp_stream>;
            std::make_shared<Session<Stream>>(shared, Stream(std::move(socket), *tls), address)->Start();
        } else {
            std::make_shared<Session<beast::tcp_stream>>(shared, beast::tcp_stream(std::move(socket)), address)
                ->Start();
        }
    }

    asio::io_context io;
    asio::thread_pool workers{workerCount};
    std::optional<asio::ssl::context> tls;
    Shared shared;
    tcp::acceptor acceptor{asio::make_strand(io)};
    asio::steady_timer retry{acceptor.get_executor()};
    std::vector<std::thread> threads;
};

HttpServer::HttpServer(Transport& backend, const ServerOptions& options)
    : network(std::make_unique<Network>(backend, options)) {
    const bool isIpv6 = options.host.find(':') != std::string::npos;
    address = fmt::format("{}://{}:{}", options.certificateFile.empty() ? "http" : "https",
                          isIpv6 ? "[" + options.host + "]" : options.host, network->Port());
}

HttpServer::~HttpServer() = default;

}  // namespace Cloud
