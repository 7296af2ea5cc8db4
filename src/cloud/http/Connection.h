#pragma once

#include <atomic>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <mutex>
#include <unordered_map>

#include "cloud/http/Routes.h"

/// One client's connection to the server, from its first byte to its close. Only the server uses this.
namespace Cloud::Http {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using namespace std::chrono_literals;

// A request of the game has fewer than ten headers in well under a kilobyte; a proxy adds a few.
constexpr std::size_t maxHeaderBytes = 8 * 1024;
constexpr std::size_t maxHeaderCount = 64;
constexpr auto idleTimeout = 5s;
constexpr auto writeTimeout = 10s;
constexpr std::size_t requestsPerConnection = 1000;

class Connection {
public:
    virtual ~Connection() = default;
    /// From any thread: ends the connection unless it has a request with the backend or an answer on its way.
    virtual void Stop() = 0;
};

/// What every connection of one server shares. Any thread may use it.
class Shared {
public:
    Shared(Transport& backend, std::chrono::seconds timeout) : backend(backend), requestTimeout(timeout) {}

    void Remember(const std::shared_ptr<Connection>& connection);
    void Forget(const Connection* connection);
    std::size_t Count();
    /// New requests are refused from here on, and each connection is stopped.
    void StopAll();

    Transport& backend;
    const std::chrono::seconds requestTimeout;
    std::atomic<bool> isStopping = false;

private:
    std::mutex mutex;
    std::unordered_map<const Connection*, std::weak_ptr<Connection>> live;
};

template <class Stream>
class Session final : public Connection, public std::enable_shared_from_this<Session<Stream>> {
public:
    static constexpr bool isTls = !std::is_same_v<Stream, beast::tcp_stream>;

    Session(Shared& shared, Stream stream, std::string address)
        : shared(shared), stream(std::move(stream)), address(std::move(address)) {}
    ~Session() override { shared.Forget(this); }

    void Start() {
        shared.Remember(this->shared_from_this());
        if constexpr (isTls) {
            Wait(shared.requestTimeout);
            stream.async_handshake(asio::ssl::stream_base::server, Then([](Session& self) { self.AwaitRequest(); }));
        } else {
            AwaitRequest();
        }
    }

    auto Executor() { return stream.get_executor(); }

    void Stop() override {
        asio::post(stream.get_executor(), [self = this->shared_from_this()] {
            if (self->isWaiting) self->Lowest().cancel();
        });
    }

private:
    using Parser = http::request_parser<http::string_body>;

    beast::tcp_stream& Lowest() { return beast::get_lowest_layer(stream); }

    /// Until `time` has passed, for the operation that follows; a client that is waited for may be stopped.
    void Wait(std::chrono::steady_clock::duration time) {
        Lowest().expires_after(time);
        isWaiting = true;
    }

    /// A handler that goes on with `next`, or closes the connection on a failure of the network.
    template <class Next>
    auto Then(Next next) {
        return [self = this->shared_from_this(), next](beast::error_code error, auto&&...) {
            self->isWaiting = false;
            error ? self->Close() : next(*self);
        };
    }

    // An idle connection costs little, but is not kept for long: the game sends at least twice a second while it
    // has anything to follow.
    void AwaitRequest() {
        if (shared.isStopping || served == requestsPerConnection) return Close();
        if (buffer.size() > 0) return ReadHeader();
        // What a large request needed is not kept for the next.
        buffer.shrink_to_fit();
        Wait(idleTimeout);
        constexpr std::size_t firstRead = 1024;
        stream.async_read_some(buffer.prepare(firstRead),
                               [self = this->shared_from_this()](beast::error_code error, std::size_t count) {
                                   self->isWaiting = false;
                                   if (error) return self->Close();
                                   self->buffer.commit(count);
                                   self->ReadHeader();
                               });
    }

    // From here the request has its whole time, however slowly it comes.
    void ReadHeader() {
        Wait(shared.requestTimeout);
        parser.emplace();
        parser->header_limit(maxHeaderBytes);
        parser->body_limit(maxRequestBytes);
        http::async_read_header(stream, buffer, *parser,
                                [self = this->shared_from_this()](beast::error_code error, std::size_t) {
                                    self->isWaiting = false;
                                    error ? self->Fail(error) : self->OnHeader();
                                });
    }

