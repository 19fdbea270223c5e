/*
 * Maps each PoemCollection to its GBK name by the enum's position in one static array, and back
 * again by a linear search over the same array.
 */
#include "poetry/poem_collection.h"

#include <array>

#include "text/gbk_literal.h"

namespace lumivo {
namespace {

const std::array<const std::string*, kPoemCollectionCount>& names() {
    static const std::array<const std::string*, kPoemCollectionCount> kNames = {
        &"诗经"_gbk, &"楚辞"_gbk,       &"唐诗"_gbk,   &"宋词"_gbk, &"论语"_gbk,
        &"孟子"_gbk, &"唐诗三百首"_gbk, &"千家诗"_gbk, &"宋诗"_gbk, &"全部"_gbk};
    return kNames;
}

}  // namespace

const std::string& collectionName(PoemCollection collection) {
    // The enum value is the index, so the array order must follow the enum order.
    return *names()[static_cast<size_t>(collection)];
}

std::optional<PoemCollection> collectionNamed(std::string_view name) {
    for (size_t i = 0; i < names().size(); ++i)
        if (*names()[i] == name) return static_cast<PoemCollection>(i);
    return std::nullopt;
}

}  // namespace lumivo
