/*
 * Keeps answers in a map under a key built from the function's name and its parameters, each with
 * the time of saving. Callers build the key, ask InCaching, and then read the entry or save a new
 * one.
 */
#include "social/core/CachingManager.h"

#include "common/JsonRead.h"
#include "engine/core/TextForms.h"
#include "social/signin/Utils.h"

namespace SocialServices {

using namespace Engine;

namespace {

// Strings go in as they are, and booleans get the engine's text form, which gives the "False" of
// the header's example.
std::string TextOf(const Json& value) {
    if (value.is_boolean()) return TextForms::BoolText(value);
    return value.is_string() ? value.get<std::string>() : JsonRead::Dump(value);
}

}  // namespace

std::string CachingManager::GetCachingKey(const std::string& funcName, const Json& parameters) {
    std::string key = funcName;
    for (const Json& value : parameters) key += "#" + TextOf(value);
    return key;
}

// The limit is inclusive: saved at 1000 with a CachingTime of 60, an entry is fresh at 1060 and
// stale at 1061.
bool CachingManager::InCaching(const std::string& key) const {
    const auto entry = Data.find(key);
    return IsCaching && entry != Data.end() && !entry->second.Data.is_null() &&
           entry->second.Time + CachingTime >= Utils::CurrentTime();
}

// Saving under an existing key replaces the data and restarts its time.
void CachingManager::Save(const std::string& key, Json data) {
    if (IsCaching) Data.insert_or_assign(key, CachingInfo{Utils::CurrentTime(), std::move(data)});
}

// Matches by prefix, so "getRank" also drops "getRankList#1". An empty name is a prefix of every
// key.
void CachingManager::Clear(std::string_view functionName) {
    std::erase_if(Data, [&](const auto& entry) { return TextForms::Trim(entry.first).starts_with(functionName); });
}

}  // namespace SocialServices
