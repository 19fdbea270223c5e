#pragma once
// What every lumivo-cli command shares: the data file, the GBK borders, the error exit.
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumivo {
struct BirthMoment;
class ReferenceStore;
struct GenerationRequest;
}  // namespace lumivo

namespace lumivo::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitBadInput = 2;

struct Context {
    std::string dataFile;           // the reference data file, a file-system path
    std::vector<std::string> args;  // the command's own arguments (UTF-8)
};

// Prints "lumivo-cli: <message>" on standard error and returns kExitBadInput.
int fail(std::string_view utf8Message);

// Loads the reference data exactly as the desktop program does; on failure prints the load's
// message and returns false.
bool loadStore(const Context& context, ReferenceStore& store);

// A command-line word as GBK, or nullopt (with a message printed) when GBK cannot hold it.
std::optional<std::string> argumentToGbk(std::string_view utf8, std::string_view what);

// A typed name part checked by the program's one rule (the window's messages); nullopt, with the
// message printed, when it cannot be used. The result is GBK without surrounding blanks.
std::optional<std::string> namePart(std::string_view utf8, bool family);

// GBK to UTF-8 for printing.
std::string out(std::string_view gbk);

// Writes a generated GBK page to `path`: a PDF or a PNG picture by the suffix .pdf or .png, the HTML
// for any other name. False, with a message printed, when it could not be written.
bool writePage(const std::string& gbkPage, const std::string& path);

int runScore(const Context& context);
int runChar(const Context& context);
int runChart(const Context& context);
int runGenerate(const Context& context);
int runReport(const Context& context);
int runSpeak(const Context& context);
int runMine(const Context& context);
int runSound(const Context& context);
int runRate(const Context& context);
int runCompare(const Context& context);

// Four command-line words Y M D H as a birth moment the chart takes; nullopt, with the chart's message in
// `error`, otherwise.
std::optional<BirthMoment> parseBirthMoment(const std::vector<std::string>& words, std::string& error);

// Ticks the poem's characters into the request (the pre-ticked ones, or those `request.combinationText`
// names when charsGiven); false with a message when there is no such poem.
bool preparePoetryRequest(ReferenceStore& store, const std::string& authorUtf8, const std::string& titleUtf8,
                          bool charsGiven, GenerationRequest& request);

}  // namespace lumivo::cli
