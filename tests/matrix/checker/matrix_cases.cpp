/*
 * Lists the cases of the matrix and builds the disc for each. DiscFiles gives the paths, AllCases
 * pairs each of them with the three breakages, and SampleCases picks a fixed part by kind and
 * folder. MakeBrokenDisc then makes a folder that mirrors the disc through links, except for one
 * file that is missing, halved or garbled. The choice of cases depends on nothing but the file
 * list, so the same disc gives the same sample again.
 */
#include "tests/matrix/checker/matrix_cases.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <stdexcept>

namespace varendal::matrix {

namespace fs = std::filesystem;

namespace {

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

// The folder of an art picture ("art/TFgame1/out1.png" gives "art/TFgame1").
std::string ArtFolder(const std::string& file) { return file.substr(0, file.rfind('/')); }

}  // namespace

const char* BreakageName(Breakage breakage) {
  switch (breakage) {
    case Breakage::kNone: return "untouched";
    case Breakage::kRemoved: return "removed";
    case Breakage::kTruncated: return "truncated";
    case Breakage::kGarbled: return "garbled";
  }
  return "?";
}

std::string CaseName(const MatrixCase& c) {
  if (c.breakage == Breakage::kNone) return "untouched disc";
  std::string name = BreakageName(c.breakage);
  name += ' ';
  name += c.file;
  return name;
}

std::vector<std::string> DiscFiles(const fs::path& disc) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(disc)) {
    if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), disc).generic_string());
  }
  // Folders are walked in no set order, and SampleCases picks by position, so without the sort the
  // sample could change between machines.
  std::sort(files.begin(), files.end());
  return files;
}

std::string KindOf(const std::string& file) {
  std::string lower = file;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // The order decides: endings come first, so a .wav file under data1/ is a wave and not a pack,
  // and data1/game has to be tried before data1/, which would match it too.
  if (EndsWith(lower, ".ttf")) return "font";
  if (EndsWith(lower, ".hlp")) return "help";
  if (EndsWith(lower, ".wav")) return "wave";
  if (EndsWith(lower, ".cur")) return "cursor";
  if (EndsWith(lower, ".avi")) return "animation";
  if (lower.rfind("art/", 0) == 0) return "art";
  if (lower.rfind("data1/game", 0) == 0) return "film";
  if (lower.rfind("data1/", 0) == 0) return "pack";
  if (lower.rfind("data2/", 0) == 0) return "table";
  return "other";
}

std::vector<MatrixCase> AllCases(const std::vector<std::string>& files) {
  // The empty case has to stay first: Main erases the first entry, having already run the
  // untouched disc.
  std::vector<MatrixCase> cases{{}};
  for (const std::string& file : files) {
    for (Breakage b : {Breakage::kRemoved, Breakage::kTruncated, Breakage::kGarbled}) cases.push_back({file, b});
  }
  return cases;
}

std::vector<MatrixCase> SampleCases(const std::vector<std::string>& files) {
  constexpr Breakage kWays[] = {Breakage::kRemoved, Breakage::kTruncated, Breakage::kGarbled};
  std::vector<MatrixCase> cases{{}};
  // Of every kind but art: a kind of one or two files has each file broken in all three ways;
  // a larger one three of its files, spread over it, one in each way.
  std::map<std::string, std::vector<std::string>> by_kind;
  for (const std::string& file : files) by_kind[KindOf(file)].push_back(file);
  for (const auto& [kind, of_kind] : by_kind) {
    if (kind == "art") continue;
    if (of_kind.size() < 3) {
      for (const std::string& file : of_kind) {
        for (Breakage b : kWays) cases.push_back({file, b});
      }
      continue;
    }
    // The index spreads the picks: of 10 files it takes 0, 3 and 6, removed, truncated and garbled
    // in that order. With at least three files the picks are always different ones.
    for (std::size_t i = 0; i < 3; ++i) cases.push_back({of_kind[i * of_kind.size() / 3], kWays[i]});
  }
  // One picture of every screen's art folder, the ways in turn.
  std::set<std::string> folders;
  std::size_t turn = 0;
  for (const std::string& file : by_kind["art"]) {
    // The insert succeeds only for the first file of a folder, and turn moves on only then, so the
    // ways alternate by folder: removed, truncated, garbled, then removed again.
    if (folders.insert(ArtFolder(file)).second) cases.push_back({file, kWays[turn++ % 3]});
  }
  return cases;
}

std::string Garbled(std::string bytes, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<std::size_t> one_in_64(0, 63);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // One byte in 64 is hit on average. The xor turns over all eight bits, so a hit always changes
    // the byte, which writing a fixed value would not ensure.
    if (one_in_64(random) == 0) bytes[i] = static_cast<char>(bytes[i] ^ 0xFF);
  }
  // A few in the header whatever the generator gave.
  const std::size_t header = std::min<std::size_t>(bytes.size(), 512);
  // For an empty file header - 1 would wrap round to a huge bound, so the bound is 0 and the loop
  // below does not run. A file under 512 bytes counts as header throughout.
  std::uniform_int_distribution<std::size_t> in_header(0, header == 0 ? 0 : header - 1);
  for (int i = 0; header > 0 && i < 4; ++i) {
    const std::size_t at = in_header(random);
    bytes[at] = static_cast<char>(bytes[at] ^ 0xFF);
  }
  return bytes;
}

// The folder must not yet hold entries of these names, as creating a link over one throws. The
// links store the path of disc as given, so it should be absolute to hold from inside the new
// folder.
void MakeBrokenDisc(const fs::path& disc, const MatrixCase& c, const fs::path& into) {
  fs::create_directories(into);
  if (c.breakage == Breakage::kNone) {
    for (const auto& entry : fs::directory_iterator(disc)) fs::create_symlink(entry.path(), into / entry.path().filename());
    return;
  }
  const fs::path broken = c.file;
  // Down the broken file's path: every other entry a link, the folders on the way made.
  fs::path from = disc;
  fs::path to = into;
  // For wave/wave26.wav the first pass links everything at the top but wave and makes a real
  // folder of that name; the second links all in it but wave26.wav. Were wave a link too, writing
  // the broken file would land in the source disc.
  for (auto part = broken.begin(); part != broken.end(); ++part) {
    for (const auto& entry : fs::directory_iterator(from)) {
      if (entry.path().filename() != *part) fs::create_symlink(entry.path(), to / entry.path().filename());
    }
    from /= *part;
    to /= *part;
    // The last part is the file itself and is not created here, which already is the removed case.
    if (std::next(part) != broken.end()) fs::create_directory(to);
  }
  switch (c.breakage) {
    case Breakage::kNone:
    case Breakage::kRemoved: break;
    case Breakage::kTruncated: {
      const std::string bytes = ReadBytes(from);
      // Half is rounded down: 5 bytes leave 2, and a single byte leaves an empty file.
      WriteBytes(to, bytes.substr(0, bytes.size() / 2));
      break;
    }
    // The seed is fixed, so a failed case can be run again with the same damage.
    case Breakage::kGarbled: WriteBytes(to, Garbled(ReadBytes(from), 19)); break;
  }
}

}  // namespace varendal::matrix
