// Fuzzes the sound-link extraction on any page body: it must end in ".mp3" whenever it finds a link,
// and find one exactly when the page holds the marker.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "pronunciation/sound_link.h"

using namespace lumivo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    const std::string address = soundAddressInPage(body);
    if (!address.empty() && (address.size() < 4 || address.compare(address.size() - 4, 4, ".mp3") != 0)) abort();
    const std::string text = dictionaryPageText(body);
    if (address.empty() != (text.find("<a href=\"#\" url=\"") == std::string::npos)) abort();
    return 0;
}
