// SPDX-License-Identifier: MIT
// The korset_browser module: browser views on Qt WebEngine.
//
// What the browser's signals mean to the application (BrowserEvents):
//   QWebEnginePage::linkHovered(url)  -> StatusTextChanged: the status line's
//                                        text, the link under the pointer
//   QWebEnginePage::loadStarted       -> DownloadBegan
//   QWebEnginePage::loadFinished      -> DownloadCompleted at QWebEnginePage::url()
//   QWebEnginePage::titleChanged      -> TitleChanged
//   QWebEnginePage::urlChanged        -> HistoryChanged: every committed
//                                        navigation (a new page, back, forward,
//                                        a fragment) changes the history; its
//                                        canGoBack/canGoForward are read then
//
// Every view is kept to what an application's embedded browser needs: an
// off-the-record profile (nothing written to disk), no plugins, local pages
// barred from remote addresses and from files outside the application
// directory, new windows opened in place, downloads refused.

#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QPrinter>
#include <QTimer>
#include <QUrl>
#include <QWebEngineDownloadRequest>
#include <QWebEngineHistory>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

#include "browser/browser_view.h"

namespace korset::ui {
namespace {

// Local files a page asks for, the page itself included, are checked
// against the application's rule before they are read.
class FileGuard : public QWebEngineUrlRequestInterceptor {
 public:
  FileGuard(const BrowserRules& rules, BrowserEvents& events, QObject* parent)
      : QWebEngineUrlRequestInterceptor(parent), rules_(rules), events_(events) {}

  void interceptRequest(QWebEngineUrlRequestInfo& info) override {
    const QUrl url = info.requestUrl();
    if (!url.isLocalFile()) return;
    if (rules_.may_read_file && rules_.may_read_file(url.toLocalFile())) return;
    info.block(true);
    events_.Refused("browser refused " + url.toString() + ": outside the application directory");
  }

 private:
  BrowserRules rules_;
  BrowserEvents& events_;
};

// Notes when the widget that shows the page's frames paints after the
// page's renderer has answered once since the page loaded: the frames
// painted before that may still be the old page's.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QObject* parent) : QObject(parent) {}
  bool answered = false;
  bool drawn = false;
  QElapsedTimer since_answer;
  QElapsedTimer since_paint;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Paint && answered) {
      drawn = true;
      since_paint.start();
    }
    return QObject::eventFilter(watched, e);
  }
};

class WebEngineView : public BrowserView {
 public:
  WebEngineView(QWebEngineProfile& profile, QWidget* parent, BrowserEvents& events,
                const BrowserRules& rules)
      : view_(new QWebEngineView(parent)), events_(events) {
    page_ = new QWebEnginePage(&profile, view_);
    paint_watch_ = new PaintWatch(view_);
    page_->setUrlRequestInterceptor(new FileGuard(rules, events, page_));
    QWebEngineSettings* s = page_->settings();
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    view_->setPage(page_);

    QObject::connect(page_, &QWebEnginePage::linkHovered, view_,
                     [this](const QString& url) { events_.StatusTextChanged(url); });
    QObject::connect(page_, &QWebEnginePage::loadStarted, view_,
                     [this] { events_.DownloadBegan(); });
    QObject::connect(page_, &QWebEnginePage::loadFinished, view_, [this](bool) {
      // The page's frames come after it has loaded; they are drawn by a
      // widget of the view's own, made with the first page.
      paint_watch_->drawn = paint_watch_->answered = false;
      if (QWidget* frames = view_->focusProxy(); frames && frames != watched_) {
        frames->installEventFilter(paint_watch_);
        watched_ = frames;
      }
      page_->runJavaScript("0", [watch = QPointer<PaintWatch>(paint_watch_)](const QVariant&) {
        if (!watch) return;
        watch->answered = true;
        watch->since_answer.start();
      });
      events_.DownloadCompleted(page_->url().toString());
    });
    QObject::connect(page_, &QWebEnginePage::titleChanged, view_,
                     [this](const QString& title) { events_.TitleChanged(title); });
    QObject::connect(page_, &QWebEnginePage::urlChanged, view_, [this](const QUrl&) {
      events_.HistoryChanged(page_->history()->canGoBack(), page_->history()->canGoForward());
    });
    // A page that asks for a new window gets its address shown here instead.
    QObject::connect(
        page_, &QWebEnginePage::newWindowRequested, view_,
        [this](QWebEngineNewWindowRequest& request) { page_->load(request.requestedUrl()); });
    QObject::connect(&profile, &QWebEngineProfile::downloadRequested, view_,
                     [this](QWebEngineDownloadRequest* download) {
                       if (download->page() != page_) return;
                       download->cancel();
                       events_.Refused("browser refused to download " + download->url().toString());
                     });
  }
  // The view goes with its parent when that is deleted first.
  ~WebEngineView() override { delete view_.data(); }

