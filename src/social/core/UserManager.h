#pragma once

#include <functional>
#include <optional>
#include <string>

#include "common/Json.h"
#include "engine/scene/Singleton.h"
#include "social/core/Answer.h"
#include "social/signin/SignInConst.h"

namespace SocialServices {

/// The fields of a user document, beside the ids of SignInConst::SignInUserKeys.
namespace UserField {
/// Its presence marks the document as set up.
inline constexpr char userId[] = "firebaseUserId";
inline constexpr char displayName[] = "displayName";
inline constexpr char country[] = "country";
inline constexpr char guild[] = "guild";
inline constexpr char loggedInTime[] = "loggedInTime";
inline constexpr char gameData[] = "gameData";
}  // namespace UserField

struct CloudQueryResult;

/// What became of a write made on a version of the document.
enum class Written { Yes, No, Refused };

struct UserInfo {
    bool success = false;
    /// What the server shows of the player who was found, with the document's id under "Id".
    std::optional<Json> data = {};
};

/// Keeps this device's copy of the signed-in player's document, and reads and writes it in the cloud.
/// An answer that arrives after that player has left changes nothing and counts as a failure.
class UserManager final : public Engine::Singleton<UserManager> {
public:
    /// Whether the scene has a manager with a document.
    static bool HasDocument() { return instance() && instance()->CurrentUser; }
    /// Whether it also has that field, of whatever value.
    static bool HasField(std::string_view field);
    /// Null when there is no document or no such field.
    static const Json& Field(std::string_view field);

    /// A read that fails keeps the copy; one that finds no document drops it.
    void LoadUser(std::function<void(bool success, bool exists)> callback);
    /// Merges `data` into the document and then into the copy. A new name also goes to the authentication service,
    /// and the callback gets the outcome of that.
    void UpdateProfile(const Json& data, Done callback = {});
    /// The same for data made from the document at `version`, as `CurrentVersion` was then; none writes on whatever
    /// the document holds now. Refused, and nothing written, when the document has changed since. A new name is for
    /// UpdateProfile.
    void UpdateProfileOn(const std::optional<std::string>& version, const Json& data,
                         std::function<void(Written)> callback);
    /// Changes the copy only. A nested map is replaced whole, where the cloud merges it key by key.
    void UpdateCurrentUser(const Json& data);
    /// Looks for the player who has linked that provider id.
    void GetUserInfo(SignInType type, const std::string& providerId, std::function<void(const UserInfo&)> callback);
    /// Writes `data` and the time. The callback gets both, after a successful write only.
    void UpdateLoggedInTime(Json data, std::function<void(const Json&)> callback = {});
    /// Signs nobody out and wipes nothing on the device.
    void DeleteAccount(Done callback = {});
    void SignOut() {
        CurrentUser.reset();
        CurrentVersion.reset();
    }

    std::optional<Json> CurrentUser;
    /// The version of the document as it was last read; none when that read found none. This device's own writes
    /// move the cloud's document on too, so a write on this version after one of them is refused.
    std::optional<std::string> CurrentVersion;

private:
    void Write(const std::optional<std::string>& version, const Json& data,
               std::function<void(const CloudQueryResult&)> then);
};

}  // namespace SocialServices
