// Fills a block list with compiled blocks of the given texts, as a loaded
// workspace leaves it before evaluation.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "language/Interpreter.h"
#include "workspace/Block.h"
#include "workspace/BlockList.h"

inline void setListTexts(Interpreter& in, BlockList& list, const std::vector<std::u16string>& texts) {
    list.blocks.clear();
    for (const auto& t : texts) {
        list.blocks.push_back(std::make_unique<Block>());
        setBlockText(in, *list.blocks.back(), t);
    }
    list.activeIndex = 0;
}
