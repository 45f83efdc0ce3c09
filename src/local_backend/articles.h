#pragma once

#include <array>

namespace local_backend {

// A gem pack of the web shop.
struct Article {
    int id;
    int gems;
    int cents;
    const char* image;
};

inline constexpr std::array<Article, 6> kArticles{{
    {1, 100, 99, "gem_1.png"},
    {2, 550, 499, "gem_2.png"},
    {3, 1200, 999, "gem_3.png"},
    {4, 2500, 1999, "gem_4.png"},
    {5, 6500, 4999, "gem_5.png"},
    {6, 14000, 9999, "gem_6.png"},
}};

}  // namespace local_backend
