/*
 * Keeps the texts of failed answers as compile-time constants, apart from the status codes that
 * travel with them. They are plain English and carry no details of the failure.
 */
#pragma once

/// The messages of the errors that the social clients put into failed answers.
namespace SocialServices::ErrorMessage {

// CloudFunctionManager sends this with the status Unavailable when the cloud app is not
// initialised yet.
inline constexpr char CLOUD_ERROR[] = "Cloud error.";
// CloudFunctionManager sends this with the status TooFast when a function is called again during
// its hold.
inline constexpr char FUNCTION_ERROR[] = "Function error.";
inline constexpr char USER_NOT_FOUND[] = "User not found.";
inline constexpr char USER_LOAD_FAILED[] = "User load failed.";
inline constexpr char UNAUTHENTICATED[] = "Un-authenticated.";
inline constexpr char USER_NO_GUILD[] = "User has no guild.";
inline constexpr char SEARCH_GUILD_FAILED[] = "Search guild failed.";
inline constexpr char CREATE_GUILD_FAILED[] = "Create guild failed.";
inline constexpr char LOAD_GUILD_FAILED[] = "Load guild failed.";
inline constexpr char LOAD_GUILD_MEMBERS_FAILED[] = "Load guild members failed.";
inline constexpr char USER_ALREADY_HAS_GUILD[] = "User has already in a guild.";
inline constexpr char LOAD_GUILD_LIST_FAILED[] = "Load guild list failed.";
inline constexpr char LOAD_GUILD_APPLICATION_FAILED[] = "Load guild application failed.";
inline constexpr char LEADERBOARD_NOT_FOUND[] = "Leaderboard not found.";
inline constexpr char LEADERBOARD_LOAD_FAILED[] = "Leaderboard load failed.";
inline constexpr char LEADERBOARD_LOAD_TOP_RANKS_FAILED[] = "Leaderboard load top ranks failed.";

}  // namespace SocialServices::ErrorMessage
