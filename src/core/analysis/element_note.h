#pragma once
// A character's element as the pages say it: the program's own, what it rests on, and the element many
// naming tables give by the sound of the initial where that one differs.
#include <string>
#include <string_view>

namespace lumivo {

class ReferenceStore;

// GBK "火（字从日）；按读音另有属水之说" where the data file holds another element by sound, else
// `element` as it is. A data file without that table gives `element`.
std::string elementLine(ReferenceStore& store, std::string_view character, const std::string& element);

}  // namespace lumivo
