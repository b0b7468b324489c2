// SPDX-License-Identifier: MIT
#include "shell/player_app.h"

#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QTimer>
#include <cstdio>
#include <string>
#include <vector>

#include "actions/browser_ops.h"
#include "actions/dispatcher.h"
#include "appfile/app_file.h"
#include "appfile/startup_settings.h"
#include "browser/browser_module.h"
#include "forms/form.h"
#include "platform/string_table.h"
#include "shell/app_opening.h"
#include "shell/application_chooser.h"
#include "shell/headless_host.h"
#include "shell/main_window.h"
#include "shell/player_application.h"
#include "shell/player_look.h"
#include "shell/player_menu.h"
#include "shell/program_gate.h"
#include "shell/program_question.h"
#include "shell/qt_host.h"
#include "shell/recent_applications.h"
#include "shell/screen_fit.h"
#include "shell/script_player.h"
#include "shell/shell.h"

namespace korset::ui {
namespace {

constexpr int kExitStartFailed = 2;
constexpr char kNoDisplay[] = "korset: no display: use --headless, or set DISPLAY\n";

// The offscreen platform reports what it cannot do with every window; a
// headless run has no use for that.
// The browser engine describes its graphics set-up, too, and says it runs
// in software and without its sandbox where the player asked it to.
void QuietOffscreenMessages(QtMsgType type, const QMessageLogContext& context,
                            const QString& message) {
  if (message.startsWith("This plugin does not support")) return;
  if (type == QtInfoMsg && context.category &&
      std::string_view(context.category) == "qt.webenginecontext")
    return;
  if (const QString m = message.trimmed();
      m == "Sandboxing disabled by user." || m == "No suitable graphics backend found")
    return;
  std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
  if (type == QtFatalMsg) std::abort();
}

// Whether the window system was named (-platform, QT_QPA_PLATFORM) rather
// than taken from the session.
bool PlatformNamed(const Options& options) {
  for (const std::string& arg : options.qt_arguments)
    if (arg == "-platform") return true;
  return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

bool SessionHasDisplay() {
  return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// While the QApplication is made, a window system that cannot be started
// ends the player with one line instead of Qt's abort; the plugins' own
// messages on the way there are left out.
void StartupMessages(QtMsgType type, const QMessageLogContext& context, const QString& message,
                     const char* fatal_line) {
  if (type == QtFatalMsg) {
    std::fputs(fatal_line, stderr);
    std::_Exit(kExitStartFailed);
  }
  if (context.category && QByteArray(context.category).startsWith("qt.qpa")) return;
  std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

void NoDisplayMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  StartupMessages(type, context, message, kNoDisplay);
}

void NamedPlatformMessages(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
  StartupMessages(type, context, message,
                  "korset: the window system named by -platform or QT_QPA_PLATFORM could not be "
                  "started\n");
}

int RunApplication(PlayerApplication& qapp, Shell& shell, QtHost& host, HeadlessHost* headless,
                   Application app, const Options& options) {
  Player player(std::move(app), options.app_dir, host, options.codec);
  shell.set_player(&player);
  struct Unset {
    Shell& shell;
    ~Unset() { shell.set_player(nullptr); }
  } unset{shell};
  MainWindow* traced = nullptr;
  if (options.trace)
    player.SetTrace([&traced](const std::string& line) {
      std::fprintf(stderr, "%s\n", line.c_str());
      if (traced) traced->player_menu()->AddTraceLine(QString::fromUtf8(line));
    });

  int status = 0;
  {
    MainWindow window(shell);
    traced = &window;
    struct Untrace {
      MainWindow*& traced;
      ~Untrace() { traced = nullptr; }
    } untrace{traced};
    window.ShowAtStart();
    // The open name runs once the window is up, before the loop.
    const std::string on_open = player.app().header.on_open;
    if (!on_open.empty()) RunNamed(player, window.main_child()->handle(), on_open);

    std::unique_ptr<ScriptPlayer> script;
    if (options.script) {
      script = std::make_unique<ScriptPlayer>(shell, window, *options.script, headless);
      // The run ends every loop, the dialogs' ones as well, however many
      // are open when its last line is done.
      QTimer::singleShot(0, script.get(), [&] {
        script->Start([&](int s) {
          status = s;
          QCoreApplication::exit(0);
        });
      });
    }
    QObject::connect(&qapp, &QApplication::lastWindowClosed, &qapp, &QApplication::quit);
    qapp.exec();
  }
  return status;
}

}  // namespace

int RunPlayer(const Options& given) {
  Options options = given;
  const bool platform_named = PlatformNamed(options);
  if (!options.headless && !platform_named && !SessionHasDisplay()) {
    std::fputs(kNoDisplay, stderr);
    return kExitStartFailed;
  }
  if (options.headless) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
      QByteArray dir =
          QDir::tempPath().toLocal8Bit() + "/korset-runtime-" + QByteArray::number(getuid());
      QDir().mkpath(QString::fromLocal8Bit(dir));
      QFile::setPermissions(QString::fromLocal8Bit(dir), QFileDevice::ReadOwner |
                                                             QFileDevice::WriteOwner |
                                                             QFileDevice::ExeOwner);
      qputenv("XDG_RUNTIME_DIR", dir);
    }
  }
  // Qt's own options go to Qt; a headless run keeps its offscreen platform.
  std::vector<std::string> qt_args{"korset"};
  for (std::size_t i = 0; i + 1 < options.qt_arguments.size(); i += 2) {
    if (options.headless && options.qt_arguments[i] == "-platform") continue;
    qt_args.push_back(options.qt_arguments[i]);
    qt_args.push_back(options.qt_arguments[i + 1]);
  }
  std::vector<char*> argv;
  for (std::string& arg : qt_args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  int argc = static_cast<int>(qt_args.size());
  qInstallMessageHandler(platform_named && !options.headless ? NamedPlatformMessages
                                                             : NoDisplayMessages);
  // A named application is read before Qt starts, so that only one with a
  // browser (or one still to be chosen) has Qt set up for the browser.
  const bool ask = AsksForApplication(options);
  std::optional<TriedApplication> named;
  if (!ask) named = TryApplication(options.app_path.value_or("."), options.codec);
  BrowserModule::PrepareProcess(options.headless,
                                ask || (named->opened && HasBrowserControl(named->opened->app)));
  PlayerApplication qapp(argc, argv.data());
  // Everything is drawn `scale` times as large by Qt's own scaling, set in
  // the process and not in its environment, so that the programs the
  // application starts are not scaled: the designed sizes stay what the
  // application works with.
  SetScale(options.scale);
  qInstallMessageHandler(options.headless ? QuietOffscreenMessages : nullptr);
  QApplication::setApplicationName("korset");
  // Lets the desktop match the windows to the installed launcher and icon.
  QGuiApplication::setDesktopFileName(KORSET_APP_ID);
  ApplyPlayerLook(NamesAvailableStyle(qt_args));

  // The application: the one named, else the current directory's, else
  // the one the user chooses (a headless run has no one to ask).
  RecentApplications recent(RecentApplications::DefaultFile());
  AppOpening with;
  // The chooser, too, is drawn as large as asked and as fits the screen.
  with.choose = [&recent, &options] {
    return ChooseApplication(recent.List(), nullptr, [&options](QSize size) {
      SetScale(ChooseScale(options, size, ScreenRoom(false)).scale);
    });
  };
  with.tell = [&options](const EngineError& problem) {
    // The box keeps its text; the line beneath it, also on standard error,
    // names the file and why.
    const std::string text(StringTableText(problem.error_id));
    const std::string detail = problem.Detail();
    std::fprintf(stderr, "korset: %s: %s\n", text.c_str(), detail.c_str());
    Shell bare(options);
    std::unique_ptr<QtHost> box =
        options.headless ? std::make_unique<HeadlessHost>(bare) : std::make_unique<QtHost>(bare);
    box->ShowStartErrorBox(problem.error_id, QString::fromStdString(detail));
  };
  // Test runs and scripted ones are no applications the user played.
  if (!options.headless && !options.script) with.recent = &recent;
  with.tried = std::move(named);
  bool failed = false;
  std::optional<OpenedApplication> opened = OpenApplication(options, ask, with, failed);
  if (!opened) return failed ? kExitStartFailed : 0;
  options.app_dir = opened->dir;
  Application app = std::move(opened->app);
  // Now that its size is known, the main window is drawn as large as it
  // may be and still fit the screen.
  const ScaleChoice scale = ChooseScale(options, MainWindowNeeds(app.header, options.fullscreen),
                                        ScreenRoom(options.fullscreen));
  if (!scale.note.empty()) std::fprintf(stderr, "%s\n", scale.note.c_str());
  options.scale = scale.scale;
  SetScale(options.scale);
  const std::filesystem::path app_file = opened->app_file;

  Shell shell(options);
  // A headless run logs what would block or reach outside it; its script
  // answers the file dialogs.
  HeadlessHost* headless = nullptr;
  std::unique_ptr<QtHost> host_owner;
  if (options.headless) {
    auto h = std::make_unique<HeadlessHost>(shell);
    h->set_allow_outside_files(options.allow_outside_files);
    headless = h.get();
    host_owner = std::move(h);
  } else {
    host_owner = std::make_unique<QtHost>(shell);
  }
  QtHost& host = *host_owner;

  // Every program the application starts is first put to the user, unless
  // an answer for this application was kept.
  host.set_programs(std::make_unique<ProgramGate>(
      ProgramAnswers(ProgramAnswers::DefaultFile()), app_file,
      [&shell, app_file](const ProgramRequest& request) {
        return AskToStartProgram(shell.main_window(), app_file, request);
      }));
  // So is every file outside its folder that it reads or writes.
  host.set_outside_files(std::make_unique<OutsideFileGate>(
      ProgramAnswers(ProgramAnswers::DefaultFile(), ProgramAnswers::kOutsideFiles), app_file,
      [&shell, app_file](const std::filesystem::path& file, FileAccess access) {
        return AskToUseOutsideFile(shell.main_window(), app_file, file, access);
      }));

  qapp.set_out_of_memory([&host] { host.ShowErrorBox(kErrorAllocateMemory); });
  try {
    return RunApplication(qapp, shell, host, headless, std::move(app), options);
  } catch (const std::bad_alloc&) {
    // Out of memory while the main window and its forms were made, before
    // the loop: the user is told, and the player ends as after a failed start.
    with.tell(
        EngineError{kErrorAllocateMemory, app_file, "out of memory while its forms were made"});
    return kExitStartFailed;
  }
}

}  // namespace korset::ui
