// SPDX-License-Identifier: MIT
#include "state/ask_user.h"

namespace korset {
namespace {

// Puts one question to a host that answers later; its answer when the host
// gave it during the call.
template <class Call>
std::pair<WaitId, std::optional<UserAnswer>> PutQuestion(Player& p, Call call) {
  const WaitId id = p.waits().Open();
  const WaitId outer = p.host().asking();
  p.host().set_asking(id);
  call();
  p.host().set_asking(outer);
  return {id, p.waits().AnswerOf(id)};
}

// A box, a printer dialog or a program question: nothing of the action
// depends on the answer, the rest of its run does.
template <class Call>
void Show(Player& p, Call call) {
  if (!p.host().AnswersLater()) return call();
  auto [id, answer] = PutQuestion(p, call);
  if (answer || !p.waits().in_scope()) {
    p.waits().Forget(id);
    return;
  }
  p.waits().NoteShown(id);
}

// A question whose answer the action needs: `now` asks a host that answers
// at once; `later` puts it to one that answers later.
template <class Now, class Later>
UserAnswer Ask(Player& p, Now now, Later later, UserAnswer unanswered) {
  if (!p.host().AnswersLater()) return now();
  UserWaits& waits = p.waits();
  if (std::optional<UserAnswer> replayed = waits.TakeReplayed()) return *replayed;
  auto [id, answer] = PutQuestion(p, later);
  if (answer) {
    waits.Forget(id);
    waits.KeepAnswer(*answer);
    return *answer;
  }
  // Outside a run nobody can wait for the answer: the question counts as
  // cancelled.
  if (!waits.in_action()) {
    waits.Forget(id);
    return unanswered;
  }
  throw AskedLater{id};
}

}  // namespace

void AskMessageBox(Player& p, WindowHandle owner, std::string_view text, std::string_view caption,
                   MessageIcon icon) {
  Show(p, [&] { p.host().ShowMessageBox(owner, text, caption, icon); });
}

void AskErrorBox(Player& p, int id) {
  Show(p, [&] { p.host().ShowErrorBox(id); });
}

void AskNotSavedBox(Player& p, std::string_view text) {
  Show(p, [&] { p.host().ShowNotSavedBox(text); });
}

std::optional<std::string> AskFile(Player& p, FileDialog kind, WindowHandle owner,
                                   std::string_view title, std::string_view filter_description,
                                   std::string_view filter_pattern, std::string_view initial_name) {
  auto call = [&] {
    return p.host().ChooseFile(kind, owner, title, filter_description, filter_pattern,
                               initial_name);
  };
  return Ask(
             p,
             [&] {
               return UserAnswer{true, call()};
             },
             [&] { call(); }, UserAnswer{false, std::nullopt})
      .file;
}

bool AskOutsideFile(Player& p, const std::filesystem::path& file, FileAccess access) {
  auto call = [&] { return p.host().MayUseOutsideFile(file, access); };
  return Ask(
             p,
             [&] {
               return UserAnswer{call(), std::nullopt};
             },
             [&] { call(); }, UserAnswer{false, std::nullopt})
      .yes;
}

void AskDialog(Player& p, const DialogRec& dialog, WindowHandle owner, bool modal) {
  if (!modal) return p.host().OpenDialog(dialog, owner);
  Show(p, [&] { p.host().OpenDialog(dialog, owner); });
}

void AskPrint(Player& p, const ControlRec& control, const PrintRequest& request) {
  Show(p, [&] { p.host().Print(control, request); });
}

void AskRunProgram(Player& p, std::string_view command_line) {
  Show(p, [&] { p.host().RunProgram(command_line); });
}

}  // namespace korset
