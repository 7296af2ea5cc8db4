#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"

/// What the game may know about the device and ask of it, for the main thread. Everything works without a window.
namespace Engine::Device {

enum class Network { None, Carrier, Local };
enum class Haptic { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, None };

/// The same in every run on one data folder. With no folder open, it is made up for the run.
const std::string& UniqueId();
std::string Model();
/// Its name and version, such as "Linux 6.1.0".
std::string OperatingSystem();
std::string AppName();
std::string AppIdentifier();
/// Such as "1.0.0".
std::string AppVersion();
/// Two lower-case letters.
const std::string& Language();
/// In English, such as "French"; the two letters for a language that is not widely spoken.
std::string LanguageName();
/// Two capitals; empty when the device's settings name no region.
const std::string& Region();
/// Whether the game was started with --qa, which unlocks the testers' tools.
bool IsQa();

/// Local until told otherwise: the sandboxes and the built-in cloud need no network.
Network Reachability();
bool IsOnline();

/// Hands a web or mail address to the device's own program for it.
void OpenLink(std::string_view address);
/// Raised with each address that is opened.
Event<std::string>& LinkOpened();

void SetClipboard(std::string_view text);
std::string Clipboard();

/// Rumbles a game controller, if there is one.
void PlayHaptic(Haptic haptic);
Event<Haptic>& HapticPlayed();
/// As the enumerator is spelled.
std::string_view NameOf(Haptic haptic);

/// A desktop has no such prompt: to ask is to be granted, for the rest of the run.
void RequestNotificationPermission();
bool HasNotificationPermission();

/// While a field has the focus: shows the on-screen keyboard where there is one.
void SetTextInput(bool on);
bool IsTextInputOn();

/// Leaves the app running but out of sight, after this frame.
void MoveToBackground();
/// Ends the app after this frame, pausing it first.
void RequestQuit();

// For the window, the driver and the main loop.

struct Facts {
    /// Empty: the data folder's own.
    std::string uniqueId;
    std::string language = "en";
    std::string region = "US";
    bool qa = false;
};

/// The part of the device that needs a window.
class Host {
public:
    virtual void OpenLink(const std::string& address) = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    virtual std::string Clipboard() = 0;
    /// `strength` is from 0 to 1.
    virtual void Rumble(float strength, int milliseconds) = 0;

protected:
    ~Host() = default;
};

void Set(Facts facts);
void SetReachability(Network network);
/// Null for none.
void SetHost(Host* host);
/// True once for each MoveToBackground.
bool TakeBackgroundRequest();
bool IsQuitRequested();
/// Forgets all but the host and the subscribers.
void Reset();

}  // namespace Engine::Device
