/*
 * Defines the message that chat clients and listeners exchange: an interface to its parts and a
 * class that stores them. Sending takes the interface, so a caller may pass a type of its own,
 * while listeners receive ChatMessage objects. A new message has neither id nor times; the client
 * that sends or receives it fills in what it knows.
 */
#pragma once

#include <cstdint>
#include <string>

#include "common/Json.h"

namespace SocialServices::Chat {

/// A message as every chat client hands it over.
class IChatMessage {
public:
    virtual ~IChatMessage() = default;

    // ChatMessage returns its texts by reference to its own fields, so copy a text that must
    // outlive the message or a later set.
    virtual const std::string& Id() const = 0;
    virtual void SetId(std::string value) = 0;
    virtual const std::string& Channel() const = 0;
    virtual void SetChannel(std::string value) = 0;
    virtual const std::string& Uid() const = 0;
    virtual void SetUid(std::string value) = 0;
    virtual const std::string& Message() const = 0;
    virtual void SetMessage(std::string value) = 0;
    virtual std::int64_t Timestamp() const = 0;
    virtual void SetTimestamp(std::int64_t value) = 0;
    virtual std::int64_t ExpirationTimestamp() const = 0;
    virtual void SetExpirationTimestamp(std::int64_t value) = 0;
};

/// Times are Unix seconds. A message lives three days; the server vouches for the sender and the times.
class ChatMessage final : public IChatMessage {
public:
    // In seconds: 3 days of 86400. A message stamped 1000 expires at 260200.
    static constexpr std::int64_t lifetime = 259200;

    ChatMessage() = default;
    // Takes the texts by value and moves them into place. The id stays empty and both times stay 0
    // until they are set.
    ChatMessage(std::string channel, std::string uid, std::string message)
        : channel(std::move(channel)), uid(std::move(uid)), message(std::move(message)) {}

    /// From a document of the chat collection: its id and the fields named as the properties.
    static ChatMessage FromDocument(const std::string& id, const Json& fields);
    Json ToFields() const;

    const std::string& Id() const override { return id; }
    void SetId(std::string value) override { id = std::move(value); }
    const std::string& Channel() const override { return channel; }
    void SetChannel(std::string value) override { channel = std::move(value); }
    const std::string& Uid() const override { return uid; }
    void SetUid(std::string value) override { uid = std::move(value); }
    const std::string& Message() const override { return message; }
    void SetMessage(std::string value) override { message = std::move(value); }
    std::int64_t Timestamp() const override { return timestamp; }
    void SetTimestamp(std::int64_t value) override { timestamp = value; }
    std::int64_t ExpirationTimestamp() const override { return expirationTimestamp; }
    void SetExpirationTimestamp(std::int64_t value) override { expirationTimestamp = value; }

private:
    // Empty on a message that was not read from a document, unless SetId gives one.
    std::string id;
    std::string channel;
    std::string uid;
    std::string message;
    std::int64_t timestamp = 0;
    // The sender of a public document message sets it to the timestamp plus the lifetime; 0 means
    // that nobody has set it.
    std::int64_t expirationTimestamp = 0;
};

}  // namespace SocialServices::Chat
