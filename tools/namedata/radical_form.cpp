/*
 * Picks, for each character, the form its radical takes when written inside it. load reads the
 * radical list into unified_, a map from radical key to the radical as a character, and remembers
 * the stroke-data folder. assign walks the items and tries, in order, the character itself, a
 * fixed form, the plain form, and then a variant chosen from the stroke shape. Characters with no
 * stroke file wait for a second pass, which takes the form most often chosen for the same radical
 * in the first pass. shapeOf reads one character's JSON stroke file and measures where the
 * radical's strokes lie within the whole character.
 */
#include "radical_form.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "file_input.h"
#include "json_document.h"
#include "utf8.h"

namespace lumivo::namedata {
namespace {

// These match the side flags of StrokeShape one for one; Any matches wherever the radical sits.
enum class Place { Any, Left, Right, Top, FlatBottom };

struct Variant {
    int radical;
    // A variant applies only when this equals the radical stroke count found in the character's
    // stroke data.
    int strokes;  // strokes of the radical as written in the character
    Place place;
    const char* form;
};

// Forms that depend on how the radical is written in the character.
const Variant kVariants[] = {
    {9, 2, Place::Left, "亻"},  {18, 2, Place::Right, "刂"}, {61, 3, Place::Left, "忄"},
    {64, 3, Place::Left, "扌"}, {85, 3, Place::Left, "氵"},  {86, 4, Place::FlatBottom, "灬"},
    {87, 4, Place::Top, "爫"},  {93, 4, Place::Left, "牜"},  {94, 3, Place::Left, "犭"},
    {96, 4, Place::Any, "王"},  {113, 4, Place::Left, "礻"}, {122, 5, Place::Top, "罒"},
    {125, 4, Place::Any, "耂"}, {130, 4, Place::Any, "月"},  {145, 5, Place::Left, "衤"},
    {146, 6, Place::Top, "覀"},
};

// Forms a modern dictionary always shows for these radicals (except for the radical character itself).
struct Fixed {
    int radical;
    const char* form;
};
const Fixed kFixed[] = {
    {140, "艹"}, {162, "辶"}, {163, "阝"}, {170, "阝"}, {66, "攵"}, {63, "户"}, {174, "青"}, {201, "黄"},
};

// True when kVariants has at least one row for the radical; only such radicals go on to read
// stroke data.
bool hasVariants(int radical) {
    return std::any_of(std::begin(kVariants), std::end(kVariants),
                       [&](const Variant& v) { return v.radical == radical; });
}

// Builds the unified_ key, e.g. "85" for the traditional radical or "149'" when simplifiedRadical
// is set, matching the first field of the radical list.
std::string key(const RadicalStroke& rs) {
    return std::to_string(rs.radical) + (rs.simplifiedRadical ? "'" : "");
}

}  // namespace

std::optional<RadicalForms> RadicalForms::load(const std::filesystem::path& cjkRadicals,
                                               const std::filesystem::path& drawFolder, std::string& error) {
    std::optional<std::string> text = readFile(cjkRadicals);
    if (!text) {
        error = "cannot read " + cjkRadicals.string();
        return std::nullopt;
    }
    RadicalForms forms;
    forms.drawFolder_ = drawFolder;
    // "149'; 2EC8; 8BA0": radical number, the radical symbol, the same as a unified ideograph.
    forEachLine(*text, [&](std::string_view line) {
        if (line.empty() || line.front() == '#') return;
        std::vector<std::string_view> f = splitAt(line, ';');
        // Lines with fewer than three fields are skipped without an error.
        if (f.size() < 3) return;
        std::string_view hex = trimmed(f[2]);
        unsigned cp = 0;
        auto [ptr, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), cp, 16);
        // The third field is read as hex; a parse failure or a zero code point drops the line.
        if (ec != std::errc() || cp == 0) return;
        // A later line with the same key overwrites the earlier one.
        forms.unified_[std::string(trimmed(f[0]))] = utf8Of(cp);
    });
    // This counts distinct keys, primed ones included, so it catches a short or truncated file but
    // does not prove that every radical number is present.
    if (forms.unified_.size() < 214) {
        error = cjkRadicals.string() + " lists fewer than 214 radicals";
        return std::nullopt;
    }
    return forms;
}

std::string RadicalForms::plainForm(const RadicalStroke& rs) const {
    auto it = unified_.find(key(rs));
    // A simplified radical with no primed entry falls back to the traditional one, e.g. "85'"
    // missing → "85".
    if (it == unified_.end()) it = unified_.find(std::to_string(rs.radical));
    return it == unified_.end() ? std::string() : it->second;
}

