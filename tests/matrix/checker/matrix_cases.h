#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace varendal::matrix {

// How a case breaks its one file. kNone is the untouched disc, the run every other is read against.
enum class Breakage { kNone, kRemoved, kTruncated, kGarbled };

struct MatrixCase {
  std::string file;  // relative to the disc, with '/'; empty for kNone
  Breakage breakage = Breakage::kNone;
};

const char* BreakageName(Breakage breakage);
// "removed wave/wave26.wav", or "untouched disc".
std::string CaseName(const MatrixCase& c);

// Every file of a disc folder, relative and sorted.
std::vector<std::string> DiscFiles(const std::filesystem::path& disc);

// What kind of file a disc path holds ("wave", "pack", "art", ...): the sample covers each kind.
std::string KindOf(const std::string& file);

// The untouched disc, then every file in each of the three ways.
std::vector<MatrixCase> AllCases(const std::vector<std::string>& files);
// A fixed part of the matrix for the test command: the untouched disc, every kind of file in
// each of the three ways, and a picture of every screen's art folder in one way or another.
std::vector<MatrixCase> SampleCases(const std::vector<std::string>& files);

// `bytes` with one byte in 64 flipped (xor 0xFF) by a generator seeded from `seed`, and always
// some within the first 512 bytes, so that headers break too.
std::string Garbled(std::string bytes, unsigned seed);

// Builds in `into` a disc of links to the files of `disc`, with the case's file removed,
// cut to half or garbled. Folders without the file are linked whole.
void MakeBrokenDisc(const std::filesystem::path& disc, const MatrixCase& c, const std::filesystem::path& into);

}  // namespace varendal::matrix
