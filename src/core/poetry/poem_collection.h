#pragma once
// The collections a name's source can come from.
#include <optional>
#include <string>
#include <string_view>

namespace lumivo {

enum class PoemCollection { Shijing, Chuci, Tang, Song, All };

// 诗经, 楚辞, 唐诗, 宋词 or 全部 (GBK), as the data file's collection table and the window name them.
const std::string& collectionName(PoemCollection collection);
// The collection of a name (GBK); nullopt for any other text.
std::optional<PoemCollection> collectionNamed(std::string_view name);

}  // namespace lumivo
