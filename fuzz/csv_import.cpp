// Reads arbitrary texts as the CSV that import takes. The reader never crashes; what it reads,
// written out again as export writes it, reads back to the same pages and rows, so that an
// exported page imports into the rows it came from.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "sheet_text_format.h"

namespace {

bool SamePages(const std::vector<datSheetTexts>& a, const std::vector<datSheetTexts>& b) {
    if (a.size() != b.size()) return false;
    for (size_t s = 0; s < a.size(); ++s) {
        if (a[s].key != b[s].key || a[s].rows != b[s].rows) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<datSheetTexts> sheets;
    std::string error;
    if (!SheetsFromCsv(text, sheets, error)) {
        if (error.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    std::vector<datSheetTexts> again;
    if (!SheetsFromCsv(SheetsAsCsv(sheets), again, error)) std::abort();
    if (!SamePages(sheets, again)) std::abort();
    (void)SheetsAsJson(sheets);
    return 0;
}
