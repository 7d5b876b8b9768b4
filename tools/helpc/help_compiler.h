#pragma once
// The help compiler: readable UTF-8 sources in, one .BCT help file out.
//
// Source format, one folder per help file, its *.txt files read in file-name
// order:
//   @width N            before the first topic: the text width W (default 64)
//   %% ...              a comment
//   === Name | Title    starts a topic; without "| Title" the title is the name.
//                       The first topic of all files is entry 0, the index topic.
//   @also A; B          within a topic: further names the viewer's search
//                       finds it by (index entries after all topics)
//   text lines          "~" switches the highlight, "[[Target]]" and
//                       "[[Link text|Target]]" are links, a TAB is a tab.
// Trailing empty lines of a topic are dropped.
#include <stdexcept>
#include <string>
#include <vector>

namespace stk::help {

struct HelpSource {
  std::string name;  // shown in messages
  std::string text;  // UTF-8
};

// A source the compiler refuses; what() is "file:line: message".
class HelpCompileError : public std::runtime_error {
 public:
  HelpCompileError(std::string file, int line, const std::string& message);
  const std::string& file() const { return file_; }
  int line() const { return line_; }
  const std::string& message() const { return message_; }

 private:
  std::string file_;
  int line_;
  std::string message_;
};

struct HelpCompileOutput {
  std::string bytes;                  // the .BCT file
  std::vector<std::string> warnings;  // "file:line: message", the file is still written
  int topicCount = 0;
};

// Throws HelpCompileError for a link to an unknown topic, a duplicate topic
// or search name, a search name for the index topic, a line longer than W + 20 bytes, a topic of more than 249 lines, more
// than 166 links on one page, and for anything it cannot read.
HelpCompileOutput CompileHelp(const std::vector<HelpSource>& sources);

// The *.txt files of a folder in byte order of their names.
std::vector<HelpSource> ReadHelpSources(const std::string& folder);

}  // namespace stk::help
