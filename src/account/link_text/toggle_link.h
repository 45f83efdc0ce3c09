#pragma once

#include "account/link_text/underlined_link_text.h"
#include "engine/ui/toggle.h"

namespace Quenlo {

// Pairs the toggle on its node with a text that holds links.
class Toggle_Link : public engine::Behaviour {
public:
    explicit Toggle_Link(engine::Ref<UnderlinedLinkText> text) : _underlinedLinkText(std::move(text)) {}

    // Sets the text up and returns the toggle.
    engine::Toggle* Init(const std::string& newText, UnderlinedLinkText::LinkHandler onLinkClicked,
                         std::vector<UnderlinedLinkData> links) {
        _underlinedLinkText->InitText(newText, std::move(onLinkClicked), std::move(links));
        return GetNode().Get<engine::Toggle>();
    }

private:
    engine::Ref<UnderlinedLinkText> _underlinedLinkText;
};

}  // namespace Quenlo
