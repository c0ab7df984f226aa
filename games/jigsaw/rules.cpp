/*
 * Keeps the state of one jigsaw: contents_ tells which piece lies on which place, unplaced_ which
 * pieces have not left the tray for the board, and offer_pool_ which of those may come before a
 * repeat. NewGame resets all of it, MakeOffer takes from the pool, and DropAt moves pieces and
 * makes the next offer itself. While running_ is false, lifts, drops and offers are refused
 * without a change.
 */
#include "games/jigsaw/rules.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "platform/sys/content_error.h"

namespace varendal::games::jigsaw {
namespace {

std::vector<int> AllPieces() {
  std::vector<int> pieces(kPieces);
  std::iota(pieces.begin(), pieces.end(), 1);
  return pieces;
}

}  // namespace

Places ReadPlaces(const content::NumberTable& table) {
  const int records = table.RecordCount(16);
  if (records < kPieces) {
    std::string cause = "holds ";
    cause += std::to_string(records);
    cause += " of the 25 places the jigsaw needs";
    throw sys::ContentError(table.name(), cause);
  }
  Places places{};
  for (int j = 1; j <= kPieces; ++j) {
    places[static_cast<std::size_t>(j - 1)] = {table.RecordField(16, j, 1), table.RecordField(16, j, 2)};
  }
  return places;
}

Places LoadPlaces(const content::ContentStore& store) { return ReadPlaces(store.LoadNumberTable(kPlacesTable)); }

gfx::Rect Jigsaw::PlaceRect(int place) const {
  const gfx::Point corner = places_.at(static_cast<std::size_t>(place - 1));
  return {corner.x, corner.y, kPieceSize, kPieceSize};
}

Jigsaw::Offer Jigsaw::NewGame(sys::RandomSource& random) {
  contents_.fill(0);
  unplaced_ = AllPieces();
  offer_pool_ = unplaced_;
  pieces_left_ = kPieces;
  offered_ = 0;
  running_ = true;
  first_offer_ = true;
  return MakeOffer(random);
}

Jigsaw::Offer Jigsaw::MakeOffer(sys::RandomSource& random) {
  Offer offer;
  if (!running_ || pieces_left_ == 0) return offer;
  offer.made = true;
  offer.effect = !first_offer_;
  first_offer_ = false;
  const int k = random.Between(1, static_cast<int>(offer_pool_.size()));
  const auto at = offer_pool_.begin() + (k - 1);
  offer.piece = *at;
  offer_pool_.erase(at);  // the others keep their order
  // Refilling now means the draw above finds a piece next time. The piece just offered is
  // included, so with only piece 7 unplaced a change offers 7 again.
  if (offer_pool_.empty()) offer_pool_ = unplaced_;
  offered_ = offer.piece;
  return offer;
}

bool Jigsaw::CanLift(int source) const {
  if (!running_ || pieces_left_ == 0) return false;
  return source == kTray ? offered_ != 0 : occupied(source);
}

int Jigsaw::PlaceAt(gfx::Point point) const {
  for (int j = 1; j <= kPieces; ++j) {
    const gfx::Rect r = PlaceRect(j);
    // A point on an edge belongs to no place: with the left edge at 0, x counts from 1 to 77.
    const bool inside = r.left < point.x && point.x < r.right() && r.top < point.y && point.y < r.bottom();
    if (inside && !occupied(j)) return j;
  }
  return 0;
}

Jigsaw::Verdict Jigsaw::Judge() const {
  for (int j = 1; j <= kPieces; ++j) {
    if (content(j) != j) return Verdict::kLost;
  }
  return Verdict::kWon;
}

Jigsaw::Drop Jigsaw::DropAt(int source, gfx::Point point, sys::RandomSource& random) {
  Drop drop;
  // A drag cut short by the end of the puzzle places nothing.
  if (!CanLift(source)) return drop;
  drop.place = PlaceAt(point);
  if (drop.place == 0) return drop;
  auto& target = contents_[static_cast<std::size_t>(drop.place - 1)];
  if (source != kTray) {
    // PlaceAt skips occupied places, the source among them, so the target is a different place and
    // clearing the source cannot wipe the moved piece.
    target = content(source);
    contents_[static_cast<std::size_t>(source - 1)] = 0;
    return drop;
  }
  target = offered_;
  --pieces_left_;
  // The offered piece is in unplaced_ until this line, so the search finds it.
  unplaced_.erase(std::find(unplaced_.begin(), unplaced_.end(), offered_));
  offered_ = 0;
  if (pieces_left_ == 0) {
    drop.verdict = Judge();
    drop.message = drop.verdict == Verdict::kWon ? kWonMessage : kLostMessage;
    running_ = false;
  }
  // Each placing restarts the pool, so pieces passed over by a change can come again at once.
  offer_pool_ = unplaced_;
  drop.next = MakeOffer(random);
  return drop;
}

}  // namespace varendal::games::jigsaw
