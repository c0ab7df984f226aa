#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/content_store.h"

namespace varendal::tools {

// What a file of the disc is, which says how it is opened before its content is read.
enum class FileKind { kPack, kTable, kFilm, kCursor, kWave, kFont, kHelp };

struct RequiredFile {
  std::string path;  // as the program writes it
  FileKind kind;
};

// A reading of disc content the way a screen reads it, through the screen's own loader where
// there is one. It raises ContentError (or MediaError) naming the file at fault; `reports`
// receives a problem for each fault it finds and keeps going where one loader call gives
// way to the next (one resource of a pack after another).
struct ContentCheck {
  std::vector<std::string> reads;  // the files it needs; it is skipped when one is unusable
  std::function<void(const content::ContentStore&, const std::function<void(const std::exception&)>& report)> run;
};

// Every file a complete disc holds: packs, films and animations, cursors, number tables,
// sound effects, fonts and the help file.
const std::vector<RequiredFile>& RequiredFiles();

// The content every screen reads from those files.
const std::vector<ContentCheck>& ContentChecks();

}  // namespace varendal::tools
