/*
 * Plays at random within a budget of actions and checks the balances after each move. Every move
 * looks afresh at the reachable controls, then waits or touches one kind of them, chosen by
 * weight. The counts of past choices feed back into the weights, so neglected kinds gain ground.
 * All chance comes from the driver's dice, so the order of the draws is part of what a seed
 * reproduces.
 */
#include "drive/monkey.h"

#include <array>

#include "drive/balances.h"
#include "drive/way_back.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/scene/node.h"
#include "engine/ui/input_field.h"

namespace drive {

using namespace engine;

namespace {

// How much less a way out is chosen than another control.
constexpr float kWayOutShare = 0.3f;
constexpr float kWaitChance = 0.06f;
// Where there is nothing to do but leave, as in a battle, there may be something to watch.
constexpr float kWatchChance = 0.1f;
constexpr float kWatchSeconds = 12;
// As many as make a match in the tile puzzle.
constexpr int kLongestRun = 3;
constexpr std::array kTypings = {"Tom", "cat@example.com", "<b><size=900>\"%s{}\\", "猫 ñ 🐈", " "};

std::string KindOf(const SeenControl& control) {
    std::string kind = control.node->Path();
    // Items of a list fall into one kind this way: "slot0/select" and "slot1/select" both become
    // "slot/select".
    std::erase_if(kind, [](char letter) { return letter >= '0' && letter <= '9'; });
    return kind;
}

// The pictures and words on a node.
std::string LooksOf(const Node& node) {
    std::string looks;
    if (!node.IsShown()) return looks;
    if (const auto* image = node.Get<Image>()) looks += image->Picture();
    if (const auto* text = node.Get<Text>()) looks += text->GetText();
    for (int i = 0; i < node.ChildCount(); ++i) looks += LooksOf(node.Child(i));
    return looks;
}

}  // namespace

void Monkey::Play(int actions) {
    auto before = Balances();
    while (actions > 0) {
        // Act takes at least one action and no more than it is offered, so the budget ends at
        // exactly zero.
        actions -= Act(actions);
        auto after = Balances();
        for (const auto& [name, amount] : after) {
            // A debt may stand or shrink: -5 to -3 passes, while 2 to -1 or -5 to -6 throws.
            if (amount < 0 && amount < before[name])
                throw CommandError(name + " went below zero, to " + amount.ToString());
        }
        before = std::move(after);
    }
}

int Monkey::Act(int most) {
    const Controls controls = AwaitControls(_driver);
    if (controls.size() == 1 && IsWayOut(controls.front()) && _dice.Value() < kWatchChance) {
        _driver.Wait(kWatchSeconds);
    } else if (_dice.Value() < kWaitChance) {
        _driver.Wait(_dice.Float(0.1f, 1.5f));
    } else {
        return Touch(controls, most);
    }
    return 1;
}

int Monkey::Touch(const Controls& controls, int most) {
    const Controls kind = ChooseKind(controls);
    // A branch whose condition fails leaves its rolls to the ones below. With no field focused and
    // at most three controls of the kind, rolls 0 to 85 tap, 86 and 87 hold, and the rest drag.
    const int roll = _dice.Int(0, 100);
    if (InputField::Focused() && roll < 30) {
        _driver.Type(kTypings.at(_dice.Int(0, kTypings.size())));
    } else if (std::ssize(kind) > kLongestRun && roll < 60) {
        return PairUp(kind, most);
    } else if (roll < 86) {
        _driver.TapAt(AnyOf(kind));
    } else if (roll < 88) {
        _driver.HoldAt(AnyOf(kind), _dice.Float(0.3f, 1));
    } else {
        // Drawn in a statement of its own because C++ leaves the order of evaluating arguments
        // open, and both ends use the dice.
        const Vec2 from = AnyOf(kind);
        _driver.DragAt(from, AnyOf(controls));
    }
    return 1;
}

int Monkey::PairUp(const Controls& kind, int most) {
    std::map<std::string, Controls> byLooks;
    for (const SeenControl& control : kind) byLooks[LooksOf(*control.node)].push_back(control);
    std::vector<Controls> groups;
    for (auto& [looks, group] : byLooks) groups.push_back(std::move(group));
    // max_element returns the first of equals, so shuffling makes the choice among ties random.
    // Sizes count up to three: groups of 1, 3 and 7 rank as 1, 3 and 3.
    _dice.Shuffle(groups);
    Controls& alike = *std::ranges::max_element(
        groups, {}, [](const Controls& group) { return std::min<int>(std::ssize(group), kLongestRun); });
    _dice.Shuffle(alike);

    if (_dice.Value() < 0.25f) {
        _driver.DragAt(alike.front().position, alike.back().position);
        return 1;
    }
    // The cap by `most` keeps a run within the actions that Play has left.
    const int taps = std::min({static_cast<int>(alike.size()), kLongestRun, most});
    for (int i = 0; i < taps; ++i) _driver.TapAt(alike[i].position);
    return taps;
}

Monkey::Controls Monkey::ChooseKind(const Controls& controls) {
    std::map<std::string, Controls> kinds;
    for (const SeenControl& control : controls) kinds[KindOf(control)].push_back(control);

    std::string chosen = kinds.begin()->first;
    float total = 0;
    for (const auto& [name, kind] : kinds) {
        // Looked up with find, since operator[] would add kinds that were merely seen to what
        // Touched returns.
        const auto touched = _touched.find(name);
        const int touches = touched == _touched.end() ? 0 : touched->second;
        const float weight = std::sqrt(static_cast<float>(kind.size()) / static_cast<float>(1 + touches)) *
                             (IsWayOut(kind.front()) ? kWayOutShare : 1);
        total += weight;
        // Each kind replaces the choice so far with the chance weight / total, which makes the
        // final chances proportional to the weights. Four untouched controls weigh sqrt(4/1) = 2
        // and a single one touched three times sqrt(1/4) = 0.5, so they are chosen 80% and 20% of
        // the time.
        if (_dice.Float(0, total) < weight) chosen = name;
    }
    ++_touched[chosen];
    return kinds[chosen];
}

Vec2 Monkey::AnyOf(const Controls& controls) {
    return controls[_dice.Int(0, static_cast<int>(controls.size()))].position;
}

}  // namespace drive
