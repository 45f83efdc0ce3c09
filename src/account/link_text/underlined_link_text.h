#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace engine {
class Text;
}

namespace Quenlo {

// A keyword, exactly as the text writes it, and the kind of link that a click on it reports.
struct UnderlinedLinkData {
    std::string key;
    int linkTypeIndex = 0;
};

// Turns keywords of the text on its node into links: every occurrence is coloured, and the first is
// underlined and can be clicked.
class UnderlinedLinkText : public engine::Behaviour {
public:
    using LinkHandler = std::function<void(int)>;

    struct Settings {
        // Marks `wordsToUnderline` in the node's own text, with no call to InitText.
        bool isStart = false;
        engine::Color keywordColor;
        engine::Color underlineColor;
        float underlineHeight = 3;
        float underlineOffset = -4;
        std::vector<std::string> wordsToUnderline;
        // How much higher than the font a click area is.
        float clickHeightRegion = 8;
    };

    explicit UnderlinedLinkText(Settings settings) : _settings(std::move(settings)) {}

    void InitText(const std::string& newText, LinkHandler onLinkClicked,
                  std::vector<UnderlinedLinkData> links);
    // Where keywords overlap, the longer wins.
    std::string WrapKeywordsWithColor(const std::string& text) const;
    // Replaces all segments by ones that fit the text as it is laid out now.
    void GenerateUnderlines();
    void RefreshUnderlines() { GenerateUnderlines(); }
    void OnUnderlineClicked(std::size_t index);

    LinkHandler OnLinkClicked;

    void OnFirstFrame() override;
    void OnLateFrame() override;

private:
    void Underline(const engine::Text& text, std::size_t index);
    void AddSegment(const engine::Rect& span, float fontSize, std::size_t index);

    Settings _settings;
    std::vector<UnderlinedLinkData> _links;
    // Children of its node, so they go with it.
    std::vector<engine::Ref<engine::Node>> _activeUnderlines;
    std::optional<engine::Vec2> _laidOutSize;
};

}  // namespace Quenlo
