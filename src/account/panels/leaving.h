#pragma once

#include "engine/scene/behaviour.h"

// The ways out of the game and of the account. Each saves first.
namespace account {

// The quit button: saves, logs out and closes the game. When the save fails the player stays.
class ExitPanel : public engine::Behaviour {
public:
    void Quit();
};

// The log-out button: the same, but it goes back to the title.
class LogOutPanel : public engine::Behaviour {
public:
    void LogOut();
};

// For when the window is minimised or closed and no frame may follow: takes a cloud save and waits a
// short while for it. The player stays logged in.
void SaveAndWait();

void ShowSaveFailed();

}  // namespace account
