/*
 * Builds expressions on a stack of blocks: the active block takes the entry, the block above it is
 * T and the one above that is S. An operator joins the entry with T, or T with S when the entry is
 * empty, and the joined text is evaluated again, so the stack keeps expressions and not just
 * values. Assignment prefixes are split off before joining and, where T is rewritten, put back in
 * front. Library keys that only type, the variables dialog and change sign on an empty line all go
 * through applyOperator. The undo record is cleared or filled along the way.
 */
#include "input/RpnBuilder.h"

#include <algorithm>
#include <string>

#include "input/EditControlAdapter.h"
#include "input/LibraryKeyResult.h"
#include "input/RpnClass.h"
#include "input/RpnStack.h"
#include "input/RpnUndo.h"
#include "language/Errors.h"
#include "workspace/AnsReferences.h"
#include "workspace/AssignmentPrefix.h"

namespace {

constexpr size_t EntryLimit = 98;      // characters of the entry line read
constexpr size_t HelpLineLimit = 198;  // characters of the Library's line read
constexpr char16_t OperandMark = u'@';


std::u16string textOf(const Block* b) { return b && b->text ? *b->text : std::u16string(); }

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// One call of the builder: the stack as it stands and the prefix split off
// its operands ("x=", "V:"), the last one found kept.
struct Build {
    ListContext& cx;
    std::u16string entry;
    std::u16string prefix;

    // Counts up from the active block, so 1 is T and 2 is S. Callers test the pointer, since a
    // short stack has no such block.
    Block* stack(int depth) { return cx.list.at(cx.list.activeIndex - depth); }
    Block* top() { return stack(1); }
    Block* second() { return stack(2); }

    // Rewriting the block without its prefix also gives it the tokens of the bare operand, which
    // topLevelClass reads later. A later split replaces an earlier prefix, so the order of the
    // calls decides which one survives.
    void splitBlock(Block& b) {
        std::u16string p, rest;
        if (!b.text || !splitAssignmentPrefix(*b.text, p, rest)) return;
        prefix = p;
        setBlockText(cx.interp, b, rest);
    }
    void splitEntry() {
        std::u16string p, rest;
        if (!splitAssignmentPrefix(entry, p, rest)) return;
        prefix = p;
        entry = rest;
    }

    // Two stack blocks become one: the entry block goes, the old T is the
    // entry block now and the old S is T.
    void shrinkStack() {
        // With S, T and the entry at 0, 1 and 2, erasing 2 makes the old T at 1 the entry block
        // and S the new top. Callers copy both texts first, because replaceTop then overwrites S
        // and releases the old T's text.
        BlockList& list = cx.list;
        list.blocks.erase(list.blocks.begin() + list.activeIndex);
        --list.activeIndex;
        list.active()->state = 0;
        if (list.activeIndex <= list.firstVisible) list.firstVisible = int16_t(std::max(0, list.activeIndex - 1));
    }

    // T becomes prefix + r, the entry empties, and the list scrolls so the
    // entry block stays in the list area.
    void replaceTop(const std::u16string& r) {
        BlockList& list = cx.list;
        const int a = list.activeIndex;
        setAndEvaluate(cx, a - 1, prefix + r);
        cx.editLine.setText(u"");
        // The entry block holds no text of its own while RPN builds above it.
        if (Block* active = list.active(); active && blockHasText(*active)) releaseText(*active);
        // Only the blocks above the entry block are added up. They are dropped from the top until
        // they fit, and the bound on a stops the scroll at the entry block itself.
        int height = 0;
        for (int k = list.firstVisible; k < a; ++k) height += cx.metrics.blockHeight(*list.at(k), false);
        while (height > cx.metrics.listAreaHeight() && list.firstVisible < a) {
            height -= cx.metrics.blockHeight(*list.at(list.firstVisible), false);
            ++list.firstVisible;
        }
        cx.metrics.updateScrollBar();
    }
};

// Text from the entry line has no tokens yet, so it is compiled into the scratch block, replacing
// what that held, just to find its class.
int compiledClass(Interpreter& in, Block& scratch, const std::u16string& text) {
    setBlockText(in, scratch, text);
    return topLevelClass(scratch.tokens);
}

// The two-operand rule: left operand l (class g), the entry e (class f).
std::u16string combine(Build& b, std::u16string_view op, int c, const std::u16string& l, int g, int f) {
    // A left "5" and an entry "x" give "x=5". If the prefix already holds a "=", the entry alone
    // is returned, because replaceTop puts the prefix before it: T "x=5" with the entry "y" ends
    // as "x=y".
    if (c == rpnclass::Assignment) {
        // The name is entered last: value, name, "=" gives name=value.
        if (b.prefix.find(u'=') != std::u16string::npos) return b.entry;
        return b.entry + u"=" + l;
    }
    // The right operand moves up one block, so its Ans references shift by -1. In both forms top()
    // is now the left operand's block, the one about to be rewritten, so its answer is passed
    // along.
    renumberAnsReferences(&b.entry, -1, b.top() ? b.top()->answer : nullptr);
    // A left operand that binds more loosely than the operator is bracketed: "1+2", "*" and "3"
    // give "(1+2)*3". On the right, equal binding needs brackets too unless the operator starts
    // with * or +: "5", "-" and "3-1" give "5-(3-1)".
    std::u16string r = c > g ? u"(" + l + u")" : l;
    r += op;
    const bool bare = c < f || (c == f && (op[0] == u'*' || op[0] == u'+'));
    r += bare ? b.entry : u"(" + b.entry + u")";
    return r;
}

}  // namespace

