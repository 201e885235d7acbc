/*
 * Turns nested control statements into direct jumps with one forward walk and a fixed stack of
 * open statements. A walk before that gives each control token a default target, which the pairing
 * walk overwrites as partners are found. Function loading and the start of a run both call this on
 * their blocks.
 */
#include "workspace/Jumps.h"

#include <array>

namespace {

bool isControl(TokenCode code) {
    return code == tc::If || code == tc::Else || code == tc::EndStatement || code == tc::While ||
           code == tc::For;
}

struct Open {
    Token* token;
    int block;
};

}  // namespace

ErrorCode prepareJumps(std::span<const std::unique_ptr<Block>> blocks) {
    const double pastEnd = double(blocks.size());
    for (const auto& b : blocks)
        if (b && b->tokens)
            for (Token* t = b->tokens; t->code != tc::End; ++t)
                if (isControl(t->code)) t->operand.number = pastEnd;

    // More than 20 open statements: the handheld's pairing stack held 20.
    // Rather than pair the deeper ones wrongly, pairing stops with 13 (the
    // nesting is too deep), like any other pairing fault.
    std::array<Open, MaxOpenStatements> open{};
    int depth = 0;
    for (size_t i = 0; i < blocks.size(); ++i) {
        Block* b = blocks[i].get();
        if (!b || !b->tokens) continue;
        const int here = int(i);
        for (Token* t = b->tokens; t->code != tc::End; ++t) {
            switch (t->code) {
            case tc::For:
            case tc::While:
            case tc::If:
                if (depth == MaxOpenStatements) return err::StackOverflow;
                open[size_t(depth++)] = Open{t, here};
                break;
            case tc::Else: {
                if (depth == 0 || open[size_t(depth - 1)].token->code != tc::If)
                    return err::MissingStatement;
                Open& top = open[size_t(depth - 1)];
                top.token->operand.number = double(here + 1);
                // The ELSE takes its IF's place at the same depth, so the coming END fills in the
                // ELSE, and a second ELSE is refused because the top is no longer an IF.
                top = Open{t, here};
                break;
            }
            case tc::EndStatement: {
                if (depth == 0) return err::MissingStatement;
                const Open opener = open[size_t(--depth)];
                if (opener.token->code == tc::For || opener.token->code == tc::While) {
                    // A WHILE in block 2 with its END in block 5: the END gets 2 and the WHILE
                    // gets 6.
                    t->operand.number = double(opener.block);
                    opener.token->operand.number = double(here + 1);
                } else {
                    t->operand.number = double(here + 1);
                    // The opener here is an IF or the ELSE that replaced it. With IF, ELSE and END
                    // in blocks 0, 2 and 4, the IF already holds 3, and ELSE and END get 5.
                    opener.token->operand.number = double(here + 1);
                }
                break;
            }
            default:
                break;
            }
        }
    }
    return err::None;
}
