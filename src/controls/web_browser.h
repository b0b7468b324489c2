// SPDX-License-Identifier: MIT
#pragma once

// The host of a web browser control. It is made at the rectangle the record
// gives within the form and follows the form's layout; the browser inside
// reaches 2 pixels beyond each edge of its client area and opens the start
// page. The record's window is the host only while a browser lives in it;
// without the browser module the host shows a short note, and actions and
// events pass it by.

#include <QRect>
#include <QSize>
#include <QWidget>
#include <memory>
#include <optional>

#include "browser/browser_view.h"
#include "controls/control_base.h"
#include "controls/control_border.h"
#include "platform/host.h"

class QPrinter;

namespace korset::ui {

class WebBrowserHost : public QWidget, public ControlBase, private BrowserEvents {
 public:
  WebBrowserHost(ControlSurface& form, ControlRec& record);
  ~WebBrowserHost() override;

  /// Whether a browser lives in the host.
  bool has_browser() const { return view_ != nullptr; }
  /// The browser's own widget, or null.
  QWidget* browser_widget() const { return view_ ? view_->widget() : nullptr; }

  /// Carries out a command of the engine (whose rules chose this browser).
  void Run(BrowserCommand command, const QString& address);

  /// Prints the page shown on `printer`, configured by a print dialog:
  /// what the print action does. Returns once printed; false when it failed
  /// or there is no browser.
  bool PrintPage(QPrinter& printer);
  /// Prints the page shown into the PDF file that `printer` writes, on its
  /// pages, the same way.
  bool PrintPageToPdf(const QPrinter& printer);
  /// Lets the event loop run until the page loaded last is on the screen
  /// (at most `ms`), for a picture of the form.
  void WaitUntilDrawn(int ms);

  // The window primitives act on the browser itself, not on its host.
  void SetEnabled(bool enabled) override;
  void SetVisible(bool visible) override;
  void Focus() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  // BrowserEvents: each reaches the engine while the record is this host's.
  void StatusTextChanged(const QString& text) override;
  void DownloadBegan() override;
  void DownloadCompleted(const QString& location) override;
  void TitleChanged(const QString& title) override;
  void HistoryChanged(bool can_go_back, bool can_go_forward) override;
  void Refused(const QString& what) override;
  PageBoxAnswer PageBoxAsked(const PageBox& box) override;
  bool Attached() const;

  ControlBorder border_;
  std::unique_ptr<BrowserView> view_;
  std::optional<QString> start_page_;
};

/// The rectangle a host is created with: the form's client area, where each
/// of `x`, `y`, `width` and `height` that is not -1 takes the place of its
/// left, top, right and bottom.
QRect BrowserCreationRect(const ControlRec& c, QSize form_size);

}  // namespace korset::ui
