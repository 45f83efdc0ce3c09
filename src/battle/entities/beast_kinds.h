#pragma once

#include "battle/entities/beast_base.h"

namespace battle {

// Kinds of beast that fight as any other does. What sets one apart is in its template, or goes by its id.
// clang-format off
class Atlantus : public BeastBase { public: using BeastBase::BeastBase; };
class BugonautArcher : public BeastBase { public: using BeastBase::BeastBase; };
class Chaos : public BeastBase { public: using BeastBase::BeastBase; };
class CommonArcher : public BeastBase { public: using BeastBase::BeastBase; };
class CommonFlyer : public BeastBase { public: using BeastBase::BeastBase; };
class GrooVine : public BeastBase { public: using BeastBase::BeastBase; };
class Kage : public BeastBase { public: using BeastBase::BeastBase; };
class OneEye : public BeastBase { public: using BeastBase::BeastBase; };
class RobinHood : public BeastBase { public: using BeastBase::BeastBase; };
class Thorn : public BeastBase { public: using BeastBase::BeastBase; };
// clang-format on

}  // namespace battle
