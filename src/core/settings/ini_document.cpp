/*
 * Holds an INI text as a list of parsed lines that keep their raw text, so text() gives back each
 * untouched line as read. parse classifies every line through parseLine; value and setValue both
 * work on the first good section of a name, and setValue edits the list in place. Lines failing
 * the GBK check become Broken or BrokenSection: reads skip them, and setValue and
 * dropUnreadableLines remove them.
 */
#include "settings/ini_document.h"

#include "settings/gbk_walk.h"
#include "text/gbk.h"

namespace lumivo {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool isQuoted(std::string_view s) {
    return s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front();
}

// Text holding a byte of 0x80 or more counts as GBK only when its conversion to UTF-8 is not
// empty.
bool readableGbk(std::string_view s) {
    if (s.find('\0') != std::string_view::npos) return false;
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return !gbkToUtf8(s).empty();
    return true;  // plain ASCII
}

// "\r\n" becomes one blank, a lone "\r" or "\n" one each: "a\r\nb\nc" gives "a b c".
std::string oneLine(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\r' && i + 1 < value.size() && value[i + 1] == '\n') ++i;
        out += (value[i] == '\r' || value[i] == '\n') ? ' ' : value[i];
    }
    return out;
}

}  // namespace

IniDocument::Line IniDocument::parseLine(std::string raw) {
    Line line;
    line.raw = std::move(raw);
    std::string_view body = trim(line.raw);
    if (body.empty() || body.front() == ';' || body.front() == '#') return line;
    // The GBK check comes before the section test, so an unreadable line starting with "[" becomes
    // BrokenSection and hides the keys after it.
    if (!readableGbk(line.raw)) {
        line.kind = body.front() == '[' ? Kind::BrokenSection : Kind::Broken;
        return line;
    }
    if (body.front() == '[') {
        // The search starts after "[" and steps over whole characters, so a "]" byte inside a
        // two-byte character does not close the name.
        size_t close = findGbkByte(body, ']', 1);
        if (close == std::string_view::npos) {
            line.kind = Kind::BrokenSection;
            return line;
        }
        line.kind = Kind::Section;
        line.name = trim(body.substr(1, close - 1));
        return line;
    }
    size_t eq = body.find('=');  // "=" is never a second byte of a GBK character
    if (eq == std::string_view::npos) return line;
    line.kind = Kind::Key;
    line.name = trim(body.substr(0, eq));
    std::string_view value = trim(body.substr(eq + 1));
    if (isQuoted(value)) value = value.substr(1, value.size() - 2);
    line.value = value;
    return line;
}

IniDocument IniDocument::parse(std::string_view text) {
    IniDocument doc;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        std::string_view raw =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // A text ending in "\n" yields no empty last line, because the loop stops once start
        // reaches the end.
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        doc.lines_.push_back(parseLine(std::string(raw)));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return doc;
}

std::optional<std::string> IniDocument::value(std::string_view section, std::string_view key) const {
    bool seen = false;  // the wanted section was met already: only its first copy counts
    bool inside = false;
    for (const Line& line : lines_) {
        if (line.kind == Kind::Section || line.kind == Kind::BrokenSection) {
            if (line.kind == Kind::Section && line.name == section && !seen) {
                seen = inside = true;
            } else {
                // A good section line ends the wanted section's search; a broken one only stops
                // key reading, and a later copy of the section is never entered because seen stays
                // set.
                if (inside && line.kind == Kind::Section) return std::nullopt;
                inside = false;
            }
            continue;
        }
        if (inside && line.kind == Kind::Key && line.name == key) return line.value;
    }
    return std::nullopt;
}

void IniDocument::setValue(std::string_view section, std::string_view key, std::string_view value) {
    std::string stored = oneLine(value);
    std::string written = stored;
    // A value with a leading or trailing blank, or one wrapped in matching quotes such as 'a', is
    // put in double quotes, so the reader's trim and unquoting return it unchanged.
    if (written != trim(written) || isQuoted(written)) written = '"' + written + '"';
    Line line;
    line.raw = std::string(key) + "=" + written;
    line.kind = Kind::Key;
    line.name = key;
    line.value = stored;

    // Find the first copy of the section and the span of its lines.
    size_t begin = lines_.size();
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind == Kind::Section && lines_[i].name == section) {
            begin = i;
            break;
        }
    }
    if (begin == lines_.size()) {
        // A new section is parted from a non-blank last line by one empty line.
        if (!lines_.empty() && !trim(lines_.back().raw).empty()) lines_.push_back(Line{});
        Line header;
        header.raw = "[" + std::string(section) + "]";
        header.kind = Kind::Section;
        header.name = section;
        lines_.push_back(std::move(header));
        lines_.push_back(std::move(line));
        return;
    }
    size_t end = begin + 1;
    while (end < lines_.size() && lines_[end].kind != Kind::Section &&
           lines_[end].kind != Kind::BrokenSection)
        ++end;

    bool replaced = false;
    size_t lastKey = begin;
    // The first copy of the key is replaced in place; later copies and Broken lines are erased,
    // with end shrinking so the span still stops at the next section.
    for (size_t i = begin + 1; i < end;) {
        bool sameKey = lines_[i].kind == Kind::Key && lines_[i].name == key;
        if (sameKey && !replaced) {
            lines_[i] = line;
            replaced = true;
        } else if (sameKey || lines_[i].kind == Kind::Broken) {
            lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
            --end;
            continue;
        }
        if (lines_[i].kind == Kind::Key) lastKey = i;
        ++i;
    }
    // Inserting after the last key keeps trailing comments and blank lines of the section after
    // it; a section without keys gets the key right under its header.
    if (!replaced) lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(lastKey + 1), std::move(line));
}

bool IniDocument::hasUnreadableLines() const {
    for (const Line& line : lines_)
        if (line.kind == Kind::Broken || line.kind == Kind::BrokenSection) return true;
    return false;
}

void IniDocument::dropUnreadableLines() {
    std::vector<Line> kept;
    bool insideBroken = false;
    for (Line& line : lines_) {
        if (line.kind == Kind::Section) insideBroken = false;
        if (line.kind == Kind::BrokenSection) insideBroken = true;
        if (insideBroken || line.kind == Kind::Broken) continue;
        kept.push_back(std::move(line));
    }
    lines_ = std::move(kept);
}

std::string IniDocument::text() const {
    std::string out;
    for (const Line& line : lines_) {
        out += line.raw;
        out += '\n';
    }
    return out;
}

}  // namespace lumivo
