#pragma once

#include "engine/scene/node.h"

namespace account {

struct WebShopOptions {
    // The whole area: the row of tabs, 100 high, and the pages under it.
    engine::Vec2 at;
    engine::Vec2 size{1000, 1500};
    // The caption of the first tab.
    std::string propsLabel = "Packs";
};

struct WebShop {
    // Named "shop_panel".
    engine::Node& root;
    // The first tab's page, shown at first and empty: the caller's own offers go here.
    engine::Node& propsPage;
    // The second tab's page, which lists the backend's articles.
    engine::Node& coinPage;
};

// Builds the tabs "ToggleProps" and "ToggleCoin" and their pages under `parent`, and the pay window under
// `screenRoot`, which fills the canvas and whose other children the window covers when it opens.
WebShop BuildWebShop(engine::Node& parent, engine::Node& screenRoot, const WebShopOptions& options = {});

}  // namespace account
