#pragma once
// The two primers of chinese-poetry's mengxue folder that hold whole poems, 唐诗三百首 and 千家诗:
// the selections a school reader grew up with, and so the best witness of the title and wording by
// which a poem is taught. Published in traditional characters; read here into simplified text that
// GBK can hold, with the same conversion as the collections.
#include <filesystem>
#include <string>
#include <vector>

namespace lumivo::namedata {

class ChineseConverter;
class VariantForms;

struct MengxuePoem {
    std::string title;                     // "登鹳雀楼"
    std::vector<std::string> otherTitles;  // the names the primer gives beside it ("赋得古原草送别")
    std::string author;                    // without the dynasty ("（唐）孟浩然" → 孟浩然)
    std::vector<std::string> paragraphs;   // the lines as printed, "白日依山尽，黄河入海流。"
    std::string book;                      // 唐诗三百首 or 千家诗
};

struct MengxueSources {
    std::filesystem::path mengxueFolder;  // chinese-poetry's dist/mengxue
    const ChineseConverter& toSimplified;
    const VariantForms& variants;
};

// Every poem of tangshisanbaishou.json, then of qianjiashi.json, in file order. A record without a
// title, an author or a line, or with a character GBK cannot hold after conversion, is left out and
// counted in `skipped`; a missing or unreadable file gives no poems and leaves `error` set.
std::vector<MengxuePoem> readMengxuePoems(const MengxueSources& sources, size_t& skipped, std::string& error);

}  // namespace lumivo::namedata
