#pragma once
// A GBK INI file held as its lines, so that a save changes only the keys it writes and keeps every
// other section, key and comment as the user left them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumivo {

class IniDocument {
  public:
    // Reads INI text: "[section]" lines, "key=value" lines, blank lines and comments (";" or "#").
    // Keys and values are trimmed of blanks and tabs; a value wrapped in a pair of double or single
    // quotes loses the pair. A line that is not valid GBK (a truncated file, another encoding) or that
    // holds a NUL byte is kept for writing but never read; after a broken section line no key is
    // read until the next good section line. Line ends may be "\n" or "\r\n".
    static IniDocument parse(std::string_view text);

    // The value of the first `key` in the first section named `section`, or nothing when absent.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;

    // Replaces the first `key` of the first `section` (dropping later copies of it in that section),
    // or adds it after the section's last key, or adds the section at the end. Line breaks inside
    // `value` become blanks, since an INI value lives on one line; a value that the reader would
    // trim or unquote is written in double quotes so that it reads back unchanged. Unreadable lines
    // inside the section are dropped: they are damage, and the value written replaces them.
    void setValue(std::string_view section, std::string_view key, std::string_view value);

    // True when a line could not be read (not GBK, or holding a NUL byte), or a section line is cut
    // short.
    bool hasUnreadableLines() const;
    // Drops every unreadable line, and after a broken section line every line up to the next good
    // section (its keys were never read), so that the text reads cleanly again.
    void dropUnreadableLines();

    // The text to write, lines ended by "\n".
    std::string text() const;

  private:
    enum class Kind { Other, Section, Key, Broken, BrokenSection };
    struct Line {
        std::string raw;
        Kind kind = Kind::Other;
        std::string name;   // the section name, or the key
        std::string value;  // the value as read
    };
    static Line parseLine(std::string raw);

    std::vector<Line> lines_;
};

}  // namespace lumivo
