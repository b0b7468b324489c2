// SPDX-License-Identifier: MIT
#include "shell/player_app.h"

#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QTimer>
#include <cstdio>

#include "actions/dispatcher.h"
#include "appfile/app_file.h"
#include "appfile/startup_settings.h"
#include "browser/browser_module.h"
#include "forms/form.h"
#include "shell/headless_host.h"
#include "shell/main_window.h"
#include "shell/player_application.h"
#include "shell/program_gate.h"
#include "shell/program_question.h"
#include "shell/qt_host.h"
#include "shell/script_runner.h"
#include "shell/shell.h"

namespace korset::ui {
namespace {

constexpr int kExitStartFailed = 2;

// Faces of the authoring tool's desktop and the metric-compatible ones here.
void SubstituteFonts() {
  QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
  QFont::insertSubstitution("MS Shell Dlg", "Liberation Sans");
  QFont::insertSubstitution("Microsoft Sans Serif", "Liberation Sans");
  QFont::insertSubstitution("Arial", "Liberation Sans");
  QFont::insertSubstitution("Helvetica", "Liberation Sans");
  QFont::insertSubstitution("Times New Roman", "Liberation Serif");
  QFont::insertSubstitution("Courier New", "Liberation Mono");
  QFont::insertSubstitution("Courier", "Liberation Mono");
}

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

int RunApplication(PlayerApplication& qapp, Shell& shell, QtHost& host, HeadlessHost* headless,
                   Application app, const Options& options) {
  Player player(std::move(app), options.app_dir, host, options.codec);
  shell.set_player(&player);
  struct Unset {
    Shell& shell;
    ~Unset() { shell.set_player(nullptr); }
  } unset{shell};
  if (options.trace)
    player.SetTrace([](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });

  int status = 0;
  {
    MainWindow window(shell);
    window.ShowAtStart();
    // The open name runs once the window is up, before the loop.
    const std::string on_open = player.app().header.on_open;
    if (!on_open.empty()) RunNamed(player, window.main_child()->handle(), on_open);

    std::unique_ptr<ScriptRunner> script;
    if (options.script) {
      script = std::make_unique<ScriptRunner>(shell, window, *options.script, headless);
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

int RunPlayer(const Options& options) {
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
    qInstallMessageHandler(QuietOffscreenMessages);
  }
  BrowserModule::PrepareProcess(options.headless);
  int argc = 1;
  char name[] = "korset";
  char* argv[] = {name, nullptr};
  PlayerApplication qapp(argc, argv);
  QApplication::setApplicationName("korset");
  SubstituteFonts();

  Shell shell(options);
  // A headless run logs what would block or reach outside it; its script
  // answers the file dialogs.
  HeadlessHost* headless = nullptr;
  std::unique_ptr<QtHost> host_owner;
  if (options.headless) {
    auto h = std::make_unique<HeadlessHost>(shell);
    headless = h.get();
    host_owner = std::move(h);
  } else {
    host_owner = std::make_unique<QtHost>(shell);
  }
  QtHost& host = *host_owner;

  // The settings file names the application file; failing either is
  // error 2, and the player ends.
  ApplicationLocation where = LocateApplicationFile(options.app_dir, options.codec);
  Application app;
  LoadResult loaded;
  if (where.ok) loaded = LoadApplicationFile(where.app_file, app);
  if (!where.ok || !loaded.ok) {
    std::fprintf(stderr, "korset: %s\n", (where.ok ? loaded.message : where.message).c_str());
    host.ShowErrorBox(where.ok ? loaded.error_id : kErrorReadDataFile);
    return options.script ? kExitStartFailed : 0;
  }

  // Every program the application starts is first put to the user, unless
  // an answer for this application was kept.
  host.set_programs(std::make_unique<ProgramGate>(
      ProgramAnswers(ProgramAnswers::DefaultFile()), where.app_file,
      [&shell, app_file = where.app_file](const ProgramRequest& request) {
        return AskToStartProgram(shell.main_window(), app_file, request);
      }));

  qapp.set_out_of_memory([&host] { host.ShowErrorBox(kErrorAllocateMemory); });
  try {
    return RunApplication(qapp, shell, host, headless, std::move(app), options);
  } catch (const std::bad_alloc&) {
    // Out of memory while the main window and its forms were made, before
    // the loop: the user is told, and the player ends as after a failed start.
    std::fprintf(stderr, "korset: out of memory while starting the application\n");
    host.ShowErrorBox(kErrorAllocateMemory);
    return options.script ? kExitStartFailed : 0;
  }
}

}  // namespace korset::ui
