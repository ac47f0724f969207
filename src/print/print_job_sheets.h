#pragma once

#include <string>
#include <vector>

#include "platform/host.h"

class cmcCellObj;

// The sheets a print-all prints: the sheet of every node of the page tree that opens one, in the
// tree's order (a sheet that cannot be printed is left to the page producer, which gives it no
// pages).
std::vector<std::string> SheetsToPrint(const std::vector<const cmcCellObj*>& treeNodes);

// The save dialog for the PDF of the printed pages: the PDF extension and filter, in the
// document's folder (the fallback folder when the path names none), proposing the document's
// name with the PDF extension in place of its own.
datFileDialog PdfSaveDialog(const std::string& extension, const std::string& filter,
                            const std::string& documentPath, const std::string& fallbackFolder);
