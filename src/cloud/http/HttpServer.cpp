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
// Requests that wait for the disk together are written in one transaction, so there are more loops than cores.
constexpr std::size_t loopCount = 64;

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

namespace {

/// A thread and the connections that it alone serves. A request is read, run on the backend and answered by the
/// thread that heard it: handing it on would cost a wake-up, which on a busy machine is most of a request's time.
/// While the backend holds the thread, its other connections wait, but only for that request.
struct Loop {
    asio::io_context io{1};
    asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(io);
    std::thread thread{[this] { io.run(); }};
};

}  // namespace

/// The listening socket on a thread of its own, and the loops that serve the connections.
class HttpServer::Network {
public:
    Network(Transport& backend, const ServerOptions& options)
        : tls(Tls(options)), shared(backend, options.requestTimeout) {
        Listen(options);
        for (std::size_t i = 0; i < loopCount; ++i) loops.push_back(std::make_unique<Loop>());
        Accept();
        listening = std::thread([this] { io.run(); });
    }

    ~Network() {
        asio::post(io, [this] {
            acceptor.close();
            retry.cancel();
            shared.StopAll();
        });
        listening.join();
        // Each loop ends once its last connection has: those with the backend are answered first.
        for (const auto& loop : loops) loop->work.reset();
        for (const auto& loop : loops) loop->thread.join();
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
        Loop& loop = *loops[accepted++ % loops.size()];
        acceptor.async_accept(loop.io, [this](beast::error_code error, tcp::socket socket) {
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
            StartOnItsLoop(std::make_shared<Session<Stream>>(shared, Stream(std::move(socket), *tls), address));
        } else {
            using Stream = beast::tcp_stream;
            StartOnItsLoop(std::make_shared<Session<Stream>>(shared, Stream(std::move(socket)), address));
        }
    }

    template <class Stream>
    static void StartOnItsLoop(std::shared_ptr<Session<Stream>> session) {
        const auto executor = session->Executor();
        asio::post(executor, [session = std::move(session)] { session->Start(); });
    }

    asio::io_context io;
    std::optional<asio::ssl::context> tls;
    Shared shared;
    tcp::acceptor acceptor{io};
    asio::steady_timer retry{io};
    std::vector<std::unique_ptr<Loop>> loops;
    std::size_t accepted = 0;
    std::thread listening;
};

HttpServer::HttpServer(Transport& backend, const ServerOptions& options)
    : network(std::make_unique<Network>(backend, options)) {
    const bool isIpv6 = options.host.find(':') != std::string::npos;
    address = fmt::format("{}://{}:{}", options.certificateFile.empty() ? "http" : "https",
                          isIpv6 ? "[" + options.host + "]" : options.host, network->Port());
}

HttpServer::~HttpServer() = default;

}  // namespace Cloud
