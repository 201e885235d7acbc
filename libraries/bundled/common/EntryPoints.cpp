// The entry points of a bundled Library, answered from its table.
#include "LibraryTable.h"
#include "sumora_library.h"

using bundled::thisLibrary;

extern "C" {

SUMORA_EXPORT uint16_t GetOperator(int ch) { return thisLibrary().claimCharacter(ch); }

SUMORA_EXPORT uint16_t GetStrOperator(const uint16_t* name) { return thisLibrary().claimName(name); }

// The stack and the top index go on as pointers, so an operation changes the host's own values: a
// two-operand one writes its result into the left slot and lowers *top by one, and on an error
// leaves *top as it was.
SUMORA_EXPORT uint16_t doOperation(uint16_t code, int degrees, int elementWise, Matrix* stack, uint16_t* top,
                                   const SumoraHostApi*) {
    return thisLibrary().operate({code, degrees != 0, elementWise != 0, stack, top});
}

SUMORA_EXPORT uint16_t doGraph(const double* sampleX, SumoraPlotRecord* records, int* recordCount, uint16_t code,
                               int degrees, int elementWise, Matrix* stack, uint16_t* top, const SumoraHostApi*) {
    // Any non-zero int counts as true for both flags. A result of 0 leaves the block to be
    // sampled, which is also the answer for a code without a hook.
    return thisLibrary().graph({sampleX, records, recordCount}, {code, degrees != 0, elementWise != 0, stack, top});
}

SUMORA_EXPORT uint32_t MapKeyboard(uint32_t keyCode, SumoraEditControl* edit, const SumoraHostApi*) {
    return bundled::typeKey(thisLibrary().keyPage(), keyCode, edit);
}

SUMORA_EXPORT int LoadBMP(SumoraPixelBuffer* buffer) {
    // The bool becomes 1 or 0 for the C interface; 0 means the buffer was too small.
    return bundled::drawLegend(thisLibrary().keyPage(), buffer) ? 1 : 0;
}

SUMORA_EXPORT const uint16_t* GetClaimedName(unsigned index) { return thisLibrary().claimedName(index); }

SUMORA_EXPORT const uint16_t* GetLibraryString(unsigned id) { return thisLibrary().string(id); }

SUMORA_EXPORT int GetNameBitmap(SumoraPixelBuffer* buffer) { return bundled::drawName(thisLibrary().name(), buffer); }

}  // extern "C"
