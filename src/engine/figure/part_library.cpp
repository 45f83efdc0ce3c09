/*
 * Collects SVG elements by id and builds small documents from chosen ones. Load fills the map;
 * Compose gathers the requested parts with the parts they refer to, puts in the colours and draws
 * the requested ones through use elements. The result depends only on the loaded parts and the
 * arguments, which lets FigureData use the text as a key.
 */
#include "engine/figure/part_library.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/render/svg_text.h"
#include "platform/asset_error.h"
#include "platform/files.h"

namespace engine {
namespace {

// With "coat" set to "red", fill="var(--coat)" becomes fill="red". Inserted colours are not
// searched again, so a colour cannot refer to another.
std::string Recolor(std::string_view markup, const Palette& colors) {
    constexpr std::string_view kOpening = "var(--";
    std::string result;
    for (size_t at = markup.find(kOpening); at != std::string_view::npos; at = markup.find(kOpening)) {
        result += markup.substr(0, at);
        markup.remove_prefix(at + kOpening.size());
        // Without a closing bracket the name runs to the end of the markup, which is why the
        // message below cuts it to 40 characters.
        const std::string_view name = markup.substr(0, markup.find(')'));
        const auto color = colors.find(name);
        if (color == colors.end())
            throw platform::AssetError(fmt::format("no colour \"{}\"", name.substr(0, 40)));
        result += color->second;
        markup.remove_prefix(std::min(name.size() + 1, markup.size()));
    }
    return result.append(markup);
}

}  // namespace

void PartLibrary::Load(const std::string& assetPath) {
    const auto text = platform::ReadFile(platform::AssetPath(assetPath));
    if (!text) throw platform::AssetError(assetPath + ": the file is missing");
    try {
        // Only direct children of the root, or of its defs, become parts. Those without an id are
        // passed over.
        for (const SvgElement& child : SplitElements(RootElement(*text).content)) {
            for (const SvgElement& part :
                 child.name == "defs" ? SplitElements(child.content) : std::vector{child}) {
                if (const auto id = part.Attribute("id")) _parts[std::string(*id)] = part.whole;
            }
        }
    } catch (const std::runtime_error& error) {
        throw platform::AssetError(assetPath + ": " + error.what());
    }
}

std::string PartLibrary::Definitions(const std::vector<std::string>& parts) const {
    std::vector<std::string_view> needed;
    // Keeps each id once, so parts that refer to one another in a circle still come to an end.
    const auto need = [&needed](std::string_view id) {
        if (std::ranges::find(needed, id) == needed.end()) needed.push_back(id);
    };
    for (const std::string& part : parts) {
        if (!_parts.contains(part)) throw platform::AssetError(fmt::format("no part \"{}\"", part));
        need(part);
    }
    std::string definitions;
    // The list grows while it is walked, which would invalidate iterators; hence the index. If
    // "arm" refers to "hand", "hand" is appended and its own references are followed in turn.
    for (size_t i = 0; i < needed.size(); ++i) {
        const std::string& markup = _parts.find(needed[i])->second;
        definitions += markup;
        // An id that is not a part's may be that of an element inside one.
        for (const std::string_view id : ReferencedIds(markup)) {
            if (_parts.contains(id)) need(id);
        }
    }
    return definitions;
}

std::string PartLibrary::Compose(const std::vector<std::string>& parts, const Palette& colors,
                                 float pageWidth, float pageHeight) const {
    std::string uses;
    // Later parts cover earlier ones. A part listed twice is drawn twice but defined once.
    for (const std::string& part : parts) uses += fmt::format(R"(<use href="#{}"/>)", part);
    // The group's stroke settings are inherited by shapes that set none of their own.
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
        R"(width="{}" height="{}"><defs>{}</defs><g stroke="#5a3217" stroke-width="5" )"
        R"(stroke-linejoin="round" stroke-linecap="round">{}</g></svg>)",
        pageWidth, pageHeight, Recolor(Definitions(parts), colors), uses);
}

}  // namespace engine
