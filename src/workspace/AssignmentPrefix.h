// Splitting the assignment target ("a=") or the element-wise prefix ("V:")
// off a block's text, so the RPN builder can keep it in front of a combined
// expression.
#pragma once
#include <string>
#include <string_view>

// With a "=" in text: prefix gets everything up to and including the first
// "=", rest everything after it. Else with a "V:": prefix up to and
// including the first "V:", rest the remainder. Else false and neither
// output is written.
bool splitAssignmentPrefix(std::u16string_view text, std::u16string& prefix, std::u16string& rest);
