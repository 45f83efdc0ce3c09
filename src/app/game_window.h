#pragma once

#include "app/frame_looks.h"
#include "app/game.h"
#include "engine/render/renderer.h"
#include "platform/events.h"
#include "platform/graphics/display.h"
#include "platform/step_pacer.h"

namespace Pawlind {

// The game in a desktop window that stands in for the phone: the mouse is the finger, minimising is
// pausing, and closing is leaving.
class GameWindow {
public:
    GameWindow(platform::Display& display, const GameOptions& options);

    // Plays until the window is closed or the game asks to quit.
    void Run();

private:
    double IdleSeconds() const;
    void Handle(const platform::WindowEvent& event);
    void StepAndDraw();

    platform::Display& _display;
    platform::WindowEvents _events;
    Game _game;
    engine::Renderer _renderer;
    platform::StepPacer _pacer;
    FrameLooks _looks;
};

}  // namespace Pawlind
