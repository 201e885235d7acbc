/*
 * Builds a host path name by name and refuses it when a symlink leads outside the fence or the
 * result lies in a reserved place. Real locations are resolved before they are compared, because
 * isWithinFolder looks at path elements only and knows nothing of links.
 */
#include "platform/HostContainment.h"

namespace fs = std::filesystem;

namespace {

fs::path canonicalOrLexical(const fs::path& p) {
    std::error_code ec;
    fs::path c = fs::weakly_canonical(p, ec);
    return ec ? normalFolder(p) : normalFolder(c);
}

} // namespace

fs::path normalFolder(const fs::path& folder) {
    std::error_code ec;
    fs::path p = fs::absolute(folder, ec);
    if (ec) p = folder;
    p = p.lexically_normal();
    // "/a/b/" ends in an empty element and becomes "/a/b"; "/" has no relative part and stays.
    if (!p.has_filename() && p.has_relative_path()) p = p.parent_path();
    return p;
}

bool isWithinFolder(const fs::path& inner, const fs::path& outer) {
    auto i = inner.begin();
    for (auto o = outer.begin(); o != outer.end(); ++o) {
        if (o->empty()) continue;
        while (i != inner.end() && i->empty()) ++i;
        // Whole elements are compared, so "/ab" is not within "/a".
        if (i == inner.end() || *i != *o) return false;
        ++i;
    }
    return true;
}

std::optional<fs::path> containedHostPath(const fs::path& root, const fs::path& fence,
                                          const std::vector<std::string>& names,
                                          const std::vector<fs::path>& reserved) {
    const fs::path fenceReal = canonicalOrLexical(fence);
    fs::path p = root;
    bool existing = true;
    for (const auto& name : names) {
        p /= name;
        // Nothing below a missing name can be a link, but names are still appended so that a path
        // to be created comes out whole.
        if (!existing) continue;
        std::error_code ec;
        fs::file_status st = fs::symlink_status(p, ec);
        // A missing name may set ec as well, so it is sorted out before ec counts as an error.
        if (st.type() == fs::file_type::not_found) {
            existing = false;
            continue;
        }
        if (ec) return std::nullopt;
        if (fs::is_symlink(st)) {
            fs::path target = fs::canonical(p, ec);
            if (ec || !isWithinFolder(target, fenceReal)) return std::nullopt;
        }
    }
    if (!reserved.empty()) {
        // Resolved again as a whole, so a reserved place reached through a permitted link is
        // caught too.
        fs::path real = canonicalOrLexical(p);
        for (const auto& r : reserved)
            if (isWithinFolder(real, canonicalOrLexical(r))) return std::nullopt;
    }
    return p;
}
