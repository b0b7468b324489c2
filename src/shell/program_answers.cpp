// SPDX-License-Identifier: MIT
#include "shell/program_answers.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace korset::ui {
namespace {

constexpr char kAlways[] = "always";
constexpr char kNever[] = "never";

QString CanonicalPath(const std::filesystem::path& app_file) {
  QFileInfo info(QString::fromStdString(app_file.string()));
  QString canonical = info.canonicalFilePath();
  return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

}  // namespace

QString ProgramAnswers::DefaultFile() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         "/korset/programs.ini";
}

QString ProgramAnswers::KeyOf(const std::filesystem::path& app_file) {
  return QString::fromLatin1(
      QCryptographicHash::hash(CanonicalPath(app_file).toUtf8(), QCryptographicHash::Sha256)
          .toHex());
}

// The file is read afresh each time, so that answers given in another
// player running at the same time count here too.
std::optional<ProgramAnswer> ProgramAnswers::Remembered(
    const std::filesystem::path& app_file) const {
  QSettings settings(file_, QSettings::IniFormat);
  const QString answer = settings.value(KeyOf(app_file) + "/" + topic_).toString();
  if (answer == kAlways) return ProgramAnswer::Always;
  if (answer == kNever) return ProgramAnswer::Never;
  return std::nullopt;
}

void ProgramAnswers::Remember(const std::filesystem::path& app_file, ProgramAnswer answer) {
  if (answer != ProgramAnswer::Always && answer != ProgramAnswer::Never) return;
  QSettings settings(file_, QSettings::IniFormat);
  settings.beginGroup(KeyOf(app_file));
  settings.setValue(topic_, answer == ProgramAnswer::Always ? kAlways : kNever);
  // The path only tells a reader of the file which application it was.
  settings.setValue("file", CanonicalPath(app_file));
  settings.endGroup();
  settings.sync();
}

}  // namespace korset::ui
