/*
 * Gives each collection's name one spelling, so that code reading a collection and code writing it
 * cannot drift apart; the strings are the database's own keys.
 */
#pragma once

/// The collections of the cloud's document database.
namespace SocialServices::Collection {

inline constexpr char USER[] = "User";
inline constexpr char LEADERBOARD[] = "Leaderboard";
inline constexpr char USER_LEADERBOARD[] = "UserLeaderboard";
inline constexpr char LEADERBOARD_TREE[] = "LeaderboardTree";
inline constexpr char USER_GUILD[] = "UserGuild";
inline constexpr char GUILD_APPLICATION[] = "GuildApplication";
inline constexpr char USER_CHAT[] = "UserChat";

}  // namespace SocialServices::Collection
