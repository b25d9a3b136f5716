#include "app/shell_registration.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// The icon sizes bundled in the resources, as (size, application icon, document icon).
struct IconFile {
  int size;
  const char* appResource;
  const char* documentResource;
};
constexpr IconFile kIcons[] = {
    {16, ":/icons/nardu_16.png", ":/icons/nardu_document_16.png"},
    {22, ":/icons/nardu_22.png", ":/icons/nardu_document_22.png"},
    {32, ":/icons/nardu_32.png", ":/icons/nardu_document_32.png"},
    {48, ":/icons/nardu_48.png", ":/icons/nardu_document_48.png"},
    {64, ":/icons/nardu_64.png", ":/icons/nardu_document_64.png"},
    {128, ":/icons/nardu_128.png", ":/icons/nardu_document_128.png"},
    {256, ":/icons/nardu_256.png", ":/icons/nardu_document_256.png"},
};

QIcon IconOfAllSizes(const char* IconFile::*resource) {
  QIcon icon;
  for (const IconFile& file : kIcons)
    icon.addFile(QString::fromLatin1(file.*resource), QSize(file.size, file.size));
  return icon;
}

// Writes `bytes` to `path` unless the file already holds exactly them. True when it wrote.
bool WriteIfDifferent(const QString& path, const QByteArray& bytes, QStringList& errors) {
  QFile existing(path);
  if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes) return false;
  existing.close();

  if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
    errors << QStringLiteral("%1: the folder cannot be created").arg(QFileInfo(path).absolutePath());
    return false;
  }
  QSaveFile file(path);
  // Unbuffered: a short write must show before commit renames the file into place.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size() ||
      !file.commit()) {
    errors << QStringLiteral("%1: %2").arg(path, file.errorString());
    return false;
  }
  return true;
}

// A text file compiled into the program's resources (the build fails without it).
QString ResourceText(const char* resource) {
  QFile file(QString::fromLatin1(resource));
  file.open(QIODevice::ReadOnly);
  return QString::fromUtf8(file.readAll());
}

// Starts a database tool on a folder and lets it run on its own, quietly: an argument list, no shell.
void StartTool(const char* tool, const QString& folder) {
  const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool));
  if (program.isEmpty()) return;
  QProcess process;
  process.setProgram(program);
  process.setArguments({folder});
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  process.startDetached();
}

}  // namespace

QIcon ProgramIcon() {
  return IconOfAllSizes(&IconFile::appResource);
}

QIcon DocumentIcon() {
  return IconOfAllSizes(&IconFile::documentResource);
}

QString UserDataHome() {
  const QString fromEnvironment = qEnvironmentVariable("XDG_DATA_HOME");
  if (!fromEnvironment.isEmpty() && QDir::isAbsolutePath(fromEnvironment)) return fromEnvironment;
  return QDir::homePath() + QStringLiteral("/.local/share");
}

std::optional<QString> QuoteExecArgument(const QString& argument) {
  QString quoted = QStringLiteral("\"");
  for (const QChar c : argument) {
    if (c.unicode() < 0x20 || c.unicode() == 0x7f) return std::nullopt;
    switch (c.unicode()) {
      case '"':
      case '`':
      case '$':
        quoted += QLatin1Char('\\');
        quoted += c;
        break;
      case '\\':
        // Escaped for the quoting, then each of the two backslashes escaped for the string value.
        quoted += QStringLiteral("\\\\\\\\");
        break;
      case '%':
        quoted += QStringLiteral("%%");
        break;
      default:
        quoted += c;
    }
  }
  quoted += QLatin1Char('"');
  return quoted;
}

QString MimePackageXml() {
  return ResourceText(":/nardu-mime.xml");
}

std::optional<QString> DesktopEntry(const QString& programPath) {
  const std::optional<QString> program = QuoteExecArgument(programPath);
  if (!program) return std::nullopt;
  return ResourceText(":/nardu.desktop.in").replace(QStringLiteral("@NARDU_PROGRAM@"), *program);
}

CShellRegistrationResult RegisterShellFileTypes(const QString& programPath, const QString& dataHome,
                                                bool runTools) {
  CShellRegistrationResult result;
  const QString mimeFolder = dataHome + QStringLiteral("/mime");
  const QString applicationsFolder = dataHome + QStringLiteral("/applications");

  const bool mimeChanged = WriteIfDifferent(mimeFolder + QStringLiteral("/packages/nardu.xml"),
                                            MimePackageXml().toUtf8(), result.errors);

  bool desktopChanged = false;
  if (const std::optional<QString> entry = DesktopEntry(programPath)) {
    desktopChanged = WriteIfDifferent(applicationsFolder + QStringLiteral("/nardu.desktop"), entry->toUtf8(),
                                      result.errors);
  } else {
    result.errors
        << QStringLiteral("%1: the program's path cannot be written into a desktop entry").arg(programPath);
  }

  bool iconsChanged = false;
  for (const IconFile& icon : kIcons) {
    const QString folder = QStringLiteral("%1/icons/hicolor/%2x%2/").arg(dataHome).arg(icon.size);
    const struct {
      const char* resource;
      QString target;
    } files[] = {{icon.appResource, folder + QStringLiteral("apps/nardu.png")},
                 {icon.documentResource, folder + QStringLiteral("mimetypes/application-x-nardu.png")}};
    for (const auto& file : files) {
      QFile resource(QString::fromLatin1(file.resource));
      if (!resource.open(QIODevice::ReadOnly)) continue;  // a build without the bundled icons
      iconsChanged |= WriteIfDifferent(file.target, resource.readAll(), result.errors);
    }
  }

  result.changed = mimeChanged || desktopChanged || iconsChanged;
  if (runTools) {
    // Also when a database is missing, e.g. because the tool was installed only after an earlier start.
    if (mimeChanged || !QFile::exists(mimeFolder + QStringLiteral("/mime.cache"))) {
      StartTool("update-mime-database", mimeFolder);
    }
    if (desktopChanged || !QFile::exists(applicationsFolder + QStringLiteral("/mimeinfo.cache"))) {
      StartTool("update-desktop-database", applicationsFolder);
    }
  }
  return result;
}
