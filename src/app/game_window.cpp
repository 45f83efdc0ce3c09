/*
 * Turns window events into the game's input and plays the steps that real time has made due. Run
 * waits for events no longer than IdleSeconds allows, handles the batch, then steps and draws, or
 * while minimised only polls the host. StepAndDraw draws at most one frame for all the steps it
 * plays, and FrameLooks lets it leave frames out while the picture holds still.
 */
#include "app/game_window.h"

#include "engine/figure/figure_file.h"
#include "engine/render/picture.h"
#include "engine/scene/game_time.h"
#include "engine/ui/input.h"
#include "platform/clock.h"
#include "platform/http.h"

namespace Pawlind {

using namespace engine;

GameWindow::GameWindow(platform::Display& display, const GameOptions& options)
    : _display(display),
      _events(_display),
      _game(options),
      _renderer(_display),
      _pacer(1.0 / kStepsPerSecond, platform::MonotonicSeconds()) {
    ReadFiguresAhead();
    ReadPicturesAhead();
    _renderer.SetWindowIcon("scenes/app_icon");
}

void GameWindow::Run() {
    while (!IsQuitRequested()) {
        for (const platform::WindowEvent& event : _events.Take(IdleSeconds())) Handle(event);
        if (_events.IsMinimised()) {
            platform::Host::Current().Poll();
        } else {
            StepAndDraw();
        }
    }
    // Both ways out of the loop, the window's close and the game's own request, come through here,
    // so the last save is made in one place.
    _game.Quit();
}

double GameWindow::IdleSeconds() const {
    if (!_events.IsMinimised()) return _pacer.IdleSeconds(platform::MonotonicSeconds());
    // A paused game only sees its last save through.
    return platform::Http().Pending() > 0 ? 0.02 : 1;
}

void GameWindow::Handle(const platform::WindowEvent& event) {
    using Kind = platform::WindowEvent::Kind;
    // Even a bare pointer move counts, so the next picture is looked at without delay.
    _looks.PlayerActed();
    Input& input = PerGame<Input>();
    const Vec2 position = WindowToCanvas({event.x, event.y}, _display.DrawableSize());
    switch (event.kind) {
        case Kind::PointerDown:
            return input.Press(position);
        case Kind::PointerMove:
            return input.Move(position);
        case Kind::PointerUp:
            return input.Release(position);
        case Kind::PointerLeft:
            return input.Leave();
        case Kind::Wheel:
            // The pointer is moved first, so that the notches go to what lies under it now.
            input.Move(position);
            return input.Wheel(event.notches);
        case Kind::Text:
            return input.Type(event.text);
        case Kind::Tab:
            return input.PressKey(EditKey::Tab);
        case Kind::Enter:
            return input.PressKey(EditKey::Enter);
        case Kind::Backspace:
            return input.PressKey(EditKey::Backspace);
        case Kind::Minimised:
            return _game.SetPaused(true);
        case Kind::Restored:
            // Without this, the time spent minimised would count as steps that are due.
            _pacer.Restart(platform::MonotonicSeconds());
            _renderer.PictureLost();
            return _game.SetPaused(false);
        // The desktop leaves whatever covered the window, or nothing, where it has been uncovered or
        // resized, and tells of it only by this: the next frame is drawn whatever it shows.
        case Kind::Exposed:
            return _renderer.PictureLost();
        case Kind::Close:
            return RequestQuit();
    }
}

void GameWindow::StepAndDraw() {
    const int steps = _pacer.TakeDueSteps(platform::MonotonicSeconds());
    if (steps == 0) return;
    // A step may itself ask to quit: if three are due and the first asks, the other two are not
    // played.
    for (int i = 0; i < steps && !IsQuitRequested(); ++i) _game.Step();
    if (_looks.IsDue()) _looks.Saw(!_renderer.DrawFrame().unchanged);
}

}  // namespace Pawlind
