#include "CliLineEditor.h"

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <histedit.h>
#include <termios.h>
#include <unistd.h>

#include "CliSignals.h"

namespace {

// The terminal's mode before the editor changed it, for a SIGTERM or SIGHUP
// that ends the process while a line is edited.
termios startMode{};

void restoreTerminalAndEnd(int signal) {
    ::tcsetattr(STDIN_FILENO, TCSANOW, &startMode);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}


bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

}  // namespace

std::string commonPrefix(const std::vector<std::string>& names) {
    if (names.empty()) return {};
    std::string prefix = names.front();
    for (const std::string& n : names) {
        size_t k = 0;
        while (k < prefix.size() && k < n.size() && prefix[k] == n[k]) ++k;
        prefix.resize(k);
    }
    return prefix;
}

LineEditor::LineEditor(const char* programName, std::string historyFile, Completer complete)
    : historyFile_(std::move(historyFile)), complete_(std::move(complete)) {
    history_ = ::history_init();
    HistEvent event;
    ::history(history_, &event, H_SETSIZE, 1000);
    ::history(history_, &event, H_SETUNIQUE, 1);
    if (!historyFile_.empty()) {
        ::history(history_, &event, H_LOAD, historyFile_.c_str());
        // Written whole once, at most the last 1000 lines; each new line is
        // then appended, which costs far less than writing it all again.
        ::history(history_, &event, H_SAVE, historyFile_.c_str());
    }

    if (::isatty(STDIN_FILENO) && ::tcgetattr(STDIN_FILENO, &startMode) == 0) {
        handleSignal(SIGTERM, restoreTerminalAndEnd);
        handleSignal(SIGHUP, restoreTerminalAndEnd);
    }
    el_ = ::el_init(programName, stdin, stdout, stderr);
    ::el_set(el_, EL_CLIENTDATA, this);
    ::el_set(el_, EL_EDITOR, "emacs");
    ::el_set(el_, EL_PROMPT, &LineEditor::promptOf);
    ::el_set(el_, EL_HIST, ::history, history_);
    ::el_set(el_, EL_ADDFN, "sumora-complete", "complete the name before the cursor", &LineEditor::completeKey);
    ::el_set(el_, EL_BIND, "^I", "sumora-complete", nullptr);
    // Ctrl-C while typing is a key, not a signal: it drops the line. While
    // a line runs the terminal is back in its own mode and Ctrl-C is SIGINT.
    ::el_set(el_, EL_SETTY, "-d", "-isig", nullptr);
    ::el_set(el_, EL_ADDFN, "sumora-cancel", "drop the line", &LineEditor::cancelKey);
    ::el_set(el_, EL_BIND, "^C", "sumora-cancel", nullptr);
    ::el_source(el_, nullptr);  // the user's ~/.editrc
}

LineEditor::~LineEditor() {
    ::el_end(el_);
    ::history_end(history_);
}

const char* LineEditor::promptOf(editline* el) {
    void* self = nullptr;
    ::el_get(el, EL_CLIENTDATA, &self);
    return static_cast<LineEditor*>(self)->prompt_;
}

unsigned char LineEditor::cancelKey(editline* el, int) {
    void* self = nullptr;
    ::el_get(el, EL_CLIENTDATA, &self);
    static_cast<LineEditor*>(self)->cancelled_ = true;
    std::fputs("^C\n", stdout);
    return CC_NEWLINE;
}

unsigned char LineEditor::completeKey(editline* el, int) {
    void* self = nullptr;
    ::el_get(el, EL_CLIENTDATA, &self);
    LineEditor& editor = *static_cast<LineEditor*>(self);
    const LineInfo* info = ::el_line(el);
    const char* start = info->cursor;
    while (start > info->buffer && isWordChar(start[-1])) --start;
    const std::string_view before(info->buffer, size_t(start - info->buffer));
    const std::string word(start, info->cursor);

    std::vector<std::string> names;
    for (std::string& n : editor.complete_(before, word))
        if (n.size() >= word.size() && n.compare(0, word.size(), word) == 0) names.push_back(std::move(n));
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    if (names.empty()) return CC_REFRESH_BEEP;

    const std::string common = commonPrefix(names);
    if (common.size() > word.size()) {
        ::el_insertstr(el, common.substr(word.size()).c_str());
        return CC_REFRESH;
    }
    if (names.size() == 1) return CC_REFRESH;
    // Nothing more in common: show the choices under the line.
    std::string list = "\n";
    for (const std::string& n : names) list += n + "  ";
    list += "\n";
    std::fputs(list.c_str(), stdout);
    return CC_REDISPLAY;
}

std::optional<std::string> LineEditor::read(const char* prompt) {
    prompt_ = prompt;
    for (;;) {
        cancelled_ = false;
        ::el_resize(el_);  // the terminal may have changed size since the last line
        int count = 0;
        const char* line = ::el_gets(el_, &count);
        if (cancelled_) continue;  // an empty line dropped comes with count 0
        if (!line || count <= 0) return std::nullopt;
        std::string text(line, size_t(count));
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        return text;
    }
}

void LineEditor::remember(const std::string& line) {
    if (line.empty()) return;
    HistEvent event;
    if (::history(history_, &event, H_FIRST) == 0 && line == event.str) return;
    ::history(history_, &event, H_ENTER, line.c_str());
    if (!historyFile_.empty()) appendToFile(line);
}

void LineEditor::appendToFile(const std::string& line) {
    // libedit's history file: a header line, then one line per entry in which
    // every byte that is not plainly printable (spaces and backslashes too)
    // is written as a backslash and three octal digits, as it reads them.
    std::string encoded;
    for (const unsigned char c : line) {
        if (c > ' ' && c < 0x7F && c != '\\') {
            encoded += char(c);
        } else {
            char octal[5];
            std::snprintf(octal, sizeof octal, "\\%03o", c);
            encoded += octal;
        }
    }
    encoded += '\n';
    const int fd = ::open(historyFile_.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) return;
    [[maybe_unused]] const ssize_t written = ::write(fd, encoded.data(), encoded.size());
    ::close(fd);
}
