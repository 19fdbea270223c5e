// lumivo-cli speak [--service HOST[:PORT]] NAME: asks the dictionary service for the name's page as
// the program does and prints the address of the spoken form found in it, without playing it. A way
// to try a service setting from a terminal.
#include <iostream>
#include <optional>

#include "cli/cli_common.h"
#include "pronunciation/dictionary_address.h"
#include "pronunciation/page_fetch.h"
#include "pronunciation/sound_link.h"

namespace lumivo::cli {
namespace {

const char* kUsage = "usage: lumivo-cli speak [--service HOST[:PORT]] NAME";

}  // namespace

int runSpeak(const Context& context) {
    const auto& a = context.args;
    std::optional<std::string> serviceText, nameUtf8;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] == "--help") {
            std::cout << kUsage << "\n";
            return kExitOk;
        }
        if (a[i] == "--service") {
            if (i + 1 >= a.size()) return fail(std::string("--service needs HOST or HOST:PORT\n") + kUsage);
            serviceText = a[++i];
        } else if (!nameUtf8) {
            nameUtf8 = a[i];
        } else {
            return fail(std::string("one name at a time (put a name with a blank in quotes)\n") + kUsage);
        }
    }
    if (!nameUtf8) return fail(kUsage);
    if (nameUtf8->find_first_not_of(" \t") == std::string::npos) return fail("the name is empty");
    std::optional<std::string> name = argumentToGbk(*nameUtf8, "the name");
    if (!name) return kExitBadInput;

    std::optional<DictionaryService> service;
    if (serviceText) {
        service = parseDictionaryService(*serviceText);
        if (!service)
            return fail("cannot read the service \"" + *serviceText + "\": expected HOST or HOST:PORT");
    } else {
        // Without a service the program speaks the name with espeak-ng; there is no address to show.
        std::cerr << "lumivo-cli: no dictionary service given (--service HOST[:PORT])\n";
        return kExitOk;
    }

    // A terminal sends the fetch no events, so the quiet wait is a plain time limit here.
    std::string body = fetchPage(dictionaryAddress(*service, *name), "", kQuietFetchLimit);
    std::string sound = soundAddressInPage(body);
    if (!sound.empty()) std::cout << out(sound) << "\n";
    return kExitOk;
}

}  // namespace lumivo::cli
