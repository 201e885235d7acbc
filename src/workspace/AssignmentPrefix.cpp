/*
 * Cuts just after the marker, so prefix and rest joined give the text again; V:a=1 splits into
 * V:a= and 1.
 */
#include "workspace/AssignmentPrefix.h"

bool splitAssignmentPrefix(std::u16string_view text, std::u16string& prefix,
                           std::u16string& rest) {
    size_t end = text.find(u'=');
    if (end != std::u16string_view::npos) {
        end += 1;
    } else {
        end = text.find(u"V:");
        if (end == std::u16string_view::npos) return false;
        end += 2;
    }
    prefix = std::u16string(text.substr(0, end));
    rest = std::u16string(text.substr(end));
    return true;
}
