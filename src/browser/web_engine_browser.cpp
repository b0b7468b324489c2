// SPDX-License-Identifier: MIT
// The korset_browser module: browser views on Qt WebEngine.
//
// What the browser's signals mean to the application (BrowserEvents):
//   QWebEnginePage::linkHovered(url)  -> StatusTextChanged: the status line's
//                                        text, the link under the pointer
//   QWebEnginePage::loadStarted       -> DownloadBegan
//   QWebEnginePage::loadFinished      -> DownloadCompleted at QWebEnginePage::url()
//   QWebEnginePage::titleChanged      -> TitleChanged
//   QWebEnginePage::urlChanged, and   -> HistoryChanged: every committed
//   the Back and Forward actions'        navigation (a new page, back, forward,
//   changes                              a fragment, a link followed inside a
//                                        frame) changes the history; its
//                                        canGoBack/canGoForward are read then
//
// Every view is kept to what an application's embedded browser needs: an
// off-the-record profile (nothing written to disk), no plugins, local pages
// barred from remote addresses and from files outside the application
// directory (see web_engine_page.h), new windows opened in place,
// downloads refused.

#include <QAction>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QPrinter>
#include <QTimer>
#include <QUrl>
#include <QWebEngineDownloadRequest>
#include <QWebEngineHistory>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <array>
#include <memory>
#include <vector>

#include "browser/browser_view.h"
#include "browser/web_engine_page.h"

namespace korset::ui {
namespace {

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

// Views let go of while their page waits in a box, until they are deleted.
using LeavingViews = std::vector<QPointer<QWebEngineView>>;

class WebEngineView : public BrowserView {
 public:
  WebEngineView(QWebEngineProfile& profile, QWidget* parent, BrowserEvents& events,
                const BrowserRules& rules, LeavingViews& leaving)
      : view_(new QWebEngineView(parent)), events_(events), leaving_(leaving) {
    page_ = new WebEnginePage(profile, rules, events, view_);
    paint_watch_ = new PaintWatch(view_);
    view_->setPage(page_);
    // The signals reach this object only while it lives, which may end
    // before the view's.
    QObject* me = &receiver_;

    QObject::connect(page_, &QWebEnginePage::linkHovered, me,
                     [this](const QString& url) { events_.StatusTextChanged(url); });
    QObject::connect(page_, &QWebEnginePage::loadStarted, me, [this] { events_.DownloadBegan(); });
    QObject::connect(page_, &QWebEnginePage::loadFinished, me, [this](bool) {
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
    QObject::connect(page_, &QWebEnginePage::titleChanged, me,
                     [this](const QString& title) { events_.TitleChanged(title); });
    // A link followed inside a frame adds to the history but leaves the
    // page's address as it was: what the back and forward buttons would
    // show changes then.
    QObject::connect(page_, &QWebEnginePage::urlChanged, me, [this] { HistoryMayHaveChanged(); });
    for (QWebEnginePage::WebAction a : {QWebEnginePage::Back, QWebEnginePage::Forward})
      QObject::connect(page_->action(a), &QAction::changed, me,
                       [this] { HistoryMayHaveChanged(); });
    QObject::connect(&profile, &QWebEngineProfile::downloadRequested, me,
                     [this](QWebEngineDownloadRequest* download) {
                       if (download->page() != page_) return;
                       download->cancel();
                       events_.Refused("browser refused to download " + download->url().toString());
                     });
  }
  ~WebEngineView() override {
    if (!view_) return;  // it went with its parent, and its page with it
    page_->Detach();
    if (!page_->waits_in_box()) {
      delete view_.data();
      return;
    }
    // The page's code waits under its box, which closes as its browser
    // goes: the view leaves its parent now and is deleted once the box is
    // answered, or with the engine.
    view_->hide();
    view_->setParent(nullptr);
    leaving_.push_back(view_);
    page_->set_after_boxes([view = view_] {
      if (view) view->deleteLater();
    });
  }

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

  // Reported once for each change of the history: its length, where the
  // page is in it, or where it can go.
  void HistoryMayHaveChanged() {
    const QWebEngineHistory& h = *page_->history();
    const std::array<int, 4> now{h.count(), h.currentItemIndex(), h.canGoBack(), h.canGoForward()};
    if (now == reported_history_) return;
    reported_history_ = now;
    events_.HistoryChanged(h.canGoBack(), h.canGoForward());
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
  WebEnginePage* page_;
  PaintWatch* paint_watch_;
  QPointer<QWidget> watched_;
  BrowserEvents& events_;
  LeavingViews& leaving_;
  std::array<int, 4> reported_history_{-1, -1, -1, -1};
  QObject receiver_;
};

class WebEngine : public BrowserEngine {
 public:
  // No storage name: the profile keeps cookies, cache and history in memory.
  WebEngine() : profile_(new QWebEngineProfile) {}
  ~WebEngine() override {
    // Pages go before their profile.
    for (const QPointer<QWebEngineView>& view : leaving_) delete view.data();
    delete profile_;
  }

  BrowserView* CreateView(QWidget* parent, BrowserEvents& events,
                          const BrowserRules& rules) override {
    std::erase_if(leaving_, [](const QPointer<QWebEngineView>& view) { return view.isNull(); });
    return new WebEngineView(*profile_, parent, events, rules, leaving_);
  }

 private:
  QWebEngineProfile* profile_;
  LeavingViews leaving_;
};

}  // namespace
}  // namespace korset::ui

extern "C" Q_DECL_EXPORT korset::ui::BrowserEngine* korset_browser_create() {
  return new korset::ui::WebEngine;
}
