#pragma once

#include <array>

#include "core/theme/ui_button.h"
#include "engine/scene/node.h"
#include "engine/scene/per_game.h"
#include "platform/big_int.h"

namespace Pawlind {

/// The dot on the upgrade button: every two seconds it lights if the wallet covers any spawn upgrade.
class NoticeUpgrade : public engine::Behaviour, public engine::Instanced<NoticeUpgrade> {
public:
    struct View {
        engine::Ref<engine::Node> notice;
        engine::Ref<UIButton> upgrade;
    };

    explicit NoticeUpgrade(View view) : _view(std::move(view)) {}

    /// A price of 0 leaves the one that is kept.
    void UpdatePrice(const platform::BigInt& priceBeast, const platform::BigInt& priceSpam,
                     const platform::BigInt& priceDoubleSpawn, const platform::BigInt& priceLevelMerge);
    void OnClickOpenNotice() const { _view.notice->SetActive(false); }

    /// A check has found something to buy.
    engine::Signal<> lit;

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    static constexpr float kCheckSeconds = 2;

    void LoadPrices();

    View _view;
    std::array<platform::BigInt, 4> _prices;
    float _timeCountNotice = kCheckSeconds;
};

}  // namespace Pawlind
