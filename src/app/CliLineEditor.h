// Line editing and history for the interactive session, over libedit: the
// usual Emacs keys, Up and Down through the history, Tab completing the word
// before the cursor, Ctrl-C dropping the line being typed, Ctrl-D on an
// empty line ending the input. Not on a terminal, lines are read as they
// come, without editing. A SIGTERM or SIGHUP ends the process with the
// terminal's mode restored.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct editline;
struct history;

class LineEditor {
public:
    // The names that may complete `word` (the letters, digits and "_"
    // before the cursor) in `line`, the text before the word; in any order,
    // repeats allowed.
    using Completer = std::function<std::vector<std::string>(std::string_view line, std::string_view word)>;

    // `historyFile` (may be empty: no history kept) is read now, written
    // back with at most its last 1000 lines, and each line remembered is
    // appended to it; a missing or unreadable file starts an empty history,
    // a failed write is ignored.
    LineEditor(const char* programName, std::string historyFile, Completer complete);
    ~LineEditor();
    LineEditor(const LineEditor&) = delete;
    LineEditor& operator=(const LineEditor&) = delete;

    // The next line, without its line end; nullopt at the end of input.
    std::optional<std::string> read(const char* prompt);
    // Adds a line to the history (a repeat of the last one is not added).
    void remember(const std::string& line);

private:
    static unsigned char completeKey(editline* el, int);
    static unsigned char cancelKey(editline* el, int);
    static const char* promptOf(editline* el);
    void appendToFile(const std::string& line);

    editline* el_ = nullptr;
    history* history_ = nullptr;
    std::string historyFile_;
    Completer complete_;
    const char* prompt_ = "";
    bool cancelled_ = false;
};

// The longest text every name starts with.
std::string commonPrefix(const std::vector<std::string>& names);