// Each case below leaves its text in r and marks the undo kind. With push set, r becomes a new
// block through the entry line and a commit; otherwise replaceTop writes it in T's place. An early
// return changes no block, but the previous undo record is already gone.
void RpnBuilder::applyOperator(std::u16string_view op) {
    ListContext cx = host_.listContext();
    cx.scriptAborted = false;
    if (op.empty()) return;
    int n = 1;
    const int c = operatorClass(cx.interp, op, n);
    Build b{cx, cx.editLine.text().substr(0, EntryLimit), {}};
    UndoRecord& undo = cx.undo;
    undo.clear();
    Block* t = b.top();
    Block* s = b.second();
    const bool tText = t && blockHasText(*t);
    // Saved before any prefix is split off, so undo gives back the full texts. The kinds set later
    // tell how to use them: 2 for T and S made one, 3 for T rewritten alone, 4 for the entry
    // joined into T.
    if (b.entry.empty()) {
        if (s && blockHasText(*s) && tText) undo.text2 = *s->text;
        if (tText) undo.text = *t->text;
    } else {
        if (tText) undo.text2 = *t->text;
        undo.text = b.entry;
    }

    if (c == rpnclass::Insert) {
        cx.editLine.replaceSelection(op);
        return;
    }
    // The caret goes before the operator's last character so that typing lands inside it, and RPN
    // entry goes off so that operator characters there are typed as text.
    if (c == rpnclass::Literal) {
        cx.editLine.replaceSelection(op);
        int start = 0, end = 0;
        cx.editLine.selection(start, end);
        cx.editLine.setSelection(end - 1, end - 1);
        host_.setRpnActive(false);
        host_.repaintScreen();
        return;
    }

    const bool stackForm = b.entry.empty();
    // A function's name without the "(" and arguments the text may carry.
    const std::u16string_view name = op.substr(0, op.find(u'('));
    std::u16string r;
    bool push = false;
    switch (c) {
    // Works on T alone and does nothing while the entry holds text. A T of the tightest class
    // takes a bare sign and any other is bracketed, so "1+2" gives "-(1+2)".
    case rpnclass::ChangeSign: {
        if (!stackForm || !tText || !t->tokens) return;
        b.splitBlock(*t);
        const std::u16string x = textOf(t);
        // The operation applied last stands just before End, so this token tells whether T as a
        // whole is already a negation. If so the sign is taken away, and "-x" gives "x".
        const Token* last = t->tokens;
        while (last && last->code != tc::End && last[1].code != tc::End) ++last;
        if (last && last->code == tc::Negate && !x.empty())
            r = x.size() > 1 && x[1] == u'(' ? x.substr(2, x.size() - 3) : x.substr(1);
        else
            r = topLevelClass(t->tokens) == rpnclass::Tightest ? u"-" + x : u"-(" + x + u")";
        undo.kind = 1;
        break;
    }
    case rpnclass::Braces:
        if (stackForm) {
            if (!t) return;
            b.splitBlock(*t);
            r = u"{" + textOf(t) + u"}";
            undo.kind = 3;
        } else {
            b.splitEntry();
            r = u"{" + b.entry + u"}";
            undo.kind = 1;
            push = true;
        }
        break;
    // The letter goes before a prefix already there: V on "x=5" gives "V:x=5". A prefix that
    // starts with the letter is kept, so using the key twice does not double it.
    case rpnclass::PrefixLetter: {
        const std::u16string letter(1, op[0]);
        if (stackForm && !t) return;
        if (stackForm) b.splitBlock(*t); else b.splitEntry();
        if (b.prefix.rfind(letter, 0) != 0) b.prefix = letter + u":" + b.prefix;
        if (stackForm) {
            r = textOf(t);
            undo.kind = 3;
        } else {
            // The prefix is part of the pushed text itself.
            r = b.prefix + b.entry;
            b.prefix.clear();
            undo.kind = 1;
            push = true;
        }
        break;
    }
    case rpnclass::Function:
        // A function of two arguments takes S and T, so 5 and 2 give f(5,2). A comma in T means it
        // may already hold the arguments, so "5,2" is wrapped alone and S stays. T's text moves
        // into S's block, hence the renumbering, done before the split so that the block keeps it.
        if (stackForm && n == 2 && s && blockHasText(*s) && tText && t->text->find(u',') == std::u16string::npos) {
            std::u16string right = *t->text;
            if (renumberAnsReferences(&right, -1, s->answer)) setBlockText(cx.interp, *t, right);
            b.splitBlock(*t);
            b.splitBlock(*s);
            r = std::u16string(name) + u"(" + textOf(s) + u"," + textOf(t) + u")";
            b.shrinkStack();
            undo.kind = 2;
        } else if (!stackForm && n == 2 && tText && b.entry.find(u',') == std::u16string::npos) {
            // The entry is split after T, so a prefix of its own wins over T's.
            b.splitBlock(*t);
            b.splitEntry();
            renumberAnsReferences(&b.entry, -1, t->answer);
            r = std::u16string(name) + u"(" + textOf(t) + u"," + b.entry + u")";
            undo.kind = 4;
        } else if (stackForm) {
            if (!t) return;
            b.splitBlock(*t);
            r = std::u16string(name) + u"(" + textOf(t) + u")";
            undo.kind = 3;
        } else {
            b.splitEntry();
            r = std::u16string(name) + u"(" + b.entry + u")";
            undo.kind = 1;
            push = true;
        }
        break;
    case rpnclass::NameWithParen: {
        // An operator text f(,2) and T holding x give f(x,2).
        const std::u16string_view after = op.substr(name.size() + 1);
        if (stackForm) {
            if (!t) return;
            b.splitBlock(*t);
            r = std::u16string(name) + u"(" + textOf(t) + std::u16string(after);
            undo.kind = 3;
        } else {
            b.splitEntry();
            r = std::u16string(name) + u"(" + b.entry + std::u16string(after);
            undo.kind = 1;
            push = true;
        }
        break;
    }
    case rpnclass::Postfix: {
        std::u16string x;
        if (stackForm) {
            if (!t) return;
            b.splitBlock(*t);
            x = textOf(t);
            undo.kind = 3;
        } else {
            b.splitEntry();
            x = b.entry;
            undo.kind = 1;
            push = true;
        }
        // T has tokens of its own after the split, while the entry must be compiled first. An
        // operand looser than a postfix operator is bracketed: "1+2" followed by "!" gives
        // "(1+2)!".
        const int g = stackForm ? topLevelClass(t->tokens) : compiledClass(cx.interp, scratch_, x);
        r = (g < rpnclass::Postfix ? u"(" + x + u")" : x) + std::u16string(op);
        break;
    }
    default: {
        std::u16string left;
        int g = 0, f = 0;
        if (stackForm) {
            // T and S need three blocks, counting the entry block; the entry with T needs two. T's
            // text is copied into b.entry so that combine sees the same layout in both forms.
            if (cx.list.count() < 3 || !t || !s) return;
            b.splitBlock(*t);
            b.splitBlock(*s);
            g = topLevelClass(s->tokens);
            f = topLevelClass(t->tokens);
            b.entry = textOf(t);
            left = textOf(s);
            b.shrinkStack();
            undo.kind = 2;
        } else {
            if (cx.list.count() < 2 || !t) return;
            b.splitBlock(*t);
            b.splitEntry();
            g = topLevelClass(t->tokens);
            f = compiledClass(cx.interp, scratch_, b.entry);
            left = textOf(t);
            undo.kind = 4;
        }
        r = combine(b, op, c, left, g, f);
        break;
    }
    }

    // The length counts the prefix only where replaceTop will add it. Kind 2 has already removed a
    // block and needs the full undo; the other rewrites have at most split a prefix off T, so
    // setting T's saved text is enough. A push has touched no block, and the entry line still
    // holds its text.
    if ((push ? r : b.prefix + r).size() > size_t(MaxBlockText)) {
        // Cut to the limit it would be another expression: the operands
        // are given back as they were and the error said.
        if (undo.kind == 2)
            undoLastOperation(cx);
        else if (!push)
            setAndEvaluate(cx, cx.list.activeIndex - 1, undo.kind == 4 ? undo.text2 : undo.text);
        undo.clear();
        showError(cx.ui, *cx.interp.host, err::TooLong);
        host_.repaintList();
        return;
    }
    if (push) {
        // Only a prefix letter's push keeps the prefix (it is in r already).
        cx.editLine.setText(r);
        host_.commit(CommitExecute);
    } else {
        b.replaceTop(r);
    }
    // The active block is now the entry block for the next input, so it starts without a colour or
    // an old error state.
    if (Block* active = cx.list.active()) {
        active->flags &= ~blockflag::ColourMask;
        active->state = 0;
    }
    host_.repaintList();
}

