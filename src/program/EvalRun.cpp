/*
 * Input lines go through the Program's edit line and commit one at a time, and each resulting
 * block is copied into a self-contained BlockOutcome that the sink gets before the next line
 * starts. Blocks already in the list take the same copying step, and the text report is built from
 * an outcome alone. Cells are formatted from the current format slot, so applyEvalOptions has to
 * run before evaluateLines for the format options to show. The degrees option travels separately,
 * as a flag on each block.
 */
#include "program/EvalRun.h"

#include <algorithm>

#include "format/ValueText.h"
#include "language/Errors.h"
#include "platform/Text.h"
#include "workspace/ExportText.h"
#include "workspace/MatrixString.h"

BlockOutcome describeBlock(Program& program, const Block& block, std::u16string_view line) {
    BlockOutcome out;
    out.text = std::u16string(line);
    out.header = exportHeaderLine(block);
    out.state = block.state;
    if (block.state != 0) out.message = errorMessage(program, block.state);
    const Matrix* a = block.answer;
    // Without an answer the type, sizes and lists keep their defaults, while header, state and
    // message are already filled in.
    if (!a) return out;
    out.type = a->type;
    out.rows = a->rows;
    out.cols = a->cols;
    if (a->type == MATRIX_STRING) {
        out.string = matrixString(a);
    } else if ((a->type == MATRIX_NUMBER || a->type == MATRIX_MATRIX) && a->re && a->im) {
        // A numeric answer lacking either part array never gets here: its type and sizes are
        // reported, but cells, re and im stay empty.
        const FormatSettings& settings = program.formats();
        const bool polar = settings.currentSlot().polarForm;
        const size_t n = size_t(a->rows) * a->cols;
        for (size_t k = 0; k < n; ++k) {
            out.cells.push_back(
                formatNumber(settings, a->re[k], a->im[k], blockDegrees(block), polar));
            out.re.push_back(a->re[k]);
            out.im.push_back(a->im[k]);
        }
    }
    // Filled whatever the state is; textReportEntry leaves these lines out when the state is not
    // 0.
    out.answerLines = exportAnswerLines(program.formats(), a, blockDegrees(block), u"\n");
    return out;
}

void reportBlocks(Program& program, int count,
                  const std::function<void(const BlockOutcome&)>& sink) {
    const BlockList& list = program.blockList();
    // A count beyond the list is cut to its length: 5 asked of 3 blocks reports 3, and 0 reports
    // none.
    const int n = count < 0 ? list.count() : std::min<int>(count, list.count());
    for (int i = 0; i < n; ++i) {
        const Block& b = *list.blocks[size_t(i)];
        sink(describeBlock(program, b, b.text ? std::u16string_view(*b.text) : std::u16string_view()));
    }
}

void applyEvalOptions(Program& program, const EvalOptions& options) {
    FormatSlot& slot = program.formats().currentSlot();
    slot.formatCode = options.format;
    slot.polarForm = options.polar;
    slot.roundResults = options.round;
    program.applyFormatSettings();
}

int evaluateLines(Program& program, const EvalOptions& options, std::u16string_view input,
                  const std::function<void(const BlockOutcome&)>& sink,
                  const std::function<bool()>& stopped) {
    BlockList& list = program.blockList();
    int committed = 0;
    size_t start = 0;
    while (start < input.size() && !(stopped && stopped())) {
        size_t end = input.find(u'\n', start);
        // Computed before end is replaced, because npos + 1 wraps to 0 and would start the input
        // over. For "1+1\r\n\r\n2" the lines are "1+1", "" and "2"; the empty one is committed and
        // counted too.
        const size_t next = end == std::u16string_view::npos ? input.size() : end + 1;
        if (end == std::u16string_view::npos) end = input.size();
        std::u16string_view line = input.substr(start, end - start);
        if (!line.empty() && line.back() == u'\r') line.remove_suffix(1);
        start = next;

        // Fetched before the commit, since the outcome is read from this same block afterwards.
        // With no active block the run ends early and returns the count so far.
        Block* block = list.active();
        if (!block) break;
        // Set ahead of the commit so that the evaluation sees it. Without the option the flag is
        // left as the block has it, not cleared.
        if (options.degrees) block->flags |= blockflag::Degrees;
        program.editLine().setText(line);
        program.commitEditLine(CommitExecute);
        // The committed block is never the one a drop removes (that is block
        // 0 of a 102-block list, and the committed one is the last but one),
        // so the pointer still names it.
        ++committed;
        sink(describeBlock(program, *block, line));
        // The next line goes into the new last block even when a display
        // too small for both kept the caret (never with the fixed metrics).
        list.activeIndex = int16_t(list.count() - 1);
    }
    return committed;
}

std::string textReportEntry(const BlockOutcome& outcome) {
    std::u16string out = outcome.header + u"\n";
    // A block with empty text gets a blank line in place of text and answer, even when its state
    // is not 0.
    if (outcome.text.empty()) {
        out += u"\n";
    } else {
        out += outcome.text + u"\n";
        if (outcome.state != 0)
            out += u"\terror " + fromUtf8(std::to_string(outcome.state)) + u": " +
                   outcome.message + u"\n";
        else
            out += outcome.answerLines;
    }
    out += u"\n";
    return toUtf8(out);
}
