#pragma once
// The one rule for a typed name part, shared by the window, the scoring page and the command line:
// a family name or a given name is one or two Chinese characters that GBK holds. Blanks at either end
// are not part of the name; a blank inside it is.
#include <string>
#include <string_view>

namespace lumivo {

enum class NamePartKind { Family, Given };

struct NamePartCheck {
    std::string text;     // GBK, the part without its surrounding blanks
    std::string message;  // GBK, what to tell the user; empty when the part can be used
    bool ok() const { return message.empty(); }
};

// Checks a GBK name part. An empty part gets "请输入姓氏" / "请输入名字", any other unusable part
// "姓氏应为一个或两个汉字,请重新输入!" / "名字应为一个或两个汉字,请重新输入!".
NamePartCheck checkNamePart(std::string_view gbk, NamePartKind kind);

// The same for text from outside (UTF-8): a character GBK cannot hold makes the part unusable.
NamePartCheck checkNamePartUtf8(std::string_view utf8, NamePartKind kind);

// True for a two-byte GBK code that is a Chinese character (the hanzi areas of GB2312 and GBK, and 〇).
bool isGbkHanzi(unsigned char lead, unsigned char trail);

}  // namespace lumivo
