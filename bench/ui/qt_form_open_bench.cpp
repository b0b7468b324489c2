// SPDX-License-Identifier: MIT
// The plain Qt programs the player's form open is read against: the same
// number of widgets in the same cells on one QWidget in a QScrollArea,
// shown up to its first paint. BM_QtLabelsButtonsEdits has QLabel,
// QPushButton and QLineEdit only; BM_QtMixedForm has the seven kinds of the
// player's mixed form, its lists filled from the same item files, each file
// read once.

#include <benchmark/benchmark.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStringList>
#include <memory>
#include <span>

#include "support/temp_dir.h"
#include "ui/first_paint.h"
#include "ui/grid.h"
#include "ui/open_close.h"

namespace korset::bench {
namespace {

// Times a plain Qt window from its construction to its form's first paint. The item files are
// written once per benchmark, but every iteration reads them again while building the window, so
// that reading is part of the measured time. Heap readings and teardown fall in paused stretches,
// and the largest heap growth of the iterations is reported beside the time.
QStringList ReadItems(const QString& path) {
  QFile f(path);
  QStringList items;
  // A file that does not open gives an empty list and no error. readLine keeps the line's end,
  // which trimmed removes.
  if (f.open(QIODevice::ReadOnly | QIODevice::Text))
    while (!f.atEnd()) items << QString::fromLatin1(f.readLine()).trimmed();
  return items;
}

// The returned area owns the form, and the form owns the widgets and button groups, so dropping
// the pointer frees the whole window.
std::unique_ptr<QScrollArea> BuildWindow(int n, std::span<const Kind> kinds, const QString& dir) {
  auto area = std::make_unique<QScrollArea>();
  auto* form = new QWidget;
  form->resize(FormWidth(), FormHeight(n));
  std::vector<QStringList> files;
  for (int f = 0; f < kItemFiles; ++f)
    files.push_back(ReadItems(dir + "/" + QString::fromStdString(ItemFileName(f))));
  // Carried from one radio button to the next, so that later ones join the group the first one
  // opened.
  QButtonGroup* group = nullptr;
  int lists = 0;
  for (int i = 0; i < n; ++i) {
    const Kind kind = kinds[static_cast<std::size_t>(i) % kinds.size()];
    QWidget* w = nullptr;
    switch (kind) {
      case Kind::Label:
        w = new QLabel("Caption", form);
        break;
      case Kind::PushButton:
        w = new QPushButton("Caption", form);
        break;
      case Kind::Edit:
        w = new QLineEdit("Some text", form);
        break;
      case Kind::CheckBox:
        w = new QCheckBox("Caption", form);
        break;
      case Kind::ListBox: {
        auto* list = new QListWidget(form);
        list->addItems(files[static_cast<std::size_t>(lists++ % kItemFiles)]);
        w = list;
        break;
      }
      case Kind::ComboBox: {
        auto* combo = new QComboBox(form);
        combo->addItems(files[static_cast<std::size_t>(lists++ % kItemFiles)]);
        w = combo;
        break;
      }
      case Kind::RadioButton: {
        auto* radio = new QRadioButton("Caption", form);
        // A new group starts in the first cycle of every five. With seven kinds, 6 % 35 = 6 is
        // below 7 and opens a group, 13 joins it, and 41 % 35 = 6 opens the next. The first radio
        // button always lies in the first cycle, so group is set before it is used. Without
        // groups, all radio buttons of one parent would exclude each other.
        if (i % (kRadioGroup * static_cast<int>(kinds.size())) < static_cast<int>(kinds.size()))
          group = new QButtonGroup(form);
        group->addButton(radio);
        w = radio;
        break;
      }
    }
    const Cell c = CellOf(i, kind);
    // The cell's 60 for a combo box counts its dropped list, but a QComboBox's geometry covers
    // only the closed box, hence 24.
    w->setGeometry(c.x, c.y, c.width, kind == Kind::ComboBox ? kControlHeight : c.height);
  }
  // Hands the form, until now without a parent, over to the area.
  area->setWidget(form);
  area->resize(kViewWidth, kViewHeight);
  return area;
}

void OpenForm(benchmark::State& state, std::span<const Kind> kinds) {
  const int n = static_cast<int>(state.range(0));
  testing::TempDir dir("bench");
  for (int f = 0; f < kItemFiles; ++f) {
    std::string lines;
    for (const std::string& item : ItemsOfFile(f)) lines += item + "\r\n";
    dir.Write(ItemFileName(f), lines);
  }
  const QString path = QString::fromStdString(dir.path().string());
  double heap = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const double before = HeapInUse();
    state.ResumeTiming();
    std::unique_ptr<QScrollArea> window = BuildWindow(n, kinds, path);
    window->show();
    // Waits on the form inside the area, the widget that holds the controls.
    WaitForFirstPaint(*window->widget());
    state.PauseTiming();
    // Read while the window still exists, so it counts what an open window holds.
    heap = std::max(heap, HeapInUse() - before);
    window.reset();
    // Runs deletions still queued by deleteLater, so that they count neither in the next
    // iteration's time nor in its first heap reading.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The timer must be running again before the loop goes round, since the next iteration begins
    // by pausing it.
    state.ResumeTiming();
  }
  state.counters["controls"] = n;
  state.counters["heap_mb"] = heap / (1024.0 * 1024.0);
}

void BM_QtLabelsButtonsEdits(benchmark::State& state) {
  OpenForm(state, kSimpleKinds);
}
void BM_QtMixedForm(benchmark::State& state) {
  OpenForm(state, kMixedKinds);
}

BENCHMARK(BM_QtLabelsButtonsEdits)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtMixedForm)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korset::bench
