// SPDX-License-Identifier: MIT
// Programs an application starts: the answers kept per application, the
// gate that asks, and the Qt host that starts only what the user allowed.

#include "shell/program_gate.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <deque>
#include <vector>

#include "actions/app_ops.h"
#include "actions/dispatcher.h"
#include "shell/qt_host.h"
#include "shell/shell.h"
#include "support/make_records.h"
#include "support/temp_dir.h"
#include "ui/ui_fixture.h"

namespace korset::ui {
namespace {

using A = ProgramAnswer;

ProgramRequest Program(QString program, QStringList arguments = {}) {
  return ProgramRequest{std::move(program), std::move(arguments), {}};
}

class Programs : public ::testing::Test {
 protected:
  void SetUp() override {
    app_file_ = dir_.Write("app/app.dat", "");
    other_file_ = dir_.Write("other/app.dat", "");
  }
  QString IniFile() const {
    return QString::fromStdString((dir_.path() / "programs.ini").string());
  }

  /// A gate for `app_file` whose asker gives `answers` in turn and records
  /// what it was asked.
  ProgramGate Gate(std::deque<A> answers, const std::filesystem::path& app_file) {
    return ProgramGate(ProgramAnswers(IniFile()), app_file,
                       [this, answers](const ProgramRequest& r) mutable {
                         asked_.push_back(r);
                         A a = answers.front();
                         answers.pop_front();
                         return a;
                       });
  }

  korset::testing::TempDir dir_{"programs"};
  std::filesystem::path app_file_, other_file_;
  std::vector<ProgramRequest> asked_;
};

TEST_F(Programs, OnlyAlwaysAndNeverAreKeptEachForItsOwnApplication) {
  ProgramAnswers answers(IniFile());
  answers.Remember(app_file_, A::RunOnce);
  answers.Remember(other_file_, A::NotNow);
  EXPECT_EQ(answers.Remembered(app_file_), std::nullopt);
  EXPECT_EQ(answers.Remembered(other_file_), std::nullopt);

  answers.Remember(app_file_, A::Always);
  answers.Remember(other_file_, A::Never);
  // Another player reading the same file, and the same file reached by
  // another spelling of its path, find the same answers.
  ProgramAnswers later(IniFile());
  EXPECT_EQ(later.Remembered(app_file_), A::Always);
  EXPECT_EQ(later.Remembered(dir_.path() / "other/../app/./app.dat"), A::Always);
  EXPECT_EQ(later.Remembered(other_file_), A::Never);
  later.Remember(app_file_, A::Never);
  EXPECT_EQ(answers.Remembered(app_file_), A::Never);

  // Moved, the application is a stranger again.
  std::filesystem::rename(app_file_, dir_.path() / "moved.dat");
  EXPECT_EQ(later.Remembered(dir_.path() / "moved.dat"), std::nullopt);
}

TEST_F(Programs, TheGateAsksUntilAnAnswerIsKept) {
  const struct {
    A first;
    bool first_starts;
    bool asked_again;  ///< the next start asks once more
    bool next_starts;  ///< what the next start does (its asker says "run once")
  } cases[] = {
      {A::RunOnce, true, true, true},
      {A::NotNow, false, true, true},
      {A::Always, true, false, true},
      {A::Never, false, false, false},
  };
  for (const auto& c : cases) {
    korset::testing::TempDir own{"programs-case"};
    const std::filesystem::path app = own.Write("app.dat", "");
    asked_.clear();
    ProgramGate gate = Gate({c.first, A::RunOnce}, app);
    EXPECT_EQ(gate.MayStart(Program("editor", {"notes.txt"})), c.first_starts)
        << static_cast<int>(c.first);
    // A new gate: what counts is what was kept, not what the gate saw.
    ProgramGate next = Gate({A::RunOnce}, app);
    EXPECT_EQ(next.MayStart(Program("editor")), c.next_starts) << static_cast<int>(c.first);
    EXPECT_EQ(asked_.size(), c.asked_again ? 2u : 1u) << static_cast<int>(c.first);
  }
}

TEST_F(Programs, NothingIsAskedForAnEmptyCommandOrWhileTheQuestionIsOpen) {
  bool nested_started = true;
  ProgramGate* self = nullptr;
  ProgramGate gate(ProgramAnswers(IniFile()), app_file_, [&](const ProgramRequest& r) {
    asked_.push_back(r);
    // Names running under the question ask for another program.
    nested_started = self->MayStart(Program("second"));
    return A::RunOnce;
  });
  self = &gate;
  EXPECT_FALSE(gate.MayStart(ProgramRequest{}));
  EXPECT_TRUE(asked_.empty());
  EXPECT_TRUE(gate.MayStart(Program("first")));
  EXPECT_FALSE(nested_started);
  ASSERT_EQ(asked_.size(), 1u);
  EXPECT_EQ(asked_[0].program, "first");
}

TEST_F(Programs, AHeadlessRunLogsTheCommandAndNeitherAsksNorStarts) {
  Application app;
  app.text_vars = {korset::testing::MakeTextVar("CMD", 500, "rm -rf \"my files\"")};
  app.actions = {korset::testing::MakeAction("go", 153, "CMD")};
  testing::RunningPlayer p(std::move(app));
  p.host().set_programs(std::make_unique<ProgramGate>(Gate({A::Always}, app_file_)));
  RunNamed(p.player(), p.main_form().handle(), "go");
  EXPECT_TRUE(asked_.empty());
  EXPECT_EQ(p.log(), QStringList{"run program \"rm -rf \\\"my files\\\"\""});
}

// Answers about files outside the folder are kept beside those about
// programs, in the same file and group, and neither stands for the other.
TEST_F(Programs, OutsideFileAnswersAreKeptBesideProgramAnswers) {
  ProgramAnswers programs(IniFile());
  ProgramAnswers files(IniFile(), ProgramAnswers::kOutsideFiles);
  programs.Remember(app_file_, A::Always);
  EXPECT_EQ(files.Remembered(app_file_), std::nullopt);
  files.Remember(app_file_, A::Never);
  EXPECT_EQ(programs.Remembered(app_file_), A::Always);
  EXPECT_EQ(files.Remembered(app_file_), A::Never);
  QFile ini_file(IniFile());
  ASSERT_TRUE(ini_file.open(QIODevice::ReadOnly));
  const QString ini = QString::fromUtf8(ini_file.readAll());
  EXPECT_EQ(ini.count('['), 1) << ini.toStdString();  // one group for the application

  std::vector<std::pair<std::filesystem::path, FileAccess>> asked;
  auto gate = [&](std::deque<A> answers) {
    return OutsideFileGate(ProgramAnswers(IniFile(), ProgramAnswers::kOutsideFiles), other_file_,
                           [&asked, answers](const std::filesystem::path& f, FileAccess a) mutable {
                             asked.emplace_back(f, a);
                             A answer = answers.front();
                             answers.pop_front();
                             return answer;
                           });
  };
  OutsideFileGate first = gate({A::RunOnce, A::Always});
  EXPECT_TRUE(first.MayUse("/etc/hostname", FileAccess::Read));
  EXPECT_TRUE(first.MayUse("/etc/hostname", FileAccess::Write));  // once was once: asked again
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[1], std::make_pair(std::filesystem::path("/etc/hostname"), FileAccess::Write));
  // "Always" was kept: a later run asks nothing.
  OutsideFileGate later = gate({A::Never});
  EXPECT_TRUE(later.MayUse("/etc/passwd", FileAccess::Write));
  EXPECT_EQ(asked.size(), 2u);
  // Without a gate the Qt host allows nothing.
  Options options;
  Shell shell(options);
  QtHost host(shell);
  EXPECT_FALSE(host.MayUseOutsideFile("/etc/passwd", FileAccess::Read));
}

// The host starts what was allowed, with the words the user was shown.
class HostPrograms : public Programs {
 protected:
  void SetUp() override {
    Programs::SetUp();
    options_.app_dir = dir_.path();
    dir_.Write("Read Me.TXT", "hello");
    Application app;
    app.text_vars = {korset::testing::MakeTextVar("CMD", 500)};
    player_ = std::make_unique<Player>(std::move(app), dir_.path(), host_, options_.codec);
    shell_.set_player(player_.get());
  }
  void TearDown() override { shell_.set_player(nullptr); }

