// SPDX-License-Identifier: MIT
#pragma once

// The web browser a browser control holds. It lives in a module of its own
// (korset_browser, built on Qt WebEngine), loaded when the first browser is
// created, so that the player binary never needs the browser engine's
// libraries and an application without a browser starts none of its
// processes. This header is all the player knows of it.

#include <QString>
#include <functional>

class QPrinter;
class QWidget;

namespace korset::ui {

/// A box a page asks for: its alert(), confirm() or prompt(), or the file
/// chooser of its file input (or a file it saves).
struct PageBox {
  enum class Kind { Alert, Confirm, Prompt, File } kind = Kind::Alert;
  /// The page's title, for the box's caption.
  QString caption;
  /// What the page says; nothing for the file chooser.
  QString text;
  /// A prompt's answer before the user changes it.
  QString value;
  /// What the file chooser chooses: a file to read, a folder to read, or
  /// a file to write.
  enum class Choice { Open, Folder, Save } choice = Choice::Open;
};

/// How a page's box was answered: OK (a prompt's text or the file chosen in
/// `value`) or cancelled. An alert has only OK.
struct PageBoxAnswer {
  bool accepted = false;
  QString value;
};

/// What shows the player's boxes for a page (the desktop's, or a headless
/// run's log and script).
class PageBoxes {
 public:
  virtual ~PageBoxes() = default;
  /// The answer to `box`, asked by the page of the browser `browser`. The
  /// event loop may run meanwhile; a box whose browser goes is cancelled.
  virtual PageBoxAnswer ShowPageBox(QWidget& browser, const PageBox& box) = 0;
};

/// What a browser tells the control that holds it, as it happens.
class BrowserEvents {
 public:
  virtual ~BrowserEvents() = default;
  /// The text a status line would show: the address of the link under the
  /// pointer, empty when it leaves the link.
  virtual void StatusTextChanged(const QString& text) = 0;
  virtual void DownloadBegan() = 0;
  /// The page finished loading (or failed to) at `location`.
  virtual void DownloadCompleted(const QString& location) = 0;
  virtual void TitleChanged(const QString& title) = 0;
  /// The page's history changed: where the browser can go now.
  virtual void HistoryChanged(bool can_go_back, bool can_go_forward) = 0;
  /// Something the page asked for was refused (a download, a file outside
  /// the application directory); one line for the log.
  virtual void Refused(const QString& what) = 0;
  /// The page waits for the answer to `box`. The event loop may run until
  /// it comes, and the view may be let go meanwhile: it is deleted once the
  /// box is answered, never under it.
  virtual PageBoxAnswer PageBoxAsked(const PageBox& box) = 0;
};

/// What a browser may do beyond showing pages.
struct BrowserRules {
  /// Whether a page may read the local file at the absolute `path`.
  std::function<bool(const QString& path)> may_read_file;
};

/// One browser view, a child widget of the control.
class BrowserView {
 public:
  virtual ~BrowserView() = default;
  virtual QWidget* widget() = 0;
  /// Goes to `address`: a URL, or what a user would type in an address bar.
  virtual void Navigate(const QString& address) = 0;
  virtual void Back() = 0;
  virtual void Forward() = 0;
  virtual void Reload() = 0;
  virtual void Stop() = 0;
  /// Prints the page shown on `printer`; returns once it is printed, the
  /// event loop running meanwhile. False when printing failed.
  virtual bool Print(QPrinter& printer) = 0;
  /// Prints the page shown into the PDF file that `printer` writes, on the
  /// pages it was set up for (size, orientation, margins, range), the same
  /// way. The browser writes the file itself, so its text stays text.
  virtual bool PrintToPdf(const QPrinter& printer) = 0;
  /// Runs the event loop until the page last loaded has been drawn on the
  /// screen, at most `ms` milliseconds: a picture taken then shows it.
  virtual void WaitUntilDrawn(int ms) = 0;
};

/// The module's browser engine: one private (off-the-record) profile for
/// all the views of a run.
class BrowserEngine {
 public:
  virtual ~BrowserEngine() = default;
  /// A new view inside `parent`, reporting to `events` (which outlives it).
  virtual BrowserView* CreateView(QWidget* parent, BrowserEvents& events,
                                  const BrowserRules& rules) = 0;
};

/// The one function the module exports: a new engine, owned by the caller.
using BrowserEngineFactory = BrowserEngine* (*)();
inline constexpr char kBrowserEngineFactory[] = "korset_browser_create";

}  // namespace korset::ui
