#pragma once
// Reads written PDF files back with poppler's tools. A missing tool fails the test.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace report {

inline std::string RunTool(const std::string& Command) {
  std::string output;
  FILE* pipe = popen((Command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) {
    ADD_FAILURE() << "cannot run " << Command;
    return output;
  }
  std::array<char, 4096> buffer{};
  while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) {
    output += buffer.data();
  }
  if (pclose(pipe) != 0) ADD_FAILURE() << Command << " failed: " << output;
  return output;
}

struct PdfInfo {
  int Pages = 0;
  std::string PageSize;
};

inline PdfInfo ReadPdfInfo(const std::string& File) {
  PdfInfo info;
  const std::string output = RunTool("pdfinfo '" + File + "'");
  const size_t pages = output.find("Pages:");
  if (pages != std::string::npos) info.Pages = std::stoi(output.substr(pages + 6));
  const size_t size = output.find("Page size:");
  if (size != std::string::npos) {
    const size_t start = output.find_first_not_of(' ', size + 10);
    info.PageSize = output.substr(start, output.find('\n', start) - start);
  }
  return info;
}

// The text of the whole file, or of one page (from 1).
inline std::string PdfText(const std::string& File, int Page = 0) {
  const std::string range =
      Page > 0 ? " -f " + std::to_string(Page) + " -l " + std::to_string(Page) : "";
  return RunTool("pdftotext" + range + " '" + File + "' -");
}

// The text with each printed line kept as one line (table rows stay together).
inline std::string PdfLayoutText(const std::string& File) {
  return RunTool("pdftotext -layout '" + File + "' -");
}

inline std::string PdfImages(const std::string& File) {
  return RunTool("pdfimages -list '" + File + "'");
}

// Whether pdfimages lists an image of Width × Height pixels (its columns 4 and 5).
inline bool HasImage(const std::string& List, int Width, int Height) {
  std::istringstream lines(List);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::vector<std::string> field{std::istream_iterator<std::string>(fields), {}};
    if (field.size() > 4 && field[3] == std::to_string(Width) &&
        field[4] == std::to_string(Height)) {
      return true;
    }
  }
  return false;
}

// Without blanks and line breaks: layouts break lines differently.
inline std::string Compact(const std::string& Text) {
  std::string compact;
  for (char ch : Text) {
    if (ch != ' ' && ch != '\n' && ch != '\r' && ch != '\f' && ch != '\t') compact += ch;
  }
  return compact;
}

}  // namespace report
