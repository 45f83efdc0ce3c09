/*
 * Lets an artwork be rasterised on another thread: Detach packages the work, and Take collects its
 * result or does the work itself.
 */
#include "engine/render/artwork.h"

#include <future>
#include <stdexcept>

namespace engine {

struct RasterJob::State {
    std::packaged_task<Raster()> task;
    std::future<Raster> raster = task.get_future();
};

RasterJob::RasterJob(const Artwork& artwork, float scale) : _artwork(&artwork), _scale(scale) {}

std::function<void()> RasterJob::Detach() {
    std::function<Raster()> work = _artwork->Work(_scale);
    if (!work) return {};
    _state = std::make_shared<State>(State{std::packaged_task<Raster()>(std::move(work))});
    // Sharing the state lets the work outlive the job.
    return [state = _state] { state->task(); };
}

bool RasterJob::IsRunning() const {
    return _state && _state->raster.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

Raster RasterJob::Take() {
    try {
        // Moving the state out means a second Take rasterises afresh. The function from Detach
        // must be run somewhere, or this waits for ever.
        if (const auto state = std::move(_state)) return state->raster.get();
    } catch (const std::runtime_error&) {
        // Failing again on this thread reports it.
    }
    return _artwork->Rasterise(_scale);
}

}  // namespace engine
