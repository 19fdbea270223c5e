/*
 * Validates a typed family or given name. Blanks at either end are cut by walking the text one
 * character at a time. What remains must be one or two two-byte GBK codes that isGbkHanzi accepts,
 * and the result carries either that text or a GBK message. The UTF-8 entry point first rejects
 * text that GBK cannot hold, then converts it and runs the same check.
 */
#include "text/name_check.h"

#include "text/characters.h"
#include "text/gbk.h"
#include "text/gbk_literal.h"

namespace lumivo {
namespace {

// Blanks around a name: ASCII white space and the full-width space of GBK (A1A1).
bool isBlankPiece(std::string_view piece) {
    if (piece.size() == 1) return piece[0] == ' ' || piece[0] == '\t' || piece[0] == '\r' || piece[0] == '\n';
    return piece == "\xA1\xA1";
}

std::string_view trimmed(std::string_view text) {
    size_t begin = 0, end = 0;  // the first non-blank piece, and the end of the last one
    bool seen = false;
    // The walk stops when characterLength gives 0; begin and end move only on non-blank pieces, so
    // blanks between two characters stay in the result.
    for (size_t pos = 0, len; (len = characterLength(text, pos)) != 0; pos += len) {
        if (isBlankPiece(text.substr(pos, len))) continue;
        if (!seen) begin = pos;
        seen = true;
        end = pos + len;
    }
    return seen ? text.substr(begin, end - begin) : std::string_view();
}

const std::string& emptyMessage(NamePartKind kind) {
    // Both messages are the per-literal static strings of _gbk, so the returned reference stays
    // valid for the whole run.
    return kind == NamePartKind::Family ? "请输入姓氏"_gbk : "请输入名字"_gbk;
}

const std::string& badMessage(NamePartKind kind) {
    return kind == NamePartKind::Family ? "姓氏应为一个或两个汉字,请重新输入!"_gbk
                                        : "名字应为一个或两个汉字,请重新输入!"_gbk;
}

}  // namespace

bool isGbkHanzi(unsigned char lead, unsigned char trail) {
    if (trail == 0x7F || trail < 0x40 || trail == 0xFF) return false;
    if (lead >= 0xB0 && lead <= 0xF7 && trail >= 0xA1) return !(lead == 0xD7 && trail > 0xF9);  // GB2312
    if (lead >= 0x81 && lead <= 0xA0) return true;                                              // GBK/3
    if (lead >= 0xAA && lead <= 0xFE && trail <= 0xA0) return true;                             // GBK/4
    return lead == 0xA9 && trail == 0x96;                                                       // 〇
}

NamePartCheck checkNamePart(std::string_view gbk, NamePartKind kind) {
    NamePartCheck check;
    const std::string_view part = trimmed(gbk);
    if (part.empty()) {
        check.message = emptyMessage(kind);
        return check;
    }
    size_t count = 0;
    // Steps two bytes per character, so a lone byte left at the end, an ASCII byte or an inner
    // full-width blank (lead A1) fails. "张三" is 4 bytes and gives count 2; three characters give
    // count 3 and the bad message.
    for (size_t pos = 0; pos < part.size(); pos += 2, ++count) {
        if (pos + 1 >= part.size() ||
            !isGbkHanzi(static_cast<unsigned char>(part[pos]), static_cast<unsigned char>(part[pos + 1]))) {
            check.message = badMessage(kind);
            return check;
        }
    }
    if (count > 2) {
        check.message = badMessage(kind);
        return check;
    }
    check.text = std::string(part);
    return check;
}

NamePartCheck checkNamePartUtf8(std::string_view utf8, NamePartKind kind) {
    if (!gbkCanHold(utf8)) {
        // Not a character GBK holds: unusable, unless the text is only blanks of some other kind.
        NamePartCheck check;
        check.message = badMessage(kind);
        return check;
    }
    return checkNamePart(utf8ToGbk(utf8), kind);
}

}  // namespace lumivo
