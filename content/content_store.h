#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "content/number_table.h"
#include "content/scratch_location.h"
#include "platform/gfx/bitmap.h"
#include "platform/sys/disc.h"

namespace varendal::content {

// The operations every screen loads its content with. Packs and tables are named as the
// program writes them ("data1\data007.dat", "data2\data016") and found on the disc; a pack
// is opened for one operation, its data copied out, and closed again. Missing or bad
// content raises ContentError naming the file, the resource or position, and the cause.
class ContentStore {
 public:
  ContentStore(const sys::Disc& disc, const ScratchLocation& scratch) : disc_(disc), scratch_(scratch) {}

  const sys::Disc& disc() const { return disc_; }
  const ScratchLocation& scratch() const { return scratch_; }

  NumberTable LoadNumberTable(std::string_view table) const;

  // The "date" text `name`, up to its first zero byte.
  std::string LoadPackText(std::string_view pack, std::string_view name) const;

  // The "jpg" picture prefix + number (PictureName), its byte count read from string
  // `number`, written to the scratch file "~~~.jpg", decoded at full size into `target`,
  // and the scratch file removed. Number 0 loads nothing and leaves `target` as it is.
  void LoadPackPicture(std::string_view pack, std::string_view prefix, int number, gfx::Bitmap& target) const;
  // The same for a picture named otherwise ("kk7"), its byte count under string `number`.
  void LoadNamedPackPicture(std::string_view pack, const std::string& name, int number, gfx::Bitmap& target) const;

  // Bitmap resources: content/pack_bitmap.h.

  // The "mpg" film `number` (FilmName) written to the scratch file "~~~.mpg", a leftover
  // removed first; its byte count is read from string `number`, capped at the free space
  // of the scratch drive. Returns the file, which the film screen removes when it closes.
  std::filesystem::path ExtractPackFilm(std::string_view pack, int number) const;

 private:
  const sys::Disc& disc_;
  const ScratchLocation& scratch_;
};

// The byte count of a pack's string table entry: decimal digits, leading blanks allowed.
std::uint64_t ParseByteCount(std::string_view text, const std::string& pack, std::uint32_t id);

}  // namespace varendal::content
