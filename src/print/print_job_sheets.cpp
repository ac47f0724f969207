/*
 * Turns the page tree into the list of sheets to print and builds the save dialog for their PDF,
 * deriving the proposed file name and the folder from the document's path.
 */
#include "print/print_job_sheets.h"

#include "overlay/cell_ids.h"
#include "overlay/cell_obj.h"
#include "platform/path_parts.h"

std::vector<std::string> SheetsToPrint(const std::vector<const cmcCellObj*>& treeNodes) {
    std::vector<std::string> sheets;
    for (const cmcCellObj* node : treeNodes) {
        // Only sheet nodes with a nonempty suffix count and null nodes are skipped; a sheet opened
        // by two nodes is listed twice.
        if (node != nullptr && node->GetLabel() == CallSheet && !node->GetSuffix().empty())
            sheets.push_back(node->GetSuffix());
    }
    return sheets;
}

datFileDialog PdfSaveDialog(const std::string& extension, const std::string& filter,
                            const std::string& documentPath, const std::string& fallbackFolder) {
    datFileDialog dialog;
    dialog.defaultExtension = extension;
    dialog.filter = filter;
    std::string name = FileNameOf(documentPath);
    const std::string folder = FolderOf(documentPath);
    dialog.initialFolder = folder.empty() ? fallbackFolder : folder;
    const size_t dot = name.rfind('.');
    // The check dot > 0 keeps a name that starts with its only dot, such as ".cfg", whole. With
    // extension "pdf", "report.dat" becomes "report" and then "report.pdf".
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    if (!name.empty() && !extension.empty()) name += "." + extension;
    dialog.proposedName = name;
    return dialog;
}
