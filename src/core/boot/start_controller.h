#pragma once

#include "core/effects/pool_manager.h"
#include "core/theme/meters.h"

namespace Pawlind {

// The loading screen: it shows how far the pool manager has come.
class StartController : public engine::Behaviour {
public:
    struct View {
        engine::Ref<engine::Text> loading;
        engine::Ref<theme::ProgressBar> progress;
    };

    StartController(View view, engine::Ref<PoolManager> pool)
        : _view(std::move(view)), _pool(std::move(pool)) {}

    void ProgressLoading(float percent, int total);

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    engine::Routine AnimateLoadingText();

    View _view;
    engine::Ref<PoolManager> _pool;
};

}  // namespace Pawlind
