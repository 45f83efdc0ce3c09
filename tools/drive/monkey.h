#pragma once

#include <map>
#include <string>
#include <vector>

#include "drive/driver.h"

namespace drive {

// Makes random taps, holds, drags and waits on reachable controls. It gets deep by favouring the kinds of
// control that it has touched least, by being slow to leave, and by pairing things that look alike. It never
// quits or logs out.
class Monkey {
public:
    explicit Monkey(Driver& driver) : _driver(driver), _dice(driver.Dice()) {}

    // Throws when there is nothing to touch, or when a balance that was not below zero goes below it.
    void Play(int actions);

    // How often each kind of control was touched. A kind is a path without its digits.
    const std::map<std::string, int>& Touched() const { return _touched; }

private:
    using Controls = std::vector<SeenControl>;

    // Each returns the number of actions that it took.
    int Act(int most);
    int Touch(const Controls& controls, int most);
    int PairUp(const Controls& kind, int most);
    // The controls of one kind.
    Controls ChooseKind(const Controls& controls);
    engine::Vec2 AnyOf(const Controls& controls);

    Driver& _driver;
    platform::Random& _dice;
    std::map<std::string, int> _touched;
};

}  // namespace drive