std::optional<RadicalForms::StrokeShape> RadicalForms::shapeOf(const std::string& character) const {
    std::optional<std::string> text = readFile(drawFolder_ / (character + ".json"));
    // A missing stroke file yields nullopt, which assign treats as "no stroke data" and defers the
    // item to the majority pass.
    if (!text) return std::nullopt;
    std::string error;
    std::optional<Json> doc = parseJson(*text, error);
    if (!doc || !doc->is_object()) return std::nullopt;
    auto medians = doc->find("medians");
    auto radStrokes = doc->find("radStrokes");
    if (medians == doc->end() || radStrokes == doc->end() || !medians->is_array() || !radStrokes->is_array())
        return std::nullopt;
    struct Box {
        double minX = std::numeric_limits<double>::max(), maxX = std::numeric_limits<double>::lowest();
        double minY = minX, maxY = maxX;
        void add(double x, double y) {
            minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y),
            maxY = std::max(maxY, y);
        }
    } all, radical;
    std::vector<bool> isRadical(medians->size(), false);
    // radStrokes holds indexes into medians; one index that is not a number or is out of range
    // discards the whole file, and a fractional index is truncated.
    for (const Json& index : *radStrokes) {
        if (!index.is_number() || index.get<double>() < 0 ||
            index.get<double>() >= static_cast<double>(isRadical.size()))
            return std::nullopt;
        isRadical[static_cast<size_t>(index.get<double>())] = true;
    }
    size_t others = 0;
    for (size_t i = 0; i < medians->size(); ++i) {
        if (!isRadical[i]) ++others;
        // Points that are not [x, y] number pairs are skipped and do not widen either box.
        for (const Json& point : (*medians)[i]) {
            if (!point.is_array() || point.size() != 2 || !point[0].is_number() || !point[1].is_number())
                continue;
            all.add(point[0].get<double>(), point[1].get<double>());
            if (isRadical[i]) radical.add(point[0].get<double>(), point[1].get<double>());
        }
    }
    StrokeShape shape;
    shape.radicalStrokes = static_cast<int>(radStrokes->size());
    // With no radical strokes, no other strokes, or no usable radical points, every side flag
    // stays false and only Place::Any variants can match.
    if (shape.radicalStrokes == 0 || others == 0 || radical.minX > radical.maxX) return shape;
    // The stroke data's y axis points up. A side is where the radical's strokes lie entirely.
    double width = std::max(all.maxX - all.minX, 1.0), height = std::max(all.maxY - all.minY, 1.0);
    // With all.minX 0 and width 100, the radical is on the left when its maxX ≤ 55 and on the
    // right when its minX ≥ 45, so a narrow radical between 45 and 55 sets both flags.
    shape.left = radical.maxX <= all.minX + 0.55 * width;
    shape.right = radical.minX >= all.minX + 0.45 * width;
    // Because y points up, top means the radical's lowest point is at least 45% of the height
    // above the bottom.
    shape.top = radical.minY >= all.minY + 0.45 * height;
    // A flat bottom must lie within the lowest 30% of the height and span at least half the width.
    shape.flatBottom = radical.maxY <= all.minY + 0.3 * height && radical.maxX - radical.minX >= 0.5 * width;
    return shape;
}

RadicalFormStats RadicalForms::assign(std::vector<RadicalItem>& items,
                                      bool (*holdable)(std::string_view)) const {
    RadicalFormStats stats;
    std::map<int, std::map<std::string, size_t>> usual;  // radical → form → characters with stroke data
    std::vector<size_t> pending;                         // items that wait for the usual form

    // Falls back from the proposed form to the plain form, and then to "", whenever holdable
    // rejects one.
    auto accept = [&](const std::string& form, const RadicalStroke& rs) {
        if (!form.empty() && holdable(form)) return form;
        std::string plain = plainForm(rs);
        return holdable(plain) ? plain : std::string();
    };

    for (size_t i = 0; i < items.size(); ++i) {
        RadicalItem& item = items[i];
        const RadicalStroke& rs = item.rs;
        std::string plain = plainForm(rs);
        // The radical character itself, or a character that is nothing but a form of its radical
        // (氵, 亻), shows itself.
        if (item.character == plain || rs.residual <= 0) {
            item.form = accept(item.character, rs);
            continue;
        }
        // Fixed forms apply only to traditional radicals and are checked before any stroke data.
        if (!rs.simplifiedRadical) {
            auto fixed = std::find_if(std::begin(kFixed), std::end(kFixed),
                                      [&](const Fixed& f) { return f.radical == rs.radical; });
            if (fixed != std::end(kFixed)) {
                item.form = accept(fixed->form, rs);
                continue;
            }
        }
        if (rs.simplifiedRadical || !hasVariants(rs.radical)) {
            item.form = accept(plain, rs);
            continue;
        }
        std::optional<StrokeShape> shape = shapeOf(item.character);
        if (!shape) {
            pending.push_back(i);
            continue;
        }
        std::string form = plain;
        // When several rows match the stroke count and place, the last one wins.
        for (const Variant& v : kVariants) {
            if (v.radical != rs.radical || v.strokes != shape->radicalStrokes) continue;
            bool placed = v.place == Place::Any || (v.place == Place::Left && shape->left) ||
                          (v.place == Place::Right && shape->right) ||
                          (v.place == Place::Top && shape->top) ||
                          (v.place == Place::FlatBottom && shape->flatBottom);
            if (placed) form = v.form;
        }
        item.form = accept(form, rs);
        // Counts the accepted form, which may be the plain form or "", toward this radical's
        // majority.
        usual[rs.radical][item.form]++;
        stats.fromStrokeData++;
    }
    // This runs after every item has been seen, so the majority draws on all characters that have
    // stroke data.
    for (size_t i : pending) {
        RadicalItem& item = items[i];
        std::string form = plainForm(item.rs);
        size_t best = 0;
        // The count must be strictly greater to win, so a tie keeps the form that comes first in
        // string order; with no counts the plain form stays.
        for (const auto& [candidate, count] : usual[item.rs.radical])
            if (count > best) best = count, form = candidate;
        item.form = accept(form, item.rs);
        stats.fromMajority++;
    }
    return stats;
}

}  // namespace lumivo::namedata
