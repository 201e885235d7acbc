// The evaluator's shortcuts change no outcome: every case runs in a Program
// with the shortcuts and in one without them (Interpreter::shortcuts), and
// the two reports must agree byte for byte. A report holds what a user of
// sumora-cli sees of every block, each answer's exact bits, the variables,
// the message boxes and the run state afterwards.
#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Text.h"
#include "program/EvalRun.h"
#include "program/Program.h"
#include "support/FakeUi.h"
#include "support/TempRoot.h"
#include "workspace/files/WorkspaceCodec.h"

namespace {

enum class Mode { Lines, Run };

struct RoadCase {
    Mode mode;
    std::vector<std::u16string> texts;  // lines committed one by one, or the blocks of a run
    EvalOptions options = {};
};

std::string bits(double x) {
    char s[32];
    std::snprintf(s, sizeof s, "%016llx", static_cast<unsigned long long>(std::bit_cast<uint64_t>(x)));
    return s;
}

std::string exactValue(const Matrix& m) {
    std::string s = "type " + std::to_string(m.type) + " " + std::to_string(m.rows) + "x" + std::to_string(m.cols);
    if (m.type == MATRIX_STRING && m.re) {
        const auto* text = reinterpret_cast<const char16_t*>(m.re);
        size_t n = 0;
        while (n < size_t(m.capacity) * 4 && text[n]) ++n;
        s += " \"" + toUtf8(std::u16string_view(text, n)) + "\"";
    } else if (m.re && m.im) {
        const size_t n = size_t(m.rows) * m.cols;
        for (size_t k = 0; k < n && k < m.capacity; ++k) s += " " + bits(m.re[k]) + "," + bits(m.im[k]);
    }
    return s;
}

// The workspace functions the cases call, in the script directory.
void writeWorkspaces(const TempRoot& root) {
    const std::pair<const char*, std::vector<std::u16string>> files[] = {
        {"Sq", {u"FUNC(\"n\")", u"RETURN(n*n)"}},
        {"Fact", {u"FUNC(\"n\")", u"IF(n)", u"RETURN(n*Fact(n-1))", u"END", u"RETURN(1)"}},
        {"Tri", {u"FUNC(\"n\")", u"LOCAL(\"s\")", u"s=0", u"FOR(\"k\",1,1,n)", u"s=s+k", u"END", u"RETURN(s)"}},
        {"Pick", {u"IF(x)", u"r=\"yes\"", u"ELSE", u"r={1,2|3,4}", u"END", u"RETURN(r)"}},
        {"Count", {u"c=0", u"WHILE(c-x)", u"c=c+1", u"END", u"RETURN(c)"}},
        {"Deep", {u"RETURN(Deep(x+1))"}},
        {"Oops", {u"1/0", u"RETURN(2)"}},
        {"Half", {u"RETURN(x/2)"}},
        {"Loops", {u"FUNC(\"n\")", u"LOCAL(\"k\")", u"r=0", u"FOR(\"k\",1,1,n)", u"r=r+k", u"IF(k-2)", u"r=r*2",
                   u"END", u"END", u"IF(n-1)", u"r=r+Loops(n-1)", u"END", u"RETURN(r)"}},
    };
    for (const auto& [name, texts] : files) {
        WorkspaceRecord ws;
        for (const auto& t : texts) ws.blocks.push_back(BlockRecord{t, std::nullopt, 0});
        const std::vector<uint8_t> bytes = encodeWorkspace(ws);
        root.write(std::string("My Documents/") + name + ".suw", std::string(bytes.begin(), bytes.end()));
    }
}

void reportOutcome(std::ostringstream& out, const BlockOutcome& o) {
    out << textReportEntry(o) << "state " << o.state << " type " << o.type << " " << o.rows << "x" << o.cols;
    for (size_t k = 0; k < o.re.size(); ++k) out << " " << bits(o.re[k]) << "," << bits(o.im[k]);
    out << " \"" << toUtf8(o.string) << "\"\n";
}

// Runs one case in a fresh Program with the bundled Libraries and reports it.
std::string report(const TempRoot& root, const RoadCase& c, bool shortcuts) {
    FakeUi ui;
    ui.tapAt = 50;  // stops the endless runs
    Program program{DeviceFileSystem::withRoot(root.path(), SUMORA_BUILD_DIR), &ui};
    std::ostringstream log;
    program.loadLibraries(log);
    Interpreter& in = program.interpreter();
    in.shortcuts = shortcuts;
    applyEvalOptions(program, c.options);

    std::ostringstream out;
    const auto sink = [&](const BlockOutcome& o) { reportOutcome(out, o); };
    if (c.mode == Mode::Lines) {
        std::u16string input;
        for (const auto& t : c.texts) input += t + u"\n";
        evaluateLines(program, c.options, input, sink);
    } else {
        BlockList& list = program.blockList();
        list.blocks.clear();
        for (const auto& t : c.texts) {
            list.blocks.push_back(std::make_unique<Block>());
            if (c.options.degrees) list.blocks.back()->flags |= blockflag::Degrees;
            setBlockText(in, *list.blocks.back(), t);
        }
        list.activeIndex = 0;
        program.runFrom(0);
        reportBlocks(program, -1, sink);
        out << "ans " << list.ansIndex << "\n";
    }
    for (int i = 0; i < in.variables.varCount; ++i) {
        const VariableName& name = in.variables.varNames[size_t(i)];
        size_t n = 0;
        while (n < name.size() && name[n]) ++n;
        out << toUtf8(std::u16string_view(name.data(), n)) << " = " << exactValue(in.variables.varValues[size_t(i)])
            << "\n";
    }
    for (const auto& b : ui.boxes) out << "box " << toUtf8(b.caption) << ": " << toUtf8(b.text) << "\n";
    out << "aborted " << program.scriptAborted() << " top " << in.top << " depth " << in.evalDepth << "\n";
    return out.str();
}

std::string describe(const RoadCase& c) {
    std::string s = c.mode == Mode::Lines ? "lines: " : "run: ";
    for (const auto& t : c.texts) s += toUtf8(t) + " | ";
    return s;
}

constexpr EvalOptions Rounded{5, false, true, false};
constexpr EvalOptions Degrees{5, false, false, true};

const RoadCase Cases[] = {
    // Scalar arithmetic, signs of zero, complex numbers, division.
    {Mode::Lines, {u"1+2*3-4/5", u"-0", u"0-0", u"-(0)*-1", u"2i*3i", u"(1+2i)/(3-4i)", u"(1+2i)*(3-4i)-i"}},
    {Mode::Lines, {u"1/0", u"0/0", u"5/(2-2)", u"(2i)/0", u"1/3", u"-1/3*3", u"1e308*10", u"-(1e308*10)"}},
    {Mode::Lines, {u"a=3", u"a*a+a/2", u"b=a+1", u"a=b=7", u"a+b", u"-a", u"c=-a*-b", u"i*a", u"a=i"}},
    {Mode::Lines, {u"1+2*3-4/5", u"0.1+0.2", u"1/3*3", u"2i*3i"}, Rounded},
    // Incomplete lines and wrong operands.
    {Mode::Lines, {u"1+", u"*2", u"(1", u"+", u"-", u"1 2", u"det(\"a\")", u"-\"x\"", u"\"x\"+1", u"1-\"x\""}},
    // Strings: short, longer than a slot holds, joined, assigned.
    {Mode::Lines, {u"\"ab\"", u"\"ab\"+\"cd\"", u"s=\"hello\"", u"s+s", u"s=s+s+s+s+s", u"s",
                   u"\"abcdefghijklmnopqrstuvwxyz0123456789\"", u"t=\"\"", u"t+t"}},
    // Matrices beside scalars.
    {Mode::Lines, {u"m={1,2|3,4}", u"m*m", u"m+1", u"2*m", u"-m", u"m/2", u"1/m", u"m/m", u"det(m)+1",
                   u"inv(m)*m", u"m*2+3", u"T(m)-m", u"m={1,2,3}", u"m*m", u"m(2)+1", u"{1,2}+{3}"}},
    // Answers of earlier lines.
    {Mode::Lines, {u"5", u"ANS*2", u"ANS(2)+ANS", u"ANS-ANS(1)", u"-ANS"}},
    // Library operators and functions between the built-in tokens.
    {Mode::Lines, {u"sin(pi/2)+2^10", u"3!^2", u"-2^2", u"sqrt(-1)*2+1", u"2^0.5*2^0.5", u"1+2^3*4-5",
                   u"x=2", u"x^2+x*3-1", u"-x^2/x"}},
    {Mode::Lines, {u"sin(90)+1", u"cos(180)*2"}, Degrees},
    {Mode::Lines, {u"2^0.5*2^0.5", u"sin(pi)+1", u"sqrt(2)*sqrt(2)-2"}, Rounded},
    // Statements on a line of their own, outside a run.
    {Mode::Lines, {u"FOR(\"k\",1,1,3)", u"FOR(\"k\",1,1,3)", u"IF(0)", u"ELSE", u"END", u"WHILE(1)", u"RETURN(4)"}},
    // eval, nesting until the stack is exhausted.
    {Mode::Lines, {u"eval(\"1+2\")*3", u"f=\"eval(f)+1\"", u"eval(f)", u"g=\"1+(1+(1+(1+(1+eval(g)))))\"",
                   u"eval(g)", u"2+3"}},
    // Long chains that need many slots.
    {Mode::Lines, {u"1+(2*(3-(4/(5+(6*(7-(8/(9+(1*(2-(3/(4+(5*(6-(7/(8+(9*(1-(2/(3+4)))))))))))))))))))",
                   u"1-(1-(1-(1-(1-(1-(1-(1-(1-(1-(1-(1-(1-(1-(1-(1-(1-(1-(1-(1-(1-(1-(1-(1)))))))))))))))))))))))"}},
    // Workspace functions.
    {Mode::Lines, {u"Sq(3)+1", u"Sq(i)", u"Fact(6)", u"Tri(10)*2", u"Pick(1)+\"!\"", u"Pick(0)*2",
                   u"Count(5)", u"Deep(1)", u"Oops", u"Half(7)-Sq(2)"}},
    {Mode::Lines, {u"Sq(1.5)", u"Tri(4)/3", u"Half(1)"}, Rounded},

    // Script runs: branches, loops, errors, RETURN, unpaired statements.
    {Mode::Run, {u"r=0", u"IF(1)", u"r=r+1", u"ELSE", u"r=r+10", u"END", u"r=r+100"}},
    {Mode::Run, {u"r=0", u"IF(0)", u"r=r+1", u"ELSE", u"r=r+10", u"END", u"r=r+100"}},
    {Mode::Run, {u"n=4", u"r=0", u"WHILE(n)", u"n=n-1", u"r=r+1", u"END"}},
    {Mode::Run, {u"r=0", u"FOR(\"k\",1,1,10)", u"r=r+k*k", u"END", u"r"}},
    {Mode::Run, {u"r=0", u"FOR(\"k\",3,-0.5,1)", u"r=10*r+k", u"END"}},
    {Mode::Run, {u"r=0", u"FOR(\"k\",0.1,0.1,1)", u"r=r+k", u"END"}},
    {Mode::Run, {u"r=0", u"FOR(\"k\",0.1,0.1,1)", u"r=r+k", u"END"}, Rounded},
    {Mode::Run, {u"r=0", u"n=3", u"WHILE(n)", u"FOR(\"k\",1,1,n)", u"r=r+1", u"END", u"n=n-1", u"END"}},
    {Mode::Run, {u"r=0", u"FOR(\"k\",1,1,4)", u"IF(k-2)", u"r=r+k", u"ELSE", u"r=r+100", u"END", u"END"}},
    {Mode::Run, {u"r=0", u"FOR(\"k\",1,1,10)", u"r=r+1", u"IF(k-3)", u"ELSE", u"RETURN(r)", u"END", u"END"}},
    {Mode::Run, {u"s=\"\"", u"FOR(\"k\",1,1,5)", u"s=s+\"ab\"", u"END", u"s"}},
    {Mode::Run, {u"m={1,2|3,4}", u"FOR(\"k\",1,1,3)", u"m=m*m/10", u"END", u"m"}},
    // A loop variable made a text, a matrix start, a step of 0, a number for
    // a name: the FOR fails on every pass, and the loop runs until a tap.
    {Mode::Run, {u"FOR(\"k\",1,1,3)", u"k=\"x\"", u"END"}},
    {Mode::Run, {u"FOR(\"k\",{1,2},1,3)", u"END", u"FOR(\"k\",1,0,3)", u"END"}},
    {Mode::Run, {u"FOR(5,1,1,3)", u"END"}},
    {Mode::Run, {u"r=0", u"1/0", u"(1", u"FOR(\"abcdefghijk\",1,1,2)", u"LOCAL(5)", u"r=r+1", u"END"}},
    {Mode::Run, {u"r=1", u"END", u"r=r+1"}},
    {Mode::Run, {u"r=1", u"ELSE", u"r=r+1"}},
    {Mode::Run, {u"r=1", u"WHILE(1)", u"IF(1)", u"ELSE", u"ELSE", u"r=r+1", u"END"}},
    {Mode::Run, {u"5", u"ANS*2", u"IF(3)", u"99", u"END", u"ANS+1", u"ELSE"}},
    {Mode::Run, {u"r=0", u"IF(i)", u"r=1", u"END", u"IF(\"a\")", u"r=2", u"END", u"IF({0,1})", u"r=3", u"END"}},
    {Mode::Run, {u"r=0", u"FOR(\"k\",1,1,6)", u"r=r+Sq(k)+Tri(k)", u"END", u"Fact(5)", u"Pick(0)", u"Oops"}},
    {Mode::Run, {u"r=0", u"FOR(\"k\",1,1,3)", u"r=r+sin(k)^2+cos(k)^2", u"END"}, Degrees},
    // Whole lines whose values stop being plain numbers, or come to name
    // new variables, part-way through a loop.
    {Mode::Run, {u"a=2", u"b={1,2}", u"FOR(\"k\",1,1,4)", u"c=a*k", u"c=b*k", u"d=k/0", u"e=i*k", u"f=k/i",
                 u"IF(k-2)", u"b=\"t\"", u"ELSE", u"a=a-a", u"END", u"WHILE(a)", u"a=0", u"END", u"g=a", u"g", u"-k",
                 u"END"}},
    {Mode::Run, {u"FOR(\"q\",1,1,3)", u"FOR(\"w\",q,1,3)", u"z=q+w", u"END", u"k=0/0", u"IF(k)", u"m=1", u"END",
                 u"END", u"FOR(\"q\",3,q,0)", u"END", u"FOR(\"q\",1,0,2)", u"END"}},
    {Mode::Run, {u"r=0", u"FOR(\"k\",1,1,3)", u"k=k+i", u"r=r+Loops(k)", u"END", u"FOR(\"k\",1,1,2)", u"k={1,2}",
                 u"END"}},
    {Mode::Lines, {u"Loops(3)", u"k=5", u"FOR(\"k\",1,1,3)", u"FOR(\"k\",1,1,3)", u"FOR(\"n\",2,3,4)", u"n=n*3",
                   u"IF(n)", u"WHILE(0)", u"u=v", u"u=7/0"}},
    {Mode::Run, {u"t=0", u"FOR(\"k\",1,1,30)", u"t=t+k", u"END", u"WHILE(t)", u"t=t-5", u"IF(t-10)", u"ELSE",
                 u"t=0", u"END", u"END"}},
    // A variable that is both read first and written, as it turns into
    // what the whole line can not take.
    {Mode::Run, {u"r=4", u"FOR(\"k\",1,1,4)", u"r=r/k", u"r=r/0", u"r=r", u"r=r*i", u"r=r/k", u"IF(k-3)", u"ELSE",
                 u"r={1,2}", u"END", u"r=r+k", u"END", u"r=\"x\"", u"r=r+r", u"r=r-1"}},
};

TEST(EvaluatorRoads, TheShortcutsChangeNoOutcome) {
    TempRoot root;
    writeWorkspaces(root);
    for (const RoadCase& c : Cases) {
        const std::string fast = report(root, c, true);
        const std::string plain = report(root, c, false);
        EXPECT_EQ(fast, plain) << describe(c);
        EXPECT_NE(fast.find("state "), std::string::npos) << describe(c);
    }
}

}  // namespace
