/*
 * Plays the consent flow: UpdateInformation decides whether the player must be asked,
 * ShowFormIfRequired then opens the sheet, and the answer goes into the state file. A stored
 * answer outranks the status from the last update, so a player who has answered is not asked again
 * until Reset. That status lives only in memory, so UpdateInformation must succeed before the form
 * can show.
 */
#include "platform/sandbox/ConsentSandbox.h"

#include "engine/system/Device.h"
#include "platform/sandbox/Outcomes.h"
#include "platform/sandbox/Sheet.h"

namespace Platform {
namespace {

constexpr char service[] = "consent";
constexpr char answerKey[] = "personalisedAds";

}  // namespace

void ConsentSandbox::UpdateInformation(const ConsentRequest& request, Completion onDone) {
    const bool isExempt = request.isUnderAgeOfConsent || request.debugGeography == ConsentRequest::Geography::Elsewhere;
    replies.Answer(service, [this, isExempt, onDone = std::move(onDone)](bool succeeded) {
        if (!succeeded || !Engine::Device::IsOnline()) return onDone("The consent service cannot be reached.");
        unansweredStatus = isExempt ? Status::NotRequired : Status::Required;
        onDone({});
    });
}

void ConsentSandbox::ShowFormIfRequired(Completion onDone) {
    replies.After(0, [this, onDone = std::move(onDone)] {
        if (ConsentStatus() != Status::Required) return onDone({});
        if (Outcomes::Is(service, "noform")) return onDone("The consent form did not load.");
        ShowForm(onDone);
    });
}

void ConsentSandbox::ShowForm(const Completion& onDone) {
    Sheet& sheet = Sheet::Open();
    sheet.LetGameRun();
    const auto answer = [this, &sheet, onDone](bool agrees) {
        sheet.Close();
        state.Set(answerKey, agrees);
        // The answer is stored before onDone is queued, so ConsentStatus already says Obtained
        // when the caller hears of it.
        replies.After(0, [onDone] { onDone({}); });
    };
    // Backing out is stored as a refusal, so it settles the question just as the decline button
    // does.
    sheet.onBack = [answer] { answer(false); };

    const Theme::Popup form = sheet.Popup("Your privacy", {.hue = Theme::Blue});
    const Theme::Widget emblem = form.Group().Sized(260, 260);
    emblem.Rays(420);
    emblem.Picture("Icons/Lock", 240);
    form.Paragraph("Ads keep this game free.\nMay they be personalised?", 760, 52);
    form.Paragraph("The game is the same either way.\nYour answer stays on this device.", 760, 40);
    form.Button("I agree", Theme::Green, [answer] { answer(true); }).Named("Accept");
    form.Button("No, thanks", Theme::Orange, [answer] { answer(false); }).Named("Decline");
}

ConsentService::Status ConsentSandbox::ConsentStatus() const {
    // Only the presence of a boolean counts, not its value: a stored false is Obtained too. The
    // null that Reset writes is no boolean, so the status falls back to unansweredStatus.
    return state.Get(answerKey).is_boolean() ? Status::Obtained : unansweredStatus;
}

void ConsentSandbox::Reset() {
    state.Set(answerKey, nullptr);
    unansweredStatus = Status::Unknown;
}

}  // namespace Platform