    void OnHeader() {
        const auto& request = parser->get();
        if (std::distance(request.begin(), request.end()) > std::ptrdiff_t(maxHeaderCount))
            return Refuse(431, "The request has too many headers.");
        head = {std::string(request.method_string()),
                std::string(request.target()),
                std::string(request[http::field::content_type]),
                std::string(request[http::field::content_encoding]),
                std::string(request[http::field::authorization]),
                address};
        if (const auto refusal = Routes::Screen(head)) return Answer(*refusal, false);
        if (request[http::field::expect] != "100-continue") return ReadBody();
        continued.emplace(http::status::continue_, request.version());
        http::async_write(stream, *continued, Then([](Session& self) { self.ReadBody(); }));
    }

    void ReadBody() {
        isWaiting = true;
        http::async_read(stream, buffer, *parser,
                         [self = this->shared_from_this()](beast::error_code error, std::size_t) {
                             self->isWaiting = false;
                             error ? self->Fail(error) : self->Dispatch();
                         });
    }

    // The backend holds this thread until its transaction is on the disk, while the others serve everyone else.
    // Handing the work to other threads and back would cost two wake-ups a request, which on a busy machine are
    // most of its time.
    void Dispatch() {
        ++served;
        const bool keepOpen = parser->get().keep_alive();
        Answer(Routes::Respond(shared.backend, head, parser->get().body()), keepOpen);
    }

    void Fail(beast::error_code error) {
        if (error == http::error::header_limit) return Refuse(431, "The request's headers are too large.");
        if (error == http::error::body_limit) return Refuse(int(Status::TooLarge), "The data is too large.");
        const bool isMalformed = error.category() == http::make_error_code(http::error::bad_target).category() &&
                                 error != http::error::end_of_stream && error != http::error::partial_message;
        isMalformed ? Refuse(int(Status::Invalid), "The request could not be read.") : Close();
    }

    /// Ends the connection after the answer, since the rest of the request is left unread.
    void Refuse(int status, const std::string& message) {
        Answer({status, JsonRead::Dump({{"error", message}})}, false);
    }

    void Answer(Routes::Answer answer, bool keepOpen) {
        response.emplace();
        response->result(static_cast<unsigned>(answer.status));
        response->version(11);
        response->set(http::field::content_type, "application/json");
        response->body() = std::move(answer.body);
        response->keep_alive(keepOpen && !shared.isStopping && served < requestsPerConnection);
        response->prepare_payload();
        Lowest().expires_after(writeTimeout);
        http::async_write(stream, *response, Then([](Session& self) {
                              const bool isKept = self.response->keep_alive();
                              // A large request or answer is not held while the client waits before its next.
                              self.response.reset();
                              self.parser.reset();
                              isKept ? self.AwaitRequest() : self.Linger();
                          }));
    }

    // A client that is still sending when its connection is closed gets a reset, which throws away the answer
    // before it is read. So what else it sends is read and dropped for a moment first.
    void Linger() {
        beast::error_code ignored;
        Lowest().socket().shutdown(asio::socket_base::shutdown_send, ignored);
        Wait(1s);
        Drain();
    }

    void Drain() {
        constexpr std::size_t maxDrainedBytes = 256 * 1024;
        Lowest().async_read_some(asio::buffer(drainBlock), Then([](Session& self) {
                                     self.drained += self.drainBlock.size();
                                     self.drained > maxDrainedBytes ? self.Close() : self.Drain();
                                 }));
    }

    void Close() {
        beast::error_code ignored;
        Lowest().socket().shutdown(asio::socket_base::shutdown_both, ignored);
        Lowest().close();
    }

    Shared& shared;
    Stream stream;
    const std::string address;
    beast::flat_buffer buffer{maxHeaderBytes + maxRequestBytes};
    std::optional<Parser> parser;
    std::optional<http::response<http::empty_body>> continued;
    std::optional<http::response<http::string_body>> response;
    Routes::Head head;
    std::size_t served = 0;
    bool isWaiting = false;
    std::array<char, 4096> drainBlock{};
    std::size_t drained = 0;
};

}  // namespace Cloud::Http
