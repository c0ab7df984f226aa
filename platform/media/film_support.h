#pragma once

namespace varendal::media {

// Whether this system can play the reward films: FFmpeg has a decoder for their picture
// (MPEG-1 video) and for their sound (MPEG audio layer 2).
bool FilmsPlayable();

}  // namespace varendal::media
