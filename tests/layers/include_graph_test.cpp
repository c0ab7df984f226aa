/*
 * Holds the project's own source tree to its layer graph, then tries the checker on small inputs.
 * The first test walks the source root, collects the path and the includes of each .h and .cpp
 * file, and hands both to CheckIncludes with the graph parsed from layers.txt; a line that comes
 * back fails the test. The other tests feed Parse, CheckIncludes, PathMatches and ReadIncludes
 * with text written here and read nothing from the disk, so a fault in the checker can be told
 * from a fault in the tree.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "tests/layers/include_graph.h"

// Every #include of the program goes downwards in the layer graph of layers.txt.
namespace varendal::testing {
namespace {

namespace fs = std::filesystem;

// A file that does not open gives an empty string and no error, because the two iterators are then
// equal from the start.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The project's C++ files, build folders and hidden folders left out.
std::vector<SourceIncludes> ProjectSources(const fs::path& root, std::set<std::string>& paths) {
  std::vector<SourceIncludes> files;
  // The iterator is written out, not hidden in a range-for, because skipping a folder needs a call
  // on the iterator itself.
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    const std::string name = it->path().filename().string();
    // The test is on the start of the name, so build-debug is left out as well as build; a file
    // called build.cpp is still read, since only folders are tested.
    if (it->is_directory() && (name.rfind("build", 0) == 0 || name[0] == '.')) {
      // Without this call, continue would pass over the folder's own entry and the next step would
      // still go down into it.
      it.disable_recursion_pending();
      continue;
    }
    const std::string extension = it->path().extension().string();
    if (!it->is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
    // Relative to the root and with forward slashes, the form in which layers.txt writes its
    // patterns and the sources write their quoted includes.
    std::string path = fs::relative(it->path(), root).generic_string();
    // Has to come before the next statement, which moves the path away.
    paths.insert(path);
    files.push_back(ReadIncludes(std::move(path), ReadFile(it->path())));
  }
  return files;
}

TEST(LayerTest, EveryIncludeOfTheProjectGoesDownwards) {
  const fs::path root = VARENDAL_SOURCE_DIR;
  const LayerGraph graph = LayerGraph::Parse(ReadFile(root / "tests/layers/layers.txt"));
  std::set<std::string> paths;
  const std::vector<SourceIncludes> files = ProjectSources(root, paths);
  // A wrong root with few or no sources would give no faults and pass, so the walk has to find
  // more than 100 files first.
  ASSERT_GT(files.size(), 100u) << "the sources were not found under " << root;
  const std::vector<std::string> faults = CheckIncludes(graph, files, paths);
  // All faults go into one message, so a single run shows the whole list.
  std::string listed;
  for (const std::string& fault : faults) listed += fault + "\n";
  EXPECT_TRUE(faults.empty()) << listed;
}

// A base, a unit on it and the program on that, a logic unit beside them, and one file of the
// base's folder that stands higher than the rest of it.
constexpr std::string_view kSmallGraph = R"(
# a comment
unit base lib/base/* :
unit left lib/left/* : base
unit top app/** : left
unit rules logic/* : base
unit special lib/base/special.* : left
logic rules
free tests/**
)";

// Each case judges one file alone. The project set is written out because CheckIncludes looks
// headers up there: lib/left/gone.h is at fault for being absent from it, not from the disk.
TEST(LayerTest, IncludesAreJudgedByTheGraph) {
  const LayerGraph graph = LayerGraph::Parse(kSmallGraph);
  const std::set<std::string> project = {"lib/base/b.h", "lib/left/l.h", "app/x/a.h", "logic/r.h", "tests/t.h"};
  const struct {
    const char* file;
    std::vector<std::string> quoted;
    std::vector<std::string> angled;
    const char* fault;  // "" when the includes are allowed
  } cases[] = {
      {"lib/left/l.cpp", {"lib/left/l.h", "lib/base/b.h"}, {"vector"}, ""},
      {"app/x/deep/a.cpp", {"lib/base/b.h"}, {}, ""},  // through left: allowed
      {"lib/base/special.cpp", {"lib/left/l.h"}, {}, ""},  // the longer pattern names its unit
      {"lib/base/b.cpp", {"lib/left/l.h"}, {}, "lib/base/b.cpp includes lib/left/l.h: base does not stand on left"},
      {"logic/r.cpp", {"lib/left/l.h"}, {}, "logic/r.cpp includes lib/left/l.h: rules does not stand on left"},
      {"logic/r.cpp", {}, {"SDL.h"}, "logic/r.cpp includes <SDL.h>: rules is a logic unit"},
      {"logic/r.cpp", {}, {"libavcodec/avcodec.h"}, "logic/r.cpp includes <libavcodec/avcodec.h>: rules is a logic unit"},
      {"lib/left/l.cpp", {"lib/left/gone.h"}, {}, "lib/left/l.cpp includes lib/left/gone.h, which is no file of the project"},
      {"lib/left/l.cpp", {"tests/t.h"}, {}, "lib/left/l.cpp includes tests/t.h, which belongs to no unit of the program"},
      {"lib/stray.cpp", {}, {}, "lib/stray.cpp belongs to no unit of layers.txt"},
      {"tests/t.cpp", {"app/x/a.h", "nowhere.h"}, {"SDL.h"}, ""},  // free: not checked
  };
  for (const auto& c : cases) {
    // The braces fill SourceIncludes by position: path, quoted, angled. The last two have the same
    // type, so swapping them would still compile.
    const std::vector<std::string> faults = CheckIncludes(graph, {{c.file, c.quoted, c.angled}}, project);
    if (*c.fault) {
      // ASSERT leaves the test here when the count is wrong, so faults[0] is not read from an
      // empty list.
      ASSERT_EQ(faults.size(), 1u) << c.file;
      EXPECT_EQ(faults[0], c.fault);
    } else {
      EXPECT_TRUE(faults.empty()) << c.file << ": " << (faults.empty() ? "" : faults[0]);
    }
  }
}

TEST(LayerTest, ABadGraphIsRefusedNamingItsLine) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"unit a x/* :\nunit b y/* : c\n", "layers.txt line 2: b stands on c, which is not defined above"},
      {"unit a x/* :\nunit a y/* :\n", "layers.txt line 2: unit a is defined twice"},
      {"unit a x/*\n", "layers.txt line 1: unit a has no colon before what it stands on"},
      {"unit a : \n", "layers.txt line 1: unit a owns no files"},
      {"logic a\n", "layers.txt line 1: logic unit a is not defined above"},
      {"layer a\n", "layers.txt line 1: unknown entry layer"},
  };
  for (const auto& c : cases) {
    try {
      LayerGraph::Parse(c.text);
      // Reached only when Parse returned without raising, which is the failure looked for here.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

TEST(LayerTest, PatternsMatchWithinAFolderOrAcrossFolders) {
  const struct {
    const char* pattern;
    const char* path;
    bool matches;
  } cases[] = {
      {"shell/*", "shell/first.cpp", true},          {"shell/*", "shell/art/x.cpp", false},
      {"tools/disc/**", "tools/disc/art/x.cpp", true}, {"games/frame/picture_pool.*", "games/frame/picture_pool.h", true},
      {"games/frame/picture_pool.*", "games/frame/picture_board.h", false},
      {"platform/backend/sdl_*", "platform/backend/sdl_keys.cpp", true},
      {"platform/backend/sdl_*", "platform/backend/driver.cpp", false},
  };
  for (const auto& c : cases) EXPECT_EQ(PathMatches(c.pattern, c.path), c.matches) << c.pattern << " " << c.path;
}

TEST(LayerTest, IncludeLinesAreReadWithTheirKind) {
  // Blanks before and after the # are allowed, an include behind // does not count, and #define is
  // passed over, so just one target is left for each list, without its quotes or brackets.
  const SourceIncludes source = ReadIncludes("a.cpp", "#include \"x/y.h\"\n  #  include <map>\n// #include \"no\"\nint a;\n#define Q\n");
  EXPECT_EQ(source.quoted, std::vector<std::string>{"x/y.h"});
  EXPECT_EQ(source.angled, std::vector<std::string>{"map"});
}

}  // namespace
}  // namespace varendal::testing
