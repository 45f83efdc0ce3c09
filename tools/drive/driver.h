#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "app/game.h"
#include "drive/command_error.h"
#include "drive/screen.h"
#include "engine/scene/signal.h"
#include "platform/graphics/bitmap.h"
#include "platform/random.h"

namespace drive {

// Plays the real game with no window, on a simulated clock, through the same hit-testing as a finger.
// A target is the end of an object's path, or "x,y" from the canvas's top left. Failures throw
// `CommandError`.
class Driver {
public:
    explicit Driver(const Pawlind::GameOptions& options, platform::PixelSize shotSize = {540, 960});
    ~Driver();

    // Waits for any request under way, then takes one step.
    void Step();
    void Wait(double seconds);
    // Steps until `target`, which may also be the name of the top scene, can be seen and reached, and then
    // for a second at most while it still moves, all within the time given.
    void Until(std::string_view target, double seconds = 10);

    // A named target is first let come to rest, as a finger waits for a popup to open before it taps.
    void Tap(std::string_view target) { HoldAt(Aim(target), kTapSeconds); }
    void Hold(std::string_view target, double seconds) { HoldAt(Aim(target), seconds); }
    void Drag(std::string_view from, std::string_view to);
    // The same with canvas positions from the centre.
    void TapAt(engine::Vec2 position) { HoldAt(position, kTapSeconds); }
    void HoldAt(engine::Vec2 position, double seconds);
    void DragAt(engine::Vec2 from, engine::Vec2 to);
    void Type(const std::string& text);

    // Pauses, moves the calendar and resumes.
    void Away(double seconds);
    void Expect(std::string_view target, std::string_view text) const;
    void Shot(const std::string& file);
    void Quit();
    bool HasQuit() const { return _hasQuit; }

    // Dice for whoever plays, apart from the game's own.
    platform::Random& Dice() { return _dice; }

    // Just before and just after each step of the game, for whoever times or draws them.
    engine::Signal<> stepping;
    engine::Signal<> stepped;

private:
    struct Camera;

    static constexpr double kTapSeconds = 0.07;

    // Where to touch `target` once it holds still. Throws at once when it is hidden, covered or ambiguous.
    engine::Vec2 Aim(std::string_view target);
    // Steps while something that the targets name moves, for at most `steps`.
    void Settle(std::initializer_list<std::string_view> targets, int steps);
    void Lift(engine::Vec2 position);

    Pawlind::Game _game;
    platform::Random _dice;
    platform::PixelSize _shotSize;
    std::unique_ptr<Camera> _camera;
    bool _hasQuit = false;
};

}  // namespace drive
