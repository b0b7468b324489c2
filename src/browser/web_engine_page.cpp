// SPDX-License-Identifier: MIT
#include "browser/web_engine_page.h"

#include <QFileInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>

namespace korset::ui {
namespace {

// Requests of the page: local files are checked against the application's
// rule before they are read, and a local page's requests for a remote
// address are refused.
class RequestGuard : public QWebEngineUrlRequestInterceptor {
 public:
  RequestGuard(const BrowserRules& rules, WebEnginePage& page)
      : QWebEngineUrlRequestInterceptor(&page), rules_(rules), page_(page) {}

  void interceptRequest(QWebEngineUrlRequestInfo& info) override {
    const QUrl url = info.requestUrl();
    if (url.isLocalFile()) {
      if (rules_.may_read_file && rules_.may_read_file(url.toLocalFile())) return;
      info.block(true);
      page_.Refuse("browser refused " + url.toString() + ": outside the application directory");
      return;
    }
    // The top page's own navigation is the engine's to allow: only a
    // user's gesture takes a local page to a remote one.
    if (!IsRemoteAddress(url) ||
        info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame)
      return;
    const bool from_local =
        info.firstPartyUrl().isLocalFile() || info.initiator().scheme() == "file";
    if (!from_local) return;
    info.block(true);
    page_.Refuse("browser refused " + url.toString() + ": a local page reaches no remote address");
  }

 private:
  BrowserRules rules_;
  WebEnginePage& page_;
};

// Before any script of a frame runs: a frame of a local page (itself local,
// or inside one: a sandboxed frame has an origin of its own) has no WebRTC.
// The names cannot be given back, and a new frame gets the same.
constexpr char kNoWebRtcInLocalPages[] = R"(
(function () {
  var ancestors = location.ancestorOrigins ? Array.prototype.slice.call(location.ancestorOrigins) : [];
  var local = location.protocol === 'file:' ||
      ancestors.some(function (origin) { return origin.indexOf('file:') === 0; });
  if (!local) return;
  ['RTCPeerConnection', 'webkitRTCPeerConnection', 'RTCIceTransport'].forEach(function (name) {
    Object.defineProperty(window, name, {value: undefined, writable: false, configurable: false});
  });
})();
)";

}  // namespace

bool IsRemoteAddress(const QUrl& url) {
  const QString scheme = url.scheme();
  return !(scheme == "file" || scheme == "data" || scheme == "blob" || scheme == "about");
}

WebEnginePage::WebEnginePage(QWebEngineProfile& profile, const BrowserRules& rules,
                             BrowserEvents& events, QObject* parent)
    : QWebEnginePage(&profile, parent), events_(&events) {
  setUrlRequestInterceptor(new RequestGuard(rules, *this));
  QWebEngineSettings* s = settings();
  s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
  s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
  s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);

  QWebEngineScript no_rtc;
  no_rtc.setName("korset-no-webrtc-in-local-pages");
  no_rtc.setInjectionPoint(QWebEngineScript::DocumentCreation);
  no_rtc.setWorldId(QWebEngineScript::MainWorld);
  no_rtc.setRunsOnSubFrames(true);
  no_rtc.setSourceCode(kNoWebRtcInLocalPages);
  scripts().insert(no_rtc);

  QObject::connect(this, &QWebEnginePage::newWindowRequested, this,
                   [this](QWebEngineNewWindowRequest& request) { OpenNewWindow(request); });
}

void WebEnginePage::Refuse(const QString& what) {
  if (events_) events_->Refused(what);
}

void WebEnginePage::OpenNewWindow(QWebEngineNewWindowRequest& request) {
  // A new window shows here instead. A local page's script that asks for
  // one by itself gets only another local page.
  const QUrl url = request.requestedUrl();
  if (!request.isUserInitiated() && url.scheme() != "file" && this->url().isLocalFile()) {
    Refuse("browser refused to open " + url.toString() +
           ": a local page opens no other address by itself");
    return;
  }
  load(url);
}

PageBoxAnswer WebEnginePage::Ask(PageBox box) {
  if (!events_) return {};
  box.caption = title();
  ++boxes_open_;
  PageBoxAnswer answer = events_->PageBoxAsked(box);
  if (--boxes_open_ == 0 && after_boxes_) after_boxes_();
  return answer;
}

void WebEnginePage::javaScriptAlert(const QUrl&, const QString& text) {
  Ask({PageBox::Kind::Alert, {}, text, {}});
}

bool WebEnginePage::javaScriptConfirm(const QUrl&, const QString& text) {
  return Ask({PageBox::Kind::Confirm, {}, text, {}}).accepted;
}

bool WebEnginePage::javaScriptPrompt(const QUrl&, const QString& text, const QString& value,
                                     QString* result) {
  const PageBoxAnswer answer = Ask({PageBox::Kind::Prompt, {}, text, value});
  if (answer.accepted && result) *result = answer.value;
  return answer.accepted;
}

QStringList WebEnginePage::chooseFiles(FileSelectionMode mode, const QStringList&,
                                       const QStringList&) {
  // One file, even where the page would take several.
  const PageBox::Choice choice = mode == FileSelectUploadFolder ? PageBox::Choice::Folder
                                 : mode == FileSelectSave       ? PageBox::Choice::Save
                                                                : PageBox::Choice::Open;
  const PageBoxAnswer answer = Ask({PageBox::Kind::File, {}, {}, {}, choice});
  if (!answer.accepted || answer.value.isEmpty()) return {};
  return {QFileInfo(answer.value).absoluteFilePath()};
}

}  // namespace korset::ui
