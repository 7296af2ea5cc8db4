#pragma once

#include "cloud/core/Arguments.h"
#include "common/Crypto.h"
#include "common/Database.h"

namespace Cloud {

/// One request inside its transaction. Throwing undoes whatever it wrote.
struct Call {
    Sql::Database& database;
    std::int64_t now = 0;  ///< Unix seconds.
    Arguments arguments;
    std::string uid;                ///< The verified caller; empty for the operations that are open to anyone.
    std::string session;            ///< The sign-in that the caller's token belongs to.
    std::string address;            ///< Where the request came from.
    int newAccountsPerAddress = 0;  ///< In a day; 0 lets an address make any number.
};

/// For accounts, documents and sessions: unique, and tells nothing.
inline std::string NewId() {
    return Crypto::Hex(Crypto::RandomBytes(12));
}

inline Json Success() {
    return {{"success", true}};
}

}  // namespace Cloud