  void Run(const std::string& command) {
    FindByName(player_->app().text_vars, "CMD")->data = command;
    RunProgram(*player_, "CMD");
  }
  static bool Appears(const std::filesystem::path& file) {
    QElapsedTimer waited;
    waited.start();
    while (!std::filesystem::exists(file) && waited.elapsed() < 10000) QThread::msleep(10);
    return std::filesystem::exists(file);
  }

  Options options_;
  Shell shell_{options_};
  QtHost host_{shell_};
  std::unique_ptr<Player> player_;
};

TEST_F(HostPrograms, AnAllowedProgramStartsWithTheArgumentsTheUserWasShown) {
  host_.set_programs(std::make_unique<ProgramGate>(Gate({A::RunOnce}, app_file_)));
  const std::string spaced = (dir_.path() / "a b").string();
  const std::string plain = (dir_.path() / "c").string();
  Run("touch \"" + spaced + "\" " + plain);
  ASSERT_EQ(asked_.size(), 1u);
  EXPECT_EQ(asked_[0].program, "touch");
  EXPECT_EQ(asked_[0].arguments,
            QStringList({QString::fromStdString(spaced), QString::fromStdString(plain)}));
  EXPECT_FALSE(asked_[0].is_document());
  EXPECT_TRUE(Appears(spaced));
  EXPECT_TRUE(Appears(plain));
}

TEST_F(HostPrograms, ADocumentOfTheDirectoryIsAskedForAsADocument) {
  host_.set_programs(std::make_unique<ProgramGate>(Gate({A::Never}, app_file_)));
  Run("\"read me.txt\"");
  ASSERT_EQ(asked_.size(), 1u);
  EXPECT_TRUE(asked_[0].is_document());
  EXPECT_EQ(asked_[0].document, QString::fromStdString((dir_.path() / "Read Me.TXT").string()));
  EXPECT_TRUE(asked_[0].program.isEmpty());
  // "Never" holds for programs too, without a question.
  Run("touch " + (dir_.path() / "x").string());
  EXPECT_EQ(asked_.size(), 1u);
}

}  // namespace
}  // namespace korset::ui
