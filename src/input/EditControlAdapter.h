// An EditLine handed to a Library's key mapper as the SDK's edit control.
// Holds a reference to the line, which must outlive it.
#pragma once
#include "sumora_library.h"
#include "workspace/EditLine.h"

class EditControlAdapter {
public:
    explicit EditControlAdapter(EditLine& line);
    EditControlAdapter(const EditControlAdapter&) = delete;
    EditControlAdapter& operator=(const EditControlAdapter&) = delete;

    SumoraEditControl& control() { return control_; }

private:
    EditLine& line_;
    SumoraEditControl control_{};
};
