/*
 * Implements the readers that the tables are built from: each takes one JSON entry, checks it and
 * returns a plain value. A failed check is raised on the entry at fault, so callers need no error
 * handling of their own.
 */
#include "core/tables/table_reading.h"

#include <fmt/core.h>
#include "engine/render/image.h"
#include "engine/render/particle_system.h"
#include "platform/files.h"

namespace Pawlind {

int ReadIntIn(const platform::JsonView& entry, int min, int max) {
    const int value = entry.Int();
    // Both bounds are allowed values, so passing the same number twice demands exactly that
    // number.
    if (value < min || value > max) entry.Fail(fmt::format("must be from {} to {}", min, max));
    return value;
}

std::string ReadText(const platform::JsonView& entry) {
    std::string text = entry.String();
    if (text.empty()) entry.Fail("must not be empty");
    return text;
}

std::string ReadPicture(const platform::JsonView& entry) {
    // Only the existence of the picture is tested here. What comes back is the name as written,
    // not a path or a loaded picture.
    if (!engine::PictureExists(entry.String())) entry.Fail("there is no picture " + entry.Dump());
    return entry.String();
}

std::string ReadClip(const platform::JsonView& entry) {
    // An entry "pop" is looked up as sound/pop.ogg among the built assets, yet the bare "pop" is
    // returned, so whoever plays it has to add folder and extension again.
    const std::string file = platform::BuiltAssetPath("sound/" + entry.String() + ".ogg");
    if (!platform::FileExists(file)) entry.Fail("there is no sound " + entry.Dump());
    return entry.String();
}

std::string ReadParticleEffect(const platform::JsonView& entry) {
    if (!engine::ParticleEffectExists(entry.String())) entry.Fail("there is no effect " + entry.Dump());
    return entry.String();
}

// Order and duplicates are kept, and an empty list gives an empty result; only the names
// themselves are checked, by `read`.
std::vector<std::string> ReadEach(const platform::JsonView& list,
                                  std::string (*read)(const platform::JsonView&)) {
    std::vector<std::string> names;
    for (const platform::JsonView& entry : list.Items()) names.push_back(read(entry));
    return names;
}

std::vector<int> ReadRisingInts(const platform::JsonView& entry) {
    std::vector<int> numbers;
    for (const platform::JsonView& item : entry.Items()) {
        // Starting from 0 makes the first number positive without a separate test. For 1, 5, 5 the
        // third item fails with "must be above 5".
        const int previous = numbers.empty() ? 0 : numbers.back();
        if (item.Int() <= previous) item.Fail(fmt::format("must be above {}", previous));
        numbers.push_back(item.Int());
    }
    if (numbers.empty()) entry.Fail("must not be empty");
    return numbers;
}

}  // namespace Pawlind
