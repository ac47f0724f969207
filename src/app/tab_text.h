#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Tab-separated text as spreadsheets put it on the clipboard and take it from there: one line a
// row, fields separated by tabs; a field that holds a tab, a line end or a double quote, or that
// begins with one, is written in double quotes with its quotes doubled. Lines end in LF, CR LF
// or CR; a line end at the very end makes no empty row.

struct datTabTable {
    std::vector<std::vector<std::string>> rows;  // the rows read, each with its fields read
    size_t rowsBeyond = 0;                       // rows past the ones read
    size_t fieldsBeyond = 0;                     // the most fields of a row past the ones read
};

// Reads at most maxRows rows of at most maxFields fields and counts the rest without keeping
// them, so that a text of many megabytes costs no more memory than the rows wanted.
datTabTable ReadTabText(std::string_view text, size_t maxRows, size_t maxFields);

// The rows as tab-separated lines, each ended by a line feed.
std::string TabText(const std::vector<std::vector<std::string>>& rows);
