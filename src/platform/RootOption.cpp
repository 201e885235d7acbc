#include "platform/RootOption.h"

#include <cstring>

const char* rootOption(int argc, char** argv) {
    const char* found = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (!argv[i]) continue;
        if (std::strcmp(argv[i], "--root") == 0) {
            if (i + 1 < argc && argv[i + 1]) found = argv[++i];
        } else if (std::strncmp(argv[i], "--root=", 7) == 0) {
            found = argv[i] + 7;
        }
    }
    return found;
}
