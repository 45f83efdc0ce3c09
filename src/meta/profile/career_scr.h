#pragma once

#include "core/theme/ui_button.h"
#include "engine/ui/input_field.h"

namespace Pawlind {

struct HudView;

/// The player's profile: name, level and earnings. Its log-in and registration are local stand-ins that
/// send nothing and have no part in the real account.
class CareerScr : public engine::Behaviour {
public:
    template <class T>
    using Ref = engine::Ref<T>;

    /// A button that is followed by a wait.
    struct Request {
        Ref<UIButton> button;
        Ref<engine::Node> loading;

        void SetWaiting(bool waiting) const;
    };

    struct View {
        Ref<engine::Text> version;
        Ref<engine::Text> mail;
        Ref<engine::Text> playerLevel;
        Ref<engine::Text> playerName;
        Ref<engine::Text> earning;
        Ref<engine::Text> totalEarning;
        /// The labels of the main screen that the two above copy.
        Ref<engine::Text> rootEarning;
        Ref<engine::Text> rootTotalEarning;
        /// Leads to the registration.
        Ref<UIButton> website;

        Request login;
        Ref<engine::Node> errorLogin;

        Ref<engine::Node> panelRegister;
        Ref<engine::InputField> inputGmail;
        Ref<engine::InputField> inputConfirmMail;
        Request registration;

        Ref<engine::Node> panelChangeName;
        Ref<engine::InputField> inputName;
        Ref<UIButton> confirmName;
    };

    explicit CareerScr(View view) : _view(std::move(view)) {}

    /// Does nothing: the game has no web page.
    static void OnClickDirectLink(const std::string& /*link*/) {}

    void OnCreate() override;
    void OnShow() override;
    void OnFrame() override;

private:
    void OnClickLogin();
    void OnClickRegister();
    void OnClickChangeName() const;
    engine::Routine IEFakeLogin();
    engine::Routine IEFakeRegister();

    View _view;
};

/// The HUD's portrait opens it. `income` is the board's label of the soul earned each second.
CareerScr& BuildProfile(engine::Node& popups, const HudView& hud, engine::Text& income);

}  // namespace Pawlind
