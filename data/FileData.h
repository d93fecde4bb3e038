#pragma once
// One split table while it is parsed: the grid of cells, the expected column
// titles of its kind and where each found title stands in the header line.
#include <optional>
#include <string>
#include <vector>

#include "data/CSVReader.h"

class FileData {
public:
    FileData(std::string resourcePath, CsvGrid grid, std::vector<std::string> expectedTitles, int lineCount);

    const CsvGrid& CSVData() const { return csvData; }
    // Number of lines of the text (the grid has one spare line more).
    int CSVHeight() const { return csvHeight; }
    // Grid column of the k-th expected title, or -1 when k is beyond the mapping.
    int CorrectIndex(int k) const;
    // The cell (x, y), or nothing when it is absent or outside the grid.
    const std::optional<std::string>& Cell(int x, int y) const;

    // The first expected title that the header line lacks, if any.
    std::optional<std::string> FirstMissingTitle() const;
    const std::string& ResourcePath() const { return resourcePath; }
    const std::vector<std::string>& CorrectColumnsList() const { return correctColumnsList; }

private:
    // Leftmost header cell equal to the title, or -1.
    int HeaderColumnOf(const std::string& title) const;

    std::string resourcePath;
    CsvGrid csvData;
    std::vector<std::string> correctColumnsList;
    std::vector<int> columnTitlesMapping;
    int csvHeight = 0;
};
