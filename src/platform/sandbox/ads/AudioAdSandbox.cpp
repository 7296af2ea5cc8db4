/*
 * Keeps one HouseIconAd for each placement and plays it as music under an icon. Show asks through
 * the network's Replies, Play builds the icon and starts the music, and the end of the disc's
 * countdown, the close button or Remove leads to Close. A set `icon` is what counts as playing.
 * The ads refer to the network's `replies`, so that member must outlive them.
 */
#include "platform/sandbox/ads/AudioAdSandbox.h"

#include "engine/audio/AudioSource.h"
#include "engine/system/Device.h"
#include "engine/system/Screen.h"
#include "platform/sandbox/SandboxId.h"
#include "theme/Widget.h"

namespace Platform {

using namespace Engine;
using namespace Theme;

namespace {

constexpr char service[] = "audio";
constexpr float adSeconds = 8;
constexpr float adVolume = 0.4f;
constexpr double price = 0.004;

class HouseIconAd final : public AudioIconAd {
public:
    HouseIconAd(Replies& replies, std::string placementId) : replies(replies), placementId(std::move(placementId)) {}

    // Read when the icon is created, so a change does not move one that is already showing.
    void SetLayout(const Layout& chosen) override { layout = chosen; }
    bool IsAvailable() const override { return !IsPlaying() && Device::IsOnline(); }
    bool IsPlaying() const override { return bool(icon); }

    void Show() override {
        isWanted = true;
        replies.Answer(service, [this](bool succeeded) {
            // Remove clears the flag, which makes a pending answer void. After two calls of Show
            // the first answer takes the flag and the second does nothing.
            if (!std::exchange(isWanted, false)) return;
            if (!succeeded || !IsAvailable()) return onShowFailed.Raise("The ad could not be played.");
            Play();
        });
    }

    void Remove() override {
        if (std::exchange(isWanted, false) || IsPlaying()) Close(CloseReason::RemovedByApp);
    }

private:
    void Play() {
        const Widget face = CreateIcon();
        auto& music = icon->Add<AudioSource>();
        music.clip = Audio::LoadClip("Sounds/MusicBG2");
        music.SetVolume(adVolume);
        music.Play();
        // The emptying disc is also the ad's clock: after `adSeconds` its end closes the ad.
        Tweens::Fill(face.Part("Progress").As<Image>(), 0, adSeconds).Eased(Ease::Linear).OnComplete([this] {
            Close(CloseReason::AdCompleted);
        });

        onAvailabilityChanged.Raise(false);
        onShow.Raise();
        onImpression.Raise(AudioImpression{SandboxId(service), "AudioIconAd", placementId, Device::Region(), price,
                                           fmt::format("showing-{}", ++showings), ""});
    }

    /// Returns its face.
    Widget CreateIcon() {
        constexpr float drawnSize = 170;
        // Only a flexible layout takes its size from the rectangle's height; otherwise the size is
        // in density-independent units.
        const bool fitsRect = layout.rect && layout.sizing == Sizing::Flexible;
        const float size = fitsRect ? layout.rect->Size().y : layout.size * Screen::UnitsPerDip();
        const int position = int(layout.position);
        // Positions count in rows of three, starting at the anchor (0, 1): 5 is column 2 of row 1
        // and gives (1, 0.5).
        const Vec2 anchor{float(position % 3) / 2, 1 - float(position / 3) / 2};
        // Moves the centre inwards by half the size at an edge, before the offset: anchor 1 and
        // size 100 give -50, so that the icon's edge meets the anchor.
        const Vec2 at = (0.5f - anchor) * size + layout.offset * Screen::UnitsPerDip();

        icon = layout.rect ? layout.rect->AddChild("Sandbox") : Scene::Create("Sandbox");
        icon->Add<Canvas>();
        // Everything below is laid out for 170 units and scaled as a whole; a size of 85 gives a
        // scale of 0.5.
        const Widget body = Widget(*icon).Group().Pinned(anchor, at.x, at.y).Scaled(size / drawnSize);
        const Widget face = body.Tappable("AudioAd", drawnSize, drawnSize, [this] { onClick.Raise(); }).Part("Face");
        face.Picture("Kit/Disc", drawnSize).Tinted(Purple.dark);
        face.Picture("Kit/Disc", drawnSize - 12).Named("Progress").Tinted(Gold.main).As<Image>().fill =
            Image::Fill::Radial;
        face.Picture("Kit/Disc", drawnSize - 36).Tinted(Purple.main).Picture("Glyphs/Music", 84).At(0, 8);
        face.Plate(190, 44, Ink).At(0, -72).Note("Sandbox ad", 28).Tinted(White);

        const Widget close =
            body.Tappable("AudioClose", TouchSize, TouchSize, [this] { Close(CloseReason::UserClose); });
        close.At(84, 62).Part("Face").Picture("Kit/Disc", 60).Tinted(Red.main).Picture("Glyphs/Close", 40);
        return face;
    }

    void Close(CloseReason reason) {
        // There is no icon when a request is withdrawn before it plays; the events are raised all
        // the same.
        if (icon) {
            Tweens::KillInTree(icon);
            std::exchange(icon, nullptr)->Destroy();
        }
        replies.After(0, [this, reason] {
            onClose.Raise(reason);
            onAvailabilityChanged.Raise(IsAvailable());
        });
    }

    Replies& replies;
    std::string placementId;
    Layout layout;
    Handle<Object> icon;
    /// Asked for, and not yet playing.
    bool isWanted = false;
    int showings = 0;
};

}  // namespace

void AudioAdSandbox::Initialize(const std::string& appKey) {
    replies.Answer(service, [this, hasKey = !appKey.empty()](bool succeeded) {
        if (!succeeded || !hasKey) return onInitializationFailed.Raise("The network refused the app.");
        isInitialized = true;
        onInitialized.Raise();
    });
}

void AudioAdSandbox::CreateIconAd(const std::string& placementId) {
    // A placement that exists keeps its ad; the new one is discarded.
    placements.try_emplace(placementId, std::make_unique<HouseIconAd>(replies, placementId));
}

AudioIconAd* AudioAdSandbox::IconAd(const std::string& placementId) {
    return placements.contains(placementId) ? placements.at(placementId).get() : nullptr;
}

bool AudioAdSandbox::IsAnyAdPlaying() const {
    return std::ranges::any_of(placements, [](const auto& placement) { return placement.second->IsPlaying(); });
}

}  // namespace Platform
