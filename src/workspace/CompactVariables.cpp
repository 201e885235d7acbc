/*
 * Empties the global variable table, packs the names still in use towards its bottom and points
 * the compiled tokens at the new places. The same blocks are walked twice: first to mark the
 * indexes in use, then to rewrite them through an old-to-new map. The packing must come between
 * the two walks because it builds that map.
 */
#include "workspace/CompactVariables.h"

#include <array>
#include <algorithm>

namespace {

// The variable index a token refers to, or -1 when it is no reference to a
// global variable. ANS[...] (0xBF5 with -100) is the previous answer, not a
// variable.
int globalReference(const Token& t) {
    if (tc::libraryNumber(t.code) != 0) return -1;
    const TokenCode code = t.code & 0xFFFFu;
    if (code != tc::Variable && code != tc::Assign && code != tc::SubscriptRead) return -1;
    const double v = t.operand.number;
    // The negated range test also turns away a NaN operand, and it is what rejects the -100 of
    // ANS.
    if (!(v >= 0 && v < VariableTable::MaxNames)) return -1;
    return int(v);
}

bool isReserved(const VariableName& name, int index) {
    if (index == 0 || index == 1) return true;
    // Only one-letter names pass, so x1 is not reserved.
    if (name[1] != 0) return false;
    return name[0] == u'x' || name[0] == u'y' || name[0] == u'z' || name[0] == u't';
}

template <typename F>
void forEachReference(const std::vector<Block*>& blocks, F f) {
    for (Block* b : blocks) {
        if (!b || !b->tokens) continue;
        for (Token* t = b->tokens; t->code != tc::End; ++t) {
            const int index = globalReference(*t);
            if (index >= 0) f(*t, index);
        }
    }
}

}  // namespace

void compactVariables(Interpreter& in, const std::vector<Block*>& blocks) {
    VariableTable& table = in.variables;
    ++table.namesVersion;
    const int count = std::clamp<int>(table.varCount, 0, VariableTable::MaxNames);

    std::array<bool, VariableTable::MaxNames> used{};
    for (int k = 0; k < count; ++k) used[size_t(k)] = isReserved(table.varNames[size_t(k)], k);
    forEachReference(blocks, [&](Token&, int index) { used[size_t(index)] = true; });

    std::array<int, VariableTable::MaxNames> newIndex{};
    newIndex.fill(-1);
    int kept = 0;
    // With entries sX, sY, a, x, b and only b referenced, a is dropped, x moves from 3 to 2 and b
    // from 4 to 3. Moving in place is safe for the names because kept never exceeds k.
    for (int k = 0; k < count; ++k) {
        copyMatMatrix(&table.varValues[size_t(k)], nullptr);  // releases the value
        if (!used[size_t(k)]) continue;
        if (kept != k) table.varNames[size_t(kept)] = table.varNames[size_t(k)];
        newIndex[size_t(k)] = kept++;
    }
    for (int k = kept; k < count; ++k) table.varNames[size_t(k)].fill(0);
    table.varCount = int16_t(kept);
    // Runs after the move, so k is a new index; entries 0 and 1 are reserved and therefore never
    // change place.
    for (int k = 0; k < kept; ++k)
        if (isReserved(table.varNames[size_t(k)], k))
            copyValMatrix(&table.varValues[size_t(k)], 0.0, 0.0);

    forEachReference(blocks, [&](Token& t, int index) {
        // A reference past the table's count names no entry; it stays as is.
        if (newIndex[size_t(index)] >= 0) t.operand.number = newIndex[size_t(index)];
    });
}

void compactVariables(Interpreter& in, BlockList& list) {
    std::vector<Block*> blocks;
    for (auto& b : list.blocks) blocks.push_back(b.get());
    compactVariables(in, blocks);
}
