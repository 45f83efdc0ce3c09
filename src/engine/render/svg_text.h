#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// One element of an SVG document, as views into its text.
struct SvgElement {
    std::string_view name;
    std::string_view openingTag;
    std::string_view content;
    std::string_view whole;

    std::optional<std::string_view> Attribute(std::string_view attribute) const;
};

// The outermost elements of the markup, in order. Throws std::runtime_error when its tags do not pair up.
std::vector<SvgElement> SplitElements(std::string_view markup);
// The <svg> element of a document. Throws std::runtime_error when there is none.
SvgElement RootElement(std::string_view document);
// The ids that the markup refers to by url(#id) or href="#id".
std::vector<std::string_view> ReferencedIds(std::string_view markup);

}  // namespace engine
