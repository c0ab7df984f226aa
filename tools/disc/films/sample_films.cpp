/*
 * Fills the disc folder with its films: the intro and rooms films as plain files, the table of
 * walk times, the reward films in packs, and three face animations. BuildFilms runs through them
 * in order, and a failed write in WriteBytes ends the run with an exception, leaving the files
 * already written.
 */
#include "tools/disc/films/sample_films.h"

#include <fstream>
#include <stdexcept>
#include <cstdio>
#include <string>

#include "tools/disc/films/film_scenes.h"
#include "tools/disc/pack_writer.h"
#include "tools/disc/table_writer.h"

namespace varendal::disc {
namespace {

void WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A failed open also leaves the stream in a failed state, so this one test covers both opening
  // and writing.
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

// A pack of reward films `first`..`last` of a series: resource "mpg" "mpgNN", and its byte
// count as text under string NN.
void WriteFilmPack(const std::filesystem::path& file, int series, int first, int last) {
  PackWriter pack;
  for (int number = first; number <= last; ++number) {
    std::vector<std::uint8_t> film = films::RewardFilm(series, number);
    char name[8];
    std::snprintf(name, sizeof name, "mpg%02d", number);
    // The size has to be read before the next call moves the film away.
    pack.AddString(static_cast<std::uint32_t>(number), std::to_string(film.size()));
    pack.AddResource("mpg", name, std::move(film));
  }
  std::filesystem::create_directories(file.parent_path());
  pack.WriteTo(file);
}

}  // namespace

void BuildFilms(const std::filesystem::path& disc) {
  art::Lettering lettering(disc);
  WriteBytes(disc / "data1" / "GAME0.dat", films::IntroFilm(lettering));
  WriteBytes(disc / "data1" / "GAME1.dat", films::RoomsFilm(lettering));
  TableWriter table;
  // RoomsFilm draws from the same RoomSegments, so the times match its pictures. The first record
  // is 40, 1920.
  for (const films::RoomSegment& s : films::RoomSegments()) table.Record({s.from_ms, s.to_ms});
  std::filesystem::create_directories(disc / "data2");
  table.WriteTo(disc / "data2" / "data001");

  // The ranges follow on without gaps or overlaps: 1 to 26 for series 1 and 1 to 27 for series 2.
  const struct {
    const char* file;
    int series, first, last;
  } packs[] = {{"data002.dat", 1, 1, 9},   {"data003.dat", 1, 10, 18}, {"data004.dat", 1, 19, 26},
               {"data020.dat", 2, 1, 5},   {"data021.dat", 2, 6, 10},  {"data022.dat", 2, 11, 15},
               {"data023.dat", 2, 16, 21}, {"data024.dat", 2, 22, 27}};
  for (const auto& p : packs) WriteFilmPack(disc / "data1" / p.file, p.series, p.first, p.last);

  WriteBytes(disc / "data1" / "game5.avi", films::FaceAnimation(films::Mood::kHappy));
  WriteBytes(disc / "data1" / "game6.avi", films::FaceAnimation(films::Mood::kSad));
  WriteBytes(disc / "data1" / "game7.avi", films::FaceAnimation(films::Mood::kIdle));
}

}  // namespace varendal::disc
