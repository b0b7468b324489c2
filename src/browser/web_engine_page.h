// SPDX-License-Identifier: MIT
#pragma once

// The page of a browser view: what it may reach, and the boxes it asks for.
//
// A local page (a file: URL) may read the application's files, so neither
// it nor its frames may reach a remote address by themselves: its requests
// for one are refused (WebSocket included, the top page's own navigation
// excepted, which the engine allows only on a user's gesture), a new window
// it asks for without a user's gesture opens only another local page, and
// it has no WebRTC connections (whose packets go to any address). A page
// the user went to is a page like any other.
//
// The page's alert(), confirm() and prompt() and its file chooser are the
// player's boxes: the page waits in them while the event loop runs.

#include <QWebEnginePage>
#include <functional>

#include "browser/browser_view.h"

class QWebEngineNewWindowRequest;

namespace korset::ui {

class WebEnginePage : public QWebEnginePage {
 public:
  WebEnginePage(QWebEngineProfile& profile, const BrowserRules& rules, BrowserEvents& events,
                QObject* parent);

  /// The view's owner has let the view go: nothing is reported any more,
  /// and boxes the page asks for now are cancelled at once.
  void Detach() { events_ = nullptr; }
  /// Whether the page waits in one of its boxes.
  bool waits_in_box() const { return boxes_open_ > 0; }
  /// Runs when the page's last open box has been answered.
  void set_after_boxes(std::function<void()> after) { after_boxes_ = std::move(after); }

  /// One line for the log, while the view is held.
  void Refuse(const QString& what);

 protected:
  void javaScriptAlert(const QUrl& origin, const QString& text) override;
  bool javaScriptConfirm(const QUrl& origin, const QString& text) override;
  bool javaScriptPrompt(const QUrl& origin, const QString& text, const QString& value,
                        QString* result) override;
  QStringList chooseFiles(FileSelectionMode mode, const QStringList& old_files,
                          const QStringList& accepted_types) override;

 private:
  PageBoxAnswer Ask(PageBox box);
  void OpenNewWindow(QWebEngineNewWindowRequest& request);

  BrowserEvents* events_;
  int boxes_open_ = 0;
  std::function<void()> after_boxes_;
};

/// Whether `url` is no address of this computer's files or of the page's
/// own data (file:, data:, blob:, about:): one a request reaches a network by.
bool IsRemoteAddress(const QUrl& url);

}  // namespace korset::ui
