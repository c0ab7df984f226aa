#pragma once

#include <string>
#include <string_view>

namespace varendal::content {

// Picture resources: prefix + number with at least three digits (l007, l042, l354); the
// whole name has at most five characters, a longer one raises ContentError.
std::string PictureName(std::string_view prefix, int number);
// Film resources: "mpg" + number with at least two digits (mpg05, mpg27).
std::string FilmName(int number);
// "kk" + number without leading zeros (kk7).
std::string KkName(int number);
// "ak" + room (ak4) and "ak" + room + difficulty (ak42).
std::string RoomName(int room);
std::string RoomDifficultyName(int room, int difficulty);
// "hai" + square with at least two digits (hai07).
std::string SquareName(int square);
// The question set NN (31 to 48): texts "DATA0NN" in the text pack, table "data2\data0NN".
std::string QuestionTextName(int set);
std::string QuestionTableName(int set);

}  // namespace varendal::content
