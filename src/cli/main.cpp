// lumivo-cli: the program's core without windows, for scripts, checks and benchmarks.
// Text in and out is UTF-8; inside, as everywhere in the core, it is GBK.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_common.h"
#include "files/data_location.h"

namespace {

// Printed to standard output for --help, and to standard error when no command is given.
const char* kUsage =
    "usage: lumivo-cli [--db FILE] COMMAND ...\n"
    "\n"
    "commands:\n"
    "  score FAMILY GIVEN   the five grids, three talents, elements, strokes and score of a name\n"
    "  score --batch        the same for every \"FAMILY GIVEN\" line of standard input, tab-separated:\n"
    "                       family, given, 天格, 人格, 地格, 总格, 外格, 三才, 五行, 简体笔划, 繁体笔划, "
    "评分\n"
    "  char CHARACTER       the character's row of the character table, one column=value line per column\n"
    "  chart Y M D H        the birth chart of a Gregorian date and hour (1901-02-19 to 2048-12-31)\n"
    "  chart --batch        for every \"Y M D H\" line of standard input, tab-separated: Y, M, D, H, the "
    "year,\n"
    "                       month, day and hour pillars, lunar month, lunar day, and the four sound "
    "elements\n"
    "  chart --terms Y      the 24 solar terms of a year: China Standard Time, TT Julian day, TT-UT seconds\n"
    "  chart --new-moons Y  the new moons of a year, likewise\n"
    "  report FAMILY GIVEN --out FILE [--birth Y M D H]\n"
    "                       write the analysis page of a name (with --birth: what the birth chart asks of\n"
    "                       the name); print its score line\n"
    "                       (FILE ending in .pdf: A4 pages; .png: one tall picture; else the HTML)\n"
    "  compare FAMILY GIVEN FAMILY GIVEN ... [--out FILE] [--birth Y M D H] [--sex 男|女]\n"
    "                       two to five names side by side, the best of each point marked; HTML on\n"
    "                       standard output, or FILE as .html, .pdf or .png by its suffix\n"
    "  sound FAMILY GIVEN   the pinyin of a full name, its tone pattern and what it may sound like\n"
    "  sound --batch        the same for each \"FAMILY GIVEN\" line of standard input: pinyin, tone\n"
    "                       pattern and notes (joined by \"；\"), tab-separated, one line each\n"
    "  generate --mode MODE --family 张 ...   a list of names as a naming mode makes it (see generate "
    "--help)\n"
    "  mine --family 张 ...   names whose two characters stand in one line of the classics (see mine "
    "--help)\n"
    "  speak [--service HOST[:PORT]] NAME    the sound address the dictionary service gives for an English "
    "name\n"
    "  rate FAMILY GIVEN [--sex 男|女]   名字评价=<优|良|中|差> and one 理由= line per reason\n"
    "\n"
    "  --db FILE            the reference data file (default: data/namedata.db beside this program,\n"
    "                       else <prefix>/share/lumivo/data/namedata.db)\n";

// Each entry pairs a command word with the function that runs it on the shared Context.
struct Command {
    const char* name;
    int (*run)(const lumivo::cli::Context&);
};

// Entries are compared in order against the command word, by exact match.
const Command kCommands[] = {
    {"score", lumivo::cli::runScore},   {"char", lumivo::cli::runChar},
    {"chart", lumivo::cli::runChart},   {"generate", lumivo::cli::runGenerate},
    {"report", lumivo::cli::runReport}, {"speak", lumivo::cli::runSpeak},
    {"mine", lumivo::cli::runMine},     {"sound", lumivo::cli::runSound},
    {"rate", lumivo::cli::runRate},     {"compare", lumivo::cli::runCompare},
};

}  // namespace

int main(int argc, char** argv) {
    // The program's own name is left out, so args[0] is the first word typed after it.
    std::vector<std::string> args(argv + 1, argv + argc);
    // This default stands unless --db gives another file.
    lumivo::cli::Context context{lumivo::referenceDataFile().string(), {}};
    size_t i = 0;
    // --help is honoured only as the very first word. After --db FILE it would be taken as a
    // command name and rejected.
    if (i < args.size() && (args[i] == "--help" || args[i] == "-h")) {
        std::cout << kUsage;
        return 0;
    }
    // --db counts only ahead of the command. After the command word it is passed on among that
    // command's own arguments.
    if (i < args.size() && args[i] == "--db") {
        if (i + 1 >= args.size()) return lumivo::cli::fail("--db needs a file name");
        context.dataFile = args[i + 1];
        i += 2;
    }
    // With no command left, the usage goes to standard error and the run fails as bad input.
    if (i >= args.size()) {
        std::cerr << kUsage;
        return lumivo::cli::kExitBadInput;
    }
    for (const Command& command : kCommands) {
        if (args[i] == command.name) {
            // The command receives only the words after its name, so a.size() in each command
            // counts its own arguments.
            context.args.assign(args.begin() + static_cast<long>(i) + 1, args.end());
            return command.run(context);
        }
    }
    // Reached when no entry matches the command word.
    return lumivo::cli::fail("unknown command: " + args[i] + " (see --help)");
}
