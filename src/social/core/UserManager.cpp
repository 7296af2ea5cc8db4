/*
 * Reads the player's document into a local copy and sends changes to the cloud first, updating the
 * copy once they have succeeded. Both profile updates go through Write, which differs for them
 * only in the version it is given. Loading, profile writes and deletion note the login session
 * when they start and compare it when the answer comes, so that a late answer cannot touch the
 * next player's copy.
 */
#include "social/core/UserManager.h"

#include "engine/core/TextForms.h"
#include "social/core/CloudAppManager.h"
#include "social/core/CloudDocumentManager.h"
#include "social/core/CloudFunctionManager.h"
#include "social/core/Collection.h"
#include "social/core/Logger.h"
#include "social/signin/LoginManager.h"

namespace SocialServices {

bool UserManager::HasField(std::string_view field) {
    return HasDocument() && instance()->CurrentUser->contains(field);
}

const Json& UserManager::Field(std::string_view field) {
    // Static, because the method returns a reference that must stay valid after it has returned.
    static const Json missing;
    return HasDocument() ? JsonRead::Member(*instance()->CurrentUser, field) : missing;
}

void UserManager::LoadUser(std::function<void(bool, bool)> callback) {
    const auto onRead = [this, callback, session = LoginManager::Session()](const CloudQueryResult& read) {
        // Leaves before the copy is touched, so a failed or outdated read cannot wipe a good
        // document.
        if (!read.Success || session != LoginManager::Session()) return callback(false, false);
        // Copy and version are dropped together and set together, so the version is never that of
        // another read than the copy's.
        CurrentUser.reset();
        CurrentVersion.reset();
        if (read.DocSnapshot) {
            CurrentUser.emplace(read.DocSnapshot->fields);
            CurrentVersion = read.DocSnapshot->version;
        }
        callback(true, read.DocSnapshot.has_value());
    };
    CloudDocumentManager::I()->GetData(Collection::USER, LoginManager::UserId(), WhileAlive(onRead));
}

void UserManager::UpdateProfile(const Json& data, Done callback) {
    Write(std::nullopt, data, [data, callback](const CloudQueryResult& write) {
        if (!write.Success) return Answer(callback, false);
        // The name goes to the authentication service only after the document has been written. If
        // that second step fails, the callback hears false although the document already holds the
        // new data.
        if (!data.contains(UserField::displayName)) return Answer(callback, true);
        CloudAppManager::I()->ChangeDisplayName(JsonRead::String(data, UserField::displayName), callback);
    });
}

void UserManager::UpdateProfileOn(const std::optional<std::string>& version, const Json& data,
                                  std::function<void(Written)> callback) {
    Write(version, data, [callback](const CloudQueryResult& write) {
        Answer(callback, write.Success ? Written::Yes : write.Conflict ? Written::Refused : Written::No);
    });
}

/// `then` hears of a write that was not this player's as a failure.
void UserManager::Write(const std::optional<std::string>& version, const Json& data,
                        std::function<void(const CloudQueryResult&)> then) {
    Logger::Log("UserManager UpdateProfile " + LoginManager::UserId());
    const auto onWritten = [this, data, then, session = LoginManager::Session()](const CloudQueryResult& write) {
        Logger::LogFormat("UserManager UpdateProfile success: ${0}", Engine::TextForms::BoolText(write.Success));
        if (session != LoginManager::Session()) return then(CloudQueryResult());
        // Comes before the callback, so that the callback already finds the new values in the
        // copy.
        if (write.Success) UpdateCurrentUser(data);
        then(write);
    };
    CloudDocumentManager::I()->UpdateDataOn(Collection::USER, LoginManager::UserId(), version, data,
                                            WhileAlive(onWritten));
}

void UserManager::UpdateCurrentUser(const Json& data) {
    // Data can arrive before any document was loaded; the copy then starts empty, and from here on
    // HasDocument is true.
    if (!CurrentUser) CurrentUser.emplace(Json::object());
    // Overwrites key by key at the top level: {"a":1,"b":2} updated with {"b":3} becomes
    // {"a":1,"b":3}.
    CurrentUser->update(data);
}

void UserManager::GetUserInfo(SignInType type, const std::string& providerId,
                              std::function<void(const UserInfo&)> callback) {
    if (!SignInConst::SignInUserKeys.contains(type)) {
        Logger::LogError("GetUserInfo: SignInConst.SignInUserKeys type not found");
        return Answer(callback, UserInfo());
    }
    const CloudDocumentManager::Steps steps = {
        {CloudQueryMethod::EQUAL, Json::array({SignInConst::SignInUserKeys.at(type), providerId})},
        {CloudQueryMethod::LIMIT, 1}};
    CloudDocumentManager::I()->QueryData(Collection::USER, steps, [callback](const CloudQueryResult& found) {
        // Success tells only that the query worked. When nobody has linked the id, it is true and
        // the data stays empty.
        UserInfo info{found.Success};
        if (found.Query && !found.Query->empty())
            info.data.emplace(found.Query->front().fields)["Id"] = found.Query->front().id;
        Answer(callback, info);
    });
}

void UserManager::UpdateLoggedInTime(Json data, std::function<void(const Json&)> callback) {
    // Stamped before the lambda copies the data, so the callback gets the time too. The local copy
    // is not changed here.
    data[UserField::loggedInTime] = Utils::CurrentTime();
    const auto onWritten = [data, callback](const CloudQueryResult& write) {
        if (write.Success) Answer(callback, data);
    };
    CloudDocumentManager::I()->UpdateData(Collection::USER, LoginManager::UserId(), data, onWritten);
}

void UserManager::DeleteAccount(Done callback) {
    // Without a loaded document that has a user id, the answer is false and the cloud is not
    // asked.
    if (!CurrentUser || JsonRead::String(*CurrentUser, UserField::userId).empty()) return Answer(callback, false);
    const auto onDeleted = [callback, session = LoginManager::Session()](const CloudFunctionCallback& call) {
        Answer(callback, call.Success && session == LoginManager::Session());
    };
    CloudFunctionManager::I()->Call(CloudFunction::DELETE_ACCOUNT, Json::object(), nullptr, onDeleted);
}

}  // namespace SocialServices
