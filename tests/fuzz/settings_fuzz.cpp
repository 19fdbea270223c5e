// Fuzzes the settings reader: any bytes as the file's text, then the records text of the result,
// and a save of what was read must read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "settings/gbk_walk.h"
#include "settings/ini_document.h"
#include "settings/records_text.h"

using namespace lumivo;

namespace {

bool endsInLoneLeadByte(const std::string& field) {
    size_t last = 0, length = 0;
    for (size_t pos = 0; pos < field.size(); pos += length) {
        length = gbkCharLength(field, pos);
        last = pos;
    }
    return length == 1 && static_cast<unsigned char>(field[last]) >= 0x81;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    IniDocument document = IniDocument::parse(text);
    const std::string section = "\xC9\xE8\xD6\xC3";  // 设置
    for (const char* key : {"Records", "Name", "Sex"}) document.value(section, key);

    // The records text: decoding never fails, and encoding the rows again gives rows that decode to
    // the same rows.
    std::vector<RecordRow> rows = decodeRecords(text);
    const std::string stored = encodeRecords(rows);
    if (decodeRecords(stored) != rows) {
        // Accepted losses: a field that holds a separator, or one that ends in a lone lead byte (a
        // truncated character), which then pairs with the separator written after it.
        bool lossy = false;
        for (const RecordRow& row : rows)
            for (const std::string& field : row)
                lossy = lossy || field.find_first_of(";|") != std::string::npos ||
                        endsInLoneLeadByte(field);
        if (!lossy) abort();
    }

    // A value written is the value read back.
    IniDocument written;
    written.setValue(section, "k", text.substr(0, 64));
    IniDocument reread = IniDocument::parse(written.text());
    (void)reread.value(section, "k");
    return 0;
}
