#include "drive/driver.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/ui/input.h"
#include "engine/ui/input_field.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "platform/graphics/display.h"
#include "platform/http.h"
#include "platform/numbers.h"

namespace drive {

using namespace engine;

namespace {

// The game's own time-outs count on the simulated clock, which stands still while a reply is awaited: a
// busy machine makes no reply late. Only a server that has hung is given up, by the client itself.
constexpr double kRequestPatience = platform::HttpClient::kHungSeconds;
constexpr int kDragSteps = 12;
// The rest before a dragging finger lifts, which keeps a list from being flung.
constexpr double kDragRestSeconds = 0.15;
// The longest a finger waits for its target to come to rest. Some things never do: a bobbing icon is
// touched wherever it is by then.
constexpr double kSettleSeconds = 1;
// At rest is the same place for this many steps in a row, so that one motion handing over to the next,
// which can hold a place for a step, is not taken for the end of both.
constexpr int kStillSteps = 2;
// Far less than a finger can tell, and far more than rounding jitters the middle of a pulsing button.
constexpr float kStillUnits = 0.05f;

int StepsIn(double seconds) {
    return platform::Saturate<int>(std::round(seconds * kStepsPerSecond));
}

}  // namespace

// Made at the first shot, because most runs never draw.
struct Driver::Camera {
    explicit Camera(platform::PixelSize size)
        : display({.size = size, .offscreen = true}), renderer(display) {}

    platform::Display display;
    Renderer renderer;
};

Driver::Driver(const Pawlind::GameOptions& options, platform::PixelSize shotSize)
    : _game(options), _dice(options.host.seed.value_or(0) + 1), _shotSize(shotSize) {
    Step();
}

Driver::~Driver() = default;

void Driver::Step() {
    if (_hasQuit) return;
    platform::Host::Current().AwaitPending(kRequestPatience);
    stepping.Emit();
    _game.Step();
    stepped.Emit();
    if (IsQuitRequested()) Quit();
}

void Driver::Wait(double seconds) {
    for (int i = StepsIn(seconds); i > 0 && !_hasQuit; --i) Step();
}

void Driver::Until(std::string_view target, double seconds) {
    int left = StepsIn(seconds);
    for (; !Screen().Shows(target); --left) {
        if (left <= 0) throw CommandError(fmt::format("{} did not show within {} s", target, seconds));
        Step();
    }
    Settle({target}, std::min(left, StepsIn(kSettleSeconds)));
    Screen().RejectAmbiguous(target);
}

Vec2 Driver::Aim(std::string_view target) {
    Screen().Locate(target);
    Settle({target}, StepsIn(kSettleSeconds));
    return Screen().Locate(target);
}

void Driver::Settle(std::initializer_list<std::string_view> targets, int steps) {
    const auto middles = [&targets] {
        const Screen screen;
        std::vector<std::optional<Vec2>> found;
        for (const std::string_view target : targets) found.push_back(screen.Middle(target));
        return found;
    };
    const auto isStill = [](const std::optional<Vec2>& before, const std::optional<Vec2>& now) {
        return before && now && Distance(*before, *now) <= kStillUnits;
    };
    // Something that is gone, or not one thing, has no place to wait for.
    const auto placed = [](const std::optional<Vec2>& place) { return place.has_value(); };
    std::vector<std::optional<Vec2>> last = middles();
    for (int still = 0; still < kStillSteps && steps > 0 && std::ranges::all_of(last, placed); --steps) {
        Step();
        std::vector<std::optional<Vec2>> now = middles();
        still = std::ranges::equal(last, now, isStill) ? still + 1 : 0;
        last = std::move(now);
    }
}

void Driver::HoldAt(Vec2 position, double seconds) {
    PerGame<Input>().Press(position);
    Step();
    Wait(seconds);
    Lift(position);
}

void Driver::Drag(std::string_view from, std::string_view to) {
    const Screen before;
    before.Locate(from);
    before.Locate(to);
    Settle({from, to}, StepsIn(kSettleSeconds));
    const Screen screen;
    DragAt(screen.Locate(from), screen.Locate(to));
}

void Driver::DragAt(Vec2 from, Vec2 to) {
    PerGame<Input>().Press(from);
    Step();
    for (int i = 1; i <= kDragSteps; ++i) {
        PerGame<Input>().Move(Lerp(from, to, static_cast<float>(i) / kDragSteps));
        Step();
    }
    Wait(kDragRestSeconds);
    Lift(to);
}

void Driver::Lift(Vec2 position) {
    PerGame<Input>().Release(position);
    PerGame<Input>().Leave();
    // The second step carries out a scene load that the release asked for.
    Step();
    Step();
}

void Driver::Type(const std::string& text) {
    if (!InputField::Focused()) throw CommandError("no input field has the focus");
    PerGame<Input>().Type(text);
    Step();
}

void Driver::Away(double seconds) {
    _game.SetPaused(true);
    platform::Host::Current().AwaitPending(kRequestPatience);
    platform::Host::Current().GetClock().Advance(seconds);
    _game.SetPaused(false);
    Step();
}

void Driver::Expect(std::string_view target, std::string_view text) const {
    const Screen screen;
    screen.RejectAmbiguous(target);
    if (screen.TextsOf(target).empty()) throw CommandError(fmt::format("{} shows no text", target));
    // Text behind a popup's dimmer counts as covered, as it does for a tap.
    const std::vector<std::string> seen = screen.TextsOf(target, true);
    if (seen.empty()) throw CommandError(fmt::format("{} is covered", target));
    const auto matches = [&](const std::string& one) { return platform::Trim(one) == text; };
    if (std::ranges::none_of(seen, matches)) {
        throw CommandError(
            fmt::format("{} shows \"{}\", not \"{}\"", target, platform::Join(seen, "\", \""), text));
    }
}

void Driver::Shot(const std::string& file) {
    if (!_camera) _camera = std::make_unique<Camera>(_shotSize);
    if (!_camera->renderer.SaveScreenshot(file)) throw CommandError("cannot write " + file);
}

void Driver::Quit() {
    if (!std::exchange(_hasQuit, true)) _game.Quit();
}

}  // namespace drive
