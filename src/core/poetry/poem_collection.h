#pragma once
// The collections a name's source can come from.
#include <optional>
#include <string>
#include <string_view>

namespace lumivo {

// The four collections of the poems the browser shows, then the books and selections that are read
// only for names (论语, 孟子, the two primers and the 宋诗), then all of them.
enum class PoemCollection {
    Shijing,
    Chuci,
    Tang,
    Song,
    Lunyu,
    Mengzi,
    TangSelection,
    Qianjiashi,
    SongShi,
    All
};

// Every collection a search can take, in the order the choices are offered.
inline constexpr int kPoemCollectionCount = static_cast<int>(PoemCollection::All) + 1;

// 诗经, 楚辞, 唐诗, 宋词, 论语, 孟子, 唐诗三百首, 千家诗, 宋诗 or 全部 (GBK), as the data file's collection
// table and the window name them.
const std::string& collectionName(PoemCollection collection);
// The collection of a name (GBK); nullopt for any other text.
std::optional<PoemCollection> collectionNamed(std::string_view name);

}  // namespace lumivo
