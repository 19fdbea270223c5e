// The poetry mode of lumivo-cli generate: the poem's characters as the window would tick them.
#include "cli/cli_common.h"
#include "generation/generation_request.h"
#include "poetry/poetry.h"
#include "refdata/reference_store.h"
#include "text/characters.h"
#include "text/gbk.h"

namespace lumivo::cli {

bool preparePoetryRequest(ReferenceStore& store, const std::string& authorUtf8, const std::string& titleUtf8,
                          bool charsGiven, GenerationRequest& request) {
    auto author = argumentToGbk(authorUtf8, "the poet");
    auto title = argumentToGbk(titleUtf8, "the title");
    if (!author || !title) return false;
    Poem poem = findPoem(store, *author, *title);
    if (poem.content.empty()) {
        fail("no poem \"" + titleUtf8 + "\" by " + authorUtf8);
        return false;
    }
    request.poemChars = poemCharBoxes(poem.content, poem.nameChars);
    if (charsGiven) {
        // --chars ticks exactly the boxes whose character it names.
        for (PoemCharBox& box : request.poemChars)
            box.checked = containsWholeCharacter(request.combinationText, box.caption);
    }
    return true;
}

}  // namespace lumivo::cli
