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
#include "platform/DeviceFileSystem.h"
#include "workspace/BlockList.h"

std::u16string exportHeaderLine(const Block& block);  // without its line end
std::u16string exportAnswerLines(const FormatSettings& settings, const Matrix* answer,
                                 bool degrees, std::u16string_view lineEnd);
std::u16string exportBlockText(const FormatSettings& settings, const Block& block,
                               bool withAnswers, std::u16string_view lineEnd);
std::u16string exportListText(const FormatSettings& settings, const BlockList& list,
                              bool withAnswers, std::u16string_view lineEnd);

// The file of "Export as Text": the layout with "\r\n" line ends, as UTF-8.
// The 8-bit text is UTF-8 rather than Latin-1 because UTF-8 keeps every
// character of a name, a text or a string answer, where Latin-1 would turn
// all beyond U+00FF into "?"; each text is converted whole, so none is cut.
std::string exportFileBytes(const FormatSettings& settings, const BlockList& list,
                            bool withAnswers);
// Writes exportFileBytes to a device path, replacing an old file atomically.
// False when the file cannot be written.
bool writeExportFile(const DeviceFileSystem& files, std::u16string_view path,
                     const FormatSettings& settings, const BlockList& list, bool withAnswers);

// The question asked first (caption, Yes/No, question icon): Yes exports the
// answers along with the expressions.
extern const char16_t* const ExportQuestionText;
extern const char16_t* const ExportQuestionCaption;
