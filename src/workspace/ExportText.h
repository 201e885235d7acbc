// The text layouts of "Export as Text": the expression lines only, or each
// block with a header line, its expression and its answer. Built as UTF-16
// with the given line end; the file writer turns it into 8-bit text with
// "\r\n", the command-line report into UTF-8 with "\n".
//
// Layout with answers, per block:
//   "--" name, padded with "-" to 30 characters (30 dashes without a name),
//   then "D" (degrees) or "R";
//   the text (an empty line for a block without text, and then no answer);
//   answer lines: a string as a tab and the string; a number or matrix as one
//   line per row of four blanks and, per element, a tab and the element
//   (formatNumber with the display format, the block's degrees bit and the
//   current slot's polarForm);
//   an empty line.
// A block whose text is empty counts as a block without text, as the display
// draws it.
#pragma once
#include <string>
#include <string_view>

#include "format/FormatSettings.h"
#include "workspace/BlockList.h"

std::u16string exportHeaderLine(const Block& block);  // without its line end
std::u16string exportAnswerLines(const FormatSettings& settings, const Matrix* answer,
                                 bool degrees, std::u16string_view lineEnd);
std::u16string exportBlockText(const FormatSettings& settings, const Block& block,
                               bool withAnswers, std::u16string_view lineEnd);
std::u16string exportListText(const FormatSettings& settings, const BlockList& list,
                              bool withAnswers, std::u16string_view lineEnd);