// On an empty entry EXE copies T's text into the line, and the commit then pushes a second copy of
// it. While the graph shows, the entry is committed as it stands and the graph recomputes.
void RpnBuilder::exe() {
    ListContext cx = host_.listContext();
    Build b{cx, cx.editLine.text(), {}};
    if (b.entry.empty() && !host_.graphVisible())
        if (Block* t = b.top(); t && blockHasText(*t)) cx.editLine.setText(*t->text);
    cx.undo.text = cx.editLine.text().substr(0, EntryLimit);
    cx.undo.kind = 1;
    host_.setRpnActive(cx.list.activeIndex == cx.list.count() - 1);
    host_.commit(CommitExecute);
    if (host_.graphVisible()) host_.graphRecompute();
}

// Edits only the entry line, with nothing evaluated; an empty line hands T to applyOperator
// instead. With an exponent its sign changes, so "2E5" gives "2E-5" and back again. Without one
// the leading sign does: "3" gives "-3" and "+3" gives "-3".
void RpnBuilder::changeSign() {
    EditLine& line = host_.listContext().editLine;
    std::u16string text = line.text();
    if (text.empty()) {
        applyOperator(u"\n");
        return;
    }
    // The exponent's "E" follows a digit or a point (so 0xE1 has none).
    size_t e = std::u16string::npos;
    // Runs from the end down to index 1, so the last exponent is found and text[i - 1] exists at
    // each step.
    for (size_t i = text.size(); i-- > 1;)
        if (text[i] == u'E' && (isDigit(text[i - 1]) || text[i - 1] == u'.')) {
            e = i;
            break;
        }
    if (e != std::u16string::npos) {
        const size_t sign = e + 1;
        if (sign < text.size() && text[sign] == u'-')
            text.erase(sign, 1);
        else if (sign < text.size() && text[sign] == u'+')
            text[sign] = u'-';
        else
            text.insert(sign, 1, u'-');
    } else if (text[0] == u'+') {
        text[0] = u'-';
    } else if (text[0] == u'-') {
        text.erase(0, 1);
    } else {
        text.insert(0, 1, u'-');
    }
    line.setText(text);
}

