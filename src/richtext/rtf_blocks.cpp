// SPDX-License-Identifier: MIT
// What the reader finishes: pictures, list markers, paragraphs, cells, rows.
#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "richtext/rtf_limits.h"
#include "richtext/rtf_reader_state.h"

namespace korset::richtext::rtf {
namespace {

// Returns 0 to 15 for a digit in either case, so 'b' and 'B' both give 11, and -1 for other
// characters.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The blanks around a marker are the producer's spacing, not the marker.
void TrimMarker(std::string& marker) {
  while (!marker.empty() && (marker.back() == '\t' || marker.back() == ' ')) marker.pop_back();
  // A marker of blanks alone is empty by now, so the search gives npos; std::min turns that into
  // an erase of nothing.
  std::size_t start = marker.find_first_not_of(" \t");
  marker.erase(0, std::min(start, marker.size()));
}

}  // namespace

// A byte's two digits may arrive in separate calls, so the first waits in picture_nibble_, where
// -1 means none is waiting: "4" and then "D" give 4 * 16 + 13 = 77.
void RtfReader::PictureHex(std::string_view text) {
  if (picture_too_big_ || !picture_ || picture_->kind == PictureKind::kMetafile) return;
  std::vector<std::uint8_t>& out = picture_->bytes;
  for (char c : text) {
    int v = HexDigit(c);
    if (v < 0) continue;  // white space between the digits
    if (picture_nibble_ < 0) {
      picture_nibble_ = v;
      continue;
    }
    if (out.size() >= kMaxPictureBytes) {
      // The flag outlives the cleared buffer: later data returns at the top and CommitPicture adds
      // no run, so a cut-off picture is not kept.
      picture_too_big_ = true;
      out.clear();
      return;
    }
    out.push_back(static_cast<std::uint8_t>(picture_nibble_ * 16 + v));
    picture_nibble_ = -1;
  }
}

void RtfReader::AppendPictureBytes(std::string_view bytes) {
  if (picture_too_big_ || !picture_ || picture_->kind == PictureKind::kMetafile) return;
  if (picture_->bytes.size() + bytes.size() > kMaxPictureBytes) {
    picture_too_big_ = true;
    picture_->bytes.clear();
    return;
  }
  picture_->bytes.insert(picture_->bytes.end(), bytes.begin(), bytes.end());
}

void RtfReader::CommitPicture() {
  if (!picture_) return;
  const State& s = state();
  if (!picture_too_big_ && s.dest == Dest::kText && !done_) {
    // A kShape picture takes over the run of a kNonShape one only while that run is still the
    // last. With the picture in run 3, four runs mean replace; a fifth means something followed,
    // and a new run is added.
    const bool replaces = s.picture_source == PictureSource::kShape && last_picture_run_ &&
                          last_picture_source_ == PictureSource::kNonShape &&
                          *last_picture_run_ + 1 == para_.runs.size();
    if (!replaces) {
      Spend(kElementCost + picture_->bytes.size());
      para_.runs.emplace_back();
    }
    para_.runs.back().format = s.chr;
    para_.runs.back().picture = std::move(*picture_);
    last_picture_run_ = para_.runs.size() - 1;
    last_picture_source_ = s.picture_source;
  }
  picture_.reset();
}

// Some word processors write the whole list paragraph, its end included,
// inside the group meant for the marker alone. What was read as the marker
// is the paragraph's text, and the groups around are text from here on.
void RtfReader::ListTextWasAParagraph() {
  // The whole stack changes, not just its top, or text would go back to the marker once the inner
  // group closed.
  for (State& each : stack_)
    if (each.dest == Dest::kListText) each.dest = Dest::kText;
  para_.list_marker.clear();
  para_.runs.insert(para_.runs.begin(), std::make_move_iterator(marker_runs_.begin()),
                    std::make_move_iterator(marker_runs_.end()));
  marker_runs_.clear();
  format_dirty_ = true;
}

// The text is kept twice, plain in list_marker and with its formats in marker_runs_, so that
// ListTextWasAParagraph can still turn it into runs. Hence the double charge: 3 bytes in a new
// format cost 64 + 6.
void RtfReader::AppendToMarker(std::string_view utf8) {
  if (done_ || utf8.empty()) return;
  para_.list_marker += utf8;
  const CharFormat& format = state().chr;
  if (marker_runs_.empty() || !(marker_runs_.back().format == format)) {
    marker_runs_.emplace_back();
    marker_runs_.back().format = format;
    Spend(kElementCost);
  }
  marker_runs_.back().text += utf8;
  Spend(2 * utf8.size());
}

void RtfReader::FinishParagraph(int level) {
  FlushPending();
  const State& s = state();
  para_.format = s.para;
  para_.page_break_before = para_.page_break_before || s.page_break_before;
  // Trimming comes before numbering, because NumberParagraph fills in only an empty marker: one of
  // blanks alone must count as empty.
  TrimMarker(para_.list_marker);
  NumberParagraph(s);
  Spend(kElementCost + para_.format.tab_stops.size() * sizeof(int));
  tables_.AddParagraph(std::move(para_), level);
  para_ = Paragraph{};
  marker_runs_.clear();
  // The index refers to the runs of the paragraph just handed over; kept, it could match a run of
  // the next one.
  last_picture_run_.reset();
  format_dirty_ = true;
}

void RtfReader::FinishCell(int level) {
  // A cell gets at least one paragraph, even a blank one; once it has some, a para_ without
  // content adds no other.
  if (HasContent(para_) || tables_.CellIsEmpty(level)) FinishParagraph(level);
  tables_.EndCell(level);
  Spend(kElementCost);
}

void RtfReader::FinishRow(int level) {
  // What is left after the row's last cell end is closed as one more cell; with nothing left, the
  // row ends directly.
  if (HasContent(para_) || !tables_.CellIsEmpty(level)) FinishCell(level);
  tables_.EndRow(level);
  Spend(kElementCost);
}

}  // namespace korset::richtext::rtf
