/*
 * Runs the sign-in sheet and talks to the backend for it. ShowIdentitySheet builds the widgets and
 * ties them to a SignInForm, whose clicks lead to the SignIn routine or straight to Close. A
 * refused attempt keeps the sheet open for another try; success, a temporary error or giving up
 * ends in Close, which reports through onClosed.
 */
#include "platform/sandbox/IdentitySheet.h"

#include "engine/core/TextForms.h"
#include "engine/ui/InputField.h"
#include "platform/cloud/CloudConnection.h"
#include "platform/sandbox/Sheet.h"

namespace Platform {
namespace {

using namespace Engine;
using namespace Theme;

constexpr int longestName = 32;
constexpr int longestPassword = 64;

class SignInForm final : public Component {
public:
    void OnAcceptClicked() {
        // A password of spaces passes, since only an empty one is turned down, and it is sent
        // untrimmed, unlike the name.
        if (TextForms::IsBlank(name->Value()) || password->Value().empty())
            return Complain("Enter a name and a password.");
        // Keeps a second click from starting another sign-in while this one runs. SignIn turns the
        // button on again only if the sheet stays open.
        accept->interactable = false;
        hint->text = "Signing in...";
        hint->color = Cocoa;
        StartRoutine(SignIn());
    }

    void OnDeclineClicked() { Close({.isCanceled = true}); }

    std::function<void(const LoginResult&)> onClosed;
    Handle<InputField> name;
    Handle<InputField> password;
    Handle<Text> hint;
    Handle<Button> accept;

private:
    Routine SignIn() {
        const Task<AccessToken> login =
            CloudConnection::Instance().Identities().SignIn(TextForms::Trim(name->Value()), password->Value());
        co_await Finished(login);
        if (login.Succeeded()) co_return Close({.accessToken = login.Result()});
        // A temporary error ends the sheet and goes to the caller. Any other is shown in the hint,
        // with the password emptied and the name kept for the next try.
        if (login.Error().IsTemporary()) co_return Close({.error = login.Error().what()});
        password->SetValue("");
        accept->interactable = true;
        Complain(login.Error().what());
    }

    void Complain(std::string complaint) {
        hint->text = std::move(complaint);
        hint->color = Red.main;
    }

    void Close(const LoginResult& result) {
        // onClosed belongs to this component, which sits on the sheet's owner, so Close must leave
        // that owner alive until the callback has returned.
        Owner().Require<Sheet>().Close();
        onClosed(result);
    }
};

}  // namespace

void ShowIdentitySheet(std::function<void(const LoginResult&)> onClosed) {
    Sheet& sheet = Sheet::Open();
    // Added to the sheet's own owner, because that is where SignInForm::Close looks for the Sheet.
    auto& form = sheet.Owner().Add<SignInForm>();
    form.onClosed = std::move(onClosed);
    sheet.onBack = [&form] { form.OnDeclineClicked(); };

    const Popup popup = sheet.Popup("Sign in", {.hue = Blue, .spacing = 26});
    const Widget emblem = popup.Group().Sized(280, 220);
    emblem.Rays(400);
    emblem.Picture("Icons/Cloud", 260);
    popup.Paragraph("Use the same name and password on each device. A new name makes an account.", 740, 42);
    form.name = popup.Field("Name", "Name");
    form.name->characterLimit = longestName;
    form.password = popup.Field("Password", "Password");
    form.password->characterLimit = longestPassword;
    form.password->secret = true;
    form.hint = popup.Note("Do not use a password from elsewhere.", 36).Sized(740, 50);
    form.accept = popup.Button("Sign in", Green, &SignInForm::OnAcceptClicked).Named("Accept");
    popup.TextButton("Not now", &SignInForm::OnDeclineClicked).Named("Decline");
}

}  // namespace Platform