void RpnBuilder::swap() {
    ListContext cx = host_.listContext();
    BlockList& list = cx.list;
    const int a = list.activeIndex;
    Build b{cx, cx.editLine.text().substr(0, EntryLimit), {}};
    Block* t = b.top();
    if (!b.entry.empty()) {
        if (!t) return;
        // T's text goes down one block into the entry line, so its references grow by 1; the entry
        // goes up one, so its references shrink by 1. T's answer is used here, before
        // setAndEvaluate replaces it.
        std::u16string down = textOf(t);
        renumberAnsReferences(&down, +1, nullptr);
        std::u16string up = b.entry;
        renumberAnsReferences(&up, -1, t->answer);
        cx.editLine.setText(down);
        setAndEvaluate(cx, a - 1, up);
    } else {
        if (a < 2) return;
        // The blocks themselves change places and keep their answers. Only a block whose text
        // holds Ans references is evaluated again, the upper one first because the lower may refer
        // to it.
        std::swap(list.blocks[size_t(a - 1)], list.blocks[size_t(a - 2)]);
        Block& newTop = *list.blocks[size_t(a - 1)];
        Block& newSecond = *list.blocks[size_t(a - 2)];
        std::u16string topText = textOf(&newTop);
        std::u16string secondText = textOf(&newSecond);
        const bool topRefers = renumberAnsReferences(&topText, +1, nullptr);
        const bool secondRefers = renumberAnsReferences(&secondText, -1, newTop.answer);
        if (secondRefers) setAndEvaluate(cx, a - 2, secondText);
        if (topRefers) setAndEvaluate(cx, a - 1, topText);
    }
    // The record's blocks have moved: what it would restore is gone.
    cx.undo.clear();
    host_.repaintList();
}

