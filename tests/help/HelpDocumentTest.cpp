// The help document (resources/help/sumora.html) says what the program
// does: its worked examples are run through sumora-cli and must give the
// answers printed, its links must lead somewhere, it explains every menu
// command, its error messages are the program's, and its key table, like
// the README's, is the key map's.
//
// An example is a <table class="example ..."> whose rows hold a block in
// <td class="in"> and, where the answer is checked, the answer as the
// screen shows it in <td class="out"> (<br> between matrix rows; class
// "error" for an error's message). The table's other classes choose how
// sumora-cli evaluates it: script (run the list as a script), degrees,
// polar, format-0xNNNN, workspace-Name (save the blocks as Name.suw in the
// documents folder, for the later tables to call; those say uses-Name).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "input/PcKeys.h"
#include "language/Errors.h"
#include "program/MenuTable.h"
#include "platform/Text.h"
#include "support/TempRoot.h"

namespace {

std::string readSource(const std::string& relative) {
    std::ifstream in(std::string(SUMORA_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

const std::string& helpText() {
    static const std::string text = readSource("resources/help/sumora.html");
    return text;
}

// The spans of `text` from each `open` up to the next `close` (both kept),
// in order. Plain searches: a regular expression over a whole table would
// recurse once per character.
std::vector<std::string> spans(const std::string& text, const std::string& open, const std::string& close) {
    std::vector<std::string> found;
    for (size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
        const size_t end = text.find(close, at + open.size());
        if (end == std::string::npos) break;
        found.push_back(text.substr(at, end + close.size() - at));
    }
    return found;
}

// What lies between `open` and the next `close` in each span.
std::vector<std::string> insides(const std::string& text, const std::string& open, const std::string& close) {
    std::vector<std::string> found;
    for (const std::string& span : spans(text, open, close))
        found.push_back(span.substr(open.size(), span.size() - open.size() - close.size()));
    return found;
}

// A cell's text: line breaks for <br>, no other tags, entities decoded,
// every run of blanks one blank, no blanks at the ends of a line.
std::string cellText(std::string html) {
    html = std::regex_replace(html, std::regex("<br\\s*/?>"), "\n");
    html = std::regex_replace(html, std::regex("<[^>]*>"), "");
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&nbsp;", " "}, {"&amp;", "&"}};
    for (auto [entity, ch] : entities) html = std::regex_replace(html, std::regex(entity), ch);
    html = std::regex_replace(html, std::regex("[ \t]+"), " ");
    html = std::regex_replace(html, std::regex(" *\n *"), "\n");
    html = std::regex_replace(html, std::regex("^ +| +$"), "");
    return html;
}

struct ExampleRow {
    std::string block;
    std::optional<std::string> answer;
    bool error = false;
};
struct Example {
    std::set<std::string> classes;
    std::vector<ExampleRow> rows;
};

std::vector<Example> examples(const std::string& html) {
    std::vector<Example> all;
    const std::regex in("<td class=\"in\">(.*?)</td>");
    const std::regex out("<td class=\"out( error)?\">(.*?)</td>");
    for (const std::string& table : spans(html, "<table class=\"example", "</table>")) {
        Example e;
        const size_t first = std::string_view("<table class=\"").size();
        std::istringstream classes(table.substr(first, table.find('"', first) - first));
        for (std::string c; classes >> c;) e.classes.insert(c);
        for (const std::string& cells : insides(table, "<tr>", "</tr>")) {
            std::smatch m;
            if (!std::regex_search(cells, m, in)) continue;
            ExampleRow x;
            x.block = cellText(m[1].str());
            if (std::regex_search(cells, m, out)) {
                x.answer = cellText(m[2].str());
                x.error = m[1].matched;
            }
            e.rows.push_back(x);
        }
        all.push_back(e);
    }
    return all;
}

// The answers of sumora-cli's report, one entry per block: its answer
// lines as cellText makes them, an error as its message.
struct Reported {
    std::string answer;
    bool error = false;
};

std::vector<Reported> runCli(const std::string& arguments, int& status, std::string& output) {
    const std::string command = std::string(SUMORA_BUILD_DIR) + "/sumora-cli " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    output.clear();
    char buffer[4096];
    for (size_t n; pipe && (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    status = pipe ? pclose(pipe) : -1;

    std::vector<Reported> blocks;
    std::istringstream lines(output);
    std::string line;
    bool inAnswer = false;
    while (std::getline(lines, line)) {
        if (line.starts_with("--------------------------------")) {
            blocks.emplace_back();
            std::getline(lines, line);  // the block's text
            inAnswer = true;
            continue;
        }
        if (!inAnswer || blocks.empty()) continue;
        if (line.empty()) {
            inAnswer = false;
            continue;
        }
        Reported& b = blocks.back();
        static const std::regex error("^\\terror [0-9]+: (.*)$");
        std::smatch m;
        if (std::regex_match(line, m, error)) {
            b.error = true;
            b.answer = cellText(m[1].str());
            continue;
        }
        if (!b.answer.empty()) b.answer += "\n";
        b.answer += cellText(line);
    }
    return blocks;
}

std::string quoted(const std::string& s) { return "'" + s + "'"; }

TEST(HelpDocument, EveryExampleGivesTheAnswerShown) {
    TempRoot root;
    const std::vector<Example> all = examples(helpText());
    ASSERT_GE(all.size(), 20u) << "the examples were not found";
    int n = 0;
    for (const Example& e : all) {
        std::string blocks, options = " --root " + quoted(root.path().string());
        std::string saveAs;
        for (const ExampleRow& r : e.rows) blocks += r.block + "\n";
        for (const std::string& c : e.classes) {
            if (c == "script") options += " --script";
            if (c == "degrees") options += " --degrees";
            if (c == "polar") options += " --polar";
            if (c.starts_with("format-")) options += " --format " + c.substr(7);
            if (c.starts_with("workspace-")) saveAs = c.substr(10);
        }
        const std::string file = "examples/" + std::to_string(++n) + ".txt";
        root.write(file, blocks);
        if (!saveAs.empty()) {
            std::filesystem::create_directories(root.path() / "My Documents");
            options += " --save " + quoted((root.path() / "My Documents" / (saveAs + ".suw")).string());
        }
        SCOPED_TRACE("example " + std::to_string(n) + ", beginning " + e.rows.at(0).block);
        int status = 0;
        std::string output;
        const auto reported = runCli("eval" + options + " " + quoted((root.path() / file).string()), status, output);
        ASSERT_EQ(status, 0) << output;
        ASSERT_EQ(reported.size(), e.rows.size());
        for (size_t i = 0; i < e.rows.size(); ++i) {
            const ExampleRow& r = e.rows[i];
            if (!r.answer) continue;
            SCOPED_TRACE(r.block);
            EXPECT_EQ(reported[i].answer, *r.answer);
            EXPECT_EQ(reported[i].error, r.error);
        }
    }
}

TEST(HelpDocument, OpensAtTheContentsAndEveryLinkHasItsAnchor) {
    const auto names = insides(helpText(), "<a name=\"", "\"");
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "Main_Contents");
    const std::set<std::string> unique(names.begin(), names.end());
    EXPECT_EQ(unique.size(), names.size()) << "an anchor name is used twice";
    for (const std::string& target : insides(helpText(), "href=\"#", "\"")) {
        SCOPED_TRACE(target);
        EXPECT_TRUE(unique.count(target));
    }
}

// Every command of the menus is explained in the help's menu section.
void expectExplained(const MenuEntry& menu, const std::string& section) {
    for (const MenuEntry& e : menu.entries) {
        if (e.kind == MenuEntryKind::SubMenu) expectExplained(e, section);
        if (e.kind != MenuEntryKind::Command) continue;
        const std::string label = cellText(toUtf8(e.label));
        EXPECT_NE(section.find(label), std::string::npos) << label;
    }
}

TEST(HelpDocument, ExplainsEveryMenuCommand) {
    const std::string& help = helpText();
    const size_t from = help.find("<a name=\"Menus\">"), to = help.find("<a name=\"Language\">");
    ASSERT_LT(from, to);
    // One blank for every line break and indent of the source.
    const std::string section = std::regex_replace(help.substr(from, to - from), std::regex("\\s+"), " ");
    for (const MenuEntry& menu : {workspaceMenu({}), blockPopup(), graphPopup()}) expectExplained(menu, section);
}

// The error table's messages are the program's own, as a block shows them.
TEST(HelpDocument, ErrorMessagesAreTheProgramsOwn) {
    const std::string& help = helpText();
    const size_t from = help.find("<a name=\"Errors\">");
    const auto tables = spans(help.substr(from), "<table", "</table>");
    ASSERT_FALSE(tables.empty());
    std::set<std::string> own;
    for (unsigned n = 1; n < 100; ++n)
        if (const char16_t* m = ownMessage(n)) own.insert(cellText(toUtf8(m)));
    int rows = 0;
    for (const std::string& row : insides(tables[0], "<tr>", "</tr>")) {
        const auto cells = insides(row, "<td>", "</td>");
        if (cells.empty()) continue;
        ++rows;
        EXPECT_TRUE(own.count(cellText(cells[0]))) << cells[0];
    }
    EXPECT_GE(rows, 15);
}

// A document's key table as rows of cells: an HTML table's <td> cells or
// a Markdown table's "|"-separated ones.
using Rows = std::vector<std::vector<std::string>>;

Rows htmlRows(const std::string& table) {
    Rows rows;
    for (const std::string& row : insides(table, "<tr>", "</tr>")) rows.push_back(insides(row, "<td>", "</td>"));
    return rows;
}

Rows markdownRows(const std::string& table) {
    Rows rows;
    std::istringstream lines(table);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> cells;
        std::istringstream parts(line);
        std::string cell;
        std::getline(parts, cell, '|');  // before the first bar
        while (std::getline(parts, cell, '|')) cells.push_back(cell);
        if (!cells.empty()) cells.pop_back();  // after the last bar
        rows.push_back(cells);
    }
    return rows;
}

// Each handheld key but the digits (which share a row) has one row naming
// it first, holding each of its PC keys marked up as `mark` shows NAME.
void expectTheKeyMap(const Rows& rows, const std::string& mark) {
    for (const PcKeyHelpRow& key : pcKeyHelpTable()) {
        const std::string pcKeys = toUtf8(key.pcKeys), handheld = toUtf8(key.handheld);
        if (pcKeys.size() == 1 && pcKeys[0] >= '0' && pcKeys[0] <= '9') continue;
        SCOPED_TRACE(handheld);
        std::vector<std::string> found;
        for (const auto& cells : rows)
            if (cells.size() >= 2 && cellText(cells[0]).starts_with(handheld)) found.push_back(cells[1]);
        ASSERT_EQ(found.size(), 1u);
        std::istringstream names(pcKeys);
        for (std::string name; std::getline(names >> std::ws, name, ',');) {
            const std::string marked = std::regex_replace(mark, std::regex("NAME"), name);
            EXPECT_NE(found[0].find(marked), std::string::npos) << marked;
        }
    }
}

TEST(HelpDocument, KeyTablesAreTheKeyMap) {
    const auto helpTable = spans(helpText(), "<table class=\"keys\"", "</table>");
    ASSERT_EQ(helpTable.size(), 1u);
    {
        SCOPED_TRACE("help");
        expectTheKeyMap(htmlRows(helpTable[0]), "<kbd>NAME</kbd>");
    }
    const auto readmeTable = spans(readSource("README.md"), "| Handheld key", "\n\n");
    ASSERT_EQ(readmeTable.size(), 1u);
    SCOPED_TRACE("README");
    expectTheKeyMap(markdownRows(readmeTable[0]), "`NAME`");
}

}  // namespace
