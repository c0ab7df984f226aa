#include "tools/content/disc_checker.h"

#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <fstream>
#include <iterator>
#include <set>
#include <utility>

#include "content/content_store.h"
#include "content/help_file.h"
#include "content/number_table.h"
#include "content/scratch_location.h"
#include "platform/gfx/cursor_file.h"
#include "platform/media/effect_player.h"
#include "platform/media/film_decoder.h"
#include "platform/media/media_error.h"
#include "platform/pe/resource_library.h"
#include "platform/sys/content_error.h"
#include "platform/sys/whole_file.h"
#include "platform/text/font_library.h"
#include "tools/content/disc_requirements.h"

namespace varendal::tools {
namespace {

class Findings {
 public:
  void Add(std::string file, std::string cause) {
    if (seen_.insert({file, cause}).second) result_.problems.push_back({std::move(file), std::move(cause)});
  }
  // The file and cause an error names; `file` when it names none of its own.
  void Add(const std::string& file, const std::exception& error) {
    if (const auto* content = dynamic_cast<const sys::ContentError*>(&error)) {
      Add(content->file(), content->cause());
    } else if (const auto* media = dynamic_cast<const media::MediaError*>(&error)) {
      Add(media->file(), media->cause());
    } else {
      Add(file, error.what());
    }
  }
  DiscCheckResult& result() { return result_; }

 private:
  std::set<std::pair<std::string, std::string>> seen_;
  DiscCheckResult result_;
};

// The number a picture or film resource is counted under: the digits that end its name
// ("l007" 7, "kk12" 12, "mpg05" 5); 0 when the name ends in none.
std::uint32_t CountedNumber(const std::string& name) {
  std::size_t digits = name.size();
  while (digits > 0 && name[digits - 1] >= '0' && name[digits - 1] <= '9') --digits;
  std::uint32_t number = 0;
  for (std::size_t i = digits; i < name.size() && number < 100000; ++i) {
    number = number * 10 + static_cast<std::uint32_t>(name[i] - '0');
  }
  return number;
}

// Every picture and film of a pack has a byte count in the pack's string table under its
// number, and the count asks for no more than the resource holds (the program would take a
// shorter film or picture than the count says).
void CheckByteCounts(const pe::ResourceLibrary& pack, const std::string& path, Findings& findings) {
  constexpr std::size_t kByteCountChars = 10;  // read into an 11-character buffer
  for (const pe::ResourceEntry& entry : pack.ListResources()) {
    const std::string type = entry.type.ToString();
    if (entry.type.is_number() || (!entry.type.Matches(pe::ResourceId("jpg")) && !entry.type.Matches(pe::ResourceId("mpg")))) {
      continue;
    }
    const std::string name = entry.name.ToString();
    const std::uint32_t number = CountedNumber(name);
    try {
      const std::uint64_t count = content::ParseByteCount(pack.LoadString(number, kByteCountChars), path, number);
      if (count > entry.size) {
        std::string cause = "string ";
        cause += std::to_string(number);
        cause += " counts ";
        cause += std::to_string(count);
        cause += " bytes of ";
        cause += type;
        cause += '/';
        cause += name;
        cause += ", which holds ";
        cause += std::to_string(entry.size);
        findings.Add(path, cause);
      }
    } catch (const std::exception& error) {
      findings.Add(path, error);
    }
  }
}

// Opens one file as the program opens a file of its kind; raises what the program would.
class FileOpener {
 public:
  void Open(const RequiredFile& required, const std::filesystem::path& file, Findings& findings) {
    switch (required.kind) {
      case FileKind::kPack:
        CheckByteCounts(pe::ResourceLibrary::Open(file, required.path), required.path, findings);
        break;
      case FileKind::kTable:
        content::NumberTable::ReadFile(file, required.path);
        break;
      case FileKind::kFilm:
        media::FilmDecoder(file, required.path);
        break;
      case FileKind::kCursor:
        gfx::LoadCursorFile(file, required.path);
        break;
      case FileKind::kWave:
        if (std::string cause = effects_.Play(file); !cause.empty()) throw sys::ContentError(required.path, cause);
        effects_.Stop();
        break;
      case FileKind::kFont: {
        text::FontLibrary fonts;
        if (!fonts.RegisterFontFile(file, "Read01", false)) {
          throw sys::ContentError(required.path, "FreeType cannot read it as a scalable font");
        }
        break;
      }
      case FileKind::kHelp:
        content::ParseHelpFile(sys::ReadWholeFile(file, required.path, sys::kHelpFileLimit), required.path);
        break;
    }
  }

 private:
  media::EffectPlayer effects_{true};
};

// A fresh folder under the system's temporary folder, removed with everything in it.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "varendal-check-XXXXXX").string();
    if (::mkdtemp(pattern.data())) {
      path_ = pattern;
    } else {
      error_ = std::strerror(errno);
    }
  }
  ~ScratchFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  content::WindowsDirectoryAnswer Answer() const {
    if (path_.empty()) {
      std::string cause = "no scratch folder: ";
      cause += error_;
      return {std::nullopt, cause};
    }
    return {path_.string(), {}};
  }

 private:
  std::filesystem::path path_;
  std::string error_;
};

}  // namespace

DiscCheckResult CheckDisc(const sys::Disc& disc) {
  Findings findings;
  std::set<std::string> unusable;
  FileOpener opener;
  for (const RequiredFile& required : RequiredFiles()) {
    ++findings.result().files_checked;
    const auto file = disc.Find(required.path);
    if (!file) {
      findings.Add(required.path, "missing");
      unusable.insert(required.path);
      continue;
    }
    try {
      opener.Open(required, *file, findings);
    } catch (const std::exception& error) {
      findings.Add(required.path, error);
      unusable.insert(required.path);
    }
  }

  // A scratch folder of its own, so that a check never meets the scratch files of the
  // program running beside it, nor of another check.
  const ScratchFolder folder;
  content::ScratchLocation scratch;
  content::LocateScratchDir(scratch, [&] { return folder.Answer(); });
  const content::ContentStore store(disc, scratch);
  for (const ContentCheck& check : ContentChecks()) {
    const bool blocked = std::any_of(check.reads.begin(), check.reads.end(),
                                     [&](const std::string& path) { return unusable.count(path) > 0; });
    if (blocked) continue;
    const std::string& first = check.reads.front();
    check.run(store, [&](const std::exception& error) { findings.Add(first, error); });
  }
  return std::move(findings.result());
}

}  // namespace varendal::tools
