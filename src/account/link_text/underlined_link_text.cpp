/*
 * Colours keywords in a text, draws bars under them and makes them clickable. InitText, or the
 * first frame if the settings ask for it, wraps the keywords in colour tags and then builds the
 * underlines from the boxes of the laid-out characters. A change in the node's size builds them
 * anew. A keyword's index ties together its bars, its clicks and its link.
 */
#include "account/link_text/underlined_link_text.h"

#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "platform/log.h"

namespace Quenlo {
namespace {

// Channels are clamped and then rounded, so (1, 0.5, 0) becomes FF8000: 0.5 * 255 is 127.5, which
// rounds to 128, or 80 in hexadecimal.
std::string OpeningTag(engine::Color color) {
    const auto byte = [](float channel) { return std::lround(engine::Clamp01(channel) * 255); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}>", byte(color.r), byte(color.g), byte(color.b));
}

// The longest match wins whatever the order of the list, so "Terms" cannot cut "Terms of Use"
// short. The result is 0 when nothing matches, and an empty keyword counts for nothing.
std::size_t LongestKeywordAt(std::string_view rest, const std::vector<std::string>& keywords) {
    std::size_t longest = 0;
    for (const std::string& keyword : keywords) {
        if (rest.starts_with(keyword)) longest = std::max(longest, keyword.size());
    }
    return longest;
}

}  // namespace

void UnderlinedLinkText::InitText(const std::string& newText, LinkHandler onLinkClicked,
                                  std::vector<UnderlinedLinkData> links) {
    OnLinkClicked = std::move(onLinkClicked);
    _links = std::move(links);
    // Links replace the words from the settings, so that word and link share an index. Without
    // links the configured words stay.
    if (!_links.empty()) _settings.wordsToUnderline.clear();
    for (const UnderlinedLinkData& link : _links) _settings.wordsToUnderline.push_back(link.key);
    if (auto* text = GetNode().Get<engine::Text>()) text->SetText(WrapKeywordsWithColor(newText));
    GenerateUnderlines();
}

void UnderlinedLinkText::OnFirstFrame() {
    auto* text = GetNode().Get<engine::Text>();
    if (!_settings.isStart || !text) return;
    text->SetText(WrapKeywordsWithColor(text->GetText()));
    GenerateUnderlines();
}

void UnderlinedLinkText::OnLateFrame() {
    // The size is unset until the first build, so this does nothing before the text has been set
    // up.
    if (_laidOutSize && *_laidOutSize != GetNode().Size()) GenerateUnderlines();
}

std::string UnderlinedLinkText::WrapKeywordsWithColor(const std::string& text) const {
    std::string wrapped;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length =
            LongestKeywordAt(std::string_view(text).substr(at), _settings.wordsToUnderline);
        if (length == 0) {
            wrapped += text[at++];
        } else {
            wrapped += OpeningTag(_settings.keywordColor) + text.substr(at, length) + "</color>";
            // Skips the whole keyword, so matches never overlap: with "ab" and "abc", the text
            // "abcd" gives a coloured "abc" and a plain "d".
            at += length;
        }
    }
    return wrapped;
}

void UnderlinedLinkText::GenerateUnderlines() {
    for (const auto& segment : std::exchange(_activeUnderlines, {})) {
        if (segment) segment->Destroy();
    }
    // Recorded before the early return; otherwise a resized node with an empty text would come
    // back here every frame.
    _laidOutSize = GetNode().Size();
    const auto* text = GetNode().Get<engine::Text>();
    if (!text || text->GetText().empty()) return;
    for (std::size_t index = 0; index < _settings.wordsToUnderline.size(); ++index) Underline(*text, index);
}

void UnderlinedLinkText::Underline(const engine::Text& text, std::size_t index) {
    const std::string& keyword = _settings.wordsToUnderline[index];
    if (keyword.empty()) return;
    const std::vector<engine::CharacterBox> boxes = text.CharacterBoxes();
    const std::size_t start = text.GetText().find(keyword);
    // A keyword that is not found gives npos, which is larger than any number of boxes, so this
    // test catches it too. The cast makes the log show it as -1.
    if (start >= boxes.size()) {
        return platform::LogWarning("词 [{}] 的起始索引 {} 无效（字符列表长度：{}），已跳过", keyword,
                                    static_cast<std::ptrdiff_t>(start), boxes.size());
    }
    // The end is inclusive: a start of 4 and a size of 3 give 6.
    const std::size_t end = start + keyword.size() - 1;
    if (end >= boxes.size()) {
        return platform::LogWarning("词 [{}] 的结束索引 {} 超出字符列表范围，已跳过", keyword, end);
    }
    engine::Rect span = boxes[start].rect;
    for (std::size_t i = start + 1; i <= end; ++i) {
        if (boxes[i].line != boxes[i - 1].line) {
            // A line break closes the bar and starts another at this character. If characters 4 to
            // 9 change line at 7, the bars cover 4 to 6 and 7 to 9.
            AddSegment(std::exchange(span, boxes[i].rect), text.FittedSize(), index);
        }
        span.max.x = boxes[i].rect.max.x;
    }
    AddSegment(span, text.FittedSize(), index);
}

void UnderlinedLinkText::AddSegment(const engine::Rect& span, float fontSize, std::size_t index) {
    const float width = span.Size().x;
    if (width <= 0) return;
    engine::Node& segment = GetNode().AddChild("underline_segment", {}, {width, _settings.underlineHeight});
    segment.SetPivot({0, 1}).SetAnchor({0, 0});
    // The offset counts twice and the font size is taken off: with a maximum y of 0, an offset of
    // 2 and a size of 20, y is -16.
    segment.SetLocalPosition({span.min.x, span.max.y + 2 * _settings.underlineOffset - fontSize});
    segment.Add<engine::Image>("", _settings.underlineColor);
    _activeUnderlines.emplace_back(segment);

    // Taller than the bar by design of the sum: a click region of 10 and a font size of 20 give a
    // height of 30.
    engine::Node& hitArea = segment.AddChild("hit_area", {}, {width, _settings.clickHeightRegion + fontSize});
    hitArea.SetPivot({0.5f, 0}).SetAnchor({0.5f, 0});
    // Captures the index, so every bar of a keyword split over several lines leads to the same
    // link.
    hitArea.Add<engine::Button>().clicked.Connect(*this, [this, index] { OnUnderlineClicked(index); });
}

void UnderlinedLinkText::OnUnderlineClicked(std::size_t index) {
    const bool hasKind = index < _links.size();
    if (OnLinkClicked) {
        // The handler gets the link's own type where there is one, and otherwise the keyword's
        // position in the list.
        OnLinkClicked(hasKind ? _links[index].linkTypeIndex : static_cast<int>(index));
    } else if (!hasKind && index < _settings.wordsToUnderline.size()) {
        platform::LogInfo("点击了词: {}，索引: {}", _settings.wordsToUnderline[index], index);
    }
}

}  // namespace Quenlo
