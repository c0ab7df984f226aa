/*
 * Asks FFmpeg for both decoders; if either is missing, the answer is false.
 */
#include "platform/media/film_support.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace varendal::media {

bool FilmsPlayable() {
  return avcodec_find_decoder(AV_CODEC_ID_MPEG1VIDEO) != nullptr && avcodec_find_decoder(AV_CODEC_ID_MP2) != nullptr;
}

}  // namespace varendal::media
