#include "platform/Wildcard.h"

namespace {

// Iterative matcher with one backtrack point per '*': linear in practice and
// never recursive, so hostile patterns cannot exhaust the stack.
bool plainMatch(std::u16string_view pattern, std::u16string_view name) {
    size_t p = 0, n = 0;
    size_t starP = std::u16string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == u'?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == u'*') {
            starP = p++;
            starN = n;
        } else if (starP != std::u16string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*') ++p;
    return p == pattern.size();
}

} // namespace

bool matchesWildcard(std::u16string_view pattern, std::u16string_view name) {
    if (plainMatch(pattern, name)) return true;
    if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == u".*")
        return plainMatch(pattern.substr(0, pattern.size() - 2), name);
    return false;
}
