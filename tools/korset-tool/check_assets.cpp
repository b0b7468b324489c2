// SPDX-License-Identifier: MIT
// Files of the application directory that the header, the forms and the
// controls name. A missing file never stops the player: the picture, sound
// or list is simply absent, which is easy to miss until the application
// ships.

#include <optional>
#include <string>

#include "appfile/control_traits.h"
#include "appfile/limits.h"
#include "appfile/reserved_names.h"
#include "check_passes.h"
#include "images/animation_list.h"
#include "platform/app_path.h"
#include "platform/line_list.h"

namespace korset::tool {
namespace {

// Form backgrounds are loaded only while `bitmap_background` is 1; a named
// file that is not used is still worth knowing about, but is no error.
template <class R>
void CheckBackground(const Site& site, const R& form) {
  if (form.bitmap_background == 1) {
    if (form.background_bitmap.empty())
      site.Report(Severity::Error,
                  "bitmap_background is 1 but background_bitmap is empty: the form shows no "
                  "background");
    else
      site.ExpectFile("background_bitmap", form.background_bitmap);
  } else {
    site.ExpectFile("background_bitmap", form.background_bitmap, Severity::Warning,
                    "it is not shown while bitmap_background is not 1");
  }
}

// The animation list: one bitmap per line, up to the first empty line. A
// last line without its line feed and names ending in a carriage return
// (a list written with CR LF) give frames that never load.
void CheckAnimation(const Site& site, const ControlRec& c) {
  if (c.name.empty()) return;  // an unnamed control has no list to read
  const std::string list = c.name + ".ANM";
  if (!c.content.empty() && !EqualIgnoringCase(site.cx.Utf8(c.content), site.cx.Utf8(c.name)))
    site.Report(Severity::Warning, "content " + site.cx.Quoted(c.content) +
                                       " is not used: the frames are read from " +
                                       site.cx.Quoted(list) + ", named after the control");
  if (!site.ExpectFile("animation list", list, Severity::Error, "the animation shows nothing"))
    return;
  std::optional<std::string> bytes = site.cx.ReadAppFile(list, limits::kMaxAnimationListFile);
  if (!bytes) {
    site.Report(Severity::Error, "animation list " + site.cx.Quoted(list) + " cannot be read");
    return;
  }
  std::vector<std::string> frames = ReadAnimationList(*bytes);
  LineListRules keep_last = kAnimationListRules;
  keep_last.keep_unterminated_last_line = true;
  std::vector<std::string> with_last = ReadLineList(*bytes, keep_last);
  if (with_last.size() > frames.size())
    site.Report(Severity::Warning, "the last line of " + site.cx.Quoted(list) +
                                       " has no line feed, so its frame " +
                                       site.cx.Quoted(with_last.back()) + " is not used");
  for (const std::string& frame : frames) {
    if (!frame.empty() && frame.back() == '\r') {
      site.Report(Severity::Error, "frame " + site.cx.Quoted(frame) + " of " +
                                       site.cx.Quoted(list) +
                                       " ends in a carriage return and never loads; write the list "
                                       "with line feeds only");
      continue;
    }
    site.ExpectFile("frame of " + site.cx.Quoted(list), frame);
  }
}

// The files a control names, as its kind's traits list them.
void CheckControlFiles(const Site& site, const ControlRec& c) {
  const ControlKindTraits* t = TraitsOf(c.kind);
  if (!t) return;
  if (t->content == ContentIs::AnimationList) CheckAnimation(site, c);
  if (ContentIsFile(c)) site.ExpectFile(t->content_label, c.content);
  for (const KindFile& f : t->files)
    if (f.field) site.ExpectFile(f.label, c.*f.field);
  if (t->sounds != ClickSounds::None) site.ExpectFile("alt_name (sound)", c.alt_name);
  if (t->sounds == ClickSounds::AltNameOrEntrySound && c.entry_sound != 0)
    site.ExpectFile("click sound", kDefaultClickSound, Severity::Error,
                    "it is played on a click while entry_sound is set");
}

}  // namespace

void CheckAssetFiles(CheckContext& cx) {
  const Application& app = cx.app();
  Site header{cx, "header", 0, ""};
  CheckBackground(header, app.header);
  header.ExpectFile("icon_bitmap", app.header.icon_bitmap);
  for (std::size_t i = 0; i < app.dialogs.size(); ++i)
    CheckBackground(Site{cx, "dialogs", i, app.dialogs[i].name}, app.dialogs[i]);
  for (std::size_t i = 0; i < app.windows.size(); ++i)
    CheckBackground(Site{cx, "windows", i, app.windows[i].name}, app.windows[i]);
  for (std::size_t i = 0; i < app.controls.size(); ++i)
    CheckControlFiles(Site{cx, "controls", i, app.controls[i].name}, app.controls[i]);
}

}  // namespace korset::tool
