/*
 * Cuts SVG text into elements, attributes and ids by scanning for delimiters, without building a
 * tree. The results are views, so the text passed in must outlive them. SplitElements steps from
 * tag to tag with TagEnd and counts nesting to find the outermost elements, and RootElement
 * accepts its result only when that is a single svg element. Splitting an element's content again
 * reaches the next level down.
 */
#include "engine/render/svg_text.h"

#include <stdexcept>
#include <string>

namespace engine {
namespace {

constexpr size_t kNone = std::string_view::npos;
constexpr std::string_view kBlanks = " \t\r\n";

size_t After(std::string_view markup, std::string_view ending, size_t from) {
    const size_t at = markup.find(ending, from);
    if (at == kNone) throw std::runtime_error("a tag is never closed");
    return at + ending.size();
}

// The position just past the tag, comment or declaration that opens at `start`.
size_t TagEnd(std::string_view markup, size_t start) {
    // Comments and CDATA sections may hold lone quotes and brackets, so they run to their own end
    // marker and must be dealt with before the quote handling below.
    if (markup.substr(start).starts_with("<!--")) return After(markup, "-->", start);
    if (markup.substr(start).starts_with("<![CDATA[")) return After(markup, "]]>", start);
    size_t at = start;
    while (at < markup.size() && markup[at] != '>') {
        const bool quoted = markup[at] == '"' || markup[at] == '\'';
        // A quoted value is jumped over whole, so the > in b="1>2" does not end the tag.
        at = quoted ? After(markup, markup.substr(at, 1), at + 1) : at + 1;
    }
    return After(markup, ">", at);
}

}  // namespace

std::optional<std::string_view> SvgElement::Attribute(std::string_view attribute) const {
    size_t at = 1 + name.size();
    while (true) {
        const size_t key = openingTag.find_first_not_of(kBlanks, at);
        const size_t quote = openingTag.find_first_of("\"'", key);
        if (quote == kNone) return std::nullopt;
        const size_t close = openingTag.find(openingTag[quote], quote + 1);
        // The name stops at = or a blank, so id = "a" is found as well as id="a".
        if (openingTag.substr(key, openingTag.find_first_of("= \t\r\n", key) - key) == attribute) {
            return openingTag.substr(quote + 1, close - quote - 1);
        }
        at = close + 1;
    }
}

std::vector<SvgElement> SplitElements(std::string_view markup) {
    std::vector<SvgElement> elements;
    int depth = 0;
    size_t outerStart = 0;
    size_t end = 0;
    for (size_t start = markup.find('<'); start != kNone; start = markup.find('<', end)) {
        end = TagEnd(markup, start);
        const std::string_view tag = markup.substr(start, end - start);
        if (tag[1] == '!' || tag[1] == '?') continue;
        if (tag[1] != '/') {
            if (depth == 0) {
                // This is already complete for a self-closing element, which has no content. For
                // the others, the closing tag that brings the depth back to 0 fills in the content
                // and the whole.
                elements.push_back({tag.substr(1, tag.find_first_of(" \t\r\n/>") - 1), tag, {}, tag});
                outerStart = start;
            }
            if (!tag.ends_with("/>")) ++depth;
        } else if (--depth < 0) {
            throw std::runtime_error("stray " + std::string(tag));
        } else if (depth == 0) {
            SvgElement& element = elements.back();
            element.content = markup.substr(0, start).substr(outerStart + element.openingTag.size());
            element.whole = markup.substr(outerStart, end - outerStart);
        }
    }
    if (depth != 0) throw std::runtime_error("an element is never closed");
    return elements;
}

SvgElement RootElement(std::string_view document) {
    const std::vector<SvgElement> elements = SplitElements(document);
    if (elements.size() != 1 || elements[0].name != "svg")
        throw std::runtime_error("it is not an SVG document");
    return elements[0];
}

std::vector<std::string_view> ReferencedIds(std::string_view markup) {
    std::vector<std::string_view> ids;
    for (size_t at = markup.find('#'); at != kNone; at = markup.find('#', at + 1)) {
        const std::string_view before = markup.substr(0, at);
        // The # of a colour, as in fill="#fff", follows none of these and is passed over. An id
        // referred to twice is listed twice.
        if (before.ends_with("url(") || before.ends_with("href=\"") || before.ends_with("href='")) {
            ids.push_back(markup.substr(at + 1, markup.find_first_of(")\"'", at) - at - 1));
        }
    }
    return ids;
}

}  // namespace engine
