#include "core/tables/table_reading.h"

#include <fmt/core.h>

namespace Pawlind {

int ReadIntIn(const platform::JsonView& entry, int min, int max) {
    const int value = entry.Int();
    if (value < min || value > max) entry.Fail(fmt::format("must be from {} to {}", min, max));
    return value;
}

std::string ReadText(const platform::JsonView& entry) {
    std::string text = entry.String();
    if (text.empty()) entry.Fail("must not be empty");
    return text;
}

std::vector<int> ReadRisingInts(const platform::JsonView& entry) {
    std::vector<int> numbers;
    for (const platform::JsonView& item : entry.Items()) {
        const int previous = numbers.empty() ? 0 : numbers.back();
        if (item.Int() <= previous) item.Fail(fmt::format("must be above {}", previous));
        numbers.push_back(item.Int());
    }
    if (numbers.empty()) entry.Fail("must not be empty");
    return numbers;
}

}  // namespace Pawlind
