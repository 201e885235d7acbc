// A LanguageHost that answers the Library questions from a LibrarySet and
// passes every other question on to the host it wraps (the Program, or
// nullLanguageHost() in tests). Neither the set nor the wrapped host is
// owned; both must outlive this object.
#pragma once
#include "language/LanguageHost.h"
#include "libraries/LibrarySet.h"

// Connects the language side to the loaded Libraries. libraryChar and libraryName answer with a
// token code holding the Library number above its low 16 bits, and libraryOperation, libraryGraph
// and libraryString take such a number to reach the same Library again. The remaining questions go
// through wrapped_, which setWrapped can redirect at run time, while the LibrarySet stays fixed
// for the life of the object.
class LibraryLanguageHost : public LanguageHost {
public:
    LibraryLanguageHost(LibrarySet& libraries, LanguageHost& wrapped) : libraries_(libraries), wrapped_(&wrapped) {}
    void setWrapped(LanguageHost& wrapped) { wrapped_ = &wrapped; }
    LibrarySet& libraries() { return libraries_; }

    TokenCode libraryChar(char16_t ch) override { return libraries_.lookupChar(ch); }
    TokenCode libraryName(const char16_t* name) override { return libraries_.lookupName(name); }
    // `in` serves twice: its stack is what the Library works on, and it is the Interpreter the
    // host table's trampolines act on until the call returns.
    uint16_t libraryOperation(Interpreter& in, unsigned library, uint16_t code, bool degrees) override {
        return libraries_.operation(in, library, code, degrees);
    }
    int libraryGraph(Interpreter& in, void* sampleContext, void* plotRecords, int* plotRecordCount, unsigned library,
                     uint16_t code, bool degrees) override {
        return libraries_.graph(in, sampleContext, plotRecords, plotRecordCount, library, code, degrees);
    }
    // The set's default limit applies, so a text longer than 1024 units arrives cut. No text is
    // nullopt, which differs from an empty one.
    std::optional<std::u16string> libraryString(unsigned library, unsigned number) override {
        return libraries_.string(library, number);
    }

    int findFunctionBlock(const char16_t* name, int* paramCount) override {
        return wrapped_->findFunctionBlock(name, paramCount);
    }
    bool functionBlock(int slot, FunctionBlockView& view) override { return wrapped_->functionBlock(slot, view); }
    int ansIndex() override { return wrapped_->ansIndex(); }
    int blockCount() override { return wrapped_->blockCount(); }
    const Matrix* blockAnswer(int index) override { return wrapped_->blockAnswer(index); }
    bool workspaceFileExists(const char16_t* name) override { return wrapped_->workspaceFileExists(name); }
    ErrorCode callWorkspace(Interpreter& in, const char16_t* name, uint16_t top, int argc, Matrix* holder,
                            bool graphMode) override {
        return wrapped_->callWorkspace(in, name, top, argc, holder, graphMode);
    }
    int functionArgumentCount() override { return wrapped_->functionArgumentCount(); }
    ErrorCode saveVariables(const char16_t* name) override { return wrapped_->saveVariables(name); }
    ErrorCode loadVariables(const char16_t* name, const char16_t* onlyVariable) override {
        return wrapped_->loadVariables(name, onlyVariable);
    }
    bool graphShowing() override { return wrapped_->graphShowing(); }

private:
    LibrarySet& libraries_;
    // A pointer rather than a reference so that setWrapped can rebind it; it is set only from
    // references, so the forwarding methods use it without a null test.
    LanguageHost* wrapped_;
};
