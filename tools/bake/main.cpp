// vellmora-bake turns the sources under resources/ into the files that the game loads (docs/art.md).
#include "bake/pictures/PictureBaker.h"
#include "bake/sound/SoundBaker.h"

#include <fmt/core.h>
#include <string>
#include <vector>

int main(int pCount, char** pArguments) {
    const std::vector<std::string> words(pArguments + 1, pArguments + pCount);
    try {
        // The count includes the command itself: "pictures" and its three paths make four words.
        if (words.size() == 4 && words[0] == "pictures") {
            bakePictures(words[1], words[2], words[3]);
        } else if (words.size() == 3 && words[0] == "sounds") {
            bakeSounds(words[1], words[2]);
        } else {
            fmt::print(stderr, "usage: vellmora-bake pictures SOURCES OUTPUT CONTACT_SHEETS\n"
                               "       vellmora-bake sounds SOURCES OUTPUT\n");
            // Wrong usage ends with 2 and a failed bake with 1, so a caller can tell them apart.
            return 2;
        }
    } catch (const std::exception& error) {
        // A SourceError's text already begins with file and line, so it is printed with nothing in
        // front.
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    return 0;
}
