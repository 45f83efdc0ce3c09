#include "battle/entities/entity_templates.h"

#include "battle/data/beast_prefs.h"
#include "battle/entities/beast_conduct.h"
#include "battle/entities/beast_kinds.h"
#include "battle/entities/beast_statuses.h"
#include "battle/entities/gate.h"
#include "battle/entities/health_bar.h"
#include "battle/entities/leaf_blade.h"
#include "battle/entities/status_display.h"
#include "battle/scene/sorting_orders.h"
#include "battle/skills/skill_factory.h"
#include "core/defs/enum_names.h"
#include "core/theme/theme.h"
#include "engine/figure/figure.h"
#include "engine/physics/collider.h"
#include "engine/render/rehearsal.h"
#include "platform/files.h"

namespace battle {
namespace {

using namespace Pawlind::theme;
using engine::Collider;
using engine::Shape;

constexpr float kBeastScale = 1.18f;
constexpr float kGateScale = 1.3f;

engine::Figure& AddFigure(Node& root, const BeastTemplate& pref) {
    return root.AddChild("figure").SetScale(kBeastScale).Add<engine::Figure>(pref.figure);
}

// Beasts with a class of their own are picked by id, and the rest by how they move and fight.
// Flying is tested before archery, so a flying archer without its own class becomes a CommonFlyer.
BeastBase& AddBeastOfKind(Node& root, const BeastTemplate& pref) {
    const BeastId id = pref.beastId;
    // clang-format off
    switch (id) {
        case BeastId::Atlantus: return root.Add<Atlantus>(id);
        case BeastId::BugonautArcher: return root.Add<BugonautArcher>(id);
        case BeastId::Chaos: return root.Add<Chaos>(id);
        case BeastId::GrooVine: return root.Add<GrooVine>(id);
        case BeastId::Kage: return root.Add<Kage>(id);
        case BeastId::LeafBlade: return root.Add<LeafBlade>();
        case BeastId::OneEye: return root.Add<OneEye>(id);
        case BeastId::RobinHood: return root.Add<RobinHood>(id);
        case BeastId::Thorn: return root.Add<Thorn>(id);
        default: break;
    }
    // clang-format on
    if (pref.moveType == MoveType::Fly) return root.Add<CommonFlyer>(id);
    if (pref.beastClass == BeastClass::Archer) return root.Add<CommonArcher>(id);
    return root.Add<BeastBase>(id);
}

void BuildBeast(Node& root, BeastId beastId) {
    const BeastTemplate& pref = BeastPrefs::Instance().GetBeastPref(beastId);
    // The beast has to exist before its parts, since the display, conduct and statuses are all
    // built with a reference to it.
    BeastBase& beast = AddBeastOfKind(root, pref);
    if (pref.moveType == MoveType::Ground) {
        AddPicture(root, "shadow", {0, 2}, "ui/shadow", {190, 54}).GetNode().SetSortingOrder(kShadowOrder);
    }
    beast.centerPoint = root.AddChild("center", {0, 100});
    beast.healthBar = BuildHealthBar(root, {0, 250}, 110);

    // The row of statuses hangs on the health bar's node, so the bar must be built before this. It
    // sits beside the bars' own node, not under it, and stays visible when the bars hide.
    auto& display =
        root.Add<StatusDisplay>(beast, AddRow(beast.healthBar->GetNode(), "statuses", {0, 48}, 2));
    beast.parts = {.figure = AddFigure(root, pref),
                   .collider = root.Add<Collider>(Shape::Box({0.6f, 1}, {0, 0.5f}), kBeastTag),
                   .conduct = root.Add<BeastConduct>(beast),
                   .statuses = root.Add<BeastStatuses>(beast, display),
                   .skill01 = AddSkill(root, pref.skill01),
                   .skill02 = AddSkill(root, pref.skill02)};
}

// `outward` is the way out of the field: the art stands back from the line where the beasts enter.
Node& AddGateArt(Node& root, const std::string& side, float outward) {
    // An `outward` of -1 moves the art 100 units to the left, 1 moves it 100 to the right, and 0
    // leaves it centred.
    Node& art = root.AddChild(side, {outward * 100, 252}).SetScale(kGateScale);
    // The order matters: a falling gate hides its first and third children, which are the tower
    // and the flag, and leaves the base standing.
    for (const char* piece : {"tower", "base", "flag"}) {
        AddPicture(art, piece, {}, "battle_field/gate_" + side + "_" + piece, {400, 640});
    }
    return art;
}

// Both sides' art is built into every gate, and Gate::Setup shows the one that fits the team. One
// template therefore serves either side.
void BuildGate(Node& root) {
    Node& gatePlayer = AddGateArt(root, "player", -1);
    Node& gateEnemy = AddGateArt(root, "enemy", 1);
    Gate& gate = root.Add<Gate>(gatePlayer, gateEnemy);
    gate.centerPoint = root.AddChild("center", {0, 150});
    gate.healthBar = BuildHealthBar(root, {0, 730}, 220);
    // It spans every lane, so that nothing flies past it.
    root.Add<Collider>(Shape::Box({0.8f, 4.2f}, {0, 1.2f}), kGateTag);
}

}  // namespace

engine::Template BeastObject(BeastId beastId) {
    // The id is captured by value because the builder can run long after this call has returned.
    return {BeastSlug(beastId), [beastId](Node& root) { BuildBeast(root, beastId); }};
}

engine::Template GateObject() {
    return {"gate", BuildGate};
}

Node& AddGateStandIn(Node& parent, Team team, engine::Vec2 position) {
    Node& root = parent.AddChild("gate_stand_in").SetPosition(position).SetDepth(position.y);
    if (team == Team::My) {
        AddGateArt(root, "player", -1);
    } else {
        AddGateArt(root, "enemy", 1);
    }
    return root;
}

void AddUnseenArt(Node& parent, const std::vector<BeastId>& beasts) {
    parent.SetSortingOrder(engine::kRehearsalOrder);
    // The HUD's icons need not be rehearsed at their exact size, only large enough.
    constexpr engine::Vec2 kIconSize{170, 170};
    for (const BeastId beastId : beasts) {
        const BeastTemplate& pref = BeastPrefs::Instance().GetBeastPref(beastId);
        AddFigure(parent, pref);
        // Each beast listed needs at least one icon, as `front` on an empty list is undefined.
        AddPicture(parent, "icon", {}, pref.icons.front(), kIconSize);
        for (const SkillDes& skill : pref.skillDes) AddPicture(parent, "skill", {}, skill.skillSp, kIconSize);
    }
    AddGateArt(parent, "enemy", 0);
    // The picture's name is the file's without its ending: `spark.svg` is added as
    // `skill_fx/spark`.
    for (const std::string& file : platform::ListFiles(platform::AssetPath("art/skill_fx"), ".svg"))
        AddPicture(parent, "effect", {}, "skill_fx/" + file.substr(0, file.rfind('.')));
}

}  // namespace battle
