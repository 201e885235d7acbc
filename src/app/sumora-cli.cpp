// sumora-cli: the engine without a window.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::puts("sumora-cli " SUMORA_VERSION);
        return 0;
    }
    std::fputs("usage: sumora-cli eval [options] [FILE]\n", stderr);
    return 2;
}