// The Library works on a scratch line holding the operand mark, so its text shows where the
// operand belongs.
void RpnBuilder::libraryKey(uint32_t keyCode) {
    ListContext cx = host_.listContext();
    helpLine_.setText(std::u16string(1, OperandMark));
    cx.undo.clear();
    EditControlAdapter edit(helpLine_);
    const uint32_t k = host_.libraries().keyboard(keyCode, edit.control()) & 0xF;
    std::u16string line = helpLine_.text().substr(0, HelpLineLimit);
    // Nothing to commit: the text less a leading mark is applied as an operator, so "@+" acts as
    // "+". If nothing was typed, applyOperator returns at once.
    if (k <= librarykey::Repaint) {
        if (!line.empty() && line[0] == OperandMark) line.erase(0, 1);
        applyOperator(line);
        if (k == librarykey::Repaint) host_.repaintScreen();
    } else {
        Build b{cx, cx.editLine.text().substr(0, EntryLimit), {}};
        Block* t = b.top();
        const size_t mark = line.find(OperandMark);
        bool rewroteTop = false;
        // The operand is the entry, or T when the entry is empty and T has text. A line "f(@,2)"
        // with the entry 5 becomes "f(5,2)" in the entry line; with 5 in T, that block is
        // rewritten and evaluated in place.
        if (!b.entry.empty() || !t || !blockHasText(*t)) {
            if (mark != std::u16string::npos) line.replace(mark, 1, b.entry);
            if (line.size() > size_t(MaxBlockText)) {
                // The entry line would cut it into another expression.
                showError(cx.ui, *cx.interp.host, err::TooLong);
                return;
            }
            cx.editLine.setText(line);
            if (k < librarykey::CommitInPlace) {
                cx.undo.kind = 1;
                cx.undo.text = b.entry;
            }
        } else {
            cx.undo.kind = 3;
            cx.undo.text = *t->text;
            if (mark != std::u16string::npos) line.replace(mark, 1, *t->text);
            setAndEvaluate(cx, cx.list.activeIndex - 1, line);
            rewroteTop = true;
        }
        if (k >= librarykey::Graph)
            if (Block* active = cx.list.active()) active->flags = (active->flags & ~blockflag::ColourMask) | 1;
        // A rewritten T has been evaluated already, so codes 3 and 4 only repaint the list for it,
        // while an entry still has to be pushed. From 5 on, both cases commit with CommitStore.
        if (k >= librarykey::CommitInPlace)
            host_.commit(CommitStore);
        else if (rewroteTop)
            host_.repaintList();
        else
            host_.commit(CommitExecute);
        if (host_.graphVisible()) host_.graphRecompute();
    }
    // A top block that came out with TooLong in its state has the error shown once; clearing the
    // state keeps the next key from showing it again.
    if (Block* t = cx.list.at(cx.list.activeIndex - 1); t && t->state == err::TooLong) {
        showError(cx.ui, *cx.interp.host, err::TooLong);
        t->state = 0;
    }
}

// The dialog types into the scratch line and its choice is then applied like an operator, so a
// function chosen there takes its operand from the stack. An empty choice does nothing.
void RpnBuilder::variablesKey() {
    helpLine_.setText(u"");
    host_.variablesKey(helpLine_);
    applyOperator(helpLine_.text().substr(0, EntryLimit));
}
