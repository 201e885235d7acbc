/*
 * Gathers the state of the Workbench, its Program and the window into one JSON object and writes
 * it to a file. stateJson reads the blocks, entry line, keys and message boxes itself and leaves
 * the graph and the open dialog to two helpers. Text is held as UTF-16 in the program and passes
 * through toUtf8 on its way in, because the JSON library stores and dumps UTF-8 strings.
 */
#include "shell/StateJson.h"

#include <fstream>

#include "platform/Text.h"

namespace {

nlohmann::json dialogJson(const ScreenDialog* dialog) {
    // A null pointer returned here becomes a JSON null, so the "dialog" key is present even with
    // no dialog open.
    if (!dialog) return nullptr;
    nlohmann::json rows = nlohmann::json::array();
    const std::vector<std::u16string> lines = dialog->rows();
    // Starts at 1 because row 0 is the title, which has its own key; an empty list simply gives no
    // rows.
    for (size_t i = 1; i < lines.size(); ++i) rows.push_back(toUtf8(lines[i]));
    return {{"title", toUtf8(dialog->title())},
            {"rows", rows},
            {"softKeys", {toUtf8(dialog->softKeyLabel(0)), toUtf8(dialog->softKeyLabel(1))}}};
}

// The graph: whether it shows, its view and the trace read-out as drawn.
nlohmann::json graphJson(Workbench& workbench) {
    GraphWindow& graph = workbench.graph();
    const GraphView& v = graph.view();
    nlohmann::json rows = nlohmann::json::array();
    // The rows are asked for only while the trace is on; otherwise "rows" stays an empty array,
    // not null.
    if (v.traceOn)
        for (const TraceRow& row : graph.traceRows()) rows.push_back(toUtf8(row.text));
    return {
        {"visible", workbench.screen().graphVisible},
        {"ranges", {{"xMin", v.xMin()}, {"xMax", v.xMax()}, {"yMin", v.yMin()}, {"yMax", v.yMax()}}},
        {"xScale", v.xScale},
        {"yScale", v.yScale},
        {"xOffset", v.xOffset},
        {"yOffset", v.yOffset},
        {"xGrid", v.xGrid},
        {"yGrid", v.yGrid},
        {"squareAspect", v.squareAspect != 0},
        {"keypadOnBackground", v.keypadOnBackground},
        {"records", workbench.program().plots().recordCount},
        {"holdPopups", graph.holdPopups()},
        {"trace", {{"on", v.traceOn}, {"x", v.cursorX}, {"y", v.cursorY}, {"rows", rows}}},
    };
}
}  // namespace

nlohmann::json stateJson(Workbench& workbench, const std::vector<WindowUi::Shown>& messages,
                         const ScreenDialog* dialog) {
    using nlohmann::json;
    Program& program = workbench.program();
    const BlockList& list = program.blockList();
    json blocks = json::array();
    for (int i = 0; i < list.count(); ++i) {
        const Block& b = *list.at(i);
        json answer = json::array();
        for (const std::u16string& line : workbench.display().answerLines(b)) answer.push_back(toUtf8(line));
        // A block without text is written as an empty string, so a reader can't tell the two
        // apart. The nested pairs each start with a string, which is what makes the library build
        // an object here and not an array of arrays.
        blocks.push_back({{"text", toUtf8(b.text.value_or(u""))},
                          {"state", b.state},
                          {"flags", b.flags},
                          {"answer", answer}});
    }
    int selStart = 0, selEnd = 0;
    workbench.entryLine().selection(selStart, selEnd);
    json library = nullptr;
    const std::vector<std::u16string> names = program.libraryNames();
    const int current = program.libraries().current();
    // An index outside the list of names, such as a negative one, leaves the library null. The
    // check for a negative value must come before the cast to size_t.
    if (current >= 0 && current < int(names.size())) library = toUtf8(names[size_t(current)]);
    json shown = json::array();
    for (const WindowUi::Shown& m : messages) shown.push_back({{"caption", toUtf8(m.caption)}, {"text", toUtf8(m.text)}});
    // While RPN entry is in force the blocks above the entry are its stack, T last.
    json stack = json::array();
    if (program.rpnActive())
        for (int i = 0; i < list.activeIndex; ++i) stack.push_back(toUtf8(list.at(i)->text.value_or(u"")));
    return {
        {"blocks", blocks},
        {"active", list.activeIndex},
        {"firstVisible", list.firstVisible},
        {"edit", {{"text", toUtf8(workbench.entryLine().text())}, {"selStart", selStart}, {"selEnd", selEnd}}},
        {"shift", workbench.keys().shiftLevel()},
        {"helpMode", workbench.keys().helpMode()},
        {"rpn", {{"mode", program.rpnMode()},
                 {"active", program.rpnActive()},
                 {"stack", stack},
                 {"undo", program.undoRecord().kind}}},
        {"library", library},
        {"formatSlot", program.formats().current},
        {"fullScreen", workbench.screen().fullScreen},
        {"graph", graphJson(workbench)},
        {"messages", shown},
        {"dialog", dialogJson(dialog)},
    };
}

bool writeStateJson(const std::string& path, Workbench& workbench,
                    const std::vector<WindowUi::Shown>& messages, const ScreenDialog* dialog) {
    // An existing file is emptied on opening, so a write that fails later doesn't leave the old
    // state behind.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << stateJson(workbench, messages, dialog).dump(2) << "\n";
    // Closing flushes the buffered text, so a failure at that point still shows in the stream's
    // state. Testing the stream before closing could report success for text that never reached
    // the file. A failed open also ends up as false here.
    out.close();
    return bool(out);
}