  QWidget* widget() override { return view_; }
  void Navigate(const QString& address) override { page_->load(QUrl::fromUserInput(address)); }
  void Back() override { page_->triggerAction(QWebEnginePage::Back); }
  void Forward() override { page_->triggerAction(QWebEnginePage::Forward); }
  void Reload() override { page_->triggerAction(QWebEnginePage::Reload); }
  void Stop() override { page_->triggerAction(QWebEnginePage::Stop); }

  // Printing runs the event loop until the page is printed, as a print
  // dialog's own loop would, or until the view goes with its form.
  bool Print(QPrinter& printer) override {
    QEventLoop loop;
    bool ok = false;
    QObject::connect(view_, &QWebEngineView::printFinished, &loop, [&](bool success) {
      ok = success;
      loop.quit();
    });
    QObject::connect(view_, &QObject::destroyed, &loop, &QEventLoop::quit);
    view_->print(&printer);
    loop.exec();
    return ok;
  }
  bool PrintToPdf(const QPrinter& printer) override {
    QEventLoop loop;
    bool ok = false;
    QObject::connect(page_, &QWebEnginePage::pdfPrintingFinished, &loop,
                     [&](const QString&, bool success) {
                       ok = success;
                       loop.quit();
                     });
    QObject::connect(view_, &QObject::destroyed, &loop, &QEventLoop::quit);
    page_->printToPdf(printer.outputFileName(), printer.pageLayout(), printer.pageRanges());
    loop.exec();
    return ok;
  }

  void WaitUntilDrawn(int ms) override {
    // A page already drawn when the renderer answered paints no more; a
    // page being drawn may first show an empty frame, so the frames must
    // have stopped coming for a while.
    constexpr int kQuietAfterAnswerMs = 300;
    constexpr int kQuietAfterPaintMs = 150;
    auto done = [this] {
      const PaintWatch& w = *paint_watch_;
      return !view_ || (w.drawn && w.since_paint.elapsed() > kQuietAfterPaintMs) ||
             (w.answered && !w.drawn && w.since_answer.elapsed() > kQuietAfterAnswerMs);
    };
    if (!view_->isVisible() || done()) return;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
      if (done()) loop.quit();
    });
    poll.start(10);
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
  }

 private:
  QPointer<QWebEngineView> view_;
  QWebEnginePage* page_;
  PaintWatch* paint_watch_;
  QPointer<QWidget> watched_;
  BrowserEvents& events_;
};

class WebEngine : public BrowserEngine {
 public:
  // No storage name: the profile keeps cookies, cache and history in memory.
  WebEngine() : profile_(new QWebEngineProfile) {}
  ~WebEngine() override { delete profile_; }

  BrowserView* CreateView(QWidget* parent, BrowserEvents& events,
                          const BrowserRules& rules) override {
    return new WebEngineView(*profile_, parent, events, rules);
  }

 private:
  QWebEngineProfile* profile_;
};

}  // namespace
}  // namespace korset::ui

extern "C" Q_DECL_EXPORT korset::ui::BrowserEngine* korset_browser_create() {
  return new korset::ui::WebEngine;
}
