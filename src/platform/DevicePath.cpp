/*
 * Splits "\"-separated device paths into names and joins them back, with one per-name check
 * deciding what parsing accepts. Parsing peels names off the front of a view and gives up at the
 * first bad one, so a returned list holds checked names only. Joining checks nothing and relies on
 * its caller for valid parts.
 */
#include "platform/DevicePath.h"

namespace {

bool isForbiddenChar(char16_t c) {
    if (c < 0x20 || c == 0x7F) return true;
    switch (c) {
    case u'\\': case u'/': case u':': case u'*': case u'?':
    case u'"': case u'<': case u'>': case u'|':
        return true;
    default:
        return false;
    }
}

} // namespace

bool isValidDeviceName(std::u16string_view name) {
    if (name.empty()) return false;
    bool onlyDots = true;
    for (size_t i = 0; i < name.size(); ++i) {
        char16_t c = name[i];
        if (isForbiddenChar(c)) return false;
        if (c != u'.') onlyDots = false;
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 1 >= name.size() || name[i + 1] < 0xDC00 || name[i + 1] > 0xDFFF) return false;
            // Skips the low half just checked, which would otherwise be met alone and refused.
            ++i;
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            return false;
        }
    }
    return !onlyDots;
}

std::optional<DevicePathParts> parseDevicePath(std::u16string_view path) {
    DevicePathParts parts;
    if (path.empty() || path == u"\\") return parts;
    if (path.front() != u'\\') return std::nullopt;
    path.remove_prefix(1);
    if (!path.empty() && path.back() == u'\\') path.remove_suffix(1);
    while (true) {
        size_t cut = path.find(u'\\');
        std::u16string_view name = path.substr(0, cut);
        // An empty component fails here too: "\\" shrinks to "" by the two trims above.
        if (!isValidDeviceName(name)) return std::nullopt;
        parts.emplace_back(name);
        if (cut == std::u16string_view::npos) break;
        path.remove_prefix(cut + 1);
    }
    return parts;
}

std::u16string joinDevicePath(const DevicePathParts& parts) {
    if (parts.empty()) return u"\\";
    std::u16string out;
    for (const auto& p : parts) {
        out += u'\\';
        out += p;
    }
    return out;
}
