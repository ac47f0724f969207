#pragma once

#include <cstdint>
#include <string>

#include "sheets/cell_words.h"

class cmcGTex;

// The names of edit steps as the Edit menu shows them ("Undo DSC individual ID 1, MMSI"), composed
// from the overlay's texts (GI_Edit_Step and the sections below) and the words of the page.

// The steps that replace the document, by their line of GI_Edit_Step.
enum class clsDocumentStep : int32_t {
    kNew = 5,
    kOpen = 6,        // {file}: the file's name
    kOpenBackup = 7,  // {file}
    kCloneRead = 8,
    kModel = 9,  // {model}: the model's name
    kRestore = 10,
};

// A change of one cell: "DSC individual ID 1, MMSI" on a page whose rows have a name
// (GI_Edit_RowNames lists the pages by sheet key), else "Radio settings, Scan type".
std::string CellStepName(cmcGTex& gtex, const datCellWords& words);
// A popup row command (a label of CL_PMenu_Paste to CL_PMenu_Insert) over rows rows:
// "International channels, paste 3 rows".
std::string RowCommandStepName(cmcGTex& gtex, const datCellWords& words, int32_t command,
                               int32_t rows);
std::string DocumentStepName(cmcGTex& gtex, clsDocumentStep step, const std::string& argument = "");
// A change the program cannot place on a page.
std::string UnplacedStepName(cmcGTex& gtex);
// An address book imported into the DSC individual IDs.
std::string BookImportStepName(cmcGTex& gtex);
// One column set for many rows: "International channels, set Power on 28 rows".
std::string BulkSetStepName(cmcGTex& gtex, const std::string& page, const std::string& column,
                            int32_t rows);
// Text pasted onto a page: "International channels, paste 45 cells".
std::string PasteStepName(cmcGTex& gtex, const std::string& page, int32_t cells);
